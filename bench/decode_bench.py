# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's JPEG decoder against libjpeg-turbo's djpeg on the About window's two pictures.

Each tool decodes each picture in a process of its own, RUNS times, interleaved; the ratio is
of the medians of the two pictures' summed times.
"""
import os
import statistics
import subprocess
import sys
import time

RUNS = 31


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main(build, pictures):
    files = [os.path.join(pictures, f) for f in ("trigrams.jpg", "title.jpg")]
    ours, theirs = [], []
    for _ in range(RUNS):
        ours.append(sum(timed([os.path.join(build, "bench", "decode_pictures"), f]) for f in files))
        theirs.append(sum(timed(["djpeg", "-outfile", os.devnull, f]) for f in files))
    a, b = statistics.median(ours) * 1e3, statistics.median(theirs) * 1e3
    print(f"decode both pictures vs djpeg: {a:.2f} ms / {b:.2f} ms = {a / b:.2f}x "
          f"(medians of {RUNS}, a process per picture)")
    empty_ours = statistics.median(timed([os.path.join(build, "bench", "decode_pictures")]) for _ in range(RUNS))
    empty_theirs = statistics.median(timed(["djpeg", "-version"]) for _ in range(RUNS))
    print(f"  of which starting the process: {2 * empty_ours * 1e3:.2f} ms / {2 * empty_theirs * 1e3:.2f} ms")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
