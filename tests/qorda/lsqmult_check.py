#!/usr/bin/env python3
"""Least squares whose last regressor is entered as a multiple of another (3, -2, 0.5,
1e-3 or 1e3 times it), with free residual rows and, in most models, the first three fit
rows written again under another name; 8 x 3 to 60 x 20, data of sizes 1e-3 to 1e3.

Two ways of writing the multiple:
- "exact": the columns have eight significant digits and the multiple is written in
  full, so that the dependence holds exactly in the text (the numbers as read into
  doubles keep it only to their rounding). The reference is numpy's least squares, which
  takes such a dependence as one, checked against the exact optimum of the numbers as
  written (rational arithmetic: the normal equations eliminated exactly, their rank
  exact).
- "rounded": the columns have ten significant digits and the multiple is rounded to
  ten as well, as a user copies a computed column, so that it holds only to about 1e-10: the model is not singular at
  all, its optimum lies far below the dependent one, at coefficients of 1e8 and more,
  where numpy's least squares misses it by parts in 1e7. The reference is the exact
  optimum of the numbers as written, and of those numbers as read into doubles (their
  rounding moves it by parts in 1e7 along so near a dependence): a claim may lie within
  1e-7 of either.
Every model must be claimed ("Global optimal solution found.") within 1e-7 of its
reference, relative: no model may end unproven or be claimed away from it.
Usage: lsqmult_check.py ZOLMA [SEED COUNT]. numpy draws the data; without it the check
is skipped (exit 77).
"""
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

from ls_collinear_check import exact_least_squares

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

SIZES = [(8, 3), (12, 4), (30, 10), (60, 20)]
MULTIPLES = ["3", "-2", "0.5", "0.001", "1000"]
SCALES = [1e-3, 1.0, 1e3]


def generate(rng, case):
    """The written data (texts of A by rows and of Y), the model's shape and its mode."""
    m, p = SIZES[case % len(SIZES)]
    multiple = MULTIPLES[case % len(MULTIPLES)]
    scale = SCALES[case % len(SCALES)]
    mode = "exact" if case % 2 == 0 else "rounded"
    repeated = case % 6 != 5
    a = rng.normal(size=(m, p)) * scale
    beta = rng.normal(size=p)
    y = a @ beta + rng.normal(scale=0.5 * scale, size=m)
    texts = []
    for i in range(m):
        row = [f"{v:.8g}" if mode == "exact" else f"{v:.10g}" for v in a[i, :p - 1]]
        base = Fraction(row[-1])
        row.append(decimal(base * Fraction(multiple)) if mode == "exact" else f"{float(base) * float(multiple):.10g}")
        texts.append(row)
    return m, p, texts, [f"{v:.10g}" for v in y], multiple, scale, mode, repeated


def decimal(v):
    """The exact decimal text of a fraction whose denominator divides a power of ten."""
    sign, v = ("-", -v) if v < 0 else ("", v)
    digits = 0
    while (v * 10 ** digits).denominator != 1:
        digits += 1
    whole = (v * 10 ** digits).numerator
    if digits == 0:
        return f"{sign}{whole}"
    s = str(whole).rjust(digits + 1, "0")
    return f"{sign}{s[:-digits]}.{s[-digits:]}"


def model_text(m, p, a, y, repeated):
    refit = ("@FOR( OBS( I) | I #LE# 3: [REFIT] R( I) + @SUM( REG( J): A( I, J) * B( J)) = Y( I));\n"
             if repeated else "")
    return (f"MODEL:\nSETS:\n OBS /1..{m}/: Y, R;\n REG /1..{p}/: B;\n D( OBS, REG): A;\nENDSETS\nDATA:\n"
            f" Y = {' '.join(y)};\n A = {' '.join(v for row in a for v in row)};\nENDDATA\n"
            "MIN = @SUM( OBS( I): R( I)^2);\n"
            "@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));\n"
            "@FOR( REG( J): @FREE( B( J)));\n" + refit +
            "END\nSET TERSEO 1\nSET PRECIS 16\nGO\nQUIT\n")


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=folder).stdout
    value = re.search(r"Objective value:\s+(\S+)", out)
    claimed = "Global optimal solution found." in out
    status = re.search(r"(Global optimal|Local optimal|Feasible|Unbounded|No feasible)[^\n]*", out)
    return claimed, (status.group(0) if status else "no status"), (float(value.group(1)) if value else None)


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 37
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 32
    rng = np.random.default_rng(seed)
    failures = claims = 0
    with tempfile.TemporaryDirectory() as folder:
        for case in range(count):
            m, p, a, y, multiple, scale, mode, repeated = generate(rng, case)
            written = exact_least_squares([[Fraction(v) for v in row] for row in a], [Fraction(v) for v in y])
            refs = [float(written)]
            doubles = np.array([[float(v) for v in row] for row in a]), np.array([float(v) for v in y])
            if mode == "exact":
                beta = np.linalg.lstsq(doubles[0], doubles[1], rcond=None)[0]
                numpy_value = float(np.sum((doubles[1] - doubles[0] @ beta) ** 2))
                # numpy's answer is the reference; the exact optimum confirms it.
                if abs(numpy_value - refs[0]) > 1e-9 * max(refs[0], 1e-300):
                    print(f"model {case}: numpy {numpy_value!r} and the exact optimum {refs[0]!r} disagree")
                    failures += 1
                refs = [numpy_value]
            else:
                refs.append(float(exact_least_squares([[Fraction(float(v)) for v in row] for row in a],
                                                      [Fraction(float(v)) for v in y])))
            claimed, status, got = run_zolma(zolma, model_text(m, p, a, y, repeated), folder)
            claims += claimed
            ok = claimed and got is not None and any(abs(got - r) <= 1e-7 * abs(r) for r in refs)
            if not ok:
                failures += 1
                print(f"model {case} ({m}x{p}, x{multiple}, data {scale:g}, {mode}, "
                      f"{'repeated rows' if repeated else 'no repeated rows'}): zolma {status!r} {got!r}, "
                      f"reference {refs}")
                print(model_text(m, p, a, y, repeated))
    print(f"{failures} of {count} models off, {claims} claimed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
