#!/usr/bin/env python3
"""The nonlinear module's private OpenBLAS runs on one thread whatever the user's
environment asks: a session started with OPENBLAS_NUM_THREADS (or GOTO_NUM_THREADS,
OMP_NUM_THREADS) at 4 solves a dense portfolio (fronts past 64 columns, so that the
module's OpenBLAS takes the large products) with no thread beside its own, and prints
the answer the session without those variables prints. The threads are counted in
/proc while the session waits for its next command after the solve (OpenBLAS's threads
live from the module's opening to the end of the process).

The objective is checked outside zolma too: the bounds of -1 and 1 are loose at the
optimum, which is then the least variance under the budget alone, 1 / (e' V^-1 e),
found here by Gaussian elimination in rational arithmetic.
Usage: blas_threads_check.py ZOLMA. Skipped (exit 77) where /proc does not list threads.
"""
import os
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

N = 90  # assets: a dense front of 90 columns


def portfolio(folder):
    rng = random.Random(5)
    f = [[rng.randint(-9, 9) for _ in range(3)] for _ in range(N)]
    d = [rng.randint(4, 9) for _ in range(N)]
    v = [[Fraction(sum(f[i][k] * f[j][k] for k in range(3)), 10000) + (Fraction(d[i], 100) if i == j else 0)
          for j in range(N)] for i in range(N)]
    text = ["MODEL:", "SETS:", f" A /1..{N}/: X;", " C( A, A): V;", "ENDSETS", "DATA:", " V ="]
    text += ["  " + " ".join(str(float(x)) for x in row) for row in v]
    text += [" ;", "ENDDATA", "MIN = @SUM( C( I, J): V( I, J) * X( I) * X( J));",
             "@SUM( A( I): X( I)) = 1;", "@FOR( A( I): @BND( -1, X( I), 1));", "END"]
    with open(os.path.join(folder, "model.zm"), "w") as out:
        out.write("\n".join(text) + "\n")
    return v


def least_variance(v):
    """1 / (e' V^-1 e): V w = e solved exactly; the optimum is 1 / sum w."""
    a = [row[:] + [Fraction(1)] for row in v]
    for c in range(N):
        p = next(r for r in range(c, N) if a[r][c] != 0)
        a[c], a[p] = a[p], a[c]
        for r in range(N):
            if r != c and a[r][c] != 0:
                k = a[r][c] / a[c][c]
                a[r] = [x - k * y for x, y in zip(a[r], a[c])]
    w = [a[i][N] / a[i][i] for i in range(N)]
    total = sum(w)
    assert all(abs(x / total) < 1 for x in w), "a bound holds at the optimum"
    return float(1 / total)


def session(zolma, folder, extra):
    """The objective printed, and the threads of the process after the solve."""
    env = {k: x for k, x in os.environ.items() if k not in ("OPENBLAS_NUM_THREADS", "GOTO_NUM_THREADS",
                                                           "OMP_NUM_THREADS")}
    env.update(extra, ZOLMA_14_HOME=folder)
    p = subprocess.Popen([zolma], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True, cwd=folder, env=env)
    p.stdin.write("TAKE model.zm\nTERSE\nGO\n")
    p.stdin.flush()
    seen = []
    while True:
        line = p.stdout.readline()
        seen.append(line)
        if not line or "Objective value" in line:
            break
    threads = len(os.listdir(f"/proc/{p.pid}/task"))
    p.stdin.write("QUIT\n")
    p.stdin.flush()
    rest = p.communicate(timeout=60)[0]
    text = "".join(seen) + rest
    m = re.search(r"Objective value:\s+(\S+)", text)
    if not m or "Global optimal" not in text:
        sys.exit(f"no proven optimum with {extra}:\n{text}")
    return float(m.group(1)), threads


def main():
    zolma = os.path.abspath(sys.argv[1])
    if not os.path.isdir(f"/proc/{os.getpid()}/task"):
        sys.exit(77)
    with tempfile.TemporaryDirectory() as folder:
        expected = least_variance(portfolio(folder))
        plain, _ = session(zolma, folder, {})
        failed = False
        for name in ("OPENBLAS_NUM_THREADS", "GOTO_NUM_THREADS", "OMP_NUM_THREADS"):
            value, threads = session(zolma, folder, {name: "4"})
            print(f"{name}=4: objective {value!r}, {threads} thread(s)")
            if threads != 1 or value != plain:
                print(f"  expected 1 thread and objective {plain!r}")
                failed = True
        print(f"without them: {plain!r}; exact optimum {expected!r}")
        if abs(plain - expected) > 5e-7 * abs(expected):
            print("  objective off the exact optimum")
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
