# The data tool's readers of menu and text files (qlm-data unpack and lint).
qlm_add_fuzzer(fuzz_data_lint SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_data_lint.cpp LIBS qlm_data_lint CORPUS data_lint)
