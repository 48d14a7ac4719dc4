#!/usr/bin/env python3
"""Continuous semidefinite models against answers from outside zolma.

Ray models (20, seeded): a matrix X of free entries (@POSD), 2 x 2 to 4 x 4, a column Y
in -5..5 and one to three rows over entries of X and Y that a point holds: X0 = B B' +
I / 2, Y0 (an equality's right-hand side is its value there, an inequality's that value
with a slack). One diagonal entry X(k, k) is in no row and its cost falls under the
model's sense (a slope of 1e-6 to 1). Half in plain units, half with the matrix spread
(X = D X' D, D's diagonal from 1e-3 to 1e3). "Unbounded solution." is checked here by
hand: the ray X' + t e_k e_k' moves no row, keeps the matrix semidefinite and lowers the
objective, from the point X0', Y0, whose rows hold to rounding and whose matrix's least
eigenvalue is at least 1/2 (numpy).

Bounded models (10): X 2 x 2, rows X11 + p Y <= A and X22 - q Y <= C, Y in -3..3,
MIN -w X21 - e X11 + c Y, plain or spread units; the answer is cvxopt's.

Two-matrix models (8): X 2 x 2 and Z 3 x 3, every column at least 0, a trace row on Z,
two linear rows and a convex quadratic row (Y - a)^2 + (X21 + b)^2 <= r beside them,
built about a point that holds them all; the answer is cvxopt's conelp (the quadratic
row as a second-order cone; a model it does not answer is drawn again).

A claim "Global optimal solution found." must lie within 1e-7 of the answer (relative);
a point not claimed ("Feasible") must not lie below it by more than 1e-6 of it; every
bounded model has an optimum, so "Unbounded" or "No feasible" is a false verdict, and a
ray model must be "Unbounded solution.". At most a tenth of the bounded models may end
without a claim. Usage: sdpbound_check.py ZOLMA [SEED]. numpy and cvxopt come from
Debian's python3-numpy and python3-cvxopt; without them the check is skipped (exit 77).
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

from sdpint2_ray_check import ray_model

solvers.options.update(dict(show_progress=False, maxiters=200))


def num(v):
    return "%.17g" % v


def xname(i, j, m="X"):
    return "%s( %d, %d)" % (m, max(i, j) + 1, min(i, j) + 1)


def header(sizes):
    lines = ["MODEL:", "SETS:"]
    for name, n in sizes:
        lines += [" V%s /1..%d/;" % (name, n), " L%s( V%s, V%s) | &2 #LE# &1: %s;" % (name, name, name, name)]
    return lines + ["ENDSETS"]


def footer(extra):
    return extra + ["END", "TERSE", "SET PRECIS 15", "GO", "QUIT", ""]


def terms(coefs):
    return " ".join("%s %s * %s" % ("-" if c < 0 else "+", num(abs(c)), name) for name, c in coefs)


def conelp(c, lin, soc, psd):
    """min c'v subject to lin (rows a, b: a'v <= b), soc (rows of (G, h) each with
    h - G v in the cone), psd (n, list of (G row-major n*n per variable), h): the
    primal objective, or None when cvxopt reports no optimum."""
    nv = len(c)
    g_rows, h = [], []
    for a, b in lin:
        g_rows.append(list(a))
        h.append(b)
    dims = {"l": len(lin), "q": [], "s": []}
    for g, hh in soc:
        g_rows += [list(r) for r in g]
        h += list(hh)
        dims["q"].append(len(hh))
    for n, cols in psd:
        for p in range(n * n):
            g_rows.append([-cols[v][p] for v in range(nv)])
            h.append(0.0)
        dims["s"].append(n)
    g = matrix(np.array(g_rows, dtype=float))
    for tol in (1e-11, 1e-10, 1e-9):  # tighter first; cvxopt may break down short of it
        solvers.options.update(dict(abstol=tol, reltol=tol, feastol=tol))
        try:
            sol = solvers.conelp(matrix(np.array(c, dtype=float)), g, matrix(np.array(h, dtype=float)), dims)
        except (ArithmeticError, ValueError):
            continue
        if sol["status"] == "optimal":
            return sol["primal objective"]
    return None


def bounded_model(rng):
    """The model's text and cvxopt's optimum."""
    big_a, big_c = float(rng.uniform(2, 6)), float(rng.uniform(2, 6))
    p, q = int(rng.integers(1, 3)), int(rng.integers(1, 3))
    w, e, c = float(rng.uniform(0.5, 3)), float(10.0 ** rng.uniform(-4, 0)), float(rng.normal())
    # Variables X11, X21, X22, Y in the unspread units.
    lin = [([1, 0, 0, p], big_a), ([0, 0, 1, -q], big_c), ([0, 0, 0, 1], 3.0), ([0, 0, 0, -1], 3.0)]
    mat = [[1, 0, 0, 0], [0, 1, 1, 0], [0, 0, 0, 1], [0, 0, 0, 0]]  # X's entries per variable
    want = conelp([-e, -w, 0, c], lin, [], [(2, mat)])
    d = 10.0 ** rng.uniform(-3, 3, size=2) if rng.random() < 0.5 else np.ones(2)
    lines = header([("X", 2)])
    lines.append("MIN = %s;" % terms([("X( 2, 1)", -w * d[0] * d[1]), ("X( 1, 1)", -e * d[0] ** 2), ("Y", c)]))
    lines.append("[R1] %s <= %s;" % (terms([("X( 1, 1)", d[0] ** 2), ("Y", float(p))]), num(big_a)))
    lines.append("[R2] %s <= %s;" % (terms([("X( 2, 2)", d[1] ** 2), ("Y", -float(q))]), num(big_c)))
    extra = ["@FOR( LX: @FREE( X));", "@BND( -3, Y, 3);", "@POSD( X);"]
    return "\n".join(lines + footer(extra)), want


TWO = ["X( 1, 1)", "X( 2, 1)", "X( 2, 2)", "Z( 1, 1)", "Z( 2, 1)", "Z( 2, 2)", "Z( 3, 1)",
       "Z( 3, 2)", "Z( 3, 3)", "Y"]


def psd_columns(n, first, nv):
    """Per variable, its n x n matrix (row-major) for the matrix whose lower-triangle
    entries are the variables from first on."""
    cols = [[0.0] * (n * n) for _ in range(nv)]
    v = first
    for i in range(n):
        for j in range(i + 1):
            cols[v][i * n + j] = cols[v][j * n + i] = 1.0
            v += 1
    return cols


def two_matrix_model(rng):
    """Two matrices and a quadratic row: the model's text and cvxopt's optimum."""
    bx, bz = rng.uniform(0, 1, size=(2, 2)), rng.uniform(0, 1, size=(3, 3))
    x0, z0 = bx @ bx.T, bz @ bz.T  # entries at least 0: a point of the box
    y0 = float(rng.uniform(0.5, 2))
    v0 = np.array([x0[0, 0], x0[1, 0], x0[1, 1], z0[0, 0], z0[1, 0], z0[1, 1], z0[2, 0], z0[2, 1],
                   z0[2, 2], y0])
    a, b = y0 - float(rng.uniform(-0.5, 0.5)), -v0[1] + float(rng.uniform(-0.3, 0.3))
    r = (y0 - a) ** 2 + (v0[1] + b) ** 2 + float(rng.uniform(0.1, 1))
    lin, text_rows = [], []
    # R1 >= over X21, Z32, Z33; R2 <= over Y, Z32, X22; R3 the trace of Z.
    for name, idx, sign in [("R1", [1, 7, 8], -1), ("R2", [9, 7, 2], 1)]:
        coef = np.zeros(10)
        coef[idx] = np.round(rng.normal(size=3) * 2, 2)
        coef[idx[-1]] = abs(coef[idx[-1]]) + 0.5 if sign > 0 else abs(coef[idx[-1]]) + 0.5
        rhs = float(coef @ v0) + sign * float(rng.uniform(0, 1))
        lin.append((sign * coef, sign * rhs))
        kind = "<=" if sign > 0 else ">="
        text_rows.append("[%s] %s %s %s;" % (name, terms([(TWO[k], coef[k]) for k in idx]), kind, num(rhs)))
    trace = np.zeros(10)
    trace[[3, 5, 8]] = 1.0
    cap = float(trace @ v0) + float(rng.uniform(0.5, 2))
    lin.append((trace, cap))
    text_rows.append("[R3] %s <= %s;" % (terms([(TWO[k], 1.0) for k in (3, 5, 8)]), num(cap)))
    for k in range(10):  # every column at least 0
        e = np.zeros(10)
        e[k] = -1.0
        lin.append((e, 0.0))
    cost = np.zeros(10)
    cost[[3, 5, 6, 7]] = np.round(rng.normal(size=4) * 1.5, 2)
    cost[9] = -float(rng.uniform(0.5, 2))
    g = np.zeros((3, 10))
    g[1, 9], g[2, 1] = -1.0, -1.0
    soc = [(g, [np.sqrt(r), -a, b])]
    want = conelp(cost, lin, soc, [(2, psd_columns(2, 0, 10)), (3, psd_columns(3, 3, 10))])
    lines = header([("X", 2), ("Z", 3)])
    lines.append("MIN = %s;" % terms([(TWO[k], cost[k]) for k in range(10) if cost[k] != 0.0]))
    lines += text_rows
    lines.append("[Q1] ( Y - %s) ^ 2 + ( X( 2, 1) %s %s) ^ 2 <= %s;" %
                 (num(a), "-" if b < 0 else "+", num(abs(b)), num(r)))
    return "\n".join(lines + footer(["@POSD( X);", "@POSD( Z);"])), want


def two_matrix_models(rng, count):
    """count two-matrix models that cvxopt answers (of at most twice as many drawn): where
    the optimum is only approached (X11 growing without end as X22 falls to 0) its
    interior point method may break down."""
    models = []
    for _ in range(2 * count):
        text, want = two_matrix_model(rng)
        if want is not None:
            models.append((text, want))
        if len(models) == count:
            break
    return models


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                         timeout=300).stdout
    status = re.search(r"^  (Global optimal solution found\.|[A-Z][^\n]*solution[^\n]*\.)$", out, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def judged(status, got, want):
    """'claim', 'point' or None (a false claim or verdict) for a bounded model."""
    size = max(abs(want), 1e-9)
    if got is not None and status == "Global optimal solution found.":
        return "claim" if abs(got - want) <= 1e-7 * size else None
    if got is not None and status == "Feasible solution found.":
        return "point" if got >= want - 1e-6 * size else None
    return None


def main():
    zolma = sys.argv[1]
    rng = np.random.default_rng(int(sys.argv[2]) if len(sys.argv) > 2 else 3801)
    failures = bounded = unclaimed = 0
    with tempfile.TemporaryDirectory() as folder:
        for k in range(20):
            text, ray = ray_model(rng, whole=False)
            status, _ = run_zolma(zolma, text, folder)
            if not ray or status != "Unbounded solution.":
                failures += 1
                print("ray model %d: hand %s, zolma %s\n%s" % (k, ray, status, text))
        cases = [bounded_model(rng) for _ in range(10)] + two_matrix_models(rng, 8)
        for k, (text, want) in enumerate(cases):
            if want is None:
                failures += 1
                print("model %d: cvxopt has no optimum\n%s" % (k, text))
                continue
            bounded += 1
            status, got = run_zolma(zolma, text, folder)
            verdict = judged(status, got, want)
            unclaimed += verdict == "point"
            if verdict is None:
                failures += 1
                print("model %d: zolma %s %s, cvxopt %.12g\n%s" % (k, status, got, want, text))
    print("%d of %d models off, %d of %d bounded not claimed optimal" % (failures, 20 + bounded, unclaimed, bounded))
    return 1 if failures or unclaimed > bounded // 10 else 0


if __name__ == "__main__":
    sys.exit(main())
