// The run-time conversions the forms use.
#pragma once

#include <QString>

bool TryStrToInt(const QString& text, int& value);
int StrToIntDef(const QString& text, int fallback);
QString IntToStr(int value);
