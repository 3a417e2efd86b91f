// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // Opaque: a new figure repaints the image alone, never the window beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() = default;

void TImage::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void TImage::setPicture(const QString& resource)
{
    pictureSource_ = resource;
    jpeg_ = TJPEGImage::FromResource(resource);
    update();
}

QSize TImage::DeviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

TCanvas* TImage::Canvas()
{
    // The bitmap holds the screen's own pixels, so that a figure drawn on it is never resampled;
    // a new size or density makes a new one, which the next drawing fills.
    if (bitmap_.size() != DeviceSize()) {
        bitmap_ = QImage(DeviceSize(), QImage::Format_RGB32);
        bitmap_.setDevicePixelRatio(devicePixelRatioF());
        bitmap_.fill(Qt::white);
    }
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(bitmap_, [this] { update(); });
    return canvas_.get();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage* picture = jpeg_ ? &jpeg_->Bitmap() : &bitmap_;
    if (picture->isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    if (picture == &bitmap_) {
        // Pixel for pixel: the bitmap is the control's size in the screen's pixels already.
        painter.drawImage(QPointF(0, 0), bitmap_);
        return;
    }
    if (stretch_) {
        if (picture->size() != size())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), *picture);
        return;
    }
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, *picture);
}
