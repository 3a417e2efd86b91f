// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagrams/Hexagrams.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class HexagramTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentNumber = 37;
        BuildHexagramIndex();
    }
};

// Lines from the top; 'W' whole, 'B' broken.
std::string Reading(HexagramNumber n)
{
    std::string s;
    for (int k = 0; k < 6; ++k)
        s += IsWholeLine(n, k) ? 'W' : 'B';
    return s;
}

TEST_F(HexagramTables, BuildResetsTheCurrentNumber) { EXPECT_EQ(CurrentNumber, 0); }

TEST_F(HexagramTables, LineReadings)
{
    // A table laid out by hand, related cases on a line.
    // clang-format off
    const struct {
        HexagramNumber n;
        const char* fromTop;
    } cases[] = {
        {1, "WWWWWW"}, {2, "BBBBBB"}, {3, "BWBBBW"}, {43, "BWWWWW"},
        {63, "BWBWBW"}, {64, "WBWBWB"}, {12, "WWWBBB"}, {11, "BBBWWW"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE("hexagram " + std::to_string(c.n));
        EXPECT_EQ(Reading(c.n), c.fromTop);
    }
}

// All 64 figures, lines from the top, written down one hexagram at a time from its two
// trigrams (heaven WWW, earth BBB, thunder BBW, water BWB, mountain WBB, wind WWB, fire WBW,
// lake BWW) in the King Wen order: an independent transcription, not derived from the grid,
// so that two numbers swapped in the grid read wrongly here.
constexpr const char* KingWenFromTop[HexagramCount] = {
    "WWWWWW", "BBBBBB", "BWBBBW", "WBBBWB", "BWBWWW", "WWWBWB", "BBBBWB", "BWBBBB",  //  1..8
    "WWBWWW", "WWWBWW", "BBBWWW", "WWWBBB", "WWWWBW", "WBWWWW", "BBBWBB", "BBWBBB",  //  9..16
    "BWWBBW", "WBBWWB", "BBBBWW", "WWBBBB", "WBWBBW", "WBBWBW", "WBBBBB", "BBBBBW",  // 17..24
    "WWWBBW", "WBBWWW", "WBBBBW", "BWWWWB", "BWBBWB", "WBWWBW", "BWWWBB", "BBWWWB",  // 25..32
    "WWWWBB", "BBWWWW", "WBWBBB", "BBBWBW", "WWBWBW", "WBWBWW", "BWBWBB", "BBWBWB",  // 33..40
    "WBBBWW", "WWBBBW", "BWWWWW", "WWWWWB", "BWWBBB", "BBBWWB", "BWWBWB", "BWBWWB",  // 41..48
    "BWWWBW", "WBWWWB", "BBWBBW", "WBBWBB", "WWBWBB", "BBWBWW", "BBWWBW", "WBWWBB",  // 49..56
    "WWBWWB", "BWWBWW", "WWBBWB", "BWBBWW", "WWBBWW", "BBWWBB", "BWBWBW", "WBWBWB",  // 57..64
};

TEST_F(HexagramTables, EveryReadingMatchesTheTranscription)
{
    for (HexagramNumber n = 1; n <= HexagramCount; ++n)
        EXPECT_EQ(Reading(n), KingWenFromTop[n - 1]) << "hexagram " << n;
}

TEST_F(HexagramTables, ReverseIndex)
{
    const struct {
        HexagramNumber n;
        TrigramIndex lower, upper;
    } cases[] = {{10, 1, 0}, {11, 0, 7}, {12, 7, 0}, {3, 3, 5}, {63, 2, 5}, {64, 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("hexagram " + std::to_string(c.n));
        EXPECT_EQ(LowerTrigram(c.n), c.lower);
        EXPECT_EQ(UpperTrigram(c.n), c.upper);
        EXPECT_EQ(LowerTrigramOf[c.n - 1], c.lower);
        EXPECT_EQ(UpperTrigramOf[c.n - 1], c.upper);
    }
}

TEST_F(HexagramTables, GridHoldsEveryNumberOnceAndTheIndexInvertsIt)
{
    std::set<int> seen;
    for (const auto& row : HexagramGrid)
        for (int n : row)
            seen.insert(n);
    ASSERT_EQ(seen.size(), 64u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 64);

    for (HexagramNumber n = 1; n <= 64; ++n)
        EXPECT_EQ(HexagramGrid[LowerTrigram(n)][UpperTrigram(n)], n);
}

TEST_F(HexagramTables, TrigramIndexCountsBrokenLines)
{
    for (TrigramIndex t = 0; t < 8; ++t) {
        const int index =
            (TrigramLines[t][0] == 1 ? 0 : 1) + (TrigramLines[t][1] == 1 ? 0 : 2) + (TrigramLines[t][2] == 1 ? 0 : 4);
        EXPECT_EQ(index, t);
    }
}

}  // namespace
