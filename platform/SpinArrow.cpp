// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinArrow.h"

#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

// Not a QToolButton: its menus, actions and text styles would be code loaded at every start for
// two arrows; what the style is asked to draw is what a tool button with an arrow asks.
SpinArrow::SpinArrow(Qt::ArrowType arrow, QWidget* parent) : QAbstractButton(parent), arrow_(arrow)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void SpinArrow::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.iconSize = iconSize();
    option.arrowType = arrow_;
    option.features = QStyleOptionToolButton::Arrow | QStyleOptionToolButton::PopupDelay;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = isDown() ? QStyle::SC_ToolButton : QStyle::SC_None;
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.pos = pos();
    option.font = font();
    QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
}

bool SpinArrow::event(QEvent* event)
{
    // Some styles draw a button under the pointer otherwise: it is drawn again as the pointer
    // comes and goes.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(event);
}
