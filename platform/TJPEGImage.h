// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG picture carried inside the program, decoded on first draw and kept.
#pragma once

#include <QByteArray>
#include <QImage>

class TJPEGImage {
public:
    enum PixelFormatKind { jfAuto, jf8Bit };

    explicit TJPEGImage(QByteArray stream) : stream_(std::move(stream)) { }
    // A stream compiled into the program (a ":/..." resource), read when it is first decoded.
    static TJPEGImage FromResource(const QString& path);

    // jfAuto decodes in full colour, or to a 256-colour palette on screens of 8 bits or fewer;
    // jf8Bit to the palette whatever the screen.
    void SetPixelFormat(PixelFormatKind format);

    // The decoded bitmap; null when the stream is damaged.
    const QImage& Bitmap();
    bool Decoded() const { return decoded_; }
    int Width() { return Bitmap().width(); }
    int Height() { return Bitmap().height(); }
    int Components();

private:
    // The stream, read from resource_ at the first decoding when it is empty.
    QString resource_;
    QByteArray stream_;
    PixelFormatKind pixelFormat_ = jfAuto;
    bool decoded_ = false;
    int components_ = 0;
    QImage bitmap_;
};
