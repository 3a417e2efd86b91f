// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a hexagram as six black bars on white.
#pragma once

#include "Hexagrams.h"
#include "RasterSurface.h"
#include "hexagrams/FigureGeometry.h"

// The figure's geometry in pixels (FigureMargin, BarHeight, BarGap, BreakHalfWidth), as
// hexagrams/figure-geometry.txt gives it. One bar for each of the BarCount lines (Hexagrams.h).
inline constexpr int BarPitch = BarHeight + BarGap;

// Rows BarTop(k) <= y < BarBottom(k) hold bar k, 0 the top one.
constexpr int BarTop(int k) { return FigureMargin + BarPitch * k; }
constexpr int BarBottom(int k) { return BarTop(k) + BarHeight; }

// `number` must be in 1..64.
void PaintHexagram(RasterSurface& surface, HexagramNumber number, int width, int height);
