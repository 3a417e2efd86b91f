// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the desktop's window systems the program opens its windows on.
#pragma once

// Before the Qt application exists: X11 where a Wayland session offers it too (XWayland) and
// the user has not chosen a platform, because only X11 lets a window keep its laid-out place.
void ChooseWindowSystem();
