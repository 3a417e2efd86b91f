// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of Qt through the environment before the Qt application exists: the
// window system it opens its windows on and who scales them. Every variable is set only where
// the behaviour it works around would show, and never where the user has set it already.
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

struct EnvironmentSetting {
    const char* name;
    QByteArray value;
    friend bool operator==(const EnvironmentSetting& a, const EnvironmentSetting& b)
    {
        return QByteArray(a.name) == b.name && a.value == b.value;
    }
};

// The session as the start sees it: the environment, and the largest scale a Wayland output
// asks for (0: none is known). The scale is asked only of a session offering X11 beside Wayland.
struct StartSession {
    std::function<QByteArray(const char*)> variable;
    std::function<int()> waylandScale;
};

// The settings the session needs, in the order they are to be made.
QList<EnvironmentSetting> WindowSystemSettings(const StartSession& session);

// Makes those settings for the process's own session (WaylandScale.h asks the compositor).
void PrepareWindowSystem();
