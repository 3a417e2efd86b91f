#include "Graphics.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

QColor ColorFromName(const QString& name)
{
    if (name != u"clBtnFace")
        qWarning("No colour is named %s; clBtnFace is used", qUtf8Printable(name));
    return QApplication::palette().color(QPalette::Button);
}

void RegisterFontSubstitutes()
{
    // The layouts are measured for a window font whose 11-pixel line is 13 pixels
    // high; DejaVu Sans has that line and Cyrillic. Liberation's faces keep the
    // widths of Arial and Times New Roman.
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Arial"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Times New Roman"_s, {u"Liberation Serif"_s, u"DejaVu Serif"_s});
}

QFont ScaledFont(const QString& family, int heightAt96, const QWidget& widget)
{
    // Naming the installed face spares a font-database search for one that is not there.
    const QStringList substitutes = QFont::substitutes(family);
    QFont font(substitutes.isEmpty() ? family : substitutes.first());
    font.setPixelSize(std::max(1, MulDiv(heightAt96, widget.logicalDpiY(), 96)));
    return font;
}

int MulDiv(int v, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(v) * numerator / denominator));
}
