#!/usr/bin/env python3
"""Benchmark (not a test): semidefinite models solved by zolma against the sdpa
program's own run on the same problems, whole runs timed (start-up, reading,
generation and solve for zolma; reading and solve for sdpa).

Models: Lovász theta numbers of random graphs (edge probability 0.5) and max-cut
relaxations of random weighted graphs, of odd cycles and of random graphs with unit
weights (the optimum's face is large there: the point has rank 2 or so, and the proof
of its bound works on the rest), matrices from 10 x 10 to 200 x 200.

    bench/sdp_bench.py --zolma build/src/zolma [--sizes 10,50,100,200] [--repeat 3]
        [--kinds theta,maxcut,cycle,unit]

Prints per model the two optima and the best wall and CPU time of each (CPU: the
child process's user and system time, which a loaded machine does not stretch), and
the ratio of the wall times. An odd cycle's optimum is n/2 (1 + cos(pi/n)) besides.
"""
import argparse
import os
import math
import random
import re
import resource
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


def unit_weights(edges):
    return {e: 1 for e in edges}


def cycle_weights(n):
    """The cycle 1-2-...-n-1 as lower-triangle pairs (i > j), unit weights."""
    w = {(i, i - 1): 1 for i in range(1, n)}
    w[(n - 1, 0)] = 1
    return w


def child_cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def run_zolma(zolma, folder, text):
    path = os.path.join(folder, "model.zm")
    with open(path, "w") as f:
        f.write(text)
    start, cpu = time.perf_counter(), child_cpu()
    out = subprocess.run([zolma], input=f"TAKE {path}\nTERSE\nGO\nQUIT\n", text=True,
                         capture_output=True, cwd=folder).stdout
    elapsed, cpu = time.perf_counter() - start, child_cpu() - cpu
    m = re.search(r"Objective value:\s+(\S+)", out)
    return (float(m.group(1)) if m else float("nan")), elapsed, cpu


def run_sdpa(folder, text):
    data, out = os.path.join(folder, "model.dat-s"), os.path.join(folder, "model.out")
    with open(data, "w") as f:
        f.write(text)
    start, cpu = time.perf_counter(), child_cpu()
    # One thread for its own work and one for its BLAS, as zolma runs SDPA.
    subprocess.run(["sdpa", "-ds", data, "-o", out, "-numThreads", "1"],
                   capture_output=True, env=dict(os.environ, OPENBLAS_NUM_THREADS="1"))
    elapsed, cpu = time.perf_counter() - start, child_cpu() - cpu
    with open(out) as f:
        m = re.search(r"objValPrimal\s*=\s*(\S+)", f.read())
    return (float(m.group(1)) if m else float("nan")), elapsed, cpu


def models(n, kinds):
    edges, w = random_graph(n, n), random_weights(n, n)
    if "theta" in kinds:
        yield "theta", theta_zolma(n, edges), theta_sdpa(n, edges)
    if "maxcut" in kinds:
        yield "maxcut", maxcut_zolma(n, w), maxcut_sdpa(n, w)
    if "cycle" in kinds:
        c = cycle_weights(n)
        yield "cycle", maxcut_zolma(n, c), maxcut_sdpa(n, c)
    if "unit" in kinds:
        u = unit_weights(edges)
        yield "unit", maxcut_zolma(n, u), maxcut_sdpa(n, u)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", default="build/src/zolma")
    ap.add_argument("--sizes", default="10,25,50,100,150,200")
    ap.add_argument("--repeat", type=int, default=3)
    ap.add_argument("--kinds", default="theta,maxcut,cycle,unit")
    args = ap.parse_args()
    zolma = os.path.abspath(args.zolma)
    kinds = set(args.kinds.split(","))
    print(f"{'model':<14}{'zolma opt':>14}{'sdpa opt':>14}{'zolma s':>10}{'cpu':>8}"
          f"{'sdpa s':>10}{'cpu':>8}{'ratio':>8}")
    with tempfile.TemporaryDirectory() as folder:
        for n in [int(s) for s in args.sizes.split(",")]:
            for name, zm, sd in models(n, kinds):
                zt = st = zc = sc = float("inf")
                for _ in range(args.repeat):
                    zv, t, c = run_zolma(zolma, folder, zm)
                    zt, zc = min(zt, t), min(zc, c)
                    sv, t, c = run_sdpa(folder, sd)
                    st, sc = min(st, t), min(sc, c)
                note = ""
                if name == "cycle" and n % 2 == 1:
                    note = f"  closed form {n / 2 * (1 + math.cos(math.pi / n)):.6f}"
                print(f"{name + ' ' + str(n):<14}{zv:>14.6f}{sv:>14.6f}{zt:>10.3f}{zc:>8.2f}"
                      f"{st:>10.3f}{sc:>8.2f}{zt / st:>8.2f}{note}", flush=True)


if __name__ == "__main__":
    main()
