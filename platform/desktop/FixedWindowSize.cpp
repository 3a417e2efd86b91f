// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedWindowSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The helper of its kind that `window` already has, found by its type: Qt reserves the names
// it would otherwise be found by.
template <class Helper> Helper* HelperOf(QWidget* window)
{
    for (QObject* child : window->children())
        if (auto* helper = dynamic_cast<Helper*>(child))
            return helper;
    return nullptr;
}

bool CompositorDecidesMaximise() { return QGuiApplication::platformName().startsWith(u"wayland"); }

class SizeKeeper : public QObject {
public:
    explicit SizeKeeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    QSize size;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // A tiling compositor (sway) floats a window whose least and largest sizes are
            // equal when it maps, as each Show maps it again: until its first frame they are.
            window_->setMaximumSize(size);
            break;
        case QEvent::Paint:
            if (window_->maximumSize() == size)
                // Mapped: a maximum would now keep a size the compositor configured as maximised.
                QTimer::singleShot(0, this, [this] { window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); });
            else if (Maximised())
                // Asked back once the maximised frame is committed: asked earlier, the compositor
                // takes the request for one about the state it has, and drops it.
                QTimer::singleShot(0, this, [this] { window_->windowHandle()->setWindowState(Qt::WindowNoState); });
            break;
        case QEvent::WindowStateChange:
            // Qt 6.11 tells of a new state only after the frame at its size: one more frame, so
            // that the restoring request above follows the maximised one; and restored, the size
            // is the window's again (the resize to the restored size came while it still was not).
            if (Maximised())
                window_->update();
            else
                KeepSizeWhenDue();
            break;
        case QEvent::Resize:
            // A drag on the frame's edge: smaller than the compositor offers is always allowed.
            KeepSizeWhenDue();
            break;
        default: break;
        }
        return false;
    }

private:
    // Judged when it is due, as Qt 6.11 resizes a window to the maximised size before it tells of
    // the state, and a maximised window that takes another size is a protocol error (weston 16
    // ends the program for it).
    void KeepSizeWhenDue()
    {
        if (Maximised() || window_->size() == size)
            return;
        QTimer::singleShot(0, this, [this] {
            if (!Maximised() && window_->size() != size)
                window_->resize(size);
        });
    }
    bool Maximised() const { return window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

    QWidget* window_;
};

#ifdef Q_OS_WIN
// Windows keeps "Size" and "Maximize" in the system menu of a window that has neither a sizing
// frame nor a maximise button, only greyed: a window of one size offers neither. Each Show may
// follow a new native window, with a new menu.
class SystemMenuTrim : public QObject {
public:
    explicit SystemMenuTrim(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            const HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window_->winId()), FALSE);
            DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
            DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
        }
        return false;
    }

private:
    QWidget* window_;
};
#endif

}  // namespace

void SetFixedWindowSize(QWidget* window, QSize size)
{
    if (!CompositorDecidesMaximise()) {
        window->setFixedSize(size);
#ifdef Q_OS_WIN
        if (!HelperOf<SystemMenuTrim>(window))
            new SystemMenuTrim(window);
#endif
        return;
    }
    // The maximum is the size only while the window maps (SizeKeeper).
    SizeKeeper* keeper = HelperOf<SizeKeeper>(window);
    if (!keeper)
        keeper = new SizeKeeper(window);
    keeper->size = size;
    window->setMinimumSize(size);
    window->setMaximumSize(size);
    window->resize(size);
}
