#!/usr/bin/env python3
"""Least squares written directly as a sum of squared affine expressions,
MIN = @SUM( OBS( I): W( I) * ( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2), with no
residual columns: weighted (weights 1e-3..1e3) or not, the last regressor entered as a
multiple of another (3, -2, 0.5, 1e-3, 1e3), 8 x 3 to 60 x 20, data of sizes 1e-3 to 1e6,
some with a linear row on the coefficients (their sum fixed).

- "exact": eight significant digits, the multiple written in full (the dependence holds
  exactly in the text, only to rounding in the doubles read);
- "near": ten significant digits and the multiple rounded to ten as well, so that it holds
  only to about 1e-10: the optimum lies at coefficients of 1e8 and more, far below the
  optimum with the last regressor dropped.
The reference is the exact optimum (rational arithmetic: the normal equations, with the
row's multiplier when there is one, eliminated exactly) of the numbers as written and of
those numbers as read into doubles. Every model must be claimed ("Global optimal solution
found.") within 1e-7 of one of them, relative. Usage: lsqdirect_check.py ZOLMA [SEED
COUNT]. numpy draws the data; without it the check is skipped (exit 77).
"""
import sys
import tempfile
from fractions import Fraction

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

from lsqmult_check import decimal, run_zolma

SIZES = [(8, 3), (12, 4), (30, 10), (60, 20), (10, 4)]
MULTIPLES = ["3", "-2", "0.5", "0.001", "1000"]
SCALES = [1e-3, 1.0, 1e3, 1e6]


def solve_exact(matrix, rhs):
    """A solution of the consistent rational system (free unknowns at 0)."""
    n = len(matrix)
    rows = [row[:] + [v] for row, v in zip(matrix, rhs)]
    pivots, r = [], 0
    for c in range(n):
        k = next((i for i in range(r, n) if rows[i][c] != 0), None)
        if k is None:
            continue
        rows[r], rows[k] = rows[k], rows[r]
        for i in range(n):
            if i != r and rows[i][c] != 0:
                f = rows[i][c] / rows[r][c]
                rows[i] = [a - f * b for a, b in zip(rows[i], rows[r])]
        pivots.append(c)
        r += 1
    x = [Fraction(0)] * n
    for i, c in enumerate(pivots):
        x[c] = rows[i][n] / rows[i][c]
    return x


def exact_optimum(a, y, w, total):
    """The least of sum w (y - a b)^2, with sum b = total when total is not None."""
    p = len(a[0])
    normal = [[sum(wi * r[i] * r[j] for r, wi in zip(a, w)) for j in range(p)] for i in range(p)]
    rhs = [sum(wi * r[i] * yi for r, yi, wi in zip(a, y, w)) for i in range(p)]
    if total is not None:
        normal = [row + [Fraction(1)] for row in normal] + [[Fraction(1)] * p + [Fraction(0)]]
        rhs = rhs + [total]
    b = solve_exact(normal, rhs)[:p]
    return sum(wi * (yi - sum(ri * bi for ri, bi in zip(r, b))) ** 2 for r, yi, wi in zip(a, y, w))


def generate(rng, case):
    m, p = SIZES[case % len(SIZES)]
    multiple = MULTIPLES[case % len(MULTIPLES)]
    scale = SCALES[case % len(SCALES)]
    mode = "exact" if case % 2 == 0 else "near"
    weighted = case % 3 != 0
    with_row = case % 4 == 3
    digits = 8 if mode == "exact" else 10
    a = rng.normal(size=(m, p)) * scale
    y = a @ rng.normal(size=p) + rng.normal(scale=0.5 * scale, size=m)
    texts = []
    for i in range(m):
        row = [f"{v:.{digits}g}" for v in a[i, :p - 1]]
        base = Fraction(row[-1])
        row.append(decimal(base * Fraction(multiple)) if mode == "exact" else f"{float(base) * float(multiple):.10g}")
        texts.append(row)
    w = [f"{v:.6g}" for v in 10.0 ** rng.uniform(-3, 3, size=m)] if weighted else None
    return dict(m=m, p=p, a=texts, y=[f"{v:.10g}" for v in y], w=w, total="1.5" if with_row else None,
                label=f"{m}x{p}, x{multiple}, data {scale:g}, {mode}, {'weighted' if weighted else 'unweighted'}"
                      f"{', sum of B fixed' if with_row else ''}")


def model_text(c):
    weight = "W( I) * " if c["w"] else ""
    data = f" Y = {' '.join(c['y'])};\n A = {' '.join(v for row in c['a'] for v in row)};\n"
    if c["w"]:
        data += f" W = {' '.join(c['w'])};\n"
    row = f"[TOT] @SUM( REG( J): B( J)) = {c['total']};\n" if c["total"] else ""
    return (f"MODEL:\nSETS:\n OBS /1..{c['m']}/: Y{', W' if c['w'] else ''};\n REG /1..{c['p']}/: B;\n"
            f" D( OBS, REG): A;\nENDSETS\nDATA:\n{data}ENDDATA\n"
            f"MIN = @SUM( OBS( I): {weight}( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2);\n"
            "@FOR( REG( J): @FREE( B( J)));\n" + row + "END\nSET TERSEO 1\nSET PRECIS 16\nGO\nQUIT\n")


def references(c):
    """The exact optima of the numbers as written and as read into doubles."""
    out = []
    for read in (Fraction, lambda v: Fraction(float(v))):
        a = [[read(v) for v in row] for row in c["a"]]
        w = [read(v) for v in c["w"]] if c["w"] else [Fraction(1)] * c["m"]
        total = read(c["total"]) if c["total"] else None
        out.append(float(exact_optimum(a, [read(v) for v in c["y"]], w, total)))
    return out


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 71
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    rng = np.random.default_rng(seed)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for case in range(count):
            c = generate(rng, case)
            refs = references(c)
            claimed, status, got = run_zolma(zolma, model_text(c), folder)
            ok = claimed and got is not None and any(abs(got - r) <= 1e-7 * abs(r) for r in refs)
            if not ok:
                failures += 1
                print(f"model {case} ({c['label']}): zolma {status!r} {got!r}, references {refs}")
                print(model_text(c))
    print(f"{failures} of {count} models off")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
