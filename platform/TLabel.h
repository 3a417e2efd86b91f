// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line text, opaque by default, that sizes itself to its text.
#pragma once

#include "Graphics.h"

#include <QWidget>

// Paints its caption on one line from the top left corner, in the palette's colours. A new
// caption, font or AutoSize setting leads to FitToText, which resizes a visible label at once and
// marks a hidden one for showEvent to measure.
class TLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QString FontName() const { return layoutFont_.Name(); }
    void setFontName(const QString& name);
    int FontHeight() const { return layoutFont_.Height(); }
    void setFontHeight(int height);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    // The height is a full line even for an empty caption, though FitToText then shrinks the label
    // to 0 by 0.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToText();

    QString caption_;
    LayoutFont layoutFont_;
    bool transparent_ = false;
    bool autoSize_ = true;
    // Set while an auto-sized label is hidden and unmeasured; each FitToText recomputes it, so
    // turning AutoSize off cancels the wait.
    bool fitPending_ = false;
};
