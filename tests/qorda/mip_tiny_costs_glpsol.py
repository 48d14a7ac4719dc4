#!/usr/bin/env python3
"""Integer models whose objective falls by a tiny cost per unit over a column's wide
range (or along an integer ray), solved by zolma and judged by glpsol --exact on the LP
file zolma writes of each (SLPF). glpsol's own branch and bound works at tolerances that
let such costs stand, so the judge is its exact simplex on the relaxation (--nomip),
with the cuts a whole column implies written in by hand (Z >= 0.5 and Z whole give
Z >= 1): when that optimum is whole in every integer column it is the model's optimum.
mip_tiny_costs_glpsol.py ZOLMA (exit 77 when glpsol is not installed)"""
import os
import re
import shutil
import subprocess
import sys

from lp_tiny_costs_glpsol import agree

# (model, hand cuts added to the LP file's rows: each holds at every whole point)
MODELS = [
    ("MIN = 0.9999999 * X - Y;\nX - Y >= 0;\nX <= 1E12;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.9999999 * X - Y;\nX - Y >= 0;\nX <= 1E8;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.9999999 * X - Y;\nX - Y >= 0;\nX <= 1E14;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.999999999 * X - Y;\nX - Y >= 0;\nX <= 1E10;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.999999999 * X - Y;\nX - Y >= 0;\n@BND( 0, X, 1E12);\n@GIN( X); @GIN( Y);", []),
    ("MAX = Y - 0.9999999 * X;\nX - Y >= 0;\nX <= 1E12;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.9999999 * X - Y;\nX - Y >= 0;\n[CUT] X + 0.5 * Y <= 1.5E12;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.9999999 * X - Y + W;\nX - Y >= 0;\nX <= 1E12;\nW >= 0.5;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.9999999 * X - Y + Z;\nX - Y >= 0;\nX <= 1E12;\nZ >= 0.5;\n@GIN( X); @GIN( Y); @GIN( Z);",
     ["Z >= 1"]),
    ("MIN = 0.9999999 * X - Y + 3 * Z - 2 * B;\nX - Y + B >= 0;\nZ >= 0.5;\nB + Z <= 3;\nX <= 1E12;\n"
     "@GIN( X); @GIN( Y); @GIN( Z); @BIN( B);", ["Z >= 1"]),
    ("MIN = 0.9999999 * X - Y;\nX - Y >= 0;\n@GIN( X); @GIN( Y);", []),
    ("MIN = 0.999999999 * X - Y;\nX - Y >= 0;\n@GIN( X); @GIN( Y);", []),
]


def with_cuts(lp_path, cuts):
    """The LP file with the hand cuts written among its rows; the integer columns' names."""
    text = open(lp_path).read()
    rows = "".join(f" hand{k}: {cut}\n" for k, cut in enumerate(cuts))
    text = text.replace("Bounds\n", rows + "Bounds\n", 1) if "Bounds\n" in text else \
        text.replace("Generals\n", rows + "Generals\n", 1)
    open(lp_path, "w").write(text)
    generals = re.search(r"Generals\n(.*?)\nEnd", text, re.S)
    return set(generals.group(1).split()) if generals else set()


def glpsol_verdict(lp_path, integers):
    out = subprocess.run(["glpsol", "--exact", "--nomip", "--lp", lp_path, "-o", "/dev/stdout"],
                         capture_output=True, text=True, timeout=60).stdout
    if "UNBOUNDED" in out:
        return "unbounded", None
    if not re.search(r"^Status:\s+OPTIMAL", out, re.M):
        return "other", out
    for name, value in re.findall(r"^\s+\d+ (\S+)\s+(?:B|NL|NU|NS|NF)\s+(\S+)", out, re.M):
        v = float(value)
        if name in integers and abs(v - round(v)) > 1e-9 * max(1.0, abs(v)):
            return "fractional", out
    return "optimal", float(re.search(r"^Objective:\s+\S+ = (\S+)", out, re.M).group(1))


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77

    def judge(lp_path, k):
        return glpsol_verdict(lp_path, with_cuts(lp_path, MODELS[k][1]))

    return agree(os.path.abspath(sys.argv[1]), [model for model, _ in MODELS], judge)


if __name__ == "__main__":
    sys.exit(main())
