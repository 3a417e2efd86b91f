#include "AboutFormUnit.h"

TAboutForm* AboutForm = nullptr;
