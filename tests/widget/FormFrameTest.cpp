// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every form's window is sized and placed as its .ui says: the ui library's forms are listed
// by the build (AllForms.h), and each one's numbers are read from its .ui, never copied here.
// Run at 96 and at 144 dpi (QT_FONT_DPI).
#include "AllForms.h"
#include "QtPrint.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>

namespace {

struct FormCase {
    const char* name;
    const char* uiFile;
    std::function<TForm*()> make;
};

const FormCase allForms[] = {
#define FORM(name, uiFile) {#name, uiFile, [] { return static_cast<TForm*>(NewForm<T##name>()); }},
    FOR_EACH_FORM(FORM)
#undef FORM
};

// The top-level widget's name and its integer properties (Left, Top, ClientWidth, ...).
struct UiWindow {
    QString name;
    std::map<std::string, int> numbers;
};

UiWindow ReadWindow(const char* path)
{
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QXmlStreamReader xml(&file);
    UiWindow window;
    int depth = 0;  // of <widget> elements
    std::string property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget") {
            if (++depth == 1)
                window.name = xml.attributes().value(QLatin1StringView("name")).toString();
        } else if (xml.isEndElement() && xml.name() == u"widget") {
            --depth;
        } else if (depth == 1 && xml.isStartElement() && xml.name() == u"property") {
            property = xml.attributes().value(QLatin1StringView("name")).toString().toStdString();
        } else if (depth == 1 && xml.isStartElement() && xml.name() == u"number") {
            window.numbers[property] = xml.readElementText().toInt();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return window;
}

class FormFrame : public ::testing::TestWithParam<FormCase> { };

TEST_P(FormFrame, SizedAndPlacedAsItsLayoutSays)
{
    const UiWindow ui = ReadWindow(GetParam().uiFile);
    for (const char* key : {"Left", "Top", "ClientWidth", "ClientHeight"})
        ASSERT_EQ(ui.numbers.count(key), 1u) << GetParam().uiFile << " has no " << key;
    const std::unique_ptr<TForm> form(GetParam().make());
    EXPECT_EQ(form->objectName(), ui.name);

    const int line = form->ScaleNumerator();
    const QSize client(MulDiv(ui.numbers.at("ClientWidth"), line, TForm::ScaleDenominator),
                       MulDiv(ui.numbers.at("ClientHeight"), line, TForm::ScaleDenominator));
    const QPoint outer(ui.numbers.at("Left"), ui.numbers.at("Top"));  // not scaled
    auto expectFrame = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(form->size(), client);
        EXPECT_EQ(form->minimumSize(), client);  // fixed: the layouts' frames are single
        EXPECT_EQ(form->maximumSize(), client);
        EXPECT_EQ(form->pos(), outer);
    };
    expectFrame("once made");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    expectFrame("once shown");
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormFrame, ::testing::ValuesIn(allForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
