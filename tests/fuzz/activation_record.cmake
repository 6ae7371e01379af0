# The activation record reader (ReadRecord) on arbitrary text.
qlm_add_fuzzer(fuzz_activation_record SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_activation_record.cpp
  LIBS qlm_module_core CORPUS activation_record)
