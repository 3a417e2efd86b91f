// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hexagrams.h"

TrigramIndex LowerTrigramOf[HexagramCount];
TrigramIndex UpperTrigramOf[HexagramCount];
HexagramNumber CurrentNumber = 0;

void BuildHexagramIndex()
{
    CurrentNumber = 0;
    for (TrigramIndex r = 0; r < TrigramCount; ++r) {
        for (TrigramIndex c = 0; c < TrigramCount; ++c) {
            const HexagramNumber n = HexagramGrid[r][c];
            // Numbers start at 1, elements at 0: row 0, column 1 of the grid holds 43, so element
            // 42 gets lower trigram 0 and upper trigram 1.
            LowerTrigramOf[n - 1] = r;
            UpperTrigramOf[n - 1] = c;
        }
    }
}

TrigramIndex LowerTrigram(HexagramNumber n) { return LowerTrigramOf[n - 1]; }
TrigramIndex UpperTrigram(HexagramNumber n) { return UpperTrigramOf[n - 1]; }

LineKind LineOf(HexagramNumber n, int k)
{
    return k < TrigramLineCount ? TrigramLines[UpperTrigram(n)][k]
                                : TrigramLines[LowerTrigram(n)][k - TrigramLineCount];
}

bool IsWholeLine(HexagramNumber n, int k) { return LineOf(n, k) == 1; }
