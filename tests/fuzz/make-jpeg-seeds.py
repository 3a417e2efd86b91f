# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Remakes the JPEG fuzzer's seed corpus, tests/fuzz/seeds/jpeg/, from the program's own pictures:
the two pictures as they are, and a small copy of one in every coding the decoder meets or must
refuse (libjpeg-turbo's cjpeg, djpeg and jpegtran; ImageMagick for the CMYK stream).
    /usr/bin/python3 tests/fuzz/make-jpeg-seeds.py
The result is committed; run this only to change the corpus."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "..", "resources", "pictures")
SEEDS = os.path.join(HERE, "seeds", "jpeg")
OVER_CAP = 8200  # 8200 x 8200 is above the decoder's pixel cap and under libjpeg's 65500 per side

# name: cjpeg's switches for the small copy
CODINGS = {
    "baseline-420": ["-sample", "2x2"],
    "baseline-422": ["-sample", "2x1"],
    "baseline-444": ["-sample", "1x1"],
    "optimized": ["-optimize"],
    "progressive": ["-progressive"],
    "arithmetic": ["-arithmetic"],
    "arithmetic-progressive": ["-arithmetic", "-progressive"],
    "greyscale": ["-grayscale"],
    "greyscale-progressive": ["-grayscale", "-progressive"],
    "restart-every-row": ["-restart", "1"],
    "restart-every-2-blocks": ["-restart", "2B"],
}


def run(*command, stdout=None):
    subprocess.run(command, check=True, stdout=stdout)


def write(name, data):
    with open(os.path.join(SEEDS, name), "wb") as out:
        out.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def with_size(jpeg, width, height):
    """The stream with its frame header declaring another size."""
    sof = next(i for i in range(len(jpeg) - 1) if jpeg[i] == 0xFF and 0xC0 <= jpeg[i + 1] <= 0xCF
               and jpeg[i + 1] not in (0xC4, 0xC8, 0xCC))
    size = height.to_bytes(2, "big") + width.to_bytes(2, "big")
    return jpeg[:sof + 5] + size + jpeg[sof + 9:]


def main():
    for tool in ("cjpeg", "djpeg", "jpegtran", "convert"):
        if not shutil.which(tool):
            sys.exit(f"make-jpeg-seeds.py: {tool} is missing (tools/install-deps.sh test bench)")
    shutil.rmtree(SEEDS, ignore_errors=True)
    os.makedirs(SEEDS)
    for picture in ("trigrams.jpg", "title.jpg"):
        shutil.copy(os.path.join(PICTURES, picture), SEEDS)

    with tempfile.TemporaryDirectory() as scratch:
        # A quarter of the trigram ring, 82 x 77: partial blocks at both edges, small enough to fuzz fast.
        small = os.path.join(scratch, "small.ppm")
        with open(small, "wb") as out:
            run("djpeg", "-scale", "1/4", "-ppm", os.path.join(PICTURES, "trigrams.jpg"), stdout=out)
        for name, switches in CODINGS.items():
            with open(os.path.join(SEEDS, name + ".jpg"), "wb") as out:
                run("cjpeg", "-quality", "75", *switches, small, stdout=out)
        # Refused: four components.
        run("convert", small, "-colorspace", "CMYK", "-quality", "75", os.path.join(SEEDS, "cmyk.jpg"))

    baseline = read(os.path.join(SEEDS, "baseline-420.jpg"))
    write("truncated.jpg", baseline[:len(baseline) * 2 // 3])
    # Refused before decoding: a frame header libjpeg accepts, declaring more pixels than the cap.
    write("over-cap.jpg", with_size(baseline, OVER_CAP, OVER_CAP))
    # The same file losslessly turned, so that jpegtran's own marker layout is met too.
    with open(os.path.join(SEEDS, "rotated.jpg"), "wb") as out:
        run("jpegtran", "-rotate", "90", "-copy", "none", os.path.join(SEEDS, "baseline-422.jpg"), stdout=out)
    print(f"{len(os.listdir(SEEDS))} seeds in {os.path.relpath(SEEDS)}")


if __name__ == "__main__":
    main()
