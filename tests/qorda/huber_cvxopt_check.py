#!/usr/bin/env python3
"""Huber fits written with @IF against cvxopt: seeded regressions (6x2 to 40x5) with
outliers, the switch c and the data each scaled by a power of ten from 1e-3 to 1e3,
plain and weighted (weights 1e-3 to 1e3), in the forms users write: @ABS(R) #LE# c,
#LT#, #GE# with the branches swapped, the number first, R #GE# -c #AND# R #LE# c, the
residual written out in place of a column, a factor 1/2 on both pieces, and the
@SMAX form over an extra column. Each must end "Global optimal" within 1e-7 of the
Huber objective at cvxopt's fit (relative, of at least 1e-12 of the data's size),
cvxopt solving the smooth problem min sum w (u^2 + 2 c v), -u - v <= r <= u + v,
0 <= u <= c, v >= 0 in units of the data.

Look-alikes that are not convex (or not shown so by their pieces) must not be claimed:
slopes that disagree at the switch, a value that jumps there, a concave piece, and a
switch at 2c where the pieces meet at c.
Usage: huber_cvxopt_check.py ZOLMA [SEED]. cvxopt and numpy come from Debian's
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

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-13, maxiters=200))

GLOBAL = "Global optimal solution found."

# (observations, regressors, power of ten of the data, c in units of the data, weighted, form)
CLAIMED = [
    (6, 2, 0, 1.0, False, "le"),
    (12, 3, -3, 0.5, False, "lt"),
    (20, 4, 3, 0.8, False, "ge"),
    (40, 5, 0, 0.3, True, "le"),
    (25, 3, -3, 1.5, False, "swap"),
    (30, 4, 3, 0.4, True, "and"),
    (15, 2, 2, 0.6, False, "inplace"),
    (35, 5, 2, 1.0, True, "half"),
    (40, 4, 1, 0.7, True, "smax"),
    (25, 3, -3, 1.5, True, "smax"),
    (10, 3, -1, 2.0, True, "inplace"),
    (25, 3, -3, 1.5, True, "swap"),
    (35, 5, -2, 1.0, True, "half"),
]
# A look-alike's inner and outer pieces in R and c, and its switch.
UNCLAIMED = [
    ("slopes disagree", "R( I)^2", "C * @ABS( R( I))", "C"),
    ("value jumps", "R( I)^2", "2 * C * @ABS( R( I))", "C"),
    ("concave piece", "4 * C * @ABS( R( I)) - R( I)^2 - C^2", "2 * C * @ABS( R( I))", "C"),
    ("switch at 2c", "R( I)^2", "2 * C * @ABS( R( I)) - C^2", "2 * C"),
]


def num(v):
    return "%.17g" % v


def generate(rng, n, p, power, weighted):
    """Data A, Y, weights W (all 1 unless weighted), in units of 10^power."""
    scale = 10.0 ** power
    A = rng.normal(size=(n, p))
    Y = A @ rng.normal(size=p) + 0.5 * rng.normal(size=n)
    outliers = rng.choice(n, size=max(1, n // 6), replace=False)
    Y[outliers] += rng.choice([-1, 1], size=len(outliers)) * rng.uniform(3, 8, size=len(outliers))
    W = 10.0 ** rng.uniform(-3, 3, size=n) if weighted else np.ones(n)
    return A, scale * Y, W


def huber_term(form, c):
    """The term of observation I in R( I) (or the residual in place) and C."""
    r = "R( I)" if form != "inplace" else "( Y( I) - @SUM( REG( J): A( I, J) * B( J)))"
    inner, outer = "%s^2" % r, "2 * C * @ABS( %s) - C^2" % r
    if form == "le":
        return "@IF( @ABS( %s) #LE# C, %s, %s)" % (r, inner, outer)
    if form == "lt":
        return "@IF( @ABS( %s) #LT# C, %s, %s)" % (r, inner, outer)
    if form == "ge":
        return "@IF( @ABS( %s) #GE# C, %s, %s)" % (r, outer, inner)
    if form == "swap":
        return "@IF( C #GE# @ABS( %s), %s, %s)" % (r, inner, outer)
    if form == "and":
        return "@IF( %s #GE# -C #AND# %s #LE# C, %s, %s)" % (r, r, inner, outer)
    if form == "inplace":
        return "@IF( @ABS( %s) #LE# C, %s, %s)" % (r, inner, outer)
    if form == "half":
        return "@IF( @ABS( %s) #LE# C, 0.5 * %s^2, C * @ABS( %s) - 0.5 * C^2)" % (r, r, r)
    if form == "smax":
        return "( U( I)^2 + 2 * C * @SMAX( %s - U( I), U( I) - %s))" % (r, r)
    raise ValueError(form)


def zolma_model(A, Y, W, c, term):
    n, p = A.shape
    lines = ["MODEL:", "SETS:", " OBS /1..%d/: Y, R, W, U;" % n, " REG /1..%d/: B;" % p,
             " D( OBS, REG): A;", "ENDSETS", "DATA:", " C = %s;" % num(c),
             " Y = %s;" % " ".join(num(v) for v in Y), " W = %s;" % " ".join(num(v) for v in W),
             " A = %s;" % " ".join(num(v) for v in A.ravel()), "ENDDATA",
             "@FOR( OBS( I): R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)); @FREE( U( I)));",
             "@FOR( REG( J): @FREE( B( J)));",
             "MIN = @SUM( OBS( I): W( I) * %s);" % term, "END",
             "SET TERSEO 1", "SET PRECIS 16", "GO", "QUIT", ""]
    return "\n".join(lines)


def huber(r, c):
    a = np.abs(r)
    return np.where(a <= c, r * r, 2 * c * a - c * c)


def cvxopt_fit(A, Y, W, c, scale):
    """The Huber objective at cvxopt's fit (in the data's units) and cvxopt's status."""
    n, p = A.shape
    y, cs = Y / scale, c / scale
    N = p + 2 * n  # B, u, v
    P = np.zeros((N, N))
    q = np.zeros(N)
    for i in range(n):
        P[p + i, p + i] = 2 * W[i]
        q[p + n + i] = 2 * cs * W[i]
    G, h = [], []
    for i in range(n):
        row = np.zeros(N); row[:p] = -A[i]; row[p + i] = row[p + n + i] = -1; G.append(row); h.append(-y[i])
        row = np.zeros(N); row[:p] = A[i]; row[p + i] = row[p + n + i] = -1; G.append(row); h.append(y[i])
        row = np.zeros(N); row[p + n + i] = -1; G.append(row); h.append(0.0)
        row = np.zeros(N); row[p + i] = -1; G.append(row); h.append(0.0)
        row = np.zeros(N); row[p + i] = 1; G.append(row); h.append(cs)
    sol = solvers.qp(matrix(P), matrix(q), matrix(np.array(G)), matrix(np.array(h)))
    b = np.array(sol["x"]).ravel()[:p]
    return scale * scale * float(W @ huber(y - A @ b, cs)), sol["status"]


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder, timeout=120).stdout
    # The summary's status line; a message printed before it (an unproven point's) is
    # not the status.
    tail = out[out.find("Solving"):]
    status = re.search(r"^  ([A-Z][^\n]*solution found\.)$", tail, re.M) or \
        re.search(r"^  ([A-Z][^\n]*)$", tail, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def main():
    zolma = sys.argv[1]
    rng = np.random.default_rng(int(sys.argv[2]) if len(sys.argv) > 2 else 20261217)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for n, p, power, share, weighted, form in CLAIMED:
            A, Y, W = generate(rng, n, p, power, weighted)
            scale = 10.0 ** power
            c = share * scale
            want, how = cvxopt_fit(A, Y, W, c, scale)
            want *= 0.5 if form == "half" else 1.0
            status, got = run_zolma(zolma, zolma_model(A, Y, W, c, huber_term(form, c)), folder)
            near = got is not None and abs(got - want) <= 1e-7 * max(abs(want), 1e-12 * scale * scale)
            label = "%dx%d data 1e%d c %g %s%s" % (n, p, power, c, form, " weighted" if weighted else "")
            if status != GLOBAL or not near:
                failures += 1
                print("%s: zolma %s %s, cvxopt (%s) %.15g" % (label, status, got, how, want))
            else:
                print("%s: %.15g, cvxopt %.15g" % (label, got, want))
        for name, inner, outer, switch in UNCLAIMED:
            A, Y, W = generate(rng, 12, 2, 0, False)
            term = "@IF( @ABS( R( I)) #LE# %s, %s, %s)" % (switch, inner, outer)
            status, got = run_zolma(zolma, zolma_model(A, Y, W, 1.0, term), folder)
            if status == GLOBAL or "solution found" not in status:
                failures += 1
            print("%s: zolma %s %s" % (name, status, got))
    print("%d failures" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
