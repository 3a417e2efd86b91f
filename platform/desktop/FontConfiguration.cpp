// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfiguration.h"

#ifdef GEKSAGRAF_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

#include "HelperThread.h"

namespace {

pthread_t loader;
bool loading = false;

// What a launcher hands the program for its first window, on X11 and on Wayland.
constexpr const char* LauncherTokens[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};

// FcInit loads the default configuration, and does nothing once it is loaded: Qt's font database
// calls it too, and uses what is loaded here. It is found in the fontconfig Qt Gui has brought in:
// named among the program's own libraries, fontconfig would be searched ahead of Qt's libraries
// for each of the symbols the loader binds at every start.
void* Load(void*)
{
    if (auto init = reinterpret_cast<decltype(&FcInit)>(dlsym(RTLD_DEFAULT, "FcInit")))
        init();
    return nullptr;
}

}  // namespace

bool StartLoadingFontConfiguration()
{
    // fontconfig reads the locale (its languages, its numbers) as it loads, and Qt's application
    // object sets the one the environment names as it starts: set first, it is as Qt leaves it.
    std::setlocale(LC_ALL, "");
    // fontconfig reads the environment as it loads, and as Qt's application object starts it
    // takes out the launcher's token for the first window. Put last, the tokens are all that
    // taking them out moves, where one further up would move every variable after it under
    // fontconfig's reads.
    for (const char* name : LauncherTokens) {
        const char* value = std::getenv(name);
        char* token = value ? strdup(value) : nullptr;
        if (!token)
            continue;
        unsetenv(name);
        setenv(name, token, 1);
        std::free(token);
    }
    loading = StartHelperThread(loader, Load, nullptr);
    return loading;
}

void AwaitFontConfiguration()
{
    if (loading)
        pthread_join(loader, nullptr);
    loading = false;
}
#else
bool StartLoadingFontConfiguration() { return false; }

void AwaitFontConfiguration() { }
#endif
