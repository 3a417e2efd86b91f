// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about our window classes, and how it hears news.
#pragma once

class QString;
class QWidget;

// Teaches Qt's accessibility layer the roles and interfaces of our window classes.
// Cheap: nothing is computed until a screen reader asks.
void InstallAccessibility();

// Tells a screen reader `message` about `subject` without moving the focus (Announcer.h).
void Announce(QWidget* subject, const QString& message);
