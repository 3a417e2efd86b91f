# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints chosen medians from a Google Benchmark JSON report: report.py FILE NAME=LABEL..."""
import json
import sys

with open(sys.argv[1]) as f:
    rows = json.load(f)["benchmarks"]
median = {r["run_name"]: (r["real_time"], r["time_unit"]) for r in rows if r.get("aggregate_name") == "median"}
for wanted in sys.argv[2:]:
    name, label = wanted.split("=", 1)
    value, unit = median[name]
    print(f"{label}: {value:.0f} {unit}")
