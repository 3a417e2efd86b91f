/*
 * Describes the program's widgets to screen readers and passes messages to them.
 * InstallAccessibility registers a factory with Qt, which calls it when a widget's accessible
 * interface is wanted; the factory chooses the interface by class name. Announce works apart from
 * that: it puts the message in the accessible description of the focused widget and remembers that
 * widget, so that a later call can clear the old text once the focus has moved.
 */
#include "Accessibility.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "AccessibleSpinEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TSpinEdit.h"

namespace {

// A picture: named by the layout, described by whoever draws it.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleImage(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the size, position and description of a picture through this cast; without it
        // the image interface would go unnoticed.
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// A label: named by its caption, which is also its text.
class AccessibleLabel : public AccessibleText {
public:
    explicit AccessibleLabel(TLabel* label) : AccessibleText(label, QAccessible::StaticText) {}

    QString Text() const override { return static_cast<TLabel*>(widget())->Caption(); }
    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins over the caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Text();
        return QAccessibleWidget::text(t);
    }
    using AccessibleText::text;
};

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // After a null answer Qt asks again with the name of the base class, so classes derived from
    // these are matched too.
    if (className == u"TForm")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == u"TPanel")
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == u"TImage")
        return new AccessibleImage(widget);
    if (className == u"TLabel")
        return new AccessibleLabel(static_cast<TLabel*>(widget));
    if (className == u"TSpinEdit")
        return new AccessibleSpinEdit(static_cast<TSpinEdit*>(widget));
    return nullptr;
}

// Turns null when the widget is destroyed, so Announce does not touch a dead one.
QPointer<QWidget> announcedOn;

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(InterfaceFor); }

void Announce(QWidget* window, const QString& message)
{
    QWidget* focus = QApplication::focusWidget();
    // With no focus, or focus in another window, the window itself carries the message.
    if (!focus || focus->window() != window->window())
        focus = window->window();
    if (announcedOn && announcedOn != focus)
        announcedOn->setAccessibleDescription({});
    announcedOn = focus;
    // A reader passes over a description that did not change.
    if (focus->accessibleDescription() != message)
        focus->setAccessibleDescription(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where the bridge carries announcements, readers speak them as they come.
    QAccessibleAnnouncementEvent announcement(focus, message);
    // Sent even if the description stayed the same, so a repeated message is announced again.
    QAccessible::updateAccessibility(&announcement);
#endif
}
