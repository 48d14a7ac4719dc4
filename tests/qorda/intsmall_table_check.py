#!/usr/bin/env python3
"""Small integer models, convex and not, with their objective multiplied by 1e-12 .. 1e12,
and ten reciprocals under a budget of 1e-9 .. 1e9, against answers found outside zolma:
the integer optima by enumeration of the whole values (the continuous column, where there
is one, by calculus at each), the budget's by Cauchy-Schwarz, (sum sqrt(A C))^2 / B.

- A convex model must end "Global optimal solution found." within 1e-7 of the optimum
  (relative to its size).
- A nonconvex one (solved with SET GLOBAL 1) must not be claimed optimal beyond 1e-7 of
  the optimum, and no point it reports may lie below the optimum by more than that.
The search's tolerances and its nodes' stop tests must be of the objective's own size:
under a multiplier of 1e-12 a gap of 1e-8 closes any node, and a gradient of 1e-12 passes
the local solver's absolute test at any point.
Usage: intsmall_table_check.py ZOLMA [NAME,...]. Prints one line per case and the
counts; exits 1 on any failure.
"""
import concurrent.futures
import math
import os
import re
import subprocess
import sys
import tempfile

MULTIPLIERS = ["1E-12", "1E-9", "1E-6", "1", "1E6", "1E9", "1E12"]
BUDGETS = ["1E-9", "1E-8", "1E-7", "1E-6", "1E-5", "1E-4", "1E-3", "1E-2", "1E-1", "1", "1E1", "1E2", "1E3", "1E4",
           "1E5", "1E6", "1E7", "1E8", "1E9"]
SHARE = 1e-7


def best_over(values):
    return min(values)


def xlog_whole():
    # X - ln X (least 1 at X = 1) plus (Y - 2.6)^2 over whole Y: Y = 3.
    return 1.0 + best_over((y - 2.6) ** 2 for y in range(0, 20))


def quad_row():
    # (X - 1.3)^2 + (Y - 2.6)^2 + X Y over whole X >= 0, Y >= 0, X + Y >= 4: for each X
    # the least over Y is at Y = 2.6 - X / 2, held to Y >= max(0, 4 - X).
    def at(x):
        y = max(2.6 - x / 2.0, 0.0, 4.0 - x)
        return (x - 1.3) ** 2 + (y - 2.6) ** 2 + x * y
    return best_over(at(x) for x in range(0, 40))


def exp_whole():
    # e^(X / 2) - 1.7 X over whole X >= 0.
    return best_over(math.exp(x / 2.0) - 1.7 * x for x in range(0, 40))


def recip_whole():
    # 5 / X + 3 / Y over whole 1 <= X, Y <= 100 with X + Y <= 10.
    return best_over(5.0 / x + 3.0 / y for x in range(1, 101) for y in range(1, 101) if x + y <= 10)


def product_whole():
    # -X Y over whole X, Y in [0, 10] with 2 X + Y <= 9.
    return best_over(-x * y for x in range(0, 11) for y in range(0, 11) if 2 * x + y <= 9)


def sine_whole():
    # sin X + 0.1 X over whole X in [0, 12].
    return best_over(math.sin(x) + 0.1 * x for x in range(0, 13))


def camel_whole():
    # Six-hump camel over whole X in [-3, 3] and continuous Y in [-2, 2]: for each X the
    # least of 4 Y^4 - 4 Y^2 + X Y lies at an end or at a root of its derivative
    # 16 Y^3 - 8 Y + X, each found by bisection between the sign changes on a grid.
    def inner(x):
        f = lambda y: 4 * y ** 4 - 4 * y ** 2 + x * y
        d = lambda y: 16 * y ** 3 - 8 * y + x
        grid = [-2.0 + i / 1000.0 for i in range(4001)]
        points = [-2.0, 2.0]
        for a, b in zip(grid, grid[1:]):
            if d(a) * d(b) > 0.0:
                continue
            for _ in range(100):
                mid = 0.5 * (a + b)
                a, b = (a, mid) if d(a) * d(mid) <= 0.0 else (mid, b)
            points.append(0.5 * (a + b))
        return 4 * x ** 2 - 2.1 * x ** 4 + x ** 6 / 3.0 + min(f(y) for y in points)
    return best_over(inner(x) for x in range(-3, 4))


# name, convex, model text of k, optimum at k = 1
INTEGER_MODELS = [
    ("xlog", True, lambda k: f"MIN = {k} * ( X - @LOG( X)) + {k} * ( Y - 2.6)^2;\n@GIN( Y);", xlog_whole),
    ("quad_row", True, lambda k: f"MIN = {k} * ( ( X - 1.3)^2 + ( Y - 2.6)^2 + X * Y);\nX + Y >= 4;\n@GIN( X);",
     quad_row),
    ("exp", True, lambda k: f"MIN = {k} * ( @EXP( X / 2) - 1.7 * X);\n@GIN( X);", exp_whole),
    ("recip", True,
     lambda k: f"MIN = {k} * ( 5 / X + 3 / Y);\nX + Y <= 10;\n@GIN( X); @GIN( Y);\n@BND( 1, X, 100); @BND( 1, Y, 100);",
     recip_whole),
    ("product", False, lambda k: f"MIN = - {k} * X * Y;\n2 * X + Y <= 9;\n@GIN( X); @GIN( Y);\n@BND( 0, X, 10); @BND( 0, Y, 10);",
     product_whole),
    ("sine", False, lambda k: f"MIN = {k} * ( @SIN( X) + 0.1 * X);\n@GIN( X);\n@BND( 0, X, 12);", sine_whole),
    ("camel", False,
     lambda k: f"MIN = {k} * ( 4 * X^2 - 2.1 * X^4 + X^6 / 3 + X * Y - 4 * Y^2 + 4 * Y^4);\n"
               "@GIN( X);\n@BND( -3, X, 3); @BND( -2, Y, 2);", camel_whole),
]

C = [5.521769, 2.844695, 0.028695, 21.037638, 1.274513, 68.282569, 4.527654, 0.101753, 0.013691, 1.710204]
A = [0.541285, 44.358859, 0.013346, 0.030693, 0.420194, 0.027589, 0.016105, 0.185185, 1.691125, 3.428648]


def budget_model(b):
    return ("SETS:\n S /1..10/: X, C, A;\nENDSETS\nDATA:\n C = " + " ".join(map(str, C)) + ";\n A = " +
            " ".join(map(str, A)) + ";\nENDDATA\nMIN = @SUM( S( I): C( I) / X( I));\n"
            f"@SUM( S( I): A( I) * X( I)) <= {b};")


def run(zolma, model, glob):
    text = (f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL {glob}\nMODEL:\n{model}\nEND\nGO\nQUIT\n")
    with tempfile.TemporaryDirectory(prefix="intsmall-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=work).stdout
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|error|Error).*)$", out,
                       re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    return (words[-1].strip() if words else "(no verdict)"), (float(values[-1]) if values else None)


def judge(case):
    zolma, name, convex, model, want, glob = case
    word, value = run(zolma, model, glob)
    tol = SHARE * max(abs(want), 1e-300)
    claimed = word.startswith("Global optimal")
    near = value is not None and abs(value - want) <= tol
    below = value is not None and value < want - tol
    if convex:
        ok = claimed and near
    else:
        ok = not below and (near or not claimed)
    rel = "none" if value is None else f"{(value - want) / abs(want):.2e}"
    return ok, claimed and near, f"{'ok  ' if ok else 'FAIL'} {name:18s} {word[:32]:32s} {value!s:24s} rel={rel}"


def cases(zolma, names):
    for name, convex, make, optimum in INTEGER_MODELS:
        if names and name not in names:
            continue
        best = optimum()
        for k in MULTIPLIERS:
            yield zolma, f"{name} {k}", convex, make(k), float(k) * best, 0 if convex else 1
    if names and "budget" not in names:
        return
    root = sum(math.sqrt(a * c) for a, c in zip(A, C)) ** 2
    for b in BUDGETS:
        yield zolma, f"budget {b}", True, budget_model(b), root / float(b), 0


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    names = set(sys.argv[2].split(",")) if len(sys.argv) > 2 else None
    failed = proven = total = 0
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        for ok, good, line in pool.map(judge, cases(os.path.abspath(sys.argv[1]), names)):
            print(line, flush=True)
            total += 1
            failed += not ok
            proven += good
    print(f"{total} cases, {proven} claimed optimal within {SHARE:g}, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
