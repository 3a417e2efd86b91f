// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleText.h"

#include <QFontMetrics>
#include <QWidget>

AccessibleText::AccessibleText(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) { }

void* AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleText::text(int startOffset, int endOffset) const
{
    const QString all = Text();
    startOffset = qBound(0, startOffset, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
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
