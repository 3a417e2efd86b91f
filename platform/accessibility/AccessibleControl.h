// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every control and window of the kit tells a screen reader beside Qt's own: while it
// carries news (Announcer), that news is its description.
#pragma once

#include <QAccessibleWidget>

class AccessibleControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override;
};
