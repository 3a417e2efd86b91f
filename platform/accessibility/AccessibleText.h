// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Text interface over a widget's one line of text, drawn from a left edge in its font.
#pragma once

#include "AccessibleControl.h"

// The characters [start, end) of a text of `size` that a reader's offsets name: both kept
// within the text, the end not before the start, and an end of -1 the text's end.
struct TextSpan {
    int start;
    int end;
    int Length() const { return end - start; }
};
TextSpan SpanWithin(qsizetype size, int startOffset, int endOffset);

class AccessibleText : public AccessibleControl, public QAccessibleTextInterface {
public:
    AccessibleText(QWidget* widget, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;

    // The whole text, and where its first character is drawn, in widget coordinates.
    virtual QString Text() const = 0;
    virtual int TextLeft() const { return 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    using AccessibleControl::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return Text().size(); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};
