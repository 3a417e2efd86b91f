# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a test binary under valgrind memcheck; fails on any error whose stack reaches the
program's own code (the core, the window layer, the forms), or if the test fails."""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

OWN_DIRS = ("/hexagrams/", "/platform/", "/ui/")

xml_file = tempfile.NamedTemporaryFile(suffix=".valgrind.xml", delete=False).name
# The start's child (one that shows another task can start, where no bus is asked) would write
# its own report into the same file.
result = subprocess.run(["valgrind", "--tool=memcheck", "--num-callers=40", "--child-silent-after-fork=yes",
                         "--xml=yes", f"--xml-file={xml_file}"] + sys.argv[1:])
errors = ET.parse(xml_file).getroot().findall("error")


def reaches_our_code(error):
    for frame in error.iter("frame"):
        path = (frame.findtext("dir") or "") + "/" + (frame.findtext("file") or "")
        if any(d in path for d in OWN_DIRS) or path.endswith("/main.cpp"):
            return True
    return False


ours = [e for e in errors if reaches_our_code(e)]
for e in ours:
    print(e.findtext("kind"), e.findtext("what") or e.findtext("xwhat/text"))
    for frame in e.iter("frame"):
        print("   ", frame.findtext("fn"), frame.findtext("file"), frame.findtext("line"))
print(f"memcheck: {len(errors)} errors in all, {len(ours)} reaching the program's own code")
failed = bool(ours) or result.returncode != 0
print(f"valgrind memcheck: {int(not failed)} passed, {int(failed)} failed")
os.unlink(xml_file)
sys.exit(1 if failed else 0)
