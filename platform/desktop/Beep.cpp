// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beep.h"

#include <QApplication>

namespace {
// MessageBeep calls the one listener kept in a function-local static, or QApplication's beep while
// it is empty; setting an empty function restores that.
std::function<void()>& Listener()
{
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void MessageBeep()
{
    if (Listener())
        Listener()();
    else
        QApplication::beep();
}

void SetBeepListener(std::function<void()> listener) { Listener() = std::move(listener); }
