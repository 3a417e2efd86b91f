// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPanel.h"

#include <QPainter>

// Fills the panel with the window colour, then draws the outer and inner bevels over it. Both draw
// on one shrinking rectangle, so the outer must come first.
TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    // Opaque, so repainting the panel or its children never repaints the window beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Qt erases nothing beneath an opaque widget, so every pixel has to be filled here.
    painter.fillRect(rect(), palette().window());

    QRect r = rect();
    auto bevel = [&](BevelKind kind) {
        if (kind == bvNone)
            return;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = kind == bvRaised ? light : dark;
        const QColor bottomRight = kind == bvRaised ? dark : light;
        for (int i = 0; i < bevelWidth_; ++i) {
            painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
            painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
            // Drawn after the top and left edges, these two take the top right and bottom left
            // corners.
            painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
            painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
            // In a 100 by 50 panel the next ring starts at (1, 1) and measures 98 by 48.
            r.adjust(1, 1, -1, -1);
        }
    };
    bevel(outer_);
    bevel(inner_);
}
