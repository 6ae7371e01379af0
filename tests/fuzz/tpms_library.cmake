# The TPMS library readers: the module's LoadConfig and LoadImage, and the data tool's
# reader and checks, on arbitrary library files.
qlm_add_fuzzer(fuzz_tpms_library SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_tpms_library.cpp LIBS qlm_data_lint
  CORPUS tpms_library)
