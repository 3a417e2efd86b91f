// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the desktop's buses what Qt's accessibility bridge will ask, for the program that starts
// it (platform/desktop/DesktopBus.cpp), and tells it on standard output how they answered:
//   desktop-bus-asker MILLISECONDS SESSION_ADDRESS [ACCESSIBILITY_ADDRESS]
// where each question is given MILLISECONDS to be answered.
// A program of its own, with libdbus alone: started, it costs the program next to nothing,
// where a copy of the program would have copied its memory's maps and made every page it
// writes afterwards fault.
#include "DesktopBusAsker.h"

#include <dbus/dbus.h>

#include <cstdlib>

#include <unistd.h>

namespace {

constexpr char A11yService[] = "org.a11y.Bus";
constexpr char A11yPath[] = "/org/a11y/bus";

class Asker {
public:
    Asker(int report, int questionMs) : report_(report), questionMs_(questionMs) { }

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
        dbus_message_append_args(owner, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
        dbus_bool_t owned = FALSE;
        if (DBusMessage* reply = Ask(session, owner)) {
            dbus_message_get_args(reply, nullptr, DBUS_TYPE_BOOLEAN, &owned, DBUS_TYPE_INVALID);
            dbus_message_unref(reply);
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

    // Sent, its answer to come within the question's time; the launcher is never started for it.
    DBusPendingCall* Send(DBusConnection* bus, DBusMessage* question)
    {
        dbus_message_set_auto_start(question, FALSE);
        DBusPendingCall* pending = nullptr;
        dbus_connection_send_with_reply(bus, question, &pending, questionMs_);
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
        else
            Tell(AskerNews::Answer);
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
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, question, questionMs_, &error);
        dbus_message_unref(question);
        if (dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT))
            silent_ = true;
        else
            Tell(AskerNews::Answer);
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
    int questionMs_;
    bool silent_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 4)
        return EXIT_FAILURE;
    Asker(STDOUT_FILENO, std::atoi(argv[1])).Run(argv[2], argc == 4 ? argv[3] : "");
    return EXIT_SUCCESS;
}
