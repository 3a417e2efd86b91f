// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names for the rows of test tables, for SCOPED_TRACE: a text row is named by its text in
// quotes, written so that look-alikes differ (a fullwidth digit is \uFF17, not a 7).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

inline std::string Quoted(std::u16string_view text)
{
    constexpr std::size_t shown = 24;  // long texts by their start and length
    std::string name = "\"";
    for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\\') {
            name += '\\';
            name += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            name += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            name += escaped;
        }
    }
    name += '"';
    if (text.size() > shown)
        name += "... (" + std::to_string(text.size()) + " characters)";
    return name;
}
