// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Keys.h"

#include <QKeyEvent>

// Translates Qt key events into the virtual-key codes and modifier sets that handlers take. Digits
// and letters pass through because Qt's values equal the characters: Key_A is 65 with or without
// Shift, and so is the result.
WORD VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<WORD>(key);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
    }
}

TShiftState ShiftStateOf(const QKeyEvent& event)
{
    TShiftState state;
    // Meta and keypad modifiers are dropped.
    const Qt::KeyboardModifiers m = event.modifiers();
    if (m & Qt::ShiftModifier)
        state |= ShiftStateFlag::ssShift;
    if (m & Qt::AltModifier)
        state |= ShiftStateFlag::ssAlt;
    if (m & Qt::ControlModifier)
        state |= ShiftStateFlag::ssCtrl;
    return state;
}
