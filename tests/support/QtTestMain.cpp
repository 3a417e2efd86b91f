// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests on Qt's offscreen platform; any Qt warning fails the test that raised it.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/TApplication.h"

namespace {
void FailOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // The offscreen platform has no window stack to raise a window in.
    if (message == u"This plugin does not support raise()")
        return;
    ADD_FAILURE() << "Qt said: " << message.toStdString();
}
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // One UTF-8 locale for every run, whatever the machine's own is.
    qputenv("LC_ALL", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qInstallMessageHandler(FailOnWarnings);
    Application->Initialize("geksagraf-tests");
    const int result = RUN_ALL_TESTS();
    Application->Terminate();
    return result;
}
