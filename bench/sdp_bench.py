#!/usr/bin/env python3
"""Benchmark (not a test): semidefinite models solved by zolma against the sdpa
program's own run on the same problems, whole runs timed (start-up, reading,
generation and solve for zolma; reading and solve for sdpa).

Models: Lovász theta numbers of random graphs (edge probability 0.5) and max-cut
relaxations of random weighted graphs, matrices from 10 x 10 to 200 x 200.

    bench/sdp_bench.py --zolma build/src/zolma [--sizes 10,50,100,200] [--repeat 3]

Prints per model the two optima and the best wall time of each, and the ratio.
"""
import argparse
import os
import random
import re
import subprocess
import tempfile
import time


def random_graph(n, seed):
    rng = random.Random(seed)
    return [(i, j) for i in range(n) for j in range(i) if rng.random() < 0.5]


def random_weights(n, seed):
    rng = random.Random(seed)
    return {(i, j): rng.randint(1, 10) for i in range(n) for j in range(i) if rng.random() < 0.5}


def lower_data(n, value):
    """The lower triangle, row by row, as DATA values."""
    rows = []
    for i in range(n):
        rows.append(" ".join(str(value(i, j)) for j in range(i + 1)))
    return "\n   ".join(rows)


def theta_zolma(n, edges):
    e = set(edges)
    return f"""MODEL:
SETS:
 V /1..{n}/;
 L( V, V) | &2 #LE# &1: X, A;
ENDSETS
DATA:
 A = {lower_data(n, lambda i, j: 1 if (i, j) in e else 0)};
ENDDATA
MAX = @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * X( I, J));
@SUM( V( I): X( I, I)) = 1;
@FOR( L( I, J) | A( I, J) #EQ# 1: X( I, J) = 0);
@FOR( L: @FREE( X));
@POSD( X);
END
"""


def theta_sdpa(n, edges):
    lines = [str(1 + len(edges)), "1", str(n), " ".join(["1"] + ["0"] * len(edges))]
    lines += [f"0 1 {j + 1} {i + 1} 1" for i in range(n) for j in range(i + 1)]
    lines += [f"1 1 {i + 1} {i + 1} 1" for i in range(n)]
    lines += [f"{k + 2} 1 {j + 1} {i + 1} 1" for k, (i, j) in enumerate(edges)]
    return "\n".join(lines) + "\n"


def maxcut_zolma(n, w):
    return f"""MODEL:
SETS:
 V /1..{n}/;
 L( V, V) | &2 #LE# &1: X, W;
ENDSETS
DATA:
 W = {lower_data(n, lambda i, j: w.get((i, j), 0))};
ENDDATA
MAX = 0.25 * @SUM( L( I, J) | I #NE# J:
  W( I, J) * ( X( I, I) + X( J, J) - 2 * X( I, J)));
@FOR( V( I): X( I, I) = 1);
@FOR( L: @FREE( X));
@POSD( X);
END
"""


def maxcut_sdpa(n, w):
    diag = [0.0] * n
    for (i, j), v in w.items():
        diag[i] += 0.25 * v
        diag[j] += 0.25 * v
    lines = [str(n), "1", str(n), " ".join(["1"] * n)]
    lines += [f"0 1 {i + 1} {i + 1} {diag[i]!r}" for i in range(n) if diag[i]]
    lines += [f"0 1 {j + 1} {i + 1} {-0.25 * v!r}" for (i, j), v in w.items()]
    lines += [f"{i + 1} 1 {i + 1} {i + 1} 1" for i in range(n)]
    return "\n".join(lines) + "\n"


def run_zolma(zolma, folder, text):
    path = os.path.join(folder, "model.zm")
    with open(path, "w") as f:
        f.write(text)
    start = time.perf_counter()
    out = subprocess.run([zolma], input=f"TAKE {path}\nTERSE\nGO\nQUIT\n", text=True,
                         capture_output=True, cwd=folder).stdout
    elapsed = time.perf_counter() - start
    m = re.search(r"Objective value:\s+(\S+)", out)
    return (float(m.group(1)) if m else float("nan")), elapsed


def run_sdpa(folder, text):
    data, out = os.path.join(folder, "model.dat-s"), os.path.join(folder, "model.out")
    with open(data, "w") as f:
        f.write(text)
    start = time.perf_counter()
    # One thread for its own work and one for its BLAS, as zolma runs SDPA.
    subprocess.run(["sdpa", "-ds", data, "-o", out, "-numThreads", "1"],
                   capture_output=True, env=dict(os.environ, OPENBLAS_NUM_THREADS="1"))
    elapsed = time.perf_counter() - start
    with open(out) as f:
        m = re.search(r"objValPrimal\s*=\s*(\S+)", f.read())
    return (float(m.group(1)) if m else float("nan")), elapsed


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", default="build/src/zolma")
    ap.add_argument("--sizes", default="10,25,50,100,150,200")
    ap.add_argument("--repeat", type=int, default=3)
    args = ap.parse_args()
    zolma = os.path.abspath(args.zolma)
    print(f"{'model':<14}{'zolma opt':>14}{'sdpa opt':>14}{'zolma s':>10}{'sdpa s':>10}{'ratio':>8}")
    with tempfile.TemporaryDirectory() as folder:
        for n in [int(s) for s in args.sizes.split(",")]:
            edges, w = random_graph(n, n), random_weights(n, n)
            for name, zm, sd in (("theta", theta_zolma(n, edges), theta_sdpa(n, edges)),
                                 ("maxcut", maxcut_zolma(n, w), maxcut_sdpa(n, w))):
                zt = st = float("inf")
                for _ in range(args.repeat):
                    zv, t = run_zolma(zolma, folder, zm)
                    zt = min(zt, t)
                    sv, t = run_sdpa(folder, sd)
                    st = min(st, t)
                print(f"{name + ' ' + str(n):<14}{zv:>14.6f}{sv:>14.6f}{zt:>10.3f}{st:>10.3f}"
                      f"{zt / st:>8.2f}", flush=True)


if __name__ == "__main__":
    main()
