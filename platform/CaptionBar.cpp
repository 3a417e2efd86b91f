// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionBar.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include "Graphics.h"

// Draws a title bar as a child strip along the top of its window and turns mouse input on it into
// moving, minimising and closing. Painting and hit testing both take their layout from Option(),
// so the buttons respond where they are drawn. A press is kept in pressed_, which Option() shows
// as sunken until the release clears it. The event filter on the window keeps the strip's width,
// caption and active look current.
CaptionBar::CaptionBar(QWidget* window, Qt::WindowFlags buttons) : QWidget(window), buttons_(buttons)
{
    // Qt skips erasing the background, so paintEvent must cover the whole strip.
    setAttribute(Qt::WA_OpaquePaintEvent);
    window->installEventFilter(this);
    setGeometry(0, 0, window->width(), Height());
    show();
}

int CaptionBar::Height() const
{
    const QStyleOptionTitleBar option = Option();
    // With a style height of 25 and a ratio of 1.5, 25 gives 37.5 device pixels, so 26 (39) is
    // returned.
    return WholeDeviceLength(style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this), devicePixelRatioF());
}

bool CaptionBar::QtFrames(const QWidget* window)
{
    // Where the compositor frames a window, Qt reports no frame of its own on Wayland.
    return QGuiApplication::platformName().startsWith(u"wayland") && window->windowHandle() &&
           !window->windowHandle()->frameMargins().isNull();
}

bool CaptionBar::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize: setGeometry(0, 0, parentWidget()->width(), Height()); break;
    case QEvent::ActivationChange:
    case QEvent::WindowTitleChange: update(); break;
    default: break;
    }
    // False lets the window still handle the event itself.
    return false;
}

QStyleOptionTitleBar CaptionBar::Option() const
{
    QStyleOptionTitleBar option;
    // Must come first: initFrom resets the state that State_Sunken is added to below.
    option.initFrom(this);
    option.rect = rect();
    option.text = window()->windowTitle();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | buttons_;
    option.titleBarState = window()->windowState();
    // No system menu: its icon would open a menu of one entry, Close, which is beside it.
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarMinButton | QStyle::SC_TitleBarCloseButton;
    option.activeSubControls = pressed_;
    if (pressed_ != QStyle::SC_None)
        option.state |= QStyle::State_Sunken;
    return option;
}

QStyle::SubControl CaptionBar::ButtonAt(QPoint position) const
{
    const QStyleOptionTitleBar option = Option();
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, position, this);
    // A hit counts only if its button was asked for; anything else reads as caption, where a press
    // starts a move.
    if ((hit == QStyle::SC_TitleBarMinButton && (buttons_ & Qt::WindowMinimizeButtonHint)) ||
        (hit == QStyle::SC_TitleBarCloseButton && (buttons_ & Qt::WindowSystemMenuHint)))
        return hit;
    return QStyle::SC_None;
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStyleOptionTitleBar option = Option();
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = ButtonAt(event->position().toPoint());
    if (pressed_ != QStyle::SC_None)
        update();
    else if (window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || pressed_ == QStyle::SC_None)
        return;
    const QStyle::SubControl released = ButtonAt(event->position().toPoint());
    // Copied before the reset, as the comparison below needs it.
    const QStyle::SubControl pressed = pressed_;
    pressed_ = QStyle::SC_None;
    update();
    // As a button does: only a release over the button that was pressed acts.
    if (released != pressed)
        return;
    // ButtonAt yields only minimise, close or none, and none returned above, so the else branch
    // means close.
    if (pressed == QStyle::SC_TitleBarMinButton)
        window()->showMinimized();
    else
        window()->close();
}
