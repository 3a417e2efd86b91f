// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshStart.h"

#include "platform/desktop/ScreenDepth.h"

#include <QApplication>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Drives the About window from the main form's button and checks what a user would see: which
// windows are visible and active, where they stand and what is drawn in them. The fixture starts
// the program afresh and shows the main window before each test, so the About form is there but
// hidden until ClickAbout. Pictures are judged by grabbing a widget and measuring shares of its
// pixels. The last tests build TJPEGImage objects directly, without opening the window. One of
// them overrides the screen depth, a setting outside the fixture that it has to put back.
class AboutWindow : public FreshStart {
protected:
    void SetUp() override
    {
        FreshStart::SetUp();
        ShowMainWindow();
    }

    static void ClickAbout() { QTest::mouseClick(MainForm->AboutButton, Qt::LeftButton); }

    // Hidden windows are left out here, while topLevelWidgets().count() includes them. The two
    // counts together tell a hidden window from one that does not exist.
    static int VisibleTopLevels()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible();
        return n;
    }

    // Share of the widget's pixels, as drawn, that are dark.
    static double DarkShare(QWidget* w)
    {
        // Dark means a qGray below 96, which weighs the channels 11, 16 and 5 out of 32: full red
        // gives 87 and counts, full green gives 127 and does not. Dividing by the shot's own pixel
        // count keeps the share independent of the screen's pixel ratio.
        const QImage shot = w->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 96;
        return double(dark) / (shot.width() * shot.height());
    }

    // Share of pixels whose greys differ by more than a quarter of the range.
    static double DifferingShare(const QImage& a, const QImage& b)
    {
        // The loop reads b at a's coordinates, so the sizes must agree first. A mismatch counts as
        // wholly different, which fails any limit below 1.
        if (a.size() != b.size())
            return 1.0;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
        return double(differing) / (a.width() * a.height());
    }
};

TEST_F(AboutWindow, HiddenAtStart)
{
    EXPECT_FALSE(AboutForm->isVisible());
    EXPECT_EQ(VisibleTopLevels(), 1);
}

TEST_F(AboutWindow, ClickShowsAndActivatesOneWindow)
{
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutForm));
    EXPECT_TRUE(AboutForm->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), AboutForm);

    // The main window takes the activation back, so the second click has to activate a window that
    // is already open.
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutForm));
    EXPECT_EQ(VisibleTopLevels(), 2);
    // Counts hidden windows too, so a second About form would be noticed even if it were never
    // shown.
    EXPECT_EQ(QApplication::topLevelWidgets().count(), 2);
}

TEST_F(AboutWindow, ClosingHidesAndTheNextClickShowsTheSameWindow)
{
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutForm));
    const QRect before = AboutForm->frameGeometry();
    TAboutForm* const same = AboutForm;

    AboutForm->close();
    // The form is used again below, so closing must hide it and not delete it.
    EXPECT_FALSE(AboutForm->isVisible());
    EXPECT_TRUE(MainForm->isVisible());

    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutForm));
    EXPECT_EQ(AboutForm, same);
    EXPECT_EQ(AboutForm->frameGeometry(), before);
    EXPECT_EQ(AboutForm->Label2->Caption(), u"ГЕКСАГРАФ"_s);
}

TEST_F(AboutWindow, ClickRestoresItWhenMinimised)
{
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutForm));
    AboutForm->showMinimized();
    // Minimising is up to the window system, so the state is waited for instead of being read at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([] { return AboutForm->isMinimized(); }, 5000));
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    ClickAbout();
    // Read without a wait: the click itself has to clear the minimised state, and only the
    // activation may come later.
    EXPECT_FALSE(AboutForm->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(AboutForm));
}

TEST_F(AboutWindow, EscapeClosesItAsTheCloseBoxDoes)
{
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutForm));
    int closed = 0;
    QObject::connect(AboutForm, &TForm::Closed, [&] { ++closed; });
    QTest::keyClick(AboutForm, Qt::Key_Escape);
    EXPECT_FALSE(AboutForm->isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(MainForm->isVisible());

    // The main window is closed only by its close box: Escape in it does nothing.
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    QTest::keyClick(MainForm, Qt::Key_Escape);
    EXPECT_TRUE(MainForm->isVisible());
}

TEST_F(AboutWindow, MainWindowKeepsWorkingWhileItIsOpen)
{
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutForm));
    EXPECT_FALSE(AboutForm->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    // The field starts with 1. Focus that arrives by Tab selects it, so the typed 23 replaces it
    // and does not make 123 or 231, which are out of range.
    MainForm->ValueEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(MainForm->ValueEdit, "23");
    QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return);
    EXPECT_EQ(CurrentNumber, 23);
    EXPECT_TRUE(AboutForm->isVisible());
}

TEST_F(AboutWindow, PicturesAreDrawnStretchedIntoTheirBoxes)
{
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutForm));
    for (TImage* image : {AboutForm->Image1, AboutForm->Image2}) {
        SCOPED_TRACE(image->objectName().toStdString());
        ASSERT_NE(image->Jpeg(), nullptr);
        EXPECT_TRUE(image->Stretch());
        const double dark = DarkShare(image);
        // A blank box would give a share near 0 and a solid black one 1, so the two limits
        // together ask for a real drawing.
        EXPECT_GT(dark, 0.03);
        EXPECT_LT(dark, 0.6);
        // The whole picture, squeezed to the box: a crop or a corner would differ nearly everywhere.
        const QImage fitted =
            image->Jpeg()->Bitmap().scaled(image->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(DifferingShare(image->grab().toImage(), fitted), 0.02);
    }
    // These are the pictures' own sizes, not those of their boxes.
    EXPECT_EQ(AboutForm->Image1->Jpeg()->Width(), 326);
    EXPECT_EQ(AboutForm->Image1->Jpeg()->Height(), 308);
    EXPECT_EQ(AboutForm->Image1->Jpeg()->Components(), 3);
    EXPECT_EQ(AboutForm->Image2->Jpeg()->Width(), 474);
    EXPECT_EQ(AboutForm->Image2->Jpeg()->Height(), 283);
}

TEST_F(AboutWindow, PaletteScreensGet256Colours)
{
    TJPEGImage picture = TJPEGImage::FromResource(u":/pictures/trigrams.jpg"_s);
    picture.SetPixelFormat(TJPEGImage::jf8Bit);
    const QImage& bitmap = picture.Bitmap();
    EXPECT_EQ(bitmap.format(), QImage::Format_Indexed8);
    EXPECT_LE(bitmap.colorCount(), 256);
    EXPECT_EQ(bitmap.size(), QSize(326, 308));
}

TEST_F(AboutWindow, TheAutomaticChoiceFollowsTheScreensDepth)
{
    const struct {
        int depth;
        QImage::Format format;
    } cases[] = {{1, QImage::Format_Indexed8}, {8, QImage::Format_Indexed8}, {15, QImage::Format_RGB32},
                 {16, QImage::Format_RGB32},   {24, QImage::Format_RGB32},   {32, QImage::Format_RGB32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + " bits");
        // Set before the picture is made, and each depth gets a new picture, so no bitmap made for
        // an earlier depth can answer for this one.
        SetScreenDepthForTest(c.depth);
        TJPEGImage picture = TJPEGImage::FromResource(u":/pictures/title.jpg"_s);
        EXPECT_EQ(picture.Bitmap().format(), c.format);
        EXPECT_EQ(picture.Bitmap().size(), QSize(474, 283));
    }
    // The loop only uses EXPECT, which carries on after a failure, so this line is reached and the
    // last case's 32 does not stay set for later tests.
    SetScreenDepthForTest(0);
}

TEST_F(AboutWindow, DamagedPictureLeavesTheBoxBlank)
{
    // The length is 4 escaped bytes, 11 characters and the closing NUL, 16 in all.
    TJPEGImage broken(QByteArray("\xFF\xD8\xFF\xE0 not really", 16));
    EXPECT_TRUE(broken.Bitmap().isNull());
    // Decoded() is true after a failure as well, so it is the null bitmap that tells a damaged
    // picture.
    EXPECT_TRUE(broken.Decoded());
    EXPECT_EQ(broken.Width(), 0);
}

}  // namespace
