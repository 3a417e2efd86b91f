// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of an image control's bitmap.
#pragma once

#include "hexagrams/RasterSurface.h"

#include <QImage>

#include <functional>

class TCanvas final : public RasterSurface {
public:
    TCanvas(QImage& bitmap, std::function<void()> changed) : bitmap_(bitmap), changed_(std::move(changed)) { }

    void SetPenColor(TColor color) override { pen_ = color; }
    void SetBrushColor(TColor color) override { brush_ = color; }
    void Rectangle(int X1, int Y1, int X2, int Y2) override;

private:
    QImage& bitmap_;
    std::function<void()> changed_;
    TColor pen_ = clBlack;
    TColor brush_ = clWhite;
};
