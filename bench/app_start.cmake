# Cold start of the QLM4800 program to its first painted main window, and its
# resident memory then (app_start_bench.cpp).
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)
add_executable(app_start_bench ${CMAKE_CURRENT_LIST_DIR}/app_start_bench.cpp)
target_link_libraries(app_start_bench PRIVATE Qt5::Core benchmark::benchmark)
target_compile_definitions(app_start_bench PRIVATE
  QLM_APP="$<TARGET_FILE:QLM4800>"
  QLM_SIM="$<TARGET_FILE:qlm4800-sim>")
add_dependencies(app_start_bench QLM4800 qlm4800-sim)
set_target_properties(app_start_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
