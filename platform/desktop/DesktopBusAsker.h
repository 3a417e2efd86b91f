// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt's accessibility bridge will ask the desktop's buses, asked first, with libdbus, in a
// thread of its own that the start does not wait for past a deadline (DesktopBus.cpp). It tells
// how the buses answer, news by news, as it goes.
#pragma once

#include <functional>

enum class AskerNews : char {
    Answer,               // a question was answered
    AskingAccessibility,  // it has moved on to the accessibility bus
    Answered,             // every bus answered: the last news
    Silent,               // a bus let a question time out: the last news
};

using TellAskerNews = std::function<void(AskerNews)>;

// Asks the session bus at `session`, or, when `accessibility` names one, that accessibility bus
// alone, what Qt will ask, each question given questionMs to be answered. Takes as long as the
// buses take, which may be for ever: connecting to a bus that has stopped waits without end.
void AskDesktopBuses(const char* session, const char* accessibility, int questionMs, const TellAskerNews& tell);
