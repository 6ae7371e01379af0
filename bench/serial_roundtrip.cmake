# UARTAdapter::SendReceive against the device emulator, beside a raw echo over
# a pseudo-terminal pair (serial_roundtrip_bench.cpp).
add_executable(serial_roundtrip_bench ${CMAKE_CURRENT_LIST_DIR}/serial_roundtrip_bench.cpp)
target_link_libraries(serial_roundtrip_bench PRIVATE qlm_host_device benchmark::benchmark)
target_compile_definitions(serial_roundtrip_bench PRIVATE QLM_SIM="$<TARGET_FILE:qlm4800-sim>")
add_dependencies(serial_roundtrip_bench qlm4800-sim)
set_target_properties(serial_roundtrip_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
