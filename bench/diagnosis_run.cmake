# The scripted read-and-program diagnosis through qlm4800-cli against the
# device emulator without simulated delays: wall time and the share of it in
# host and module code (diagnosis_run_bench.cpp).
add_executable(diagnosis_run_bench ${CMAKE_CURRENT_LIST_DIR}/diagnosis_run_bench.cpp)
target_link_libraries(diagnosis_run_bench PRIVATE Qt5::Core benchmark::benchmark)
# The sample vehicle's transcript pieces, shared with the tests.
target_include_directories(diagnosis_run_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/module/transcripts)
target_compile_definitions(diagnosis_run_bench PRIVATE
  QLM_BIN_DIR="${QLM_BIN_DIR}" QLM_APP_DIR="${QLM_APP_DIR}")
add_dependencies(diagnosis_run_bench qlm4800-cli qlm4800-sim QLMVehicle_Release vehicles)
set_target_properties(diagnosis_run_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
