# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the ratio of two medians from a Google Benchmark JSON report: ratio.py FILE MEASURED BASELINE LABEL [GOAL]

A GOAL is the most the ratio may be, and is said to be met or missed."""
import json
import sys

path, measured, baseline, label, *goal = sys.argv[1:6]
with open(path) as f:
    rows = json.load(f)["benchmarks"]
median = {r["run_name"]: r["real_time"] for r in rows if r.get("aggregate_name") == "median"}
ratio = median[measured] / median[baseline]
unit = rows[0]["time_unit"]
verdict = f" (goal <= {goal[0]}x: {'meets' if ratio <= float(goal[0]) else 'MISSES'})" if goal else ""
print(f"{label}: {median[measured]:.2f} {unit} / {median[baseline]:.2f} {unit} = {ratio:.2f}x{verdict}")
