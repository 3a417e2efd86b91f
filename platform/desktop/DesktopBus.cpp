// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopBus.h"

#ifdef GEKSAGRAF_DESKTOP_BUS
#include <dbus/dbus.h>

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
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An address of no transport: libdbus refuses it at once, and starts no bus for it.
constexpr char NoBus[] = "disabled:";
constexpr char SessionBus[] = "the session bus (D-Bus)";
constexpr char AccessibilityBus[] = "the accessibility bus (AT-SPI)";
constexpr char A11yService[] = "org.a11y.Bus";
constexpr char A11yPath[] = "/org/a11y/bus";

// What the asker tells the program, a byte each, as it goes: it has moved on to the
// accessibility bus; then every bus answered, or one let a question time out.
constexpr char AskingAccessibility = 'a';
constexpr char Answered = 'y';
constexpr char Silent = 'n';

class Asker {
public:
    Asker(int report, QDeadlineTimer deadline) : report_(report), deadline_(deadline) { }

    void Run(const QByteArray& session, const QByteArray& accessibility)
    {
        // Qt goes straight to an accessibility bus named in the environment, and past the session bus.
        if (!accessibility.isEmpty()) {
            Tell(AskingAccessibility);
            Close(Open(accessibility.constData()));
        } else if (DBusConnection* bus = Open(session.constData())) {
            AskAccessibility(bus);
            Close(bus);
        }
        Tell(silent_ ? Silent : Answered);
    }

private:
    // What Qt's bridge asks before its first event: whether the launcher is there, its two
    // switches, and where its bus is; then it connects to that bus.
    void AskAccessibility(DBusConnection* session)
    {
        DBusMessage* owner =
            Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner");
        const char* name = A11yService;
        dbus_message_append_args(owner, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
        dbus_bool_t owned = FALSE;
        if (DBusMessage* reply = Ask(session, owner)) {
            dbus_message_get_args(reply, nullptr, DBUS_TYPE_BOOLEAN, &owned, DBUS_TYPE_INVALID);
            dbus_message_unref(reply);
        }
        if (!owned)
            return;
        Tell(AskingAccessibility);
        // The launcher's three questions go out together, and their answers are awaited in turn.
        DBusPendingCall* asked[3] = {};
        const char* status = "org.a11y.Status";
        const char* properties[] = {"ScreenReaderEnabled", "IsEnabled"};
        for (int i = 0; i < 2; ++i) {
            DBusMessage* get = Call(A11yService, A11yPath, "org.freedesktop.DBus.Properties", "Get");
            dbus_message_append_args(get, DBUS_TYPE_STRING, &status, DBUS_TYPE_STRING, &properties[i],
                                     DBUS_TYPE_INVALID);
            asked[i] = Send(session, get);
        }
        asked[2] = Send(session, Call(A11yService, A11yPath, A11yService, "GetAddress"));
        DBusMessage* replies[3] = {};
        for (int i = 0; i < 3; ++i)
            replies[i] = Await(asked[i]);
        const char* address = nullptr;
        if (replies[2] && dbus_message_get_type(replies[2]) == DBUS_MESSAGE_TYPE_METHOD_RETURN &&
            dbus_message_get_args(replies[2], nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
            Close(Open(address));
        for (DBusMessage* reply : replies)
            Forget(reply);
    }

    // Sent, its answer to come within the deadline; the launcher is never started for it.
    DBusPendingCall* Send(DBusConnection* bus, DBusMessage* question)
    {
        dbus_message_set_auto_start(question, FALSE);
        DBusPendingCall* pending = nullptr;
        const qint64 left = deadline_.remainingTime();
        if (left > 0)
            dbus_connection_send_with_reply(bus, question, &pending, static_cast<int>(left));
        dbus_message_unref(question);
        if (!pending)
            silent_ = true;
        return pending;
    }

    // The answer, an error included, or nothing, marked silent, when none came in time.
    DBusMessage* Await(DBusPendingCall* pending)
    {
        if (!pending)
            return nullptr;
        dbus_pending_call_block(pending);
        DBusMessage* reply = dbus_pending_call_steal_reply(pending);
        dbus_pending_call_unref(pending);
        if (!reply || dbus_message_is_error(reply, DBUS_ERROR_NO_REPLY) ||
            dbus_message_is_error(reply, DBUS_ERROR_TIMEOUT))
            silent_ = true;
        return reply;
    }

    // A bus that refuses the connection at once refuses Qt as quickly: only one that waits is silent.
    DBusConnection* Open(const char* address)
    {
        DBusConnection* bus = dbus_connection_open_private(address, nullptr);
        if (!bus)
            return nullptr;
        DBusMessage* hello =
            Ask(bus, Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello"));
        if (!hello) {
            Close(bus);
            return nullptr;
        }
        dbus_message_unref(hello);
        return bus;
    }

    static DBusMessage* Call(const char* service, const char* path, const char* interface, const char* method)
    {
        return dbus_message_new_method_call(service, path, interface, method);
    }

    // The reply, or nothing when the bus gives an error or, marked silent, no answer in time.
    DBusMessage* Ask(DBusConnection* bus, DBusMessage* question)
    {
        const qint64 left = deadline_.remainingTime();
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply = nullptr;
        if (left > 0)
            reply = dbus_connection_send_with_reply_and_block(bus, question, static_cast<int>(left), &error);
        dbus_message_unref(question);
        if (left <= 0 || dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) ||
            dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT))
            silent_ = true;
        dbus_error_free(&error);
        return reply;
    }

    void Tell(char news) const
    {
        // The program reads it, or has stopped waiting and reads nothing: either way it is told.
        [[maybe_unused]] const ssize_t written = write(report_, &news, 1);
    }

    static void Forget(DBusMessage* reply)
    {
        if (reply)
            dbus_message_unref(reply);
    }

    static void Close(DBusConnection* bus)
    {
        if (!bus)
            return;
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }

    int report_;
    QDeadlineTimer deadline_;
    bool silent_ = false;
};

// The questions are asked in a child process: connecting alone may wait without end on a bus
// that has stopped, and a child can be ended at the deadline, where a thread would be left
// waiting inside the program (with its stack and heap) for as long as it runs. Returns the bus
// that did not answer in time, or nullptr.
const char* AskInChild(QDeadlineTimer deadline, const QByteArray& session, const QByteArray& accessibility,
                       void (*whileAsking)())
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        whileAsking();
        return SessionBus;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        Asker(report[1], deadline).Run(session, accessibility);
        _exit(0);
    }
    close(report[1]);
    whileAsking();
    // Nothing asked, nothing known: as with a bus that does not answer, the start goes on without.
    const char* silent = SessionBus;
    for (char news = 0; child > 0;) {
        // Past the deadline, what the asker has told already is still read, without waiting: the
        // work meanwhile may outlast the deadline while the buses answered well within it.
        const qint64 left = std::max<qint64>(deadline.remainingTime(), 0);
        pollfd readable {report[0], POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || read(report[0], &news, 1) != 1)
            break;
        if (news == AskingAccessibility)
            silent = AccessibilityBus;
        if (news == Answered || news == Silent) {
            silent = news == Answered ? nullptr : silent;
            break;
        }
    }
    close(report[0]);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return silent;
}

}  // namespace

const char* KeepOffSilentDesktopBus(void (*whileAsking)())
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
    const char* const silent =
        AskInChild(QDeadlineTimer(DesktopBusDeadlineMs), session, qgetenv("AT_SPI_BUS_ADDRESS"), whileAsking);
    if (!silent)
        return nullptr;
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    qunsetenv("AT_SPI_BUS_ADDRESS");
    return silent;
}
#else
const char* KeepOffSilentDesktopBus(void (*whileAsking)())
{
    whileAsking();
    return nullptr;
}
#endif
