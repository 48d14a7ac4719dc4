#!/usr/bin/env python3
"""Huber fits with a regressor entered again in other units, each of which must end
"Global optimal" at the fit without the copy (which adds nothing), its point holding
every residual row against the row's own data; and small ratio rows, which must end
with a claim at their closed form, the row held in its own size.

Each case: N observations, P regressors, the last one repeated times a scale from 1e-6
to 1e3 (a flat direction of the fit), data Y of size 1 to 1e4, the Huber term written
through residual columns R( I) = Y( I) - A B or in place on Y( I) - A B. Answer: cvxopt's
qp on the form sum 0.5 u^2 + M (s + t) over A0 B + u + s - t = Y, s, t >= 0, with A0
the design without the copy, solved in units of the data's largest size. Checks: the
verdict is a global claim within 1e-7 of the answer; the printed coefficients give the
printed objective; and each residual row, read from the printed R and B, misses by no
more than 1e-8 of Y's size (a point drifted along the copy kept its claim with rows off
by 1e5 where Y was 3e4).
Ratio rows: MAX = X Y over X + 2 Y <= 4 and s Y / X <= s / 4 (s from 1e-8 to 1e-5,
below the local solver's absolute tolerance), bounds 0.01..100: by hand X = 8/3, Y = 2/3,
16/9; the claim within 1e-7 of it, the row Y / X <= 1/4 held to 1e-7 of itself (a row of
5e-7 was left 0.2% off it, under the tolerance, and the point reported "Feasible").
Usage: rowsown_table_check.py ZOLMA [SEED] [CASES]. cvxopt and numpy come from Debian's
python3-cvxopt and python3-numpy; without them the check is skipped (exit 77).
"""
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-13, maxiters=400))

GLOBAL = "Global optimal solution found."


def num(v):
    return "%.17g" % v


def huber(r, M):
    a = np.abs(r)
    return float(np.where(a <= M, 0.5 * a * a, M * a - 0.5 * M * M).sum())


def reference(A0, y, M):
    """The least Huber sum over B, by cvxopt on the u + s - t form in the data's units."""
    m, p = A0.shape
    cs = np.abs(A0).max(0)
    s = np.abs(y).max()
    An = A0 / cs
    n = p + 3 * m
    P = np.zeros((n, n))
    P[p:p + m, p:p + m] = np.eye(m)
    q = np.zeros(n)
    q[p + m:] = M / s
    Aeq = np.hstack([An, np.eye(m), np.eye(m), -np.eye(m)])
    G = np.zeros((2 * m, n))
    G[:, p + m:] = -np.eye(2 * m)
    r = solvers.qp(matrix(P), matrix(q), matrix(G), matrix(np.zeros(2 * m)), matrix(Aeq), matrix(y / s))
    b = np.array(r["x"]).ravel()[:p] * s / cs
    return huber(y - A0 @ b, M)


def model(A, y, M, in_place):
    m, p = A.shape
    body = "Y( I) - @SUM( REG( J): A( I, J) * B( J))"
    term = ("@IF( @ABS( %s) #LE# M, 0.5 * ( %s) ^ 2, M * @ABS( %s) - 0.5 * M ^ 2)" % (body, body, body)
            if in_place else
            "@IF( @ABS( R( I)) #LE# M, 0.5 * R( I) ^ 2, M * @ABS( R( I)) - 0.5 * M ^ 2)")
    rows = "" if in_place else "@FOR( OBS( I): [RES] R( I) = %s; @FREE( R( I)));\n" % body
    return ("SET TERSEO 1\nSET PRECIS 15\nSET CUTOFF 0\nMODEL:\nSETS:\n OBS /1..%d/: Y, R;\n REG /1..%d/: B;\n"
            " D( OBS, REG): A;\nENDSETS\nDATA:\n Y = %s;\n A = %s;\n M = %s;\nENDDATA\n"
            "MIN = @SUM( OBS( I): %s);\n%s@FOR( REG( J): @FREE( B( J)));\nEND\nGO\nSOLU B\nSOLU R\nQUIT\n"
            % (m, p, " ".join(num(v) for v in y), " ".join(num(v) for v in A.ravel()), num(M), term, rows))


def values(out, name):
    return [float(v) for v in re.findall(r"^\s+%s\( ?\d+\)\s+(\S+)" % name, out, re.M)]


def run(zolma, text):
    with tempfile.TemporaryDirectory() as tmp:
        path = tmp + "/case.zm"
        with open(path, "w") as f:
            f.write(text)
        with open(path) as f:
            return subprocess.run([zolma], stdin=f, capture_output=True, text=True, timeout=120, cwd=tmp).stdout


def check(zolma, rng, index):
    m = int(rng.choice([4, 8, 15]))
    base = int(rng.choice([1, 2]))
    scale = float(rng.choice([1e-6, 1e-3, 1.0, 1e3]))
    size = float(rng.choice([1.0, 1e4]))
    in_place = bool(rng.integers(2))
    A0 = rng.normal(size=(m, base))
    y = size * rng.normal(size=m) * 1.5
    M = float(size * rng.uniform(0.2, 1.0))
    A = np.hstack([A0, A0[:, -1:] * scale])
    want = reference(A0, y, M)
    out = run(zolma, model(A, y, M, in_place))
    label = "case %d (N %d, P %d, copy x%g, Y ~%g, %s)" % (index, m, base, scale, size,
                                                            "in place" if in_place else "residual rows")
    got = re.search(r"Objective value:\s+(\S+)", out)
    if GLOBAL not in out or not got:
        return "%s: no global claim (want %.12g)\n%s" % (label, want, out[-600:])
    value = float(got.group(1))
    if abs(value - want) > 1e-7 * abs(want):
        return "%s: claimed %.15g, optimum %.15g" % (label, value, want)
    b = np.array(values(out, "B"))
    if len(b) != A.shape[1] or abs(huber(y - A @ b, M) - value) > 1e-7 * abs(want):
        return "%s: the printed B give %.15g, not the claimed %.15g" % (label, huber(y - A @ b, M), value)
    if not in_place:
        r = np.array(values(out, "R"))
        miss = np.abs(r - (y - A @ b)).max() if len(r) == m else np.inf
        if miss > 1e-8 * np.abs(y).max():
            return "%s: a residual row is off by %.3g under the claim" % (label, miss)
    return None


def check_ratio(zolma, scale):
    text = ("SET TERSEO 1\nSET PRECIS 15\nSET CUTOFF 0\nMODEL:\nMAX = X * Y; X + 2 * Y <= 4; %s * Y / X <= %s;\n"
            "@BND( 0.01, X, 100); @BND( 0.01, Y, 100);\nEND\nGO\nSOLU\nQUIT\n" % (num(scale), num(scale / 4)))
    out = run(zolma, text)
    label = "ratio row in units of %g" % scale
    got = re.search(r"Objective value:\s+(\S+)", out)
    if not got or not re.search(r"(Local|Global) optimal solution found", out):
        return "%s: no claim\n%s" % (label, out[-400:])
    x = re.search(r"^\s+X\s+(\S+)", out, re.M)
    y = re.search(r"^\s+Y\s+(\S+)", out, re.M)
    if abs(float(got.group(1)) - 16 / 9) > 1e-7 * 16 / 9:
        return "%s: claimed %s, by hand 16/9" % (label, got.group(1))
    if not x or not y or float(y.group(1)) / float(x.group(1)) > 0.25 * (1 + 1e-7):
        return "%s: the ratio row is off under the claim" % label
    return None


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4801
    cases = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    rng = np.random.default_rng(seed)
    faults = [f for f in (check(zolma, rng, k) for k in range(cases)) if f]
    print("%d of %d Huber fits with a copied regressor right" % (cases - len(faults), cases))
    scales = [1e-8, 1e-7, 5e-7, 1e-6, 1e-5]
    ratio = [f for f in (check_ratio(zolma, s) for s in scales) if f]
    print("%d of %d small ratio rows right" % (len(scales) - len(ratio), len(scales)))
    for f in faults + ratio:
        print(f)
    return 1 if faults or ratio else 0


if __name__ == "__main__":
    sys.exit(main())
