// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// News told to a screen reader without moving the focus, and the control that carries it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// Where Qt has announcements (6.8 on), news goes as one, from the control that has the focus, and
// nothing keeps it. Before, a reader hears news only as a change of the focused control's
// description: that control carries it as its description until the next news.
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
