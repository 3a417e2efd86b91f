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

// The whole work of a thread started only to learn that one can be.
void DoNothing() { }

}  // namespace

bool HasHeadroomToStart()
{
    // Asked for, not touched: it costs address space for a moment, no memory.
    asked = std::malloc(StartHeadroomBytes);
    if (!asked)
        return false;
    std::free(asked);
    asked = nullptr;
    try {
        std::thread(DoNothing).join();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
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
