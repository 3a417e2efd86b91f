// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/IntConversion.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs a table of UTF-16 texts through ConvertToInt32 and checks each for its exact value or for
// no value at all. Decimal texts may carry one sign and must fit the signed 32-bit range.
// Hexadecimal ones take no sign and give a bit pattern, so $80000000 is INT32_MIN and $FFFFFFFF is
// -1. A second test repeats the rules on texts of over a million characters. No row can expect
// kFails as a real result, since the loop reads it as failure.
constexpr std::int32_t kFails = 0x7EADBEEF;  // stands for "no value" in the table

// The text is a string with its own length, not a pointer, so that a row can hold a null character
// before or after the digit.
struct Case {
    std::u16string text;
    std::int32_t expected;
};

// A table laid out by hand, related cases on a line.

// clang-format off
const Case kCases[] = {
    // decimal
    {u"0", 0}, {u"7", 7}, {u"64", 64}, {u"007", 7}, {u"+7", 7}, {u"-3", -3}, {u"-0", 0},
    {u"2147483647", 2147483647}, {u"-2147483648", INT32_MIN}, {u"+2147483647", 2147483647},
    {u"0000000000000000012", 12},
    {u"2147483648", kFails}, {u"-2147483649", kFails}, {u"99999999999999999999", kFails},
    // leading spaces, ASCII 32 only
    {u" 7", 7}, {u"     12", 12}, {u"  -5", -5}, {u"  $1F", 31},
    {u"\t7", kFails}, {u"\u00A07", kFails}, {u"\u30007", kFails},
    // nothing after the digits
    {u"7 ", kFails}, {u"7\t", kFails}, {u"1,5", kFails}, {u"1.5", kFails}, {u"12a", kFails},
    {u"7\n", kFails}, {u"1e3", kFails}, {u"- 5", kFails}, {u"+-5", kFails}, {u"--5", kFails},
    // empty and signs alone
    {u"", kFails}, {u"   ", kFails}, {u"+", kFails}, {u"-", kFails},
    // hexadecimal prefixes
    {u"$10", 16}, {u"x10", 16}, {u"X10", 16}, {u"0x10", 16}, {u"0X10", 16}, {u"$ff", 255},
    {u"0xaBc", 0xABC}, {u"$0", 0}, {u"$7FFFFFFF", 2147483647}, {u"$80000000", INT32_MIN},
    {u"$FFFFFFFF", -1}, {u"0xFFFFFFFE", -2}, {u"$000000000000001", 1}, {u"$0000000FFFFFFFF", -1},
    {u"$100000000", kFails}, {u"$", kFails}, {u"0x", kFails}, {u"x", kFails}, {u"$G", kFails},
    {u"0x1G", kFails}, {u"-$10", kFails}, {u"+0x10", kFails}, {u"-0x10", kFails}, {u"$-1", kFails},
    {u"00x10", kFails}, {u"0x 10", kFails}, {u"$10 ", kFails}, {u"#10", kFails}, {u"&H10", kFails},
    // only ASCII digits count
    {u"\uFF17", kFails}, {u"\u0667", kFails}, {u"\u0967", kFails}, {u"\u00B2", kFails},
    {u"1\uFF12", kFails}, {u"\u200F7", kFails}, {u"7\u200E", kFails}, {u"$\uFF21", kFails},
    {std::u16string(u"7\0", 2), kFails}, {std::u16string(u"\0" u"7", 2), kFails},
};
// clang-format on

TEST(IntConversion, TableOfForms)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(Quoted(c.text));
        const auto value = ConvertToInt32(c.text);
        if (c.expected == kFails) {
            EXPECT_FALSE(value.has_value()) << "gave " << value.value_or(0);
        } else {
            // Stops the test here, since the next line may not dereference an empty optional.
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(*value, c.expected);
        }
    }
}

// 1 << 20 is 1048576 characters. That many nines must be refused rather than wrap round to some
// number, while leading zeros and spaces add nothing: the zeros after $ do not use up the eight
// hexadecimal digits, and 2A is still 42.
TEST(IntConversion, LongTextsDoNotOverflow)
{
    EXPECT_FALSE(ConvertToInt32(std::u16string(1 << 20, u'9')).has_value());
    EXPECT_EQ(ConvertToInt32(std::u16string(1 << 20, u'0') + u"42"), 42);
    EXPECT_EQ(ConvertToInt32(std::u16string(1 << 20, u' ') + u"42"), 42);
    EXPECT_EQ(ConvertToInt32(u"$" + std::u16string(1 << 20, u'0') + u"2A"), 42);
}

}  // namespace
