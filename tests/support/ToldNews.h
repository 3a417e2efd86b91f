// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The news a screen reader was told, as it would hear it: with Qt 6.8 on, the announcements, each
// from a control, and the new descriptions of the control with the focus; before, what the
// control that carries the news has as its description.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

class ToldNews {
public:
    ToldNews()
    {
        current = this;
        QAccessible::installUpdateHandler(&Record);
    }
    ~ToldNews()
    {
        QAccessible::installUpdateHandler(nullptr);
        current = nullptr;
    }
    ToldNews(const ToldNews&) = delete;
    ToldNews& operator=(const ToldNews&) = delete;

    // The news told last, if it was told from `control`; otherwise empty.
    QString On(QWidget* control) const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return control == from_ ? message_ : QString();
#else
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
#endif
    }
    // How many times news was told (Qt 6.8 on).
    int Count() const { return count_; }

private:
    static void Record(QAccessibleEvent* event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (!current)
            return;
        // News is an announcement, or a new description of the control that has the focus.
        auto* control = qobject_cast<QWidget*>(event->object());
        if (event->type() == QAccessible::Announcement)
            current->Heard(control, static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        else if (event->type() == QAccessible::DescriptionChanged && control && control == QApplication::focusWidget())
            current->Heard(control, event->accessibleInterface()->text(QAccessible::Description));
#else
        (void)event;
#endif
    }
    void Heard(QWidget* from, const QString& message)
    {
        from_ = from;
        message_ = message;
        ++count_;
    }

    static inline ToldNews* current = nullptr;
    QPointer<QWidget> from_;
    QString message_;
    int count_ = 0;
};
