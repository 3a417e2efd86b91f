// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a hexagram as six black bars on white.
#pragma once

#include "Hexagrams.h"
#include "RasterSurface.h"

// The figure's geometry in pixels. The bars run from the top down at a fixed height and
// pitch whatever the surface's height; their width follows the surface's width. One bar
// for each of the BarCount lines (Hexagrams.h).
inline constexpr int FigureMargin = 10;  // left, top and right of the bars
inline constexpr int BarHeight = 30;
inline constexpr int BarGap = 10;  // between one bar and the next
inline constexpr int BarPitch = BarHeight + BarGap;
inline constexpr int BreakHalfWidth = 20;  // a broken bar leaves this much either side of the middle

// Rows BarTop(k) <= y < BarBottom(k) hold bar k, 0 the top one.
constexpr int BarTop(int k) { return FigureMargin + BarPitch * k; }
constexpr int BarBottom(int k) { return BarTop(k) + BarHeight; }

// `number` must be in 1..64.
void PaintHexagram(RasterSurface& surface, HexagramNumber number, int width, int height);
