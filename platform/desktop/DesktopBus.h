// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's message bus (D-Bus), asked once before Qt asks it. Qt's accessibility bridge
// connects to the session bus and asks the accessibility bus's launcher its state while the main
// window is being built, each question waiting up to 25 s: a bus that has hung would hold the
// first frame that long. And with no session bus named, libdbus would start one for the program.
#pragma once

#include <string>

// Asks the session bus (and the accessibility bus, if there is one) what Qt will ask, each
// question within DesktopBusDeadlineMs, by starting `asker` (DesktopBusAsker()). When a question
// goes unanswered that long, or no session bus is named, Qt is kept off D-Bus for this run:
// accessibility stays off, as on a desktop without a bus. Returns the name of the bus that did
// not answer, or nullptr. Call before the QApplication is made. The buses answer from other
// processes: meanwhile, the start does whileAsking, which must not itself touch D-Bus, and waits
// only for what is left.
const char* KeepOffSilentDesktopBus(const std::string& asker, void (*whileAsking)());

// The program that asks the buses: beside this program, as in the build folder, or else where
// it is installed beside it.
std::string DesktopBusAsker();

inline constexpr int DesktopBusDeadlineMs = 400;
