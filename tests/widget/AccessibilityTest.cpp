// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshStart.h"
#include "ToldNews.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace {

// Reads the forms as a screen reader would, through Qt's accessibility interfaces, and compares
// names, roles, descriptions and values with what the windows show. The tests set the field's
// text, click Show and then ask the interfaces of the field, the button, the figure's box or the
// labels what they now say. The figure's news goes to the control that has the focus at the Show,
// so the order of setFocus, setText and click matters. The About form is never shown here: its
// controls are queried while hidden.
QString Accessible(QWidget* w, QAccessible::Text what)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    // A widget without an interface gives a text of its own, so a failure tells it apart from a
    // control whose name is empty.
    return face ? face->text(what) : u"<no interface>"_s;
}

class Accessibility : public FreshStart {
protected:
    void SetUp() override
    {
        FreshStart::SetUp();
        ShowMainWindow();
    }
};

TEST_F(Accessibility, EveryControlHasAName)
{
    const struct {
        QWidget* control;
        const char16_t* name;
    } cases[] = {
        {MainForm, u"ГЕКСАГРАФ"},
        {MainForm->ValueEdit, u"Номер гексаграммы"},
        {MainForm->ShowButton, u"Показать"},
        {MainForm->AboutButton, u"О программе..."},
        {MainForm->DrawPanel, u"Показанная гексаграмма"},
        {MainForm->DrawBox, u"Гексаграмма"},
        {AboutForm, u"О программе"},
        {AboutForm->Label2, u"ГЕКСАГРАФ"},
        {AboutForm->Label3, u"2026 г."},
        {AboutForm->Image1, u"Восемь триграмм вокруг знака инь-ян"},
        {AboutForm->Image2, u"Надпись ГЕКСАГРАФ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(Accessible(c.control, QAccessible::Name), QString::fromUtf16(c.name));
    }
    // Compared with the label's own caption, so the credit can be reworded without a change here.
    EXPECT_EQ(Accessible(AboutForm->Label1, QAccessible::Name), AboutForm->Label1->Caption());
}

TEST_F(Accessibility, FigureIsDescribedInWords)
{
    // The typed text serves twice: it goes into the field, and it is the name the number's label
    // must then have. Number 12 has three whole lines above three broken ones, and number 3 is not
    // symmetrical, so lines read from the bottom up would be caught.
    const struct {
        const char* typed;
        const char16_t* description;
    } cases[] = {
        {"12", u"Гексаграмма 12, черты сверху вниз: сплошная, сплошная, сплошная, прерванная, прерванная, прерванная"},
        {"3", u"Гексаграмма 3, черты сверху вниз: прерванная, сплошная, прерванная, прерванная, прерванная, сплошная"},
        {"1", u"Гексаграмма 1, черты сверху вниз: сплошная, сплошная, сплошная, сплошная, сплошная, сплошная"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("hexagram ") + c.typed);
        MainForm->ValueEdit->setText(QString::fromLatin1(c.typed));
        // click() runs the handler before it returns, so the descriptions can be read at once.
        MainForm->ShowButton->click();
        EXPECT_EQ(Accessible(MainForm->DrawBox, QAccessible::Description), QString::fromUtf16(c.description));
        EXPECT_EQ(Accessible(MainForm->ValueLabel, QAccessible::Name), QString::fromLatin1(c.typed));
    }
}

TEST_F(Accessibility, ControlsHaveTheRolesAndInterfacesOfTheirKinds)
{
    // A control is listed once for each interface it must offer: the field is there as a value and
    // again as editable text, the figure's box as an image and again as text.
    const struct {
        QWidget* control;
        QAccessible::Role role;
        QAccessible::InterfaceType interface;
    } cases[] = {
        {MainForm, QAccessible::Window, QAccessible::ActionInterface},
        // The About window is a dialog to a reader, which reads its texts as it opens.
        {AboutForm, QAccessible::Dialog, QAccessible::ActionInterface},
        {MainForm->ValueEdit, QAccessible::SpinBox, QAccessible::ValueInterface},
        {MainForm->ValueEdit, QAccessible::SpinBox, QAccessible::EditableTextInterface},
        {MainForm->DrawPanel, QAccessible::Grouping, QAccessible::ActionInterface},
        {MainForm->DrawBox, QAccessible::Graphic, QAccessible::ImageInterface},
        {MainForm->DrawBox, QAccessible::Graphic, QAccessible::TextInterface},
        {MainForm->ValueLabel, QAccessible::StaticText, QAccessible::TextInterface},
        {AboutForm->Label1, QAccessible::StaticText, QAccessible::TextInterface},
        {AboutForm->Image2, QAccessible::Graphic, QAccessible::ImageInterface},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.control);
        // An ASSERT, because the next lines use the pointer.
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), c.role);
        EXPECT_TRUE(face->interface_cast(c.interface));
    }
    // The field's arrows are stepped through its value, as a spin box's own are.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(MainForm->ValueEdit)->childCount(), 0);
}

TEST_F(Accessibility, LabelsReadTheirCaptions)
{
    MainForm->ValueEdit->setText(u"42"_s);
    MainForm->ShowButton->click();
    for (TLabel* label : {MainForm->ValueLabel, AboutForm->Label1, AboutForm->Label2, AboutForm->Label3}) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(label)->textInterface();
        EXPECT_EQ(text->text(0, text->characterCount()), label->Caption());
        // The end offset is exclusive, so 1 to 2 is the second character alone: the 2 of 42.
        EXPECT_EQ(text->text(1, 2), label->Caption().mid(1, 1));
    }
}

TEST_F(Accessibility, FieldValueFollowsItsText)
{
    // Fetched once and kept through the changes below, so it has to read and write the field's
    // present text and not a copy taken here.
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(MainForm->ValueEdit)->valueInterface();
    EXPECT_EQ(value->minimumValue(), 1);
    EXPECT_EQ(value->maximumValue(), 64);
    EXPECT_EQ(value->minimumStepSize(), 1);
    // Reading does not clamp: 99 is reported as 99 although the maximum is 64. The text is read by
    // the field's own number rules, so a leading space and a hexadecimal $3F are taken (3 * 16 +
    // 15 = 63). Text that is no number gives an invalid QVariant, not 0, which would pass for a
    // value.
    const struct {
        const char* text;
        QVariant value;
    } read[] = {{"12", 12}, {"+7", 7}, {" $3F", 63}, {"99", 99}, {"abc", QVariant()}, {"", QVariant()}};
    for (const auto& c : read) {
        SCOPED_TRACE("text " + Quoted(QString::fromLatin1(c.text)));
        MainForm->ValueEdit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(value->currentValue(), c.value);
    }
    // Writing does clamp, unlike reading: 99 becomes 64 and 0 becomes 1, and the field's text
    // changes with it.
    const struct {
        int set;
        const char* text;
    } written[] = {{30, "30"}, {99, "64"}, {0, "1"}};
    for (const auto& c : written) {
        SCOPED_TRACE("value set to " + std::to_string(c.set));
        value->setCurrentValue(c.set);
        EXPECT_EQ(MainForm->ValueEdit->Text(), QString::fromLatin1(c.text));
    }
}

// Edits made through the interface must be noticed just as typing is, or Show would keep the state
// that belonged to the old text. Each edit here moves the number across the edge of the range and
// so must switch the button.
TEST_F(Accessibility, EditingTheFieldIsAChangeOfIt)
{
    QAccessibleEditableTextInterface* edit =
        QAccessible::queryAccessibleInterface(MainForm->ValueEdit)->editableTextInterface();
    MainForm->ValueEdit->setText(u"65"_s);
    ASSERT_FALSE(MainForm->ShowButton->Enabled());
    // Offsets run from the start up to but not including the end: taking 1 to 2 out of 65 leaves
    // 6, which is in range.
    edit->deleteText(1, 2);
    EXPECT_EQ(MainForm->ValueEdit->Text(), u"6");
    EXPECT_TRUE(MainForm->ShowButton->Enabled());
    edit->insertText(0, u"-"_s);
    EXPECT_EQ(MainForm->ValueEdit->Text(), u"-6");
    EXPECT_FALSE(MainForm->ShowButton->Enabled());
    // Replaces both characters of -6.
    edit->replaceText(0, 2, u"12"_s);
    EXPECT_EQ(MainForm->ValueEdit->Text(), u"12");
    EXPECT_TRUE(MainForm->ShowButton->Enabled());
}

TEST_F(Accessibility, ShownFigureIsToldWhereTheFocusIs)
{
    const ToldNews news;
    MainForm->ValueEdit->setFocus();
    MainForm->ValueEdit->setText(u"12"_s);
    MainForm->ShowButton->click();
    EXPECT_EQ(news.On(MainForm->ValueEdit), Accessible(MainForm->DrawBox, QAccessible::Description));
    EXPECT_TRUE(MainForm->ValueEdit->hasFocus());

    // Told through the button that now has the focus; the field no longer carries an old figure.
    MainForm->ShowButton->setFocus();
    MainForm->ValueEdit->setText(u"3"_s);
    MainForm->ShowButton->click();
    EXPECT_TRUE(news.On(MainForm->ShowButton).startsWith(u"Гексаграмма 3,"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Announced, the news is not the button's description too: a reader would read it again
    // with the button as the focus reaches it. The field keeps it, for a reader who asks there.
    EXPECT_EQ(Accessible(MainForm->ShowButton, QAccessible::Description), QString());
    EXPECT_EQ(Accessible(MainForm->ValueEdit, QAccessible::Description), news.On(MainForm->ShowButton));
#else
    EXPECT_EQ(Accessible(MainForm->ValueEdit, QAccessible::Description), MainForm->ValueEdit->accessibleDescription());
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Asked about the field ("where am I"), a reader hears the figure shown, whatever number the field
// holds now, or why its number is refused. Told at the focus, a new description is the news, and
// only the same news again is announced: a reader that heard both would say it twice.
TEST_F(Accessibility, FieldKeepsTheLatestNewsAndTellsItOnce)
{
    const ToldNews news;
    auto fieldSays = [] { return Accessible(MainForm->ValueEdit, QAccessible::Description); };
    MainForm->ValueEdit->setFocus();
    MainForm->ValueEdit->setText(u"12"_s);
    QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return);
    const QString twelve = news.On(MainForm->ValueEdit);
    ASSERT_TRUE(twelve.startsWith(u"Гексаграмма 12,"));
    EXPECT_EQ(news.Count(), 1);
    QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return);
    EXPECT_EQ(news.Count(), 2) << "the same figure again, told again";
    EXPECT_EQ(news.On(MainForm->ValueEdit), twelve);

    MainForm->ValueEdit->setText(u"13"_s);
    EXPECT_EQ(fieldSays(), twelve) << "a number not yet shown";
    MainForm->ValueEdit->setText(u"65"_s);
    EXPECT_EQ(fieldSays(), MainForm->ValueEdit->accessibleDescription());
    EXPECT_EQ(news.Count(), 3);
    MainForm->ValueEdit->setText(u"13"_s);
    QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return);
    EXPECT_TRUE(fieldSays().startsWith(u"Гексаграмма 13,"));
    EXPECT_EQ(news.On(MainForm->ValueEdit), fieldSays());
    EXPECT_EQ(news.Count(), 4);
}
#endif

// A reader's review of the window reads text and names: the figure's text is what it shows.
TEST_F(Accessibility, FigureReadsAsItsDescription)
{
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(MainForm->DrawBox)->textInterface();
    // Before the first Show there is no figure, and so no text to read.
    EXPECT_EQ(text->characterCount(), 0);
    MainForm->ValueEdit->setText(u"12"_s);
    MainForm->ShowButton->click();
    const QString description = Accessible(MainForm->DrawBox, QAccessible::Description);
    // Here an end of -1 takes in the whole text.
    EXPECT_EQ(text->text(0, -1), description);
    // Laid over the picture, first character to last, left to right.
    const QRect box(MainForm->DrawBox->mapToGlobal(QPoint(0, 0)), MainForm->DrawBox->size());
    const QRect first = text->characterRect(0);
    const QRect last = text->characterRect(text->characterCount() - 1);
    EXPECT_EQ(first.topLeft(), box.topLeft());
    EXPECT_EQ(last.right(), box.right());
    EXPECT_TRUE(box.contains(first) && box.contains(last));
    // The centres keep the test clear of the borders between neighbouring characters.
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
    EXPECT_EQ(text->offsetAtPoint(last.center()), text->characterCount() - 1);
    // One pixel up and to the left of the box lies outside it, and -1 says that no character is
    // there.
    EXPECT_EQ(text->offsetAtPoint(box.topLeft() - QPoint(1, 1)), -1);
}

// A number Show refuses is explained where the focus is, with the numbers the field takes, once
// Show goes grey (that a reader hears it again at each Enter, the screen reader's test hears).
TEST_F(Accessibility, RefusedNumberIsExplained)
{
    const ToldNews news;
    const QString range = MainForm->ValueEdit->accessibleDescription();
    EXPECT_EQ(range, u"Номер от 1 до 64");
    MainForm->ValueEdit->setFocus();
    MainForm->ValueEdit->setText(u"12"_s);
    MainForm->ShowButton->click();
    ASSERT_TRUE(news.On(MainForm->ValueEdit).startsWith(u"Гексаграмма 12,"));
    for (const char16_t* refused : {u"65", u"0", u"abc", u""}) {
        SCOPED_TRACE("text " + Quoted(QString::fromUtf16(refused)));
        MainForm->ValueEdit->setText(u"12"_s);
        MainForm->ShowButton->click();
        MainForm->ValueEdit->setText(QString::fromUtf16(refused));
        EXPECT_EQ(news.On(MainForm->ValueEdit), range);
    }
    QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return);
    EXPECT_EQ(news.On(MainForm->ValueEdit), range);
    EXPECT_EQ(CurrentNumber, 12);
}

}  // namespace
