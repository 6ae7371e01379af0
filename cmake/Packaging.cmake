# Install rules and the two Linux packages of the program (scripts/package):
#
#   qlm4800_<version>-1_<arch>.deb   for Debian and its derivatives: the application
#                                    directory in /usr/lib/qlm4800 (read-only; the
#                                    program keeps its Data and Downloads in
#                                    $XDG_DATA_HOME/qlm4800), the launchers
#                                    /usr/bin/qlm4800 and /usr/bin/qlm4800-cli, the
#                                    desktop entry, icons, AppStream metadata, the
#                                    udev rule of the tool's serial port, manual
#                                    pages and the Debian documentation files.
#   qlm4800-<version>-linux-<arch>.tar.gz
#                                    the application directory alone, in one folder
#                                    "qlm4800-<version>-linux-<arch>/", with an empty
#                                    Data/ beside the program: unpacked where the user
#                                    may write, it keeps its files inside itself.
#
# The install prefix is the application directory itself. The files that only
# the Debian package holds go to absolute system paths, so a plain
# `cmake --install` is not the way to install the program: use the packages.
#
# Components: "app" (the application directory), "portable" (the tarball's
# empty Data/), "system" (the Debian package's system files). The Debian
# package takes "app" and "system", the tarball "app" and "portable"
# (cmake/PackagingGenerators.cmake picks them per generator).
#
# The emulator (qlm4800-sim) and the other development tools are not packaged:
# qlm4800-cli needs the emulator only for transcripts that bring their own
# device scenario, a test set-up.

set(QLM_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(QLM_DEB_RELEASE 1)
set(QLM_DEB_VERSION ${PROJECT_VERSION}-${QLM_DEB_RELEASE})
# The AppStream and desktop id, in reverse domain notation.
set(QLM_APPSTREAM_ID org.qlm4800.QLM4800)

# --- The application directory ----------------------------------------------
install(TARGETS QLM4800 qlm4800-cli RUNTIME DESTINATION . COMPONENT app)
install(TARGETS QLMVehicle_Release
  LIBRARY DESTINATION Vehicles/TPMS COMPONENT app
  RUNTIME DESTINATION Vehicles/TPMS COMPONENT app)
# The vehicle data and the compiled translations are built into the build
# tree's application directory (tools/qlm-data, resources/); the module is
# installed above as a target, so that the build path leaves its run path.
install(DIRECTORY ${QLM_VEHICLES_DIR}/ DESTINATION Vehicles COMPONENT app
  PATTERN "QLMVehicle_Release.*" EXCLUDE)
install(DIRECTORY ${QLM_APP_DIR}/translations/ DESTINATION translations COMPONENT app
  FILES_MATCHING PATTERN "*.qm")
install(FILES ${QLM_APP_DIR}/QLM4800_User_Manual_V1.1.pdf DESTINATION . COMPONENT app)
# The portable folder's place for the preferences, database and reports.
install(DIRECTORY DESTINATION Data COMPONENT portable)

# --- The Debian package's system files ---------------------------------------
set(QLM_DEB_APP_DIR /usr/lib/qlm4800)
set(QLM_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
# The files compressed at configure time: a change configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${QLM_PACKAGING_DIR}/changelog.in ${QLM_PACKAGING_DIR}/qlm4800.1 ${QLM_PACKAGING_DIR}/qlm4800-cli.1)
file(MAKE_DIRECTORY ${QLM_PACKAGING_BUILD_DIR}/bin)
# Relative links, as Debian wants them; the program finds its folder through
# the link's target.
file(CREATE_LINK ../lib/qlm4800/QLM4800 ${QLM_PACKAGING_BUILD_DIR}/bin/qlm4800 SYMBOLIC)
file(CREATE_LINK ../lib/qlm4800/qlm4800-cli ${QLM_PACKAGING_BUILD_DIR}/bin/qlm4800-cli SYMBOLIC)
install(FILES ${QLM_PACKAGING_BUILD_DIR}/bin/qlm4800 ${QLM_PACKAGING_BUILD_DIR}/bin/qlm4800-cli
  DESTINATION /usr/bin COMPONENT system)

install(FILES ${QLM_PACKAGING_DIR}/${QLM_APPSTREAM_ID}.desktop
  DESTINATION /usr/share/applications COMPONENT system)
configure_file(${QLM_PACKAGING_DIR}/${QLM_APPSTREAM_ID}.metainfo.xml
  ${QLM_PACKAGING_BUILD_DIR}/${QLM_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${QLM_PACKAGING_BUILD_DIR}/${QLM_APPSTREAM_ID}.metainfo.xml
  DESTINATION /usr/share/metainfo COMPONENT system)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${QLM_PACKAGING_DIR}/icons/qlm4800-${size}.png
    DESTINATION /usr/share/icons/hicolor/${size}x${size}/apps RENAME qlm4800.png COMPONENT system)
endforeach()
# Debian 12 keeps udev's rules under /lib (the merged /usr is not assumed).
install(FILES ${QLM_PACKAGING_DIR}/70-qlm4800.rules DESTINATION /lib/udev/rules.d COMPONENT system)

# Debian's documentation files: the copyright and a changelog compressed
# with gzip -9n (no name or time stamp inside, so that builds repeat).
configure_file(${QLM_PACKAGING_DIR}/changelog.in ${QLM_PACKAGING_BUILD_DIR}/changelog.Debian @ONLY)
find_program(QLM_GZIP gzip REQUIRED)
execute_process(COMMAND ${QLM_GZIP} -9nc ${QLM_PACKAGING_BUILD_DIR}/changelog.Debian
  OUTPUT_FILE ${QLM_PACKAGING_BUILD_DIR}/changelog.Debian.gz
  RESULT_VARIABLE QLM_GZIP_RESULT)
if(NOT QLM_GZIP_RESULT EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the Debian changelog")
endif()
install(FILES ${QLM_PACKAGING_DIR}/copyright ${QLM_PACKAGING_BUILD_DIR}/changelog.Debian.gz
  DESTINATION /usr/share/doc/qlm4800 COMPONENT system)

# The manual pages of the two launchers, compressed the same way.
foreach(page qlm4800 qlm4800-cli)
  execute_process(COMMAND ${QLM_GZIP} -9nc ${QLM_PACKAGING_DIR}/${page}.1
    OUTPUT_FILE ${QLM_PACKAGING_BUILD_DIR}/${page}.1.gz
    RESULT_VARIABLE QLM_GZIP_RESULT)
  if(NOT QLM_GZIP_RESULT EQUAL 0)
    message(FATAL_ERROR "gzip could not compress the manual page ${page}.1")
  endif()
  install(FILES ${QLM_PACKAGING_BUILD_DIR}/${page}.1.gz DESTINATION /usr/share/man/man1 COMPONENT system)
endforeach()

# --- CPack -------------------------------------------------------------------
set(CPACK_PACKAGE_NAME qlm4800)
set(CPACK_PACKAGE_VENDOR "QLM4800 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PC software of the QLM4800 TPMS service tool")
set(CPACK_PACKAGE_CONTACT "QLM4800 developers <support@qlm4800.example>")
set(CPACK_GENERATOR DEB TGZ)
# Files go in under DESTDIR, so that the absolute system paths land in the package.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackagingGenerators.cmake)
set(CPACK_COMPONENTS_ALL app portable system)

# Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QLM_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.qlm4800.example/")
# The run-time libraries as Debian's own packages, found by dpkg-shlibdeps.
# The SQLite driver is a plugin, which no binary links, so it is named here
# (the X11 platform and the image formats come with libqt5gui5).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5sql5-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
# The summary above is the first line; cpack indents these lines and writes
# the empty line as Debian's paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The QLM4800 is a handheld service tool for tire pressure monitoring
systems. Plugged into the PC by USB, it is driven by this program: pick the
vehicle, read the wheels' sensors, program replacement sensors and follow
the relearn procedure. The program keeps favourites and history, writes
service reports and updates its vehicle data and the tool's firmware.

The package also holds qlm4800-cli, which runs a diagnosis without a
window, and a udev rule that gives the logged-in user the tool's port.")

include(CPack)
