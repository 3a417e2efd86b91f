// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about our window classes, and how it hears news.
#pragma once

class QString;
class QWidget;

// Teaches Qt's accessibility layer the roles and interfaces of our window classes.
// Cheap: nothing is computed until a screen reader asks.
void InstallAccessibility();

// Tells a screen reader `message` without moving the focus: the control that has the focus in
// `window` carries it as its description until the next message, and a reader speaks a change
// of the focused control's description.
void Announce(QWidget* window, const QString& message);

// The message that `control` carries, if it is the one told last; otherwise empty.
QString AnnouncementOn(const QWidget* control);
