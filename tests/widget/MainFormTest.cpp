// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshStart.h"

#include "hexagrams/HexagramPainter.h"
#include "hexagrams/MemoryRaster.h"
#include "platform/desktop/Beep.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Counts the paint events that each of some widgets receives.
class PaintCounter : public QObject {
public:
    // Counting begins here: paints that came before the counter was made are not included.
    explicit PaintCounter(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }

    int Of(const QWidget* w) const
    {
        // Looked up with find, since operator[] would add an entry and cannot be used in a const
        // method. A widget not painted yet gives 0.
        const auto found = counts_.find(w);
        return found == counts_.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts_[watched];
        // False passes the event on to the widget. True would swallow it, and the widget would be
        // counted but never painted.
        return false;
    }

private:
    // Keyed by QObject because that is what eventFilter is given. The pointers serve only as keys
    // and are not followed.
    std::map<const QObject*, int> counts_;
};

// A fresh start with the main window shown, in a locale whose decimal separator is a comma.
class MainWindow : public FreshStart {
protected:
    void SetUp() override
    {
        // The locale and the silent listener are set before the base's set-up, so both are already
        // in force while it runs.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        SetBeepListener([] { /* silent: these tests count no beeps */ });
        FreshStart::SetUp();
        ShowMainWindow();
    }

    void TearDown() override
    {
        // Undone in the reverse order: the base is torn down while the listener and the locale
        // still hold. Both are global and would otherwise reach into later tests.
        FreshStart::TearDown();
        SetBeepListener(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    static void Paste(const QString& text)
    {
        // Goes the user's way, through the clipboard and the keys. Ctrl+A comes first so that the
        // paste replaces whatever the field held.
        QApplication::clipboard()->setText(text);
        MainForm->ValueEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(MainForm->ValueEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(MainForm->ValueEdit, Qt::Key_V, Qt::ControlModifier);
    }

    static void PressEnter(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        MainForm->ValueEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return, modifiers);
    }

    // The box's bitmap is exactly the figure of `n`.
    static void ExpectFigure(HexagramNumber n)
    {
        const QImage& bitmap = MainForm->DrawBox->Bitmap();
        // A null bitmap is 0 by 0 and would pass the loops below without one comparison, so the
        // size is checked first. A failed ASSERT in this helper ends the helper only, and the test
        // that called it goes on.
        ASSERT_EQ(bitmap.size(), MainForm->DrawBox->size());
        MemoryRaster expected(bitmap.width(), bitmap.height());
        PaintHexagram(expected, n, bitmap.width(), bitmap.height());
        // The mask drops the alpha byte, which QImage sets to 0xFF for opaque pixels: black is
        // read as 0xFF000000 and compared as 0.
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                ASSERT_EQ(bitmap.pixel(x, y) & 0xFFFFFF, expected.Pixel(x, y)) << n << " at " << x << ',' << y;
    }

    // The Show button's access key.
    static void AltPe()
    {
        // Sent to whichever widget has the focus, as a real key press would be. Qt gives a
        // letter's key the code of its capital, here П, while the text carries the small letter.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(0x41F), u"п"_s,
                            Qt::AltModifier);
    }

    // A button clicked by its access key shows itself pressed for a moment first.
    static bool ShowsSoon(HexagramNumber n)
    {
        // Runs the event loop until the number arrives, and gives false after 5 seconds without
        // it.
        return QTest::qWaitFor([n] { return CurrentNumber == n; }, 5000);
    }

    static bool Shown() { return MainForm->DrawPanel->isVisible(); }
};

TEST_F(MainWindow, StartsWithOneAndNothingShown)
{
    EXPECT_EQ(MainForm->ValueEdit->Text(), u"1"_s);
    EXPECT_TRUE(MainForm->ShowButton->Enabled());
    EXPECT_FALSE(MainForm->DrawPanel->isVisible());
    // isHidden() tells the widget's own state, while isVisible() is also false for a child whose
    // parent is hidden.
    EXPECT_TRUE(MainForm->DrawBox->isHidden());
    EXPECT_TRUE(MainForm->ValueLabel->isHidden());
    // 0 lies outside the numbers 1 to 64 and means that none has been shown.
    EXPECT_EQ(CurrentNumber, 0);
    EXPECT_EQ(MainForm->windowTitle(), u"ГЕКСАГРАФ"_s);
    EXPECT_EQ(QApplication::focusWidget(), MainForm->ValueEdit);
}

TEST_F(MainWindow, ShowDisplaysTheNumberAndItsFigure)
{
    QTest::mouseClick(MainForm->ShowButton, Qt::LeftButton);
    EXPECT_TRUE(MainForm->DrawPanel->isVisible());
    EXPECT_TRUE(MainForm->DrawBox->isVisible());
    EXPECT_TRUE(MainForm->ValueLabel->isVisible());
    EXPECT_EQ(MainForm->ValueLabel->Caption(), u"1"_s);
    EXPECT_EQ(CurrentNumber, 1);
    ExpectFigure(1);

    // What reaches the screen is the bitmap, pixel for pixel.
    const QImage onScreen = MainForm->DrawBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // QImage's comparison takes the format into account too, hence the conversion of the grab
    // above.
    EXPECT_EQ(onScreen, MainForm->DrawBox->Bitmap());
}

TEST_F(MainWindow, PanelHasARaisedOuterAndALoweredInnerBevelOnePixelEach)
{
    QTest::mouseClick(MainForm->ShowButton, Qt::LeftButton);
    const QImage drawn = MainForm->DrawPanel->grab().toImage();
    const QPalette& palette = MainForm->DrawPanel->palette();
    const QRgb light = palette.color(QPalette::Light).rgb();
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    const QRgb face = palette.color(QPalette::Window).rgb();
    // The three colours must differ from one another, or a missing or reversed bevel could pass
    // for a right one.
    ASSERT_NE(light, dark);
    ASSERT_NE(light, face);
    ASSERT_NE(dark, face);

    // Ring 0 is the outer bevel, ring 1 the inner one, ring 2 the face inside them.
    const struct {
        int ring;
        QRgb topLeft, bottomRight;
    } rings[] = {{0, light, dark}, {1, dark, light}, {2, face, face}};
    // In a panel 497 pixels wide, ring 1 has its left edge at x 1 and its right edge at x 495, and
    // its top and bottom are checked from x 2 to 494.
    const int w = drawn.width(), h = drawn.height();
    for (const auto& r : rings) {
        // Along each edge, clear of the corners where two edges meet.
        for (int x = r.ring + 1; x < w - 1 - r.ring; ++x) {
            ASSERT_EQ(drawn.pixel(x, r.ring), r.topLeft) << "ring " << r.ring << " top at x " << x;
            ASSERT_EQ(drawn.pixel(x, h - 1 - r.ring), r.bottomRight) << "ring " << r.ring << " bottom at x " << x;
        }
        for (int y = r.ring + 1; y < h - 1 - r.ring; ++y) {
            ASSERT_EQ(drawn.pixel(r.ring, y), r.topLeft) << "ring " << r.ring << " left at y " << y;
            ASSERT_EQ(drawn.pixel(w - 1 - r.ring, y), r.bottomRight) << "ring " << r.ring << " right at y " << y;
        }
    }
}

// Each text is pasted, the button's state is compared, and then Enter is pressed whether or not
// Show is enabled. A refused text must therefore also fail to show anything.
TEST_F(MainWindow, TextDecidesWhetherShowIsEnabled)
{
    // A table laid out by hand, related cases on a line.
    // clang-format off
    const struct {
        // Spaces are taken before the number but not after it, and a tab not at all. A leading
        // zero does not make a number octal: 0012 is 12. 2147483648 is one more than a signed
        // 32-bit integer holds. $100000040 is 2 to the 32nd plus 64, so a reader that kept only
        // the low 32 bits would wrongly accept it as 64.
        QString text;
        bool enabled;
        int shown;
    } cases[] = {
        {u"0"_s, false, 0},     {u"65"_s, false, 0},   {u"-3"_s, false, 0},
        {QString(), false, 0},   {u"1,5"_s, false, 0},  {u"7 "_s, false, 0},
        {u"\t7"_s, false, 0},   {u"\uFF17"_s, false, 0}, {u"-$10"_s, false, 0},
        {u"2147483648"_s, false, 0}, {u"$100000040"_s, false, 0},
        {u"+7"_s, true, 7},     {u" 7"_s, true, 7},    {u"$3F"_s, true, 63},
        {u"0x40"_s, true, 64},  {u"x1"_s, true, 1},    {u"0012"_s, true, 12},
        {u"64"_s, true, 64},    {u"$0000000000000001"_s, true, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE("pasted " + Quoted(c.text));
        BuildHexagramIndex();
        Paste(c.text);
        EXPECT_EQ(MainForm->ShowButton->Enabled(), c.enabled);
        PressEnter();
        EXPECT_EQ(CurrentNumber, c.shown);
        // A refused text has no caption or figure of its own to compare.
        if (c.shown != 0) {
            EXPECT_EQ(MainForm->ValueLabel->Caption(), QString::number(c.shown));
            ExpectFigure(c.shown);
        }
    }
}

TEST_F(MainWindow, TypingFollowsTheSameRule)
{
    MainForm->ValueEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(MainForm->ValueEdit, "1,5");
    // The field takes the comma as typed. It is the button, not the field, that refuses the
    // number.
    EXPECT_EQ(MainForm->ValueEdit->Text(), u"1,5"_s);
    EXPECT_FALSE(MainForm->ShowButton->Enabled());
    // Selected first, so that 99 replaces the old text and is not added to it.
    MainForm->ValueEdit->selectAll();
    QTest::keyClicks(MainForm->ValueEdit, "99");
    EXPECT_FALSE(MainForm->ShowButton->Enabled());
    // Leaving the field brings an out-of-range number to the nearest end: 99 becomes 64, and that
    // change enables Show again. Until then the typed 99 stands and the button is grey.
    MainForm->AboutButton->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(MainForm->ValueEdit->Text(), u"64"_s);
    EXPECT_TRUE(MainForm->ShowButton->Enabled());
}

TEST_F(MainWindow, EnterActsAsShowWhateverTheModifiers)
{
    // Each row has a number of its own, so a figure left from the row before cannot pass.
    const struct {
        const char* name;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Enter", "12", Qt::NoModifier},
                 {"Shift+Enter", "5", Qt::ShiftModifier},
                 {"Ctrl+Enter", "40", Qt::ControlModifier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + c.text);
        Paste(QString::fromLatin1(c.text));
        PressEnter(c.modifiers);
        EXPECT_EQ(CurrentNumber, QString::fromLatin1(c.text).toInt());
        ExpectFigure(CurrentNumber);
    }
    // The keypad's Enter is a key of its own in Qt, Key_Enter and not Key_Return, so it needs its
    // own check.
    Paste(u"38"_s);
    QTest::keyClick(MainForm->ValueEdit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(CurrentNumber, 38);
}

// The field refuses the character Enter types, with the beep, whether or not Enter shows.
TEST_F(MainWindow, EnterBeepsAsItShows)
{
    int beeps = 0;
    SetBeepListener([&] { ++beeps; });
    Paste(u"12"_s);
    PressEnter();
    EXPECT_EQ(CurrentNumber, 12);
    // Exactly one: the paste before it must be silent.
    EXPECT_EQ(beeps, 1);
    Paste(u"0"_s);
    PressEnter();
    // The refused 0 leaves the earlier 12 in place, yet Enter still beeps.
    EXPECT_EQ(CurrentNumber, 12);
    EXPECT_EQ(beeps, 2);
    // The counting listener refers to the local counter, so it has to be replaced before the test
    // ends.
    SetBeepListener([] { /* silent again, as the fixture has it */ });
}

TEST_F(MainWindow, DisabledShowDoesNothing)
{
    // A number out of range turns Show off. The mouse, Enter and the access key are then each
    // tried against it.
    Paste(u"0"_s);
    ASSERT_FALSE(MainForm->ShowButton->Enabled());
    QTest::mouseClick(MainForm->ShowButton, Qt::LeftButton);
    PressEnter();
    AltPe();
    // A button clicked by its access key is pressed first and clicked as it is let go.
    EXPECT_TRUE(QTest::qWaitFor([] { return !MainForm->ShowButton->isDown(); }, 5000));
    EXPECT_EQ(CurrentNumber, 0);
    EXPECT_FALSE(Shown());
}

TEST_F(MainWindow, AccessKeyAndButtonKeysShow)
{
    Paste(u"11"_s);
    AltPe();  // Alt+П
    // The click by access key comes after a delay, so the number is waited for. The keys pressed
    // on the button itself, below, act at once.
    EXPECT_TRUE(ShowsSoon(11)) << CurrentNumber;

    Paste(u"12"_s);
    MainForm->ShowButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(MainForm->ShowButton, Qt::Key_Space);
    EXPECT_EQ(CurrentNumber, 12);

    Paste(u"13"_s);
    MainForm->ShowButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(MainForm->ShowButton, Qt::Key_Return);
    EXPECT_EQ(CurrentNumber, 13);
    QTest::keyClick(MainForm->ShowButton, Qt::Key_Return, Qt::ShiftModifier);  // not a click on the button
    EXPECT_EQ(CurrentNumber, 13);
}

TEST_F(MainWindow, EditingAfterAShowLeavesTheFigure)
{
    Paste(u"12"_s);
    PressEnter();
    // A copy of the pixels, since Bitmap() returns a reference to the box's own image.
    const QImage before = MainForm->DrawBox->Bitmap().copy();
    Paste(u"13"_s);
    QTest::keyClick(MainForm->ValueEdit, Qt::Key_Up);
    Paste(u"junk"_s);
    EXPECT_EQ(CurrentNumber, 12);
    EXPECT_EQ(MainForm->ValueLabel->Caption(), u"12"_s);
    EXPECT_EQ(MainForm->DrawBox->Bitmap(), before);
}

TEST_F(MainWindow, NothingIsPaintedBeforeTheFirstShow)
{
    MainForm->hide();
    MainForm->show();
    // Sent directly, so the test does not depend on when the window system activates the window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(MainForm, &activate);
    int paints = 0;
    QObject::connect(MainForm, &TForm::OnPaint, [&] { ++paints; });
    // update() only asks for a paint, which comes later from the event loop, hence the wait below.
    MainForm->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints >= 1; }, 5000));
    EXPECT_TRUE(MainForm->DrawBox->Bitmap().isNull());
    EXPECT_FALSE(Shown());
}

TEST_F(MainWindow, ShowActivateAndPaintRedrawTheLastNumber)
{
    Paste(u"12"_s);
    PressEnter();
    // Leaves the field at 50 while 12 is on show, so a redraw that took its number from the field
    // would be caught.
    Paste(u"50"_s);  // typed, not shown
    // Draws over the figure, so ExpectFigure can pass afterwards only if the event in question has
    // redrawn it.
    auto spoil = [] { MainForm->DrawBox->Canvas()->Rectangle(0, 0, 400, 400); };

    // The traces last to the end of the test, so a failure in the paint step lists the show and
    // activate steps as well. The innermost one names the step that failed.
    SCOPED_TRACE("show");
    spoil();
    MainForm->hide();
    MainForm->show();
    ExpectFigure(12);

    SCOPED_TRACE("activate");
    spoil();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(MainForm, &activate);
    ExpectFigure(12);

    SCOPED_TRACE("paint");
    // A window that is not exposed gets no paint events, and the wait below would run out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    spoil();
    int paints = 0;
    QObject::connect(MainForm, &TForm::OnPaint, [&] { ++paints; });
    MainForm->update(0, 0, 10, 10);  // the form's own client area
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints >= 1; }, 5000));
    ExpectFigure(12);
}

// A screen reader hears the figure when a new number is shown, not again whenever the window is
// activated or repainted, wherever the focus has gone: the control that had it at the Show keeps the news.
TEST_F(MainWindow, OnlyANewNumberIsNewsForAScreenReader)
{
    auto told = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    };
    Paste(u"12"_s);
    PressEnter();
    const QString news = told(MainForm->ValueEdit);
    ASSERT_TRUE(news.startsWith(u"Гексаграмма 12,")) << news.toStdString();

    // The focus moves away before the window is activated and repainted. If either told the figure
    // again, the news would turn up on the button.
    MainForm->ShowButton->setFocus(Qt::TabFocusReason);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(MainForm, &activate);
    int paints = 0;
    QObject::connect(MainForm, &TForm::OnPaint, [&] { ++paints; });
    MainForm->update(0, 0, 10, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints >= 1; }, 5000));
    EXPECT_EQ(told(MainForm->ShowButton), QString()) << "told again on a repaint";
    EXPECT_EQ(told(MainForm->ValueEdit), news);

    // A new number must still be told, now through the button that has the focus. This shows that
    // the silence above was not simply a button that never carries news.
    MainForm->ValueEdit->setText(u"13"_s);
    MainForm->ShowButton->click();
    EXPECT_TRUE(told(MainForm->ShowButton).startsWith(u"Гексаграмма 13,"));
}

TEST_F(MainWindow, RepaintingChildrenDoesNotRaiseOnPaint)
{
    const std::initializer_list<QWidget*> children {MainForm->DrawBox, MainForm->DrawPanel, MainForm->ValueLabel,
                                                    MainForm->ValueEdit, MainForm->ShowButton};
    // Made before the Show, so that the repaints it causes are counted and can be waited for.
    PaintCounter painted(children);
    Paste(u"12"_s);
    PressEnter();
    // The Show's own repaints first.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return painted.Of(MainForm->DrawBox) && painted.Of(MainForm->ValueLabel); }, 5000));
    // Counted only from here, once the box and the label have been painted for the Show.
    int paints = 0;
    QObject::connect(MainForm, &TForm::OnPaint, [&] { ++paints; });
    const auto repainted = [&](QWidget* child, int since) {
        return QTest::qWaitFor([&] { return painted.Of(child) > since; }, 5000);
    };
    for (QWidget* child : children) {
        SCOPED_TRACE(child->objectName().toStdString());
        // Taken before update(), so that the paint it asks for is sure to count as a new one.
        const int since = painted.Of(child);
        child->update();
        EXPECT_TRUE(repainted(child, since));
        EXPECT_EQ(paints, 0);
    }
    const int box = painted.Of(MainForm->DrawBox);
    MainForm->DrawBox->Canvas()->Rectangle(0, 0, 1, 1);  // a changed bitmap shows itself, alone
    EXPECT_TRUE(repainted(MainForm->DrawBox, box));
    EXPECT_EQ(paints, 0);

    // Idle, the field focused with its caret blinking: two blinks, and the window is not painted again.
    const int field = painted.Of(MainForm->ValueEdit);
    // More than field + 1 means at least two further paints: from a count of 7 the wait ends at 9.
    EXPECT_TRUE(repainted(MainForm->ValueEdit, field + 1));
    EXPECT_LE(paints, 2);
}

}  // namespace
