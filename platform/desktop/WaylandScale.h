// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The density a Wayland compositor asks of its clients, read before Qt chooses a window system.
#pragma once

// The largest integer scale of the compositor's outputs (a fractional scale, rounded up, as
// the compositor announces it), or 0 where no compositor answers or this build cannot ask.
int WaylandOutputScale();
