// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon (PNG, BMP, SVG, ICO, ICNS) and the About window's two pictures.
// Usage: make-resources OUTPUT_DIR  (writes icons/ and pictures/ beneath it)
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include <jpeglib.h>

#include "hexagrams/Hexagrams.h"

namespace {

// Baseline JFIF, 8-bit, three components.
bool WriteJpeg(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QFile file(path);
    const bool ok =
        file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(buffer), static_cast<qint64>(size)) == static_cast<qint64>(size);
    std::free(buffer);
    return ok;
}

// The sixteen colours of the classic palette; the icon uses black and white.
QList<QRgb> SixteenColours()
{
    // A table laid out by hand, four colours to a line.
    // clang-format off
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // clang-format on
}

// The icon: a white square in a black frame holding three bars, whole, broken, whole. Each
// size Windows shows is drawn for itself, on whole pixels, from the 32 x 32 design, which is
// also the one picture of the other platforms. Each rectangle is x, y, width, height in pixels.
struct Cells {
    int x, y, w, h;
};
struct IconDesign {
    int size;
    std::vector<Cells> black;
};
// A table laid out by hand: the frame, then the whole, the broken and the whole bar.
// clang-format off
const IconDesign kIcons[] = {
    {16,  {{0, 0, 16, 1}, {0, 15, 16, 1}, {0, 0, 1, 16}, {15, 0, 1, 16},
           {3, 3, 10, 2}, {3, 7, 4, 2}, {9, 7, 4, 2}, {3, 11, 10, 2}}},
    {32,  {{0, 0, 32, 2}, {0, 30, 32, 2}, {0, 0, 2, 32}, {30, 0, 2, 32},
           {6, 5, 20, 5}, {6, 13, 8, 5}, {18, 13, 8, 5}, {6, 21, 20, 5}}},
    {48,  {{0, 0, 48, 3}, {0, 45, 48, 3}, {0, 0, 3, 48}, {45, 0, 3, 48},
           {9, 8, 30, 8}, {9, 20, 12, 8}, {27, 20, 12, 8}, {9, 32, 30, 8}}},
    {256, {{0, 0, 256, 12}, {0, 244, 256, 12}, {0, 0, 12, 256}, {244, 0, 12, 256},
           {48, 44, 160, 40}, {48, 108, 64, 40}, {144, 108, 64, 40}, {48, 172, 160, 40}}},
};
// clang-format on
const IconDesign& kIconDesign = kIcons[1];

QImage Icon(const IconDesign& design)
{
    QImage icon(design.size, design.size, QImage::Format_Indexed8);
    icon.setColorTable(SixteenColours());
    constexpr int black = 0, white = 15;
    icon.fill(white);
    for (const Cells& c : design.black)
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x)
                icon.setPixel(x, y, black);
    return icon;
}

QByteArray IconSvg()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
                     "  <rect width=\"32\" height=\"32\" fill=\"#ffffff\"/>\n";
    for (const Cells& c : kIconDesign.black)
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#000000\"/>\n")
                   .arg(c.x)
                   .arg(c.y)
                   .arg(c.w)
                   .arg(c.h)
                   .toUtf8();
    return svg + "</svg>\n";
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return encoded;
}

void PutLE(QByteArray& out, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

void PutBE(QByteArray& out, quint32 v)
{
    for (int i = 3; i >= 0; --i)
        out += char((v >> (8 * i)) & 0xFF);
}

// Windows icon: an entry for each size, each holding its PNG, in the sixteen colours.
QByteArray IconIco()
{
    constexpr int headerBytes = 6, entryBytes = 16;
    constexpr int count = static_cast<int>(std::size(kIcons));
    QByteArray ico, images;
    PutLE(ico, 0, 2);
    PutLE(ico, 1, 2);  // an icon
    PutLE(ico, count, 2);
    for (const IconDesign& design : kIcons) {
        const QByteArray png = Encoded(Icon(design), "PNG");
        ico += char(design.size % 256);  // 256 is written as 0
        ico += char(design.size % 256);
        ico += char(16);  // colours in the palette
        ico += char(0);
        PutLE(ico, 1, 2);  // planes
        PutLE(ico, 4, 2);  // bits a pixel
        PutLE(ico, static_cast<quint32>(png.size()), 4);
        PutLE(ico, static_cast<quint32>(headerBytes + entryBytes * count + images.size()), 4);
        images += png;
    }
    return ico + images;
}

// macOS icon: one 32 x 32 PNG element.
QByteArray IconIcns(const QByteArray& png)
{
    QByteArray icns = "icns";
    PutBE(icns, static_cast<quint32>(8 + 8 + png.size()));
    icns += "icp5";
    PutBE(icns, static_cast<quint32>(8 + png.size()));
    return icns + png;
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// One trigram with its bottom line nearest the origin, lines running along x, outward along -y.
void DrawTrigram(QPainter& p, TrigramIndex t, double innerRadius, double width, double bar, double gap)
{
    for (int line = 2; line >= 0; --line) {
        const int fromInside = 2 - line;
        const double y = -(innerRadius + fromInside * (bar + gap)) - bar;
        if (TrigramLines[t][line] == 1) {
            p.drawRect(QRectF(-width / 2, y, width, bar));
        } else {
            const double half = width * 0.41;
            p.drawRect(QRectF(-width / 2, y, half, bar));
            p.drawRect(QRectF(width / 2 - half, y, half, bar));
        }
    }
}

void DrawYinYang(QPainter& p, QPointF c, double r)
{
    const QRectF whole(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath dark;
    dark.moveTo(c.x(), c.y() - r);
    dark.arcTo(whole, 90, 180);  // left half
    dark.arcTo(QRectF(c.x() - r / 2, c.y(), r, r), 270, -180);
    dark.arcTo(QRectF(c.x() - r / 2, c.y() - r, r, r), 270, 180);
    dark.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(dark);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x(), c.y() + r / 2), r / 7, r / 7);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(c.x(), c.y() - r / 2), r / 7, r / 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawEllipse(whole);
}

// The eight trigrams around a yin-yang symbol, in the Earlier Heaven order:
// 0 at the top, 1..3 down the left, 4..6 down the right, 7 at the bottom.
QImage Trigrams()
{
    QImage image(326, 308, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(163, 154);
    DrawYinYang(p, centre, 52);

    const double angleOf[8] = {0, -45, -90, -135, 45, 90, 135, 180};  // clockwise from the top
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (TrigramIndex t = 0; t < TrigramCount; ++t) {
        p.save();
        p.translate(centre);
        p.rotate(angleOf[t]);
        DrawTrigram(p, t, 78, 56, 10, 7);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(centre, 148, 148);
    return image;
}

QImage Title()
{
    QImage image(474, 283, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(title);
    p.drawText(QRectF(0, 40, 474, 100), Qt::AlignCenter, QStringLiteral("ГЕКСАГРАФ"));

    p.fillRect(QRectF(37, 150, 400, 3), Qt::black);
    p.fillRect(QRectF(37, 157, 400, 1), Qt::black);

    QFont subtitle(QStringLiteral("Liberation Serif"));
    subtitle.setPixelSize(27);
    subtitle.setItalic(true);
    p.setFont(subtitle);
    p.drawText(QRectF(0, 168, 474, 40), Qt::AlignCenter, QStringLiteral("шестьдесят четыре гексаграммы"));
    p.drawText(QRectF(0, 204, 474, 40), Qt::AlignCenter, QStringLiteral("в порядке Вэнь-вана"));
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("icons"));
    out.mkpath(QStringLiteral("pictures"));
    const QByteArray png = Encoded(Icon(kIconDesign), "PNG");
    // The program's own copy: Qt reads BMP itself, where PNG would take libpng's pages in.
    const bool ok = WriteFile(out.filePath(QStringLiteral("icons/geksagraf.png")), png) &&
                    WriteFile(out.filePath(QStringLiteral("icons/geksagraf.bmp")), Encoded(Icon(kIconDesign), "BMP")) &&
                    WriteFile(out.filePath(QStringLiteral("icons/geksagraf.svg")), IconSvg()) &&
                    WriteFile(out.filePath(QStringLiteral("icons/geksagraf.ico")), IconIco()) &&
                    WriteFile(out.filePath(QStringLiteral("icons/geksagraf.icns")), IconIcns(png)) &&
                    WriteJpeg(Trigrams(), out.filePath(QStringLiteral("pictures/trigrams.jpg"))) &&
                    WriteJpeg(Title(), out.filePath(QStringLiteral("pictures/title.jpg")));
    if (!ok)
        std::fprintf(stderr, "could not write the resources into %s\n", argv[1]);
    return ok ? 0 : 1;
}
