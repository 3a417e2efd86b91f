# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one time every artefact carries, so that a commit builds the same bytes wherever and
# whenever it is built: SOURCE_DATE_EPOCH when the builder sets it, else the commit's time from
# git, else the time `git archive` wrote into cmake/commit-time.txt of a source tarball.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(GEKSAGRAF_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    # Only this tree's own history: a tarball unpacked inside another clone has none.
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
      OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE GEKSAGRAF_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status ERROR_QUIET)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_dir)
    if(git_status EQUAL 0 AND git_top STREQUAL source_dir)
      # A new commit or checkout configures again, and so takes its time.
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --path-format=absolute
        --git-path logs/HEAD OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS "${head_log}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
      endif()
    else()
      set(GEKSAGRAF_SOURCE_DATE_EPOCH "")
    endif()
  endif()
  if(GEKSAGRAF_SOURCE_DATE_EPOCH STREQUAL "")
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/commit-time.txt GEKSAGRAF_SOURCE_DATE_EPOCH ENCODING UTF-8
      REGEX "^[^#]")
  endif()
endif()
if(NOT GEKSAGRAF_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No commit time to build with: this is neither a git clone nor a tarball made by "
    "`git archive`. Set SOURCE_DATE_EPOCH to the sources' time in seconds since 1970.")
endif()
# rcc, CPack and the Windows packaging take it from here (the last from the cache).
set(GEKSAGRAF_SOURCE_DATE_EPOCH ${GEKSAGRAF_SOURCE_DATE_EPOCH} CACHE INTERNAL "The sources' time")
