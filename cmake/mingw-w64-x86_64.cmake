# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix thread model,
# which Qt's threads need). Used for Qt, libjpeg and the program alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GEKSAGRAF_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GEKSAGRAF_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GEKSAGRAF_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GEKSAGRAF_MINGW}-windres)

# Where the cross-built Qt and libjpeg live; handed on to CMake's own test builds too.
set(GEKSAGRAF_WINDOWS_PREFIX "" CACHE PATH "Where the cross-built Qt and libjpeg are installed")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GEKSAGRAF_WINDOWS_PREFIX)

# Libraries and headers for Windows only; programs (moc, uic, rcc, nasm) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${GEKSAGRAF_MINGW} ${GEKSAGRAF_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
