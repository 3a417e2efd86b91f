# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's services broken as they break in real sessions: the program still opens at once.

A session bus or an accessibility bus launcher that has hung (it takes connections and answers
nothing) costs the first frame no more than the program's deadline for them, the window works,
and one line on standard error names the bus. With no session bus named, none is started on
the program's behalf (libdbus would start dbus-launch and leave its daemon running). And the X
server dying under the program ends it promptly.
"""
import os
import signal
import socket
import subprocess
import time

import pytest

import figure
from accessibility import AccessibilityBus
from desktop import Desktop

# Beyond a start with no bus at all: the program's deadline for a bus (400 ms) and room for a
# loaded machine, far below the 25 s Qt waits for each question.
SILENT_BUS_COST_S = 1.0
# A start timed on a loaded machine can lose a second to the load alone: the bound holds when
# one of these pairs of starts meets it, and a bus waited on for 25 s fails every pair.
TIMED_PAIRS = 3
X_SERVER_GONE_S = 3.0


class HungSessionBus:
    """A socket where a session bus would be, that takes connections and never answers."""

    def __init__(self, desktop):
        self.path = os.path.join(desktop.runtime, "hung-session-bus")
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.bind(self.path)
        self.socket.listen(64)
        self.env = {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.path}"}

    def close(self):
        self.socket.close()


class HungAccessibilityLauncher(AccessibilityBus):
    """A working session bus whose accessibility bus launcher has stopped: the session bus says
    org.a11y.Bus is there, and questions to it go unanswered. As on a desktop, not as the tests'
    reader sets Qt up: Qt asks the launcher whether a screen reader is on."""

    def __init__(self, desktop):
        super().__init__(desktop.env)
        self.env = {"DBUS_SESSION_BUS_ADDRESS": self.program_env["DBUS_SESSION_BUS_ADDRESS"]}
        # The launcher that holds the name: the session bus may have started one of its own too.
        owner = subprocess.run(["dbus-send", "--session", "--dest=org.freedesktop.DBus", "--print-reply=literal",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                "string:org.a11y.Bus"], env=self.env_for_tools(), capture_output=True, text=True,
                               check=True, timeout=30).stdout.split()
        self.launcher = int(owner[-1])
        os.kill(self.launcher, signal.SIGSTOP)

    def env_for_tools(self):
        return dict(os.environ, **self.env)

    def close(self):
        os.kill(self.launcher, signal.SIGCONT)
        super().close()


@pytest.fixture
def bare_desktop(program):
    """Xvfb and openbox, no bus of any kind: each test names the buses it wants."""
    desktop = Desktop(program)
    yield desktop
    desktop.close()


def timed_start(desktop, **env):
    """Seconds from starting the program to its main window on screen, in the desktop's
    environment with `env` over it (a None value unsets)."""
    merged = {k: v for k, v in dict(desktop.env, **env).items() if v is not None}
    begun = time.monotonic()
    window = desktop.start(merged)
    return time.monotonic() - begun, window


def show_12(desktop, window):
    """Types 12 and Enter as a user does and reads the figure where the layout puts it."""
    desktop.activate(window)
    desktop.key("ctrl+a")
    desktop.type("12")
    desktop.key("Return")
    corner = desktop.place(window, "DrawBox")[:2]
    reading = []

    def drawn():
        try:
            reading[:] = figure.read(desktop.screenshot(), corner)
        except AssertionError as bars_missing:
            reading[:] = [str(bars_missing)]
        return reading == figure.FIGURES[12]
    desktop.settles(drawn)
    return reading


def timed_pairs(desktop, baseline_env, env):
    """A start with `baseline_env`, to measure against, then one with `env`, pair after pair
    until a pair meets the bound; the last pair's seconds and the second start's window."""
    for pair in range(TIMED_PAIRS):
        baseline, _ = timed_start(desktop, **baseline_env)
        desktop.close_main_window()
        took, window = timed_start(desktop, **env)
        if took - baseline < SILENT_BUS_COST_S or pair == TIMED_PAIRS - 1:
            return took, baseline, window
        desktop.close_main_window()


@pytest.mark.parametrize("hung, bus_named", [
    (HungSessionBus, "the session bus (D-Bus)"),
    (HungAccessibilityLauncher, "the accessibility bus (AT-SPI)"),
], ids=["hung-session-bus", "hung-accessibility-launcher"])
def test_a_silent_bus_does_not_hold_the_first_frame(bare_desktop, hung, bus_named):
    bus = hung(bare_desktop)
    try:
        took, baseline, window = timed_pairs(bare_desktop, {"DBUS_SESSION_BUS_ADDRESS": "disabled:"}, bus.env)
        assert took - baseline < SILENT_BUS_COST_S, \
            f"the main window took {took:.2f} s, {baseline:.2f} s without a bus"
        assert show_12(bare_desktop, window) == figure.FIGURES[12], "12 and Enter did not show hexagram 12"
        code, output = bare_desktop.close_main_window()
    finally:
        bus.close()
    assert code == 0, output
    said = [line for line in output.splitlines() if "does not answer" in line]
    assert said == [f"geksagraf: {bus_named} does not answer; starting without it, "
                    "so screen readers cannot reach the program."], output


def bus_processes_since(display, since):
    """The D-Bus processes on `display` started after `since` (seconds since boot)."""
    ticks = os.sysconf("SC_CLK_TCK")
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                environ = f.read().split(b"\0")
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        started = int(stat[stat.rindex(")") + 2:].split()[19]) / ticks
        if name.startswith("dbus") and f"DISPLAY={display}".encode() in environ and started >= since:
            found.append(f"{pid} {name}")
    return found


def seconds_since_boot():
    with open("/proc/uptime") as f:
        return float(f.read().split()[0])


@pytest.mark.parametrize("home_made", [True, False], ids=["home", "no-home"])
def test_no_session_bus_named_starts_none(bare_desktop, home_made):
    """As under ssh -X, in a container or from cron: no bus named and no user bus. With a home,
    libdbus's dbus-launch would start a bus and leave it running; with none, it would also sleep."""
    assert os.path.exists("/usr/bin/dbus-launch"), \
        "dbus-launch (dbus-x11) is missing, and with it what this test guards against"
    home = os.path.join(bare_desktop.runtime, "home")  # gone with the desktop
    if home_made:
        os.mkdir(home)
    missing_socket = {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={bare_desktop.runtime}/no-bus-here"}
    since = seconds_since_boot() - 1
    no_bus_named = {"DBUS_SESSION_BUS_ADDRESS": None, "HOME": home}
    took, baseline, window = timed_pairs(bare_desktop, missing_socket, no_bus_named)
    assert took - baseline < SILENT_BUS_COST_S, \
        f"the main window took {took:.2f} s, {baseline:.2f} s with a bus socket that is not there"
    assert show_12(bare_desktop, window) == figure.FIGURES[12], "12 and Enter did not show hexagram 12"
    code, output = bare_desktop.close_main_window()
    assert code == 0 and "does not answer" not in output, output
    started = bus_processes_since(bare_desktop.display, since)
    assert not started, f"a bus was started for the program and left running: {started}"


def test_the_x_server_dying_ends_the_program(desktop):
    desktop.xvfb.kill()
    desktop.xvfb.wait()
    begun = time.monotonic()
    try:
        code = desktop.app.wait(timeout=X_SERVER_GONE_S)
    except subprocess.TimeoutExpired:
        pytest.fail(f"the program was still running {X_SERVER_GONE_S} s after its X server ended")
    assert code != 0, f"the program ended with {code} though its screen went away"
    assert time.monotonic() - begun < X_SERVER_GONE_S
