// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text to signed 32-bit integer, by the rules of StrToInt:
// leading spaces (code 32 only); then "+"/"-" and decimal digits, or decimal
// digits alone, or "$", "x", "X", "0x", "0X" and at most eight significant
// hexadecimal digits read as a 32-bit pattern; nothing after the digits.
// Only ASCII digits and letters count.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::int32_t> ConvertToInt32(std::u16string_view text);
