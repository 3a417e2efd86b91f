// Virtual-key codes and modifier state as the key handlers see them.
#pragma once

#include <QFlags>
#include <QObject>

class QKeyEvent;

using TObject = QObject;
using WORD = quint16;

// The codes a handler or the number field looks at; digits and letters are their characters.
enum : WORD { VK_RETURN = 13, VK_UP = 38, VK_DOWN = 40 };

enum class ShiftStateFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
Q_DECLARE_FLAGS(TShiftState, ShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// 0 for a key that has no virtual-key code.
WORD VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);
