#!/usr/bin/env python3
"""Benchmark (not a test): a whole-number search whose nodes are small semidefinite
solves, timed per whole process (wall, user and system time), with the optimum
found by enumeration beside zolma's.

The model: two whole columns in boxes 0..38 and 0..35 under a knapsack row, a free
column T and a 2 x 2 matrix M written row by row from them, M positive semidefinite;
the data are in units far from 1, so the search takes some 140 nodes of a few dozen
interior-point steps each. Each step of the semidefinite solver forms its Schur
matrix; when that work is handed to a new thread per step, system time and the wait
for the join dominate the run (watch the sys column).

    bench/sdp_search_bench.py --zolma build/src/zolma [--repeat 3]

The enumeration: for whole Z, M11 = a - bT and M22 = c - dT fall with T, so the
largest T keeping M semidefinite is the smaller root of (a - bT)(c - dT) = M21^2.
"""
import argparse
import itertools
import math
import os
import re
import resource
import subprocess
import tempfile
import time

# MAX = COST_T * T + COST_Z . Z;  rows E1_1, E2_1, E2_2 give M from (T, Z); KNAP.
COST_T, COST_Z = 0.79003170866057337, (0.045011807497268776, 0.0075251938230727986)
E11 = (42681.312822159751, (-0.063390538266281868, 0.10613394587780094), 4.956712754997624,
       -1.3814714693208281)
E21 = (3.3807704954758866, (-1.0802393489402466, 1.4190808340648133), 0.0, 6.3599440006237096)
E22 = (4.5755422018832929e-12, (8.9154637618700208e-08, 2.1955972035660199e-07),
       4.6173177590177246e-06, -2.7497773095653213e-06)
KNAP = ((20286.896301743975, 20430.774998919464), 784102.92993212224)
BOXES = (38, 35)


def signed(c, name):
    return f"{'-' if c < 0 else '+'} {abs(c)!r} * {name}"


def row_text(name, row, entry):
    coef, zc, tc, rhs = row
    terms = [f"{coef!r} * M( {entry})"] + [signed(c, f"Z{k + 1}") for k, c in enumerate(zc)]
    if tc:
        terms.append(signed(tc, "T"))
    return f"[{name}] " + " ".join(terms) + f" = {rhs!r};"


def model_text():
    (k1, k2), cap = KNAP
    return f"""MODEL:
SETS:
 NM /1..2/;
 LM( NM, NM) | &2 #LE# &1: M;
ENDSETS
MAX = {COST_T!r} * T + {COST_Z[0]!r} * Z1 + {COST_Z[1]!r} * Z2;
{row_text("E1_1", E11, "1, 1")}
{row_text("E2_1", E21, "2, 1")}
{row_text("E2_2", E22, "2, 2")}
[KNAP] {k1!r} * Z1 + {k2!r} * Z2 <= {cap!r};
@FREE( T);
@BND( 0, Z1, {BOXES[0]}); @GIN( Z1);
@BND( 0, Z2, {BOXES[1]}); @GIN( Z2);
@FOR( LM: @FREE( M));
@POSD( M);
END
"""


def entry_at(row, z):
    """M's entry as alpha - beta * T for the whole point z."""
    coef, zc, tc, rhs = row
    rest = rhs - sum(c * v for c, v in zip(zc, z))
    return rest / coef, tc / coef


def enumerate_optimum():
    best = -math.inf
    for z in itertools.product(*(range(b + 1) for b in BOXES)):
        if sum(c * v for c, v in zip(KNAP[0], z)) > KNAP[1]:
            continue
        a, b = entry_at(E11, z)
        c, d = entry_at(E22, z)
        m, _ = entry_at(E21, z)
        # (a - bT)(c - dT) - m^2 = 0 at its smaller root, written without cancellation.
        p, q, r = b * d, a * d + b * c, a * c - m * m
        disc = q * q - 4 * p * r
        if disc < 0:
            continue
        t = 2 * r / (q + math.sqrt(disc))
        best = max(best, COST_T * t + sum(c * v for c, v in zip(COST_Z, z)))
    return best


def run_zolma(zolma, folder):
    path = os.path.join(folder, "search.zm")
    with open(path, "w") as f:
        f.write(model_text())
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    out = subprocess.run([zolma], input=f"TAKE {path}\nTERSE\nGO\nQUIT\n", text=True,
                         capture_output=True, cwd=folder).stdout
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    m = re.search(r"Objective value:\s+(\S+)", out)
    value = float(m.group(1)) if m else float("nan")
    return value, wall, after.ru_utime - before.ru_utime, after.ru_stime - before.ru_stime


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", default="build/src/zolma")
    ap.add_argument("--repeat", type=int, default=3)
    args = ap.parse_args()
    zolma = os.path.abspath(args.zolma)
    exact = enumerate_optimum()
    print(f"{'model':<14}{'zolma opt':>20}{'enumerated':>20}{'wall s':>9}{'user s':>9}"
          f"{'sys s':>9}")
    with tempfile.TemporaryDirectory() as folder:
        runs = [run_zolma(zolma, folder) for _ in range(args.repeat)]
        value, wall, user, system = min(runs, key=lambda r: r[1])
        print(f"{'box search':<14}{value:>20.12g}{exact:>20.12g}{wall:>9.3f}{user:>9.3f}"
              f"{system:>9.3f}", flush=True)


if __name__ == "__main__":
    main()
