# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up and memory of the program against minimal Qt 6 widgets windows, on one Xvfb.

Start-up: exec to the window's background on screen, median of RUNS runs each, interleaved.
Memory: peak RSS (VmHWM) of the program once started (what it does after its first frame
included) and after a Show, against each baseline's once painted.
The closest baseline draws the main window's first frame and nothing else.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import layout  # noqa: E402

RUNS = 21
FIRST_FRAME_TIME_GOAL = 1.05
FIRST_FRAME_RSS_GOAL_KIB = 1024
# What the program draws the layout's window font with (platform/Graphics.cpp).
DRAWN_FONT = {"MS Sans Serif": "DejaVu Sans"}
BACKGROUND = "EFEFEF"
MAIN = layout.form("MainForm")
# Without a window manager the client area starts at the window's corner. A corner pixel of the
# client area is clear of every control, before a Show and after.
PROBE_POINT = (MAIN.left + MAIN.client_width - 2, MAIN.top + MAIN.client_height - 2)
_box, _figure = MAIN.control("DrawBox"), layout.figure()
FIRST_BAR = (MAIN.left + _box.x + 2 * _figure["FigureMargin"],
             MAIN.top + _box.y + _figure["FigureMargin"] + _figure["BarHeight"] // 2)


def minimal_window_args(with_controls):
    """The main window's size and place and, with controls, its edit and buttons, for minimal_window."""
    args = [str(v) for v in (MAIN.left, MAIN.top, MAIN.client_width, MAIN.client_height)]
    if with_controls:
        for c in MAIN.controls.values():
            if c.kind in ("TSpinEdit", "TButton"):
                kind, text = ("edit", str(c.properties["Value"])) if c.kind == "TSpinEdit" else ("button", c.caption)
                args += [kind, str(c.x), str(c.y), str(c.width), str(c.height), text]
    return args


def first_frame_args():
    """The main window's first frame alone: its caption and font, its edit and buttons."""
    return ["--caption", MAIN.caption, "--font", DRAWN_FONT[MAIN.font_name], str(MAIN.font_height),
            *minimal_window_args(True)]


def main(build):
    runtime = tempfile.mkdtemp(prefix="geksagraf-bench-")
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = ":" + f.readline().strip()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
    # With no session bus named, libdbus would start one for each baseline (dbus-launch, 3 s);
    # the program starts none, and the baselines are not to pay for one either.
    if not env.get("DBUS_SESSION_BUS_ADDRESS"):
        env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
    probe = os.path.join(build, "bench", "startup_probe")

    def start(program, point=PROBE_POINT, colour=BACKGROUND):
        out = subprocess.run([probe, str(point[0]), str(point[1]), colour, "10000", "--", *program],
                             env=env, capture_output=True, text=True).stdout.split()
        if out[0] == "timeout":
            raise SystemExit(f"{program} never painted its window")
        return float(out[0]), int(out[1])

    def peak_rss_kib(pid):
        with open(f"/proc/{pid}/status") as f:
            return next(int(l.split()[1]) for l in f if l.startswith("VmHWM"))

    def stop(pid):
        subprocess.run(["kill", str(pid)])
        while os.path.exists(f"/proc/{pid}"):
            time.sleep(0.02)

    minimal = os.path.join(build, "bench", "minimal_window")
    programs = {"geksagraf": [os.path.join(build, "geksagraf")], "minimal": [minimal, *minimal_window_args(False)],
                "minimal with controls": [minimal, *minimal_window_args(True)],
                "first frame": [minimal, *first_frame_args()]}
    times = {name: [] for name in programs}
    rss = {name: [] for name in programs}
    rss_started = []
    try:
        for _ in range(RUNS):
            for name, program in programs.items():
                ms, pid = start(program)
                times[name].append(ms)
                if name == "geksagraf":
                    time.sleep(0.3)
                    rss_started.append(peak_rss_kib(pid))
                    window = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=env,
                                            capture_output=True, text=True).stdout.split()
                    for w in window:
                        subprocess.run(["xdotool", "windowfocus", w], env=env, stderr=subprocess.DEVNULL)
                    subprocess.run(["xdotool", "key", "Return"], env=env)
                    subprocess.run([probe, str(FIRST_BAR[0]), str(FIRST_BAR[1]), "000000", "5000", "--", "true"],
                                   env=env, capture_output=True)
                time.sleep(0.3)
                rss[name].append(peak_rss_kib(pid))
                stop(pid)
    finally:
        xvfb.kill()

    verdict = lambda ratio, goal: "meets" if ratio <= goal else "MISSES"
    t_app, r_app = statistics.median(times["geksagraf"]), statistics.median(rss["geksagraf"])
    t, r = statistics.median(times["first frame"]), statistics.median(rss["first frame"])
    r_started = statistics.median(rss_started)
    print(f"start-up to painted window vs first frame alone: {t_app:.1f} ms / {t:.1f} ms = {t_app / t:.2f}x "
          f"(goal <= {FIRST_FRAME_TIME_GOAL:.2f}x: {verdict(t_app / t, FIRST_FRAME_TIME_GOAL)}; medians of {RUNS})")
    print(f"peak RSS once started vs first frame alone: {r_started / 1024:.1f} MiB / {r / 1024:.1f} MiB = "
          f"{r_started / r:.2f}x, {(r_started - r) / 1024:+.2f} MiB "
          f"(goal <= +{FIRST_FRAME_RSS_GOAL_KIB / 1024:.0f} MiB: {verdict(r_started - r, FIRST_FRAME_RSS_GOAL_KIB)})")
    for baseline in ("minimal", "minimal with controls"):
        t, r = statistics.median(times[baseline]), statistics.median(rss[baseline])
        print(f"start-up to painted window vs {baseline}: {t_app:.1f} ms / {t:.1f} ms = {t_app / t:.2f}x "
              f"(goal <= 1.10x: {verdict(t_app / t, 1.10)}; medians of {RUNS})")
        print(f"peak RSS after a Show vs {baseline}: {r_app / 1024:.1f} MiB / {r / 1024:.1f} MiB = {r_app / r:.2f}x "
              f"(goal <= 1.15x: {verdict(r_app / r, 1.15)})")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build")
