// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window moved to a screen of another dpi (two screens, at 96 and 144 dpi) takes the layout
// that screen gives, as one made there would have, and back again.
#include "FreshStart.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

using ScreenChange = FreshStart;

QScreen* ScreenAt(int dpi)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (qRound(screen->logicalDotsPerInchY()) == dpi)
            return screen;
    return nullptr;
}

TEST_F(ScreenChange, TheLayoutFollowsTheWindowToAnotherDensity)
{
    QScreen* at96 = ScreenAt(96);
    QScreen* at144 = ScreenAt(144);
    ASSERT_TRUE(at96 && at144);
    ShowMainWindow();
    MainForm->ShowButton->click();
    ASSERT_EQ(MainForm->screen(), at96);
    const QSize client96 = MainForm->size();
    const QRect box96 = MainForm->DrawBox->geometry();
    EXPECT_EQ(MainForm->ScaleNumerator(), 13);

    MainForm->windowHandle()->setScreen(at144);
    EXPECT_EQ(MainForm->font().pixelSize(), 17);
    EXPECT_EQ(MainForm->ValueLabel->font().pixelSize(), MulDiv(133, 144, 96));
    const int line = MainForm->ScaleNumerator();
    EXPECT_EQ(line, 20);
    EXPECT_EQ(MainForm->size(), QSize(MulDiv(641, line, 13), MulDiv(297, line, 13)));
    EXPECT_EQ(MainForm->DrawBox->geometry(),
              QRect(MulDiv(200, line, 13), MulDiv(16, line, 13), MulDiv(281, line, 13), MulDiv(249, line, 13)));
    // The figure is drawn again at the new size, its bars as before.
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->DrawBox->Bitmap().size() == MainForm->DrawBox->size(); }));

    MainForm->windowHandle()->setScreen(at96);
    EXPECT_EQ(MainForm->ScaleNumerator(), 13);
    EXPECT_EQ(MainForm->size(), client96);
    EXPECT_EQ(MainForm->DrawBox->geometry(), box96);
}

}  // namespace
