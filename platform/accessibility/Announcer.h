// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// News told to a screen reader without moving the focus, and the control that carries it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// News is about a control (the field whose number was shown or refused), told wherever the focus
// is in its window. Before Qt 6.8 a reader hears news only as a change of the focused control's
// description: that control carries it as its description until the next news. From 6.8 the
// control the news is about keeps it as its description, so that a reader asking about it later
// hears it; the change of that description is the news when that control has the focus, and an
// announcement tells it otherwise, or when it is the same news again.
class Announcer {
public:
    static Announcer& Instance();

    void Tell(QWidget* subject, const QString& message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Announced where the focus is in `window`'s window, and kept by no control.
    static void Speak(QWidget* window, const QString& message);
#endif

    // The news `control` carries, if it is the one told last; otherwise empty.
    QString CarriedBy(const QWidget* control) const { return control == carrier_ ? message_ : QString(); }

private:
    QPointer<QWidget> carrier_;
    QString message_;
};
