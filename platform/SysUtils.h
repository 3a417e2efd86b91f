// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time conversions the forms use.
#pragma once

#include <QString>

bool TryStrToInt(const QString& text, int& value);
int StrToIntDef(const QString& text, int fallback);
QString IntToStr(int value);
