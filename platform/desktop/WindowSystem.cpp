// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QtGlobal>

#include "WaylandScale.h"

QList<EnvironmentSetting> WindowSystemSettings(const StartSession& session)
{
    const auto unset = [&session](const char* name) { return session.variable(name).isEmpty(); };
    QList<EnvironmentSetting> settings;
    // Qt needs a UTF-8 locale and takes C.UTF-8 when none is set, warning on every start;
    // a session that names no locale at all gets the same without the warning.
    if (unset("LC_ALL") && unset("LC_CTYPE") && unset("LANG"))
        settings.append(EnvironmentSetting {"LC_CTYPE", "C.UTF-8"});
    // Qt's own scaling would make a screen's dpi a factor on every laid-out pixel, bars and all;
    // the forms scale themselves as the layouts are measured (fonts by dpi / 96, places by the
    // line height), and Qt's scaling then carries only what the window system or the user asks
    // of it outright: a Wayland output's scale, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS.
    if (unset("QT_ENABLE_HIGHDPI_SCALING"))
        settings.append(EnvironmentSetting {"QT_ENABLE_HIGHDPI_SCALING", "0"});
    // Only X11 lets a window keep its laid-out place, so a Wayland session that offers X11 too
    // (XWayland) gets X11, Wayland still should the X server not answer. Not where an output
    // is scaled: there the compositor enlarges an X client's pixels, blurred or blocky, where
    // Qt on Wayland draws at the output's own density.
    if (unset("QT_QPA_PLATFORM") && !unset("WAYLAND_DISPLAY") && !unset("DISPLAY"))
        settings.append(
            EnvironmentSetting {"QT_QPA_PLATFORM", session.waylandScale() > 1 ? "wayland;xcb" : "xcb;wayland"});
    return settings;
}

void PrepareWindowSystem()
{
    const StartSession own {[](const char* name) { return qgetenv(name); }, [] { return WaylandOutputScale(); }};
    for (const EnvironmentSetting& setting : WindowSystemSettings(own))
        qputenv(setting.name, setting.value);
}
