# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program with its desktop entry, icons and AppStream data, and packages it as a .deb.
include(GNUInstallDirs)
# Installing and packaging take the program alone, not every test and benchmark beside it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS geksagraf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
if(UNIX AND NOT APPLE)
  install(FILES resources/geksagraf.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES resources/geksagraf.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES resources/icons/geksagraf.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
  install(FILES resources/icons/geksagraf.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES resources/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME geksagraf)
set(CPACK_PACKAGE_VENDOR "ГЕКСАГРАФ")
set(CPACK_PACKAGE_CONTACT "ГЕКСАГРАФ <geksagraf@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows the 64 hexagrams of the King Wen sequence")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY geksagraf)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries the binary links, found by dpkg-shlibdeps; the fonts its layouts are measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
