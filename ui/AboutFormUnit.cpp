#include "AboutFormUnit.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    Loaded();
}
