# DownloadFile fetching a large package from the update service on loopback,
# beside curl fetching the same file from the same service
# (download_throughput_bench.cpp).
add_executable(download_throughput_bench ${CMAKE_CURRENT_LIST_DIR}/download_throughput_bench.cpp)
target_link_libraries(download_throughput_bench PRIVATE qlm_host_update_download benchmark::benchmark)
target_compile_definitions(download_throughput_bench PRIVATE QLM_UPDATE_SERVICE="$<TARGET_FILE:qlm-update-service>")
add_dependencies(download_throughput_bench qlm-update-service)
set_target_properties(download_throughput_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
