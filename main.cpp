// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ГЕКСАГРАФ: shows the 64 hexagrams of the King Wen sequence.
#include "platform/TApplication.h"
#include "ui/AboutFormUnit.h"
#include "ui/MainFormUnit.h"

int main(int, char* argv[])
{
    Application->Initialize(argv[0]);
    Application->SetTitle(QStringLiteral("ГЕКСАГРАФ"));
    Application->CreateForm(MainForm);
    Application->CreateForm(AboutForm);
    return Application->Run();
}
