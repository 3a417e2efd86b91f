// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QApplication>

#include "AtSpiEvents.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {
void TellDescription(QWidget* control, const QString& description)
{
    if (QAccessible::isActive())
        SendDescriptionChange(QAccessible::queryAccessibleInterface(control), description);
}
}  // namespace
#endif

Announcer& Announcer::Instance()
{
    static Announcer announcer;
    return announcer;
}

void Announcer::Tell(QWidget* window, const QString& message)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window->window())
        focus = window->window();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Spoken as it comes; carried as well, it would be read again with the control (Orca 51 reads
    // a button's description as the focus reaches it, and a Show may have come first).
    QAccessibleAnnouncementEvent announcement(focus, message);
    QAccessible::updateAccessibility(&announcement);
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
