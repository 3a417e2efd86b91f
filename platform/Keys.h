// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Virtual-key codes and modifier state as the key handlers see them.
#pragma once

#include "HandlerTypes.h"

class QKeyEvent;

// The codes a handler or the number field looks at; digits and letters are their characters.
enum : WORD { VK_RETURN = 13, VK_UP = 38, VK_DOWN = 40 };

// 0 for a key that has no virtual-key code.
WORD VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);
