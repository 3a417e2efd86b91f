// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopBus.h"

#ifdef GEKSAGRAF_DESKTOP_BUS
#include "DesktopBusAsker.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An address of no transport: libdbus refuses it at once, and starts no bus for it.
constexpr char NoBus[] = "disabled:";
constexpr char SessionBus[] = "the session bus (D-Bus)";
constexpr char AccessibilityBus[] = "the accessibility bus (AT-SPI)";

// The questions are asked by a process of their own: connecting alone may wait without end on a
// bus that has stopped, and a process can be ended at the deadline, where a thread would be left
// waiting inside the program (with its stack and heap) for as long as it runs. Returns the bus
// that did not answer in time, or nullptr; the asker that cannot start is said once, and the
// buses are left to Qt, as in a program that does not ask them first.
const char* AskInChild(const std::string& asker, const QByteArray& session, const QByteArray& accessibility,
                       void (*whileAsking)())
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        whileAsking();
        return SessionBus;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    const std::string ms = std::to_string(DesktopBusDeadlineMs);
    char* args[] = {const_cast<char*>(asker.c_str()), const_cast<char*>(ms.c_str()),
                    const_cast<char*>(session.constData()), const_cast<char*>(accessibility.constData()), nullptr};
    pid_t child = 0;
    QDeadlineTimer deadline(DesktopBusDeadlineMs);
    const int failed = posix_spawn(&child, asker.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    whileAsking();
    if (failed) {
        close(report[0]);
        std::fprintf(stderr, "%s: cannot start %s to ask the desktop's buses first (%s).\n",
                     program_invocation_short_name, asker.c_str(), std::strerror(failed));
        return nullptr;
    }
    // Nothing told, nothing known: as with a bus that does not answer, the start goes on without.
    const char* silent = SessionBus;
    for (char news = 0;;) {
        // Past the deadline, what the asker has told already is still read, without waiting: the
        // work meanwhile may outlast the deadline while the buses answered well within it.
        const qint64 left = std::max<qint64>(deadline.remainingTime(), 0);
        pollfd readable {report[0], POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || read(report[0], &news, 1) != 1)
            break;
        // A bus slowed by a loaded machine answers each question late, and is waited for: only
        // one that lets a question go unanswered costs accessibility.
        deadline.setRemainingTime(DesktopBusDeadlineMs);
        if (news == AskerNews::AskingAccessibility)
            silent = AccessibilityBus;
        if (news == AskerNews::Answered || news == AskerNews::Silent) {
            silent = news == AskerNews::Answered ? nullptr : silent;
            break;
        }
    }
    close(report[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return silent;
}

}  // namespace

std::string DesktopBusAsker()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return GEKSAGRAF_ASKER_NAME;
    std::string folder(self, static_cast<std::size_t>(length));
    folder.erase(folder.rfind('/') + 1);
    const std::string beside = folder + GEKSAGRAF_ASKER_NAME;
    return access(beside.c_str(), X_OK) == 0 ? beside : folder + GEKSAGRAF_INSTALLED_ASKER;
}

const char* KeepOffSilentDesktopBus(const std::string& asker, void (*whileAsking)())
{
    QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty()) {
        // libdbus takes the user's bus in the runtime folder, or else starts a bus of its own.
        const QString userBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !QFileInfo::exists(userBus)) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
            whileAsking();
            return nullptr;
        }
        session = "unix:path=" + QFile::encodeName(userBus);
    }
    const char* const silent = AskInChild(asker, session, qgetenv("AT_SPI_BUS_ADDRESS"), whileAsking);
    if (!silent)
        return nullptr;
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    qunsetenv("AT_SPI_BUS_ADDRESS");
    return silent;
}
#else
const char* KeepOffSilentDesktopBus(const std::string&, void (*whileAsking)())
{
    whileAsking();
    return nullptr;
}

std::string DesktopBusAsker() { return {}; }
#endif
