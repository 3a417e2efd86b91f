// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's own title bar: its caption, minimise and close, in the style's colours. For a
// Wayland compositor that leaves the frame to the program: Qt's own title bar there offers
// maximise, whatever the window's flags and size, and a window of one size has no maximise.
#pragma once

#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;

class CaptionBar : public QWidget {
    Q_OBJECT

public:
    // `buttons`: window flags, of which Qt::WindowMinimizeButtonHint gives minimise and
    // Qt::WindowSystemMenuHint close, as on the title bars the style draws.
    CaptionBar(QWidget* window, Qt::WindowFlags buttons);

    // True when Qt has framed `window`'s shown window itself (it draws its title bar).
    static bool QtFrames(const QWidget* window);

    // The style's title bar height, a whole number of device pixels: what lies below stays on
    // whole pixels too.
    int Height() const;

    // The button under `position`: SC_TitleBarMinButton, SC_TitleBarCloseButton or SC_None.
    QStyle::SubControl ButtonAt(QPoint position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStyleOptionTitleBar Option() const;

    Qt::WindowFlags buttons_;
    QStyle::SubControl pressed_ = QStyle::SC_None;
};
