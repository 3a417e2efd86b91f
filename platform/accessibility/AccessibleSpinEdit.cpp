// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleSpinEdit.h"

#include <QFontMetrics>
#include <QTimer>

#include "Announcer.h"
#include "platform/SysUtils.h"
#include "platform/TSpinEdit.h"

AccessibleSpinEdit::AccessibleSpinEdit(TSpinEdit* edit) : AccessibleText(edit, QAccessible::SpinBox)
{
    // Every change of the text is a change of the value a reader shows.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        const QVariant value = QAccessible::queryAccessibleInterface(edit)->valueInterface()->currentValue();
        QAccessibleValueChangeEvent event(edit, value);
        QAccessible::updateAccessibility(&event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The field corrects a number out of range as the focus leaves it, and a reader drops a
        // value change of a control that no longer has the focus (Orca 48 and 51; 43 spoke it):
        // the number is announced as well, once the focus is where it went. Only announced: it is
        // not news the field keeps, as a figure shown is.
        if (!edit->hasFocus() && value.isValid())
            QTimer::singleShot(0, edit, [edit, number = value.toString()] { Announcer::Speak(edit, number); });
#endif
    });
}

TSpinEdit* AccessibleSpinEdit::Edit() const { return static_cast<TSpinEdit*>(widget()); }

void* AccessibleSpinEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return AccessibleText::interface_cast(type);
}

QAccessible::State AccessibleSpinEdit::state() const
{
    QAccessible::State s = AccessibleText::state();
    s.editable = !Edit()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString AccessibleSpinEdit::Text() const { return Edit()->text(); }

int AccessibleSpinEdit::TextLeft() const
{
    // Measured from the caret, which the field itself places (margins, frame, scrolling).
    const TSpinEdit* edit = Edit();
    const QFontMetrics metrics(edit->font());
    return edit->CaretRect().center().x() - metrics.horizontalAdvance(edit->text().left(edit->cursorPosition()));
}

void AccessibleSpinEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
}

int AccessibleSpinEdit::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void AccessibleSpinEdit::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleSpinEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void AccessibleSpinEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleSpinEdit::cursorPosition() const { return Edit()->cursorPosition(); }

void AccessibleSpinEdit::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

void AccessibleSpinEdit::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleSpinEdit::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AccessibleSpinEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    // As a paste: any text goes in, and the field's own change event follows.
    QString all = Edit()->text();
    const TextSpan span = SpanWithin(all.size(), startOffset, endOffset);
    all.replace(span.start, span.Length(), text);
    Edit()->setText(all);
    Edit()->setCursorPosition(span.start + text.size());
}

QVariant AccessibleSpinEdit::currentValue() const
{
    int value = 0;
    if (TryStrToInt(Edit()->text(), value))
        return value;
    return {};
}

void AccessibleSpinEdit::setCurrentValue(const QVariant& value) { Edit()->setValue(value.toInt()); }

QVariant AccessibleSpinEdit::maximumValue() const { return Edit()->MaxValue(); }

QVariant AccessibleSpinEdit::minimumValue() const { return Edit()->MinValue(); }

QVariant AccessibleSpinEdit::minimumStepSize() const { return Edit()->Increment(); }
