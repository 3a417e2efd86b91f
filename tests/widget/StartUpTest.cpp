// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as main.cpp runs it. Run ends the application, so this test has a program of its own.
#include "ui/AboutFormUnit.h"
#include "ui/MainFormUnit.h"

#include "hexagrams/Hexagrams.h"
#include "platform/TApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <string>
#include <vector>

TEST(StartUp, CreateFormMakesTheFormAndTheRestWaitsForTheFirstFrame)
{
    BuildHexagramIndex();
    Application->CreateForm(MainForm);
    ASSERT_NE(MainForm, nullptr);
    EXPECT_FALSE(MainForm->isVisible());

    std::vector<std::string> steps;
    Application->AfterFirstFrame([&steps] {
        steps.push_back("About");
        Application->CreateForm(AboutForm);
    });
    Application->AfterFirstFrame([&steps] {
        steps.push_back("icon");
        Application->SetIconFromMainForm();
    });
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(AboutForm, nullptr);
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    bool paintedAlone = false;
    QObject::connect(
        MainForm, &TForm::OnPaint, MainForm, [&] { paintedAlone = steps.empty() && !AboutForm; },
        Qt::SingleShotConnection);

    bool ranAtOnce = false;
    auto* poll = new QTimer(MainForm);
    QObject::connect(poll, &QTimer::timeout, MainForm, [&] {
        if (steps.size() < 2)
            return;
        poll->stop();
        EXPECT_EQ(steps, (std::vector<std::string> {"About", "icon"}));
        ASSERT_NE(AboutForm, nullptr);
        EXPECT_FALSE(AboutForm->isVisible());
        EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize> {QSize(32, 32)});
        Application->AfterFirstFrame([&ranAtOnce] { ranAtOnce = true; });
        MainForm->close();
    });
    poll->start(10);
    // A start that never gets there fails rather than hangs.
    QTimer::singleShot(10000, MainForm, [] {
        ADD_FAILURE() << "the steps after the first frame never ran";
        MainForm->close();
    });

    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(paintedAlone);
    EXPECT_TRUE(ranAtOnce);
    // Run has deleted the forms with the application.
    MainForm = nullptr;
    AboutForm = nullptr;
}
