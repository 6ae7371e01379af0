# The labels of the saved reports, from arbitrary file names in the reports folder.
qlm_add_fuzzer(fuzz_saved_report_label SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_saved_report_label.cpp
  LIBS qlm_host_report_view CORPUS saved_report_label)
