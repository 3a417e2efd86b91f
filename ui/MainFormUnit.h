// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: a number field, Show, About, and the panel with the
// number in large type beside its hexagram.
#pragma once

#include "platform/TFormOf.h"
#include "ui_MainFormUnit.h"

class TMainForm : public TFormOf<Ui::MainFormLayout> {
    Q_OBJECT

public slots:
    void ValueEditChange(TObject* Sender);
    void ShowButtonClick(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormShow(TObject* Sender);
    void ValueEditKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void AboutButtonClick(TObject* Sender);

private:
    void DrawHexagram();
};

extern TMainForm* MainForm;
