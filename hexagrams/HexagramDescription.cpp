#include "HexagramDescription.h"

std::string DescribeHexagram(HexagramNumber n)
{
    std::string text = "Гексаграмма " + std::to_string(n) + ", черты сверху вниз: ";
    for (int k = 0; k < 6; ++k) {
        text += IsWholeLine(n, k) ? "сплошная" : "прерванная";
        text += k < 5 ? ", " : "";
    }
    return text;
}
