# The module's device commands on arbitrary reply packets.
qlm_add_fuzzer(fuzz_device_replies SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_device_replies.cpp
  LIBS qlm_module_core CORPUS device_replies)
