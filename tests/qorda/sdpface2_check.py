#!/usr/bin/env python3
"""Semidefinite models without an interior point against cvxopt: seeded generated models of
a 2 x 2 to 4 x 4 matrix X (free entries, @POSD) with a row v'Xv = 0 (or <= 0, written
expanded over X's entries, scaled by a power of ten) for v of small integers, not all 0:
every feasible X then has X v = 0. The other rows are a trace cap and up to two
inequality rows that hold at a point X0 = V Y0 V' (V spanning v's orthogonal complement);
X is in units of a power of ten from 1e-6 to 1e6, the objective's costs from 1e-2 to 1e2.

The outside answer is cvxopt's sdp on the reduced problem in Y (X = V Y V', Y psd, V from
numpy's SVD), at tolerances 1e-11 (1e-10, 1e-9 where it stops short). A claim ("Global
optimal solution found.") must lie within 1e-7 of it (relative, beside 1e-10 of the
objective's size in the data, costs times the unit: an optimum at 0); a point not claimed must not lie below it by more than 1e-6 of it. Every model has a
point and an optimum: a verdict of no point or no bound is false; an end without an
answer is counted as unclaimed. Prints the count of claims and of models left
unclaimed; fails on a false claim or verdict, or when more than MAXOPEN models are left
unclaimed.
Usage: sdpface2_check.py ZOLMA [SEED COUNT MAXOPEN]. Without cvxopt the check is skipped
(exit 77).
"""
import re
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, maxiters=200))

from sdpint_claims_check import coef_of, entries, num, run_zolma  # noqa: E402


def generate(rng):
    """n, v, the face's basis V, C, rows [(A, b)] (the trace cap first), row scales, the
    unit of X, whether v's row is written as <= 0."""
    n = int(rng.integers(2, 5))
    while True:
        v = rng.integers(-3, 4, size=n).astype(float)
        if np.count_nonzero(v) >= 2:
            break
    basis = np.linalg.svd(v.reshape(1, n))[2][1:].T  # n x (n-1), orthonormal, v'V = 0
    b = rng.normal(size=(n - 1, n - 1))
    unit = 10.0 ** int(rng.integers(-6, 7))
    x0 = unit * (basis @ (b @ b.T + 0.5 * np.eye(n - 1)) @ basis.T)
    c = rng.normal(size=(n, n))
    c = (c + c.T) * 10.0 ** int(rng.integers(-2, 3))
    rows = [(np.eye(n), 1.5 * float(np.trace(x0)))]
    for _ in range(int(rng.integers(0, 3))):
        a = rng.integers(-3, 4, size=(n, n)).astype(float)
        a = a + a.T
        rows.append((a, float(np.sum(a * x0)) + unit * float(rng.uniform(0, 1))))
    scales = 10.0 ** rng.integers(-3, 4, size=1 + len(rows))
    return n, v, basis, c, rows, scales, unit, bool(rng.random() < 0.3)


def zolma_model(model):
    n, v, _, c, rows, scales, _, below = model
    pairs = entries(n)
    x = lambda i, j: "X( %d, %d)" % (i + 1, j + 1)
    form = lambda a, s: " + ".join("%s * %s" % (num(s * coef_of(a, i, j)), x(i, j))
                                   for i, j in pairs if coef_of(a, i, j) != 0.0)
    lines = ["MODEL:", "SETS:", " V /1..%d/;" % n, " L( V, V) | &2 #LE# &1: X;", "ENDSETS"]
    lines.append("MIN = %s;" % form(c, 1.0))
    lines.append("[F] %s %s 0;" % (form(np.outer(v, v), scales[0]), "<=" if below else "="))
    for k, (a, b) in enumerate(rows):
        lines.append("[R%d] %s <= %s;" % (k + 1, form(a, scales[k + 1] if k else 1.0),
                                          num((scales[k + 1] if k else 1.0) * b)))
    lines += ["@FOR( L: @FREE( X));", "@POSD( X);", "END", "SET TERSEO 1", "SET PRECIS 15",
              "GO", "QUIT", ""]
    return "\n".join(lines)


def cvxopt_once(model):
    """min <V'CV, Y> over Y psd with <V'AV, Y> <= b / unit, times the unit."""
    n, _, basis, c, rows, _, unit, _ = model
    k = n - 1
    pairs = entries(k)
    red = lambda a: basis.T @ a @ basis
    cost = np.array([coef_of(red(c), i, j) for i, j in pairs])
    g = np.zeros((k * k, len(pairs)))
    for t, (i, j) in enumerate(pairs):
        g[i * k + j, t] -= 1.0
        if i != j:
            g[j * k + i, t] -= 1.0
    gl = np.array([[coef_of(red(a), i, j) for i, j in pairs] for a, _ in rows])
    hl = np.array([b / unit for _, b in rows])
    size = float(np.abs(cost).max()) or 1.0
    try:
        sol = solvers.sdp(matrix(cost / size), Gs=[matrix(g)], hs=[matrix(np.zeros((k, k)))],
                          Gl=matrix(gl), hl=matrix(hl))
    except (ValueError, ArithmeticError):
        return None
    return float(sol["primal objective"]) * size * unit if sol["status"] == "optimal" else None


def cvxopt_optimum(model):
    for tol in (1e-11, 1e-10, 1e-9):
        solvers.options.update(dict(abstol=tol, reltol=tol, feastol=tol))
        v = cvxopt_once(model)
        if v is not None:
            return v
    return None


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 3701
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    most_open = int(sys.argv[4]) if len(sys.argv) > 4 else count
    rng = np.random.default_rng(seed)
    failures = checked = claimed = unclaimed = 0
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            model = generate(rng)
            want = cvxopt_optimum(model)
            if want is None:
                continue
            checked += 1
            status, got = run_zolma(zolma, zolma_model(model), folder)
            # An optimum at 0 is measured against 1e-10 of the objective's size in the
            # data (its largest cost times the unit), cvxopt's own rounding there.
            tol = 1e-7 * abs(want) + 1e-10 * float(np.abs(model[3]).max()) * model[6]
            ok = False
            if got is not None and status == "Global optimal solution found.":
                claimed += 1
                ok = abs(got - want) <= tol
            elif got is not None and status == "Feasible solution found.":
                unclaimed += 1
                ok = got >= want - 10.0 * tol
            elif got is None and not re.search(r"(?i)infeasible|unbounded", status):
                unclaimed += 1  # no answer: unproven, no verdict
                ok = True
            if not ok:
                failures += 1
                print("model %d: zolma %s %s, cvxopt %.12g" % (k, status, got, want))
                print(zolma_model(model))
    print("%d of %d models off, %d claimed, %d not claimed optimal (%d generated)" %
          (failures, checked, claimed, unclaimed, count))
    return 1 if failures or checked < count // 2 or unclaimed > most_open else 0


if __name__ == "__main__":
    sys.exit(main())
