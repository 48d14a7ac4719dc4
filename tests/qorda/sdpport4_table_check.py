#!/usr/bin/env python3
"""Bordered portfolios at many scales: MIN T with [I, L'W; (L'W)', T] positive
semidefinite, a budget, a return row (a floor or an equality), caps on the weights and,
in some, a far cap on T; seeded models of 3 to 40 assets, some with an asset repeated (a
flat direction: two equal columns), L written in units u from 1e-6 to 1e6 (T in u^2) and
the returns as fractions or in percent. The reference is cvxopt's quadratic program
min W'LL'W over the same rows in units 1 (tolerances 1e-13), its active set then solved
exactly (its multipliers' signs and slopes checked), times u^2; a seed whose rows leave
no point is skipped.

A claim ("Global optimal", status 0) must lie within 1e-7 of the reference, hold its rows
to 1e-8 of their own terms, its weights their caps, and its matrix must be positive
semidefinite to 1e-9 once scaled to its own unit diagonal (a corner T of 1e-16 beside
entries of 1 too). Every printed bound (@OBJBND), claimed or not, must not pass the
reference by more than 1e-10 of it. A point answered without a claim must hold its rows
to 1e-6 of their terms and its matrix the cone to 1e-9 at a unit diagonal (each entry of
it at least 1e-6 of the largest). At least MIN_CLAIMED runs must be claimed, and each
portfolio of sdpport4_models (its data as JSON) must be claimed and right as above.
Usage: sdpport4_table_check.py ZOLMA [SEED COUNT MIN_CLAIMED MOST_ASSETS] (models of more
assets than MOST_ASSETS are drawn and passed over). Without numpy and cvxopt the check
is skipped (exit 77).
"""
import glob
import json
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

MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sdpport4_models')
# A claim's rows hold to this share of their own terms; a point without a claim to the other.
CLAIM_ROWS, POINT_ROWS = 1e-8, 1e-6
# A claim's objective against the reference; a bound's room past it (the reference is
# solved exactly on its active set, so this is the rounding of that solve).
CLAIM_SHARE, BOUND_ROOM = 1e-7, 1e-10
# The matrix's least eigenvalue once scaled to a unit diagonal.
CONE = 1e-9


def g(v):
    return '%.17g' % v


def generate(rng):
    """One portfolio: returns, factor L (row p: asset p's loadings), cap, return row's
    sense and target, a cap on T (as a multiple of the largest variance) or None, and the
    units of L and of the returns."""
    n = int(rng.choice([3, 4, 5, 6, 7, 8, 10, 12, 16, 24, 40], p=[.12, .12, .12, .1, .1, .1, .08, .08, .08, .06, .04]))
    lf = np.tril(rng.normal(0.0, 0.04, (n, n)), -1) + np.diag(rng.uniform(0.05, 0.12, n))
    ret = np.round(rng.uniform(0.03, 0.15, n), 4)
    if n >= 4 and rng.random() < 0.25:  # an asset repeated: two equal columns of the rows
        p, q = rng.choice(n, 2, replace=False)
        lf[q], ret[q] = lf[p], ret[p]
    cap = float(rng.choice([c for c in (0.3, 0.5, 1.0) if c * n >= 1.2]))
    best, left = 0.0, 1.0  # the largest return the caps allow
    for r in sorted(ret, reverse=True):
        take = min(cap, left)
        best += take * r
        left -= take
    sense = '=' if rng.random() < 0.4 else '>='
    target = float(np.round(ret.mean() + rng.uniform(0.1, 0.7) * (best - ret.mean()), 5))
    tcap = float(rng.choice([1.5, 10.0, 1e3])) if rng.random() < 0.3 else None
    u = float('%.4g' % 10.0 ** rng.uniform(-6.0, 6.0)) if rng.random() < 0.7 else 10.0 ** int(rng.integers(-6, 7))
    r = 100.0 if rng.random() < 0.5 else 1.0
    return dict(ret=ret, lf=lf, cap=cap, sense=sense, target=target, tcap=tcap, u=u, r=r)


def exact_on_active_set(v, ret, cap, sense, target, w):
    """The optimum solved again on the active set of cvxopt's w (weights at 0 or their cap,
    the floor when it holds), or None when its multipliers do not bear that set out."""
    n = len(ret)
    at0 = w <= 1e-7
    atcap = w >= cap - 1e-7
    free = ~(at0 | atcap)
    fixed = np.where(atcap, cap, 0.0)
    for floor_active in ([True] if sense == '=' else [False, True]):
        rows = [np.ones(n)] + ([ret] if floor_active else [])
        rhs = [1.0] + ([target] if floor_active else [])
        a = np.array(rows)
        af = a[:, free]
        b = np.array(rhs) - a[:, ~free] @ fixed[~free]
        k, m = int(free.sum()), len(rows)
        kkt = np.block([[2.0 * v[np.ix_(free, free)], -af.T], [af, np.zeros((m, m))]])
        side = np.concatenate([-2.0 * v[np.ix_(free, ~free)] @ fixed[~free], b])
        try:
            sol = np.linalg.lstsq(kkt, side, rcond=None)[0]
        except np.linalg.LinAlgError:
            continue
        x = fixed.copy()
        x[free] = sol[:k]
        lam = sol[k:]
        grad = 2.0 * v @ x - a.T @ lam
        scale = np.abs(2.0 * v).sum() + 1.0
        ok = (x.min() >= -1e-12 and x.max() <= cap + 1e-12 and abs(x.sum() - 1.0) <= 1e-12
              and (ret @ x >= target - 1e-12 if sense == '>=' else abs(ret @ x - target) <= 1e-12)
              and np.all(np.abs(grad[free]) <= 1e-9 * scale)
              and np.all(grad[at0] >= -1e-9 * scale) and np.all(grad[atcap] <= 1e-9 * scale)
              and (sense == '=' or not floor_active or lam[1] >= -1e-12))
        if ok:
            return float(x @ v @ x)
    return None


def reference(case):
    """The optimum of W'LL'W in units 1, or None when cvxopt proves none or the active set
    does not bear it out."""
    ret, lf, cap, sense, target = case['ret'], case['lf'], case['cap'], case['sense'], case['target']
    n = len(ret)
    v = lf @ lf.T
    solvers.options.update({'show_progress': False, 'abstol': 1e-13, 'reltol': 1e-13,
                            'feastol': 1e-13, 'maxiters': 200})
    gs, hs = [-np.eye(n), np.eye(n)], [np.zeros(n), np.full(n, cap)]
    a, b = [np.ones(n)], [1.0]
    if sense == '=':
        a.append(ret)
        b.append(target)
    else:
        gs.insert(0, -ret[None, :])
        hs.insert(0, [-target])
    try:
        sol = solvers.qp(matrix(2.0 * v), matrix(np.zeros(n)), matrix(np.vstack(gs)),
                         matrix(np.concatenate([np.ravel(h) for h in hs])), matrix(np.array(a)),
                         matrix(np.array(b)))
    except (ValueError, ArithmeticError):
        return None
    if sol['status'] not in ('optimal', 'unknown') or sol['x'] is None:  # unknown: 1e-13 not reached
        return None
    return exact_on_active_set(v, ret, cap, sense, target, np.array(sol['x']).ravel())


def model(case):
    ret, lf, cap, u, r = case['ret'], case['lf'], case['cap'], case['u'], case['r']
    n = len(ret)
    rows = [' + '.join(f"W{i + 1}" for i in range(n)) + ' = 1;',
            ' + '.join(f"{g(r * ret[i])} * W{i + 1}" for i in range(n)) + f" {case['sense']} {g(r * case['target'])};"]
    for i in range(n):  # the identity block
        for j in range(i + 1):
            rows.append(f"M( {i + 1}, {j + 1}) = {1 if i == j else 0};")
    for j in range(n):  # the border: M(n+1, j) = (L'W)_j in units u
        terms = ''.join(f" - {g(u * lf[p, j])} * W{p + 1}" for p in range(n) if lf[p, j] != 0.0)
        rows.append(f"M( {n + 1}, {j + 1}){terms} = 0;")
    rows.append(f"M( {n + 1}, {n + 1}) - T = 0;")
    if case['tcap']:
        rows.append(f"T <= {g(case['tcap'] * u * u * float(np.max(np.sum(lf * lf, axis=1))))};")
    bounds = ' '.join(f"@BND( 0, W{i + 1}, {g(cap)});" for i in range(n))
    writes = ' '.join(f"@WRITE( 'W{i + 1} ', @FORMAT( W{i + 1}, '30.20e'), @NEWLINE( 1));" for i in range(n))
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


def run(zolma, text, folder):
    path = os.path.join(folder, 'm.zm')
    with open(path, 'w') as f:
        f.write(text)
    out = subprocess.run([zolma], input=f"TAKE {path}\nGO\nQUIT\n", capture_output=True, text=True,
                         timeout=600, cwd=folder).stdout
    status = re.search(r'STATUS\s+(\d+)', out)
    values = dict(re.findall(r'^\s*(T|BOUND|W\d+|M\d+_\d+)\s+(\S+)\s*$', out, re.M))
    return (int(status.group(1)) if status else None), {k: float(v) for k, v in values.items()}


def row_miss(terms, rhs, sense, floor):
    """A row's miss against its own terms, right-hand side and floor (the size of what the
    row is measured against when its terms are all near 0)."""
    value = sum(terms) - rhs
    miss = max(0.0, value if sense in '<=' else 0.0, -value if sense in '>=' else 0.0)
    return miss / (sum(abs(t) for t in terms) + abs(rhs) + floor) if miss > 0.0 else 0.0


def point_faults(case, values, share, cone_floor):
    """The rows (to share of their own terms), caps and cone the point misses (its
    matrix scaled to a unit diagonal, each entry of it at least cone_floor of the largest)."""
    ret, lf, cap, u, r = case['ret'], case['lf'], case['cap'], case['u'], case['r']
    n = len(ret)
    w = np.array([values.get(f"W{i + 1}", np.nan) for i in range(n)])
    t = values.get('T', np.nan)
    mat = np.full((n + 1, n + 1), np.nan)
    for i in range(n + 1):
        for j in range(i + 1):
            mat[i, j] = mat[j, i] = values.get(f"M{i + 1}_{j + 1}", np.nan)
    sense = '>' if case['sense'] == '>=' else '='
    # A border entry is measured against its terms and the rounding of weights at 0 (a
    # share of its coefficients times the cap); an entry of the unit block against its
    # diagonal's 1.
    rows = [('budget', list(w), 1.0, '=', 0.0), ('return', list(r * ret * w), r * case['target'], sense, 0.0)]
    rows += [(f"border {j + 1}", [mat[n, j]] + list(-u * lf[:, j] * w), 0.0, '=',
              1e-12 * cap * float(np.abs(u * lf[:, j]).sum())) for j in range(n)]
    rows += [('corner', [mat[n, n], -t], 0.0, '=', 0.0)]
    rows += [(f"M{i + 1}_{j + 1}", [mat[i, j]], float(i == j), '=', 1.0) for i in range(n) for j in range(i + 1)]
    faults = []
    for name, terms, rhs, s, floor in rows:
        miss = row_miss(terms, rhs, s, floor)
        if not miss <= share:
            faults.append(f"{name} off by {miss:.2e} of its terms")
    if not (w.min() >= -share * cap and w.max() <= cap * (1.0 + share)):
        faults.append(f"weights outside [0, {cap}]: {w.min():.3e} {w.max():.3e}")
    if np.all(np.isfinite(mat)):
        diag = np.abs(np.diag(mat))
        scale = 1.0 / np.sqrt(np.maximum(diag, cone_floor * diag.max()))
        least = float(np.linalg.eigvalsh(mat * np.outer(scale, scale)).min())
        if not least >= -CONE:
            faults.append(f"matrix least eigenvalue {least:.2e} at a unit diagonal")
    else:
        faults.append("matrix not printed")
    return faults


def faults_of(case, ref, status, values):
    """What the answer gets wrong, and its kind: claim, point or none."""
    faults = []
    bound = values.get('BOUND', np.nan)
    if np.isfinite(bound) and not bound <= ref * (1.0 + BOUND_ROOM):
        faults.append(f"bound {bound:.12e} past the optimum {ref:.12e} ({(bound - ref) / ref:.1e})")
    if status == 0:
        t = values.get('T', np.nan)
        if not abs(t - ref) <= CLAIM_SHARE * abs(ref):
            faults.append(f"T {t:.12e} for {ref:.12e} ({(t - ref) / ref:.1e})")
        return 'claim', faults + point_faults(case, values, CLAIM_ROWS, 1e-300)
    if status in (4, 8) and 'T' in values:
        return 'point', faults + point_faults(case, values, POINT_ROWS, 1e-6)
    return 'none', faults


def named(zolma, folder):
    """Each portfolio of sdpport4_models (its data as JSON, with what it once got wrong):
    the number not claimed or answered wrong."""
    wrong = 0
    for path in sorted(glob.glob(os.path.join(MODELS, '*.json'))):
        with open(path) as f:
            case = json.load(f)
        case['ret'], case['lf'] = np.array(case['ret']), np.array(case['lf'])
        ref = reference(case) * case['u'] ** 2
        status, values = run(zolma, model(case), folder)
        kind, faults = faults_of(case, ref, status, values)
        if kind != 'claim' or faults:
            wrong += 1
            print(f"{os.path.basename(path)} ({case['why']}): status {status}, T {values.get('T', np.nan):.12e} "
                  f"for {ref:.12e}{': wrong: ' + '; '.join(faults) if faults else ', not claimed'}")
    return wrong


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 7301
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    least = int(sys.argv[4]) if len(sys.argv) > 4 else count
    most_assets = int(sys.argv[5]) if len(sys.argv) > 5 else 40
    rng = np.random.default_rng(seed)
    tally, wrong, k = {'claim': 0, 'point': 0, 'none': 0}, 0, 0
    with tempfile.TemporaryDirectory() as folder:
        while k < count:
            case = generate(rng)
            if len(case['ret']) > most_assets:
                continue
            base = reference(case)
            if base is None:
                continue
            ref = base * case['u'] ** 2
            status, values = run(zolma, model(case), folder)
            kind, faults = faults_of(case, ref, status, values)
            tally[kind] += 1
            wrong += bool(faults)
            label = (f"model {k} (n {len(case['ret'])}, u {case['u']:g}, r {case['r']:g}, return {case['sense']}, "
                     f"T cap {case['tcap']}): status {status}, T {values.get('T', np.nan):.12e} for {ref:.12e}")
            if faults or kind != 'claim':
                print(f"{label}{': wrong: ' + '; '.join(faults) if faults else ''}")
            k += 1
        wrong += named(zolma, folder)
    print(f"{tally['claim']} of {count} claimed (at least {least}), {tally['point']} points without a claim, "
          f"{tally['none']} without an answer, {wrong} answers wrong")
    return 0 if wrong == 0 and tally['claim'] >= least else 1


if __name__ == '__main__':
    sys.exit(main())
