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

struct DesktopBusAsked {
    // The bus that did not answer in time, or nullptr.
    const char* silent = nullptr;
    // Whether the asking had a thread of its own: one more than the program had could be started.
    bool inThread = false;
};

// Asks the session bus (and the accessibility bus, if there is one) what Qt will ask, each
// question within DesktopBusDeadlineMs, in a thread that is not waited for past the deadline.
// When a question goes unanswered that long, or no session bus is named, Qt is kept off D-Bus
// for this run: accessibility stays off, as on a desktop without a bus. Call before the
// QApplication is made. The buses answer from other processes: meanwhile, the start does
// whileAsking, which must not itself touch D-Bus, and waits only for what is left.
DesktopBusAsked KeepOffSilentDesktopBus(void (*whileAsking)());
DesktopBusAsked KeepOffSilentDesktopBus(void (*whileAsking)(), AskBuses ask);
