// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopBus.h"

#ifdef GEKSAGRAF_DESKTOP_BUS
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include "HelperThread.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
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

// Once the start has stopped listening, news told into the closed pipe is refused.
void* Ask(void* handed)
{
    Asking* asking = static_cast<Asking*>(handed);
    asking->ask(asking->session.constData(), asking->accessibility.constData(), DesktopBusDeadlineMs,
                [asking](AskerNews news) { [[maybe_unused]] const ssize_t written = write(asking->report, &news, 1); });
    close(asking->report);
    delete asking;
    return nullptr;
}

// Asked in a thread of its own, as connecting alone may wait without end on a bus that has
// stopped: a thread the start can leave waiting there, as it needs nothing back from it. Its
// pieces of the C++ library would be pages the program did not have. Returns the bus that did
// not answer in time, or nullptr; where no thread can be started, the buses are left to Qt, as
// in a program that does not ask them first.
const char* AskInThread(AskBuses ask, const QByteArray& session, const QByteArray& accessibility)
{
    int report[2];
    pthread_t thread;
    if (pipe2(report, O_CLOEXEC) != 0)
        return SessionBus;
    QDeadlineTimer deadline(DesktopBusDeadlineMs);
    auto* asking = new Asking {ask, session, accessibility, report[1]};
    if (!StartHelperThread(thread, Ask, asking)) {
        delete asking;
        close(report[1]);
        close(report[0]);
        return nullptr;
    }
    pthread_detach(thread);
    // Nothing told, nothing known: as with a bus that does not answer, the start goes on without.
    const char* silent = SessionBus;
    for (AskerNews news {};;) {
        // Past the deadline, what the asker has told already is still read, without waiting: the
        // start may have had the processor back only after it, the buses having answered in time.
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
    return silent;
}

}  // namespace

const char* KeepOffSilentDesktopBus(void (*beforeChangingIt)())
{
    return KeepOffSilentDesktopBus(beforeChangingIt, AskDesktopBuses);
}

const char* KeepOffSilentDesktopBus(void (*beforeChangingIt)(), AskBuses ask)
{
    QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty()) {
        // libdbus takes the user's bus in the runtime folder, or else starts a bus of its own.
        const QString userBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !QFileInfo::exists(userBus)) {
            beforeChangingIt();
            qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
            return nullptr;
        }
        session = "unix:path=" + QFile::encodeName(userBus);
    }
    const char* const silent = AskInThread(ask, session, qgetenv("AT_SPI_BUS_ADDRESS"));
    if (!silent)
        return nullptr;
    // The asker was given its addresses and reads no more of the environment.
    beforeChangingIt();
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    qunsetenv("AT_SPI_BUS_ADDRESS");
    return silent;
}
#else
const char* KeepOffSilentDesktopBus(void (*)()) { return nullptr; }
#endif
