// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopBus.h"

#ifdef GEKSAGRAF_DESKTOP_BUS
#include <dbus/dbus.h>

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// An address of no transport: libdbus refuses it at once, and starts no bus for it.
constexpr char NoBus[] = "disabled:";
constexpr char SessionBus[] = "the session bus (D-Bus)";
constexpr char AccessibilityBus[] = "the accessibility bus (AT-SPI)";
constexpr char A11yService[] = "org.a11y.Bus";
constexpr char A11yPath[] = "/org/a11y/bus";

// Shared by the caller, who may stop waiting, and the asker, who may never return.
struct Probe {
    std::mutex lock;
    std::condition_variable answered;
    const char* asking = SessionBus;
    bool finished = false;
    bool silent = false;
};

class Asker {
public:
    Asker(std::shared_ptr<Probe> probe, Clock::time_point deadline) : probe_(std::move(probe)), deadline_(deadline) { }

    void Run(const std::string& session, const std::string& accessibility)
    {
        // Qt goes straight to an accessibility bus named in the environment, and past the session bus.
        if (!accessibility.empty()) {
            Asking(AccessibilityBus);
            Close(Open(accessibility));
        } else if (DBusConnection* bus = Open(session)) {
            AskAccessibility(bus);
            Close(bus);
        }
        std::lock_guard guard(probe_->lock);
        probe_->finished = true;
        probe_->answered.notify_all();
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
        Asking(AccessibilityBus);
        for (const char* property : {"ScreenReaderEnabled", "IsEnabled"}) {
            DBusMessage* get = Call(A11yService, A11yPath, "org.freedesktop.DBus.Properties", "Get");
            const char* status = "org.a11y.Status";
            dbus_message_append_args(get, DBUS_TYPE_STRING, &status, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
            Forget(Ask(session, get));
        }
        const char* address = nullptr;
        DBusMessage* reply = Ask(session, Call(A11yService, A11yPath, A11yService, "GetAddress"));
        if (reply && dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
            Close(Open(address));
        Forget(reply);
    }

    // A bus that refuses the connection at once refuses Qt as quickly: only one that waits is silent.
    DBusConnection* Open(const std::string& address)
    {
        DBusConnection* bus = dbus_connection_open_private(address.c_str(), nullptr);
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
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply = nullptr;
        if (left > 0)
            reply = dbus_connection_send_with_reply_and_block(bus, question, static_cast<int>(left), &error);
        dbus_message_unref(question);
        if (left <= 0 || dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) ||
            dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT)) {
            std::lock_guard guard(probe_->lock);
            probe_->silent = true;
        }
        dbus_error_free(&error);
        return reply;
    }

    void Asking(const char* bus)
    {
        std::lock_guard guard(probe_->lock);
        probe_->asking = bus;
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

    std::shared_ptr<Probe> probe_;
    Clock::time_point deadline_;
};

}  // namespace

const char* KeepOffSilentDesktopBus()
{
    std::string session = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").toStdString();
    if (session.empty()) {
        // libdbus takes the user's bus in the runtime folder, or else starts a bus of its own.
        const QString userBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !QFileInfo::exists(userBus)) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
            return nullptr;
        }
        session = "unix:path=" + userBus.toStdString();
    }
    const std::string accessibility = qEnvironmentVariable("AT_SPI_BUS_ADDRESS").toStdString();
    const auto deadline = Clock::now() + std::chrono::milliseconds(DesktopBusDeadlineMs);
    auto probe = std::make_shared<Probe>();
    dbus_threads_init_default();
    // On a thread of its own: connecting alone may wait without end on a bus that has stopped.
    std::thread([probe, deadline, session, accessibility] {
        Asker(probe, deadline).Run(session, accessibility);
    }).detach();

    std::unique_lock lock(probe->lock);
    const bool finished = probe->answered.wait_until(lock, deadline, [&] { return probe->finished; });
    if (finished && !probe->silent)
        return nullptr;
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    qunsetenv("AT_SPI_BUS_ADDRESS");
    return probe->asking;
}
#else
const char* KeepOffSilentDesktopBus() { return nullptr; }
#endif
