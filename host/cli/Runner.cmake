# qlm4800-cli: the headless diagnosis runner over the module bridge.
# Included from host/cli/CMakeLists.txt; paths are relative to this file.
add_library(qlm_cli_runner STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ScreenChoices.h ${CMAKE_CURRENT_LIST_DIR}/ScreenChoices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CliRunner.h ${CMAKE_CURRENT_LIST_DIR}/CliRunner.cpp)
set_target_properties(qlm_cli_runner PROPERTIES AUTOMOC ON)
target_include_directories(qlm_cli_runner PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(qlm_cli_runner PUBLIC qlm_host_bridge qlm_host_cli qlm_host_usb qlm_transcript qlm_host_report Qt5::Core)

add_executable(qlm4800-cli ${CMAKE_CURRENT_LIST_DIR}/main_cli.cpp)
target_link_libraries(qlm4800-cli PRIVATE qlm_cli_runner)
set_target_properties(qlm4800-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
