// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every control where the layout puts it, scaled by the window font's line height over 13.
// Run at 96 and at 144 dpi (QT_FONT_DPI), and with Qt's own factor of 2 (QT_SCALE_FACTOR, and
// QT_SCREEN_SCALE_FACTORS, beneath which Qt halves the logical dpi). The places, sizes and fonts
// here are pinned on purpose, as the windows are designed: an independent check on the .ui
// files. The windows' own frames (place, size, fixed) are FormFrameTest's, read from the .ui files.
#include "FreshStart.h"

#include "hexagrams/HexagramPainter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Placed {
    const char* name;
    QRect at96;  // a zero size: sized by its text
};

int Scaled(int v, int line) { return MulDiv(v, line, TForm::ScaleDenominator); }

void ExpectLayout(TForm& form, std::initializer_list<Placed> controls)
{
    const int dpi = LayoutDpi(form);
    EXPECT_EQ(dpi, form.devicePixelRatio() > 1 ? 96 : form.logicalDpiY());
    EXPECT_EQ(form.font().pixelSize(), MulDiv(11, dpi, 96));
    const int line = QFontMetrics(form.font()).height();
    if (dpi == 96) {
        EXPECT_EQ(line, 13);
    } else if (dpi == 144) {
        EXPECT_EQ(line, 20);
    }
    EXPECT_EQ(form.ScaleNumerator(), line);

    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);

    for (const Placed& c : controls) {
        SCOPED_TRACE(c.name);
        auto* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(Scaled(c.at96.x(), line), Scaled(c.at96.y(), line)));
        if (!c.at96.size().isEmpty()) {
            EXPECT_EQ(w->size(), QSize(Scaled(c.at96.width(), line), Scaled(c.at96.height(), line)));
        }
    }
}

using Layout = FreshStart;

TEST_F(Layout, MainWindow)
{
    ExpectLayout(*MainForm, {{"ValueEdit", {40, 24, 49, 22}},
                             {"ShowButton", {24, 48, 75, 25}},
                             {"DrawPanel", {136, 8, 497, 281}},
                             {"DrawBox", {200, 16, 281, 249}},
                             {"ValueLabel", {40, 53, 0, 0}},
                             {"AboutButton", {8, 104, 113, 25}}});

    const int dpi = LayoutDpi(*MainForm);
    EXPECT_EQ(MainForm->ValueLabel->font().pixelSize(), MulDiv(133, dpi, 96));
    EXPECT_EQ(QFontInfo(MainForm->ValueLabel->font()).family(), u"Liberation Serif"_s);
    EXPECT_EQ(QFontInfo(MainForm->font()).family(), u"DejaVu Sans"_s);
    EXPECT_EQ(MainForm->ShowButton->text(), u"&Показать"_s);
    EXPECT_EQ(MainForm->AboutButton->text(), u"О программе..."_s);
}

TEST_F(Layout, TabOrderFollowsTheLayout)
{
    ShowMainWindow();
    EXPECT_EQ(QApplication::focusWidget(), MainForm->ValueEdit);
    for (QWidget* next : {static_cast<QWidget*>(MainForm->ShowButton), static_cast<QWidget*>(MainForm->AboutButton),
                          static_cast<QWidget*>(MainForm->ValueEdit)}) {
        SCOPED_TRACE("Tab to " + next->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(Layout, FigureFollowsTheScaledBoxWidth)
{
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    MainForm->ShowButton->click();
    const QImage& bitmap = MainForm->DrawBox->Bitmap();
    // In the screen's pixels, however many of them Qt's factor makes of each of the layout's.
    const qreal ratio = MainForm->devicePixelRatio();
    EXPECT_EQ(bitmap.size(), MainForm->DrawBox->size() * ratio);
    EXPECT_EQ(bitmap.devicePixelRatio(), ratio);
    const int w = bitmap.width();
    EXPECT_EQ(w, MainForm->DrawBox->Width());
    const int right = w - FigureMargin;  // number 1: whole bars up to the margin
    EXPECT_EQ(bitmap.pixel(right - 1, BarTop(0)) & 0xFFFFFF, 0u);
    EXPECT_EQ(bitmap.pixel(right, BarTop(0)) & 0xFFFFFF, 0xFFFFFFu);
    const int bottom = BarBottom(BarCount - 1);  // bars keep their pixel pitch whatever the dpi
    EXPECT_EQ(bitmap.pixel(w / 2, bottom - 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(bitmap.pixel(w / 2, bottom) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Layout, AboutWindow)
{
    ExpectLayout(*AboutForm, {{"Image1", {8, 64, 153, 145}},
                              {"Label1", {8, 40, 0, 0}},
                              {"Label2", {168, 8, 0, 0}},
                              {"Label3", {192, 192, 0, 0}},
                              {"Image2", {192, 64, 209, 121}}});
    EXPECT_EQ(AboutForm->windowTitle(), u"О программе"_s);
    EXPECT_EQ(AboutForm->Label2->Caption(), u"ГЕКСАГРАФ"_s);
    EXPECT_EQ(AboutForm->Label2->font().pixelSize(), MulDiv(19, LayoutDpi(*AboutForm), 96));

    // The credit and the year fit their places, as the labels fit themselves when the window shows.
    AboutForm->show();
    EXPECT_EQ(AboutForm->Label1->size(), AboutForm->Label1->sizeHint());
    const int line = AboutForm->ScaleNumerator();
    EXPECT_LE(AboutForm->Label1->width(), Scaled(304, line) + 2);
    EXPECT_LE(AboutForm->Label3->width(), Scaled(44, line) + 2);
    EXPECT_LE(AboutForm->Label3->geometry().right(), AboutForm->width());
}

}  // namespace
