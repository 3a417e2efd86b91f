# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program as Windows sees it, under wine: one .exe that runs alone, even opened
inside the zip; fixed windows with a thin frame and a system menu without "Size" or "Maximize";
the version, icon and manifest that Explorer and the loader read, in the program and the
installer alike."""
import os
import shutil
import zipfile

import pytest

import wine
from desktop import Desktop
from forms import ABOUT, MAIN

WS_THICKFRAME, WS_MAXIMIZEBOX, WS_MINIMIZEBOX = 0x00040000, 0x00010000, 0x00020000
WS_CAPTION, WS_SYSMENU = 0x00C00000, 0x00080000
SC_SIZE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE = 0xF000, 0xF010, 0xF020, 0xF030, 0xF060

PUBLISHER = "The ГЕКСАГРАФ developers"
ICON_SIZES = [16, 32, 48, 256]
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
MANIFEST_PARTS = ["Microsoft.Windows.Common-Controls", 'version="6.0.0.0"', WINDOWS_10_AND_11, "PerMonitorV2"]


def test_the_zip_holds_one_program_and_its_licences(pytestconfig):
    with zipfile.ZipFile(pytestconfig.getoption("windows_zip")) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
    binaries = [n for n in names if n.lower().endswith((".exe", ".dll"))]
    assert [os.path.basename(n) for n in binaries] == ["geksagraf.exe"], f"binaries in the zip: {binaries}"
    assert all("/licences/" in n or n.endswith("/LICENSE.txt") for n in names if n not in binaries), names


def test_runs_opened_inside_the_zip(pytestconfig, wine_prefix):
    alone = wine.opened_from_zip(wine_prefix[0], pytestconfig.getoption("windows_zip"), wine_prefix[1])
    desktop = Desktop(alone, env=wine.env(wine_prefix[0]))
    try:
        window = desktop.start()
        assert desktop.frame_mismatch(window, MAIN) is None, desktop.frame_mismatch(window, MAIN)
        code, output = desktop.close_main_window(window)
        assert code == 0, f"ended with {code}: {output}"
    finally:
        desktop.close()
        shutil.rmtree(os.path.dirname(alone), ignore_errors=True)


def test_fixed_windows_have_a_fixed_frame(desktop, windows_probe):
    desktop.click_control("AboutButton")
    desktop.window(ABOUT.caption)
    menus = windows_probe.menus(MAIN.caption, desktop.env)
    for form in (MAIN, ABOUT):
        style, _ = windows_probe.frame(form.caption, desktop.env)
        commands = menus.get(form.caption, [])
        print(f"{form.caption}: style {style:#010x}, system menu {[hex(c) for c in commands]}")
        assert style & WS_CAPTION == WS_CAPTION, f"{form.caption}: no caption {style:#x}"
        assert not style & WS_THICKFRAME, f"{form.caption}: a sizing frame {style:#x}"
        assert not style & WS_MAXIMIZEBOX, f"{form.caption}: a maximise button {style:#x}"
        assert style & WS_SYSMENU and style & WS_MINIMIZEBOX, f"{form.caption}: no system menu or minimise {style:#x}"
        assert SC_SIZE not in commands and SC_MAXIMIZE not in commands, \
            f"{form.caption}: the system menu offers {[hex(c) for c in commands]}"
        assert {SC_MOVE, SC_MINIMIZE, SC_CLOSE} <= set(commands), \
            f"{form.caption}: the system menu lacks move, minimise or close: {[hex(c) for c in commands]}"


@pytest.fixture(params=["program", "installer"])
def windows_file(request, pytestconfig, wine_prefix):
    """The program as unpacked, or the installer copied into the prefix: its path on drive C."""
    if request.param == "program":
        return wine.windows_path(wine_prefix[0], wine_prefix[1])
    copy = os.path.join(wine_prefix[0], "drive_c", "windows", "temp", "setup.exe")
    shutil.copy(pytestconfig.getoption("windows_setup"), copy)
    return wine.windows_path(wine_prefix[0], copy)


def test_version_and_manifest_as_windows_reads_them(windows_file, windows_probe):
    found = windows_probe.file(windows_file)
    strings = dict(found)
    assert strings.get("CompanyName") == PUBLISHER, found
    assert strings.get("LegalCopyright", "").startswith("© 2026 " + PUBLISHER), found
    assert strings.get("ProductName") == "ГЕКСАГРАФ", found
    manifest = strings.get("manifest", "")
    for part in MANIFEST_PARTS:
        assert part in manifest, f"{windows_file}'s manifest lacks {part}: {manifest}"


def test_icon_drawn_at_each_size(wine_prefix, windows_probe):
    icons = [value.split() for key, value in windows_probe.file(wine.windows_path(*wine_prefix)) if key == "icon"]
    assert sorted(int(size) for size, *_ in icons) == ICON_SIZES, icons
    for size, colours, bits, drawn in icons:
        assert (colours, bits, drawn) == ("16", "4", "drawn"), f"the {size}-pixel icon: {colours} {bits} {drawn}"
