# Fails unless the DLL's export table names exactly QLMMain and QLMUnload.
cmake_policy(SET CMP0007 NEW)
#   cmake -DOBJDUMP=... -DDLL=... -P CheckExports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed: ${result}")
endif()
# The names follow the line "[Ordinal/Name Pointer] Table", one "[ n] Name" each.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(([ \t]+\\[ *[0-9]+\\] [^\n]+\n)*)" table "${dump}")
# (Brackets group items in CMake lists: they go before the names are listed.)
string(REGEX REPLACE "[ \t]+\\[ *[0-9]+\\] ([^\n]+)\n" "\\1;" names "${CMAKE_MATCH_1}")
list(REMOVE_ITEM names "")
list(SORT names)
if(NOT names STREQUAL "QLMMain;QLMUnload")
  message(FATAL_ERROR "${DLL} exports [${names}], expected exactly [QLMMain;QLMUnload]")
endif()
message(STATUS "exports: ${names}")
