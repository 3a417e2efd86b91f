// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a picture: a bitmap painted through its canvas, or a JPEG.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "TCanvas.h"
#include "TJPEGImage.h"

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(QString Picture READ PictureSource WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    QString PictureSource() const { return pictureSource_; }
    // A JPEG compiled into the program, by resource path.
    void setPicture(const QString& resource);

    // A bitmap of the control's size in the screen's pixels: made by the first call, and again
    // by the first after the control's size or the screen's density changed.
    TCanvas* Canvas();
    const QImage& Bitmap() const { return bitmap_; }
    TJPEGImage* Jpeg() { return jpeg_ ? &*jpeg_ : nullptr; }

    // In the screen's pixels, which the canvas draws in.
    int Width() const { return DeviceSize().width(); }
    int Height() const { return DeviceSize().height(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize DeviceSize() const;

    bool stretch_ = false;
    QString pictureSource_;
    std::optional<TJPEGImage> jpeg_;
    QImage bitmap_;
    std::unique_ptr<TCanvas> canvas_;
};
