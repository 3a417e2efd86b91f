# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A shared library that the program opens itself when it first needs it, instead of naming it
# among its libraries, where it would be mapped and relocated at every start.
#   geksagraf_open_when_needed(TARGET LIBRARY_FILE DEFINITION)
# When LIBRARY_FILE is a shared library, TARGET gets DEFINITION="its soname" and the loader's
# library, the package that holds it joins the .deb's dependencies (dpkg-shlibdeps sees only
# linked libraries), and the variable DEFINITION holds the soname. Otherwise the variable is
# empty, and the caller links the library as usual.
function(geksagraf_open_when_needed target file definition)
  set(${definition} "" PARENT_SCOPE)
  if(NOT UNIX OR APPLE OR NOT file MATCHES "\\.so")
    return()
  endif()
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE dynamic ERROR_QUIET)
  if(NOT dynamic MATCHES "SONAME +([^\n]+)")
    return()
  endif()
  set(soname "${CMAKE_MATCH_1}")
  set(${definition} "${soname}" PARENT_SCOPE)
  target_compile_definitions(${target} PRIVATE ${definition}="${soname}")
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  get_filename_component(folder "${file}" DIRECTORY)
  execute_process(COMMAND dpkg-query --search "${folder}/${soname}"
    OUTPUT_VARIABLE owner ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE ":.*" "" package "${owner}")
  if(package)
    set_property(GLOBAL APPEND PROPERTY GEKSAGRAF_OPENED_PACKAGES ${package})
  endif()
endfunction()
