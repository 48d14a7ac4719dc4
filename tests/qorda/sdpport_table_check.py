#!/usr/bin/env python3
"""Bordered portfolios: MIN T with [I, L'W; (L'W)', T] positive semidefinite, a budget, a
return floor and caps on the weights, written as scalar rows (the border's entries tied to
the weights by equality rows), each generated model (seeded) in five unit systems: L
written in units u, so that T is in u^2, and the returns and their floor in units r.
The reference is cvxopt's quadratic program min ||L'W||^2 over the same rows in units 1
(tolerances 1e-13), times u^2; the feasible weights do not depend on r.

Every claim ("Global optimal", status 0) must lie within 1e-7 of the reference (of its
size), its weights must hold the budget, floor and caps to 1e-9 of their terms, and its
matrix must be positive semidefinite to 1e-9 once scaled to a unit diagonal. The table
counts, per unit system, the models claimed right, the ones answered without a claim and
the ones without an answer; at least MIN_CLAIMED of them must be claimed. The named models
of sdpport_models (reference and sense on their first line, from cvxopt) must each be
claimed, within 1e-7 of the reference, every matrix so held.
Usage: sdpport_table_check.py ZOLMA [SEED COUNT MIN_CLAIMED]. Without numpy and cvxopt the
check is skipped (exit 77).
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

# A claim's rows hold to this share of their own terms and right-hand side.
ROW_SHARE = 1e-8
MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sdpport_models')
UNITS = [(1.0, 1.0), (1e-6, 1.0), (1e-3, 1e3), (1e3, 1e-3), (1.0, 1e6)]


def g(v):
    return '%.17g' % v


def generate(rng):
    """Returns, lower-triangular factor L, floor and cap of one portfolio."""
    n = int(rng.integers(4, 8))
    low = np.tril(rng.normal(0.0, 0.04, (n, n)), -1)
    lf = low + np.diag(rng.uniform(0.05, 0.12, n))
    ret = rng.uniform(0.04, 0.12, n)
    cap = 0.3 if n >= 4 else 0.6
    best, left = 0.0, 1.0  # the largest return the caps allow
    for r in sorted(ret, reverse=True):
        take = min(cap, left)
        best += take * r
        left -= take
    floor = float(ret.mean() + 0.5 * (best - ret.mean()))
    return ret, lf, floor, cap


def reference(ret, lf, floor, cap):
    n = len(ret)
    solvers.options.update({'show_progress': False, 'abstol': 1e-13, 'reltol': 1e-13,
                            'feastol': 1e-13, 'maxiters': 200})
    p = matrix(2.0 * lf @ lf.T)
    g_rows = np.vstack([-ret, -np.eye(n), np.eye(n)])
    h = np.concatenate([[-floor], np.zeros(n), np.full(n, cap)])
    sol = solvers.qp(p, matrix(np.zeros(n)), matrix(g_rows), matrix(h),
                     matrix(np.ones((1, n))), matrix(1.0))
    w = np.array(sol['x']).ravel()
    return float(w @ lf @ lf.T @ w)


def model(ret, lf, floor, cap, u, r):
    n = len(ret)
    rows = [' + '.join(f"{g(1.0)} * W{i + 1}" for i in range(n)) + ' = 1;',
            ' + '.join(f"{g(r * ret[i])} * W{i + 1}" for i in range(n)) + f' >= {g(r * floor)};']
    for i in range(n):  # the identity block
        for j in range(i + 1):
            rows.append(f"M( {i + 1}, {j + 1}) = {1 if i == j else 0};")
    for j in range(n):  # the border: M(n+1, j) = (L'W)_j in units u
        terms = ''.join(f" - {g(u * lf[p, j])} * W{p + 1}" for p in range(n) if lf[p, j] != 0.0)
        rows.append(f"M( {n + 1}, {j + 1}){terms} = 0;")
    rows.append(f"M( {n + 1}, {n + 1}) - T = 0;")
    bounds = [f"@BND( 0, W{i + 1}, {g(cap)});" for i in range(n)]
    writes = ' '.join(f"@WRITE( 'W{i + 1} ', @FORMAT( W{i + 1}, '30.20e'), @NEWLINE( 1));"
                      for i in range(n))
    writes += ' @FOR( LM( I, J): @WRITE( \'M\', I, \'_\', J, \' \', @FORMAT( M( I, J), \'30.20e\'), @NEWLINE( 1)));'
    return f"""MODEL:
SETS: V /1..{n + 1}/; LM( V, V) | &2 #LE# &1: M; ENDSETS
MIN = T;
{chr(10).join(rows)}
@FOR( LM: @FREE( M));
{chr(10).join(bounds)}
@FREE( T);
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'T ', @FORMAT( T, '30.20e'), @NEWLINE( 1));
 {writes}
ENDCALC
END
"""


def run(zolma, text, folder):
    path = f"{folder}/m.zm"
    with open(path, 'w') as f:
        f.write(text)
    out = subprocess.run([zolma], input=f"TAKE {path}\nGO\nQUIT\n", capture_output=True, text=True,
                         timeout=600, cwd=folder).stdout
    status = re.search(r'STATUS\s+(\d+)', out)
    values = dict(re.findall(r'^\s*(T|W\d+|M\d+_\d+)\s+(\S+)\s*$', out, re.M))
    return (int(status.group(1)) if status else None), {k: float(v) for k, v in values.items()}


def row_miss(terms, rhs, sense):
    """A row's miss against its own terms and right-hand side (sense: <, > or =)."""
    value = sum(terms) - rhs
    miss = max(0.0, value if sense in '<=' else 0.0, -value if sense in '>=' else 0.0)
    return miss / (sum(abs(t) for t in terms) + abs(rhs))


def claim_faults(ret, lf, floor, cap, u, r, ref, values):
    """What a claim gets wrong: its objective, a row (to ROW_SHARE of its own terms) or
    the matrix as printed (to 1e-9 of its diagonal)."""
    n = len(ret)
    w = np.array([values.get(f"W{i + 1}", np.nan) for i in range(n)])
    t = values.get('T', np.nan)
    mat = np.full((n + 1, n + 1), np.nan)
    for i in range(n + 1):
        for j in range(i + 1):
            mat[i, j] = mat[j, i] = values.get(f"M{i + 1}_{j + 1}", np.nan)
    faults = []
    if not abs(t - ref) <= 1e-7 * abs(ref):
        faults.append(f"T {t:.12e} for {ref:.12e}")
    rows = [('budget', list(w), 1.0, '='), ('floor', list(r * ret * w), r * floor, '>')]
    rows += [(f"border {j + 1}", [mat[n, j]] + list(-u * lf[:, j] * w), 0.0, '=') for j in range(n)]
    rows += [('corner', [mat[n, n], -t], 0.0, '=')]
    for name, terms, rhs, sense in rows:
        miss = row_miss(terms, rhs, sense)
        if not miss <= ROW_SHARE:
            faults.append(f"{name} off by {miss:.2e} of its terms")
    for i in range(n):  # the identity block's entries, each against its diagonal's size
        for j in range(i + 1):
            miss = abs(mat[i, j] - float(i == j)) / np.sqrt(abs(mat[i, i] * mat[j, j]))
            if not miss <= ROW_SHARE:
                faults.append(f"M{i + 1}{j + 1} off by {miss:.2e}")
    if not (w.min() >= -1e-9 * cap and w.max() <= cap * (1.0 + 1e-9)):
        faults.append(f"weights outside [0, {cap}]: {w.min():.3e} {w.max():.3e}")
    scale = 1.0 / np.sqrt(np.maximum(np.abs(np.diag(mat)), 1e-6 * np.abs(np.diag(mat)).max()))
    least = float(np.linalg.eigvalsh(mat * np.outer(scale, scale)).min())
    if not least >= -1e-9:
        faults.append(f"matrix least eigenvalue {least:.2e} at a unit diagonal")
    return faults


def named_faults(zolma, path, folder):
    """A named model (its first line: '! REFERENCE SENSE: ...'): whether it is claimed, and
    what its claim gets wrong (objective off its reference, a matrix outside the cone)."""
    with open(path) as f:
        head = f.readline().split()
    ref, sense = float(head[1]), head[2].rstrip(':')
    out = subprocess.run([zolma], input=f"TAKE {path}\nTERSE\nSET PRECIS 15\nSET CUTOFF 1E-30\nGO\nSOLUTION\nQUIT\n",
                         capture_output=True, text=True, timeout=600, cwd=folder).stdout
    if 'Global optimal solution found.' not in out:
        return False, []
    value = float(re.search(r'Objective value:\s+(\S+)', out).group(1))
    faults = []
    if not abs(value - ref) <= 1e-7 * abs(ref):
        faults.append(f"objective {value:.12e} for {ref:.12e} ({sense})")
    with open(path) as f:
        posd = set(re.findall(r'@POSD\(\s*([A-Z]+)\s*\)', f.read()))
    mats = {}
    for name, i, j, v in re.findall(r'^\s+([A-Z]+)\( (\d+), (\d+)\)\s+(\S+)\s+\S+\s*$', out, re.M):
        if name in posd:
            mats.setdefault(name, {})[(int(i), int(j))] = float(v)
    for name, entries in mats.items():
        n = max(max(k) for k in entries)
        mat = np.zeros((n, n))
        for (i, j), v in entries.items():
            mat[i - 1, j - 1] = mat[j - 1, i - 1] = v
        diag = np.abs(np.diag(mat))
        scale = 1.0 / np.sqrt(np.maximum(diag, 1e-6 * diag.max()))
        least = float(np.linalg.eigvalsh(mat * np.outer(scale, scale)).min())
        if not least >= -1e-9:
            faults.append(f"{name} least eigenvalue {least:.2e} at a unit diagonal")
    return True, faults


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 3901
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 6
    least_claimed = int(sys.argv[4]) if len(sys.argv) > 4 else count * len(UNITS)
    rng = np.random.default_rng(seed)
    wrong, tally = 0, {units: [0, 0, 0] for units in UNITS}
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            ret, lf, floor, cap = generate(rng)
            base = reference(ret, lf, floor, cap)
            for u, r in UNITS:
                status, values = run(zolma, model(ret, lf, floor, cap, u, r), folder)
                ref = base * u * u
                if status == 0:
                    faults = claim_faults(ret, lf, floor, cap, u, r, ref, values)
                    if faults:
                        wrong += 1
                        print(f"model {k} u {u:g} r {r:g}: false claim: {'; '.join(faults)}")
                    tally[(u, r)][0] += 1
                elif status in (4, 8) and 'T' in values:
                    tally[(u, r)][1] += 1
                    print(f"model {k} u {u:g} r {r:g}: status {status}, no claim (reference {ref:.12e})")
                else:
                    tally[(u, r)][2] += 1
                    print(f"model {k} u {u:g} r {r:g}: status {status}, no answer (reference {ref:.12e})")
        named = sorted(glob.glob(os.path.join(MODELS, '*.zm')))
        named_claimed = 0
        for path in named:
            claim, faults = named_faults(zolma, path, folder)
            named_claimed += claim
            if faults:
                wrong += 1
                print(f"{os.path.basename(path)}: false claim: {'; '.join(faults)}")
            elif not claim:
                print(f"{os.path.basename(path)}: not claimed")
    claimed = sum(v[0] for v in tally.values())
    for (u, r), (c, f, none) in tally.items():
        print(f"units L {u:g}, returns {r:g}: {c} claimed, {f} without a claim, {none} without an answer")
    print(f"{claimed} of {count * len(UNITS)} claimed, named models {named_claimed} of {len(named)} "
          f"claimed, {wrong} claims wrong")
    ok = wrong == 0 and claimed >= least_claimed and named_claimed == len(named)
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
