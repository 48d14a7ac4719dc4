#!/usr/bin/env python3
"""Least squares with collinear regressors against the exact least sum of squares of the
numbers as written, found in rational arithmetic (Python's fractions: the normal
equations eliminated exactly, their rank exact).

Each seeded model fits Y by A + sum B(j) X(., j) with free residual columns, one regressor
entered twice, as 3 a - b, or as a and 2 a beside a. Two ways of writing the data:
- "exact": six decimals, so that the combinations hold exactly in the text. Every model
  must be claimed ("Global optimal solution found.") within 1e-7 of the exact optimum
  (relative, at least 1; beside half a unit of the last printed digit).
- "near": twelve significant digits, the combination computed before rounding, so that it
  holds to 1e-12 only: the written model's optimum then lies lower, often by percents, at
  coefficients of 1e8 and more. The numbers as read into doubles move it by parts in 1e6
  along so near a dependence, and the model the solver is given is the one read: a claim
  must lie within 1e-7 of the exact optimum of the numbers as written or of those as
  read; a point not claimed must not lie below either.
Usage: ls_collinear_check.py ZOLMA [SEED COUNT]. numpy (Debian's python3-numpy) draws the
data; without it the check is skipped (exit 77).
"""
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")


def exact_least_squares(rows, ys):
    """The least sum of squares of ys by the columns of rows, exactly."""
    p = len(rows[0])
    normal = [[sum(r[a] * r[b] for r in rows) for b in range(p)] + [sum(r[a] * y for r, y in zip(rows, ys))]
              for a in range(p)]
    pivots, top = [], 0
    for c in range(p):
        pick = next((r for r in range(top, p) if normal[r][c] != 0), None)
        if pick is None:
            continue
        normal[top], normal[pick] = normal[pick], normal[top]
        for r in range(p):
            if r != top and normal[r][c] != 0:
                f = normal[r][c] / normal[top][c]
                normal[r] = [a - f * b for a, b in zip(normal[r], normal[top])]
        pivots.append(c)
        top += 1
    coef = [Fraction(0)] * p
    for i, c in enumerate(pivots):
        coef[c] = normal[i][p] / normal[i][c]
    return sum((sum(r[j] * coef[j] for j in range(p)) - y) ** 2 for r, y in zip(rows, ys))


def generate(rng, case, mode):
    """Text of the data (Y, then X by rows) and their exact values."""
    n, p = int(rng.integers(8, 40)), int(rng.integers(2, 8))
    x = rng.normal(size=(n, p)) * 10.0 ** rng.integers(-2, 3, size=p)
    kind = case % 3
    xs = []
    for i in range(n):
        if mode == "exact":
            row = [Fraction(f"{v:.6f}") for v in x[i]]
            a, b = row[0], row[1] if p > 1 else row[0]
            row += [a] if kind == 0 else ([3 * a - b] if kind == 1 else [a, 2 * a])
        else:
            a, b = x[i, 0], x[i, 1] if p > 1 else x[i, 0]
            extra = [a] if kind == 0 else ([3 * a - b] if kind == 1 else [a, 2 * a])
            row = [Fraction(f"{v:.12g}") for v in list(x[i]) + extra]
        xs.append(row)
    beta = rng.normal(size=len(xs[0]))
    ys = [Fraction(f"{float(sum(float(v) * w for v, w in zip(row, beta))) + rng.normal() * 0.5 + 4:.6f}")
          for row in xs]
    text = (lambda v: f"{float(v):.6f}") if mode == "exact" else (lambda v: f"{float(v):.12g}")
    assert all(Fraction(text(v)) == v for row in xs for v in row) and all(Fraction(text(v)) == v for v in ys)
    return n, xs, ys, text


def model_text(n, xs, ys, text):
    k = len(xs[0])
    return "\n".join([
        "MODEL:", "SETS:", f" OBS /1..{n}/: Y, R;", f" K /1..{k}/: B;", " OK( OBS, K): X;", "ENDSETS", "DATA:",
        " Y = " + " ".join(text(v) for v in ys) + ";",
        " X = " + " ".join(text(v) for row in xs for v in row) + ";", "ENDDATA",
        "MIN = @SUM( OBS( I): R( I) ^ 2);",
        "@FOR( OBS( I): [FIT] A + @SUM( K( J): B( J) * X( I, J)) + R( I) = Y( I); @FREE( R( I)));",
        "@FREE( A); @FOR( K: @FREE( B));", "END", "TERSE", "GO", "QUIT", ""])


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=folder).stdout
    value = re.search(r"Objective value:\s+(\S+)", out)
    status = re.search(r"(Global optimal|Local optimal|Feasible|Unbounded|No feasible)[^\n]*", out)
    if not value:
        return (status.group(1) if status else "?"), None, 0.0
    mantissa, _, exponent = value.group(1).upper().partition("E")
    decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
    digit = 0.5 * 10.0 ** (-decimals + (int(exponent) if exponent else 0))
    return (status.group(1) if status else "?"), float(value.group(1)), digit


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    failures = claims = 0
    with tempfile.TemporaryDirectory() as folder:
        for mode in ("exact", "near"):
            rng = np.random.default_rng(seed)
            for case in range(count):
                n, xs, ys, text = generate(rng, case, mode)
                rows = [[Fraction(1)] + row for row in xs]
                want = float(exact_least_squares(rows, ys))
                # The data as read into doubles, whose exact optimum a point of the model
                # zolma holds may reach (near mode: 5e-6 below the decimals' optimum).
                read = want if mode == "exact" else float(exact_least_squares(
                    [[Fraction(float(v)) for v in r] for r in rows], [Fraction(float(y)) for y in ys]))
                source = model_text(n, xs, ys, text)
                status, got, digit = run_zolma(zolma, source, folder)
                tol = 1e-7 * max(1.0, want) + digit
                claimed = status == "Global optimal"
                claims += claimed
                if mode == "exact":
                    ok = claimed and abs(got - want) <= tol
                else:
                    near = abs(got - want) <= tol or abs(got - read) <= 1e-7 * max(1.0, read) + digit
                    ok = got is not None and (near if claimed else
                                              (status == "Feasible" and got >= min(want, read) - tol))
                if not ok:
                    failures += 1
                    print(f"{mode} model {case}: zolma {status} {got}, exact {want!r}")
                    print(source)
    print(f"{failures} of {2 * count} models off, {claims} claimed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
