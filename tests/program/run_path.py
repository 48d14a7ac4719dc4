#!/usr/bin/env python3
"""The program and libqorda's solver modules take their libraries from their own run
path and the system's, never from the folder they are started in: a folder that holds
files named like those libraries (here unreadable ones, at the names and subfolders the
loader would try) neither stops the program nor spoils a linear, integer or nonlinear
solve.

run_path.py ZOLMA MODULE..."""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

# The loader's subfolders of a search folder, tried before the folder itself.
SUBFOLDERS = ["", "glibc-hwcaps/x86-64-v4", "glibc-hwcaps/x86-64-v3", "glibc-hwcaps/x86-64-v2",
              "tls", "tls/x86_64", "x86_64"]

# max 3x + 2y, x + y <= 4, x + 3y <= 6: 12 at x = 4, y = 0 (hand arithmetic: the ratio 3/1
# beats 2/1 on the binding row x + y <= 4).
LINEAR = ("MODEL:\nMAX = 3 * X + 2 * Y;\nX + Y <= 4;\nX + 3 * Y <= 6;\nEND\nGO\nQUIT\n", 12.0)
# max 5x + 4y, 6x + 4y <= 24, x + 2y <= 6, x and y integer: enumeration over 0..4 x 0..3
# gives 20 at (4, 0).
INTEGER = ("MODEL:\nMAX = 5 * X + 4 * Y;\n6 * X + 4 * Y <= 24;\nX + 2 * Y <= 6;\n"
           "@GIN( X); @GIN( Y);\nEND\nGO\nQUIT\n", 20.0)
# min (x - 1)^2 + (y - 2)^2 with x + y <= 1: the nearest point of the half-plane to (1, 2)
# is (0, 1), at squared distance 2 (hand arithmetic).
NONLINEAR = ("MODEL:\nMIN = (X - 1)^2 + (Y - 2)^2;\nX + Y <= 1;\n@FREE( X); @FREE( Y);\n"
             "END\nGO\nQUIT\n", 2.0)


def needed(binary):
    """The libraries a binary names, from its dynamic section."""
    out = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True,
                         check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def objective(text):
    m = re.search(r"Objective value:\s+(\S+)", text)
    return float(m.group(1)) if m else None


def main():
    zolma, modules = os.path.abspath(sys.argv[1]), sys.argv[2:]
    names = set(needed(zolma))
    for module in modules:
        names.update(needed(module))
    failures = []
    with tempfile.TemporaryDirectory(prefix="zolma-run-path-") as work:
        for sub in SUBFOLDERS:
            folder = pathlib.Path(work, sub)
            folder.mkdir(parents=True, exist_ok=True)
            for name in names:
                (folder / name).write_text("not a library\n")
        for script, expected in (LINEAR, INTEGER, NONLINEAR):
            r = subprocess.run([zolma], input=script, capture_output=True, text=True, cwd=work,
                               timeout=120)
            value = objective(r.stdout)
            if r.returncode != 0 or value is None or abs(value - expected) > 1e-6:
                failures.append(f"status {r.returncode}, objective {value} (expected {expected})"
                                f"\n{r.stdout[-400:]}{r.stderr[-400:]}")
    for f in failures:
        print("FAIL:", f)
    if failures:
        sys.exit(1)
    print(f"run_path: {len(names)} library names in the start folder, all solves right")


if __name__ == "__main__":
    main()
