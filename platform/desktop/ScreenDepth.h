// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour depth of the screen the windows open on, which a test can set instead.
#pragma once

// Qt's widgets paint only on screens of this many bits per pixel or more.
inline constexpr int LeastPaintableDepth = 15;
// Screens of this many bits or fewer show their colours from a palette of 256 or fewer.
inline constexpr int PaletteDepth = 8;

// Bits per pixel of the primary screen; 0 when there is none.
int ScreenDepth();
// For tests: the depth ScreenDepth reports from now on; 0 for the real screen's again.
void SetScreenDepthForTest(int depth);
