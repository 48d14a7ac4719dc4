#!/usr/bin/env python3
"""Benchmark (not a test): smoothing models, min sum (x - y)^2 + lambda sum (x[i+1] - x[i])^2
over free samples, at sizes n, data units and lambdas of a table, solved by zolma, each
run a whole process pinned to one core. Each objective is compared with the Thomas
algorithm's optimum on (I + lambda L) x = y; with --cvxopt the same data also goes to
cvxopt's qp (sparse P) in its own process on the same core, for its seconds.

    bench/smooth_bench.py --zolma build/src/zolma [--core 5] [--sizes 2000,5000,10000,20000]
                          [--units 1e-6,1,1e6] [--lambdas 1e-3,10] [--timeout 300] [--cvxopt]

Prints per model zolma's verdict word, the objective's relative difference from the
Thomas optimum and the wall seconds (and cvxopt's seconds). The claim must be
"Global optimal" within 1e-7 everywhere; the seconds must follow n, not n^2.

Figures (8 cores shared, load 10 to 20, core 7; whole-process wall seconds; lambda 1e-3
and 10; data units 1e-6 to 1e6; cvxopt's qp with a sparse P on the same core):
  n       before (units 1e6)        after, every unit and lambda     cvxopt
  2000    2.7-15 s                  0.3-1.5 s                        2-7 s
  5000    13.6-22 s                 0.7-4.0 s                        3.6-10 s
  10000   42 s                      1.0-2.2 s                        3-6 s
  20000   157 s (lambda 10: 184 s)  0.4-1.0 s                        0.8-2.2 s
Every one claimed "Global optimal", within 7.1e-11 of the Thomas optimum (before: 4e-15;
the claim now keeps the local solver's point, whose bound closes within 1e-7). At units
of 1e-6 the optimum (1e-13 to 1e-10) prints as 0 in the summary at 16 decimals: the
table's relative difference of 1.0 there is that display, not the point. Before, the
time at units of 1e6 went to the trials of a ray and of a fall farther out, one pass
over the model per column (every column past 1e4): n^2. 20000 at units of 1 were
"Feasible" (the bound's Newton step over 20,000 open slopes too large for a dense
system).
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
import time

import numpy as np

CVXOPT = """
import sys, numpy as np
from cvxopt import matrix, spmatrix, solvers
solvers.options.update(dict(show_progress=False))
y = np.loadtxt(sys.argv[1]); lam = float(sys.argv[2]); n = len(y)
I, J, V = list(range(n)), list(range(n)), [2.0] * n
for i in range(n - 1):
    V[i] += 2 * lam; V[i + 1] += 2 * lam
    I += [i, i + 1]; J += [i + 1, i]; V += [-2 * lam, -2 * lam]
sol = solvers.qp(spmatrix(V, I, J), matrix(-2.0 * y))
x = np.array(sol["x"]).ravel()
print(((x - y) ** 2).sum() + lam * (np.diff(x) ** 2).sum())
"""


def data(n, unit, seed=12435):
    rng = np.random.default_rng(seed)
    return np.array([float("%.8g" % ((math.sin(i / 50.0) + rng.normal(0, 0.3)) * unit)) for i in range(n)])


def thomas(y, lam):
    n = len(y)
    dg = np.array([1 + lam * (2 if 0 < i < n - 1 else 1) for i in range(n)])
    cp, dp = np.zeros(n), np.zeros(n)
    cp[0], dp[0] = -lam / dg[0], y[0] / dg[0]
    for i in range(1, n):
        den = dg[i] + lam * cp[i - 1]
        cp[i] = -lam / den
        dp[i] = (y[i] + lam * dp[i - 1]) / den
    x = np.zeros(n)
    x[-1] = dp[-1]
    for i in range(n - 2, -1, -1):
        x[i] = dp[i] - cp[i] * x[i + 1]
    return float(((x - y) ** 2).sum() + lam * (np.diff(x) ** 2).sum())


def model(y, lam):
    n = len(y)
    rows = "\n".join(" " + " ".join("%.8g" % v for v in y[k:k + 8]) for k in range(0, n, 8))
    return "\n".join(["MODEL:", "SETS:", " S /1..%d/: X, Y;" % n, "ENDSETS", "DATA:", " Y =", rows + ";",
                      "ENDDATA",
                      "MIN = @SUM( S( I): ( X( I) - Y( I))^2) + %.17g * @SUM( S( I) | I #LT# %d: "
                      "( X( I + 1) - X( I))^2);" % (lam, n),
                      "@FOR( S( I): @FREE( X( I)));", "END", "SET TERSEO 1", "SET PRECIS 16", "GO", "QUIT", ""])


def timed(cmd, text, timeout):
    t = time.time()
    try:
        out = subprocess.run(cmd, input=text, capture_output=True, text=True, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        out = "timeout"
    return out, time.time() - t


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", required=True)
    ap.add_argument("--core", default="5")
    ap.add_argument("--sizes", default="2000,5000,10000,20000")
    ap.add_argument("--units", default="1e-6,1,1e6")
    ap.add_argument("--lambdas", default="1e-3,10")
    ap.add_argument("--timeout", type=float, default=300)
    ap.add_argument("--cvxopt", action="store_true")
    a = ap.parse_args()
    pin = ["taskset", "-c", a.core]
    with tempfile.TemporaryDirectory() as folder:
        for n in map(int, a.sizes.split(",")):
            for unit in map(float, a.units.split(",")):
                for lam in map(float, a.lambdas.split(",")):
                    y = data(n, unit)
                    want = thomas(y, lam)
                    out, secs = timed(pin + [a.zolma], model(y, lam), a.timeout)
                    word = re.findall(r"(Global optimal|Local optimal|Feasible solution|No feasible|Unbounded)", out)
                    value = re.search(r"Objective value:\s+(\S+)", out)
                    off = abs(float(value.group(1)) - want) / abs(want) if value else float("nan")
                    line = "%6d %-6g %-6g %-16s %.1e %7.2f s" % (n, unit, lam, (word or ["none"])[-1], off, secs)
                    if a.cvxopt:
                        path = os.path.join(folder, "y.txt")
                        np.savetxt(path, y, fmt="%.8g")
                        _, csecs = timed(pin + [sys.executable, "-c", CVXOPT, path, repr(lam)], "", a.timeout)
                        line += "   cvxopt %6.2f s" % csecs
                    print(line, flush=True)


if __name__ == "__main__":
    main()
