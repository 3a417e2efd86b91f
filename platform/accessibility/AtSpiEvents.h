// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Events sent to the desktop's accessibility bus beside those of Qt's own bridge.
#pragma once

class QAccessibleInterface;
class QString;

// Tells readers that `object`'s description is now `description`. On the AT-SPI bus the event
// carries the text itself, which is what readers speak (Qt's bridge sends a reference to the
// object instead); elsewhere it is Qt's own event.
void SendDescriptionChange(QAccessibleInterface* object, const QString& description);

// Tells readers that `object` is now visible or no longer is. Qt's bridge reports only that an
// object is showing, so a reader that read an object's states while it was hidden would go on
// taking it for invisible; elsewhere Qt's own events suffice and nothing is sent.
void SendVisibleChange(QAccessibleInterface* object, bool visible);
