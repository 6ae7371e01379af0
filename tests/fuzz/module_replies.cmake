# The diagnosis flows: arbitrary replies and device-state changes into a running module.
qlm_add_fuzzer(fuzz_module_replies SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_module_replies.cpp
  LIBS qlm_module_core CORPUS module_replies)
