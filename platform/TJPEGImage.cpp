// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TJPEGImage.h"

#include <QFile>
#include <QResource>

#include "platform/desktop/ScreenDepth.h"
#include "runtime/JpegDecoder.h"

// Holds a JPEG by resource path and puts off reading and decoding until Bitmap is first called.
// Bitmap then keeps the result, palette or full colour, and later calls return it; SetPixelFormat
// throws it away when the format changes, so the next call decodes again from the stream already
// read.
TJPEGImage TJPEGImage::FromResource(const QString& path)
{
    // Not even its size is read now: the pictures' pages stay unmapped until a picture is drawn.
    TJPEGImage picture {QByteArray()};
    picture.resource_ = path;
    return picture;
}

// An uncompressed stream is read where the program carries it, not copied.
static QByteArray ReadResource(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    // QFile unpacks a compressed resource; one that cannot be opened gives an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TJPEGImage::SetPixelFormat(PixelFormatKind format)
{
    if (format == pixelFormat_)
        return;
    pixelFormat_ = format;
    decoded_ = false;
    bitmap_ = QImage();
}

int TJPEGImage::Components()
{
    // Decoding is what fills components_, so it must come first.
    Bitmap();
    return components_;
}

static bool ScreenHasPalette()
{
    const int depth = ScreenDepth();
    return depth > 0 && depth <= PaletteDepth;
}

const QImage& TJPEGImage::Bitmap()
{
    if (decoded_)
        return bitmap_;
    // Set before the attempt, so a stream that fails to decode is not tried again on each call;
    // the null bitmap is returned until the format changes.
    decoded_ = true;
    if (stream_.isEmpty() && !resource_.isEmpty())
        stream_ = ReadResource(resource_);
    const bool palette = pixelFormat_ == jf8Bit || (pixelFormat_ == jfAuto && ScreenHasPalette());
    const auto image =
        DecodeJpeg(reinterpret_cast<const std::uint8_t*>(stream_.constData()), static_cast<std::size_t>(stream_.size()),
                   palette ? JpegOutput::Palette256 : JpegOutput::FullColor);
    if (!image)
        return bitmap_;
    components_ = image->components;
    if (palette) {
        bitmap_ = QImage(image->width, image->height, QImage::Format_Indexed8);
        bitmap_.setColorTable(QList<QRgb>(image->palette.begin(), image->palette.end()));
        // Indexed8 rows are padded to 4 bytes, so 5 pixels take 8 bytes and the rows cannot be
        // copied as one block.
        for (int y = 0; y < image->height; ++y)
            std::copy_n(image->indices.data() + static_cast<std::size_t>(y) * image->width, image->width,
                        bitmap_.scanLine(y));
    } else {
        bitmap_ = QImage(image->width, image->height, QImage::Format_RGB32);
        for (int y = 0; y < image->height; ++y)
            std::copy_n(image->rgb.data() + static_cast<std::size_t>(y) * image->width, image->width,
                        reinterpret_cast<std::uint32_t*>(bitmap_.scanLine(y)));
    }
    return bitmap_;
}
