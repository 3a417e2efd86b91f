// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutFormUnit.h"

TAboutForm* AboutForm = nullptr;
