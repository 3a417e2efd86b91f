// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libdbus's calls that the bus's asker makes (DesktopBusAsker.cpp), found in the libdbus that Qt
// D-Bus has brought in: named among the program's own libraries, libdbus would be searched ahead
// of Qt's for each of the symbols the loader binds at every start.
#pragma once

#include <dbus/dbus.h>

struct DBusLibrary {
    decltype(&dbus_connection_open_private) connection_open_private;
    decltype(&dbus_connection_close) connection_close;
    decltype(&dbus_connection_unref) connection_unref;
    decltype(&dbus_connection_send_with_reply) connection_send_with_reply;
    decltype(&dbus_connection_send_with_reply_and_block) connection_send_with_reply_and_block;
    decltype(&dbus_message_new_method_call) message_new_method_call;
    decltype(&dbus_message_append_args) message_append_args;
    decltype(&dbus_message_get_args) message_get_args;
    decltype(&dbus_message_get_type) message_get_type;
    decltype(&dbus_message_is_error) message_is_error;
    decltype(&dbus_message_set_auto_start) message_set_auto_start;
    decltype(&dbus_message_unref) message_unref;
    decltype(&dbus_pending_call_block) pending_call_block;
    decltype(&dbus_pending_call_steal_reply) pending_call_steal_reply;
    decltype(&dbus_pending_call_unref) pending_call_unref;
    decltype(&dbus_error_init) error_init;
    decltype(&dbus_error_has_name) error_has_name;
    decltype(&dbus_error_free) error_free;
};

// libdbus, found by the first call; nullptr when it cannot be.
const DBusLibrary* Libdbus();
