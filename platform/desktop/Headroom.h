// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory and threads for the start, asked for before the libraries beneath Qt need them: short of
// either, those libraries crash or wait for ever (a reader thread that never started) where the
// program can still say why and stop.
#pragma once

#include <cstddef>

// What the start takes beyond the libraries already loaded: about 26 MiB on Debian 12 (Qt 6.4,
// the fonts opened, the X connection's buffers, two threads' stacks), with room to spare.
inline constexpr std::size_t StartHeadroomBytes = std::size_t {40} << 20;

// Whether the process can have StartHeadroomBytes of memory. Gives it back.
bool HasMemoryToStart();

// Whether the process can start another thread, shown by starting a task that ends at once. A
// thread the start makes anyway shows as much (FontConfiguration.h), and spares this.
bool CanStartAnotherTask();

// The program's few threads allocate from the main thread's heap, not each from an arena of its
// own, whose pages would stay apart for what little each allocates. Before any thread starts.
void ShareOneHeapAmongThreads();

// From now on, memory refused to the program ends it with one line on standard error and status 1,
// instead of an abort (an uncaught std::bad_alloc, Qt's own included) or a crash further on.
void EndWhenOutOfMemory(const char* programName);

// The line that says so, for the start as for later.
void SayOutOfMemory(const char* programName);
