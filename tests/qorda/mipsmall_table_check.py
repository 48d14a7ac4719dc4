#!/usr/bin/env python3
"""Linear integer models (0/1 knapsacks, facility location, assignments, single whole and
semicontinuous columns) with their objective multiplied by 1e-13 .. 1e12 and their rows by
1e-8 .. 1e8, against optima found by enumeration of every whole point.

Each must end "Global optimal solution found." with its value within 1e-7 of the optimum
(relative to the optimum's size) and its bound not beyond the optimum by more than that.
The search's tolerances are absolute (a reduced cost of 1e-7, a cutoff increment of 1e-5,
a claim's floor of 1e-7): at 1e-10 per unit they once closed every node at the first point
found and called 0 the optimum of MIN = -1E-10 X over whole X <= 3.5.
Usage: mipsmall_table_check.py ZOLMA [NAME,...]. Prints one line per case and the counts;
exits 1 on any failure.
"""
import concurrent.futures
import itertools
import math
import os
import random
import re
import subprocess
import sys
import tempfile

OBJECTIVE = ["1E-13", "1E-12", "1E-10", "1E-8", "1E-6", "1E-3", "1", "1E3", "1E6", "1E9", "1E12"]
ROWS = ["1E-8", "1E-6", "1E-3", "1", "1E3", "1E6", "1E8"]
SHARE = 1e-7


def knapsack(seed, n):
    rnd = random.Random(seed)
    v = [round(rnd.uniform(100, 1000), 2) for _ in range(n)]
    w = [round(rnd.uniform(10, 60), 1) for _ in range(n)]
    cap = round(0.4 * sum(w), 1)
    best = max(sum(vi for vi, b in zip(v, bits) if b) for bits in itertools.product((0, 1), repeat=n)
               if sum(wi for wi, b in zip(w, bits) if b) <= cap + 1e-9)

    def text(k, r):
        items = " + ".join(f"{vi} * X{j}" for j, vi in enumerate(v))
        row = " + ".join(f"{wi} * {r} * X{j}" for j, wi in enumerate(w))
        bins = " ".join(f"@BIN( X{j});" for j in range(n))
        return f"MAX = {k} * ( {items});\n{row} <= {cap} * {r};\n{bins}"
    return text, best


def facility(seed, sites, customers):
    rnd = random.Random(seed)
    fix = [round(rnd.uniform(200, 600), 3) for _ in range(sites)]
    cost = [[round(rnd.uniform(100, 1000), 3) for _ in range(customers)] for _ in range(sites)]
    best = min(sum(fix[i] for i in range(sites) if o[i]) +
               sum(min(cost[i][j] for i in range(sites) if o[i]) for j in range(customers))
               for o in itertools.product((0, 1), repeat=sites) if any(o))

    def text(k, r):
        terms = [f"{fix[i]} * Y{i}" for i in range(sites)]
        terms += [f"{cost[i][j]} * X{i}_{j}" for i in range(sites) for j in range(customers)]
        lines = [f"MIN = {k} * ( " + " + ".join(terms) + ");"]
        for j in range(customers):
            lines.append(" + ".join(f"{r} * X{i}_{j}" for i in range(sites)) + f" = {r};")
        for i in range(sites):
            lines += [f"{r} * X{i}_{j} <= {r} * Y{i};" for j in range(customers)]
        lines += [f"@BIN( Y{i});" for i in range(sites)]
        return "\n".join(lines)
    return text, best


def assignment(seed, n):
    rnd = random.Random(seed)
    cost = [[round(rnd.uniform(1, 100), 2) for _ in range(n)] for _ in range(n)]
    best = min(sum(cost[i][p[i]] for i in range(n)) for p in itertools.permutations(range(n)))

    def text(k, r):
        lines = ["MIN = " + k + " * ( " + " + ".join(f"{cost[i][j]} * X{i}_{j}" for i in range(n) for j in range(n)) + ");"]
        for i in range(n):
            lines.append(" + ".join(f"{r} * X{i}_{j}" for j in range(n)) + f" = {r};")
            lines.append(" + ".join(f"{r} * X{j}_{i}" for j in range(n)) + f" = {r};")
        lines += [f"@BIN( X{i}_{j});" for i in range(n) for j in range(n)]
        return "\n".join(lines)
    return text, best


def whole_column():
    # -X over whole X with X <= 3.5 (a row, not a bound): X = 3.
    return (lambda k, r: f"MIN = -{k} * X;\n{r} * X <= 3.5 * {r};\n@GIN( X);"), -3.0


def two_whole():
    # -X - 2 Y over whole X, Y with X + 2 Y <= 7.5, X <= 5: X + 2 Y = 7 at best.
    return (lambda k, r: f"MIN = -{k} * X - 2 * {k} * Y;\n{r} * X + 2 * {r} * Y <= 7.5 * {r};\nX <= 5;\n"
                         "@GIN( X); @GIN( Y);"), -7.0


def semicontinuous():
    # -X with X 0 or within [2, 3.5], and X + Y <= 5 * r over Y >= 1: X = 3.5.
    return (lambda k, r: f"MIN = -{k} * X + {k} * 0.5 * Y;\n{r} * X + {r} * Y <= 5 * {r};\nY >= 1;\n"
                         "@SEMIC( 2, X, 3.5);"), -3.0


# name, (text of k and r, optimum at k = 1), sense (1 min, -1 max)
MODELS = [
    ("whole1", whole_column, 1),
    ("whole2", two_whole, 1),
    ("semic", semicontinuous, 1),
    ("knap6", lambda: knapsack(11, 6), -1),
    ("knap12", lambda: knapsack(14975, 12), -1),
    ("fac2x3", lambda: facility(3, 2, 3), 1),
    ("fac3x5", lambda: facility(7, 3, 5), 1),
    ("assign4", lambda: assignment(5, 4), 1),
]


def run(zolma, model):
    text = f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nMODEL:\n{model}\nEND\nGO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="mipsmall-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=work).stdout
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|rror).*)$", out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    bounds = re.findall(r"Objective bound:\s+(\S+)", out)
    return ((words[-1].strip() if words else "(no verdict)"), (float(values[-1]) if values else None),
            (float(bounds[-1]) if bounds else None))


def judge(case):
    zolma, name, model, want, sense = case
    word, value, bound = run(zolma, model)
    tol = SHARE * abs(want)
    claimed = word.startswith("Global optimal")
    near = value is not None and abs(value - want) <= tol
    # The bound may not pass the optimum: above it in a minimisation, below in a maximisation.
    bound_ok = bound is None or sense * (bound - want) <= tol
    ok = claimed and near and bound_ok
    rel = "none" if value is None else f"{(value - want) / abs(want):.2e}"
    return ok, f"{'ok  ' if ok else 'FAIL'} {name:24s} {word[:32]:32s} {value!s:24s} rel={rel} bound={bound}"


def cases(zolma, names):
    for name, make, sense in MODELS:
        if names and name not in names:
            continue
        text, best = make()
        for k in OBJECTIVE:
            yield zolma, f"{name} obj {k}", text(k, "1"), float(k) * best, sense
        for r in ROWS:
            yield zolma, f"{name} rows {r}", text("1", r), best, sense


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    names = set(sys.argv[2].split(",")) if len(sys.argv) > 2 else None
    failed = total = 0
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        for ok, line in pool.map(judge, cases(os.path.abspath(sys.argv[1]), names)):
            print(line, flush=True)
            total += 1
            failed += not ok
    print(f"{total} cases, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
