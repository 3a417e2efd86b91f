# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up and memory of the program beside the floor, on a desktop's buses, on one Xvfb.

The floor is the least Qt 6 widgets program that draws the main window's first frame: its
caption and font, its edit and its two captioned buttons. The control is the floor against a copy
of itself in the same run: how far two identical programs differ here is the noise, and a ratio
within it is parity. As on a desktop, a session bus and the AT-SPI bus run, and no screen reader.

Each round starts the program, the floor, the floor's copy and an empty window, in an order of
its own, one at a time with a pause between, all pinned to the same two cores: start-up is exec to the window's
background on screen; memory is the resident set 0.3 s after that, once the program has made
what it makes after its first frame. Ratios and differences are taken per round, and each is
reported as its median with the 95 % interval of that median.
"""
import math
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import layout  # noqa: E402
from process_groups import ProcessGroups  # noqa: E402

ROUNDS = int(os.environ.get("GEKSAGRAF_BENCH_ROUNDS", "41"))
# The program is at parity when its median ratio is no further above 1.00 than the control's
# interval reaches above the control's median.
PARITY = 1.00
RSS_GOAL_KIB = 512
SETTLE_S = 0.3
CORES = 2
# What the program draws the layout's window font with (platform/Graphics.cpp).
DRAWN_FONT = {"MS Sans Serif": "DejaVu Sans"}
BACKGROUND = "EFEFEF"
MAIN = layout.form("MainForm")
# Without a window manager the client area starts at the window's corner. A corner pixel of the
# client area is clear of every control.
PROBE_POINT = (MAIN.left + MAIN.client_width - 2, MAIN.top + MAIN.client_height - 2)
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def minimal_window_args(with_controls):
    """The main window's size and place and, with controls, its edit and buttons, for minimal_window."""
    args = [str(v) for v in (MAIN.left, MAIN.top, MAIN.client_width, MAIN.client_height)]
    if with_controls:
        for c in MAIN.controls.values():
            if c.kind in ("TSpinEdit", "TButton"):
                kind, text = ("edit", str(c.properties["Value"])) if c.kind == "TSpinEdit" else ("button", c.caption)
                args += [kind, str(c.x), str(c.y), str(c.width), str(c.height), text]
    return args


def floor_args():
    return ["--caption", MAIN.caption, "--font", DRAWN_FONT[MAIN.font_name], str(MAIN.font_height),
            *minimal_window_args(True)]


def bench_cores():
    """Two cores of those this process may run on, or the ones GEKSAGRAF_BENCH_CPUS names."""
    named = os.environ.get("GEKSAGRAF_BENCH_CPUS")
    return named or ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[-CORES:])


def median_interval(values):
    """The median and its distribution-free 95 % interval (order statistics)."""
    v, n = sorted(values), len(values)
    k = max(int(math.floor((n - 1.96 * math.sqrt(n)) / 2)), 1)
    return statistics.median(v), v[k - 1], v[n - k]


def rss_kib(pid, field="VmRSS"):
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) for line in f if line.startswith(field))


def rss_by_mapping(pid):
    """Resident kB per mapped file, with anonymous memory (heap, stacks) under its own names."""
    sizes, name = {}, None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and not fields[0].endswith(":"):
                name = os.path.basename(fields[5]) if len(fields) > 5 else "[anonymous]"
            elif fields[0] == "Rss:":
                sizes[name] = sizes.get(name, 0) + int(fields[1])
    return sizes


def alive(pid):
    """Whether the process still runs: the probe's child is left to init, which may reap it late."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class Desktop:
    """Xvfb, a session bus and the AT-SPI bus, on the benchmark's cores; `env` reaches them."""

    def __init__(self, cores):
        self.runtime = tempfile.mkdtemp(prefix="geksagraf-bench-")
        self.processes = ProcessGroups()
        pin = ["taskset", "-c", cores]
        read_fd, write_fd = os.pipe()
        self.processes.start([*pin, "Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                    os.environ, pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            display = ":" + f.readline().strip()
        env = {k: v for k, v in os.environ.items() if not k.startswith(("DBUS_", "AT_SPI_", "QT_"))}
        env.update(DISPLAY=display, XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="xcb")
        bus = self.processes.start([*pin, "dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                          stdout=subprocess.PIPE)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.processes.start([*pin, AT_SPI_LAUNCHER, "--launch-immediately"], env)
        self.env = env
        ask = ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal", "/org/a11y/bus",
               "org.a11y.Bus.GetAddress"]
        deadline = time.monotonic() + 15
        while not subprocess.run(ask, env=env, capture_output=True, text=True).stdout.strip():
            if time.monotonic() > deadline:
                raise SystemExit("the AT-SPI bus did not start")
            time.sleep(0.05)

    def close(self):
        self.processes.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


def main(build):
    cores = bench_cores()
    desktop = Desktop(cores)
    probe = os.path.join(build, "bench", "startup_probe")
    floor = os.path.join(build, "bench", "minimal_window")
    copy = os.path.join(desktop.runtime, "minimal_window_copy")
    shutil.copy2(floor, copy)
    programs = {"program": [os.path.join(build, "geksagraf")], "floor": [floor, *floor_args()],
                "copy": [copy, *floor_args()], "empty": [floor, *minimal_window_args(False)]}

    def start(program):
        out = subprocess.run(["taskset", "-c", cores, probe, str(PROBE_POINT[0]), str(PROBE_POINT[1]), BACKGROUND,
                              "10000", "--", *program], env=desktop.env, capture_output=True, text=True).stdout.split()
        if not out or out[0] == "timeout":
            raise SystemExit(f"FAILED: {program[0]} never painted its window")
        return float(out[0]), int(out[1])

    def stop(pid):
        os.kill(pid, signal.SIGTERM)
        while alive(pid):
            time.sleep(0.01)

    times = {name: [] for name in programs}
    rss = {name: [] for name in programs}
    mappings = {}
    names = list(programs)
    try:
        for r in range(ROUNDS):
            # A new order each round: what one start leaves to do (its exit, the buses and the X
            # server tidying after it) falls on whichever starts next.
            for name in random.Random(r).sample(names, len(names)):
                ms, pid = start(programs[name])
                time.sleep(SETTLE_S)
                times[name].append(ms)
                rss[name].append(rss_kib(pid))
                mappings.setdefault(name, []).append(rss_by_mapping(pid))
                stop(pid)
                time.sleep(SETTLE_S)
    finally:
        desktop.close()

    def ratios(a, b):
        return median_interval([x / y for x, y in zip(times[a], times[b])])

    def differences(a, b):
        return median_interval([(x - y) / 1024 for x, y in zip(rss[a], rss[b])])

    n = f"n={ROUNDS}, cores {cores}, session bus and AT-SPI bus running"
    control = ratios("copy", "floor")
    ratio = ratios("program", "floor")
    goal = PARITY + (control[2] - control[0])
    verdict = "meets" if ratio[0] <= goal else "MISSES"
    print(f"start-up to the painted window, program / floor: {ratio[0]:.3f}x [{ratio[1]:.3f}, {ratio[2]:.3f}]; "
          f"control, floor's copy / floor: {control[0]:.3f}x [{control[1]:.3f}, {control[2]:.3f}] "
          f"(goal: parity, <= {goal:.3f}x: {verdict}; median [95 % interval] of per-round ratios, {n})")
    print(f"  medians: program {statistics.median(times['program']):.1f} ms, floor "
          f"{statistics.median(times['floor']):.1f} ms, floor's copy {statistics.median(times['copy']):.1f} ms")
    extra, control_rss = differences("program", "floor"), differences("copy", "floor")
    verdict = "meets" if extra[0] * 1024 <= RSS_GOAL_KIB else "MISSES"
    print(f"RSS {SETTLE_S} s after the first frame, program - floor: {extra[0]:+.2f} MiB [{extra[1]:+.2f}, "
          f"{extra[2]:+.2f}]; control {control_rss[0]:+.2f} MiB (goal <= +{RSS_GOAL_KIB / 1024:.1f} MiB: {verdict}; "
          f"floor {statistics.median(rss['floor']) / 1024:.1f} MiB)")
    files = {f for rounds in mappings.values() for m in rounds for f in m}
    where = {f: statistics.median(p.get(f, 0) - q.get(f, 0) for p, q in zip(mappings["program"], mappings["floor"]))
             for f in files}
    print("  where it goes, kB resident, program - floor (median of the rounds):", ", ".join(
        f"{f} {kib:+.0f}" for f, kib in sorted(where.items(), key=lambda m: -abs(m[1])) if abs(kib) >= 8))
    empty = ratios("floor", "empty")
    print(f"start-up of the floor / an empty window: {empty[0]:.3f}x [{empty[1]:.3f}, {empty[2]:.3f}] "
          f"(an empty window {statistics.median(times['empty']):.1f} ms, "
          f"{statistics.median(rss['empty']) / 1024:.1f} MiB)")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build")
