#!/usr/bin/env python3
"""Linear models whose objective falls by a tiny cost per unit (along a ray, or over a
column's wide range), solved by zolma and judged by glpsol --exact on the LP file zolma
writes of each (SLPF): the same verdict (unbounded or optimal), and the same optimum.
lp_tiny_costs_glpsol.py ZOLMA (exit 77 when glpsol is not installed)"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

MODELS = [
    "MIN = 1E-5 * Y;\n@FREE( Y);",
    "MIN = X + 1E-5 * Y;\nX >= 1;\n@FREE( Y);",
    "MIN = X + 1E-12 * Y;\nX >= 1;\n@FREE( Y);",
    "MIN = X + 1E-5 * Y;\nX >= 1;\nY <= 1E9;\n@FREE( Y);",
    "MIN = 0.9999999 * X - Y;\nX - Y >= 0;",
    "MIN = 0.999999999 * X - Y;\nX - Y >= 0;",
    "MIN = 0.9999999 * X - Y;\nX - Y >= 0;\nX <= 1E12;",
    "MIN = 0.999999999 * X - Y;\nX - Y >= 0;\nX <= 1E12;",
    "MAX = Y - 0.9999999 * X;\nX - Y >= 0;\nX <= 1E12;",
    "MIN = 0.9999999 * X - Y;\nX - Y >= 0;\n[CUT] X + 0.5 * Y <= 1.5E12;",
    "MIN = X + 1E-12 * Y;\nX >= 1;\n@BND( -1E12, Y, 1E12);",
    "MIN = 2 * X - 1.9999998 * Y + 1E-8 * Z;\nX - Y >= 0;\nX + Z <= 1E10;\n@FREE( Z);",
    "MAX = 1E-6 * Z - 1E-6 * W;\nZ - W <= 5;\n@BND( 0, W, 1E9);",
    "MIN = 3.11E-11 * X0 - 8.84E-12 * X1 - 8.53E-6 * X2;\n-0.789 * X0 - 0.438 * X1 + 1.115 * X2 <= 3.3E-7;\n"
    "@BND( 0, X0, 26000);\n@BND( 0, X1, 2.6E8);\n@BND( 0, X2, 190);",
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


def glpsol_verdict(lp_path):
    out = subprocess.run(["glpsol", "--exact", "--lp", lp_path, "-o", "/dev/stdout"],
                         capture_output=True, text=True, timeout=60).stdout
    if "UNBOUNDED" in out:
        return "unbounded", None
    if re.search(r"^Status:\s+OPTIMAL", out, re.M):
        return "optimal", float(re.search(r"^Objective:\s+\S+ = (\S+)", out, re.M).group(1))
    return "other", out


def agree(zolma, models, judge):
    """Runs each model through zolma and judge(lp_path, k), which gives glpsol's verdict on
    the LP file zolma wrote; prints each disagreement; 1 when any, else 0."""
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for k, model in enumerate(models):
            lp_file = f"m{k}.lp"
            ours = zolma_verdict(zolma, model, lp_file, work)
            theirs = judge(os.path.join(work, lp_file), k)
            same = ours[0] == theirs[0] and (
                ours[0] != "optimal" or abs(ours[1] - theirs[1]) <= 1e-6 * max(1.0, abs(theirs[1])))
            if not same:
                failures += 1
                print(f"model {k}:\n{model}\nzolma: {ours}\nglpsol --exact: {theirs}\n")
    print(f"{len(models) - failures} of {len(models)} models agree with glpsol --exact")
    return 1 if failures else 0


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    return agree(os.path.abspath(sys.argv[1]), MODELS, lambda path, k: glpsol_verdict(path))


if __name__ == "__main__":
    sys.exit(main())
