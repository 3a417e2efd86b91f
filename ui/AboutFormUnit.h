// The About window: title, credit, year and two pictures; layout only.
#pragma once

#include "platform/TForm.h"
#include "ui_AboutFormUnit.h"

class TAboutForm : public TForm, public Ui::AboutFormLayout {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner = nullptr);
};

extern TAboutForm* AboutForm;
