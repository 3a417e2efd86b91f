// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QApplication>

#include "AtSpiEvents.h"

namespace {
// The control a reader is at in `window`'s window, or the window itself.
QWidget* FocusIn(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window->window() ? focus : window->window();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void TellDescription(QWidget* control, const QString& description)
{
    if (QAccessible::isActive())
        SendDescriptionChange(QAccessible::queryAccessibleInterface(control), description);
}
#endif
}  // namespace

Announcer& Announcer::Instance()
{
    static Announcer announcer;
    return announcer;
}

void Announcer::Tell(QWidget* subject, const QString& message)
{
    QWidget* focus = FocusIn(subject);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Only the subject carries it: carried by a button as well, it would be read again with the
    // button as the focus reaches it (Orca 51), and a Show may have come first.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(subject);
    const bool news = face && face->text(QAccessible::Description) != message;
    carrier_ = subject;
    message_ = message;
    if (news)
        SendDescriptionChange(face, message);
    if (news && subject == focus)
        return;
    Speak(subject, message);
#else
    if (carrier_ && carrier_ != focus) {
        QWidget* before = carrier_;
        carrier_ = nullptr;
        TellDescription(before, before->accessibleDescription());
    }
    carrier_ = focus;
    message_ = message;
    TellDescription(focus, message);
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void Announcer::Speak(QWidget* window, const QString& message)
{
    QAccessibleAnnouncementEvent announcement(FocusIn(window), message);
    QAccessible::updateAccessibility(&announcement);
}
#endif
