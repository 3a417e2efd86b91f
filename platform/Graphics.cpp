// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Graphics.h"

#include <QFontDatabase>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

void RegisterFontSubstitutes()
{
    // The layouts name Windows faces and are measured for a window font whose 11-pixel
    // line is 13 pixels high. A named face is used where the system has it in outline;
    // where it is missing or a bitmap face in a few fixed sizes (MS Sans Serif on Windows,
    // and wine's, whose 11-pixel face has a 16-pixel line), the first installed face of
    // its metrics stands in: Windows' own outline successor, else DejaVu Sans (that line,
    // and Cyrillic) or Liberation's faces (the widths of Arial and Times New Roman).
    struct StandIns {
        QString face;
        QStringList faces;
    };
    const StandIns standIns[] = {
        {u"MS Sans Serif"_s, {u"Microsoft Sans Serif"_s, u"DejaVu Sans"_s}},
        {u"Arial"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s}},
        {u"Times New Roman"_s, {u"Liberation Serif"_s, u"DejaVu Serif"_s}},
    };
    const QStringList installed = QFontDatabase::families();
    const auto has = [&installed](const QString& face) { return installed.contains(face, Qt::CaseInsensitive); };
    for (const StandIns& s : standIns) {
        if (has(s.face) && QFontDatabase::isSmoothlyScalable(s.face))
            continue;
        const auto found = std::find_if(s.faces.begin(), s.faces.end(), has);
        if (found != s.faces.end())
            QFont::insertSubstitution(s.face, *found);
    }
}

QFont ScaledFont(const QString& family, int heightAt96, const QWidget& widget)
{
    // Naming the installed face spares a font-database search for one that is not there.
    const QStringList substitutes = QFont::substitutes(family);
    QFont font(substitutes.isEmpty() ? family : substitutes.first());
    font.setPixelSize(std::max(1, MulDiv(heightAt96, LayoutDpi(widget), 96)));
    return font;
}

int LayoutDpi(const QWidget& widget)
{
    // Where Qt scales the window itself (a Wayland output's scale, QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS), each of its pixels is already that many of the screen's. The
    // dpi Qt lowers beside a screen's factor keeps point-sized fonts at their size; the layouts
    // size theirs in pixels, which grow with the rest of the window.
    const int dpi = widget.logicalDpiY();
    return widget.devicePixelRatioF() > 1 ? std::max(dpi, 96) : dpi;
}

int WholeDeviceLength(int length, qreal devicePixelRatio)
{
    // A compositor scaling by a fraction resamples a buffer that is not a whole number of its
    // pixels. 120 is the denominator of Wayland's fractional scales; eight steps reach any.
    for (int candidate = length; candidate < length + 8; ++candidate) {
        const qreal device = candidate * devicePixelRatio;
        if (std::abs(device - std::round(device)) < 1.0 / 240)
            return candidate;
    }
    return length;
}

void LayoutFont::SetName(const QString& name, QWidget& widget)
{
    name_ = name;
    ApplyTo(widget);
}

void LayoutFont::SetHeight(int heightAt96, QWidget& widget)
{
    height_ = heightAt96;
    ApplyTo(widget);
}

void LayoutFont::ApplyTo(QWidget& widget) const
{
    if (!name_.isEmpty() && height_ > 0)
        widget.setFont(ScaledFont(name_, height_, widget));
}

int MulDiv(int v, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(v) * numerator / denominator));
}
