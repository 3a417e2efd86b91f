// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include "Graphics.h"

#include <utility>

TLabel::TLabel(QWidget* parent) : QWidget(parent)
{
    setTransparent(false);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::setCaption(const QString& caption)
{
    const QString old = std::exchange(caption_, caption);
    FitToText();
    // A reader that heard of a hidden label would read and keep its states from before it showed.
    if (QAccessible::isActive() && old != caption && isVisible()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleTextUpdateEvent changed(this, 0, old, caption);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

void TLabel::setFontName(const QString& name) { layoutFont_.SetName(name, *this); }

void TLabel::setFontHeight(int height) { layoutFont_.SetHeight(height, *this); }

void TLabel::setTransparent(bool transparent)
{
    transparent_ = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}

QSize TLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(caption_), metrics.height()};
}

void TLabel::FitToText()
{
    // Measured as it shows: a label of a window made ahead opens its font when that window is
    // first shown, not while it waits.
    fitPending_ = autoSize_ && !isVisible();
    if (autoSize_ && !fitPending_)
        resize(caption_.isEmpty() ? QSize(0, 0) : sizeHint());
}

void TLabel::showEvent(QShowEvent* event)
{
    // Shown with its window, before the window reaches the screen.
    if (fitPending_)
        FitToText();
    QWidget::showEvent(event);
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        FitToText();
    QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), caption_);
}
