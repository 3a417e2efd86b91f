// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtSpiEvents.h"

#include <QAccessible>
#include <QString>

#ifdef GEKSAGRAF_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

void SendDescriptionChange(QAccessibleInterface* object, const QString& description)
{
    // Qt's bridge keeps its connection to the accessibility bus under this name, and names an
    // object by its unique id, so the event comes from the object a reader already knows.
    const QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected() || !object)
        return;
    const QString path = u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(object));
    QDBusMessage signal = QDBusMessage::createSignal(path, u"org.a11y.atspi.Event.Object"_s, u"PropertyChange"_s);
    signal << u"accessible-description"_s << 0 << 0 << QVariant::fromValue(QDBusVariant(description)) << QVariantMap();
    bus.send(signal);
}
#else
void SendDescriptionChange(QAccessibleInterface* object, const QString&)
{
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
#endif
