// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtSpiEvents.h"

#include <QAccessible>
#include <QString>

#ifdef GEKSAGRAF_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLibraryInfo>
#include <QVersionNumber>

using namespace Qt::StringLiterals;

namespace {

// What follows leans on Qt's bridge as its sources have it, not on Qt's API: the bridge keeps
// its connection to the accessibility bus under the name "a11y" and names an object by its
// unique id, so that an event sent there comes from the object a reader already knows. Read and
// tried with Qt 6.4 (Debian 12) and 6.8 (Debian 13). Another Qt may keep either otherwise, and
// an event on a wrong path or bus would tell a reader of nothing or of the wrong object; there
// the program sends none and leaves readers what Qt's own bridge tells them. The screen reader's
// end-to-end test hears the difference.
bool BridgeKnown()
{
    static const bool known = [] {
        const QVersionNumber qt = QLibraryInfo::version();
        return qt.majorVersion() == 6 && (qt.minorVersion() == 4 || qt.minorVersion() == 8);
    }();
    return known;
}

QString PathOf(QAccessibleInterface* object)
{
    return u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(object));
}

// Sends an org.a11y.atspi.Event.Object signal from `object`; false if there is no bus to send on.
bool SendObjectEvent(QAccessibleInterface* object, const QString& name, const QString& detail, int detail1,
                     const QVariant& data)
{
    if (!BridgeKnown() || !object)
        return false;
    const QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected())
        return false;
    QDBusMessage signal = QDBusMessage::createSignal(PathOf(object), u"org.a11y.atspi.Event.Object"_s, name);
    signal << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariantMap();
    return bus.send(signal);
}

}  // namespace

void SendDescriptionChange(QAccessibleInterface* object, const QString& description)
{
    // Without the bridge's bus, Qt's own event still reaches whatever watches the accessibility
    // layer in the process.
    if (SendObjectEvent(object, u"PropertyChange"_s, u"accessible-description"_s, 0, description))
        return;
    if (object) {
        QAccessibleEvent event(object, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void SendVisibleChange(QAccessibleInterface* object, bool visible)
{
    SendObjectEvent(object, u"StateChanged"_s, u"visible"_s, visible ? 1 : 0, 0);
}
#else
void SendDescriptionChange(QAccessibleInterface* object, const QString&)
{
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void SendVisibleChange(QAccessibleInterface*, bool) { }
#endif
