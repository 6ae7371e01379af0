# Installing a 50 MB vehicle data package with InstallThread, side by side with
# unzip on the same archive (package_install_bench.cpp).
add_executable(package_install_bench ${CMAKE_CURRENT_LIST_DIR}/package_install_bench.cpp)
target_link_libraries(package_install_bench PRIVATE qlm_host_update_install qlm_data_package benchmark::benchmark)
set_target_properties(package_install_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
