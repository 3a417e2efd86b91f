// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A container with a one-pixel raised outer bevel and a lowered inner one, and no caption.
#pragma once

#include <QWidget>

class TPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(BevelKind BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(BevelKind BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)

public:
    enum BevelKind { bvNone, bvLowered, bvRaised };
    Q_ENUM(BevelKind)

    explicit TPanel(QWidget* parent = nullptr);

    BevelKind BevelOuter() const { return outer_; }
    void setBevelOuter(BevelKind b)
    {
        outer_ = b;
        update();
    }
    BevelKind BevelInner() const { return inner_; }
    void setBevelInner(BevelKind b)
    {
        inner_ = b;
        update();
    }
    int BevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w)
    {
        bevelWidth_ = w;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelKind outer_ = bvRaised;
    BevelKind inner_ = bvNone;
    int bevelWidth_ = 1;
};
