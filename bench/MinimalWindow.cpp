// The baselines: the least Qt 6 widgets program with a window of the main window's size and
// place; with --controls it also holds a line edit and two buttons with text, as the main window does.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(641, 297);
    window.move(219, 171);
    if (argc > 1 && std::strcmp(argv[1], "--controls") == 0) {
        (new QLineEdit(QStringLiteral("1"), &window))->setGeometry(40, 24, 49, 22);
        (new QPushButton(QStringLiteral("&Показать"), &window))->setGeometry(24, 48, 75, 25);
        (new QPushButton(QStringLiteral("О программе..."), &window))->setGeometry(8, 104, 113, 25);
    }
    window.show();
    return app.exec();
}
