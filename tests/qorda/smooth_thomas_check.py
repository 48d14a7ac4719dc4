#!/usr/bin/env python3
"""Smoothing models, min sum (X(i) - Y(i))^2 + lambda sum (X(i+1) - X(i))^2, at data units
from 1e-6 to 1e6, must be claimed optimal ("Global optimal solution found.") within 1e-7
of the optimum outside zolma: with free columns the Thomas algorithm on
(I + lambda L) x = y (L the path's Laplacian, optimum y'(y - x)); with the columns' bounds
(nonnegative, or a row fixing their sum) cvxopt's qp on the same data. 20,000 free samples
at units of 1 were left unclaimed, and at units of 1e6 every column far out cost a pass
over the model. Usage: smooth_thomas_check.py ZOLMA. Without numpy and cvxopt (Debian's
python3-numpy and python3-cvxopt) the check is skipped (exit 77).
"""
import math
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers, spmatrix
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-12, maxiters=200))

# (samples, lambda, unit, columns): "free", "nonnegative" (zolma's default lower bound 0)
# or "sum" (free, their sum fixed at a quarter of the data's sum).
CASES = [
    (20000, 1e-3, 1.0, "free"),
    (20000, 10.0, 1e6, "free"),
    (3000, 1e-3, 1e6, "free"),
    (3000, 10.0, 1e-6, "free"),
    (400, 1.0, 1e6, "nonnegative"),
    (400, 1e-3, 1e-6, "nonnegative"),
    (400, 10.0, 1.0, "sum"),
    (400, 1e-3, 1e6, "sum"),
]


def data(n, unit, seed):
    rng = np.random.default_rng(seed)
    return np.array([float("%.8g" % ((math.sin(i / 50.0) + rng.normal(0, 0.3)) * unit)) for i in range(n)])


def thomas(y, lam):
    """The optimum with free columns: (I + lam L) x = y by the Thomas algorithm."""
    n = len(y)
    dg = np.array([1 + lam * (2 if 0 < i < n - 1 else 1) for i in range(n)])
    cp, dp = np.zeros(n), np.zeros(n)
    cp[0], dp[0] = -lam / dg[0], y[0] / dg[0]
    for i in range(1, n):
        den = dg[i] + lam * cp[i - 1]
        cp[i] = -lam / den
        dp[i] = (y[i] + lam * dp[i - 1]) / den
    x = np.zeros(n)
    x[-1] = dp[-1]
    for i in range(n - 2, -1, -1):
        x[i] = dp[i] - cp[i] * x[i + 1]
    return float(((x - y) ** 2).sum() + lam * (np.diff(x) ** 2).sum())


def cvxopt_optimum(y, lam, columns, total):
    """The optimum over nonnegative columns or a fixed sum: 1/2 x'Px + q'x + y'y."""
    n = len(y)
    P = 2.0 * np.eye(n)
    for i in range(n - 1):
        P[i, i] += 2 * lam
        P[i + 1, i + 1] += 2 * lam
        P[i, i + 1] = P[i + 1, i] = -2 * lam
    q = matrix(-2.0 * y)
    if columns == "nonnegative":
        sol = solvers.qp(matrix(P), q, spmatrix(-1.0, range(n), range(n)), matrix(0.0, (n, 1)))
    else:
        sol = solvers.qp(matrix(P), q, A=matrix(1.0, (1, n)), b=matrix([total]))
    assert sol["status"] == "optimal", sol["status"]
    x = np.array(sol["x"]).ravel()
    return float(((x - y) ** 2).sum() + lam * (np.diff(x) ** 2).sum())


def model(y, lam, columns, total):
    n = len(y)
    rows = "\n".join(" " + " ".join("%.8g" % v for v in y[k:k + 8]) for k in range(0, n, 8))
    lines = ["MODEL:", "SETS:", " S /1..%d/: X, Y;" % n, "ENDSETS", "DATA:", " Y =", rows + ";", "ENDDATA",
             "MIN = @SUM( S( I): ( X( I) - Y( I))^2) + %.17g * @SUM( S( I) | I #LT# %d: ( X( I + 1) - X( I))^2);"
             % (lam, n)]
    if columns != "nonnegative":
        lines.append("@FOR( S( I): @FREE( X( I)));")
    if columns == "sum":
        lines.append("@SUM( S( I): X( I)) = %.17g;" % total)
    lines += ["END", "SET TERSEO 1", "SET PRECIS 16", "GO", "SOLUTION", "QUIT", ""]
    return "\n".join(lines)


def main():
    zolma = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for k, (n, lam, unit, columns) in enumerate(CASES):
            y = data(n, unit, 12435 + k)
            total = float("%.8g" % (0.25 * y.sum()))
            # cvxopt's absolute tolerances read the data in units of 1 (the optimum
            # scales with the unit's square).
            want = thomas(y, lam) if columns == "free" else \
                cvxopt_optimum(y / unit, lam, columns, total / unit) * unit * unit
            out = subprocess.run([zolma], input=model(y, lam, columns, total), capture_output=True, text=True,
                                 cwd=folder, timeout=300).stdout
            claimed = "Global optimal solution found." in out
            # The objective at the reported point (its columns printed to 16 digits), so
            # that data of 1e-6, whose optimum of 1e-13 the summary shows as 0, count too.
            xs = {int(i): float(v) for i, v in re.findall(r"^\s+X\(\s*(\d+)\)\s+(\S+)", out, re.M)}
            x = np.array([xs.get(i + 1, float("nan")) for i in range(n)])
            got = float(((x - y) ** 2).sum() + lam * (np.diff(x) ** 2).sum())
            near = abs(got - want) <= 1e-7 * abs(want)
            print("%6d %-6g %-6g %-11s %-8s %.16g (reference %.16g)" %
                  (n, lam, unit, columns, "claimed" if claimed else "UNCLAIMED", got, want))
            if not (claimed and near):
                failures += 1
                print(out[-600:])
    print("%d of %d smoothing models off" % (failures, len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
