# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real Orca screen reader on a desktop's buses, and what it says.

Orca refuses to start while any other Orca of the same user runs on the machine (it asks
pgrep), so it runs in a PID namespace of its own, where it sees only itself: as root directly,
as another user in a user namespace mapping that user to itself, and where the kernel refuses
one (in a chroot) through sudo, back to the same user. The namespace's first process waits for
the end of its standard input: when `close` closes it, or this process dies, that process ends
and the kernel ends every process of the namespace with it.

Speech is silent: Orca speaks through speech-dispatcher, whose start is made to fail, and it then
only logs what it would say. Its debug log goes to a pseudo-terminal, so that Python writes it
line by line (into a file it would be written in blocks); what it would say are its
`SPEECH OUTPUT: '...'` lines. The log is read here as it is asked for, in the test's one thread:
the tests' GLib (accessibility.py) is not safe beside a second thread.
"""
import os
import re
import select
import shutil
import subprocess
import time
import tty

# The text, then the voice: its name, its settings (a list of them, or a dict that Orca 51 goes on
# with on the lines that follow), or None.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=|\s*(?:None|\[|\{)|\s*$)")
# Orca logs one of these once it listens to the bus: 43 (Debian 12), 48 (Debian 13).
READY = ("ORCA: Starting ATSPI registry", "ORCA: Starting Atspi main event loop")
STARTUP_SECONDS = 30
# Once the registry passes these on to Orca, it hears a window open and what the tests tell it.
HEARD_EVENTS = ("Window:Activate", "Object:StateChanged:Focused", "Object:PropertyChange:AccessibleDescription")


def in_own_pid_namespace():
    """The command that runs a command in a PID namespace with its own /proc, as this user."""
    # /proc is made private in the namespace before it is mounted again: the root of a chroot is
    # no mount point whose propagation could change.
    unshare = ["unshare", "--pid", "--fork", "--mount-proc", "--propagation", "unchanged", "--kill-child"]
    if os.geteuid() == 0:
        return unshare
    mapped = unshare[:1] + ["--map-current-user"] + unshare[1:]
    if subprocess.run(mapped + ["true"], capture_output=True).returncode == 0:
        return mapped
    back = ["setpriv", f"--reuid={os.getuid()}", f"--regid={os.getgid()}", "--clear-groups", "--"]
    if subprocess.run(["sudo", "-n", "true"], capture_output=True).returncode == 0:
        return ["sudo", "-n"] + unshare + back
    raise AssertionError("Orca needs a PID namespace of its own: neither a user namespace nor sudo is allowed here")


class ScreenReader:
    """Orca for the desktop whose environment is `env`, its files under `runtime`."""

    def __init__(self, env, runtime):
        home = os.path.join(runtime, "orca-home")
        prefs = os.path.join(home, "prefs")  # empty: Orca starts with its defaults and asks nothing
        os.makedirs(prefs)
        self.env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                        XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                        GSETTINGS_BACKEND="memory", SPEECHD_CMD="/bin/false",
                        SPEECHD_ADDRESS="unix_socket:" + os.path.join(home, "no-speech"))
        self.lines = []
        self._pending = b""
        # "43.1" (Debian 12), "Orca version 51.1, AT-SPI2 version: 2.62.1" (testing).
        version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
        self.version = int(re.search(r"(\d+)\.", version).group(1))
        master, slave = os.openpty()
        tty.setraw(slave)
        # Both ends stay open here: a terminal whose every writer has gone reads as an error.
        self._master, self._slave = master, slave
        # No braille: there is no display to look for.
        orca = ["orca", "-u", prefs, "--disable", "braille", "--debug-file", os.ttyname(slave)]
        environment = ["env", "-i"] + [f"{k}={v}" for k, v in self.env.items()]
        first = ["sh", "-c", '"$@" & read -r _', "sh"]
        self.process = subprocess.Popen(in_own_pid_namespace() + environment + first + orca, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            self.wait_for_log(lambda line: any(ready in line for ready in READY), "Orca to start", STARTUP_SECONDS)
            self._wait_for_registry()
        except AssertionError:
            self.close()
            raise

    def _wait_for_registry(self):
        """Orca asks the registry for its events as it starts, and the registry may take them
        after Orca says it is ready: a window opened before then would go unheard."""
        def ask(*args):
            return subprocess.run(["dbus-send", "--print-reply=literal", *args], env=self.env,
                                  capture_output=True, text=True, timeout=30).stdout.strip()
        bus = ask("--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        deadline = time.monotonic() + STARTUP_SECONDS
        while time.monotonic() < deadline:
            registered = ask(f"--bus={bus}", "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                             "org.a11y.atspi.Registry.GetRegisteredEvents")
            if all(event in registered for event in HEARD_EVENTS):
                return
            time.sleep(0.05)
        raise AssertionError(f"the registry never passed Orca {HEARD_EVENTS}")

    def _read(self):
        """Takes in what Orca has written so far."""
        while select.select([self._master], [], [], 0)[0]:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:  # closed
                return
            if not chunk:
                return
            *complete, self._pending = (self._pending + chunk).split(b"\n")
            self.lines.extend(line.decode(errors="replace").rstrip("\r") for line in complete)

    def log(self, since=0):
        self._read()
        return self.lines[since:]

    def settle(self, quiet=0.3, timeout=5):
        """Waits until Orca has logged nothing for `quiet` seconds (at most `timeout`): a key
        pressed while it still works through the last one's events can meet a window it has
        not caught up with, as a user who waits for the speech to end does not."""
        deadline = time.monotonic() + timeout
        seen, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != seen:
                seen, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def mark(self):
        """A place in the log: what is said after it is what `said` reads."""
        self._read()
        return len(self.lines)

    def said(self, since=0):
        """What Orca said since `since`, in order, one utterance each."""
        return [m.group(1) for m in map(SPOKEN.search, self.log(since)) if m]

    def wait_for_log(self, matches, what, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(matches(line) for line in self.log()):
                return
            if self.process.poll() is not None:
                output = self.process.stdout.read().decode(errors="replace")
                raise AssertionError(f"Orca ended with {self.process.returncode} before {what}: {output}")
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}")

    def hears(self, since, expected, timeout=10):
        """Waits until Orca has said each of `expected` (texts or predicates), in that order,
        after `since`; returns all it said there."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.said(since)
            missing = _missing(said, expected)
            if missing is None:
                return said
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not say {missing!r}; it said {said}")
            time.sleep(0.05)

    def quiet(self, since, seconds=1.5):
        """What Orca says after `since` within `seconds`, waited for whole."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self._read()  # a full terminal would hold Orca up
            time.sleep(0.05)
        return self.said(since)

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
        os.close(self._slave)
        os.close(self._master)
        shutil.rmtree(self.env["HOME"], ignore_errors=True)


def _missing(said, expected):
    """The first of `expected` not said in order in `said`, or None when all were."""
    position = 0
    for want in expected:
        test = want if callable(want) else (lambda text, want=want: text == want)
        while position < len(said) and not test(said[position]):
            position += 1
        if position == len(said):
            return want
        position += 1
    return None
