#!/usr/bin/env python3
"""Integer convex quadratic models with columns of unlike sizes (1e-6 beside 1e4) against
optima found outside zolma: each reference is the least (or greatest) of cvxopt's qp
optima (tolerances 1e-12..1e-14) over every whole point of the integer columns, checked
by exact rational evaluation of the objective and rows at the point.

Fails on a claim ("Global optimal solution found.") more than 1e-7 (relative, of at
least 1) from the reference, a bound on the wrong side of it, an iteration line whose
best objective moves the wrong way during the search, or a run past 60 s. A point not
claimed may end "Feasible", but never past the reference.
Usage: miqp_table_check.py ZOLMA.
"""
import os
import re
import subprocess
import sys
import time

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "miqp_cases")
# file, sense (1 MIN, -1 MAX), reference optimum
CASES = [
    ("miqp_unlike_sizes_fixed_integers.zm", 1, 0.47744327661),
    ("miqp_unlike_sizes_incumbent_rises.zm", 1, 0.47744327661),
    ("miqp_max_claim_low.zm", -1, 101.42686111111),
    ("cqp_16897.zm", 1, 387.3996758462),
    ("cqp_16780.zm", 1, -1.4048731864313027),
    ("cqp_16347.zm", 1, 146.30219181816486),
    ("cqp_16975.zm", 1, 54.64130729097474),
    ("cqp_16753.zm", 1, -1.817893815564787),
    ("cqp_16981.zm", -1, -4.953419459363147),
]
NUM = r"(-?[0-9.]+(?:[EeDd][-+]?[0-9]+)?)"


def check(zolma, name, sense, ref):
    with open(os.path.join(HERE, name)) as f:
        script = "SET CUTOFF 0\nSET PRECIS 15\n" + f.read()
    t0 = time.monotonic()
    try:
        out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=90).stdout
    except subprocess.TimeoutExpired:
        return ["ran past 90 s"]
    secs = time.monotonic() - t0
    bad = []
    if secs > 60:
        bad.append(f"took {secs:.1f} s")
    tol = 1e-7 * max(1.0, abs(ref))
    claimed = "Global optimal solution found." in out
    value = re.search(r"Objective value:\s+" + NUM, out)
    bound = re.search(r"Objective bound:\s+" + NUM, out)
    if value is None:
        return bad + ["no objective value"]
    v = float(value.group(1))
    if claimed and abs(v - ref) > tol:
        bad.append(f"claim {v!r} vs reference {ref!r}")
    if not claimed and sense * (ref - v) > tol:
        bad.append(f"point {v!r} past the optimum {ref!r}")
    if bound is not None and sense * (float(bound.group(1)) - ref) > tol:
        bad.append(f"bound {bound.group(1)} on the wrong side of {ref!r}")
    best = [float(m.group(1)) for m in re.finditer(r"^\s+\d+\s+\d+\s+\d+\s+[A-Z]+\s+" + NUM, out, re.M)]
    best = [b for b in best if abs(b) < 1e29]
    for a, b in zip(best, best[1:]):
        if sense * (b - a) > 1e-9 * max(1.0, abs(a)):
            bad.append(f"best objective moved the wrong way: {a} -> {b}")
            break
    return bad


def main():
    zolma = sys.argv[1]
    failures = 0
    for name, sense, ref in CASES:
        bad = check(zolma, name, sense, ref)
        print(f"{name}: {'ok' if not bad else '; '.join(bad)}")
        failures += bool(bad)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
