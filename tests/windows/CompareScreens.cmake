# The module on the sample data: the Windows DLL under Wine must send exactly
# the bytes the Linux module sends, screen after screen, whatever the name of
# the folder it is installed in.
#
#   cmake -DLINUX_BUILD_DIR=... -DWINDOWS_DLL=... -DWINDOWS_PROBE=... -DWINE_RUN=...
#         -DWINE_PREFIX=... -DWORK_DIR=... -P CompareScreens.cmake
#
# Each walk is a locale and the answers handed to the module after its start
# (qlm-module-probe): only fixed screen and element ids, so that the walks hold
# whatever vehicles the sample data has. Together they read the menus of two
# regions, in English and in Chinese, and the texts of both languages.
set(press_make [=[{"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Action":4,"Buttons":100000101}}]=])
set(leave_makes [=[{"Data":{"UIType":"BlockSelect","VisualId":"0002000100010000","Action":5}}]=])
set(choose_europe [=[{"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Action":2,"Items":105000000}}]=])
set(oe_tab [=[{"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Action":4,"TopButtons":103000000}}]=])
set(press_oe_make [=[{"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Action":4,"Buttons":100000301}}]=])
set(walks english chinese)
set(english_locale en_US)
set(english_replies ${press_make} ${leave_makes} ${choose_europe} ${press_make} ${leave_makes} ${oe_tab}
                    ${press_oe_make})
set(chinese_locale zh_CN)
set(chinese_replies ${press_make} ${leave_makes} ${oe_tab} ${press_oe_make})

set(linux_vehicles ${LINUX_BUILD_DIR}/app/Vehicles)
set(linux_probe ${LINUX_BUILD_DIR}/bin/qlm-module-probe)
if(NOT LINUX_BUILD_DIR OR NOT EXISTS ${linux_probe} OR NOT EXISTS ${linux_vehicles}/TPMS/QLMVehicle_Release.so)
  message(FATAL_ERROR "No built Linux tree at '${LINUX_BUILD_DIR}': configure the Windows build with "
                      "-DQLM_LINUX_BUILD_DIR=<a Linux build with qlm-module-probe, QLMVehicle_Release and vehicles>")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# The Linux module's screens; it sees a 1920x1080 screen, as the Windows side
# does through run-tests.
foreach(walk IN LISTS walks)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QLM4800_SCREEN_SIZE=1920x1080
                          ${linux_probe} ${linux_vehicles} ${${walk}_locale} ${${walk}_replies}
                  OUTPUT_FILE ${WORK_DIR}/linux-${walk}.txt RESULT_VARIABLE result)
  file(STRINGS ${WORK_DIR}/linux-${walk}.txt screens)
  list(LENGTH screens count)
  list(LENGTH ${walk}_replies replies)
  if(NOT result EQUAL 0 OR count LESS_EQUAL replies)
    message(FATAL_ERROR "the Linux module sent ${count} screens for the ${walk} walk (exit ${result})")
  endif()
endforeach()

# The sample data with the DLL in place of the Linux library, in each folder.
set(folders "Tire Shop" "Pneu Škoda Žilina – Müller €")
set(failed "")
foreach(folder IN LISTS folders)
  set(root "${WORK_DIR}/${folder}/Vehicles")
  file(COPY ${linux_vehicles}/ DESTINATION "${root}" PATTERN "QLMVehicle_Release.so" EXCLUDE)
  file(COPY ${WINDOWS_DLL} DESTINATION "${root}/TPMS")
  string(MAKE_C_IDENTIFIER "${folder}" name)
  foreach(walk IN LISTS walks)
    set(output ${WORK_DIR}/windows-${name}-${walk}.txt)
    # Wine shows the build machine's root as drive Z:.
    execute_process(COMMAND ${WINE_RUN} ${WINE_PREFIX} ${WINDOWS_PROBE} "Z:${root}" ${${walk}_locale}
                            ${${walk}_replies}
                    OUTPUT_FILE ${output} ERROR_VARIABLE errors RESULT_VARIABLE result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/linux-${walk}.txt ${output}
                    RESULT_VARIABLE differs)
    if(NOT result EQUAL 0 OR NOT differs EQUAL 0)
      message(SEND_ERROR "'${folder}', ${walk} walk: the Windows module (exit ${result}${errors}) sent other "
                         "screens than the Linux module: compare ${output} with ${WORK_DIR}/linux-${walk}.txt")
      list(APPEND failed "'${folder}' ${walk}")
    else()
      message(STATUS "'${folder}', ${walk} walk: the same screens as on Linux, byte for byte")
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "screens differ for: ${failed}")
endif()
