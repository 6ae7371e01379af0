# The report's model and writers: the diagnosis log fed with screens the
# module sent (fixtures/), stored records in a real SQLite file, the CSV byte
# for byte and the PDF read back with the poppler tools.
find_package(Qt5 5.15 REQUIRED COMPONENTS Sql)
qlm_add_app_test(host_report_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportModelTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ReportWritersTest.cpp
  LIBS qlm_host_report qlm_host_config Qt5::Sql)

# qlm4800-cli --report against the real module and the device emulator.
qlm_add_app_test(host_cli_report_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../cli/ReportEndToEndTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../cli/CliProcess.cpp
  LIBS qlm_host_config
  TIMEOUT 300)
target_include_directories(host_cli_report_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../cli)
add_dependencies(host_cli_report_tests qlm4800-cli qlm4800-sim QLMVehicle_Release vehicles)
