qlm_add_fuzzer(fuzz_ui_records SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_ui_records.cpp LIBS qlm_contract CORPUS ui_records)
