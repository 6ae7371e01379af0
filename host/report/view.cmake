# The report page: the preview of the report as it prints, the VIN or licence
# plate, Save PDF, Print, Save CSV and the vehicle's saved reports (opened in
# the manual's PDF viewer); and the window that shows the page over the
# diagnosis.
find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets PrintSupport)
add_library(qlm_host_report_view STATIC
  ReportView.h ReportView.cpp
  ReportFileView.h ReportFileView.cpp
  ReportWindow.h ReportWindow.cpp)
set_target_properties(qlm_host_report_view PROPERTIES AUTOMOC ON)
target_include_directories(qlm_host_report_view PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qlm_host_report_view PUBLIC
  Qt5::Widgets Qt5::PrintSupport qlm_host_report qlm_host_shell qlm_host_storage qlm_host_pdf)
