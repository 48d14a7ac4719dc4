#!/usr/bin/env python3
"""Semidefinite claims whose optimum sits where rounding decides: binary quadratic programs
in Shor form and a spectral norm whose optimum is 0 in units far from 1.

Binary programs: MIN sum_{i>=j} q_ij Y(i, j) + sum_i c_i Y(n+1, i) over Y = [X z; z' 1]
semidefinite with X_ii = Y(n+1, i) = z_i and z binary (@BIN), n from 2 to 4, whole data
from -5 to 5 (a third of them with no negative term, so that their optimum is 0), the
objective in units from 1e-3 to 1e3. The cone and the whole diagonal force X = z z', so
the optimum is that of the quadratic over {0, 1}^n: the reference enumerates it. Such
models once ended "Feasible" at their optimum with message 191 (their free entries off
the cone's face by rounding, and a bound of -2.8e-14 left open beside an optimum of 0).

Spectral norm at 0: MIN c T with the matrix's diagonal tied to T, an entry held at 0 and
two border rows over free columns, data spread over 1e-5..1e10 (a generated case claimed
4.6e-4 with its bound the same where T = 0 holds every row). By hand: M = 0 with the two
border rows solved for X1, X2 is a point, and each diagonal row gives T >= 0.

Each claim (status 0) must lie within 1e-7 of the reference (at 0, 1e-9 of the
objective's size: its coefficients times their columns' sizes), its printed bound never
past it by more than 1e-12 of that size, and its point hold the rows to 1e-8
and the matrix's least eigenvalue at its unit diagonal to -1e-8.
Usage: sdpopen_table_check.py ZOLMA [SEED COUNT MIN_CLAIMED]. Without numpy the check is
skipped (exit 77).
"""
import itertools
import os
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

CLAIM_SHARE, ZERO_SHARE, ROWS, CONE = 1e-7, 1e-9, 1e-8, 1e-8
# A printed bound may lie past the optimum by its sums' rounding only.
BOUND_ROUNDING = 1e-12


def shor_case(rng):
    n = int(rng.integers(2, 5))
    nonneg = rng.random() < 1 / 3
    lo = 0 if nonneg else -5
    q = {(i, j): int(rng.integers(lo, 6)) for i in range(n) for j in range(i + 1)}
    c = [int(rng.integers(lo, 6)) for _ in range(n)]
    scale = float(10.0 ** int(rng.integers(-3, 4))) if rng.random() < 0.5 else 1.0
    return dict(n=n, q=q, c=c, scale=scale)


def shor_reference(case):
    n, q, c, s = case['n'], case['q'], case['c'], case['scale']
    best = None
    for z in itertools.product((0, 1), repeat=n):
        v = sum(q[i, j] * z[i] * z[j] for (i, j) in q) + sum(c[i] * z[i] for i in range(n))
        best = v if best is None else min(best, v)
    return s * best, s * (sum(abs(v) for v in q.values()) + sum(abs(v) for v in c))


def shor_model(case):
    n, q, c, s = case['n'], case['q'], case['c'], case['scale']
    terms = [f"{s * q[i, j]!r} * Y( {i + 1}, {j + 1})" for (i, j) in q if q[i, j]]
    terms += [f"{s * c[i]!r} * Y( {n + 1}, {i + 1})" for i in range(n) if c[i]]
    rows = [f"Y( {n + 1}, {n + 1}) = 1;"]
    for i in range(n):
        rows += [f"Y( {i + 1}, {i + 1}) = Y( {n + 1}, {i + 1});", f"Y( {n + 1}, {i + 1}) = Z{i + 1}; @BIN( Z{i + 1});"]
    return f"""MODEL:
SETS: V /1..{n + 1}/; L( V, V) | &2 #LE# &1: Y; ENDSETS
MIN = {' + '.join(terms) if terms else '0 * Y( 1, 1)'};
{chr(10).join(rows)}
@FOR( L: @FREE( Y)); @POSD( Y);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'BOUND ', @FORMAT( @OBJBND(), '30.20e'), @NEWLINE( 1));
 @FOR( L( I, J): @WRITE( 'Y', I, '_', J, ' ', @FORMAT( Y( I, J), '30.20e'), @NEWLINE( 1)));
ENDCALC
END
"""


# The spectral norm case in its generated units (optimum 0; see the head).
NORM_MODEL = """MODEL:
SETS: V /1..3/; L( V, V) | &2 #LE# &1: Y; ENDSETS
MIN = 44280489644.638802 * T;
4062.3385064927811 * Y( 1, 1) - 41957.586949078956 * T = 0;
4.0396817875537577e-05 * Y( 2, 2) - 23.245729064634116 * T = 0;
15690781.424214179 * Y( 2, 1) = 0;
0.80103835702559611 * Y( 3, 3) - 30977.844381962364 * T = 0;
0.013123208024729929 * Y( 3, 1) - 1.3800067263645065e-09 * X1 + 0.0064948392056182018 * X2 = 2.784113998076033e-06;
390328.41248921206 * Y( 3, 2) + 42.366811518662821 * X1 - 25838524.634166989 * X2 = 72640.707872948726;
@FREE( T); @FREE( X1); @FREE( X2);
@FOR( L: @FREE( Y)); @POSD( Y);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'BOUND ', @FORMAT( @OBJBND(), '30.20e'), @NEWLINE( 1));
 @WRITE( 'T ', @FORMAT( T, '30.20e'), @NEWLINE( 1));
 @FOR( L( I, J): @WRITE( 'Y', I, '_', J, ' ', @FORMAT( Y( I, J), '30.20e'), @NEWLINE( 1)));
ENDCALC
END
"""
NORM_COST = 44280489644.638802
# The objective's size in the data: the cost times T's size where the border's entry of
# 0.186 is reached (sqrt(Y22 Y33) = 1.5e5 T, so T of 1e-6).
NORM_SIZE = NORM_COST * 1e-6


def run(zolma, text, folder):
    path = os.path.join(folder, 'm.zm')
    with open(path, 'w') as f:
        f.write(text)
    out = subprocess.run([zolma], input=f"TAKE {path}\nGO\nQUIT\n", capture_output=True, text=True,
                         timeout=300, cwd=folder).stdout
    status = re.search(r'STATUS\s+(\d+)', out)
    values = dict(re.findall(r'^\s*(T|BOUND|Y\d+_\d+)\s+(\S+)\s*$', out, re.M))
    return (int(status.group(1)) if status else None), {k: float(v) for k, v in values.items()}


def matrix_of(values, size):
    y = np.full((size, size), np.nan)
    for i in range(size):
        for j in range(i + 1):
            y[i, j] = y[j, i] = values.get(f"Y{i + 1}_{j + 1}", np.nan)
    return y


def cone_miss(y):
    """The least eigenvalue below 0 of y at its unit diagonal (a zero diagonal entry's row
    must be 0)."""
    d = np.diag(y)
    if d.min() < 0:
        return -d.min() / max(d.max(), 1e-300)
    live = d > 0
    if np.any(np.abs(y[~live]) > 0):
        return np.inf
    if not np.any(live):
        return 0.0
    s = 1 / np.sqrt(d[live])
    return max(0.0, -float(np.linalg.eigvalsh(y[np.ix_(live, live)] * np.outer(s, s)).min()))


def claim_faults(value, bound, ref, size):
    faults = []
    room = max(CLAIM_SHARE * abs(ref), ZERO_SHARE * size)
    if not abs(value - ref) <= room:
        faults.append(f"objective {value:.12e} for {ref:.12e}")
    if np.isfinite(bound) and not bound <= ref + BOUND_ROUNDING * max(abs(ref), size):
        faults.append(f"bound {bound:.12e} past the optimum {ref:.12e}")
    return faults


def shor_faults(case, status, values, ref, size):
    n, q, c, s = case['n'], case['q'], case['c'], case['scale']
    y = matrix_of(values, n + 1)
    if status != 0:
        return 'none', []
    if not np.all(np.isfinite(y)):
        return 'claim', ['matrix not printed']
    value = s * (sum(q[i, j] * y[i, j] for (i, j) in q) + sum(c[i] * y[n, i] for i in range(n)))
    faults = claim_faults(value, values.get('BOUND', np.nan), ref, size)
    z = y[n, :n]
    if not (np.all(np.abs(z - np.round(z)) <= 1e-9) and abs(y[n, n] - 1) <= ROWS
            and np.all(np.abs(np.diag(y)[:n] - z) <= ROWS)):
        faults.append(f"rows or whole columns missed: z {z}, diagonal {np.diag(y)}")
    if not cone_miss(y) <= CONE:
        faults.append(f"matrix {cone_miss(y):.2e} outside the cone at its unit diagonal")
    return 'claim', faults


def norm_faults(status, values):
    if status != 0:
        return 'none', []
    t = values.get('T', np.nan)
    y = matrix_of(values, 3)
    faults = claim_faults(NORM_COST * t, values.get('BOUND', np.nan), 0.0, NORM_SIZE)
    if np.all(np.isfinite(y)) and not cone_miss(y) <= CONE:
        faults.append(f"matrix {cone_miss(y):.2e} outside the cone at its unit diagonal")
    return 'claim', faults


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4701
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    least = int(sys.argv[4]) if len(sys.argv) > 4 else count + 1
    rng = np.random.default_rng(seed)
    claimed, wrong = 0, 0
    with tempfile.TemporaryDirectory() as folder:
        status, values = run(zolma, NORM_MODEL, folder)
        kind, faults = norm_faults(status, values)
        claimed += kind == 'claim'
        wrong += bool(faults)
        if faults or kind != 'claim':
            print(f"spectral norm at 0: status {status}, T {values.get('T', np.nan):.6e}"
                  f"{': wrong: ' + '; '.join(faults) if faults else ', not claimed'}")
        for k in range(count):
            case = shor_case(rng)
            ref, size = shor_reference(case)
            status, values = run(zolma, shor_model(case), folder)
            kind, faults = shor_faults(case, status, values, ref, size)
            claimed += kind == 'claim'
            wrong += bool(faults)
            if faults or kind != 'claim':
                print(f"binary {k} (n {case['n']}, units {case['scale']:g}): status {status}, reference {ref:.6e}"
                      f"{': wrong: ' + '; '.join(faults) if faults else ', not claimed'}")
    print(f"{claimed} of {count + 1} claimed (at least {least}), {wrong} answers wrong")
    return 0 if wrong == 0 and claimed >= least else 1


if __name__ == '__main__':
    sys.exit(main())
