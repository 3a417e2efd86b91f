// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion against a second one written here from the rules, on any UTF-16 text:
// both must accept the same texts and give the same values.
#include "runtime/IntConversion.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int HexValue(char16_t c)
{
    const std::u16string digits = u"0123456789abcdef";
    const char16_t lower = (c >= u'A' && c <= u'F') ? char16_t(c - u'A' + u'a') : c;
    const auto at = digits.find(lower);
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

// Leading zeros dropped, then compare lengths and digits as text: no arithmetic until the end.
std::optional<std::int32_t> Reference(std::u16string text)
{
    text.erase(0, text.find_first_not_of(u' ') == std::u16string::npos ? text.size() : text.find_first_not_of(u' '));
    std::u16string digits;
    bool hex = false, negative = false;
    for (const std::u16string prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (text.compare(0, prefix.size(), prefix) == 0) {
            hex = true;
            digits = text.substr(prefix.size());
            break;
        }
    }
    if (!hex) {
        digits = text;
        if (!digits.empty() && (digits[0] == u'+' || digits[0] == u'-')) {
            negative = digits[0] == u'-';
            digits.erase(0, 1);
        }
    }
    if (digits.empty())
        return std::nullopt;
    for (char16_t c : digits)
        if (hex ? HexValue(c) < 0 : !(c >= u'0' && c <= u'9'))
            return std::nullopt;
    digits.erase(0, std::min(digits.find_first_not_of(u'0'), digits.size() - 1));

    if (hex) {
        if (digits.size() > 8)
            return std::nullopt;
        std::uint32_t v = 0;
        for (char16_t c : digits)
            v = v * 16 + static_cast<std::uint32_t>(HexValue(c));
        return static_cast<std::int32_t>(v);
    }
    const std::u16string limit = negative ? u"2147483648" : u"2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return std::nullopt;
    long long v = 0;
    for (char16_t c : digits)
        v = v * 10 + (c - u'0');
    return static_cast<std::int32_t>(negative ? -v : v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Bytes as text: mostly ASCII one byte a character, with 0xFF escaping a raw UTF-16 unit.
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 2 < size) {
            text += static_cast<char16_t>(data[i + 1] | data[i + 2] << 8);
            i += 2;
        } else {
            text += static_cast<char16_t>(data[i]);
        }
    }
    const auto ours = ConvertToInt32(text);
    const auto theirs = Reference(text);
    if (ours != theirs)
        std::abort();
    return 0;
}
