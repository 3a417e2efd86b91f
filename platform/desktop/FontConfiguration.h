// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's font configuration (fontconfig), which Qt's font database loads when it is first
// asked: the files that name the fonts, and the cached list of those installed. It takes some
// milliseconds of the start, which can go on while the start waits for something else.
#pragma once

// Loads the configuration and font list where the desktop has fontconfig; Qt's own loading then
// finds them loaded. Nothing elsewhere.
void LoadFontConfiguration();
