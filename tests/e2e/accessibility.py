# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's side of the desktop: a private D-Bus session with its own AT-SPI bus, and
pyatspi reading and driving the program over it.

The bus is the one assistive technology uses: the session bus names `org.a11y.Bus`, whose
launcher starts the accessibility bus and the registry on it. Everything started here runs in
process groups of its own and goes when `close` is called.

libatspi keeps to the first accessibility bus it meets, so one test run has one bus, and every
desktop of the run puts its programs on it; a reader tells them apart by their process ids.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "tools"))
from process_groups import ProcessGroups  # noqa: E402

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def poll(condition, what, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class AccessibilityBus:
    """A session bus and an AT-SPI bus for one desktop; `env` is what a program needs to use them."""

    def __init__(self, env):
        self.groups = ProcessGroups()
        session = self.groups.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                              stdout=subprocess.PIPE)
        address = session.stdout.readline().strip()
        if not address:
            raise AssertionError("the session bus did not start")
        # What a program needs to be seen on the bus.
        self.program_env = {"DBUS_SESSION_BUS_ADDRESS": address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        self.env = dict(env, **self.program_env)
        self.groups.start([LAUNCHER, "--launch-immediately"], self.env)
        ask = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal", "/org/a11y/bus",
               "org.a11y.Bus.GetAddress"]
        # Programs find the accessibility bus by asking the session bus for it, as the reader does.
        self.address = poll(lambda: subprocess.run(ask, env=self.env, capture_output=True, text=True,
                                                   timeout=30).stdout.strip(), "the accessibility bus")

    def close(self):
        """Ends every process started here, the bus daemons and the registry they started included."""
        self.groups.close()


class Reader:
    """pyatspi on the bus of `bus`: finds the program's objects by role and name, and records events.

    A role is named as in pyatspi's constants, "PUSH_BUTTON" for pyatspi.ROLE_PUSH_BUTTON, and
    matched by its AT-SPI number: the names a reader shows for roles change between releases of
    at-spi2-core (a push button is a "push button" in 2.46 and a "button" in 2.56), while the
    numbers the bus carries do not.
    """

    def __init__(self, bus, program_name):
        # libatspi finds its bus when first used: named outright, not through any X display's root window.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["AT_SPI_BUS_ADDRESS"] = bus.address
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.program_name = program_name
        self.events = []
        self.listening = set()

    def application(self, pid, timeout=15):
        """The program of process `pid` as the registry lists it."""
        def ours(app):
            # The process first: the bus daemon knows it. Asked its name, an application that is
            # still starting (a screen reader started beside the program) may keep the question
            # for libatspi's 15 s allowed to a new application.
            try:
                return app is not None and app.get_process_id() == pid and app.name == self.program_name
            except Exception:  # an application that has just gone
                return False

        def found():
            self.pump()  # the registry's news of a new application arrives as events
            return next((a for a in self.pyatspi.Registry.getDesktop(0) if ours(a)), None)
        return poll(found, f"{self.program_name} on the accessibility bus", timeout)

    def listen(self, *event_types):
        """Records events of these types from now on, each as the event and the source's
        description read when it arrived."""
        for t in event_types:
            if t not in self.listening:
                self.pyatspi.Registry.registerEventListener(self._record, t)
                self.listening.add(t)

    def _record(self, event):
        self.events.append(Event(event))

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def wait_for_event(self, matches, what, timeout=10):
        """The first recorded event for which `matches` is true, waiting for it to arrive."""
        def arrived():
            self.pump()
            return next((e for e in self.events if matches(e)), None)
        return poll(arrived, what, timeout)

    def role(self, role):
        """The AT-SPI number of the role named `role`."""
        return int(getattr(self.pyatspi, "ROLE_" + role))

    def has_role(self, accessible, role):
        return int(accessible.getRole()) == self.role(role)

    def find(self, root, role=None, name=None, timeout=15):
        """The first object under `root`, depth first, with this role and accessible name."""
        def search(node):
            for child in node:
                if child is None:
                    continue
                if (role is None or self.has_role(child, role)) and (name is None or child.name == name):
                    return child
                hit = search(child)
                if hit is not None:
                    return hit
            return None
        return poll(lambda: search(root), f"{role or 'an object'} named {name!r}", timeout)

    def states(self, accessible):
        return {self.pyatspi.stateToString(s) for s in accessible.getState().getStates()}

    def interfaces(self, accessible):
        return set(self.pyatspi.listInterfaces(accessible))

    def extents(self, accessible):
        """(x, y, width, height) on the screen."""
        e = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def center(self, accessible):
        x, y, w, h = self.extents(accessible)
        return x + w // 2, y + h // 2

    def act(self, accessible, action_name):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if action_name not in names:
            raise AssertionError(f"{accessible.name!r} has no action {action_name!r}, only {names}")
        action.doAction(names.index(action_name))


class Event:
    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.source = event.source
        self.text = event.any_data if isinstance(event.any_data, str) else None
        try:
            self.name = event.source.name
            self.role = int(event.source.getRole())
            self.role_name = event.source.getRoleName()
            self.description = event.source.description
        except Exception:  # the source may be gone by the time it is read
            self.name = self.role = self.role_name = self.description = None

    def __repr__(self):
        return f"{self.type}({self.detail1}) on {self.role_name} {self.name!r}"
