#!/usr/bin/env python3
"""Semidefinite claims against cvxopt: the models of sdpclaim_models/ (answers below, from
cvxopt's conelp and qp at tolerances 1e-11 and tighter) and seeded generated models of two
kinds, each in units from 1e-6 to 1e6:
- a 2 x 2 or 3 x 3 matrix X (free entries, @POSD) beside a free column Y and a convex
  quadratic row (a Y + b)^2 + (c X21 + d)^2 <= r whose squares cancel most of its expanded
  terms, a trace cap and a linear row; X and Y each written in a unit of its own;
- a bordered portfolio: weights W under a budget, a return floor and caps, the variance T
  as the corner of [[I, L'W], [(L'W)', T]], the covariance L L' in a unit of its own.
The generated models are solved by cvxopt in units of 1 (X, Y and the covariance at their
own sizes): conelp with a second-order cone for the quadratic row, qp for the portfolio.

A claim ("Global optimal solution found.") must lie within 1e-7 of the answer (relative);
a point not claimed ("Feasible solution found.") must not lie below it by more than 1e-6
of it; every model has a point and an optimum, so a verdict of no point or no bound is
false. Prints how many models were claimed and how many were left unproven; fails on a
false claim or verdict, or when more than MAXOPEN are left unproven.
Usage: sdpclaim_table_check.py ZOLMA [SEED COUNT MAXOPEN]. Without cvxopt the check is
skipped (exit 77).
"""
import os
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

from sdpint_claims_check import num, run_zolma  # noqa: E402

TIGHT = dict(show_progress=False, maxiters=300, abstol=1e-12, reltol=1e-12, feastol=1e-12)
solvers.options.update(TIGHT)

# The named models and their answers from outside zolma.
NAMED = {
    "qrow_units_6744.zm": -35.4767741239,   # conelp, second-order cone for Q1
    "qrow_units_6721.zm": -8.44290772097,   # conelp, gap 1.7e-11
    "portfolio_6961.zm": 1.6323199555e-4,   # qp on min W'LL'W, tolerances 1e-14
    "twomat_6742.zm": -1.23487497627,       # conelp, gap 2e-11
    "matrix_small_diag_6222.zm": 49.159873258,  # conelp, gap 4e-11
}


def quad_row_model(rng):
    """The data of a matrix beside a quadratic row, in units of 1."""
    n = int(rng.integers(2, 4))
    pairs = [(i, j) for i in range(n) for j in range(i + 1)]
    cost = {p: float(rng.normal()) for p in pairs if rng.random() < 0.6}
    cost[(1, 0)] = float(rng.normal())
    cy = float(rng.normal())
    a, b = float(rng.uniform(0.5, 2)), float(rng.uniform(-1.5, 1.5))
    c, d = float(rng.uniform(0.5, 2)), float(rng.uniform(-1.5, 1.5))
    r = d * d + float(rng.uniform(0.2, 1.0))
    cap = float(rng.uniform(2, 8))
    lin = {p: float(rng.integers(-3, 4)) for p in pairs if rng.random() < 0.5}
    ly = float(rng.integers(-3, 4))
    x0 = {(i, j): (cap / (2 * n) if i == j else 0.0) for i, j in pairs}
    y0 = -b / a
    floor = sum(v * x0[p] for p, v in lin.items()) + ly * y0 - float(rng.uniform(0.1, 1))
    ux, uy = 10.0 ** int(rng.integers(-6, 7)), 10.0 ** int(rng.integers(-6, 7))
    return dict(n=n, pairs=pairs, cost=cost, cy=cy, a=a, b=b, c=c, d=d, r=r, cap=cap, lin=lin,
                ly=ly, floor=floor, ux=ux, uy=uy)


def quad_row_text(m):
    """The model written with X in units ux and Y in units uy: X = ux X', Y = uy Y'."""
    ux, uy = m["ux"], m["uy"]
    x = lambda p: "X( %d, %d)" % (p[0] + 1, p[1] + 1)
    terms = lambda coefs, scale: " ".join("+ %s * %s" % (num(v * scale), x(p))
                                          for p, v in coefs.items() if v != 0.0)
    n = m["n"]
    lines = ["MODEL:", "SETS:", " V /1..%d/;" % n, " L( V, V) | &2 #LE# &1: X;", "ENDSETS"]
    lines.append("MIN = %s + %s * Y;" % (terms(m["cost"], 1 / ux), num(m["cy"] / uy)))
    lines.append("[TR] %s <= %s;" % (" + ".join("X( %d, %d)" % (i + 1, i + 1) for i in range(n)),
                                     num(m["cap"] * ux)))
    lines.append("[LN] %s + %s * Y >= %s;" % (terms(m["lin"], 1 / ux), num(m["ly"] / uy), num(m["floor"])))
    lines.append("[Q] ( %s * Y + %s) ^ 2 + ( %s * X( 2, 1) + %s) ^ 2 <= %s;" % (
        num(m["a"] / uy), num(m["b"]), num(m["c"] / ux), num(m["d"]), num(m["r"])))
    lines += ["@FOR( L: @FREE( X));", "@FREE( Y);", "@POSD( X);", "END",
              "SET TERSEO 1", "SET PRECIS 15", "GO", "QUIT", ""]
    return "\n".join(lines)


def quad_row_answer(m):
    """conelp over v = (X entries, Y): the trace cap and linear row, the row's cone, X psd."""
    n, pairs = m["n"], m["pairs"]
    k = len(pairs)
    col = {p: i for i, p in enumerate(pairs)}
    cvec = np.zeros(k + 1)
    for p, v in m["cost"].items():
        cvec[col[p]] = v
    cvec[k] = m["cy"]
    g_lin = np.zeros((2, k + 1))
    for i in range(n):
        g_lin[0, col[(i, i)]] = 1.0
    for p, v in m["lin"].items():
        g_lin[1, col[p]] = -v
    g_lin[1, k] = -m["ly"]
    h_lin = [m["cap"], -m["floor"]]
    g_soc = np.zeros((3, k + 1))
    g_soc[1, k] = -m["a"]
    g_soc[2, col[(1, 0)]] = -m["c"]
    h_soc = [np.sqrt(m["r"]), m["b"], m["d"]]
    g_psd = np.zeros((n * n, k + 1))
    for (i, j), c in col.items():
        g_psd[j * n + i, c] = -1.0
        g_psd[i * n + j, c] = -1.0
    g = np.vstack([g_lin, g_soc, g_psd])
    h = np.array(h_lin + h_soc + [0.0] * (n * n))
    for tol in (1e-12, 1e-11, 1e-10, 1e-9):  # looser where the tight run stops short
        solvers.options.update(abstol=tol, reltol=tol, feastol=tol)
        try:
            sol = solvers.conelp(matrix(cvec), matrix(g), matrix(h), dict(l=2, q=[3], s=[n]))
        except (ValueError, ArithmeticError):
            continue
        if sol["status"] == "optimal":
            solvers.options.update(TIGHT)
            return float(sol["primal objective"])
    solvers.options.update(TIGHT)
    return None


def portfolio_model(rng):
    n = int(rng.integers(4, 8))
    low = np.tril(rng.normal(size=(n, n))) * 0.1
    for i in range(n):
        low[i, i] = abs(low[i, i]) + 0.05
    mu = rng.uniform(0.03, 0.12, size=n)
    cap = float(rng.uniform(0.3, 0.5))
    floor = float(np.mean(mu))
    return dict(n=n, low=low, mu=mu, cap=cap, floor=floor, u=10.0 ** int(rng.integers(-6, 7)))


def portfolio_text(m):
    n, low, mu, cap, u = m["n"], m["low"] * np.sqrt(m["u"]), m["mu"], m["cap"], m["u"]
    w = lambda j: "W%d" % (j + 1)
    lines = ["MODEL:", "SETS:", " V /1..%d/;" % (n + 1), " L( V, V) | &2 #LE# &1: M;", "ENDSETS",
             "MIN = T;"]
    lines.append("[B] %s = 1;" % " + ".join(w(j) for j in range(n)))
    lines.append("[R] %s >= %s;" % (" + ".join("%s * %s" % (num(mu[j]), w(j)) for j in range(n)),
                                    num(m["floor"])))
    for i in range(n):
        for j in range(i + 1):
            lines.append("M( %d, %d) = %d;" % (i + 1, j + 1, 1 if i == j else 0))
    for k in range(n):  # (L'W)_k = sum_j L[j, k] W_j
        terms = " ".join("- %s * %s" % (num(low[j, k]), w(j)) for j in range(n) if low[j, k] != 0.0)
        lines.append("M( %d, %d) %s = 0;" % (n + 1, k + 1, terms))
    lines.append("M( %d, %d) = T;" % (n + 1, n + 1))
    lines += ["@FOR( L: @FREE( M));", "@FREE( T);"]
    lines += ["@BND( 0, %s, %s);" % (w(j), num(cap)) for j in range(n)]
    lines += ["@POSD( M);", "END", "SET TERSEO 1", "SET PRECIS 15", "GO", "QUIT", ""]
    return "\n".join(lines)


def portfolio_answer(m):
    n, low, mu = m["n"], m["low"], m["mu"]
    sigma = low @ low.T
    g = np.vstack([-mu.reshape(1, n), -np.eye(n), np.eye(n)])
    h = np.concatenate([[-m["floor"]], np.zeros(n), np.full(n, m["cap"])])
    sol = solvers.qp(matrix(2 * sigma), matrix(np.zeros(n)), matrix(g), matrix(h),
                     matrix(np.ones((1, n))), matrix([1.0]))
    if sol["status"] != "optimal":
        return None
    wv = np.array(sol["x"]).ravel()
    return m["u"] * float(wv @ sigma @ wv)


def judge(status, got, want):
    """'right', 'open' (no claim, no false point) or a fault's description."""
    if status == "Global optimal solution found.":
        if got is not None and abs(got - want) <= 1e-7 * abs(want):
            return "right"
        return "false claim %r for %r" % (got, want)
    if status == "Feasible solution found.":
        if got is not None and got >= want - 1e-6 * abs(want):
            return "open"
        return "point %r below the optimum %r" % (got, want)
    if "infeasible" in status.lower() or "unbounded" in status.lower():
        return "false verdict: %s" % status
    return "open"


def cases(seed, count):
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sdpclaim_models")
    for name, want in NAMED.items():
        with open(os.path.join(folder, name)) as f:
            yield name, f.read(), want
    rng = np.random.default_rng(seed)
    for k in range(count):
        if k % 2 == 0:
            m = quad_row_model(rng)
            yield "quadratic row %d (X in %g, Y in %g)" % (k, m["ux"], m["uy"]), quad_row_text(m), \
                quad_row_answer(m)
        else:
            m = portfolio_model(rng)
            yield "portfolio %d (%d assets, units %g)" % (k, m["n"], m["u"]), portfolio_text(m), \
                portfolio_answer(m)


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 3801
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    max_open = int(sys.argv[4]) if len(sys.argv) > 4 else count
    faults, right, unproven = [], 0, 0
    with tempfile.TemporaryDirectory() as folder:
        for name, text, want in cases(seed, count):
            if want is None:
                continue
            status, got = run_zolma(zolma, text, folder)
            verdict = judge(status, got, want)
            if verdict == "right":
                right += 1
            elif verdict == "open":
                unproven += 1
                print("unproven: %s: %s %r (answer %r)" % (name, status.strip()[:60], got, want))
            else:
                faults.append("%s: %s" % (name, verdict))
    print("claimed right %d, unproven %d" % (right, unproven))
    for f in faults:
        print("FAULT " + f)
    return 1 if faults or unproven > max_open else 0


if __name__ == "__main__":
    sys.exit(main())
