# LoadConfig and LoadImage on a synthetic 20 MB TPMS library of 5,000 entries, beside
# reading the same file once (tpms_library_bench.cpp).
add_executable(tpms_library_bench ${CMAKE_CURRENT_LIST_DIR}/tpms_library_bench.cpp)
target_link_libraries(tpms_library_bench PRIVATE qlm_data_lint benchmark::benchmark)
set_target_properties(tpms_library_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
