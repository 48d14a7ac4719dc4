#!/usr/bin/env python3
"""Checks the answers of lp_tiny_sides.t without zolma's solvers: runs each case's input
(argv[1] is zolma) in a temporary folder, which writes each linear model as an LP file
(SLPF), solves those files with glpsol --exact (Debian's glpk-utils, rational
arithmetic) and compares glpsol's verdict with the one the transcript holds. The exit
status is 1 when any differs."""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSCRIPT = os.path.join(HERE, "..", "lp_tiny_sides.t")
# The transcript's verdicts: None for no feasible point, else the optimum.
EXPECTED = {"t1.lp": None, "t2.lp": None, "t3.lp": None, "t4.lp": 6e-8}


def inputs(text):
    return re.findall(r"^--- input\n(.*?)^--- output\n", text, re.M | re.S)


def glpsol(path):
    out = path + ".out"
    so = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", out], capture_output=True,
                        text=True, timeout=120).stdout
    if re.search(r"PROBLEM HAS NO (PRIMAL )?FEASIBLE SOLUTION", so):
        return "infeasible", None
    m = re.search(r"Objective:\s+\S+ = (\S+)", open(out).read())
    return "optimal", float(m.group(1))


def main():
    zolma = os.path.abspath(sys.argv[1])
    bad = 0
    with tempfile.TemporaryDirectory() as d:
        for script in inputs(open(TRANSCRIPT).read()):
            subprocess.run([zolma], input=script, capture_output=True, text=True, cwd=d,
                           env=dict(os.environ, ZOLMA_14_HOME=d), timeout=300)
        for name, want in sorted(EXPECTED.items()):
            path = os.path.join(d, name)
            if not os.path.exists(path):
                print(f"{name}: not written")
                bad = 1
                continue
            verdict, value = glpsol(path)
            ok = (want is None and verdict == "infeasible") or (
                want is not None and value is not None and abs(value - want) <= 1e-12 * max(1.0, abs(want)))
            print(f"{name}: glpsol {verdict} {value} transcript {want} {'ok' if ok else 'DIFFERS'}")
            bad |= not ok
    return bad


if __name__ == "__main__":
    sys.exit(main())
