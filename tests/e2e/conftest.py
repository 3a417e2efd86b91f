# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end-to-end tests' fixtures: the program under test, a desktop with it running, the run's
accessibility bus, and under wine the prefix the Windows build runs in.

    /usr/bin/python3 -m pytest tests/e2e/main_window_e2e.py --program build/geksagraf
    /usr/bin/python3 -m pytest tests/e2e/main_window_e2e.py --windows-zip Z --windows-setup S

ctest runs each module so, with the programs the build made (tests/CMakeLists.txt), and
tools/test-windows.sh runs the Windows ones."""
import os
import re
import shutil
import tempfile

import pytest

import wine
from accessibility import AccessibilityBus, Reader
from desktop import PROGRAM_NAME, Desktop
from screen_reader import ScreenReader


def pytest_addoption(parser):
    group = parser.getgroup("geksagraf")
    group.addoption("--program", help="the program to test")
    group.addoption("--bell-counter", help="tests/e2e/BellCounter.cpp, built")
    group.addoption("--wayland-tests", help="tests/WaylandTest.cpp, built")
    group.addoption("--screenshots", help="a folder to leave the tests' screenshots in")
    group.addoption("--failure-shots", help="a folder where a failed test leaves a screenshot of each of its desktops")
    group.addoption("--windows-zip", help="the Windows build's zip: its program is tested under wine")
    group.addoption("--windows-setup", help="the Windows installer: tested under wine, with the zip")
    group.addoption("--windows-probe", help="tests/e2e/WindowsProbe.cpp, built for Windows")


def pytest_configure(config):
    config.addinivalue_line("markers", "also_installed: under wine, run once more on the installed program")


def pytest_generate_tests(metafunc):
    if ("program" in metafunc.fixturenames and metafunc.config.getoption("windows_setup")
            and metafunc.definition.get_closest_marker("also_installed")):
        metafunc.parametrize("program", ["unpacked", "installed"], indirect=True)


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """A failed test's desktops, as they were when it failed, and its screen reader's log, saved
    where --failure-shots says."""
    report = (yield).get_result()
    folder = item.config.getoption("failure_shots")
    if not (folder and report.when == "call" and report.failed):
        return
    shown = []
    for value in getattr(item, "funcargs", {}).values():
        shown += [value] if isinstance(value, Desktop) else getattr(value, "made", [])
    saved = []
    os.makedirs(folder, exist_ok=True)
    name = re.sub(r"[^\w.-]+", "-", item.nodeid.split("/")[-1])
    for n, desktop in enumerate(dict.fromkeys(shown)):
        path = os.path.join(folder, f"{name}-{n}.png")
        try:
            desktop.save_screenshot(path)
            saved.append(path)
        except Exception as failed:  # the desktop may be what failed
            saved.append(f"{path}: {failed}")
    # What a screen reader logged: what it heard, and why it kept quiet.
    for value in getattr(item, "funcargs", {}).values():
        if isinstance(getattr(value, "orca", None), ScreenReader):
            path = os.path.join(folder, f"{name}.orca.log")
            with open(path, "w", encoding="utf-8") as log:
                log.write("\n".join(value.orca.log()) + "\n")
            saved.append(path)
    if saved:
        report.sections.append(("screenshots and logs", "\n".join(saved)))


def built(config, option):
    path = config.getoption(option)
    if not path:
        pytest.fail(f"--{option.replace('_', '-')} names no file")
    return os.path.abspath(path)


@pytest.fixture(scope="session")
def wine_prefix(pytestconfig):
    """A fresh wine prefix with the zip unpacked in it, somewhere unusual: a folder with a space
    and Cyrillic in its name. Yields (prefix, program)."""
    work = tempfile.mkdtemp(prefix="geksagraf-wine-")
    prefix = os.path.join(work, "prefix")
    try:
        drive = wine.make_prefix(prefix)
        program = wine.unpack(built(pytestconfig, "windows_zip"), os.path.join(drive, "users", "Public", "Рабочий стол"))
        yield prefix, program
    finally:
        wine.end_processes(wine.env(prefix))
        shutil.rmtree(work, ignore_errors=True)


@pytest.fixture(scope="session")
def windows_probe(pytestconfig, wine_prefix):
    """What Windows (wine) tells of windows and files, asked from inside the prefix."""
    return wine.Probe(wine_prefix[0], built(pytestconfig, "windows_probe"))


@pytest.fixture(scope="session")
def installation(pytestconfig, wine_prefix):
    """The Windows installer run on the prefix (the test of the installer checks what it did).
    Only its first use installs: the last test of the installer uninstalls."""
    return wine.Installation(wine_prefix[0], built(pytestconfig, "windows_setup"))


@pytest.fixture(scope="module")
def program(request, pytestconfig):
    """The program under test: the Linux build, or under wine the unpacked or the installed .exe."""
    if pytestconfig.getoption("windows_zip"):
        if getattr(request, "param", "unpacked") == "installed":
            return request.getfixturevalue("installation").installed()
        return request.getfixturevalue("wine_prefix")[1]
    return built(pytestconfig, "program")


@pytest.fixture(scope="session")
def accessibility_bus(pytestconfig):
    """The run's D-Bus session and AT-SPI bus (none under wine, whose Qt speaks UI Automation)."""
    if pytestconfig.getoption("windows_zip"):
        yield None
        return
    runtime = tempfile.mkdtemp(prefix="geksagraf-bus-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    for elsewhere in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
        env.pop(elsewhere, None)
    bus = AccessibilityBus(env)
    try:
        yield bus
    finally:
        bus.close()
        shutil.rmtree(runtime, ignore_errors=True)


@pytest.fixture(scope="session")
def reader(accessibility_bus):
    """pyatspi on the run's bus."""
    return Reader(accessibility_bus, PROGRAM_NAME) if accessibility_bus else None


def desktops(request, program, bus, reader):
    made = []

    def make(start=True, **kwargs):
        env = wine.env(request.getfixturevalue("wine_prefix")[0]) if wine.is_windows_build(program) else None
        desktop = Desktop(program, bus, reader, env=env, **kwargs)
        made.append(desktop)
        if start:
            desktop.start()
        return desktop

    make.made = made
    try:
        yield make
    finally:
        for desktop in reversed(made):
            desktop.close()


@pytest.fixture
def new_desktop(request, program, accessibility_bus, reader):
    """Makes desktops: new_desktop(window_manager=True, width=1280, height=900, depth=24,
    start=True), each running the program unless start is False; all are closed afterwards."""
    yield from desktops(request, program, accessibility_bus, reader)


@pytest.fixture
def desktop(new_desktop):
    """Xvfb and openbox, with the program running on them and its main window open."""
    return new_desktop()


@pytest.fixture(scope="module")
def shared_desktop(request, program, accessibility_bus, reader):
    """One desktop as `desktop` gives it, for all the rows of a module's tables: a row sets up
    what it needs on it."""
    made = desktops(request, program, accessibility_bus, reader)
    try:
        yield next(made)()
    finally:
        made.close()


@pytest.fixture(scope="session")
def screenshots(pytestconfig):
    """Saves a screenshot of `desktop` as NAME.png when --screenshots names a folder."""
    folder = pytestconfig.getoption("screenshots")

    def save(desktop, name):
        if folder:
            os.makedirs(folder, exist_ok=True)
            desktop.save_screenshot(os.path.join(folder, f"{name}.png"))
    return save
