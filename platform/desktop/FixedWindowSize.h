// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Holds a top-level window at one size, which the user can neither change nor maximise.
#pragma once

#include <QSize>

class QWidget;

// Most window systems take the size hints as the whole answer. Qt's Wayland title bar offers
// maximise even so, and a compositor ends a program whose maximised window then keeps its size;
// there the window takes the maximised size for one frame, then asks to be restored.
void SetFixedWindowSize(QWidget* window, QSize size);
