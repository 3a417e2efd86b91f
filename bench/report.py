# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints chosen medians from a Google Benchmark JSON report: report.py FILE NAME=LABEL[=GOAL]...

A GOAL is the most the median may be, in the report's unit, and is said to be met or missed."""
import json
import sys

with open(sys.argv[1]) as f:
    rows = json.load(f)["benchmarks"]
median = {r["run_name"]: (r["real_time"], r["time_unit"]) for r in rows if r.get("aggregate_name") == "median"}
for wanted in sys.argv[2:]:
    name, label, *goal = wanted.split("=")
    value, unit = median[name]
    if goal:
        verdict = "meets" if value < float(goal[0]) else "MISSES"
        print(f"{label}: {value:.0f} {unit} (goal < {goal[0]} {unit}: {verdict})")
    else:
        print(f"{label}: {value:.0f} {unit}")
