// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfiguration.h"

#ifdef GEKSAGRAF_FONTCONFIG
#include <fontconfig/fontconfig.h>

// FcInit loads the default configuration, and does nothing once it is loaded: Qt's font database
// calls it too, and uses what is loaded here.
void LoadFontConfiguration() { FcInit(); }
#else
void LoadFontConfiguration() { }
#endif
