# The report page on the offscreen platform: the preview, Save PDF, Save CSV,
# Print, the saved reports, a failed save, favourites cards (with the real
# database file) and the home window's wiring of a card's "Report" entry.
qlm_add_app_test(host_report_view_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportViewTest.cpp
  LIBS qlm_host_report_view qlm_host_shell)

if(UNIX)
  # The whole program on an X server of the design size: the sensors read with
  # the device emulator, the report opened from the results and saved, its PDF
  # page turned into a picture (kept in the build tree) and read back.
  add_executable(host_report_end_to_end_tests ${QLM_HOST_TESTS_DIR}/shell/ApplicationTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportEndToEndTest.cpp ${QLM_HOST_TESTS_DIR}/device/EmulatorProcess.cpp)
  target_link_libraries(host_report_end_to_end_tests PRIVATE
    qlm_host_report_view qlm_host_shell Qt5::Widgets Qt5::Test GTest::gtest)
  target_compile_definitions(host_report_end_to_end_tests PRIVATE ${QLM_TEST_DEFINES}
    QLM_REPORT_PICTURE_DIR="${CMAKE_CURRENT_BINARY_DIR}/report-pictures")
  target_include_directories(host_report_end_to_end_tests PRIVATE ${QLM_HOST_TESTS_DIR}
    ${QLM_HOST_TESTS_DIR}/shell ${QLM_HOST_TESTS_DIR}/device ${QLM_HOST_TESTS_DIR}/diagnosis)
  add_dependencies(host_report_end_to_end_tests QLMVehicle_Release vehicles qlm4800-sim qlm_translations)
  add_test(NAME host_report_end_to_end
    COMMAND xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp"
            $<TARGET_FILE:host_report_end_to_end_tests>)
  set_tests_properties(host_report_end_to_end PROPERTIES TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none;ASAN_OPTIONS=detect_leaks=0")
endif()
