// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Failures name sizes and places, not bytes. Every test file that compares these includes
// this header (FreshStart.h does), so that one printer serves the whole test program.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>

inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << p.x() << ", " << p.y(); }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}

#include "RowName.h"

#include <QString>

inline std::string Quoted(const QString& text)
{
    return Quoted(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}
