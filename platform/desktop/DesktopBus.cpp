// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopBus.h"

#ifdef GEKSAGRAF_DESKTOP_BUS
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// An address of no transport: libdbus refuses it at once, and starts no bus for it.
constexpr char NoBus[] = "disabled:";
constexpr char SessionBus[] = "the session bus (D-Bus)";
constexpr char AccessibilityBus[] = "the accessibility bus (AT-SPI)";

// The asking, handed to its thread, which owns it and the pipe's end it tells into.
struct Asking {
    AskBuses ask;
    QByteArray session;
    QByteArray accessibility;
    int report;
};

void* Ask(void* handed)
{
    // Signals are the main thread's; and once the start has stopped listening, news told into
    // the closed pipe is refused, instead of ending the program.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    Asking* asking = static_cast<Asking*>(handed);
    asking->ask(asking->session.constData(), asking->accessibility.constData(), DesktopBusDeadlineMs,
                [asking](AskerNews news) { [[maybe_unused]] const ssize_t written = write(asking->report, &news, 1); });
    close(asking->report);
    delete asking;
    return nullptr;
}

// Asked in a thread of its own, as connecting alone may wait without end on a bus that has
// stopped: a thread the start can leave waiting there, as it needs nothing back from it. Its
// pieces of the C++ library and its clean-up at the end would be pages the program did not have.
// Returns the bus that did not answer in time, or nullptr; where no thread can be started, the
// buses are left to Qt, as in a program that does not ask them first.
DesktopBusAsked AskInThread(AskBuses ask, const QByteArray& session, const QByteArray& accessibility,
                            void (*whileAsking)())
{
    int report[2];
    pthread_t thread;
    if (pipe2(report, O_CLOEXEC) != 0) {
        whileAsking();
        return {SessionBus, false};
    }
    QDeadlineTimer deadline(DesktopBusDeadlineMs);
    auto* asking = new Asking {ask, session, accessibility, report[1]};
    if (pthread_create(&thread, nullptr, Ask, asking) != 0) {
        delete asking;
        close(report[1]);
        close(report[0]);
        whileAsking();
        return {};
    }
    pthread_detach(thread);
    whileAsking();
    // Nothing told, nothing known: as with a bus that does not answer, the start goes on without.
    DesktopBusAsked asked {SessionBus, true};
    for (AskerNews news {};;) {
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
            asked.silent = AccessibilityBus;
        if (news == AskerNews::Answered || news == AskerNews::Silent) {
            asked.silent = news == AskerNews::Answered ? nullptr : asked.silent;
            break;
        }
    }
    close(report[0]);
    return asked;
}

}  // namespace

DesktopBusAsked KeepOffSilentDesktopBus(void (*whileAsking)())
{
    return KeepOffSilentDesktopBus(whileAsking, AskDesktopBuses);
}

DesktopBusAsked KeepOffSilentDesktopBus(void (*whileAsking)(), AskBuses ask)
{
    QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty()) {
        // libdbus takes the user's bus in the runtime folder, or else starts a bus of its own.
        const QString userBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !QFileInfo::exists(userBus)) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
            whileAsking();
            return {};
        }
        session = "unix:path=" + QFile::encodeName(userBus);
    }
    const DesktopBusAsked asked = AskInThread(ask, session, qgetenv("AT_SPI_BUS_ADDRESS"), whileAsking);
    if (!asked.silent)
        return asked;
    // The asker was given its addresses: the environment is the start's alone.
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    qunsetenv("AT_SPI_BUS_ADDRESS");
    return asked;
}
#else
DesktopBusAsked KeepOffSilentDesktopBus(void (*whileAsking)())
{
    whileAsking();
    return {};
}
#endif
