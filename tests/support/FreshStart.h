// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up leaves: the index built, no number shown, both windows created and hidden.
#pragma once

#include "ui/AboutFormUnit.h"
#include "ui/MainFormUnit.h"

#include "hexagrams/Hexagrams.h"

#include "QtPrint.h"

#include <gtest/gtest.h>

#include <QTest>

class FreshStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildHexagramIndex();
        MainForm = NewForm<TMainForm>();
        AboutForm = NewForm<TAboutForm>();
    }

    void TearDown() override
    {
        delete AboutForm;
        delete MainForm;
        AboutForm = nullptr;
        MainForm = nullptr;
    }

    // As the message loop shows it: visible, and the active window.
    static void ShowMainWindow()
    {
        MainForm->show();
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }
};
