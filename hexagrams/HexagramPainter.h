// Paints a hexagram as six black bars on white.
#pragma once

#include "Hexagrams.h"
#include "RasterSurface.h"

// Bars are 30 px high, 10 px apart, from y = 10 down; their width follows
// `width`, their heights do not follow `height`. `number` must be in 1..64.
void PaintHexagram(RasterSurface& surface, HexagramNumber number, int width, int height);
