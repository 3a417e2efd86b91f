#include "Hexagrams.h"

std::int32_t LowerTrigramOf[HexagramCount];
std::int32_t UpperTrigramOf[HexagramCount];
HexagramNumber CurrentNumber = 0;

void BuildHexagramIndex()
{
    CurrentNumber = 0;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const HexagramNumber n = HexagramGrid[r][c];
            LowerTrigramOf[n - 1] = r;
            UpperTrigramOf[n - 1] = c;
        }
    }
}

TrigramIndex LowerTrigram(HexagramNumber n) { return LowerTrigramOf[n - 1]; }
TrigramIndex UpperTrigram(HexagramNumber n) { return UpperTrigramOf[n - 1]; }

LineKind LineOf(HexagramNumber n, int k)
{
    return k <= 2 ? TrigramLines[UpperTrigram(n)][k] : TrigramLines[LowerTrigram(n)][k - 3];
}

bool IsWholeLine(HexagramNumber n, int k) { return LineOf(n, k) == 1; }
