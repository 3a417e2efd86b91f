// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopBusAsker.h"

#include "DBusLibrary.h"

namespace {

constexpr char A11yService[] = "org.a11y.Bus";
constexpr char A11yPath[] = "/org/a11y/bus";

class Asker {
public:
    Asker(const DBusLibrary& dbus, int questionMs, const TellAskerNews& tell)
        : dbus_(dbus), questionMs_(questionMs), tell_(tell)
    {
    }

    void Run(const char* session, const char* accessibility)
    {
        // Qt goes straight to an accessibility bus named in the environment, and past the session bus.
        if (*accessibility) {
            Tell(AskerNews::AskingAccessibility);
            Close(Open(accessibility));
        } else if (DBusConnection* bus = Open(session)) {
            AskAccessibility(bus);
            Close(bus);
        }
        Tell(silent_ ? AskerNews::Silent : AskerNews::Answered);
    }

private:
    // What Qt's bridge asks before its first event: whether the launcher is there, its two
    // switches, and where its bus is; then it connects to that bus.
    void AskAccessibility(DBusConnection* session)
    {
        DBusMessage* owner =
            Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner");
        const char* name = A11yService;
        dbus_.message_append_args(owner, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
        dbus_bool_t owned = FALSE;
        if (DBusMessage* reply = Ask(session, owner)) {
            dbus_.message_get_args(reply, nullptr, DBUS_TYPE_BOOLEAN, &owned, DBUS_TYPE_INVALID);
            dbus_.message_unref(reply);
        }
        if (!owned)
            return;
        Tell(AskerNews::AskingAccessibility);
        // The launcher's three questions go out together, and their answers are awaited in turn.
        DBusPendingCall* asked[3] = {};
        const char* status = "org.a11y.Status";
        const char* properties[] = {"ScreenReaderEnabled", "IsEnabled"};
        for (int i = 0; i < 2; ++i) {
            DBusMessage* get = Call(A11yService, A11yPath, "org.freedesktop.DBus.Properties", "Get");
            dbus_.message_append_args(get, DBUS_TYPE_STRING, &status, DBUS_TYPE_STRING, &properties[i],
                                      DBUS_TYPE_INVALID);
            asked[i] = Send(session, get);
        }
        asked[2] = Send(session, Call(A11yService, A11yPath, A11yService, "GetAddress"));
        DBusMessage* replies[3] = {};
        for (int i = 0; i < 3; ++i)
            replies[i] = Await(asked[i]);
        const char* address = nullptr;
        if (replies[2] && dbus_.message_get_type(replies[2]) == DBUS_MESSAGE_TYPE_METHOD_RETURN &&
            dbus_.message_get_args(replies[2], nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
            Close(Open(address));
        for (DBusMessage* reply : replies)
            Forget(reply);
    }

    // Sent, its answer to come within the question's time; the launcher is never started for it.
    DBusPendingCall* Send(DBusConnection* bus, DBusMessage* question)
    {
        dbus_.message_set_auto_start(question, FALSE);
        DBusPendingCall* pending = nullptr;
        dbus_.connection_send_with_reply(bus, question, &pending, questionMs_);
        dbus_.message_unref(question);
        if (!pending)
            silent_ = true;
        return pending;
    }

    // The answer, an error included, or nothing, marked silent, when none came in time.
    DBusMessage* Await(DBusPendingCall* pending)
    {
        if (!pending)
            return nullptr;
        dbus_.pending_call_block(pending);
        DBusMessage* reply = dbus_.pending_call_steal_reply(pending);
        dbus_.pending_call_unref(pending);
        if (!reply || dbus_.message_is_error(reply, DBUS_ERROR_NO_REPLY) ||
            dbus_.message_is_error(reply, DBUS_ERROR_TIMEOUT))
            silent_ = true;
        else
            Tell(AskerNews::Answer);
        return reply;
    }

    // A bus that refuses the connection at once refuses Qt as quickly: only one that waits is silent.
    DBusConnection* Open(const char* address)
    {
        DBusConnection* bus = dbus_.connection_open_private(address, nullptr);
        if (!bus)
            return nullptr;
        DBusMessage* hello =
            Ask(bus, Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello"));
        if (!hello) {
            Close(bus);
            return nullptr;
        }
        dbus_.message_unref(hello);
        return bus;
    }

    DBusMessage* Call(const char* service, const char* path, const char* interface, const char* method)
    {
        return dbus_.message_new_method_call(service, path, interface, method);
    }

    // The reply, or nothing when the bus gives an error or, marked silent, no answer in time.
    DBusMessage* Ask(DBusConnection* bus, DBusMessage* question)
    {
        DBusError error;
        dbus_.error_init(&error);
        DBusMessage* reply = dbus_.connection_send_with_reply_and_block(bus, question, questionMs_, &error);
        dbus_.message_unref(question);
        if (dbus_.error_has_name(&error, DBUS_ERROR_NO_REPLY) || dbus_.error_has_name(&error, DBUS_ERROR_TIMEOUT))
            silent_ = true;
        else
            Tell(AskerNews::Answer);
        dbus_.error_free(&error);
        return reply;
    }

    void Tell(AskerNews news) const { tell_(news); }

    void Forget(DBusMessage* reply)
    {
        if (reply)
            dbus_.message_unref(reply);
    }

    void Close(DBusConnection* bus)
    {
        if (!bus)
            return;
        dbus_.connection_close(bus);
        dbus_.connection_unref(bus);
    }

    const DBusLibrary& dbus_;
    int questionMs_;
    const TellAskerNews& tell_;
    bool silent_ = false;
};

}  // namespace

void AskDesktopBuses(const char* session, const char* accessibility, int questionMs, const TellAskerNews& tell)
{
    // Qt D-Bus links the libdbus that is found here: without it, Qt's bridge asks nothing either,
    // and the buses are left to Qt, as in a program that does not ask them first.
    if (const DBusLibrary* dbus = Libdbus())
        Asker(*dbus, questionMs, tell).Run(session, accessibility);
    else
        tell(AskerNews::Answered);
}
