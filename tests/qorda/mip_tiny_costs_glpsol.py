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
import tempfile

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


def zolma_verdict(zolma, model, lp_file, work):
    """('unbounded', None) or ('optimal', objective) as zolma reports it."""
    script = f"MODEL:\n{model}\nEND\nSLPF {lp_file}\nGO\nQUIT\n"
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, cwd=work,
                         timeout=60).stdout
    if "Unbounded solution." in out:
        return "unbounded", None
    if "Global optimal solution found." in out:
        return "optimal", float(re.search(r"Objective value:\s+(\S+)", out).group(1))
    return "other", out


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
    zolma = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for k, (model, cuts) in enumerate(MODELS):
            lp_file = f"m{k}.lp"
            ours = zolma_verdict(zolma, model, lp_file, work)
            integers = with_cuts(os.path.join(work, lp_file), cuts)
            theirs = glpsol_verdict(os.path.join(work, lp_file), integers)
            same = ours[0] == theirs[0] and (
                ours[0] != "optimal" or abs(ours[1] - theirs[1]) <= 1e-6 * max(1.0, abs(theirs[1])))
            if not same:
                failures += 1
                print(f"model {k}:\n{model}\nzolma: {ours}\nglpsol --exact: {theirs}\n")
    print(f"{len(MODELS) - failures} of {len(MODELS)} models agree with glpsol --exact")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
