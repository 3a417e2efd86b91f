// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every form: a TForm with the controls of its .ui layout as fields.
// A form is made only by NewForm, which sets the layout up once the form's own class
// exists, so that the layout's connections find the form's handlers, and then loads it
// (scales, sizes and places the window). A form therefore declares no constructor, and
// `new` on a form does not compile.
#pragma once

#include "TForm.h"

template <class Layout> class TFormOf : public TForm, public Layout {
protected:
    TFormOf() = default;

private:
    // Implemented only by NewForm's final class: no form exists without its layout.
    virtual void MadeByNewForm() = 0;
};

template <class Form> Form* NewForm()
{
    struct Made final : Form {
        Made()
        {
            this->setupUi(this);
            this->Loaded();
        }
        void MadeByNewForm() override { }
    };
    return new Made;
}
