// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts' configuration loaded in a thread beside Qt's start: a launcher's tokens, which Qt
// takes out of the environment as it starts, are moved last in it first, values unchanged, so
// that taking them out moves no variable the loading may be reading.
#include "platform/desktop/FontConfiguration.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

extern char** environ;

namespace {

TEST(FontConfiguration, LauncherTokensGoLastInTheEnvironmentUnchanged)
{
    qputenv("DESKTOP_STARTUP_ID", "launcher-1234_TIME5678");
    qputenv("GEKSAGRAF_TEST_AFTER_THE_TOKEN", "x");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    ASSERT_TRUE(StartLoadingFontConfiguration());
    char** last = environ;
    while (last[1])
        ++last;
    AwaitFontConfiguration();
    EXPECT_STREQ(*last, "DESKTOP_STARTUP_ID=launcher-1234_TIME5678");
    EXPECT_EQ(qgetenv("GEKSAGRAF_TEST_AFTER_THE_TOKEN"), "x");
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    // Awaited once more, it has nothing left to wait for.
    AwaitFontConfiguration();
    qunsetenv("DESKTOP_STARTUP_ID");
    qunsetenv("GEKSAGRAF_TEST_AFTER_THE_TOKEN");
}

}  // namespace
