// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelperThread.h"

#include <csignal>

bool StartHelperThread(pthread_t& thread, void* (*run)(void*), void* argument)
{
    // A new thread starts with its maker's mask: blocked here, it has no moment unblocked.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    const bool started = pthread_create(&thread, nullptr, run, argument) == 0;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
}
