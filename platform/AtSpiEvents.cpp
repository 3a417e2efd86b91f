#include "AtSpiEvents.h"

#include <QAccessible>
#include <QString>

#ifdef GEKSAGRAF_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

void SendDescriptionChange(QAccessibleInterface* object, const QString& description)
{
    // Qt's bridge keeps its connection to the accessibility bus under this name, and names an
    // object by its unique id, so the event comes from the object a reader already knows.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected() || !object)
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(object));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(description)) << QVariantMap();
    bus.send(signal);
}
#else
void SendDescriptionChange(QAccessibleInterface* object, const QString&)
{
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
#endif
