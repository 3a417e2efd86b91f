// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBusLibrary.h"

#ifdef GEKSAGRAF_DBUS_SONAME
#include "runtime/OpenedLibrary.h"

namespace {

// The very library the headers describe: its soname is the one the build linked against.
const DBusLibrary* Load()
{
    // Static, so the table outlives this call and the pointer handed back stays good for the rest
    // of the run. Its members start as null and are filled in place.
    static DBusLibrary found;
    // Lazily, as Qt D-Bus has it bound: binding all of it now would write its pages for nothing.
    void* library = dlopen(GEKSAGRAF_DBUS_SONAME, RTLD_LAZY | RTLD_LOCAL);
    // The chain stops at the first failure: with no library opened, no symbol is looked up, and
    // one missing name rejects the whole table. A caller that gets a table can therefore use each
    // member without testing it. A member added to DBusLibrary needs its own lookup here, or it
    // stays null in a table reported as found.
    if (library && FindSymbol(library, "dbus_connection_open_private", found.connection_open_private) &&
        FindSymbol(library, "dbus_connection_close", found.connection_close) &&
        FindSymbol(library, "dbus_connection_unref", found.connection_unref) &&
        FindSymbol(library, "dbus_connection_send_with_reply", found.connection_send_with_reply) &&
        FindSymbol(library, "dbus_connection_send_with_reply_and_block", found.connection_send_with_reply_and_block) &&
        FindSymbol(library, "dbus_message_new_method_call", found.message_new_method_call) &&
        FindSymbol(library, "dbus_message_append_args", found.message_append_args) &&
        FindSymbol(library, "dbus_message_get_args", found.message_get_args) &&
        FindSymbol(library, "dbus_message_get_type", found.message_get_type) &&
        FindSymbol(library, "dbus_message_is_error", found.message_is_error) &&
        FindSymbol(library, "dbus_message_set_auto_start", found.message_set_auto_start) &&
        FindSymbol(library, "dbus_message_unref", found.message_unref) &&
        FindSymbol(library, "dbus_pending_call_block", found.pending_call_block) &&
        FindSymbol(library, "dbus_pending_call_steal_reply", found.pending_call_steal_reply) &&
        FindSymbol(library, "dbus_pending_call_unref", found.pending_call_unref) &&
        FindSymbol(library, "dbus_error_init", found.error_init) &&
        FindSymbol(library, "dbus_error_has_name", found.error_has_name) &&
        FindSymbol(library, "dbus_error_free", found.error_free))
        return &found;
    // The table may be partly filled by now, so its address is withheld.
    return nullptr;
}

}  // namespace

const DBusLibrary* Libdbus()
{
    // Load runs once, even if threads call together, and a failure is kept too: after a nullptr,
    // later calls return nullptr without trying again.
    static const DBusLibrary* const library = Load();
    return library;
}
#else
// Linked in whole where there is no shared libdbus to find.
const DBusLibrary* Libdbus()
{
    // Filled by position, so the order must be that of the members in DBusLibrary. The compiler
    // won't catch every slip: connection_close and connection_unref have the same type, and
    // swapped they would still build.
    static const DBusLibrary linked {dbus_connection_open_private,
                                     dbus_connection_close,
                                     dbus_connection_unref,
                                     dbus_connection_send_with_reply,
                                     dbus_connection_send_with_reply_and_block,
                                     dbus_message_new_method_call,
                                     dbus_message_append_args,
                                     dbus_message_get_args,
                                     dbus_message_get_type,
                                     dbus_message_is_error,
                                     dbus_message_set_auto_start,
                                     dbus_message_unref,
                                     dbus_pending_call_block,
                                     dbus_pending_call_steal_reply,
                                     dbus_pending_call_unref,
                                     dbus_error_init,
                                     dbus_error_has_name,
                                     dbus_error_free};
    // Never null in this build, so AskDesktopBuses always goes on to ask.
    return &linked;
}
#endif
