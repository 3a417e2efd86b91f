// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LostDisplay.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool inLoop = false;

[[noreturn]] void EndNow(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

// exit() from inside the loop runs this before any static object is destroyed (it is
// registered after them), so that none of them tidies windows on the lost display.
void EndIfExitedInsideLoop()
{
    if (inLoop)
        EndNow(EXIT_FAILURE);
}

}  // namespace

void RunUntilQuitOrDisplayLost()
{
    [[maybe_unused]] static const bool registered = std::atexit(EndIfExitedInsideLoop) == 0;
    inLoop = true;
    const int status = QApplication::exec();
    inLoop = false;
    // The program only ever quits with 0: any other status is Qt's own ending of the loop.
    if (status != 0)
        EndNow(status);
}
