// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baselines: the least Qt 6 widgets program with a window of a given size and place, and
// optionally a caption, a font and line edits and buttons with text, as bench/startup_bench.py
// reads them from a layout:
//   minimal_window [--caption TEXT] [--font FAMILY PIXELS_AT_96_DPI]
//                  LEFT TOP WIDTH HEIGHT [edit|button X Y WIDTH HEIGHT TEXT]...
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const char* caption = "minimal";
    const char* fontFamily = nullptr;
    int fontPixels = 0;
    int first = 1;  // the first of the layout's numbers
    while (first + 1 < argc && std::strcmp(argv[first], "--caption") == 0) {
        caption = argv[first + 1];
        first += 2;
    }
    if (first + 2 < argc && std::strcmp(argv[first], "--font") == 0) {
        fontFamily = argv[first + 1];
        fontPixels = std::atoi(argv[first + 2]);
        first += 3;
    }
    if (argc - first < 4 || (argc - first - 4) % 6 != 0) {
        std::fprintf(stderr,
                     "usage: %s [--caption TEXT] [--font FAMILY PIXELS] "
                     "LEFT TOP WIDTH HEIGHT [edit|button X Y WIDTH HEIGHT TEXT]...\n",
                     argv[0]);
        return 2;
    }
    char** const layout = argv + first - 1;  // layout[1] is LEFT, as argv[1] is without options
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    int qtArgc = 1;  // the layout is ours, not Qt's options
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(caption));
    if (fontFamily) {
        QFont font(QString::fromUtf8(fontFamily));
        font.setPixelSize(fontPixels * window.logicalDpiY() / 96);
        window.setFont(font);
    }
    window.setFixedSize(std::atoi(layout[3]), std::atoi(layout[4]));
    window.move(std::atoi(layout[1]), std::atoi(layout[2]));
    for (int i = 5; i < argc - first + 1; i += 6) {
        const QString text = QString::fromUtf8(layout[i + 5]);
        QWidget* control = std::strcmp(layout[i], "edit") == 0 ? static_cast<QWidget*>(new QLineEdit(text, &window))
                                                               : new QPushButton(text, &window);
        control->setGeometry(std::atoi(layout[i + 1]), std::atoi(layout[i + 2]), std::atoi(layout[i + 3]),
                             std::atoi(layout[i + 4]));
    }
    window.show();
    return app.exec();
}
