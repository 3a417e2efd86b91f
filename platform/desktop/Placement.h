// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes on a screen too small for its laid-out place.
#pragma once

#include <QPoint>
#include <QRect>

// The top-left corner for `outer`: where it is when it lies wholly inside `available`, else
// moved the least distance that brings it inside. A window larger than the area keeps its
// top-left corner (its title bar) on screen.
QPoint FittedPosition(const QRect& outer, const QRect& available);
