// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A number field: an edit box with up and down arrow buttons inside its right edge.
#pragma once

#include "HandlerTypes.h"

#include <QClipboard>
#include <QLineEdit>

class QAbstractButton;
class QTimer;
class SpinArrow;

class TSpinEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    void setMinValue(int v) { minValue_ = v; }
    int MaxValue() const { return maxValue_; }
    void setMaxValue(int v) { maxValue_ = v; }
    int Increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v; }

    // The conversion of the text, or MinValue when it does not convert.
    int Value() const;
    void setValue(int v);

    QString Text() const { return text(); }

    // Where the caret stands, for a screen reader's view of the text.
    QRect CaretRect() const { return cursorRect(); }

    QAbstractButton* UpButton() const;
    QAbstractButton* DownButton() const;

    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;
    // Far beyond any number the field takes: a longer text loses what its value does not need.
    static constexpr int MaxTextLength = 1024;
    // The edits that Undo can take back; older ones are forgotten.
    static constexpr int UndoDepth = 100;

    // `text` within MaxTextLength, converting as it does: its leading spaces down to one, the
    // zeros that lead its digits down to two, and then, if it is still too long (it cannot be a
    // number then), its end cut off.
    static QString Bounded(const QString& text);

signals:
    void OnChange(TObject* Sender);
    void OnKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Step(int direction);
    int Clamped(long long v) const;
    SpinArrow* MakeArrow(Qt::ArrowType arrow, int direction);
    bool IsAcceptedCharacter(QChar c) const;
    static bool IsTypedCharacter(const QKeyEvent& event);
    void ForgetOldEdits();
    void Paste(QClipboard::Mode mode);

    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    bool entered_ = false;
    QTimer* repeat_;
    SpinArrow* repeating_ = nullptr;
    int repeatDirection_ = 0;
    int editsKept_ = 0;
    SpinArrow* up_;
    SpinArrow* down_;
};
