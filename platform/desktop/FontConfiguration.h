// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's font configuration (fontconfig), which Qt's font database loads in the main
// thread when it is first asked: the files that name the fonts, and the cached list of those
// installed. It takes more of the start than making Qt's application object, beside which it
// can be loaded instead.
#pragma once

// Starts loading the configuration and font list in a thread of its own, where the desktop has
// fontconfig; from then on, until AwaitFontConfiguration, the environment must not change.
// Returns whether that thread started: false where there is nothing to load, and where no
// thread can be started.
bool StartLoadingFontConfiguration();

// Waits until the loading has ended, if it was started: Qt's own loading then finds it done.
// Call before the environment changes and before the first font is asked for.
void AwaitFontConfiguration();
