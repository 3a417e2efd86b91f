// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the start sets in the environment before Qt, session by session: each setting only where
// the session shows what it works around, and none over a variable the user has set.
#include "platform/desktop/WindowSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Variables = std::map<std::string, QByteArray>;

struct SessionCase {
    const char* name;
    Variables variables;
    int waylandScale;  // -1: must not be asked
    QList<EnvironmentSetting> settings;
};

const Variables kX11 {{"LANG", "ru_RU.UTF-8"}, {"DISPLAY", ":0"}};
Variables With(Variables variables, const Variables& more)
{
    for (const auto& [name, value] : more)
        variables[name] = value;
    return variables;
}

const EnvironmentSetting kOwnScaling {"QT_ENABLE_HIGHDPI_SCALING", "0"};
const EnvironmentSetting kX11First {"QT_QPA_PLATFORM", "xcb;wayland"};
const EnvironmentSetting kWaylandFirst {"QT_QPA_PLATFORM", "wayland;xcb"};

const SessionCase kSessions[] = {
    {"X11", kX11, -1, {kOwnScaling}},
    {"NoLocale", {{"DISPLAY", ":0"}}, -1, {{"LC_CTYPE", "C.UTF-8"}, kOwnScaling}},
    {"LocaleByLcAll", {{"DISPLAY", ":0"}, {"LC_ALL", "C.UTF-8"}}, -1, {kOwnScaling}},
    {"WaylandAlone", With(kX11, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}), -1, {kOwnScaling}},
    {"XWaylandUnscaled", With(kX11, {{"WAYLAND_DISPLAY", "wayland-0"}}), 1, {kOwnScaling, kX11First}},
    {"XWaylandScaled", With(kX11, {{"WAYLAND_DISPLAY", "wayland-0"}}), 2, {kOwnScaling, kWaylandFirst}},
    {"XWaylandCompositorSilent", With(kX11, {{"WAYLAND_DISPLAY", "wayland-0"}}), 0, {kOwnScaling, kX11First}},
    {"UserChosePlatform",
     With(kX11, {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}}),
     -1,
     {kOwnScaling}},
    {"UserScalingOn", With(kX11, {{"QT_ENABLE_HIGHDPI_SCALING", "1"}}), -1, {}},
    {"UserScalingOff", With(kX11, {{"QT_ENABLE_HIGHDPI_SCALING", "0"}}), -1, {}},
    // Qt's own factors are taken as they stand (the forms scale beneath them).
    {"UserFactors", With(kX11, {{"QT_SCALE_FACTOR", "1.5"}, {"QT_SCREEN_SCALE_FACTORS", "2"}}), -1, {kOwnScaling}},
};

class WindowSystem : public ::testing::TestWithParam<SessionCase> { };

TEST_P(WindowSystem, SetsOnlyWhatTheSessionNeeds)
{
    const SessionCase& c = GetParam();
    bool asked = false;
    const StartSession session {[&c](const char* name) {
                                    const auto found = c.variables.find(name);
                                    return found == c.variables.end() ? QByteArray() : found->second;
                                },
                                [&] {
                                    asked = true;
                                    return c.waylandScale;
                                }};
    const QList<EnvironmentSetting> settings = WindowSystemSettings(session);
    ASSERT_EQ(settings.size(), c.settings.size());
    for (qsizetype i = 0; i < settings.size(); ++i) {
        EXPECT_EQ(settings[i].name, std::string(c.settings[i].name));
        EXPECT_EQ(settings[i].value, c.settings[i].value) << settings[i].name;
        EXPECT_FALSE(c.variables.count(settings[i].name) && !c.variables.at(settings[i].name).isEmpty())
            << settings[i].name << " was the user's";
    }
    // The compositor is asked only where its answer chooses the window system.
    EXPECT_EQ(asked, c.waylandScale >= 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, WindowSystem, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
