# Read by cpack once per generator (CPACK_PROJECT_CONFIG_FILE in
# cmake/Packaging.cmake): which components each package holds and where the
# application directory goes.
#
# Every generator installs under DESTDIR (CPACK_SET_DESTDIR) with the
# application directory as the install prefix, CPACK_INSTALL_PREFIX; the
# Debian package's system files carry absolute paths.
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL app system)
  set(CPACK_INSTALL_PREFIX "/usr/lib/qlm4800")
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  # One top-level folder, named like the file.
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENTS_ALL app portable)
  set(CPACK_INSTALL_PREFIX "/")
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE qlm_arch
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT qlm_arch)
    set(qlm_arch ${CMAKE_SYSTEM_PROCESSOR})
  endif()
  set(CPACK_PACKAGE_FILE_NAME "qlm4800-${CPACK_PACKAGE_VERSION}-linux-${qlm_arch}")
  set(CPACK_ARCHIVE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}")
endif()
