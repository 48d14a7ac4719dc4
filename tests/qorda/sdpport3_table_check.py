#!/usr/bin/env python3
"""Bordered portfolios whose return row is an EQUALITY: MIN T with [I, L'W; (L'W)', T]
positive semidefinite, a budget row, R'W = TARGET and, in about half of them, a sector
row S'W = 0.5 (equalities too), caps on the weights; n from 3 to 8 assets, L in units u
(T in u^2) and the returns in units r, each seeded model in four unit systems. The
reference is cvxopt's quadratic program min ||L'W||^2 over the same rows in units 1
(tolerances 1e-13), times u^2; a seed whose rows leave no point is skipped.

Every claim ("Global optimal", status 0) must lie within 1e-7 of the reference, its
bound (@OBJBND) must not pass the reference by more than 1e-9 of it, its rows hold to
1e-7 of their own terms, its weights their caps and its matrix be positive semidefinite
to 1e-9 once scaled to a unit diagonal. A point answered without a claim must still
hold its rows to 1e-6 of their terms. At least MIN_CLAIMED runs must be claimed.

The first LIMITED models (units 1) run again under SET ITRLIM 12, 16, 24 and 48: a run
cut short by the limit must not be claimed (status 0 only when it ends within the
limit and is right as above), and a point it keeps must hold its rows to 1e-7 of their
terms, its weights their caps, its matrix the cone to 1e-9 at a unit diagonal, and so
lie on the feasible side: T no more than 1e-12 of it below the reference.
Each model of sdpport3_models (reference and sense on its first line, cvxopt) must be
claimed within 1e-7 of its reference, its matrix semidefinite to 1e-9 of its diagonal.
Usage: sdpport3_table_check.py ZOLMA [SEED COUNT MIN_CLAIMED LIMITED]. Without numpy and
cvxopt the check is skipped (exit 77).
"""
import glob
import os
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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sdpport_table_check as port  # noqa: E402 (number format, row misses)

g = port.g
MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sdpport3_models')
UNITS = [(1.0, 1.0), (1e-6, 1.0), (1e-3, 1e2), (1e2, 1e-2)]
# A claim's rows hold to this share of their own terms (as a claim's own test takes them).
ROW_SHARE = 1e-7


def generate(rng):
    """Returns, factor L, target, cap and sector (or None) of one portfolio."""
    n = int(rng.integers(3, 9))
    lf = np.tril(rng.normal(0.0, 0.05, (n, n)), -1) + np.diag(rng.uniform(0.05, 0.12, n))
    ret = np.round(rng.uniform(0.03, 0.15, n), 4)
    target = float(np.round(np.sort(ret)[n // 2] + 0.005, 4))
    cap = float(rng.choice([0.4, 0.6, 1.0]))
    sector = None
    if rng.random() < 0.5:
        sector = (rng.random(n) < 0.5).astype(float)
        sector[0] = 1.0
    return ret, lf, target, cap, sector


def reference(ret, lf, target, cap, sector):
    """cvxopt's optimum of ||L'W||^2 in units 1, or None when it proves none."""
    n = len(ret)
    solvers.options.update({'show_progress': False, 'abstol': 1e-13, 'reltol': 1e-13,
                            'feastol': 1e-13, 'maxiters': 200})
    a = [np.ones(n), ret] + ([sector] if sector is not None else [])
    b = [1.0, target] + ([0.5] if sector is not None else [])
    try:
        sol = solvers.qp(matrix(2.0 * lf @ lf.T), matrix(np.zeros(n)),
                         matrix(np.vstack([-np.eye(n), np.eye(n)])),
                         matrix(np.concatenate([np.zeros(n), np.full(n, cap)])),
                         matrix(np.array(a)), matrix(np.array(b)))
    except (ValueError, ArithmeticError):
        return None
    if sol['status'] != 'optimal':
        return None
    w = np.array(sol['x']).ravel()
    return float(w @ lf @ lf.T @ w)


def model(ret, lf, target, cap, sector, u, r):
    n = len(ret)
    rows = [' + '.join(f"W{i + 1}" for i in range(n)) + ' = 1;',
            '[RET] ' + ' + '.join(f"{g(r * ret[i])} * W{i + 1}" for i in range(n)) + f' = {g(r * target)};']
    if sector is not None:
        rows.append(' + '.join(f"W{i + 1}" for i in range(n) if sector[i]) + ' = 0.5;')
    for i in range(n):
        for j in range(i + 1):
            rows.append(f"M( {i + 1}, {j + 1}) = {1 if i == j else 0};")
    for j in range(n):
        terms = ''.join(f" - {g(u * lf[p, j])} * W{p + 1}" for p in range(n) if lf[p, j] != 0.0)
        rows.append(f"M( {n + 1}, {j + 1}){terms} = 0;")
    rows.append(f"M( {n + 1}, {n + 1}) - T = 0;")
    bounds = ' '.join(f"@BND( 0, W{i + 1}, {g(cap)});" for i in range(n))
    writes = ' '.join(f"@WRITE( 'W{i + 1} ', @FORMAT( W{i + 1}, '30.20e'), @NEWLINE( 1));"
                      for i in range(n))
    writes += ' @FOR( LM( I, J): @WRITE( \'M\', I, \'_\', J, \' \', @FORMAT( M( I, J), \'30.20e\'), @NEWLINE( 1)));'
    return f"""MODEL:
SETS: V /1..{n + 1}/; LM( V, V) | &2 #LE# &1: M; ENDSETS
MIN = T;
{chr(10).join(rows)}
@FOR( LM: @FREE( M));
{bounds}
@FREE( T);
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'BOUND ', @FORMAT( @OBJBND(), '30.20e'), @NEWLINE( 1));
 @WRITE( 'T ', @FORMAT( T, '30.20e'), @NEWLINE( 1));
 {writes}
ENDCALC
END
"""


def run(zolma, text, folder, limit=None):
    path = f"{folder}/m.zm"
    with open(path, 'w') as f:
        f.write(text)
    head = f"SET ITRLIM {limit}\n" if limit else ""
    out = subprocess.run([zolma], input=f"{head}TAKE {path}\nGO\nQUIT\n", capture_output=True, text=True,
                         timeout=600, cwd=folder).stdout
    status = re.search(r'STATUS\s+(\d+)', out)
    values = dict(re.findall(r'^\s*(T|BOUND|W\d+|M\d+_\d+)\s+(\S+)\s*$', out, re.M))
    return (int(status.group(1)) if status else None), {k: float(v) for k, v in values.items()}


def row_faults(ret, lf, target, cap, sector, u, r, values, share):
    """The rows (to share of their own terms) and caps the point misses."""
    n = len(ret)
    w = np.array([values.get(f"W{i + 1}", np.nan) for i in range(n)])
    t = values.get('T', np.nan)
    mat = np.full((n + 1, n + 1), np.nan)
    for i in range(n + 1):
        for j in range(i + 1):
            mat[i, j] = mat[j, i] = values.get(f"M{i + 1}_{j + 1}", np.nan)
    rows = [('budget', list(w), 1.0, 0.0), ('return', list(r * ret * w), r * target, 0.0)]
    if sector is not None:
        rows.append(('sector', list(sector * w), 0.5, 0.0))
    # A border row is measured against its terms and, for weights at 0 to rounding, a
    # millionth of its coefficients times the cap.
    rows += [(f"border {j + 1}", [mat[n, j]] + list(-u * lf[:, j] * w), 0.0,
              1e-6 * cap * float(np.abs(u * lf[:, j]).sum())) for j in range(n)]
    rows += [('corner', [mat[n, n], -t], 0.0, 0.0)]
    faults = []
    for name, terms, rhs, floor in rows:
        miss = abs(sum(terms) - rhs) / (sum(abs(v) for v in terms) + abs(rhs) + floor)
        if not miss <= share:
            faults.append(f"{name} off by {miss:.2e} of its terms")
    if not (w.min() >= -share * cap and w.max() <= cap * (1.0 + share)):
        faults.append(f"weights outside [0, {cap}]: {w.min():.3e} {w.max():.3e}")
    return faults, mat


def matrix_faults(mat):
    diag = np.abs(np.diag(mat))
    scale = 1.0 / np.sqrt(np.maximum(diag, 1e-6 * diag.max()))
    least = float(np.linalg.eigvalsh(mat * np.outer(scale, scale)).min())
    return [] if least >= -1e-9 else [f"matrix least eigenvalue {least:.2e} at a unit diagonal"]


def claim_faults(case, u, r, ref, values):
    """What a claim gets wrong: objective, bound, rows, caps, matrix."""
    faults, mat = row_faults(*case, u, r, values, ROW_SHARE)
    t, bound = values.get('T', np.nan), values.get('BOUND', np.nan)
    if not abs(t - ref) <= 1e-7 * abs(ref):
        faults.append(f"T {t:.12e} for {ref:.12e}")
    if not bound <= ref * (1.0 + 1e-9):
        faults.append(f"bound {bound:.12e} past {ref:.12e}")
    return faults + matrix_faults(mat)


def limited_faults(case, ref, status, values):
    """What a run under an iteration limit gets wrong (units 1)."""
    if status == 0:
        return claim_faults(case, 1.0, 1.0, ref, values)
    if 'T' not in values:
        return []
    faults, mat = row_faults(*case, 1.0, 1.0, values, ROW_SHARE)
    if not values['T'] >= ref * (1.0 - 1e-12):
        faults.append(f"T {values['T']:.12e} below the optimum {ref:.12e}")
    return faults + matrix_faults(mat)


def limited(zolma, folder, cases):
    """Each case under each iteration limit: the number of wrong answers."""
    wrong = 0
    for k, (case, base) in enumerate(cases):
        for limit in (12, 16, 24, 48):
            status, values = run(zolma, model(*case, 1.0, 1.0), folder, limit)
            faults = limited_faults(case, base, status, values)
            print(f"limited model {k} ITRLIM {limit}: status {status}, T {values.get('T', np.nan):.12e} "
                  f"for {base:.12e}{': wrong: ' + '; '.join(faults) if faults else ''}")
            wrong += bool(faults)
    return wrong


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 7101
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    least = int(sys.argv[4]) if len(sys.argv) > 4 else count * len(UNITS)
    limited_count = int(sys.argv[5]) if len(sys.argv) > 5 else 0
    rng = np.random.default_rng(seed)
    wrong, tally, cases = 0, {units: [0, 0, 0] for units in UNITS}, []
    with tempfile.TemporaryDirectory() as folder:
        k = 0
        while k < count:
            case = generate(rng)
            base = reference(*case)
            if base is None:
                continue
            cases.append((case, base))
            for u, r in UNITS:
                status, values = run(zolma, model(*case, u, r), folder)
                ref = base * u * u
                if status == 0:
                    faults = claim_faults(case, u, r, ref, values)
                    tally[(u, r)][0] += 1
                elif status in (4, 8) and 'T' in values:
                    faults = row_faults(*case, u, r, values, 1e-6)[0]
                    tally[(u, r)][1] += 1
                    print(f"model {k} (n {len(case[0])}) u {u:g} r {r:g}: status {status}, no claim, "
                          f"T {values['T']:.12e} for {ref:.12e}")
                else:
                    faults = []
                    tally[(u, r)][2] += 1
                    print(f"model {k} u {u:g} r {r:g}: status {status}, no answer (reference {ref:.12e})")
                if faults:
                    wrong += 1
                    print(f"model {k} u {u:g} r {r:g}: status {status}, wrong: {'; '.join(faults)}")
            k += 1
        wrong += limited(zolma, folder, cases[:limited_count])
        for path in sorted(glob.glob(os.path.join(MODELS, '*.zm'))):
            claim, faults = port.named_faults(zolma, path, folder)
            if faults or not claim:
                wrong += 1
                print(f"{os.path.basename(path)}: {'; '.join(faults) if faults else 'not claimed'}")
    claimed = sum(v[0] for v in tally.values())
    for (u, r), (c, f, none) in tally.items():
        print(f"units L {u:g}, returns {r:g}: {c} claimed, {f} without a claim, {none} without an answer")
    print(f"{claimed} of {count * len(UNITS)} claimed (at least {least}), {wrong} answers wrong")
    return 0 if wrong == 0 and claimed >= least else 1


if __name__ == '__main__':
    sys.exit(main())
