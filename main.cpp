// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ГЕКСАГРАФ: shows the 64 hexagrams of the King Wen sequence.
#include "platform/TApplication.h"
#include "ui/AboutFormUnit.h"
#include "ui/MainFormUnit.h"

int main(int, char* argv[])
{
    Application->Initialize(argv[0]);
    // The main window's caption is the program's title: each window has a taskbar entry of its
    // own, named by its caption (the Windows .exe carries the title in its version resource too).
    Application->CreateForm(MainForm);
    // The first frame shows the main window alone; the About window and the icon follow it.
    Application->AfterFirstFrame([] { Application->CreateForm(AboutForm); });
    Application->AfterFirstFrame([] { Application->SetIconFromMainForm(); });
    return Application->Run();
}
