// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntConversion.h"

namespace {

int DecimalDigit(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : -1; }

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

std::optional<std::int32_t> Hexadecimal(std::u16string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char16_t c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        // Leading zeros are not counted: 00000000FF passes with two significant digits, while
        // 100000000 has nine and is refused before the shift could drop its top bit.
        if (value != 0 || d != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    // The bits are kept and only the sign is read anew, so FFFFFFFF gives -1 and 7FFFFFFF gives
    // 2147483647.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> Decimal(std::u16string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 without a sign is
    // not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char16_t c : digits) {
        const int d = DecimalDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 10 + d;
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<std::int32_t> ConvertToInt32(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    // Empty text and text of spaces alone both end here, which leaves at least one character for
    // front() below.
    if (first == std::u16string_view::npos)
        return std::nullopt;
    text.remove_prefix(first);

    // A matching prefix settles the base: "0x" alone gives nothing, not a decimal 0.
    for (std::u16string_view prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (StartsWith(text, prefix))
            return Hexadecimal(text.substr(prefix.size()));
    }
    if (text.front() == u'+' || text.front() == u'-')
        return Decimal(text.substr(1), text.front() == u'-');
    return Decimal(text, false);
}
