// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>

void ChooseWindowSystem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Wayland still, should the X server not answer.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
