// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <algorithm>

namespace {
int Fitted(int start, int length, int areaStart, int areaLength)
{
    // Handled first because std::clamp needs a lower bound no greater than its upper, and an
    // overlong window would reverse them.
    if (length > areaLength)
        return areaStart;
    // In an area from 0 to 1000, a length of 300 moves start 900 back to 700.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}
}  // namespace

QPoint FittedPosition(const QRect& outer, const QRect& available)
{
    return {Fitted(outer.x(), outer.width(), available.x(), available.width()),
            Fitted(outer.y(), outer.height(), available.y(), available.height())};
}
