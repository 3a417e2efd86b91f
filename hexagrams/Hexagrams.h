// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 64 hexagrams of the King Wen sequence: the trigram and number tables,
// the reverse index from a number to its two trigrams, and the number shown.
#pragma once

#include <cstdint>

using HexagramNumber = std::int32_t;  // 1..64; 0 in CurrentNumber means none yet
using TrigramIndex = std::int32_t;    // 0..7: +1 top broken, +2 middle broken, +4 bottom broken
using LineKind = std::int32_t;        // 1 whole; anything else reads as broken

inline constexpr int TrigramCount = 8;
inline constexpr int TrigramLineCount = 3;
inline constexpr int BarCount = 2 * TrigramLineCount;  // a hexagram's lines, its figure's bars
inline constexpr int HexagramCount = TrigramCount * TrigramCount;

// [trigram][line], line 0 the top.
// A table laid out by hand, related cases on a line.
// clang-format off
inline constexpr LineKind TrigramLines[TrigramCount][TrigramLineCount] = {
    {1, 1, 1}, {0, 1, 1}, {1, 0, 1}, {0, 0, 1},
    {1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0},
};
// clang-format on

// [lower trigram][upper trigram].
inline constexpr HexagramNumber HexagramGrid[TrigramCount][TrigramCount] = {
    {1, 43, 14, 34, 9, 5, 26, 11},    {10, 58, 38, 54, 61, 60, 41, 19}, {13, 49, 30, 55, 37, 63, 22, 36},
    {25, 17, 21, 51, 42, 3, 27, 24},  {44, 28, 50, 32, 57, 48, 18, 46}, {6, 47, 64, 40, 59, 29, 4, 7},
    {33, 31, 56, 62, 53, 39, 52, 15}, {12, 45, 35, 16, 20, 8, 23, 2},
};

// Indexed by hexagram number: element [0] belongs to number 1.
// Zeros until BuildHexagramIndex has run.
extern TrigramIndex LowerTrigramOf[HexagramCount];
extern TrigramIndex UpperTrigramOf[HexagramCount];

extern HexagramNumber CurrentNumber;

// Sets CurrentNumber to 0 and fills LowerTrigramOf and UpperTrigramOf.
void BuildHexagramIndex();

TrigramIndex LowerTrigram(HexagramNumber n);
TrigramIndex UpperTrigram(HexagramNumber n);

// Kind of line k (0 = top .. BarCount - 1 = bottom) of hexagram n in 1..64.
LineKind LineOf(HexagramNumber n, int k);
bool IsWholeLine(HexagramNumber n, int k);
