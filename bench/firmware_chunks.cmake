# The chunk phase of a firmware update (UpgradeManager::WriteImage) through the
# device emulator at 115200 baud, beside the wire time of the same bytes
# (firmware_chunks_bench.cpp).
add_executable(firmware_chunks_bench ${CMAKE_CURRENT_LIST_DIR}/firmware_chunks_bench.cpp
  ${CMAKE_SOURCE_DIR}/tools/qlm-data/FirmwareFile.cpp ${CMAKE_SOURCE_DIR}/tools/qlm-data/FileIO.cpp)
target_include_directories(firmware_chunks_bench PRIVATE ${CMAKE_SOURCE_DIR}/tools/qlm-data)
target_link_libraries(firmware_chunks_bench PRIVATE qlm_host_device benchmark::benchmark)
target_compile_definitions(firmware_chunks_bench PRIVATE QLM_SIM="$<TARGET_FILE:qlm4800-sim>")
add_dependencies(firmware_chunks_bench qlm4800-sim)
set_target_properties(firmware_chunks_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
