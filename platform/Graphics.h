// Colours and fonts as the layouts name them.
#pragma once

#include "hexagrams/RasterSurface.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// System colours follow the desktop's palette.
inline constexpr TColor clSystemColor = 0x80000000u;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;

QColor ColorToQColor(TColor color);
// "clBtnFace", "clWhite", ... or "#RRGGBB"; unknown names give clBtnFace.
TColor ColorFromName(const QString& name);

// Lets the layouts' Windows face names find installed faces with the same metrics.
void RegisterFontSubstitutes();

// A face with a character height given in pixels at 96 dpi, scaled to the screen of `widget`.
QFont ScaledFont(const QString& family, int heightAt96, const QWidget& widget);

// v * numerator / denominator, rounded half away from zero.
int MulDiv(int v, int numerator, int denominator);
