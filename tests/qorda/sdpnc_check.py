#!/usr/bin/env python3
"""Nearest correlation fits against numpy: MIN the sum of (X_ij - C_ij)^2 below the
diagonal, X_ii = U, X semidefinite, with C a seeded noisy correlation matrix (a matrix of
rank below n, off-diagonal noise of 1e-3 to 3e-2, rounded to 6 digits) written in units U
of 1e-6, 1e-3, 1, 1e3 and 1e6. The optima lie far below the data (1e-6 to 1e-3 of U^2,
one seed's C is itself a correlation matrix: optimum 0), where the squares' terms cancel.

The reference is the optimum of the same data scaled to U = 1: a semismooth Newton method
on the problem's dual (numpy), whose primal value (a semidefinite matrix with unit
diagonal) and dual bound must agree to 1e-8 before it is used, and which cvxopt's cone
solver on the epigraph form (t >= ||x - c|| as a second-order cone) must confirm to 1e-6.
Every fit must be claimed ("Global optimal", status 0), its objective within 1e-7 of the
reference (1e-7 of the data's size U^2 n(n-1)/2 where the optimum is 0), its matrix
semidefinite to 1e-9 of U in numpy's eigenvalues.
Usage: sdpnc_check.py ZOLMA. Without numpy and cvxopt the check is skipped (exit 77).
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

UNITS = [1e-6, 1e-3, 1.0, 1e3, 1e6]
# Seeds whose fits main ended unproven or claimed outside 1e-7 at some unit; 5011's C is
# a correlation matrix already.
SEEDS = [5000, 5001, 5002, 5004, 5005, 5008, 5011, 5012]


def correlation_like(seed):
    rng = np.random.default_rng(seed)
    n = int(rng.integers(4, 11))
    k = int(rng.integers(1, n))
    a = rng.standard_normal((n, k))
    r = a @ a.T
    d = np.sqrt(np.diag(r))
    r = r / np.outer(d, d)
    sigma = 10 ** rng.uniform(-3, -1.5)
    e = np.tril(rng.standard_normal((n, n)) * sigma, -1)
    c = np.clip(r + e + e.T, -1, 1)
    np.fill_diagonal(c, 1.0)
    return np.round(c, 6)


def model(c, u):
    n = len(c)
    vals = ['%.17g' % (c[i, j] * u) for i in range(n) for j in range(i + 1)]
    data = '\n'.join(' '.join(vals[s:s + 6]) for s in range(0, len(vals), 6))
    return f"""MODEL:
SETS:
N/1..{n}/;
L(N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
C =
{data};
ENDDATA
MIN = @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = {'%.17g' % u});
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @FOR( L( I, J): @WRITE( 'X ', I, ' ', J, ' ', @FORMAT( X( I, J), '30.20e'), @NEWLINE( 1)));
ENDCALC
END
"""


def project(g):
    lam, p = np.linalg.eigh(g)
    return (p * np.maximum(lam, 0)) @ p.T, lam, p


def jacobian(lam, p):
    """The generalized Jacobian of diag(projection(C + diag(y))) in y."""
    n = len(lam)
    lp = np.maximum(lam, 0)
    om = np.zeros((n, n))
    for i in range(n):
        for j in range(n):
            if lam[i] > 0 and lam[j] > 0:
                om[i, j] = 1.0
            elif (lam[i] > 0) != (lam[j] > 0):
                om[i, j] = (lp[i] - lp[j]) / (lam[i] - lam[j])
    return np.array([np.diag(p @ (om * np.outer(p[k], p[k])) @ p.T) for k in range(n)]).T


def newton_optimum(c):
    """Primal value and dual bound of min 1/2 ||X - C||_F^2, diag X = 1, X psd (the sum
    below the diagonal, the diagonals being equal)."""
    n = len(c)
    y = np.zeros(n)

    def theta(v):
        x, _, _ = project(c + np.diag(v))
        return 0.5 * (x * x).sum() - v.sum()

    for _ in range(100):
        x, lam, p = project(c + np.diag(y))
        f = np.diag(x) - 1.0
        if np.abs(f).max() < 1e-15:
            break
        h = np.linalg.solve(jacobian(lam, p) + 1e-14 * np.eye(n), -f)
        t, t0 = 1.0, theta(y)
        while t > 1e-10 and theta(y + t * h) > t0:
            t *= 0.5
        y = y + t * h
    x, _, _ = project(c + np.diag(y))
    d = np.sqrt(np.diag(x))
    xs = x / np.outer(d, d)  # semidefinite, unit diagonal: a feasible point
    low = np.tril_indices(n, -1)
    primal = ((xs - c)[low] ** 2).sum()
    dual = y.sum() - 0.5 * (x * x).sum() + 0.5 * (c * c).sum()
    return primal, dual


def cvxopt_optimum(c):
    n = len(c)
    pairs = [(i, j) for i in range(n) for j in range(i)]
    m = len(pairs)
    gq = np.zeros((m + 1, m + 1))
    hq = np.zeros(m + 1)
    gq[0, m] = -1.0
    gs = np.zeros((n * n, m + 1))
    for k, (i, j) in enumerate(pairs):
        gq[1 + k, k] = -1.0
        hq[1 + k] = -c[i, j]
        gs[i * n + j, k] = gs[j * n + i, k] = -1.0
    g = matrix(np.vstack([gq, gs]))
    h = matrix(np.concatenate([hq, np.eye(n).reshape(-1)]))
    # The tightest tolerances cvxopt reaches: tighter ones can break its scaling update.
    for tol in (1e-12, 1e-11, 1e-10, 1e-9):
        solvers.options.update(dict(show_progress=False, abstol=tol, reltol=tol,
                                    feastol=min(1e-9, 10 * tol), maxiters=200))
        try:
            sol = solvers.conelp(matrix([0.0] * m + [1.0]), g, h,
                                 dims={'l': 0, 'q': [m + 1], 's': [n]})
        except (ArithmeticError, ValueError):
            continue
        if sol['status'] == 'optimal':
            return sol['primal objective'] ** 2
    return None


def fit(zolma, text, folder):
    """The status and the entries of X zolma ends a fit with."""
    with open(f"{folder}/fit.zm", "w") as f:
        f.write(text)
    out = subprocess.run([zolma], input=f"TAKE {folder}/fit.zm\nGO\nQUIT\n", capture_output=True,
                         text=True, cwd=folder, timeout=120).stdout
    status = re.search(r"STATUS\s+(\S+)", out)
    entries = re.findall(r"X\s+(\d+)\s+(\d+)\s+(\S+)", out)
    return (int(float(status.group(1))) if status else None), entries


def check(zolma, seed, folder):
    c = correlation_like(seed)
    n = len(c)
    primal, dual = newton_optimum(c)
    size = n * (n - 1) / 2
    if abs(primal - dual) > 1e-8 * max(primal, 1e-7 * size):
        return [f"seed {seed}: the reference did not converge ({primal:.12e}, {dual:.12e})"]
    confirmed = cvxopt_optimum(c)
    if confirmed is None or abs(confirmed - primal) > 1e-6 * max(primal, 1e-7 * size):
        return [f"seed {seed}: cvxopt does not confirm the reference {primal:.12e}"]
    faults = []
    for u in UNITS:
        status, entries = fit(zolma, model(c, u), folder)
        if status != 0 or len(entries) != n * (n + 1) // 2:
            faults.append(f"seed {seed} unit {u:g}: status {status}, no claim")
            continue
        x = np.zeros((n, n))
        for i, j, v in entries:
            x[int(i) - 1, int(j) - 1] = x[int(j) - 1, int(i) - 1] = float(v)
        # The optimum in units u: the data written are c * u rounded, so the reference is
        # taken of them as written.
        cu = np.array([[float('%.17g' % (c[i, j] * u)) for j in range(n)] for i in range(n)])
        ref = newton_optimum(cu / u)[0] * u * u if primal > 0 else 0.0
        low = np.tril_indices(n, -1)
        got = ((x - cu)[low] ** 2).sum()
        allowed = 1e-7 * max(ref, 1e-7 * size * u * u) if ref > 1e-7 * size * u * u \
            else 1e-7 * size * u * u
        least = np.linalg.eigvalsh(x).min()
        if abs(got - ref) > allowed or least < -1e-9 * u or np.abs(np.diag(x) - u).max() > 1e-12 * u:
            faults.append(f"seed {seed} unit {u:g}: claimed {got:.12e}, optimum {ref:.12e}, "
                          f"least eigenvalue {least:.2e}")
    return faults


def main():
    zolma = sys.argv[1]
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for seed in SEEDS:
            faults += check(zolma, seed, folder)
    for f in faults:
        print(f)
    print(f"{len(SEEDS) * len(UNITS) - len(faults)} of {len(SEEDS) * len(UNITS)} fits proven "
          "within 1e-7 of the optimum")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
