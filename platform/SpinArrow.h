// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One of a number field's arrow buttons, drawn as the style draws a tool button with an arrow.
#pragma once

#include <QAbstractButton>

class SpinArrow : public QAbstractButton {
public:
    SpinArrow(Qt::ArrowType arrow, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Qt::ArrowType arrow_;
};
