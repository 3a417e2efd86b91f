# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The icon and pictures compiled in by rcc. rcc writes each file's modification time into the
# program, and a clone's files carry the time of the checkout; so rcc is run here, not by
# AUTORCC, with the sources' time (SOURCE_DATE_EPOCH, which rcc reads) in place of the files'.
set(qrc ${PROJECT_SOURCE_DIR}/resources/geksagraf.qrc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
file(STRINGS ${qrc} qrc_lines REGEX "<file[ >]")
set(qrc_files "")
foreach(line IN LISTS qrc_lines)
  string(REGEX REPLACE ".*<file[^>]*>(.*)</file>.*" "\\1" file "${line}")
  list(APPEND qrc_files ${PROJECT_SOURCE_DIR}/resources/${file})
endforeach()

set(qrc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_geksagraf.cpp)
add_custom_command(OUTPUT ${qrc_cpp}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${GEKSAGRAF_SOURCE_DATE_EPOCH}
    $<TARGET_FILE:Qt6::rcc> --name geksagraf --output ${qrc_cpp} ${qrc}
  DEPENDS ${qrc} ${qrc_files} Qt6::rcc
  COMMENT "Compiling in the icon and pictures"
  VERBATIM)
set_source_files_properties(${qrc_cpp} PROPERTIES SKIP_AUTOGEN ON)
add_library(geksagraf_resources OBJECT ${qrc_cpp})
target_link_libraries(geksagraf_resources PRIVATE Qt6::Core)
