// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts as the layouts name them, and the arithmetic that scales them.
#pragma once

#include <QFont>
#include <QString>

#include <utility>

class QWidget;

// Lets the layouts' Windows face names find installed faces with the same metrics
// where the system lacks the faces themselves in outline.
void RegisterFontSubstitutes();

// A face with a character height given in pixels at 96 dpi, scaled to the screen of `widget`.
QFont ScaledFont(const QString& family, int heightAt96, const QWidget& widget);

// The dpi a layout's fonts are scaled by on the screen of `widget` (ScaledFont): its logical
// dpi, and never below 96 where Qt enlarges every pixel of the window already.
int LayoutDpi(const QWidget& widget);

// The least length from `length` up that is a whole number of device pixels at that ratio.
int WholeDeviceLength(int length, qreal devicePixelRatio);

// The font a layout gives a widget by face and height at 96 dpi, each a property of its own:
// the widget gets it, scaled to its screen, whenever one changes and both are set.
class LayoutFont {
public:
    LayoutFont(QString name = {}, int heightAt96 = 0) : name_(std::move(name)), height_(heightAt96) { }

    const QString& Name() const { return name_; }
    int Height() const { return height_; }
    void SetName(const QString& name, QWidget& widget);
    void SetHeight(int heightAt96, QWidget& widget);
    void ApplyTo(QWidget& widget) const;

private:
    QString name_;
    int height_;
};

// v * numerator / denominator, rounded half away from zero.
int MulDiv(int v, int numerator, int denominator);
