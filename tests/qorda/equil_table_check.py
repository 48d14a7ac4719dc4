#!/usr/bin/env python3
"""Chemical equilibria, CES and Cobb-Douglas models, each of which must end "Global
optimal" within 1e-7 (relative) of an answer found outside zolma:

- Chemical equilibria min sum x_j (c_j + log(x_j / sum x)) over A x = b, the total
  written as a column XT, as a sum in place, beside c_j x_j, or as log x_j - log XT:
  the Bracken-McCormick data at element totals 1e-8 to 1e4, and seeded ones. Answer:
  the Lagrange dual max b'l over log sum_j exp(a_j'l - c_j) <= 0 (a log-sum-exp),
  solved by cvxopt's cp with its explicit gradient and Hessian over independent rows
  and finished by Newton steps, checked against an equality-constrained Newton solve
  of the primal from a strictly positive point (the two agree within 1e-10); the
  model is homogeneous of degree 1, so the answer at totals t b is t times that at b.
- CES utilities (sum d_i x_i^r)^(1/r) over a budget p'x <= B, for r in -4, -1, 0.5 and
  0.7663: x_i proportional to (d_i / p_i)^(1/(1 - r)). CES cost models min p'x over
  f(x) >= Q: Q B / f(x_B), f homogeneous of degree 1.
- Cobb-Douglas cost models min p'x over k prod x_i^a_i >= Q, outputs 1e-3 to 1e9:
  x_i = a_i t / p_i with t from the output; and utilities k prod x_i^a_i over a budget.
Usage: equil_table_check.py ZOLMA [SEED]. cvxopt and numpy come from Debian's
python3-cvxopt and python3-numpy; without them the check is skipped (exit 77).
"""
import math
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

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-13, maxiters=200))

GLOBAL = "Global optimal solution found."
BM_C = [-6.089, -17.164, -34.054, -5.914, -24.721, -14.986, -24.100, -10.708, -26.662, -22.179]
BM_A = [[1, 2, 2, 0, 0, 1, 0, 0, 0, 1], [0, 0, 0, 1, 2, 1, 1, 0, 0, 0], [0, 0, 1, 0, 0, 0, 1, 1, 2, 1]]
BM_B = [2.0, 1.0, 1.0]


def num(v):
    return "%.17g" % v


def nums(vals):
    return " ".join(num(v) for v in np.ravel(vals))


def lse_parts(A, c, l):
    t = A.T @ l - c
    top = t.max()
    e = np.exp(t - top)
    return top + math.log(e.sum()), e / e.sum()


def independent_rows(A, b):
    """The same rows A x = b as rank(A) independent ones (cvxopt needs them so)."""
    U, S, _ = np.linalg.svd(A)
    k = int((S > 1e-10 * S[0]).sum())
    return U[:, :k].T @ A, U[:, :k].T @ b


def reference(c, A, b):
    """The dual's value, checked against the primal's within 1e-10."""
    A, b = independent_rows(A, b)
    dual, primal = dual_value(c, A, b), primal_value(c, A, b)
    assert abs(dual - primal) <= 1e-10 * max(abs(dual), 1.0), "dual %r and primal %r disagree" % (dual, primal)
    return dual


def dual_value(c, A, b):
    """max b'l over lse(A'l - c) <= 0 by cvxopt's cp, then Newton steps on the
    conditions mu A p = b, lse = 0 (p the softmax): b'l."""
    m = A.shape[0]
    # A strictly feasible start: every column of A has a positive entry, so A'l <= -k.
    start = np.full(m, -(float(np.max(-c)) + math.log(len(c)) + 1.0))

    def F(x=None, z=None):
        if x is None:
            return 1, matrix(start)
        l = np.array(x).ravel()
        v, p = lse_parts(A, c, l)
        f, Df = matrix([float(-b @ l), v]), matrix(np.vstack([-b, A @ p]))
        if z is None:
            return f, Df
        Ap = A @ p
        return f, Df, matrix(z[1] * ((A * p) @ A.T - np.outer(Ap, Ap)))

    l = np.array(solvers.cp(F)["x"]).ravel()
    _, p = lse_parts(A, c, l)
    v = np.concatenate([l, np.linalg.lstsq((A @ p)[:, None], b, rcond=None)[0]])

    def residual(v):
        s, p = lse_parts(A, c, v[:m])
        return np.concatenate([v[m] * (A @ p) - b, [s]]), p

    for _ in range(30):
        r, p = residual(v)
        Ap = A @ p
        J = np.zeros((m + 1, m + 1))
        J[:m, :m] = v[m] * ((A * p) @ A.T - np.outer(Ap, Ap))
        J[:m, m] = J[m, :m] = Ap
        w = v + np.linalg.lstsq(J, -r, rcond=None)[0]
        if np.abs(residual(w)[0]).max() >= np.abs(r).max():
            break
        v = w
    return float(b @ v[:m])


def primal_value(c, A, b):
    """Equality-constrained Newton from a strictly positive point of A x = b (an LP
    for the largest common floor of x, at cvxopt's default tolerances)."""
    m, n = A.shape
    G = np.zeros((n + 1, n + 1))
    G[:n, :n], G[:n, n], G[n, n] = -np.eye(n), 1.0, 1.0
    h = np.zeros(n + 1)
    h[n] = 1.0
    lp = solvers.lp(matrix(np.concatenate([np.zeros(n), [-1.0]])), matrix(G), matrix(h),
                    matrix(np.hstack([A, np.zeros((m, 1))])), matrix(b), options={"show_progress": False})
    x = np.array(lp["x"]).ravel()[:n]
    f = lambda x: float((x * (c + np.log(x / x.sum()))).sum())
    for _ in range(100):
        H = np.diag(1 / x) - 1 / x.sum()
        K = np.block([[H, A.T], [A, np.zeros((m, m))]])
        dx = np.linalg.lstsq(K, np.concatenate([-(c + np.log(x / x.sum())), b - A @ x]), rcond=None)[0][:n]
        t = 1.0
        while (x + t * dx).min() <= 0:
            t /= 2
        while f(x + t * dx) > f(x) + 1e-15 * abs(f(x)) and t > 1e-14:
            t /= 2
        step = x + t * dx
        done = np.abs(step - x).max() <= 1e-16 * x.max()
        x = step
        if done:
            break
    return f(x)


def chem_model(c, A, b, form):
    term = {"column": "X( J) * ( C( J) + @LOG( X( J) / XT))",
            "split": "C( J) * X( J) + X( J) * @LOG( X( J) / XT)",
            "inline": "X( J) * ( C( J) + @LOG( X( J) / @SUM( SPECIES( K): X( K))))",
            "difference": "X( J) * ( C( J) + @LOG( X( J)) - @LOG( XT))"}[form]
    total = "" if form == "inline" else "XT = @SUM( SPECIES( J): X( J));"
    return ["SETS:", " SPECIES /1..%d/: C, X;" % A.shape[1], " ELEMENT /1..%d/: BE;" % A.shape[0],
            " ST( ELEMENT, SPECIES): AE;", "ENDSETS", "DATA:", " C = %s;" % nums(c), " BE = %s;" % nums(b),
            " AE = %s;" % nums(A), "ENDDATA", "MIN = @SUM( SPECIES( J): %s);" % term, total,
            "@FOR( ELEMENT( I): @SUM( SPECIES( J): AE( I, J) * X( J)) = BE( I));"]


def chem_cases(rng):
    c, A, b = np.array(BM_C), np.array(BM_A, float), np.array(BM_B)
    unit = reference(c, A, b)
    for power in range(-8, 5):
        yield "Bracken-McCormick totals 1e%d" % power, chem_model(c, A, b * 10.0 ** power, "column"), unit * 10.0 ** power
    for form in ("split", "inline", "difference"):
        yield "Bracken-McCormick %s" % form, chem_model(c, A, b * 1e-6, form), unit * 1e-6
    for power in (-8, -6, -3, 0, 2, 4):
        m, n = int(rng.integers(2, 4)), int(rng.integers(4, 12))
        A = rng.integers(0, 3, size=(m, n)).astype(float)
        for j in range(n):
            A[rng.integers(0, m), j] += A[:, j].sum() == 0
        b = np.round(A @ rng.uniform(0.1, 2, size=n), 4)
        c = np.round(rng.normal(size=n) * 5, 3)
        unit = reference(c, A, b)
        yield "%dx%d equilibrium totals 1e%d" % (m, n, power), chem_model(c, A, b * 10.0 ** power, "column"), \
            unit * 10.0 ** power


def ces_cases(rng):
    for k, r in enumerate([-4.0, -1.0, 0.5, 0.7663] * 2):
        n = int(rng.integers(2, 6))
        d = np.round(rng.uniform(0.2, 1.0, size=n), 3)
        p = np.array([float("%.4g" % v) for v in 10 ** rng.uniform(-2, 2, size=n)])
        B = float("%.4g" % 10 ** rng.uniform(-3, 6))
        w = (d / p) ** (1 / (1 - r))
        top = float((d * (B * w / (p @ w)) ** r).sum() ** (1 / r))
        head = ["SETS:", " GOOD /1..%d/: D, PRICE, X;" % n, "ENDSETS", "DATA:", " D = %s;" % nums(d),
                " PRICE = %s;" % nums(p), " RHO = %s;" % num(r), "ENDDATA"]
        ces = "@SUM( GOOD( I): D( I) * X( I) ^ RHO) ^ ( 1 / RHO)"
        if k < 4:
            yield "CES utility r %g budget %g" % (r, B), head + [
                "MAX = %s;" % ces, "@SUM( GOOD( I): PRICE( I) * X( I)) <= %s;" % num(B)], top
        else:
            Q = float("%.4g" % 10 ** rng.uniform(-3, 8))
            yield "CES cost r %g output %g" % (r, Q), head + [
                "MIN = @SUM( GOOD( I): PRICE( I) * X( I));", "%s >= %s;" % (ces, num(Q))], Q * B / top


def cobb_douglas_cases(rng):
    for power in (-3, 0, 2, 4, 6, 8, 9):
        n = int(rng.integers(2, 5))
        a = np.round(rng.uniform(0.1, 0.9, size=n) / n, 3)
        p = np.array([float("%.4g" % v) for v in 10 ** rng.uniform(-3, 3, size=n)])
        k = float("%.4g" % 10 ** rng.uniform(-2, 2))
        Q = 10.0 ** power
        t = ((Q / k) / float(np.prod((a / p) ** a))) ** (1 / a.sum())
        cost = " + ".join("%s * X%d" % (num(p[i]), i + 1) for i in range(n))
        output = " * ".join("X%d ^ %s" % (i + 1, num(a[i])) for i in range(n))
        yield "Cobb-Douglas cost output 1e%d" % power, ["MIN = %s;" % cost, "%s * %s >= %s;" % (num(k), output, num(Q))], \
            a.sum() * t
    yield "Cobb-Douglas cost X + Y, output 1e9", ["MIN = X + Y;", "X ^ 0.25 * Y ^ 0.125 >= 1E9;"], \
        3 * (1e9 / 2 ** 0.25) ** (8 / 3)
    for _ in range(3):
        n = int(rng.integers(2, 6))
        a = np.round(rng.uniform(0.1, 0.9, size=n) / n, 3)
        p = np.array([float("%.4g" % v) for v in 10 ** rng.uniform(-3, 3, size=n)])
        B, k = float("%.4g" % 10 ** rng.uniform(-2, 8)), float("%.4g" % 10 ** rng.uniform(-2, 3))
        top = k * float(np.prod((a / a.sum() * B / p) ** a))
        yield "Cobb-Douglas utility budget %g" % B, [
            "SETS:", " GOOD /1..%d/: ALPHA, PRICE, X;" % n, "ENDSETS", "DATA:", " ALPHA = %s;" % nums(a),
            " PRICE = %s;" % nums(p), "ENDDATA", "MAX = %s * @PROD( GOOD( I): X( I) ^ ALPHA( I));" % num(k),
            "@SUM( GOOD( I): PRICE( I) * X( I)) <= %s;" % num(B)], top


def run_zolma(zolma, lines, folder):
    text = "\n".join(["MODEL:"] + lines + ["END", "SET TERSEO 1", "SET CUTOFF 0", "SET PRECIS 16", "GO", "QUIT", ""])
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder, timeout=120).stdout
    status = re.search(r"^  ([A-Z][^\n]*solution found\.|[A-Z][^\n]*)$", out[out.find("Solving"):], re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def main():
    zolma = sys.argv[1]
    rng = np.random.default_rng(int(sys.argv[2]) if len(sys.argv) > 2 else 20261217)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for gen in (chem_cases, ces_cases, cobb_douglas_cases):
            for label, lines, want in gen(rng):
                status, got = run_zolma(zolma, lines, folder)
                near = got is not None and abs(got - want) <= 1e-7 * abs(want)
                if status != GLOBAL or not near:
                    failures += 1
                    print("%s: zolma %s %s, answer %.16g" % (label, status, got, want))
                else:
                    print("%s: %.16g, answer %.16g" % (label, got, want))
    print("%d failures" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
