// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// News told to a screen reader without moving the focus, and the control that carries it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The control that has the focus when news is told carries it as its description until the next
// news, so that a reader asking the focus again ("where am I") hears it too.
class Announcer {
public:
    static Announcer& Instance();

    void Tell(QWidget* window, const QString& message);

    // The news `control` carries, if it is the one told last; otherwise empty.
    QString CarriedBy(const QWidget* control) const { return control == carrier_ ? message_ : QString(); }

private:
    QPointer<QWidget> carrier_;
    QString message_;
};
