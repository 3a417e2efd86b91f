// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: initialise, title, create forms, run the loop.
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

    // Creates the Qt application with device pixels as the layout's pixels.
    // Nothing of the command line but the program's own name is passed on.
    void Initialize(const char* programName = "geksagraf");

    // Kept, not shown: each window has a taskbar entry of its own, named by its caption, and
    // the main window's caption is the title; Qt's application display name would add it to
    // the About window's caption too. The Windows .exe carries it in its version resource.
    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // The first form created is the main window; closing it ends the program. The others
    // are built once the main window's first frame is on screen.
    template <class Form> void CreateForm(Form*& reference)
    {
        auto create = [this, &reference] {
            reference = NewForm<Form>();
            Adopt(reference);
        };
        if (mainForm_)
            afterFirstFrame_.append(create);
        else
            create();
    }

    // Shows the main window and runs the message loop until it is closed.
    int Run();

    // Deletes the forms and the Qt application.
    void Terminate();

private:
    void Adopt(TForm* form);
    // What the first frame does not show: the forms after the first and the icon.
    void FinishStart();

    std::unique_ptr<QApplication> qt_;
    QString title_;
    QList<TForm*> forms_;
    QList<std::function<void()>> afterFirstFrame_;
    TForm* mainForm_ = nullptr;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
};

extern TApplication* const Application;
