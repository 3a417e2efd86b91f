// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>

#include "platform/desktop/Beep.h"
#include "Keys.h"
#include "SysUtils.h"

TSpinEdit::TSpinEdit(QWidget* parent) : QLineEdit(parent)
{
    // Any text may be pasted, of any length; only typing is filtered.
    setMaxLength(std::numeric_limits<int>::max());
    // Without an input method every typed character arrives as a key event and is filtered.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    repeat_ = new QTimer(this);
    repeat_->setTimerType(Qt::PreciseTimer);
    repeat_->setSingleShot(true);
    connect(repeat_, &QTimer::timeout, this, [this] {
        // Held, but only while the pointer stays on the arrow does it step.
        if (repeating_ && repeating_->isDown())
            Step(repeatDirection_);
        repeat_->start(RepeatIntervalMs);
    });
    up_ = MakeArrow(Qt::UpArrow, +1);
    down_ = MakeArrow(Qt::DownArrow, -1);
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}

QToolButton* TSpinEdit::MakeArrow(Qt::ArrowType arrow, int direction)
{
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    // Qt's own auto-repeat runs on a coarse timer, up to 5% early or late.
    connect(button, &QToolButton::pressed, this, [this, button, direction] {
        if (!hasFocus())
            setFocus(Qt::OtherFocusReason);
        repeating_ = button;
        repeatDirection_ = direction;
        Step(direction);
        repeat_->start(RepeatDelayMs);
    });
    connect(button, &QToolButton::released, this, [this] { repeat_->stop(); });
    return button;
}

int TSpinEdit::Value() const { return StrToIntDef(text(), minValue_); }

void TSpinEdit::setValue(int v) { setText(IntToStr(Clamped(v))); }

int TSpinEdit::Clamped(long long v) const
{
    if (maxValue_ < minValue_)
        return static_cast<int>(v);
    return static_cast<int>(std::clamp<long long>(v, minValue_, maxValue_));
}

void TSpinEdit::Step(int direction)
{
    setText(IntToStr(Clamped(static_cast<long long>(Value()) + direction * static_cast<long long>(increment_))));
}

bool TSpinEdit::IsAcceptedCharacter(QChar c) const
{
    if (c.unicode() < 32)
        return c != u'\r' && c != u'\n';
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
        return true;
    return QLocale().decimalPoint() == QString(c);
}

bool TSpinEdit::IsTypedCharacter(const QKeyEvent& event)
{
    // With Ctrl held a key is a command (copy, paste, ...), not a typed character.
    if ((event.modifiers() & Qt::ControlModifier) && !(event.modifiers() & Qt::AltModifier))
        return false;
    // Qt numbers the editing and function keys from Key_Escape on. Whatever text the window
    // system gives them (X11's Delete carries "\x7f"), they edit, and are not typed.
    return event.key() < Qt::Key_Escape || event.key() == Qt::Key_unknown;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    WORD key = VirtualKeyOf(*event);
    const WORD pressed = key;
    emit OnKeyDown(this, key, ShiftStateOf(*event));
    if (pressed != 0 && key == 0) {
        event->accept();
        return;
    }
    if (key == VK_UP || key == VK_DOWN) {
        Step(key == VK_UP ? +1 : -1);
        event->accept();
        return;
    }
    const QString typed = IsTypedCharacter(*event) ? event->text() : QString();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || std::any_of(typed.begin(), typed.end(), [this](QChar c) { return !IsAcceptedCharacter(c); })) {
        MessageBeep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a popup or from another window is not entering the field anew.
    if (entered_ || event->reason() == Qt::PopupFocusReason)
        return;
    entered_ = true;
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    entered_ = false;
    int v = 0;
    if (TryStrToInt(text(), v) && Clamped(v) != v)
        setText(IntToStr(Clamped(v)));
}

void TSpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int inset = 2;
    const int buttonWidth = std::max(9, height() * 15 / 22) - inset;
    const int inner = height() - 2 * inset;
    const int upHeight = (inner + 1) / 2;
    up_->setGeometry(width() - inset - buttonWidth, inset, buttonWidth, upHeight);
    down_->setGeometry(width() - inset - buttonWidth, inset + upHeight, buttonWidth, inner - upHeight);
    setTextMargins(0, 0, buttonWidth, 0);
}
