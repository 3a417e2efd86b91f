# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The icon and pictures compiled in by rcc. rcc writes each file's modification time into the
# program, and a clone's files carry the time of the checkout; so rcc is run here, not by
# AUTORCC, with the sources' time (SOURCE_DATE_EPOCH, which rcc reads) in place of the files'.
include(CheckCXXCompilerFlag)

# NAME.qrc compiled to a source file, whose path is left in qrc_cpp.
function(geksagraf_compile_resources name)
  set(qrc ${PROJECT_SOURCE_DIR}/resources/${name}.qrc)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
  file(STRINGS ${qrc} qrc_lines REGEX "<file[ >]")
  set(qrc_files "")
  foreach(line IN LISTS qrc_lines)
    string(REGEX REPLACE ".*<file[^>]*>(.*)</file>.*" "\\1" file "${line}")
    list(APPEND qrc_files ${PROJECT_SOURCE_DIR}/resources/${file})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${GEKSAGRAF_SOURCE_DATE_EPOCH}
      $<TARGET_FILE:Qt6::rcc> --name ${name} --output ${output} ${qrc}
    DEPENDS ${qrc} ${qrc_files} Qt6::rcc
    COMMENT "Compiling in ${name}.qrc"
    VERBATIM)
  set_source_files_properties(${output} PROPERTIES SKIP_AUTOGEN ON)
  set(qrc_cpp ${output} PARENT_SCOPE)
endfunction()

# The icon, read as the first frame is shown.
geksagraf_compile_resources(geksagraf)
set(icon_cpp ${qrc_cpp})
# The About window's pictures, read when it first opens. Among the program's read-only data, the
# kernel would map them with their neighbours at the start (it maps the pages around any page
# read); as large data they have a segment of their own, mapped only when they are read.
geksagraf_compile_resources(pictures)
check_cxx_compiler_flag("-mcmodel=medium -mlarge-data-threshold=4096" GEKSAGRAF_HAS_LARGE_DATA)
if(GEKSAGRAF_HAS_LARGE_DATA AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set_source_files_properties(${qrc_cpp} PROPERTIES COMPILE_OPTIONS "-mcmodel=medium;-mlarge-data-threshold=4096")
endif()
add_library(geksagraf_resources OBJECT ${icon_cpp} ${qrc_cpp})
target_link_libraries(geksagraf_resources PRIVATE Qt6::Core)
