# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program with its desktop entry, icons and AppStream data, and packages it as a .deb.
include(GNUInstallDirs)
# Installing and packaging take the program alone, not every test and benchmark beside it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS geksagraf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
if(UNIX AND NOT APPLE)
  install(FILES resources/geksagraf.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES resources/io.github.geksagraf.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES resources/icons/geksagraf.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
  install(FILES resources/icons/geksagraf.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES resources/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The manual page and the changelog as Debian keeps them: gzip at its best, with no name
  # or time in the header.
  foreach(doc geksagraf.1 debian/changelog)
    get_filename_component(name ${doc} NAME)
    add_custom_command(OUTPUT ${name}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/${doc} ${name}
      COMMAND gzip -9nf ${name}
      DEPENDS resources/${doc} VERBATIM)
    list(APPEND GEKSAGRAF_DOCS ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  endforeach()
  add_custom_target(geksagraf_docs ALL DEPENDS ${GEKSAGRAF_DOCS})
  add_dependencies(geksagraf geksagraf_docs)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/geksagraf.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The package's maintainer, named here only. The project has no address of its own yet: a
# packager writes theirs here (example.org is reserved for examples and reaches no one).
set(GEKSAGRAF_MAINTAINER "The ГЕКСАГРАФ developers <geksagraf@example.org>")

# Debian's own convention for a build for one release: a .deb built on Debian 12 is
# 1.0.0+deb12 and installs on 12 and later; one built on 13 needs 13's libraries. Testing has
# no number yet (its os-release names no VERSION_ID), only its codename: 1.0.0+forky, which
# sorts above every +debN.
set(GEKSAGRAF_DEBIAN_SUFFIX "")
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release os_id REGEX "^ID=")
  file(STRINGS /etc/os-release os_version REGEX "^VERSION_ID=")
  file(STRINGS /etc/os-release os_codename REGEX "^VERSION_CODENAME=")
  string(REGEX REPLACE "^VERSION_ID=\"?([0-9]+).*" "\\1" os_version "${os_version}")
  string(REGEX REPLACE "^VERSION_CODENAME=\"?([a-z]+).*" "\\1" os_codename "${os_codename}")
  if(os_id STREQUAL "ID=debian" AND os_version MATCHES "^[0-9]+$")
    set(GEKSAGRAF_DEBIAN_SUFFIX "+deb${os_version}")
  elseif(os_id STREQUAL "ID=debian" AND os_codename MATCHES "^[a-z]+$")
    set(GEKSAGRAF_DEBIAN_SUFFIX "+${os_codename}")
  endif()
endif()

set(CPACK_PACKAGE_NAME geksagraf)
set(CPACK_PACKAGE_VENDOR "ГЕКСАГРАФ")
set(CPACK_PACKAGE_CONTACT "${GEKSAGRAF_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows the 64 hexagrams of the King Wen sequence")
# The lines below the summary, as `apt show` prints them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ГЕКСАГРАФ draws the hexagram of the number you type, from 1 to 64, in the
order of the King Wen sequence: six black bars, whole or broken, on white,
with the number in large type beside it. Its windows are laid out in Russian
and can be read by screen readers such as Orca.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION}${GEKSAGRAF_DEBIAN_SUFFIX})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY geksagraf)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries the binary links, found by dpkg-shlibdeps (libqt6gui6 holds the X11 and
# offscreen platform plugins), those it opens itself when first needed (libjpeg and
# libwayland-client: cmake/OpenedLibrary.cmake); the fonts its layouts are measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation")
get_property(opened GLOBAL PROPERTY GEKSAGRAF_OPENED_PACKAGES)
foreach(package IN LISTS opened)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${package}")
endforeach()
set(CPACK_STRIP_FILES ON)
# The same package from any clone at any time: the commit's time for every file, in both
# archives and in the ar header (CPack reads SOURCE_DATE_EPOCH when it runs; cpack itself
# reads this file). tools/package-deb.sh fixes the modes.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackSourceDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{SOURCE_DATE_EPOCH} ${GEKSAGRAF_SOURCE_DATE_EPOCH})\n")
include(CPack)
