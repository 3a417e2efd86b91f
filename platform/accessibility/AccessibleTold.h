// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An interface whose description is, while it has the focus, the last news told to a reader.
#pragma once

#include <QAccessibleWidget>

#include "Accessibility.h"

template <class Base> class Told : public Base {
public:
    using Base::Base;
    using Base::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const QString told = AnnouncementOn(Base::widget());
            if (!told.isEmpty())
                return told;
        }
        return Base::text(t);
    }
};
