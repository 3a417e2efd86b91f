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
