# From the technician's Save PDF to the report on disk: BuildReport from a log
# of two readings of six wheels and SaveReport of the PDF, side by side with
# the bare cost of Qt's PDF output for the same amount of plain text
# (report_save_bench.cpp).
find_package(Qt5 5.15 REQUIRED COMPONENTS Gui)
add_executable(report_save_bench ${CMAKE_CURRENT_LIST_DIR}/report_save_bench.cpp)
target_link_libraries(report_save_bench PRIVATE qlm_host_report Qt5::Gui)
set_target_properties(report_save_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
