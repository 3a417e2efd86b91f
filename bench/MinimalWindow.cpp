// The baselines: the least Qt 6 widgets program with a window of a given size and place, and
// optionally line edits and buttons with text, as bench/startup_bench.py reads them from a layout:
//   minimal_window LEFT TOP WIDTH HEIGHT [edit|button X Y WIDTH HEIGHT TEXT]...
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 5 || (argc - 5) % 6 != 0) {
        std::fprintf(stderr, "usage: %s LEFT TOP WIDTH HEIGHT [edit|button X Y WIDTH HEIGHT TEXT]...\n", argv[0]);
        return 2;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    int qtArgc = 1;  // the layout is ours, not Qt's options
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(std::atoi(argv[3]), std::atoi(argv[4]));
    window.move(std::atoi(argv[1]), std::atoi(argv[2]));
    for (int i = 5; i < argc; i += 6) {
        const QString text = QString::fromUtf8(argv[i + 5]);
        QWidget* control = std::strcmp(argv[i], "edit") == 0 ? static_cast<QWidget*>(new QLineEdit(text, &window))
                                                             : new QPushButton(text, &window);
        control->setGeometry(
            std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]), std::atoi(argv[i + 4]));
    }
    window.show();
    return app.exec();
}
