// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: initialise, create forms, run the loop.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QApplication;
class TForm;

template <class Form> Form* NewForm();  // TFormOf.h

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Creates the Qt application on the window system the session suits (WindowSystem.h).
    // Nothing of the command line but the program's own name is passed on. Short of memory or
    // threads to start, it says so in one line on standard error and ends the process with status 1.
    void Initialize(const char* programName = "geksagraf");

    // Makes the form from its layout, hidden, and keeps it until Terminate. The first form
    // created is the main window; closing it ends the program.
    template <class Form> void CreateForm(Form*& reference)
    {
        reference = NewForm<Form>();
        Adopt(reference);
    }

    // Runs `step` once the main window's first frame is on screen (at once if it already is),
    // the steps in the order given: for what that frame does not show, so that it comes sooner.
    void AfterFirstFrame(std::function<void()> step);

    // The icon the main window's layout names becomes the application's: the taskbar's, and
    // every window's that has none of its own.
    void SetIconFromMainForm();

    // Shows the main window and runs the message loop until it is closed.
    int Run();

    // Deletes the forms and the Qt application.
    void Terminate();

private:
    void Adopt(TForm* form);
    void FirstFrameShown();

    std::unique_ptr<QApplication> qt_;
    QList<TForm*> forms_;
    QList<std::function<void()>> afterFirstFrame_;
    TForm* mainForm_ = nullptr;
    bool firstFrameShown_ = false;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
};

extern TApplication* const Application;
