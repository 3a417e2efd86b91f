// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenDepth.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int testDepth = 0;
}  // namespace

int ScreenDepth()
{
    // Tested before Qt is asked, so a set depth holds even without a screen; zero or a negative
    // value falls through.
    if (testDepth > 0)
        return testDepth;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

void SetScreenDepthForTest(int depth) { testDepth = depth; }
