#!/usr/bin/env python3
"""Convex models whose answers lie far from size 1.

Cobb-Douglas costs: MIN p.x over prod x_i^a_i >= Q, the exponents summing to 0.573, 0.9,
1, 1.3 and 2.2, outputs Q from 1e-9 to 1e9 (columns from 1e-16 to 1e9). The closed form:
x_i = a_i t / p_i with t^A = Q / prod (a_i / p_i)^a_i, the cost A t. Every model must end
"Global optimal" within 1e-7 of it; none "Local optimal" (a convex model's local answer
off its optimum is a point short of stationary).

A variance over 200 assets whose covariance has rank 10 (a factor model written to ten
digits, semidefinite only to its rounding), with budget, return and cap rows: its least
value is 0 to within that rounding. It must be claimed at a value between the lower bound
numpy gives (the least eigenvalue times the largest |x|^2 over the caps) and cvxopt's qp
answer plus rounding, within the solver's own iteration cap (predictor-corrector steps
once cycled there for 3000 iterations and ended "Feasible").
Usage: nlplocal_small_sizes_check.py ZOLMA. Exits 1 on a failure, 77 without numpy/cvxopt.
"""
import math
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy or cvxopt")

SHARE = 1e-7
GLOBAL = "Global optimal solution found."


def run(zolma, text):
    script = "SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\n" + text + "GO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="nlplocal-") as work:
        out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=300, cwd=work).stdout
    word = re.findall(r"^[:\s]*(\S.*solution found\.|.*[Uu]nbounded.*)", out, re.M)
    val = re.findall(r"Objective value:\s+(\S+)", out)
    iters = re.findall(r"Total solver iterations:\s+(\d+)", out)
    return (word[0] if word else "(no verdict)", float(val[-1]) if val else None,
            int(iters[-1]) if iters else None)


def cobb_douglas(seed):
    """(model text, closed-form cost, label) for each exponent sum and output."""
    rnd = random.Random(seed)
    cases = [([0.102, 0.164, 0.307], [26.54, 47.7, 3.037], 1e-6)]  # a user's model
    for total in (0.573, 0.9, 1.0, 1.3, 2.2):
        for q in (1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6, 1e9):
            n = rnd.choice([2, 3, 4])
            w = [rnd.uniform(0.2, 1.0) for _ in range(n)]
            a = [round(total * v / sum(w), 4) for v in w]
            a[-1] = round(total - sum(a[:-1]), 4)
            cases.append((a, [round(rnd.uniform(0.5, 60), 3) for _ in range(n)], q))
    for a, p, q in cases:
        big_a = sum(a)
        t = (q / math.prod((ai / pi) ** ai for ai, pi in zip(a, p))) ** (1 / big_a)
        prod = " * ".join(f"X{i + 1} ^ {a[i]}" for i in range(len(a)))
        obj = " + ".join(f"{p[i]} * X{i + 1}" for i in range(len(a)))
        yield (f"MODEL:\nMIN = {obj};\n[OUT] {prod} >= {q!r};\nEND\n", big_a * t,
               f"exponents {big_a:.3f} output {q:g}")


def factor_portfolio(seed, n=200, k=10):
    """(model text, lower bound, cvxopt's value) of a variance with a rank-k covariance."""
    rng = np.random.default_rng(seed)
    f = rng.normal(0.0, 0.03, (n, k))
    v = np.array([[float(f"{e:.10g}") for e in row] for row in f @ f.T])
    v = (v + v.T) / 2
    mu = np.round(rng.uniform(0.01, 0.1, n), 7)
    text = (f"MODEL:\nSETS:\n A /1..{n}/: X, MU;\n C( A, A): V;\nENDSETS\nDATA:\n"
            f" MU = {' '.join(repr(float(m)) for m in mu)};\n"
            f" V = {' '.join(repr(float(e)) for e in v.ravel())};\nENDDATA\n"
            "MIN = @SUM( C( I, J): V( I, J) * X( I) * X( J));\n@SUM( A( I): X( I)) = 1;\n"
            "@SUM( A( I): MU( I) * X( I)) >= 0.06;\n@FOR( A( I): X( I) <= 0.05);\nEND\n")
    solvers.options.update(dict(abstol=1e-13, reltol=1e-13, feastol=1e-13, show_progress=False, maxiters=200))
    g = np.vstack([-mu[None, :], np.eye(n), -np.eye(n)])
    h = np.concatenate([[-0.06], 0.05 * np.ones(n), np.zeros(n)])
    s = solvers.qp(matrix(2 * v), matrix(np.zeros(n)), matrix(g), matrix(h), matrix(np.ones((1, n))), matrix(1.0))
    x = np.array(s["x"]).ravel()
    lowest = min(0.0, float(np.linalg.eigvalsh(v).min())) * 20 * 0.05 ** 2  # |x|^2 <= 20 caps of 0.05
    return text, lowest, float(x @ v @ x), float(np.abs(v).sum() * 0.05 ** 2)


def main():
    zolma = sys.argv[1]
    failed = 0
    for text, want, label in cobb_douglas(4242):
        word, val, _ = run(zolma, text)
        ok = word == GLOBAL and val is not None and abs(val - want) <= SHARE * want
        failed += not ok
        print(f"{'ok  ' if ok else 'FAIL'} Cobb-Douglas {label:32s} {word[:30]:30s} {val} want {want!r}")
    text, lowest, upper, terms = factor_portfolio(71)
    word, val, iters = run(zolma, text)
    ok = (word == GLOBAL and val is not None and lowest <= val <= upper + 1e-15 * terms and iters is not None
          and iters < 3000)
    failed += not ok
    print(f"{'ok  ' if ok else 'FAIL'} rank-10 variance of 200 assets {word[:30]} {val} in [{lowest}, {upper}] "
          f"iterations {iters}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
