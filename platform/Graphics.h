// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours and fonts as the layouts name them.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The colour a layout names. "clBtnFace", the desktop's face of buttons and windows, is the
// only one the layouts use; any other name draws a warning and gives the same colour.
QColor ColorFromName(const QString& name);

// Lets the layouts' Windows face names find installed faces with the same metrics
// where the system lacks the faces themselves in outline.
void RegisterFontSubstitutes();

// A face with a character height given in pixels at 96 dpi, scaled to the screen of `widget`.
QFont ScaledFont(const QString& family, int heightAt96, const QWidget& widget);

// v * numerator / denominator, rounded half away from zero.
int MulDiv(int v, int numerator, int denominator);
