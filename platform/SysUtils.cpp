// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SysUtils.h"

#include "runtime/IntConversion.h"

// Converts between QString and int over the ConvertToInt32 parser; on failure TryStrToInt returns
// false and leaves value as it was, and StrToIntDef gives the fallback.
bool TryStrToInt(const QString& text, int& value)
{
    const auto converted =
        ConvertToInt32(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
    if (converted)
        value = *converted;
    return converted.has_value();
}

int StrToIntDef(const QString& text, int fallback)
{
    int value = fallback;
    return TryStrToInt(text, value) ? value : fallback;
}

QString IntToStr(int value) { return QString::number(value); }
