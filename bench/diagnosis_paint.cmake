# From a new screen of the module to its view painted: the vehicle-selection
# page and a 300-entry make list (diagnosis_paint_bench.cpp).
find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets)
add_executable(diagnosis_paint_bench ${CMAKE_CURRENT_LIST_DIR}/diagnosis_paint_bench.cpp)
target_link_libraries(diagnosis_paint_bench PRIVATE qlm_host_diagnosis_views Qt5::Widgets benchmark::benchmark)
set_target_properties(diagnosis_paint_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
