// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include "AccessibleSpinEdit.h"
#include "AccessibleControl.h"
#include "Announcer.h"
#include "AtSpiEvents.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TSpinEdit.h"

using namespace Qt::StringLiterals;

namespace {

// A picture: named by the layout, described by whoever draws it. The description is also its
// text, laid over the picture, so that a reader's review of the window, which reads text and
// names, reads what the picture shows.
class AccessibleImage : public AccessibleText, public QAccessibleImageInterface {
public:
    explicit AccessibleImage(QWidget* image) : AccessibleText(image, QAccessible::Graphic) { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return AccessibleText::interface_cast(type);
    }
    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

    QString Text() const override { return text(QAccessible::Description); }
    // The characters share the picture's width in equal parts.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const int width = widget()->width();
        const int left = offset * width / count;
        const QRect local(left, 0, (offset + 1) * width / count - left, widget()->height());
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = widget()->mapFromGlobal(point);
        if (!widget()->rect().contains(local) || characterCount() == 0)
            return -1;
        return local.x() * characterCount() / widget()->width();
    }
};

// A label: named by its caption, which is also its text.
class AccessibleLabel : public AccessibleText {
public:
    explicit AccessibleLabel(TLabel* label) : AccessibleText(label, QAccessible::StaticText) { }

    QString Text() const override { return static_cast<TLabel*>(widget())->Caption(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Text();
        return AccessibleText::text(t);
    }
    using AccessibleText::text;
};

// A push button named by its caption, pressed by its action or by Alt and its access key.
class AccessibleButton : public AccessibleControl {
public:
    explicit AccessibleButton(TButton* button) : AccessibleControl(button, QAccessible::Button) { }

    TButton* Button() const { return static_cast<TButton*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(Button()->Caption()).replace(u"&&"_s, u"\1"_s).remove(u'&').replace(u'\1', u'&');
        return AccessibleControl::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleControl::state();
        s.pressed = Button()->isDown();
        s.defaultButton = Button()->isDefault();
        return s;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + AccessibleControl::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (Button()->isEnabled())
                Button()->click();
            return;
        }
        AccessibleControl::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QKeySequence key = QKeySequence::mnemonic(Button()->Caption());
        if (action == pressAction() && !key.isEmpty())
            return {key.toString(QKeySequence::NativeText)};
        return {};
    }
};

// Tells readers of a control's visibility as Qt tells them of its showing. Watches only the
// controls a reader has asked about: those whose states it can have read.
class VisibilityReporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        // A window system's hide (minimising) leaves a control visible to a reader.
        if ((shown || event->type() == QEvent::Hide) && !event->spontaneous() && QAccessible::isActive())
            SendVisibleChange(QAccessible::queryAccessibleInterface(watched), shown);
        return false;
    }
};

// A window, or a dialog where its layout says a reader should meet it as one, named by its
// caption whether or not it has been shown (Qt 6.11 names a window by its window system's
// title, which a window never shown has not). Asked each time: the interface may be made while
// the layout is still being set up.
class AccessibleForm : public AccessibleControl {
public:
    explicit AccessibleForm(TForm* form) : AccessibleControl(form, QAccessible::Window) { }

    TForm* Form() const { return static_cast<TForm*>(widget()); }
    QAccessible::Role role() const override { return Form()->Dialog() ? QAccessible::Dialog : QAccessible::Window; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Form()->Caption();
        return AccessibleControl::text(t);
    }
};

QAccessibleInterface* NewInterface(const QString& className, QWidget* widget)
{
    if (className == u"TForm")
        return new AccessibleForm(static_cast<TForm*>(widget));
    if (className == u"TPanel")
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == u"TImage")
        return new AccessibleImage(widget);
    if (className == u"TLabel")
        return new AccessibleLabel(static_cast<TLabel*>(widget));
    if (className == u"TButton")
        return new AccessibleButton(static_cast<TButton*>(widget));
    if (className == u"TSpinEdit")
        return new AccessibleSpinEdit(static_cast<TSpinEdit*>(widget));
    return nullptr;
}

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    QAccessibleInterface* made = NewInterface(className, widget);
    if (made) {
        static VisibilityReporter reporter;
        widget->installEventFilter(&reporter);
    }
    return made;
}

}  // namespace

// Qt's bridge joins the accessibility bus once the desktop's bus has answered, which may be after
// the main window has opened and taken the focus: a reader then heard of neither. So when the
// bridge comes up, the focus is told again: a reader that knew it already hears nothing new, one
// that did not hears the control (Orca names a window only as it is activated).
class FocusRetold : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        // Behind the bridge's own set-up, which follows this call.
        QTimer::singleShot(0, qApp, [] {
            if (QWidget* focus = QApplication::focusWidget(); focus && QAccessible::isActive()) {
                QAccessibleEvent told(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&told);
            }
        });
    }
};

void InstallAccessibility()
{
    // Qt's AT-SPI bridge warns of each request of a reader's it does not serve (the application's
    // own bus address, a window event it never sends): news for Qt's developers, printed on the
    // user's terminal whenever a reader or a test tool talks to the program (Qt 6.11). Its
    // category is off; QT_LOGGING_RULES still turns it on.
    QLoggingCategory::setFilterRules(u"qt.accessibility.atspi.warning=false"_s);
    QAccessible::installFactory(InterfaceFor);
    static FocusRetold focusRetold;
    QAccessible::installActivationObserver(&focusRetold);
}
// With every application object, before any window exists: the widget kit beneath needs no
// word of its screen-reader layer. (This file is linked into every program that announces, as
// Announce below lives here.)
Q_COREAPP_STARTUP_FUNCTION(InstallAccessibility)

void Announce(QWidget* subject, const QString& message) { Announcer::Instance().Tell(subject, message); }
