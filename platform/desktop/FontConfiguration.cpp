// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfiguration.h"

#ifdef GEKSAGRAF_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

// FcInit loads the default configuration, and does nothing once it is loaded: Qt's font database
// calls it too, and uses what is loaded here. It is found in the fontconfig Qt Gui has brought in:
// named among the program's own libraries, fontconfig would be searched ahead of Qt's libraries
// for each of the symbols the loader binds at every start.
void LoadFontConfiguration()
{
    if (auto init = reinterpret_cast<decltype(&FcInit)>(dlsym(RTLD_DEFAULT, "FcInit")))
        init();
}
#else
void LoadFontConfiguration() { }
#endif
