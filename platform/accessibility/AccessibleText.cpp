// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleText.h"

#include <QFontMetrics>
#include <QWidget>

// Answers a reader's questions about a line of text from Text() and TextLeft(), asked anew on each
// call, so nothing here can go stale. Offsets are clamped by SpanWithin or checked against the
// text's size, and pixel positions are measured in the widget's current font.
AccessibleText::AccessibleText(QWidget* widget, QAccessible::Role role) : AccessibleControl(widget, role) { }

void* AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return AccessibleControl::interface_cast(type);
}

void AccessibleText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

TextSpan SpanWithin(qsizetype size, int startOffset, int endOffset)
{
    const int length = int(size);
    const int start = qBound(0, startOffset, length);
    // For size 5, (2, -1) gives [2, 5), (4, 1) gives [4, 4) and (9, 12) gives [5, 5): bounding the
    // end by start keeps Length() from going negative.
    return {start, endOffset < 0 ? length : qBound(start, endOffset, length)};
}

QString AccessibleText::text(int startOffset, int endOffset) const
{
    const QString all = Text();
    const TextSpan span = SpanWithin(all.size(), startOffset, endOffset);
    return all.mid(span.start, span.Length());
}

QRect AccessibleText::characterRect(int offset) const
{
    const QString all = Text();
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(widget()->font());
    const int x = TextLeft() + metrics.horizontalAdvance(all.left(offset));
    const int top = (widget()->height() - metrics.height()) / 2;
    const QRect local(x, top, metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleText::offsetAtPoint(const QPoint& point) const
{
    const QString all = Text();
    const QFontMetrics metrics(widget()->font());
    const int x = widget()->mapFromGlobal(point).x() - TextLeft();
    // The first character whose right edge lies beyond x is the hit: with right edges at 10, 20
    // and 30, x = 15 gives 1 and x = 30 gives -1. The point's height is not looked at.
    for (int i = 0; i < all.size(); ++i)
        if (x < metrics.horizontalAdvance(all.left(i + 1)))
            return x < 0 ? -1 : i;
    return -1;
}

QString AccessibleText::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of one font: the whole text.
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : int(Text().size());
    return {};
}
