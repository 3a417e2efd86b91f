// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The types the event handlers are written in: the sender of an event, a virtual-key code and
// the modifier keys held with it (Keys.h names the codes and reads them from Qt's key events).
#pragma once

#include <QFlags>

class QObject;

using TObject = QObject;
using WORD = quint16;

enum class ShiftStateFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
Q_DECLARE_FLAGS(TShiftState, ShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)
