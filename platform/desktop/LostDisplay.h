// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message loop, and how the program ends when its display goes away under it.
#pragma once

// Runs Qt's message loop until the program ends it (QCoreApplication::quit).
// When the display went away under the loop, the program ends at once with a failure status
// instead, and this does not return: closing windows on a display that is gone waits for ever,
// and nothing outside the process is left to tidy. Qt ends the loop so either by calling exit(1)
// from inside it (before 6.11) or by returning a non-zero status from exec() (6.11 on).
void RunUntilQuitOrDisplayLost();
