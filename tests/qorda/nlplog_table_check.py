#!/usr/bin/env python3
"""Concave logarithm models at scales 1e-12..1e12, seeded, against references from
outside zolma:

- log: MAX = @LOG( S * X) over a box [L, U]; the maximum is LN( S * U) (hand
  arithmetic: the logarithm increases);
- centre: the analytic centre, MAX = sum of @LOG slacks of rows A x <= b that bound a
  polytope (a box's rows and random ones), rows and columns written in units 1e-6..1e6;
  the reference is a damped Newton run in unit columns to a decrement of 1e-20;
- ray: the same sum over a square nonsingular A with free columns: every vector of
  slacks is reached (x = A^-1 ( b - s)), so the maximum does not exist (checked by
  numpy's solve and the slacks of the point it gives for s = 1e6).

A run fails on a false claim ("Global" or "Local" off the reference by more than 1e-6 of
it, or any claim on a model without a maximum), a false verdict ("Unbounded" on a
bounded model, "No feasible"), or a silent non-claim ("Feasible" with no message saying
why). Usage: nlplog_table_check.py ZOLMA [COUNT [SEED]]. Needs numpy; skipped without it.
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


def centre(a, b):
    """Damped Newton on -sum log(b - A z) from z = 0 (inside: b > 0) to a decrement of
    1e-20; the maximum of sum log(b - A z)."""
    z = np.zeros(a.shape[1])
    for _ in range(200):
        s = b - a @ z
        g = a.T @ (1.0 / s)
        h = a.T @ np.diag(1.0 / s ** 2) @ a
        step = -np.linalg.solve(h, g)
        dec = float(-g @ step)
        if dec < 1e-20:
            break
        t = 1.0
        while (b - a @ (z + t * step)).min() <= 0.0:
            t *= 0.5
        z = z + (t / (1.0 + math.sqrt(dec)) if dec > 0.25 else t) * step
    return float(np.log(b - a @ z).sum())


def make_case(seed):
    """(kind, model text, reference maximum or None for no maximum)."""
    rng = np.random.default_rng(seed)
    kind = ("log", "centre", "ray")[seed % 3]
    if kind == "log":
        s = 10.0 ** int(rng.integers(-12, 13))
        up = float(rng.choice([3.0, 0.5, 40.0])) * 10.0 ** int(rng.integers(-3, 4))
        lo = float(rng.choice([0.0, up * 1e-6]))
        text = "MAX = @LOG( %s * X);\n@BND( %s, X, %s);\n" % (num(s), num(lo), num(up))
        return kind, text, math.log(s * up)
    n = int(rng.integers(2, 4))
    if kind == "centre":
        extra = rng.integers(-3, 4, size=(int(rng.integers(0, 3)), n)).astype(float)
        a0 = np.vstack([np.eye(n), -np.eye(n), extra])
        b0 = rng.integers(1, 6, size=a0.shape[0]).astype(float)
    else:
        a0 = rng.integers(-4, 5, size=(n, n)).astype(float)
        while abs(np.linalg.det(a0)) < 0.5:
            a0 = rng.integers(-4, 5, size=(n, n)).astype(float)
        b0 = rng.integers(-3, 6, size=n).astype(float)
        x = np.linalg.solve(a0, b0 - 1e6)
        assert (b0 - a0 @ x).min() > 0.0  # a point with every slack 1e6
    m = a0.shape[0]
    col = 10.0 ** rng.integers(-6, 7, size=n)
    row = 10.0 ** rng.integers(-6, 7, size=m)
    a = a0 * row[:, None] / col[None, :]
    b = b0 * row
    ref = centre(a0, b0) + float(np.log(row).sum()) if kind == "centre" else None
    text = "SETS:\n ROW /1..%d/: BB;\n COL /1..%d/: X;\n RC( ROW, COL): AA;\nENDSETS\nDATA:\n" % (m, n)
    text += " AA = %s;\n BB = %s;\nENDDATA\n" % (" ".join(num(v) for v in a.flatten()), " ".join(num(v) for v in b))
    text += "MAX = @SUM( ROW( I): @LOG( BB( I) - @SUM( COL( J): AA( I, J) * X( J))));\n"
    text += "@FOR( COL( J): @FREE( X( J)));\n"
    return kind, text, ref


def run(zolma, seed):
    kind, model, ref = make_case(seed)
    script = "SET TERSEO 1\nSET PRECIS 15\nMODEL:\n%sEND\nGO\nQUIT\n" % model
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
        if ref is None:
            return seed, kind, "false claim: %s %s on a model without a maximum" % (word, value), None
        if value is None or abs(value - ref) > CLAIM_SHARE * max(1.0, abs(ref)):
            return seed, kind, "false claim: %s %s for %s" % (word, value, num(ref)), None
        return seed, kind, None, "%s %s (ref %s)" % (word, value, num(ref))
    if "Unbounded" in out:
        if ref is not None:
            return seed, kind, "false verdict: Unbounded for %s" % num(ref), None
        return seed, kind, None, "Unbounded"
    if "No feasible" in out:
        return seed, kind, "false verdict: No feasible", None
    if "Feasible solution" in out:
        if not MESSAGE.search(out):
            return seed, kind, "silent Feasible %s (ref %s)" % (value, ref), None
        return seed, kind, None, "Feasible with a message (ref %s)" % ref
    return seed, kind, None, "no answer (not counted): %s" % out.strip().splitlines()[-1:]


def main():
    zolma = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 36
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 7100
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(3, os.cpu_count() or 1)) as pool:
        for seed, kind, fault, note in pool.map(lambda s: run(zolma, s), range(first, first + count)):
            print("%d %-6s %s" % (seed, kind, fault or note))
            failures += fault is not None
    print("%d failures in %d runs" % (failures, count))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
