#!/usr/bin/env python3
"""Convex quadratic models against cvxopt: seeded generated models with flat directions
(a singular objective, a column entered twice), redundant equality rows (a row written
twice, once doubled) and columns of unlike sizes (each scaled by a power of ten from
1e-3 to 1e3). Each is written as a zolma model, solved, and its status and objective
compared with cvxopt's optimum at tight tolerances, found on the same model with its
directions of no change (the null space of the objective's and rows' matrices) held at
0, which changes no optimum but gives cvxopt's system full rank.

Every model has an optimum (the objective's linear part lies in the range of its
Hessian and the rows hold at a known point). A claim ("Global optimal solution found.")
must lie within 1e-6 of cvxopt's optimum (relative, of at least 1e-3); a point not
claimed ("Feasible solution found.") must not lie below it, and at most a fifth of
the models may end so.
Usage: cqp_cvxopt_check.py ZOLMA [SEED COUNT]. cvxopt and numpy come from Debian's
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

solvers.options.update(dict(show_progress=False, abstol=1e-12, reltol=1e-12, feastol=1e-12,
                            maxiters=200))


def generate(rng):
    """A model: P (Hessian), q, equality rows (A, b), inequality rows (G, h), column
    bounds (lo, up; None for none), and the column scales."""
    n = int(rng.integers(4, 9))
    r = int(rng.integers(1, n))  # rank of the Hessian below n: flat directions
    F = rng.normal(size=(n, r))
    if rng.random() < 0.5:  # a column entered twice
        F[n - 1] = F[n - 2]
    P = F @ F.T
    q = P @ rng.normal(size=n)  # in the range of P: no flat direction falls
    x0 = rng.normal(size=n)
    m_eq = int(rng.integers(0, 3))
    A = rng.integers(-3, 4, size=(m_eq, n)).astype(float)
    if m_eq and rng.random() < 0.6:  # a row written twice, once doubled
        A = np.vstack([A, 2 * A[0]])
    b = A @ x0
    m_in = int(rng.integers(0, 3))
    G = rng.integers(-3, 4, size=(m_in, n)).astype(float)
    h = G @ x0 + rng.uniform(0, 1, size=m_in)
    lo = [None] * n
    up = [None] * n
    for j in range(n):
        if rng.random() < 0.3:
            lo[j] = float(np.floor(x0[j]))
    scale = 10.0 ** rng.integers(-3, 4, size=n)
    return P, q, A, b, G, h, lo, up, scale


def num(v):
    return "%.17g" % v


def zolma_model(P, q, A, b, G, h, lo, up, scale):
    """The model in columns Z(j) = X(j) / scale(j), so that column sizes differ."""
    n = len(q)
    def x(j):
        return "%s * Z%d" % (num(scale[j]), j + 1)
    terms = []
    for i in range(n):
        for j in range(n):
            if P[i, j] != 0.0:
                terms.append("%s * %s * %s" % (num(0.5 * P[i, j]), x(i), x(j)))
    terms += ["%s * %s" % (num(q[j]), x(j)) for j in range(n)]
    lines = ["MODEL:", "MIN = " + " + ".join(terms) + ";"]
    for k, (row, rhs) in enumerate(list(zip(A, b))):
        lines.append("[E%d] %s = %s;" % (k + 1, " + ".join("%s * %s" % (num(a), x(j)) for j, a in enumerate(row)), num(rhs)))
    for k, (row, rhs) in enumerate(list(zip(G, h))):
        lines.append("[L%d] %s <= %s;" % (k + 1, " + ".join("%s * %s" % (num(a), x(j)) for j, a in enumerate(row)), num(rhs)))
    for j in range(n):
        if lo[j] is None:
            lines.append("@FREE( Z%d);" % (j + 1))
        else:
            lines.append("@BND( %s, Z%d, 1E30);" % (num(lo[j] / scale[j]), j + 1))
    lines += ["END", "SET TERSEO 1", "SET PRECIS 15", "GO", "QUIT", ""]
    return "\n".join(lines)


def cvxopt_optimum(P, q, A, b, G, h, lo, up):
    n = len(q)
    Gs = [G] + [-np.eye(n)[j:j + 1] for j in range(n) if lo[j] is not None]
    hs = [h] + [np.array([-lo[j]]) for j in range(n) if lo[j] is not None]
    G2, h2 = np.vstack(Gs), np.concatenate(hs)
    # Directions of no change (null space of P, the rows and the bounds' rows) held at 0.
    stack = np.vstack([P, A, G2]) if len(A) or len(G2) else P
    _, s, vt = np.linalg.svd(stack)
    rank = int((s > 1e-10 * s[0]).sum())
    N = vt[rank:]
    # Independent equality rows only (a row written twice leaves cvxopt's A short of rank).
    if len(A):
        A1 = A[:0]
        for row, rhs in zip(A, b):
            cand = np.vstack([A1, row])
            if np.linalg.matrix_rank(cand, tol=1e-9) > len(A1):
                A1 = cand
        b1 = A1 @ np.linalg.lstsq(A, b, rcond=None)[0]
    else:
        A1, b1 = A, b
    A2 = np.vstack([A1, N]) if len(N) else A1
    b2 = np.concatenate([b1, np.zeros(len(N))])
    args = [matrix(P), matrix(q), matrix(G2) if len(G2) else None, matrix(h2) if len(G2) else None]
    if len(A2):
        args += [matrix(A2), matrix(b2)]
    try:
        sol = solvers.qp(*args, kktsolver="ldl")
    except (ValueError, ArithmeticError):
        return None
    if sol["status"] != "optimal":
        return None
    x = np.array(sol["x"]).ravel()
    return 0.5 * x @ P @ x + q @ x


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder, timeout=60).stdout
    status = re.search(r"^  (Global optimal solution found\.|[A-Z][^\n]*solution[^\n]*)$", out, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 20261215
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    rng = np.random.default_rng(seed)
    failures = checked = unproven = 0
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            model = generate(rng)
            want = cvxopt_optimum(*model[:8])
            if want is None:
                continue
            checked += 1
            status, got = run_zolma(zolma, zolma_model(*model), folder)
            near = got is not None and abs(got - want) <= 1e-6 * max(abs(want), 1e-3)
            claimed = status == "Global optimal solution found."
            # A point not claimed optimal must not lie below the optimum; a few of those
            # are allowed.
            unclaimed = status == "Feasible solution found." and got is not None and \
                want - 1e-6 * max(abs(want), 1e-3) <= got
            if unclaimed:
                unproven += 1
            ok = (claimed and near) or unclaimed
            if not ok:
                failures += 1
                print("model %d: zolma %s %s, cvxopt %.12g" % (k, status, got, want))
                print(zolma_model(*model))
    print("%d of %d models off, %d not claimed optimal (%d generated)" %
          (failures, checked, unproven, count))
    return 1 if failures or checked < count // 2 or unproven > checked // 5 else 0


if __name__ == "__main__":
    sys.exit(main())
