// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A library the program opens itself (cmake/OpenedLibrary.cmake), its functions and data found
// by name into a table of the types the library's headers declare.
#pragma once

#include <dlfcn.h>

template <typename Symbol> bool FindSymbol(void* library, const char* name, Symbol& symbol)
{
    symbol = reinterpret_cast<Symbol>(dlsym(library, name));
    return symbol != nullptr;
}
