// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the running program by windows-probe (WindowsProbe.cpp): a window's system menu
// can be read only from inside the process that owns the window. Writes, beside itself in
// SystemMenuReport.txt, each visible window of the process with its menu's commands, one
// "key value" a line, then declines to stay loaded.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK Report(HWND window, LPARAM file)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window))
        return TRUE;
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
    auto* out = reinterpret_cast<std::FILE*>(file);
    std::fprintf(out, "window %s\n", utf8);
    const HMENU menu = GetSystemMenu(window, FALSE);
    const int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        const UINT command = GetMenuItemID(menu, i);
        if (command != 0 && command != UINT(-1))  // neither a separator nor a submenu
            std::fprintf(out, "command 0x%08x\n", command);
    }
    return TRUE;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    wchar_t* dot = length ? wcsrchr(path, L'.') : nullptr;
    if (!dot || MAX_PATH - (dot - path) < 5)
        return FALSE;
    wcscpy(dot, L".txt");
    if (std::FILE* out = _wfopen(path, L"w")) {
        EnumWindows(Report, reinterpret_cast<LPARAM>(out));
        std::fclose(out);
    }
    return FALSE;
}
