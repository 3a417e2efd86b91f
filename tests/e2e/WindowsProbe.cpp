// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks Windows (under wine) what it knows of the program, as Explorer, the window manager and
// Programs and Features read it, and prints it for tests/e2e/wine.py, one "key value" a line:
//   windows-probe frame TITLE          the window's styles
//   windows-probe menus TITLE DLL      the system menus of the windows of TITLE's program,
//                                      read inside it by DLL (SystemMenuReport.cpp)
//   windows-probe file PROGRAM         its version strings, icon sizes and manifest
//   windows-probe entry KEY            the values of an uninstall entry under HKLM
//   windows-probe uninstall KEY        runs the uninstall entry's QuietUninstallString
//                                      as Windows would and ends with its status
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Print(const std::wstring& key, const std::wstring& value)
{
    const std::wstring line = key + L" " + value + L"\n";
    // The first call only measures. A length of -1 makes the count include the terminating null,
    // which is why the write below leaves out the last byte.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), bytes, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size() - 1, stdout);
}

std::wstring Hex(unsigned long value)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lx", value);
    return text;
}

// Finds a top-level window by its title, whatever its class. As in the other commands, 3 means
// that what was asked for could not be found or opened; wmain hands it on as the exit status.
int Frame(const wchar_t* title)
{
    const HWND window = FindWindowW(nullptr, title);
    if (!window)
        return 3;
    Print(L"style", Hex(static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE))));
    Print(L"exstyle", Hex(static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE))));
    return 0;
}

// Loads the DLL into the program that owns the window, where it writes its report.
int Menus(const wchar_t* title, const wchar_t* dll)
{
    const HWND window = FindWindowW(nullptr, title);
    DWORD id = 0;
    if (!window || !GetWindowThreadProcessId(window, &id))
        return 3;
    const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
    if (!process)
        return 3;
    // The terminator is copied too, because LoadLibraryW reads the path from the other process's
    // memory up to its null.
    const SIZE_T bytes = (wcslen(dll) + 1) * sizeof(wchar_t);
    void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    // LoadLibraryW takes one pointer, so it can serve as a thread's start routine. Its address
    // here also holds in the target because Windows maps kernel32 at the same base in processes of
    // the same bitness.
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    HANDLE thread = nullptr;
    if (remote && WriteProcessMemory(process, remote, dll, bytes, nullptr))
        thread = CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr);
    if (thread) {
        // The DLL writes and closes its report inside DllMain, so once the thread has ended the
        // report is complete. The path's memory is released only after this wait, since the thread
        // reads from it.
        WaitForSingleObject(thread, 30000);
        CloseHandle(thread);
    }
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    std::wstring report = dll;
    // DllMain names its report the same way, by swapping the extension: probe.dll gives probe.txt.
    // The DLL's path must contain a dot, or replace throws std::out_of_range.
    report.replace(report.rfind(L'.'), std::wstring::npos, L".txt");
    std::FILE* in = _wfopen(report.c_str(), L"rb");
    // The thread's result is not looked at; a load that failed shows up here as a missing report.
    if (!in)
        return 3;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        std::fwrite(buffer, 1, n, stdout);
    std::fclose(in);
    // Removed so that a later run cannot mistake this report for its own.
    DeleteFileW(report.c_str());
    return 0;
}

#pragma pack(push, 2)
// With packing at 2 an entry takes 14 bytes; default alignment would pad it to 16 and every entry
// after the first would be misread.
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
// The header is 6 bytes and count entries follow it, so entry i starts at 6 + 14 * i. The array
// bound of 1 only marks where they begin.
struct IconGroup {
    WORD reserved, type, count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

// A resource's name, a number or a text that lives only as long as the enumeration's call.
struct ResourceName {
    std::wstring text;
    // Zero means the name is held in text.
    WORD id = 0;
    LPCWSTR get() const { return id ? MAKEINTRESOURCEW(id) : text.c_str(); }
};

// Copies the name into the ResourceName passed through found, then returns FALSE to end the
// enumeration at the first one.
BOOL CALLBACK FirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    auto* first = reinterpret_cast<ResourceName*>(found);
    if (IS_INTRESOURCE(name))
        first->id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    else
        first->text = name;
    return FALSE;
}

// Returns null if there is no such resource, leaving size untouched. The pointer leads into the
// loaded module: nobody frees it, and it is good only until FreeLibrary.
const void* Resource(HMODULE module, LPCWSTR type, LPCWSTR name, DWORD* size = nullptr)
{
    const HRSRC found = FindResourceW(module, name, type);
    if (!found)
        return nullptr;
    if (size)
        *size = SizeofResource(module, found);
    return LockResource(LoadResource(module, found));
}

int File(const wchar_t* path)
{
    DWORD ignored = 0;
    const DWORD infoBytes = GetFileVersionInfoSizeW(path, &ignored);
    // The extra unit covers an odd byte count, 1001 bytes giving 501 units, and keeps the buffer
    // from being empty when there is no version information.
    std::wstring info(infoBytes / sizeof(wchar_t) + 1, L'\0');
    if (infoBytes && GetFileVersionInfoW(path, 0, infoBytes, info.data())) {
        for (const wchar_t* key : {L"CompanyName", L"FileDescription", L"FileVersion", L"LegalCopyright",
                                   L"ProductName", L"ProductVersion"}) {
            wchar_t* value = nullptr;
            UINT length = 0;
            const std::wstring query = std::wstring(L"\\StringFileInfo\\041904B0\\") + key;
            // On success value points into info, so it needs no freeing. Keys the program does not
            // have are skipped without a line.
            if (VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && length)
                Print(key, value);
        }
    }
    // Mapped as data, the program's resources can be read without running any of its code.
    const HMODULE module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return 3;
    ResourceName group;
    EnumResourceNamesW(module, RT_GROUP_ICON, FirstName, reinterpret_cast<LONG_PTR>(&group));
    const auto* icons = static_cast<const IconGroup*>(Resource(module, RT_GROUP_ICON, group.get()));
    for (int i = 0; icons && i < icons->count; ++i) {
        const IconGroupEntry& entry = icons->entries[i];
        // Each entry's image, as Windows draws it at that size.
        DWORD bytes = 0;
        const void* image = Resource(module, RT_ICON, MAKEINTRESOURCEW(entry.id), &bytes);
        // The width is a single byte, in which the icon format writes 256 as 0. The same size
        // serves for the height, so images are taken to be square.
        const int size = entry.width ? entry.width : 256;
        const HICON icon = image ? CreateIconFromResourceEx(static_cast<PBYTE>(const_cast<void*>(image)), bytes, TRUE,
                                                            0x00030000, size, size, LR_DEFAULTCOLOR)
                                 : nullptr;
        // An image that is missing and one that Windows cannot turn into an icon both print as
        // broken.
        Print(L"icon", std::to_wstring(size) + L" " + std::to_wstring(entry.colours) + L" " +
                           std::to_wstring(entry.bits) + (icon ? L" drawn" : L" broken"));
        if (icon)
            DestroyIcon(icon);
    }
    DWORD bytes = 0;
    const auto* manifest =
        static_cast<const char*>(Resource(module, RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID, &bytes));
    if (manifest) {
        std::fwrite("manifest ", 1, 9, stdout);
        // One line, for the reader.
        for (DWORD i = 0; i < bytes; ++i)
            std::fputc(manifest[i] == '\n' || manifest[i] == '\r' ? ' ' : manifest[i], stdout);
        std::fputc('\n', stdout);
    }
    // Comes last because icons and manifest both point into the module.
    FreeLibrary(module);
    return 0;
}

int Entry(const wchar_t* key)
{
    HKEY entry = nullptr;
    // KEY_WOW64_64KEY picks the 64-bit view of the registry even if the probe itself is a 32-bit
    // program.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key, 0, KEY_READ | KEY_WOW64_64KEY, &entry) != ERROR_SUCCESS)
        return 3;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256], text[2 * MAX_PATH];
        // Set afresh for each value, since RegEnumValueW overwrites both lengths. One character of
        // text is held back for the terminator: of 1040 bytes, 1038 are offered.
        DWORD nameLength = 256, type = 0, bytes = sizeof text - sizeof(wchar_t);
        if (RegEnumValueW(entry, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(text), &bytes) !=
            ERROR_SUCCESS)
            break;
        if (type == REG_SZ) {
            // Registry strings may be stored without their null. A full 1038 bytes puts it at
            // index 519, the last of the array.
            text[bytes / sizeof(wchar_t)] = L'\0';
            Print(name, text);
        } else if (type == REG_DWORD) {
            DWORD value = 0;
            std::memcpy(&value, text, sizeof value);
            Print(name, std::to_wstring(value));
        }
    }
    RegCloseKey(entry);
    return 0;
}

// Once the uninstaller has run, its own exit status is returned. That may also be 3, but only then
// has a status line been printed.
int Uninstall(const wchar_t* key)
{
    wchar_t command[2 * MAX_PATH];
    DWORD bytes = sizeof command;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, L"QuietUninstallString", RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr,
                     command, &bytes) != ERROR_SUCCESS)
        return 3;
    Print(L"command", command);
    // The child writes to the same output, so the command line must leave this buffer before it
    // starts or it could appear after the child's text.
    std::fflush(stdout);
    // What it says goes where this probe's output goes.
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_OUTPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line, hence the writable array. With no
    // application name the program is taken from the command's first token, and handles must be
    // inheritable for the redirection to work.
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::fflush(stdout);
    Print(L"status", std::to_wstring(status));
    return static_cast<int>(status);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // With fewer than three arguments what stays empty and matches no command, so argv[2] is read
    // only when it exists. A menus call without exactly two operands also falls through to the
    // usage text and status 2.
    const std::wstring what = argc >= 3 ? argv[1] : L"";
    if (what == L"frame")
        return Frame(argv[2]);
    if (what == L"menus" && argc == 4)
        return Menus(argv[2], argv[3]);
    if (what == L"file")
        return File(argv[2]);
    if (what == L"entry")
        return Entry(argv[2]);
    if (what == L"uninstall")
        return Uninstall(argv[2]);
    std::fputs("usage: windows-probe frame TITLE | menus TITLE DLL | file PROGRAM | entry KEY | uninstall KEY\n",
               stderr);
    return 2;
}
