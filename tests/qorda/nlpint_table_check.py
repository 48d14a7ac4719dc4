#!/usr/bin/env python3
"""Nonlinear integer models (production in whole lots with quadratic costs, convex integer
QPs over boxes, quadratic knapsacks of whole amounts and of binaries, a product and a square
of whole columns, exponential costs, semicontinuous squares) with their objective multiplied
by 1e-13 .. 1e15, under GLOBAL 0 and 1, against optima found outside zolma: enumeration of
every whole point (and for the semicontinuous columns the vertex of each square clamped to
its range, or 0).

Each must end "Global optimal solution found." with its value within 1e-7 of the optimum
(relative to its size), its bound not past the optimum by more than that, and no point
below the optimum. The search's tests are absolute (the local solver's stop tests, the
gap of 1e-8 a node settles at, the bounds' closing tests): with its objective times 1E-12
a lot plan ended "Feasible" 71% above its optimum, and semicontinuous squares times 1E10
"Feasible" with a bound 25% below.
Usage: nlpint_table_check.py ZOLMA [NAME,...]. Prints one line per case and the counts of
right, false and unproven answers; exits 1 unless every case is right.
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

SCALES = ["1E-13", "1E-12", "1E-10", "1E-6", "1", "1E10", "1E12", "1E15"]
SHARE = 1e-7


def lots(seed, T, K, lot):
    rnd = random.Random(seed)
    d = [round(rnd.uniform(0.2, 1.6) * lot, 6) for _ in range(T)]
    c = round(rnd.uniform(1, 5), 6)
    h = round(rnd.uniform(0.01, 0.5) / lot, 6)
    e = round(rnd.uniform(0.001, 0.05) / lot, 6)
    i0 = round(rnd.uniform(0, lot), 6)
    best = None
    for ns in itertools.product(range(K + 1), repeat=T):
        inv, cost = i0, 0.0
        for t in range(T):
            x = lot * ns[t]
            inv += x - d[t]
            if inv < -1e-12:
                break
            cost += c * x + h * inv * inv + e * x * x
        else:
            best = cost if best is None else min(best, cost)
    dem = " ".join(str(v) for v in d)

    def text(k):
        return f"""SETS:
 PER /1..{T}/: DEM, N, X, INV;
ENDSETS
DATA:
 DEM = {dem};
 LOT = {lot}; C = {c}; H = {h}; E = {e}; I0 = {i0};
ENDDATA
MIN = {k} * ( @SUM( PER( T): C * X( T) + H * INV( T)^2 + E * X( T)^2));
@FOR( PER( T): [MK] X( T) = LOT * N( T); @GIN( N( T)); @BND( 0, N( T), {K}));
@FOR( PER( T) | T #EQ# 1: [BAL1] INV( T) = I0 + X( T) - DEM( T));
@FOR( PER( T) | T #GT# 1: [BAL] INV( T) = INV( T - 1) + X( T) - DEM( T));"""
    return text, best


def miqp_box(seed, n, K):
    # Q = L L' with whole L whose last column repeats the first: singular, exact.
    rnd = random.Random(seed)
    L = [[rnd.randint(-2, 2) for _ in range(n)] for _ in range(n)]
    for row in L:
        row[-1] = row[0]
    Q = [[sum(L[i][r] * L[j][r] for r in range(n)) for j in range(n)] for i in range(n)]
    q = [round(rnd.uniform(-30, 10), 3) for _ in range(n)]

    def f(x):
        return sum(Q[i][j] * x[i] * x[j] for i in range(n) for j in range(n)) + sum(q[i] * x[i] for i in range(n))
    best = min(f(x) for x in itertools.product(range(K + 1), repeat=n))

    def text(k):
        terms = " + ".join(f"{Q[i][j]} * X{i} * X{j}" for i in range(n) for j in range(n) if Q[i][j])
        lin = " + ".join(f"{q[i]} * X{i}" for i in range(n))
        body = "".join(f"@GIN( X{i}); @BND( 0, X{i}, {K});\n" for i in range(n))
        return f"MIN = {k} * ( {terms} + {lin});\n{body}"
    return text, best


def qknap(seed, n, K):
    # Separable convex quadratic costs over whole amounts with a weight row.
    rnd = random.Random(seed)
    a = [round(rnd.uniform(0.5, 3), 3) for _ in range(n)]
    t = [round(rnd.uniform(0.5, K + 1), 3) for _ in range(n)]
    w = [round(rnd.uniform(1, 4), 2) for _ in range(n)]
    cap = round(0.3 * sum(wi * ti for wi, ti in zip(w, t)), 2)
    best = min(sum(a[i] * (x[i] - t[i]) ** 2 for i in range(n))
               for x in itertools.product(range(K + 1), repeat=n)
               if sum(w[i] * x[i] for i in range(n)) <= cap + 1e-9)

    def text(k):
        obj = " + ".join(f"{a[i]} * ( X{i} - {t[i]})^2" for i in range(n))
        row = " + ".join(f"{w[i]} * X{i}" for i in range(n))
        body = "".join(f"@GIN( X{i}); @BND( 0, X{i}, {K});\n" for i in range(n))
        return f"MIN = {k} * ( {obj});\n{row} <= {cap};\n{body}"
    return text, best


def binknap(seed, n):
    # A quadratic knapsack of binaries: values plus pair bonuses, a weight row.
    rnd = random.Random(seed)
    v = [rnd.randint(10, 60) for _ in range(n)]
    p = {(i, j): rnd.randint(0, 25) for i in range(n) for j in range(i + 1, n)}
    w = [rnd.randint(5, 30) for _ in range(n)]
    cap = int(0.45 * sum(w))
    best = max(sum(v[i] * x[i] for i in range(n)) + sum(c * x[i] * x[j] for (i, j), c in p.items())
               for x in itertools.product((0, 1), repeat=n) if sum(w[i] * x[i] for i in range(n)) <= cap)

    def text(k):
        pairs = " + ".join(f"{c} * X{i} * X{j}" for (i, j), c in p.items() if c)
        lin = " + ".join(f"{v[i]} * X{i}" for i in range(n))
        row = " + ".join(f"{w[i]} * X{i}" for i in range(n))
        body = "".join(f"@BIN( X{i});\n" for i in range(n))
        return f"MAX = {k} * ( {lin} + {pairs});\n{row} <= {cap};\n{body}"
    return text, best


def product(seed, K):
    # Whole X, Y with their product at least P, costs linear plus a square of their gap.
    rnd = random.Random(seed)
    c1, c2 = round(rnd.uniform(1, 4), 3), round(rnd.uniform(1, 4), 3)
    g = round(rnd.uniform(0.05, 0.5), 3)
    P = rnd.randint(8, 20)
    best = min(c1 * x + c2 * y + g * (x - y) ** 2
               for x in range(1, K + 1) for y in range(1, K + 1) if x * y >= P)

    def text(k):
        return (f"MIN = {k} * ( {c1} * X + {c2} * Y + {g} * ( X - Y)^2);\nX * Y >= {P};\n"
                f"@GIN( X); @GIN( Y); @BND( 1, X, {K}); @BND( 1, Y, {K});\n")
    return text, best


def exps(seed, n, K):
    # Convex exponential costs less linear gains over whole amounts with a demand row.
    rnd = random.Random(seed)
    a = [round(rnd.uniform(0.1, 1), 3) for _ in range(n)]
    b = [round(rnd.uniform(0.3, 0.8), 3) for _ in range(n)]
    c = [round(rnd.uniform(0.5, 2), 3) for _ in range(n)]
    D = rnd.randint(n, 2 * n)
    best = min(sum(a[i] * math.exp(b[i] * x[i]) - c[i] * x[i] for i in range(n))
               for x in itertools.product(range(K + 1), repeat=n) if sum(x) >= D)

    def text(k):
        obj = " + ".join(f"{a[i]} * @EXP( {b[i]} * X{i}) - {c[i]} * X{i}" for i in range(n))
        row = " + ".join(f"X{i}" for i in range(n))
        body = "".join(f"@GIN( X{i}); @BND( 0, X{i}, {K});\n" for i in range(n))
        return f"MIN = {k} * ( {obj});\n{row} >= {D};\n{body}"
    return text, best


def semic(seed, n):
    # Separable squares over semicontinuous columns: each X is 0 or within [l, u].
    rnd = random.Random(seed)
    cols = []
    for _ in range(n):
        l = round(rnd.uniform(1, 3), 3)
        u = round(l + rnd.uniform(1, 4), 3)
        t = round(rnd.uniform(0, u + 1), 3)
        a = round(rnd.uniform(0.5, 2), 3)
        f = round(rnd.uniform(0, 3), 3)
        cols.append((l, u, t, a, f))
    # a (X - t)^2 - f X: the vertex moves to t + f / (2a); the value at 0 is a t^2.
    best = 0.0
    for l, u, t, a, f in cols:
        v = min(max(t + f / (2 * a), l), u)
        best += min(a * t * t, a * (v - t) ** 2 - f * v)

    def text(k):
        obj = " + ".join(f"{a} * ( X{i} - {t})^2 - {f} * X{i}" for i, (l, u, t, a, f) in enumerate(cols))
        body = "".join(f"@SEMIC( {l}, X{i}, {u});\n" for i, (l, u, t, a, f) in enumerate(cols))
        return f"MIN = {k} * ( {obj});\n{body}"
    return text, best


def square(seed, K):
    # The square of a whole column against another's multiple: (X^2 - c Y - r)^2 plus a
    # linear cost, whole X, Y over a box.
    rnd = random.Random(seed)
    c = rnd.randint(2, 5)
    r = round(rnd.uniform(1, 9), 3)
    a, b = round(rnd.uniform(0.1, 1), 3), round(rnd.uniform(0.1, 1), 3)
    best = min((x * x - c * y - r) ** 2 + a * x + b * y for x in range(K + 1) for y in range(K + 1))

    def text(k):
        return (f"MIN = {k} * ( ( X^2 - {c} * Y - {r})^2 + {a} * X + {b} * Y);\n"
                f"@GIN( X); @GIN( Y); @BND( 0, X, {K}); @BND( 0, Y, {K});\n")
    return text, best


# name, maker, sense (1 min, -1 max), GLOBAL
MODELS = [
    ("lots1a", lambda: lots(1, 5, 3, 1.0), 1, 1),
    ("lots1b", lambda: lots(6, 5, 3, 1.0), 1, 0),
    ("lots1c", lambda: lots(11, 5, 3, 1.0), 1, 1),
    ("lots1d", lambda: lots(14954, 5, 3, 1.0), 1, 0),
    ("lots2", lambda: lots(102, 4, 3, 2.0), 1, 0),
    ("lots100", lambda: lots(14951, 4, 3, 100.0), 1, 0),
    ("miqp3", lambda: miqp_box(7, 3, 4), 1, 1),
    ("miqp4", lambda: miqp_box(9, 4, 3), 1, 0),
    ("qknap", lambda: qknap(21, 4, 4), 1, 0),
    ("binknap", lambda: binknap(5, 7), -1, 1),
    ("product", lambda: product(3, 9), 1, 1),
    ("square", lambda: square(4, 6), 1, 1),
    ("exps", lambda: exps(13, 3, 5), 1, 0),
    ("semic1", lambda: semic(701, 3), 1, 1),
    ("semic6", lambda: semic(706, 3), 1, 0),
]


def run(zolma, model, glob):
    text = f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL {glob}\nMODEL:\n{model}\nEND\nGO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="nlpint-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=work).stdout
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|rror).*)$", out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    bounds = re.findall(r"Objective bound:\s+(\S+)", out)
    return ((words[-1].strip() if words else "(no verdict)"), (float(values[-1]) if values else None),
            (float(bounds[-1]) if bounds else None))


def judge(case):
    zolma, name, model, want, sense, glob = case
    word, value, bound = run(zolma, model, glob)
    tol = SHARE * abs(want)
    claimed = word.startswith("Global optimal")
    near = value is not None and abs(value - want) <= tol
    # The bound may not pass the optimum (above it in a minimisation), nor the point.
    bound_ok = bound is None or sense * (bound - want) <= tol
    beyond = value is not None and sense * (want - value) > tol
    if claimed and near and bound_ok:
        verdict = "right"
    elif claimed or beyond or not bound_ok or "No feasible" in word or "nbounded" in word:
        verdict = "false"
    else:
        verdict = "unproven"
    rel = "none" if value is None else f"{(value - want) / abs(want):.2e}"
    return verdict, f"{verdict:8s} {name:20s} {word[:32]:32s} {value!s:24s} rel={rel} bound={bound}"


def cases(zolma, names):
    for name, make, sense, glob in MODELS:
        if names and name not in names:
            continue
        text, best = make()
        for k in SCALES:
            yield zolma, f"{name} x{k} g{glob}", text(k), float(k) * best, sense, glob


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    names = set(sys.argv[2].split(",")) if len(sys.argv) > 2 else None
    counts = {"right": 0, "false": 0, "unproven": 0}
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        for verdict, line in pool.map(judge, cases(os.path.abspath(sys.argv[1]), names)):
            print(line, flush=True)
            counts[verdict] += 1
    print(f"{sum(counts.values())} cases: {counts['right']} right, {counts['false']} false, "
          f"{counts['unproven']} unproven")
    return 0 if counts["false"] == 0 and counts["unproven"] == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
