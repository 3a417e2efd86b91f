// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: title, credit, year and two pictures; layout only.
#pragma once

#include "platform/TFormOf.h"
#include "ui_AboutFormUnit.h"

class TAboutForm : public TFormOf<Ui::AboutFormLayout> {
    Q_OBJECT
};

extern TAboutForm* AboutForm;
