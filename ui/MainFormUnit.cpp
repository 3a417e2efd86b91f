// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormUnit.h"

#include "AboutFormUnit.h"
#include "hexagrams/HexagramDescription.h"
#include "hexagrams/HexagramPainter.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/Keys.h"
#include "platform/SysUtils.h"

TMainForm* MainForm = nullptr;

namespace {
// The index is ready before the application object or any window exists.
const bool hexagramIndexBuilt = (BuildHexagramIndex(), true);
}  // namespace

void TMainForm::ValueEditChange(TObject*)
{
    int value = 0;
    const bool wasEnabled = ShowButton->Enabled();
    ShowButton->SetEnabled(TryStrToInt(ValueEdit->Text(), value) && value >= 1 && value <= HexagramCount);
    // A reader hears why Show went grey; the field's description names the numbers it takes.
    if (wasEnabled && !ShowButton->Enabled())
        Announce(ValueEdit, ValueEdit->accessibleDescription());
}

void TMainForm::ShowButtonClick(TObject*)
{
    DrawPanel->show();
    DrawBox->show();
    CurrentNumber = ValueEdit->Value();
    ValueLabel->setCaption(IntToStr(CurrentNumber));
    ValueLabel->show();
    // The figure in words, for a reader: what the picture shows, and news at every Show, even of
    // the number already shown.
    const QString figure = QString::fromStdString(DescribeHexagram(CurrentNumber));
    if (DrawBox->accessibleDescription() != figure)
        DrawBox->setAccessibleDescription(figure);
    DrawHexagram();
    Announce(ValueEdit, figure);
}

void TMainForm::FormActivate(TObject*)
{
    if (CurrentNumber != 0)
        DrawHexagram();
}

void TMainForm::FormPaint(TObject*)
{
    if (CurrentNumber != 0)
        DrawHexagram();
}

void TMainForm::FormShow(TObject*)
{
    if (CurrentNumber != 0)
        DrawHexagram();
}

void TMainForm::ValueEditKeyDown(TObject*, WORD& Key, TShiftState)
{
    if (Key == VK_RETURN && ShowButton->Enabled())
        ShowButtonClick(ShowButton);
    else if (Key == VK_RETURN)
        Announce(ValueEdit, ValueEdit->accessibleDescription());
}

void TMainForm::AboutButtonClick(TObject*)
{
    AboutForm->Show();
    AboutForm->SetFocus();
}

void TMainForm::DrawHexagram()
{
    PaintHexagram(*DrawBox->Canvas(), CurrentNumber, DrawBox->Width(), DrawBox->Height());
}
