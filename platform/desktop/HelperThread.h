// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A thread the start runs beside itself (the fonts' configuration, the buses' asking).
#pragma once

#include <pthread.h>

// Starts `run(argument)` with every signal blocked from its first instruction: signals are the
// main thread's, and a write into a pipe whose reader has gone fails instead of ending the
// program. Returns whether the thread started.
bool StartHelperThread(pthread_t& thread, void* (*run)(void*), void* argument);
