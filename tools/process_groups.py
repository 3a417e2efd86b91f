# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Processes started each in a process group of its own, and ended together with whatever they
started in turn (a bus daemon's activated services, a launcher's bus and registry)."""
import os
import signal
import subprocess
import time


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False


class ProcessGroups:
    def __init__(self):
        self.started = []

    def start(self, args, env, stdout=subprocess.DEVNULL, **kwargs):
        p = subprocess.Popen(args, env=env, stdout=stdout, stderr=subprocess.DEVNULL, text=True,
                             start_new_session=True, **kwargs)
        self.started.append(p)
        return p

    def close(self, timeout=10):
        """Ends the groups, the last started first, and waits until none of their processes is left."""
        for p in reversed(self.started):
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            p.wait(timeout=timeout)
        deadline = time.monotonic() + timeout
        for p in self.started:
            while group_alive(p.pid):
                if time.monotonic() > deadline:
                    raise AssertionError(f"process group {p.pid} did not end")
                time.sleep(0.05)
        self.started.clear()
