#include "HexagramPainter.h"

void PaintHexagram(RasterSurface& surface, HexagramNumber number, int width, int height)
{
    const int half = width / 2;

    surface.SetBrushColor(clWhite);
    surface.SetPenColor(clWhite);
    surface.Rectangle(0, 0, width, height);

    surface.SetBrushColor(clBlack);
    surface.SetPenColor(clBlack);
    for (int k = 0; k < 6; ++k) {
        const int y1 = 40 * k + 10;
        const int y2 = 40 * k + 40;
        if (IsWholeLine(number, k)) {
            surface.Rectangle(10, y1, width - 10, y2);
        } else {
            surface.Rectangle(10, y1, half - 20, y2);
            surface.Rectangle(half + 20, y1, width - 10, y2);
        }
    }
}
