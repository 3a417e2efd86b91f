// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleControl.h"

#include "Announcer.h"

// News the widget carries replaces its description; without news, and for every other kind of
// text, Qt's own answer stands.
QString AccessibleControl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        if (QString news = Announcer::Instance().CarriedBy(widget()); !news.isEmpty())
            return news;
    }
    return QAccessibleWidget::text(t);
}
