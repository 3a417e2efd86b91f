// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Beep.h"
#include "platform/Keys.h"
#include "platform/SysUtils.h"
#include "platform/TSpinEdit.h"

#include "QtPrint.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A field limited to 1..64 in a window with a second control to move the focus to.
class SpinEditField : public ::testing::Test {
protected:
    // Everything the field does while being set up happens before OnChange is connected, so
    // changes starts empty. The focus is left on the other button, so a test that gives the focus
    // to the field makes it truly enter it, with a reason of the test's own choosing.
    void SetUp() override
    {
        // Russian writes the decimal separator as a comma; the typing test below accepts "," and
        // refuses "." to match.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        window.resize(200, 100);
        field = new TSpinEdit(&window);
        field->setGeometry(10, 10, 49, 22);
        field->setMinValue(1);
        field->setMaxValue(64);
        field->setValue(1);
        other = new QPushButton(&window);
        other->setGeometry(10, 50, 60, 25);
        QObject::connect(field, &TSpinEdit::OnChange, [this](TObject* sender) {
            EXPECT_EQ(sender, field);
            changes.push_back(field->Text());
        });
        SetBeepListener([this] { ++beeps; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);
    }

    // The beep listener holds this fixture's address, so it has to go before the fixture does.
    // Both it and the default locale outlive the test and would otherwise reach the next one.
    void TearDown() override
    {
        SetBeepListener(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    void Type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(field, c.toLatin1() ? c.toLatin1() : char(0), Qt::NoModifier);
    }

    // Goes through the keys rather than calling the field's paste, so its key handling is tried
    // too. Ctrl+A comes first so that the pasted text replaces whatever the previous case left.
    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    // Owns the field and the button as its child widgets, which is why the two pointers below are
    // never deleted here.
    QWidget window;
    TSpinEdit* field = nullptr;
    QPushButton* other = nullptr;
    // The field's text at each OnChange, oldest first. Tests clear it just before the step whose
    // changes they count.
    std::vector<QString> changes;
    int beeps = 0;
};

TEST_F(SpinEditField, ValueIsTheConversionOrTheMinimum)
{
    // A text that converts gives its number even outside 1..64: 99 and -3 come back as they are,
    // since reading does not clamp. Only a text that is no integer gives the minimum, 1; "1,5" is
    // one of these although each of its characters can be typed.
    const struct {
        const char16_t* text;
        int value;
    } cases[] = {{u"12", 12}, {u"99", 99}, {u"-3", -3}, {u"$10", 16}, {u"", 1}, {u"abc", 1}, {u"1,5", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Quoted(c.text));
        field->setText(QString::fromUtf16(c.text));
        EXPECT_EQ(field->Value(), c.value);
    }
}

TEST_F(SpinEditField, TypingFiltersCharactersAndBeepsForTheRest)
{
    field->setFocus(Qt::OtherFocusReason);
    field->clear();
    changes.clear();
    // Characters are judged one by one, not as a number: "12+-," converts to nothing, yet all five
    // are taken, with one change each.
    for (char c : std::string("12+-,"))
        QTest::keyClick(field, c);
    EXPECT_EQ(field->Text(), u"12+-,"_s);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(changes.size(), 5u);

    // Both Enter keys beep, as letters do. The last entry is a full-width seven, a digit to
    // Unicode but not to the field, so a filter built on QChar::isDigit would wrongly let it in.
    const struct {
        Qt::Key key;
        QString text;
    } refused[] = {{Qt::Key_A, u"a"_s},
                   {Qt::Key_Period, u"."_s},
                   {Qt::Key_Space, u" "_s},
                   {Qt::Key_Dollar, u"$"_s},
                   {Qt::Key_X, u"x"_s},
                   {Qt::Key_Return, u"\r"_s},
                   {Qt::Key_Enter, u"\r"_s},
                   {static_cast<Qt::Key>(0x41F), u"п"_s},
                   {static_cast<Qt::Key>(0xFF17), u"\uFF17"_s}};
    for (const auto& r : refused) {
        SCOPED_TRACE("typed " + Quoted(r.text));
        const int before = beeps;
        // The text is given beside the key because the char form of keyClick cannot carry the
        // Cyrillic or full-width characters. A click is a press and a release, and must beep once,
        // not twice.
        QTest::sendKeyEvent(QTest::Click, field, r.key, r.text, Qt::NoModifier);
        EXPECT_EQ(beeps, before + 1);
    }
    EXPECT_EQ(field->Text(), u"12+-,"_s);

    QTest::keyClick(field, Qt::Key_Backspace);  // a control character other than Enter passes
    EXPECT_EQ(field->Text(), u"12+-"_s);
    // One for each of the nine refused entries, so Backspace added none.
    EXPECT_EQ(beeps, 9);
}

// On Windows AltGr arrives as Ctrl+Alt: what it types is typed, and filtered as any typing is.
TEST_F(SpinEditField, CtrlAltCharactersAreTypedNotCommands)
{
    field->setFocus(Qt::OtherFocusReason);
    field->setText(u"1"_s);
    field->end(false);
    // beeps is what the one case adds, not a running total. The digit is there to show that
    // Ctrl+Alt does not merely swallow keys: "1" with the caret at its end becomes "12".
    const struct {
        Qt::Key key;
        QString text;
        const char16_t* after;
        int beeps;
    } cases[] = {
        {Qt::Key_At, u"@"_s, u"1", 1},
        {static_cast<Qt::Key>(0x20AC), u"\u20AC"_s, u"1", 1},
        {Qt::Key_BraceLeft, u"{"_s, u"1", 1},
        {Qt::Key_2, u"2"_s, u"12", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("AltGr " + Quoted(c.text));
        field->setText(u"1"_s);
        field->end(false);
        const int before = beeps;
        QTest::sendKeyEvent(QTest::Click, field, c.key, c.text, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(field->Text(), QString::fromUtf16(c.after));
        EXPECT_EQ(beeps - before, c.beeps);
    }
}

TEST_F(SpinEditField, EditingKeysEditWhateverTextTheyCarry)
{
    // X11 gives Delete the text "\x7f"; the keys edit as they do with no text at all.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool selected;  // the whole text, or else the caret at the start
        const char16_t* after;
    } cases[] = {{Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s, false, u"2"},
                 {Qt::Key_Delete, Qt::KeypadModifier, u"\x7f"_s, false, u"2"},
                 {Qt::Key_Delete, Qt::ShiftModifier, u"\x7f"_s, true, u""},
                 {Qt::Key_Backspace, Qt::NoModifier, u"\b"_s, true, u""},
                 {Qt::Key_Insert, Qt::ShiftModifier, QString(), true, u""},
                 {Qt::Key_End, Qt::NoModifier, u"\x7f"_s, true, u"12"}};
    field->setFocus(Qt::OtherFocusReason);
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // Shift+Delete cuts "12" into the clipboard, and two rows later Shift+Insert pastes.
        // Without this clearing it would put "12" back over the selection instead of replacing it
        // with nothing.
        QApplication::clipboard()->clear();
        field->setText(u"12"_s);
        if (c.selected)
            field->selectAll();
        else
            field->setCursorPosition(0);
        QTest::sendKeyEvent(QTest::Click, field, c.key, c.text, c.modifiers);
        EXPECT_EQ(field->Text(), QString::fromUtf16(c.after));
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditField, PasteAndCutTakeAnyText)
{
    // None of these goes through the typing filter: letters, spaces, "$" and Arabic-Indic digits
    // all arrive unchanged and without a beep. The last text is exactly as long as the field may
    // hold, so it must not be shortened either.
    const QString texts[] = {u"  $3F"_s, u"abc"_s, u"\u0661\u0662"_s, u"+7"_s, QString(TSpinEdit::MaxTextLength, u'7')};
    for (const QString& t : texts) {
        SCOPED_TRACE("pasted " + Quoted(t));
        changes.clear();
        Paste(t);
        EXPECT_EQ(field->Text(), t);
        EXPECT_FALSE(changes.empty());
    }
    EXPECT_EQ(beeps, 0);

    field->setText(u"123"_s);
    field->selectAll();
    changes.clear();
    // Cutting the whole text is one change, reported when the text is already empty.
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->Text(), QString());
    EXPECT_EQ(changes, std::vector<QString> {QString()});
    EXPECT_EQ(QApplication::clipboard()->text(), u"123"_s);
}

// However long a pasted text, the field holds no more than its bound, and converts as the whole
// text does: any number of leading spaces or zeros, or a text that is no number.
TEST_F(SpinEditField, HugePastesAreBoundedAndConvertAsTheyWere)
{
    // Ten megabytes where the length is what is tried; beyond the bound, any length is alike.
    const int ten = 10'000'000;
    const int longer = 100'000;
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"digits", QString(ten, u'7')},
        {"spaces, then 7", QString(ten, u' ') + u"7"_s},
        {"spaces, then junk", QString(longer, u' ') + u"7a"_s},
        {"zeros, then 42", QString(longer, u'0') + u"42"_s},
        {"spaces, +, zeros, 12", u"   +"_s + QString(longer, u'0') + u"12"_s},
        {"spaces, 0x, zeros, 3F", u" 0x"_s + QString(longer, u'0') + u"3F"_s},
        {"$, zeros, 40", u"$"_s + QString(longer, u'0') + u"40"_s},
        {"zeros, then x5", QString(longer, u'0') + u"x5"_s},
        {"zeros alone", QString(longer, u'0')},
        {"spaces alone", QString(longer, u' ')},
        {"spaces and zeros, then a letter", QString(longer / 2, u' ') + QString(longer / 2, u'0') + u"a"_s},
        {"a number, then spaces", u"12"_s + QString(longer, u' ')},
        {"letters", QString(longer, u'a')},
        {"one past the bound", QString(TSpinEdit::MaxTextLength, u' ') + u"9"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The conversion of the whole text is the yardstick for what the field holds. Simply
        // keeping the first MaxTextLength characters would fail: in "one past the bound" it would
        // keep the spaces and lose the 9. Nor may shortening turn a text that does not convert,
        // such as the endless sevens, into one that does.
        int whole = 0;
        const bool converts = TryStrToInt(c.text, whole);
        changes.clear();
        Paste(c.text);
        const QString held = field->Text();
        EXPECT_LE(held.size(), TSpinEdit::MaxTextLength);
        int value = 0;
        // Only the first 40 characters go into the failure message, as the held text can be long.
        // The numbers are compared only when there is one; after a failed conversion they mean
        // nothing.
        EXPECT_EQ(TryStrToInt(held, value), converts) << Quoted(held.left(40));
        if (converts) {
            EXPECT_EQ(value, whole);
        }
        // Shortening must be part of the paste: inserting the text and then cutting it down with a
        // second OnChange would fail here.
        EXPECT_EQ(changes.size(), 1u) << "one change for one paste";
        EXPECT_EQ(field->cursorPosition(), held.size());
    }
    const QString fits(TSpinEdit::MaxTextLength, u'5');
    Paste(fits);
    EXPECT_EQ(field->Text(), fits) << "a text within the bound is held as it is";
}

// However long the typing goes on, Undo keeps a bounded number of edits, and the caret stays where
// the typing left it when the older ones are forgotten.
TEST_F(SpinEditField, UndoKeepsABoundedNumberOfEdits)
{
    field->setFocus(Qt::OtherFocusReason);
    field->setText(u"1"_s);
    // 20,000 edits: each typed digit and each BackSpace is one.
    for (int i = 0; i < 10'000; ++i) {
        QTest::keyClick(field, Qt::Key_2);
        QTest::keyClick(field, Qt::Key_Backspace);
        // Each pair of keys brings back "1" with the caret after it, so a caret that shifts when
        // old edits are dropped is caught at the very edit that did it.
        ASSERT_EQ(field->cursorPosition(), 1) << "after edit " << i;
    }
    int undone = 0;
    // The second condition ends the loop if the history turns out unbounded; the check below then
    // fails instead of thousands of edits being undone first.
    while (field->isUndoAvailable() && undone <= 2 * TSpinEdit::UndoDepth) {
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        ++undone;
    }
    EXPECT_LE(undone, TSpinEdit::UndoDepth);
}

TEST_F(SpinEditField, LeavingClampsValuesOutOfRangeOnly)
{
    // Clamping needs a number that is out of range. "$FFFFFFFF" ends at 1, not 64, because as a
    // 32-bit integer it is -1. "abc", the empty text and "1,5" stay as typed although Value()
    // reads them as 1, and "007" stays too: 7 is in range, and the text is not rewritten in a
    // tidier form.
    const struct {
        const char16_t* typed;
        const char16_t* after;
    } cases[] = {{u"99", u"64"}, {u"0", u"1"},     {u"-3", u"1"}, {u"$FFFFFFFF", u"1"}, {u"2147483647", u"64"},
                 {u"12", u"12"}, {u"abc", u"abc"}, {u"", u""},    {u"1,5", u"1,5"},     {u"007", u"007"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("left at " + Quoted(c.typed));
        field->setFocus(Qt::OtherFocusReason);
        field->setText(QString::fromUtf16(c.typed));
        // setText is itself a change, so it is dropped here; what is counted afterwards comes from
        // leaving alone.
        changes.clear();
        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field->Text(), QString::fromUtf16(c.after));
        const bool clamped = QString::fromUtf16(c.typed) != QString::fromUtf16(c.after);
        EXPECT_EQ(changes.size(), clamped ? 1u : 0u);
    }
}

// Qt takes the focus from the field here as well, but with the reason that the active window
// changed. If that counted as leaving, the text would become "64" while the user only glanced at
// another window.
TEST_F(SpinEditField, SwitchingWindowsIsNotLeavingTheField)
{
    field->setFocus(Qt::OtherFocusReason);
    field->setText(u"99"_s);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_EQ(field->Text(), u"99"_s);
}

TEST_F(SpinEditField, ArrowsAndKeysStepWithinTheBounds)
{
    // A step reads the value, moves it by one and then brings it into 1..64. The empty text reads
    // as 1 and steps up to 2; 99 down is 98, so 64; -5 up is -4, so 1. At either end of the int
    // range the step must not wrap: 2147483647 up has to give 64, where a wrapped, negative sum
    // would give 1.
    const struct {
        const char16_t* start;
        int direction;
        const char16_t* after;
    } cases[] = {{u"1", +1, u"2"},
                 {u"64", +1, u"64"},
                 {u"1", -1, u"1"},
                 {u"10", -1, u"9"},
                 {u"", +1, u"2"},
                 {u"abc", +1, u"2"},
                 {u"", -1, u"1"},
                 {u"99", +1, u"64"},
                 {u"99", -1, u"64"},
                 {u"-5", +1, u"1"},
                 {u"2147483647", +1, u"64"},
                 {u"-2147483648", -1, u"1"},
                 {u"$7FFFFFFF", +1, u"64"}};
    for (const auto& c : cases) {
        for (bool mouse : {false, true}) {
            SCOPED_TRACE(Quoted(c.start) + (c.direction > 0 ? " up" : " down") + (mouse ? " by mouse" : " by key"));
            field->setText(QString::fromUtf16(c.start));
            changes.clear();
            if (mouse)
                QTest::mouseClick(c.direction > 0 ? field->UpButton() : field->DownButton(), Qt::LeftButton);
            else
                QTest::keyClick(field, c.direction > 0 ? Qt::Key_Up : Qt::Key_Down);
            EXPECT_EQ(field->Text(), QString::fromUtf16(c.after));
        }
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditField, HoldingAnArrowRepeatsAfter400ThenEvery100Ms)
{
    // The timing is read from what the field programs its timer with, not from a clock, so a
    // loaded machine can make the steps late but never makes this test wrong.
    const QList<QTimer*> timers = field->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    // The timer is found only by being the field's one direct QTimer child. A second such timer in
    // the field would fail this test and could mislead the next one, which takes the first it
    // finds.
    ASSERT_EQ(timers.size(), 1);
    const QTimer* repeat = timers.first();
    // The 5000 ms is only how long to wait before giving up, not a measure of the pace.
    const auto stepped = [&](int value) { return QTest::qWaitFor([&] { return field->Value() == value; }, 5000); };

    field->setText(u"1"_s);
    QTest::mousePress(field->UpButton(), Qt::LeftButton);
    EXPECT_EQ(field->Value(), 2);  // the first step comes with the press
    EXPECT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), 400);
    // The first repeat switches the interval from 400 to 100, and later ones must keep it there,
    // so three steps are looked at rather than one.
    for (int value = 3; value <= 5; ++value) {
        ASSERT_TRUE(stepped(value));
        EXPECT_TRUE(repeat->isActive()) << value;
        EXPECT_EQ(repeat->interval(), 100) << value;
    }
    QTest::mouseRelease(field->UpButton(), Qt::LeftButton);
    EXPECT_FALSE(repeat->isActive());  // stops on release
}

// A held arrow steps only while it is down: slid off, it stops stepping, and back on it, it goes on;
// shown up while the button is still held (as a grab lost to another window leaves it), it steps no more.
TEST_F(SpinEditField, HeldArrowStepsOnlyWhileItIsDown)
{
    QTimer* repeat = field->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).first();
    // Counts the timer's turns whether or not the field steps on them, which lets the test show
    // that turns passed and nothing moved.
    int ticks = 0;
    QObject::connect(repeat, &QTimer::timeout, [&] { ++ticks; });
    QAbstractButton* up = field->UpButton();
    // A move event names no button as its cause but lists the left one as held; without that,
    // QAbstractButton would not take it as a drag that lifts or lowers the arrow.
    const auto slide = [up](QPoint to) {
        QMouseEvent moved(QEvent::MouseMove, to, up->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(up, &moved);
    };
    // Three of the repeat's turns pass, counted as they come, however late a loaded machine runs them.
    const auto threeTurns = [&] {
        const int from = ticks;
        // A stopped timer cannot step, so it passes at once: the field may either stop its timer
        // or let it run idle while the arrow is up.
        return !repeat->isActive() || QTest::qWaitFor([&] { return ticks >= from + 3; }, 10000);
    };

    field->setText(u"1"_s);
    QTest::mousePress(up, Qt::LeftButton);
    ASSERT_EQ(field->Value(), 2);
    slide(QPoint(up->width() + 20, up->height() / 2));
    ASSERT_FALSE(up->isDown());
    ASSERT_TRUE(threeTurns());
    EXPECT_EQ(field->Value(), 2) << "stepped with the pointer off the arrow";

    slide(QPoint(up->width() / 2, up->height() / 2));
    ASSERT_TRUE(up->isDown());
    EXPECT_EQ(field->Value(), 3) << "the step that comes with the arrow going down again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->Value() == 4; }, 10000));

    // Raises the arrow without any release event. The timer must still be running afterwards, or
    // the wait below would return at once and prove nothing.
    up->setDown(false);
    ASSERT_TRUE(repeat->isActive());
    const int value = field->Value();
    ASSERT_TRUE(threeTurns());
    EXPECT_EQ(field->Value(), value) << "stepped with the arrow up";
    QTest::mouseRelease(up, Qt::LeftButton);
}

// The arrows are the style's own: each, up or held down, is drawn as Qt's tool button with that
// arrow is drawn in its place.
TEST_F(SpinEditField, ArrowsLookAsToolButtonsWithArrowsDo)
{
    const struct {
        const char* name;
        QAbstractButton* arrow;
        Qt::ArrowType type;
    } arrows[] = {{"up", field->UpButton(), Qt::UpArrow}, {"down", field->DownButton(), Qt::DownArrow}};
    for (const auto& a : arrows) {
        // Made a child of the field with the arrow's own geometry, so that the style, palette and
        // size that shape the drawing are the same for both. The images are compared pixel for
        // pixel.
        QToolButton reference(field);
        reference.setArrowType(a.type);
        reference.setFocusPolicy(Qt::NoFocus);
        reference.setGeometry(a.arrow->geometry());
        for (bool down : {false, true}) {
            SCOPED_TRACE(std::string(a.name) + (down ? ", held down" : ", up"));
            a.arrow->setDown(down);
            reference.setDown(down);
            EXPECT_EQ(a.arrow->grab().toImage(), reference.grab().toImage());
        }
        a.arrow->setDown(false);
    }
}

// Inside a two-pixel inset the arrows share the height; an odd pixel goes to the upper arrow.
TEST_F(SpinEditField, ArrowsSplitTheInnerHeightUpperFirst)
{
    // At height 23 the inner height is 19: the upper arrow takes 10 rows, 2 to 11, and the lower
    // one 9, from 12 to 20, leaving rows 21 and 22 as the inset. At height 22 each gets 9.
    for (int height : {21, 22, 23, 33}) {
        SCOPED_TRACE("field height " + std::to_string(height));
        field->resize(49, height);
        const QRect up = field->UpButton()->geometry();
        const QRect down = field->DownButton()->geometry();
        const int inner = height - 4;
        EXPECT_EQ(up.top(), 2);
        EXPECT_EQ(up.height(), (inner + 1) / 2);
        EXPECT_EQ(down.top(), up.bottom() + 1);
        EXPECT_EQ(down.height(), inner / 2);
        EXPECT_EQ(up.left(), down.left());
        // QRect::right() is the last column inside, so a field 49 wide has its arrows end at
        // column 46, two short of the edge.
        EXPECT_EQ(up.right(), field->width() - 3);
    }
}

TEST_F(SpinEditField, FocusOtherThanByMouseSelectsAll)
{
    field->setText(u"42"_s);
    field->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(field->selectedText(), u"42"_s);

    // Setting the focus on a widget that already has it does nothing, so the button takes it
    // between the tries.
    other->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(field->selectedText(), QString());

    other->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::ShortcutFocusReason);
    EXPECT_EQ(field->selectedText(), u"42"_s);
}

TEST_F(SpinEditField, KeyDownComesFirstWithKeyCodeAndShiftState)
{
    field->setFocus(Qt::OtherFocusReason);
    field->clear();
    std::vector<std::pair<WORD, TShiftState>> seen;
    std::vector<QString> textWhenSeen;
    QObject::connect(field, &TSpinEdit::OnKeyDown, [&](TObject* sender, WORD& key, TShiftState shift) {
        EXPECT_EQ(sender, field);
        // QTest presses Shift, Ctrl and Alt as keys of their own around a modified key. Those
        // arrive with code 0 and would spoil the count of four.
        if (key == 0)  // the modifier keys themselves
            return;
        seen.emplace_back(key, shift);
        textWhenSeen.push_back(field->Text());
    });
    QTest::keyClick(field, Qt::Key_5);
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_Up, Qt::AltModifier);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, '5');
    EXPECT_EQ(textWhenSeen[0], QString());  // before the character reached the field
    EXPECT_EQ(seen[1], std::make_pair(WORD(VK_RETURN), TShiftState(ShiftStateFlag::ssShift)));
    // The keypad's Enter gives the same code as Return, and the keypad modifier leaves no trace in
    // the shift state.
    EXPECT_EQ(seen[2], std::make_pair(WORD(VK_RETURN), TShiftState(ShiftStateFlag::ssCtrl)));
    EXPECT_EQ(seen[3], std::make_pair(WORD(VK_UP), TShiftState(ShiftStateFlag::ssAlt)));
}

}  // namespace
