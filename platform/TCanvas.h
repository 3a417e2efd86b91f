// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of an image control's bitmap.
#pragma once

#include "hexagrams/RasterSurface.h"

#include <QImage>

#include <functional>

class TCanvas final : public PixelSurface {
public:
    TCanvas(QImage& bitmap, std::function<void()> changed) : bitmap_(bitmap), changed_(std::move(changed)) { }

    void Rectangle(int X1, int Y1, int X2, int Y2) override;

protected:
    PixelView Bitmap() override;

private:
    QImage& bitmap_;
    std::function<void()> changed_;
};
