# The host's firmware file reader (UpgradeManager) on arbitrary file bytes.
qlm_add_fuzzer(fuzz_firmware_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_firmware_file.cpp
  LIBS qlm_host_device CORPUS firmware_file)
