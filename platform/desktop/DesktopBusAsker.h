// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop bus's asker (DesktopBusAsker.cpp) tells the program that started it, a byte
// each, as it goes: a question was answered; it has moved on to the accessibility bus; then every
// bus answered, or one let a question time out.
#pragma once

namespace AskerNews {
inline constexpr char Answer = '.';
inline constexpr char AskingAccessibility = 'a';
inline constexpr char Answered = 'y';
inline constexpr char Silent = 'n';
}  // namespace AskerNews
