// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's message bus (D-Bus), asked once before Qt asks it. Qt's accessibility bridge
// connects to the session bus and asks the accessibility bus's launcher its state while the main
// window is being built, each question waiting up to 25 s: a bus that has hung would hold the
// first frame that long. And with no session bus named, libdbus would start one for the program.
#pragma once

#include "DesktopBusAsker.h"

inline constexpr int DesktopBusDeadlineMs = 400;

// The asking, as a test may stand in for it: AskDesktopBuses (DesktopBusAsker.h) in the program.
using AskBuses = void (*)(const char* session, const char* accessibility, int questionMs, const TellAskerNews& tell);

// Asks the session bus (and the accessibility bus, if there is one) what Qt will ask, each
// question within DesktopBusDeadlineMs, in a thread that is not waited for past the deadline.
// When a question goes unanswered that long, or no session bus is named, Qt is kept off D-Bus
// for this run: accessibility stays off, as on a desktop without a bus. Returns the name of the
// bus that did not answer, or nullptr. Call before the QApplication is made. Other threads may
// read the environment meanwhile: beforeChangingIt runs before it is changed, and only then.
const char* KeepOffSilentDesktopBus(void (*beforeChangingIt)());
const char* KeepOffSilentDesktopBus(void (*beforeChangingIt)(), AskBuses ask);
