#!/usr/bin/env python3
"""Nonlinear models whose columns and data lie far from size 1, seeded, against
references from outside zolma:

- pnormrow: a power fit kept below a free level T, MIN = T with
  @SUM( @ABS( Y - A B) ^ P) <= T (or T >= .., or MAX = -T), P 1.5..3, data Y of
  1e-3..1e8 and regressors in units 1e-4..1e4: every B meets the row with T large, so
  the model always has a point; the least T is found by a damped Newton run on
  sum |r|^P in unit columns (its gradient checked near 0);
- logprod: MAX = @LOG( X1 ^ a1 * X2 ^ a2 [* X3 ^ a3]) under a budget sum p X <= b, prices
  and budgets 1e-8..1e8; the maximum is the closed form x_j = a_j b / (p_j sum a), where
  the product there is at least 1e-25. Where even the budget's box keeps the product
  below 1e-30 (the least argument a logarithm takes) the objective has no value at any
  point of the row, and zolma must say so (error 69), at once.

A run fails on a false claim ("Global" or "Local" off the reference by more than 1e-6 of
it), a false verdict ("locally infeasible", "No feasible" or "Unbounded" on a model with
a point), a silent "Feasible" (no message saying why), any other answer where the
objective has no value, or a run longer than 20 s. Usage: nlpsmall_table_check.py ZOLMA
[COUNT [SEED]]. Needs numpy; skipped without it.
"""
import concurrent.futures
import math
import os
import re
import subprocess
import sys
import tempfile
import time

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

LIMIT = 20
CLAIM_SHARE = 1e-6
MESSAGE = re.compile(r"not proven|no bound|limit|cannot|could not", re.I)


def num(v):
    return "%.17g" % v


def pnorm_min(a, y, p):
    """Least sum |y - a z|^p over z: damped Newton in the columns scaled to unit norm,
    from the least-squares point; the gradient is checked against the data's size."""
    s = np.linalg.norm(a, axis=0)
    u = a / s
    z = np.linalg.lstsq(u, y, rcond=None)[0]

    def f(w):
        return float((np.abs(y - u @ w) ** p).sum())

    for _ in range(400):
        r = y - u @ z
        g = -u.T @ (p * np.abs(r) ** (p - 1) * np.sign(r))
        h = u.T @ (u * (p * (p - 1) * np.maximum(np.abs(r), 1e-300) ** (p - 2))[:, None])
        step = -np.linalg.solve(h, g)
        t, f0 = 1.0, f(z)
        while f(z + t * step) > f0 and t > 1e-12:
            t *= 0.5
        z = z + t * step
        if abs(t * step).max() <= 1e-15 * max(1.0, abs(z).max()):
            break
    r = y - u @ z
    g = u.T @ (p * np.abs(r) ** (p - 1) * np.sign(r))
    assert abs(g).max() <= 1e-8 * (p * (np.abs(r) ** (p - 1)).sum() * abs(u).max() + 1e-300), g
    return f(z)


def pnorm_case(rng):
    n, k = int(rng.integers(6, 16)), 2
    p = float(rng.choice([1.5, 1.7, 2.5, 3.0]))
    y = rng.normal(size=n) * 10.0 ** int(rng.integers(-3, 9))
    a0 = np.column_stack([np.ones(n), rng.normal(size=n)])
    col = 10.0 ** rng.integers(-4, 5, size=k)
    a = a0 * col[None, :]
    ref = pnorm_min(a, y, p)
    form = int(rng.integers(0, 3))
    text = "SETS:\n OBS /1..%d/: Y;\n REG /1..%d/: B;\n D( OBS, REG): A;\nENDSETS\nDATA:\n" % (n, k)
    text += " Y = %s;\n A = %s;\n PP = %s;\nENDDATA\n" % (
        " ".join(num(v) for v in y), " ".join(num(v) for v in a.flatten()), num(p))
    fit = "@SUM( OBS( I): @ABS( Y( I) - @SUM( REG( J): A( I, J) * B( J))) ^ PP)"
    if form == 0:
        text += "MIN = T;\n[LEVEL] %s <= T;\n" % fit
    elif form == 1:
        text += "MIN = T;\n[LEVEL] T >= %s;\n" % fit
    else:
        text += "MAX = -T;\n[LEVEL] %s - T <= 0;\n" % fit
        ref = -ref
    text += "@FOR( REG( J): @FREE( B( J)));\n"
    return "pnorm%d" % form, text, ref


def logprod_case(rng, novalue):
    n = int(rng.integers(2, 4))
    a = rng.choice([0.5, 1.0, 2.0, 5.0], size=n)
    p = 10.0 ** rng.integers(-4, 5, size=n)
    while True:
        b = 10.0 ** int(rng.integers(-8, 9))
        x = a * b / (p * a.sum())
        top = float((np.log(b / p) * a).sum())  # LN of the product at the budget's box corner
        ref = float((a * np.log(x)).sum())
        if novalue and top < math.log(1e-35):
            break
        if not novalue and ref > math.log(1e-25):
            break
        a = rng.choice([0.5, 1.0, 2.0, 5.0, 10.0] if novalue else [0.5, 1.0, 2.0], size=n)
    prod = " * ".join("X%d ^ %s" % (j + 1, num(a[j])) for j in range(n))
    row = " + ".join("%s * X%d" % (num(p[j]), j + 1) for j in range(n))
    text = "MAX = @LOG( %s);\n%s <= %s;\n" % (prod, row, num(b))
    return ("novalue" if novalue else "logprod"), text, (None if novalue else ref)


def make_case(seed):
    rng = np.random.default_rng(seed)
    pick = seed % 5
    if pick < 3:
        return pnorm_case(rng)
    return logprod_case(rng, pick == 4 and seed % 10 == 9)


def judge(kind, out, ref):
    value = re.search(r"Objective value:\s+(\S+)", out)
    value = float(value.group(1)) if value else None
    if ref is None:  # the objective has no value at any point of the rows
        if "Error Code:   69" in out and "Objective value" not in out:
            return None, "no value (error 69)"
        return "objective without a value answered otherwise: %s" % out.strip().splitlines()[-3:], None
    if "Global optimal" in out or "Local optimal" in out:
        word = "Global" if "Global optimal" in out else "Local"
        if value is None or abs(value - ref) > CLAIM_SHARE * max(1.0, abs(ref)):
            return "false claim: %s %s for %s" % (word, value, num(ref)), None
        return None, "%s %s (ref %s)" % (word, value, num(ref))
    for words in ("locally infeasible", "No feasible", "Unbounded"):
        if words in out:
            return "false verdict: %s for %s" % (words, num(ref)), None
    if "Feasible solution" in out:
        if not MESSAGE.search(out):
            return "silent Feasible %s (ref %s)" % (value, num(ref)), None
        return None, "Feasible with a message %s (ref %s)" % (value, num(ref))
    return "no answer: %s" % out.strip().splitlines()[-3:], None


def run(zolma, seed):
    kind, model, ref = make_case(seed)
    script = "SET TERSEO 1\nSET PRECIS 15\nSET CUTOFF 0\nMODEL:\n%sEND\nGO\nQUIT\n" % model
    with tempfile.TemporaryDirectory() as tmp:
        began = time.monotonic()
        try:
            out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=3 * LIMIT,
                                 cwd=tmp).stdout
        except subprocess.TimeoutExpired:
            return seed, kind, "time > %d s" % (3 * LIMIT), None
        secs = time.monotonic() - began
    fault, note = judge(kind, out, ref)
    if fault is None and secs > LIMIT:
        fault = "time %.1f s > %d s" % (secs, LIMIT)
    return seed, kind, fault, note


def main():
    zolma = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 4800
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(3, os.cpu_count() or 1)) as pool:
        for seed, kind, fault, note in pool.map(lambda s: run(zolma, s), range(first, first + count)):
            print("%d %-8s %s" % (seed, kind, fault or note))
            failures += fault is not None
    print("%d failures in %d runs" % (failures, count))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
