// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TButton.h"

#include <QKeyEvent>

// Passes Qt's clicks on as OnClick with the button as sender, and makes plain Enter press a
// focused button through click(), so by the same signal.
TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    connect(this, &QPushButton::clicked, this, [this] { emit OnClick(this); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The numeric keypad's Enter carries KeypadModifier, which must not count.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
