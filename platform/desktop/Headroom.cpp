// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Headroom.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <typeinfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const char* program = "geksagraf";

// Where the block goes, so that the compiler cannot leave out the asking.
void* volatile asked = nullptr;

[[noreturn]] void OutOfMemory()
{
    SayOutOfMemory(program);
    std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void Terminated()
{
    // Qt reports memory it could not have by throwing std::bad_alloc, which nothing catches.
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            OutOfMemory();
        } catch (...) {
        }
    }
    std::abort();
}

#ifndef __linux__
// The whole work of a thread started only to learn that one can be.
void DoNothing() { }
#endif

}  // namespace

#ifdef __linux__
// Linux counts threads and processes alike against a user's and a control group's limits, and
// the memory for a thread's stack is what the block above asks for. So a child that shares the
// program's memory and ends at once tells what a thread would: where a thread's own ending would
// run through the C library's clean-up and bring its pages into the program for nothing.
bool CanStartAnotherTask()
{
    const pid_t child = vfork();
    if (child == 0)
        _exit(0);
    return child > 0 && waitpid(child, nullptr, 0) == child;
}
#else
bool CanStartAnotherTask()
{
    try {
        std::thread(DoNothing).join();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}
#endif

bool HasMemoryToStart()
{
    // Asked for, not touched: it costs address space for a moment, no memory.
    asked = std::malloc(StartHeadroomBytes);
    if (!asked)
        return false;
    std::free(asked);
    asked = nullptr;
    return true;
}

void ShareOneHeapAmongThreads()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void EndWhenOutOfMemory(const char* programName)
{
    program = programName;
    std::set_new_handler(OutOfMemory);
    std::set_terminate(Terminated);
}

void SayOutOfMemory(const char* programName)
{
    std::fprintf(stderr, "%s: not enough memory or threads to run; close other programs or raise the limits.\n",
                 programName);
}
