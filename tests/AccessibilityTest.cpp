/*
 * Checks the texts that assistive tools receive from the main and About windows. The fixture shows
 * the main window before each test, and both tests read a widget's name or description through one
 * helper that asks Qt's accessibility interface. One test compares fixed names, the other enters
 * numbers and compares the figure's description in words.
 */
#include "FreshStart.h"

#include <QAccessible>

namespace {

QString Accessible(QWidget* w, QAccessible::Text what)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    // A widget without an interface gives a marker text, so the comparison fails readably instead
    // of dereferencing null.
    return face ? face->text(what) : QStringLiteral("<no interface>");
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
    for (const auto& c : cases)
        EXPECT_EQ(Accessible(c.control, QAccessible::Name), QString::fromUtf16(c.name))
            << c.control->objectName().toStdString();
    // Compared with the label's own caption, so a change of that text needs no change here.
    EXPECT_EQ(Accessible(AboutForm->Label1, QAccessible::Name), AboutForm->Label1->Caption());
}

TEST_F(Accessibility, FigureIsDescribedInWords)
{
    const struct {
        const char* typed;
        const char16_t* description;
    } cases[] = {
        {"12", u"Гексаграмма 12, черты сверху вниз: сплошная, сплошная, сплошная, прерванная, прерванная, прерванная"},
        {"3", u"Гексаграмма 3, черты сверху вниз: прерванная, сплошная, прерванная, прерванная, прерванная, сплошная"},
        {"1", u"Гексаграмма 1, черты сверху вниз: сплошная, сплошная, сплошная, сплошная, сплошная, сплошная"},
    };
    // The cases share one window and expect different texts, so a description left over from the
    // previous number fails the next comparison.
    for (const auto& c : cases) {
        MainForm->ValueEdit->setText(QString::fromLatin1(c.typed));
        MainForm->ShowButton->click();
        EXPECT_EQ(Accessible(MainForm->DrawBox, QAccessible::Description), QString::fromUtf16(c.description));
        EXPECT_EQ(Accessible(MainForm->ValueLabel, QAccessible::Name), QString::fromLatin1(c.typed));
    }
}

}  // namespace
