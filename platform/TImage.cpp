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

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(bitmap_, [this] { update(); });
    }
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
    if (stretch_) {
        if (picture->size() != size())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), *picture);
        return;
    }
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, *picture);
}
