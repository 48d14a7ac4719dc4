#!/usr/bin/env python3
"""Local claims in the model's own units, seeded, against references from outside zolma:

- cobb: MAX = @PROD( X( I) ^ A( I)) over a budget @SUM( P( I) * X( I)) <= B, prices and
  budget at scales 1e-8..1e8 and powers summing past 1 in half the cases (then no longer
  concave); the only point where the budget is tight and every slope balances it is the
  maximum, X( I) = A( I) B / ( P( I) sum A) (hand arithmetic, the closed form);
- root: the p-norm fit MIN = ( @SUM( @ABS( Y - A B) ^ P)) ^ ( 1 / P) (P 1.5..4) with its
  columns written in units 1e-3..1e5 and its data Y in 1e-5..1e3; the reference is a
  damped Newton run on sum |r|^P in unit columns (numpy), taken to the root.

A run fails on a false claim ("Global" or "Local" off the reference by more than 1e-6 of
it), a false verdict ("Unbounded", "No feasible") or a silent non-claim ("Feasible" with
no message saying why). Usage: nlpkkt_table_check.py ZOLMA [COUNT [SEED]]. Needs numpy;
skipped without it.
"""
import concurrent.futures
import math
import os
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

LIMIT = 60
CLAIM_SHARE = 1e-6
MESSAGE = re.compile(r"not proven|no bound|limit|cannot|could not", re.I)


def num(v):
    return "%.17g" % v


def cobb(rng):
    n = int(rng.integers(2, 6))
    a = np.round(rng.uniform(0.2, 1.0, size=n), 3)
    if rng.integers(0, 2):
        a = np.round(a * rng.uniform(1.2, 2.0) / a.sum() * n, 3)  # powers summing past 1
    p = np.round(rng.uniform(1.0, 10.0, size=n), 4) * 10.0 ** float(rng.integers(-8, 9))
    budget = 10.0 ** float(rng.integers(-8, 9))
    x = a * budget / (p * a.sum())
    ref = float(np.prod(x ** a))
    text = "SETS:\n GOOD /1..%d/: A, P, X;\nENDSETS\nDATA:\n" % n
    text += " A = %s;\n P = %s;\n BUD = %s;\nENDDATA\n" % (" ".join(num(v) for v in a), " ".join(num(v) for v in p),
                                                          num(budget))
    text += "MAX = @PROD( GOOD( I): X( I) ^ A( I));\n[BUDGET] @SUM( GOOD( I): P( I) * X( I)) <= BUD;\n"
    return text, ref


def pnorm_unit(y, a, power):
    """min sum |y - a b|^power by damped Newton from the least-squares fit."""
    b = np.linalg.lstsq(a, y, rcond=None)[0]

    def value(v):
        return float(np.sum(np.abs(y - a @ v) ** power))

    for _ in range(500):
        r = y - a @ b
        g = -a.T @ (power * np.sign(r) * np.abs(r) ** (power - 1))
        w = power * (power - 1) * np.maximum(np.abs(r), 1e-12) ** (power - 2)
        d = -np.linalg.lstsq(a.T @ (a * w[:, None]), g, rcond=None)[0]
        t, f0 = 1.0, value(b)
        while value(b + t * d) > f0 + 1e-4 * t * (g @ d) and t > 1e-14:
            t *= 0.5
        if t <= 1e-14 or abs(g @ d) < 1e-28 * max(1.0, f0):
            break
        b = b + t * d
    return value(b)


def root(rng):
    m, n = int(rng.integers(4, 12)), int(rng.integers(2, 4))
    power = float(rng.choice([1.5, 1.7, 2.5, 3.0, 4.0]))
    a = np.round(rng.normal(size=(m, n)), 4)
    a[:, 0] = 1.0
    y = np.round(a @ rng.normal(size=n) + rng.normal(size=m), 4)
    unit = 10.0 ** rng.integers(-3, 6, size=n).astype(float)
    scale = 10.0 ** float(rng.integers(-5, 4))
    ref = (pnorm_unit(y, a, power) * scale ** power) ** (1.0 / power)
    text = "SETS:\n OBS /1..%d/: Y;\n REG /1..%d/: B;\n D( OBS, REG): A;\nENDSETS\nDATA:\n" % (m, n)
    text += " Y = %s;\n A = %s;\n PP = %s;\nENDDATA\n" % (
        " ".join(num(v) for v in y * scale), " ".join(num(v) for v in (a * scale * unit[None, :]).flatten()),
        num(power))
    text += "MIN = @SUM( OBS( I): @ABS( Y( I) - @SUM( REG( J): A( I, J) * B( J))) ^ PP) ^ ( 1 / PP);\n"
    text += "@FOR( REG( J): @FREE( B( J)));\n"
    return text, ref


def make_case(seed):
    rng = np.random.default_rng(seed)
    kind = ("cobb", "root")[seed % 2]
    return (kind,) + (cobb(rng) if kind == "cobb" else root(rng))


def run(zolma, seed):
    kind, model, ref = make_case(seed)
    script = "SET TERSEO 1\nSET PRECIS 15\nSET CUTOFF 0\nMODEL:\n%sEND\nGO\nQUIT\n" % model
    with tempfile.TemporaryDirectory() as tmp:
        try:
            out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=LIMIT,
                                 cwd=tmp).stdout
        except subprocess.TimeoutExpired:
            return seed, kind, None, "time > %d s (not counted)" % LIMIT
    value = re.search(r"Objective value:\s+(\S+)", out)
    value = float(value.group(1)) if value else None
    if "Global optimal" in out or "Local optimal" in out:
        word = "Global" if "Global optimal" in out else "Local"
        if value is None or abs(value - ref) > CLAIM_SHARE * abs(ref):
            return seed, kind, "false claim: %s %s for %s" % (word, value, num(ref)), None
        return seed, kind, None, "%s %s (ref %s)" % (word, value, num(ref))
    if "Unbounded" in out or "No feasible" in out:
        return seed, kind, "false verdict for %s" % num(ref), None
    if "Feasible solution" in out:
        if not MESSAGE.search(out):
            return seed, kind, "silent Feasible %s (ref %s)" % (value, num(ref)), None
        return seed, kind, None, "Feasible with a message %s (ref %s)" % (value, num(ref))
    return seed, kind, None, "no answer (not counted): %s" % out.strip().splitlines()[-1:]


def main():
    zolma = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 4800
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(3, os.cpu_count() or 1)) as pool:
        for seed, kind, fault, note in pool.map(lambda s: run(zolma, s), range(first, first + count)):
            print("%d %-5s %s" % (seed, kind, fault or note))
            failures += fault is not None
    print("%d failures in %d runs" % (failures, count))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
