#!/usr/bin/env python3
"""Small nonconvex models and a convex sum of reciprocals at extreme scales, against
answers found outside zolma.

- -X Y on X + Y <= 1 and on X + Y <= 1e-6 (continuous: -1/4 and -1/4e-12 at X = Y, by
  hand) and on X + Y <= 3 over whole X, Y
  (enumeration), the six-hump camel over [-3, 3] x [-2, 2] (continuous: the known
  minimum, confirmed here on a fine grid polished by Newton steps; X whole: enumeration
  of X with the least over Y by calculus) and a nonconvex quadratic over a box (every
  face's stationary point solved exactly, continuous; every whole point, whole), each
  with its objective multiplied by 1e-12 .. 1e12, under GLOBAL 1 and GLOBAL 0;
- sum C / X under a budget sum A X <= B, B from 1e-8 to 1e11: (sum sqrt(A C))^2 / B by
  Cauchy-Schwarz, under GLOBAL 0 and 1.
No run may claim "Global optimal" away from the optimum by more than 1e-7 of its size,
print a bound above the optimum, or report a point below it. Under GLOBAL 1 every model,
and under GLOBAL 0 every convex one, must be claimed within 1e-7 with a bound printed
(GLOBAL 1) at or below the optimum.
Usage: gopscale_table_check.py ZOLMA [FILTER]. Prints one line per case, the counts of
claimed and unclaimed runs; exits 1 on any failure.
"""
import concurrent.futures
import itertools
import math
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

from intsmall_table_check import camel_whole

SCALES = ["1E-12", "1E-9", "1E-6", "1E-3", "1", "1E3", "1E6", "1E9", "1E12"]
BUDGETS = ["1E-8", "1E-6", "1E-4", "1E-2", "1", "1E2", "1E4", "1E6", "1E8", "1E9", "1E10", "1E11"]
SHARE = 1e-7

CAMEL = "4 * X^2 - 2.1 * X^4 + X^6 / 3 + X * Y - 4 * Y^2 + 4 * Y^4"

# A nonconvex quadratic x'Qx + c'x over [-1, 2]^3 (Q with eigenvalues of both signs).
# Continuous optimum -44.5625 on a face (a dense grid gives -44.5624), whole -44.
Q = [[-5, 3, 1], [3, 0, 1], [1, 1, 4]]
QC = [-5, 2, -5]
QLO, QHI = -1, 2


def camel(x, y):
    return 4 * x ** 2 - 2.1 * x ** 4 + x ** 6 / 3 + x * y - 4 * y ** 2 + 4 * y ** 4


def camel_continuous():
    # A grid over the box, each of its 20 best points polished by Newton steps on the
    # gradient (the minima are interior): the least stationary value found.
    pts = sorted((camel(-3 + i * 0.01, -2 + j * 0.01), -3 + i * 0.01, -2 + j * 0.01)
                 for i in range(601) for j in range(401))[:20]
    best = pts[0][0]
    for _, x, y in pts:
        for _ in range(60):
            gx = 8 * x - 8.4 * x ** 3 + 2 * x ** 5 + y
            gy = x - 8 * y + 16 * y ** 3
            hxx, hxy, hyy = 8 - 25.2 * x ** 2 + 10 * x ** 4, 1.0, -8 + 48 * y ** 2
            det = hxx * hyy - hxy * hxy
            if det == 0:
                break
            x, y = x - (hyy * gx - hxy * gy) / det, y - (hxx * gy - hxy * gx) / det
        if -3 <= x <= 3 and -2 <= y <= 2:
            best = min(best, camel(x, y))
    return best


def quad(x):
    return sum(Q[i][j] * x[i] * x[j] for i in range(3) for j in range(3)) + sum(c * v for c, v in zip(QC, x))


def solve_exact(a, b):
    # Gaussian elimination over fractions; None when singular.
    n = len(b)
    m = [[Fraction(v) for v in row] + [Fraction(r)] for row, r in zip(a, b)]
    for k in range(n):
        p = next((i for i in range(k, n) if m[i][k] != 0), None)
        if p is None:
            return None
        m[k], m[p] = m[p], m[k]
        for i in range(n):
            if i != k and m[i][k] != 0:
                f = m[i][k] / m[k][k]
                m[i] = [u - f * v for u, v in zip(m[i], m[k])]
    return [m[i][n] / m[i][i] for i in range(n)]


def quad_continuous():
    # The least over every face of the box: the free columns at their stationary point
    # (2 Q_FF x_F = -(c_F + 2 Q_FB x_B)), kept when inside the box; a singular face
    # reaches its least value on a lower face.
    best = None
    for fixed in itertools.product([QLO, QHI, None], repeat=3):
        free = [i for i in range(3) if fixed[i] is None]
        x = [Fraction(v) if v is not None else Fraction(0) for v in fixed]
        if free:
            a = [[2 * Q[i][j] for j in free] for i in free]
            b = [-(QC[i] + 2 * sum(Q[i][j] * x[j] for j in range(3) if j not in free)) for i in free]
            sol = solve_exact(a, b)
            if sol is None or any(not (QLO <= v <= QHI) for v in sol):
                continue
            for i, v in zip(free, sol):
                x[i] = v
        value = quad(x)
        best = value if best is None else min(best, value)
    return float(best)


def quad_whole():
    return min(quad(x) for x in itertools.product(range(QLO, QHI + 1), repeat=3))


def quad_text():
    terms = [f"{Q[i][j]} * X{i + 1} * X{j + 1}" for i in range(3) for j in range(3)]
    terms += [f"{QC[i]} * X{i + 1}" for i in range(3)]
    return " + ".join(terms).replace("+ -", "- ")


def box_lines(whole):
    lines = [f"@BND( {QLO}, X{i + 1}, {QHI});" for i in range(3)]
    if whole:
        lines += [f"@GIN( X{i + 1});" for i in range(3)]
    return "\n".join(lines)


# name, convex, model text of the multiplier k, optimum at k = 1
NONCONVEX = [
    ("negxy", lambda k: f"MIN = - {k} * X * Y;\nX + Y <= 1;", lambda: -0.25),
    ("negxy_small_side", lambda k: f"MIN = - {k} * X * Y;\nX + Y <= 1E-6;", lambda: -0.25e-12),
    ("negxy_whole", lambda k: f"MIN = - {k} * X * Y;\nX + Y <= 3;\n@GIN( X); @GIN( Y);",
     lambda: min(-x * y for x in range(4) for y in range(4) if x + y <= 3)),
    ("camel", lambda k: f"MIN = {k} * ( {CAMEL});\n@BND( -3, X, 3); @BND( -2, Y, 2);", camel_continuous),
    ("camel_whole", lambda k: f"MIN = {k} * ( {CAMEL});\n@GIN( X);\n@BND( -3, X, 3); @BND( -2, Y, 2);",
     camel_whole),
    ("boxqp", lambda k: f"MIN = {k} * ( {quad_text()});\n{box_lines(False)}", quad_continuous),
    ("boxqp_whole", lambda k: f"MIN = {k} * ( {quad_text()});\n{box_lines(True)}", quad_whole),
]

# Budget data: two columns and five.
BUDGET_DATA = [([0.033787, 0.44499], [0.236681, 0.033452]),
               ([0.033787, 0.44499, 3.718037, 0.289955, 22.55472], [0.236681, 0.033452, 0.407477, 11.038086, 43.004313])]


def budget_model(c, a, b):
    return (f"SETS:\n S /1..{len(c)}/: X, C, A;\nENDSETS\nDATA:\n C = " + " ".join(map(str, c)) + ";\n A = " +
            " ".join(map(str, a)) + ";\nENDDATA\nMIN = @SUM( S( I): C( I) / X( I));\n"
            f"@SUM( S( I): A( I) * X( I)) <= {b};")


def run(zolma, model, glob):
    text = f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL {glob}\nMODEL:\n{model}\nEND\nGO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="gopscale-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=600, cwd=work).stdout
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|error|Error).*)$", out,
                       re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    bounds = re.findall(r"Objective bound:\s+(\S+)", out)
    return ((words[-1].strip() if words else "(no verdict)"), (float(values[-1]) if values else None),
            (float(bounds[-1]) if bounds else None))


def judge(case):
    zolma, name, must_claim, model, want, glob = case
    word, value, bound = run(zolma, model, glob)
    tol = SHARE * abs(want)
    claimed = word.startswith("Global optimal")
    near = value is not None and abs(value - want) <= tol
    below = value is not None and value < want - tol
    bound_false = bound is not None and bound > want + tol
    ok = not below and not bound_false and (near or not claimed)
    if must_claim:
        ok = ok and claimed and near and (glob == 0 or bound is not None)
    rel = "none" if value is None else f"{(value - want) / abs(want):.2e}"
    line = f"{'ok  ' if ok else 'FAIL'} {name:26s} {word[:30]:30s} {value!s:24s} rel={rel} bound={bound}"
    return ok, claimed and near, line


def cases(zolma, pick):
    for (name, make, optimum), k, glob in itertools.product(NONCONVEX, SCALES, (1, 0)):
        yield zolma, f"{name} {k} G{glob}", glob == 1, make(k), float(k) * optimum(), glob
    for (c, a), b, glob in itertools.product(BUDGET_DATA, BUDGETS, (1, 0)):
        root = sum(math.sqrt(u * v) for u, v in zip(a, c)) ** 2
        yield zolma, f"budget{len(c)} {b} G{glob}", True, budget_model(c, a, b), root / float(b), glob


def main():
    zolma = sys.argv[1]
    pick = sys.argv[2] if len(sys.argv) > 2 else ""
    todo = [c for c in cases(zolma, pick) if pick in c[1]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(judge, todo))
    for _, _, line in results:
        print(line)
    failed = sum(1 for ok, _, _ in results if not ok)
    claimed = sum(1 for _, c, _ in results if c)
    print(f"{len(results)} runs: {claimed} claimed right, {len(results) - claimed} not claimed; {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
