// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpinEdit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <limits>

#include "platform/desktop/Beep.h"
#include "SpinArrow.h"
#include "Keys.h"
#include "SysUtils.h"

namespace {

// Qt lays out and draws the whole of a line edit's text, at every blink of the caret: megabytes
// pasted would keep a core busy for as long as they stay. Asked before the text is laid out.
class BoundedText : public QValidator {
    // Its own class data: a form's search of its controls asks every child its class, and
    // QValidator's answer lies among pages of Qt that nothing else in the program reads.
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        if (input.size() > TSpinEdit::MaxTextLength) {
            const qsizetype before = input.size();
            input = TSpinEdit::Bounded(input);
            pos = static_cast<int>(std::clamp<qsizetype>(pos - (before - input.size()), 0, input.size()));
        }
        return Acceptable;
    }
};

}  // namespace

QString TSpinEdit::Bounded(const QString& text)
{
    if (text.size() <= MaxTextLength)
        return text;
    QString bounded = text;
    qsizetype excess = bounded.size() - MaxTextLength;
    // Any number of leading spaces converts as one does.
    const qsizetype spaces =
        std::find_if(bounded.cbegin(), bounded.cend(), [](QChar c) { return c != u' '; }) - bounded.cbegin();
    const qsizetype fewerSpaces = std::min(excess, std::max<qsizetype>(spaces - 1, 0));
    bounded.remove(0, fewerSpaces);
    excess -= fewerSpaces;
    // So do any number of zeros before the digits, after a sign or a prefix; two are kept, so
    // that "00x1" stays a text that does not convert, as "0000x1" is.
    qsizetype digits = std::min<qsizetype>(spaces, 1);
    const QStringView rest = QStringView(bounded).mid(digits);
    if (rest.startsWith(u"0x", Qt::CaseInsensitive))
        digits += 2;
    else if (rest.startsWith(u'+') || rest.startsWith(u'-') || rest.startsWith(u'$') || rest.startsWith(u'x') ||
             rest.startsWith(u'X'))
        digits += 1;
    qsizetype zeros = 0;
    while (digits + zeros < bounded.size() && bounded.at(digits + zeros) == u'0')
        ++zeros;
    const qsizetype fewerZeros = std::min(excess, std::max<qsizetype>(zeros - 2, 0));
    bounded.remove(digits, fewerZeros);
    // What is left is longer than any number can be, and so is its beginning.
    bounded.truncate(MaxTextLength);
    return bounded;
}

TSpinEdit::TSpinEdit(QWidget* parent) : QLineEdit(parent)
{
    // Any text may be pasted; only typing is filtered. A very long one is bounded, as it converts.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new BoundedText(this));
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
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (++editsKept_ >= UndoDepth)
            ForgetOldEdits();
    });
}

void TSpinEdit::Paste(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? start + static_cast<int>(selectedText().size()) : start;
    // Qt would keep every character of a huge text for Undo before any check could bound it.
    if (text().size() - (end - start) + pasted.size() <= MaxTextLength) {
        insert(pasted);
        return;
    }
    setText(Bounded(text().left(start) + pasted + text().mid(end)));
}

void TSpinEdit::ForgetOldEdits()
{
    // Qt keeps every edit for Undo, without end, and forgets them only when the text is set:
    // set again, the same text, caret and selection, it keeps none.
    editsKept_ = 0;
    const int caret = cursorPosition();
    const int start = selectionStart();
    const int length = selectedText().size();
    setText(text());
    if (start < 0)
        setCursorPosition(caret);
    else if (caret == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

QAbstractButton* TSpinEdit::UpButton() const { return up_; }

QAbstractButton* TSpinEdit::DownButton() const { return down_; }

SpinArrow* TSpinEdit::MakeArrow(Qt::ArrowType arrow, int direction)
{
    auto* button = new SpinArrow(arrow, this);
    // Qt's own auto-repeat runs on a coarse timer, up to 5% early or late.
    connect(button, &QAbstractButton::pressed, this, [this, button, direction] {
        if (!hasFocus())
            setFocus(Qt::OtherFocusReason);
        repeating_ = button;
        repeatDirection_ = direction;
        Step(direction);
        repeat_->start(RepeatDelayMs);
    });
    connect(button, &QAbstractButton::released, this, [this] { repeat_->stop(); });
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
    if (event == QKeySequence::Paste) {
        if (!isReadOnly())
            Paste(QClipboard::Clipboard);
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

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the window system has one (X11).
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt names its Paste action from 6.5 on; before, its text ends with the Paste key.
    const QString pasteKey = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"edit-paste" || action->text().endsWith(pasteKey)) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

#include "TSpinEdit.moc"
