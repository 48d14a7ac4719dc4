#!/usr/bin/env python3
"""Semidefinite models on ordinary data far from 1, each against an answer zolma does not
give: a table of named models (closed forms, numpy, cvxopt on the same model at size 1)
and 40 generated ones of 2 x 2 to 4 x 4 with entries from 1e-8 to 1e8 (seeded):

  spread   MAX M21, M11 = a, M22 = b, entries free: sqrt(a b) by hand;
  mineig   MAX T, M = A - T I (A symmetric in units u), a cap on T: numpy's least
           eigenvalue of A;
  diag     MIN C.X, X_ii = d_i, X psd: cvxopt on D^-1/2 X D^-1/2 with a unit diagonal.

Every answer claimed ("Global optimal", status 0) must lie within 1e-6 of the reference
(of its size, or of the data's where the reference is far below them): no false claim.
Every model must be answered with a claim. Prints the count answered and right.
Usage: sdpnum_table_check.py ZOLMA. Without numpy and cvxopt the check is skipped (exit 77).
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

SEED = 6400
COUNT = 40


def g(v):
    return '%.17g' % v


def spread(a, b):
    text = f"""MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MAX = M( 2, 1); M( 1, 1) = {g(a)}; M( 2, 2) = {g(b)};
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'VALUE ', @FORMAT( M( 2, 1), '30.20e'), @NEWLINE( 1));
ENDCALC
END
"""
    return text, math.sqrt(a * b), math.sqrt(a * b)


def mineig(a, cap):
    n = len(a)
    rows = []
    for i in range(n):
        for j in range(i + 1):
            t = ' + T' if i == j else ''
            rows.append(f"M( {i + 1}, {j + 1}){t} = {g(a[i, j])};")
    text = f"""MODEL:
SETS: N /1..{n}/; L( N, N) | &2 #LE# &1: M; ENDSETS
MAX = T;
{chr(10).join(rows)}
@FOR( L: @FREE( M));
@BND( -{g(cap)}, T, {g(cap)});
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'VALUE ', @FORMAT( T, '30.20e'), @NEWLINE( 1));
ENDCALC
END
"""
    ref = float(np.linalg.eigvalsh(a).min())
    return text, ref, float(np.abs(a).max())


def diag_fit(c, d):
    """MIN C.X with X_ii = d_i: X = D Z D, D = diag(sqrt(d)), Z with a unit diagonal."""
    n = len(c)
    s = np.sqrt(d)
    cz = c * np.outer(s, s)
    size = np.abs(cz).max()
    # cvxopt: variables the entries of Z below the diagonal; Z = I + sum z_ij E_ij psd.
    pairs = [(i, j) for i in range(n) for j in range(i)]
    cost = matrix([2 * cz[i, j] / size for i, j in pairs])
    gs = np.zeros((n * n, len(pairs)))
    for k, (i, j) in enumerate(pairs):
        gs[i * n + j, k] = gs[j * n + i, k] = -1.0
    ref = None
    # The tightest tolerances cvxopt reaches: tighter ones can break its scaling update.
    for tol in (1e-12, 1e-11, 1e-10, 1e-9):
        solvers.options.update(dict(show_progress=False, abstol=tol, reltol=tol,
                                    feastol=min(1e-9, 10 * tol), maxiters=200))
        try:
            sol = solvers.sdp(cost, Gs=[matrix(gs)], hs=[matrix(np.eye(n))])
        except (ArithmeticError, ValueError):
            continue
        if sol['status'] == 'optimal':
            ref = sol['primal objective'] * size + np.trace(cz)
            break
    objective = ' + '.join(f"{g(c[i, j] * (1 if i == j else 2))} * X( {i + 1}, {j + 1})"
                           for i in range(n) for j in range(i + 1))
    fixed = '\n'.join(f"X( {i + 1}, {i + 1}) = {g(d[i])};" for i in range(n))
    text = f"""MODEL:
SETS: N /1..{n}/; L( N, N) | &2 #LE# &1: X; ENDSETS
[OBJ] MIN = F;
[DEF] F = {objective};
{fixed}
@FOR( L: @FREE( X));
@FREE( F);
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'VALUE ', @FORMAT( F, '30.20e'), @NEWLINE( 1));
ENDCALC
END
"""
    return text, ref, float(np.abs(c * np.outer(d, d) ** 0.5).sum())


def named():
    """The reported models: spread diagonals, and least eigenvalues with a cap of 1E15."""
    a = np.array([[1.2312140240571951E-06, 1.363010631226513E-06, -1.771522917606165E-07],
                  [1.363010631226513E-06, 2.8795255067654175E-07, -2.6691024780416739E-08],
                  [-1.771522917606165E-07, -2.6691024780416739E-08, 3.2616712506591485E-07]])
    return [("spread 1.12E4 / 1.29E-8", spread(1.12E4, 1.29E-8)),
            ("spread 1.63E-8 / 1.02E6", spread(1.63E-8, 1.02E6)),
            ("spread 1 / 4E-4", spread(1.0, 4E-4)),
            ("least eigenvalue in 1e-6, cap 1E15", mineig(a, 1E15)),
            ("least eigenvalue in 1e6, cap 1E15", mineig(a * 1e12, 1E15))]


def generated():
    rng = np.random.default_rng(SEED)
    cases = []
    for k in range(COUNT):
        kind = k % 3
        if kind == 0:
            a, b = 10 ** rng.uniform(-8, 8, 2)
            cases.append((f"spread {a:.3g} / {b:.3g}", spread(float('%.6g' % a), float('%.6g' % b))))
        elif kind == 1:
            n = int(rng.integers(2, 5))
            u = 10 ** rng.uniform(-8, 8)
            r = rng.standard_normal((n, n))
            a = np.round((r + r.T) / 2, 4) * u
            a = np.array([[float(g(v)) for v in row] for row in a])
            cases.append((f"mineig n {n} unit {u:.3g}", mineig(a, 1e3 * u * 10 ** rng.uniform(0, 12))))
        else:
            n = int(rng.integers(2, 5))
            d = np.array([float('%.4g' % v) for v in 10 ** rng.uniform(-8, 8, n)])
            c = np.round(rng.standard_normal((n, n)), 4)
            c = (c + c.T) / 2
            c = c / np.sqrt(np.outer(d, d))  # costs in the units of the entries they price
            c = np.array([[float('%.6g' % v) for v in row] for row in c])
            cases.append((f"diag n {n}", diag_fit(c, d)))
    return cases


def answer(zolma, text, folder):
    with open(f"{folder}/m.zm", "w") as f:
        f.write(text)
    out = subprocess.run([zolma], input=f"TAKE {folder}/m.zm\nGO\nQUIT\n", capture_output=True,
                         text=True, cwd=folder, timeout=120).stdout
    status = re.search(r"STATUS\s+(\S+)", out)
    value = re.search(r"VALUE\s+(\S+)", out)
    return (int(float(status.group(1))) if status else None), (float(value.group(1)) if value else None)


def main():
    zolma = sys.argv[1]
    cases = named() + generated()
    answered = right = 0
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for name, (text, ref, data) in cases:
            if ref is None:
                faults.append(f"{name}: no reference")
                continue
            status, value = answer(zolma, text, folder)
            if status != 0 or value is None:
                faults.append(f"{name}: status {status}, no claim (reference {ref:.12e})")
                continue
            answered += 1
            if abs(value - ref) <= 1e-6 * max(abs(ref), 1e-3 * data):
                right += 1
            else:
                faults.append(f"{name}: claimed {value:.12e}, reference {ref:.12e}")
    for f in faults:
        print(f)
    print(f"{answered} of {len(cases)} answered with a claim, {right} of them right")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
