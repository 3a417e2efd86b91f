// The system's default beep, which a test can listen to instead.
#pragma once

#include <functional>

void MessageBeep();
void SetBeepListener(std::function<void()> listener);
