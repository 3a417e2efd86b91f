// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's default beep, which a test can listen to instead.
#pragma once

#include <functional>

void MessageBeep();
void SetBeepListener(std::function<void()> listener);
