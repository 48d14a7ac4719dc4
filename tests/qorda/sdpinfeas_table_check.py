#!/usr/bin/env python3
"""Verdicts of "No feasible" on semidefinite models, and their feasible twins, in units
from 1e-6 to 1e6:

- Lyapunov LMIs S + A'P + PA = -I with P and S positive semidefinite, A of order 2 to 4:
  without a point when A has an eigenvalue of real part > 0 (for A v = l v,
  v*Sv + 2 Re(l) v*Pv = -|v|^2 < 0), with the optimum trace P0 of A'P0 + P0 A = -I
  (MIN trace P) when every eigenvalue has real part < 0. A is written as D A D^-1
  (D from 1e-3 to 1e3; the same eigenvalues), each row times 10^u and each matrix as
  E X E (u and E from 1e-6 to 1e6 overall), or left as drawn;
- small matrices whose rows leave no point by hand arithmetic (X11 + X22 = -1; W = -I - X
  with W, X semidefinite; X11, X22 <= 1 with X21 >= 1.5, since X11 X22 >= X21^2), and
  their twins that keep a point only on a face of the cone, without an interior
  (X11 + X22 = 0; X21 >= 1; S + A'P + PA = 0 for an unstable A, whose only points have
  P v = 0).

The references come from numpy's eigenvalues and the hand arithmetic above, not from
zolma. A model with a point must never end "No feasible"; a model without one may end
"No feasible" or without a verdict, which are counted (the named cases, which once ended
without one, must end "No feasible"). A claim of an optimum must lie within 1e-6 of
trace P0. Usage: sdpinfeas_table_check.py ZOLMA [SEED COUNT]. Without numpy the check
is skipped (exit 77).
"""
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

CLAIM_SHARE = 1e-6


def places(n):
    return [(i, j) for i in range(1, n + 1) for j in range(1, i + 1)]


def model_text(mats, rows, objective, sense='MIN'):
    """mats: {name: n}; rows: [(name, {(mat, i, j): coef}, sense, rhs)]."""
    out = ['MODEL:', 'SETS:']
    for name, n in mats.items():
        out.append(f' N{name} /1..{n}/;')
        out.append(f' L{name}( N{name}, N{name}) | &2 #LE# &1: {name};')
    out.append('ENDSETS')
    term = lambda c, v: f'{c:+.17g} * {v[0]}( {v[1]}, {v[2]})'
    out.append(f"{sense} = {' '.join(term(c, v) for v, c in objective.items()) or '0'};")
    for name, terms, op, rhs in rows:
        out.append(f"[{name}] {' '.join(term(c, v) for v, c in terms.items() if c != 0.0)} {op} {rhs:.17g};")
    for name in mats:
        out.append(f'@FOR( L{name}: @FREE( {name})); @POSD( {name});')
    out += ['END', 'SET TERSEO 1', 'GO', 'QUIT', '']
    return '\n'.join(out)


def lyapunov(A, rhs=-1.0, d=None, row_scale=None, mat_scale=None):
    """S + A'P + PA = rhs I, each row times row_scale[k], P and S written as E X E."""
    n = A.shape[0]
    e = mat_scale or {'P': np.ones(n), 'S': np.ones(n)}
    rows = []
    for k, (i, j) in enumerate(places(n)):
        a = {('S', i, j): 1.0 / (e['S'][i - 1] * e['S'][j - 1])}
        for m in range(1, n + 1):
            for v, c in ((('P', max(m, j), min(m, j)), A[m - 1, i - 1]), (('P', max(i, m), min(i, m)), A[m - 1, j - 1])):
                a[v] = a.get(v, 0.0) + c / (e['P'][v[1] - 1] * e['P'][v[2] - 1])
        r = row_scale[k] if row_scale is not None else 1.0
        rows.append((f'LY{i}_{j}', {v: r * c for v, c in a.items()}, '=', r * (rhs if i == j else 0.0)))
    objective = {('P', i, i): 1.0 / e['P'][i - 1] ** 2 for i in range(1, n + 1)}
    return model_text({'P': n, 'S': n}, rows, objective)


def trace_p0(A):
    n = A.shape[0]
    K = np.kron(np.eye(n), A.T) + np.kron(A.T, np.eye(n))
    return float(np.trace(np.linalg.solve(K, -np.eye(n).reshape(-1)).reshape(n, n)))


def drawn_lyapunov(rng, stable):
    n = int(rng.integers(2, 5))
    R = rng.normal(size=(n, n))
    most = max(np.linalg.eigvals(R).real)
    shift = most + rng.uniform(0.1, 1.5) if stable else most - rng.uniform(0.05, 1.0)
    A = R - shift * np.eye(n)
    mode = ('none', 'similar', 'rows', 'mats', 'all')[int(rng.integers(0, 5))]
    if mode in ('similar', 'all'):
        D = np.diag(10 ** rng.uniform(-3, 3, n))
        A = D @ A @ np.linalg.inv(D)
    A = np.array([[float(f'{x:.6g}') for x in row] for row in A])
    rows = 10 ** rng.uniform(-6, 6, n * (n + 1) // 2) if mode in ('rows', 'all') else None
    mats = ({'P': 10 ** rng.uniform(-3, 3, n), 'S': 10 ** rng.uniform(-3, 3, n)}
            if mode in ('mats', 'all') else None)
    return A, mode, lyapunov(A, -1.0, row_scale=rows, mat_scale=mats)


def small_models():
    """(label, text, has a point, optimum or None)."""
    x = lambda i, j: ('X', i, j)
    w = lambda i, j: ('W', i, j)
    two = {'X': 2}
    cases = []
    for r in (1e-6, 1.0, 1e6):
        cases.append((f'X11 + X22 = -1, row x {r:g}', model_text(two, [('T', {x(1, 1): r, x(2, 2): r}, '=', -r)], {x(2, 1): 1.0}), False, None))
        cases.append((f'X11 + X22 = 0, row x {r:g}', model_text(two, [('T', {x(1, 1): r, x(2, 2): r}, '=', 0.0)], {x(2, 1): 1.0}), True, 0.0))
    for n, r in ((2, 1.0), (3, 1e4), (3, 1e-4)):
        rows = [(f'W{i}_{j}', {w(i, j): r, x(i, j): r}, '=', -r if i == j else 0.0) for i, j in places(n)]
        cases.append((f'W = -I - X, order {n}, rows x {r:g}', model_text({'X': n, 'W': n}, rows, {x(1, 1): 1.0}), False, None))
        rows = [(f'W{i}_{j}', {w(i, j): r, x(i, j): r}, '=', r if i == j else 0.0) for i, j in places(n)]
        cases.append((f'W = I - X, order {n}, rows x {r:g}', model_text({'X': n, 'W': n}, rows, {x(1, 1): 1.0}), True, 0.0))
    for low, point, best in ((1.5, False, None), (1.0, True, -1.0), (0.9, True, -1.0)):
        for r in (1.0, 1e-5):
            rows = [('U1', {x(1, 1): r}, '<=', r), ('U2', {x(2, 2): r}, '<=', r), ('C', {x(2, 1): r}, '>=', low * r)]
            cases.append((f'X21 >= {low}, X11, X22 <= 1, rows x {r:g}', model_text(two, rows, {x(2, 1): -1.0}), point, best))
    A = np.array([[0.4, 0.2], [1.4, -0.8]])  # eigenvalues 0.6 and -1
    cases.append(('Lyapunov, eigenvalues 0.6 and -1', lyapunov(A), False, None))
    cases.append(('Lyapunov, eigenvalues 0.6 and -1, whole numbers x 5', lyapunov(5 * A, -5.0), False, None))
    cases.append(('S + A\'P + PA = 0, eigenvalues 0.6 and -1', lyapunov(A, 0.0), True, 0.0))
    D = np.diag([1e-3, 1e3])
    cases.append(('Lyapunov, D A D^-1, D = diag(1e-3, 1e3)', lyapunov(D @ A @ np.linalg.inv(D)), False, None))
    stable = np.array([[-1.0, 2.0], [-2.0, -1.0]])
    cases.append(('Lyapunov, eigenvalues -1 +- 2i', lyapunov(stable), True, trace_p0(stable)))
    return cases


SUMMARY = [('Global optimal solution found.', 'optimal'), ('Local optimal solution found.', 'optimal'),
           ('Feasible solution found.', 'point'), ('No feasible solution found.', 'empty'),
           ('Unbounded solution.', 'unbounded')]


def run(zolma, text, folder):
    path = os.path.join(folder, 'case.zm')
    with open(path, 'w') as f:
        f.write(text)
    with open(path) as f:
        out = subprocess.run([zolma], stdin=f, capture_output=True, text=True, cwd=folder,
                             timeout=300).stdout
    verdict = next((v for s, v in SUMMARY if s in out), 'none')
    value = re.search(r'Objective value:\s*(\S+)', out)
    return verdict, float(value.group(1)) if value else None


def judge(label, verdict, value, has_point, optimum, must_prove):
    """The faults of one answer."""
    if has_point and verdict in ('empty', 'unbounded'):
        return [f'{label}: "{verdict}" for a model with a point']
    if not has_point and verdict in ('optimal', 'point', 'unbounded'):
        return [f'{label}: "{verdict}" for a model without a point']
    if has_point and verdict == 'optimal' and optimum is not None and value is not None and \
            abs(value - optimum) > CLAIM_SHARE * max(1.0, abs(optimum)):
        return [f'{label}: claim {value:.12g}, optimum {optimum:.12g}']
    if must_prove and not has_point and verdict != 'empty':
        return [f'{label}: no verdict for a model without a point']
    return []


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4601
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    rng = np.random.default_rng(seed)
    faults, tally = [], {}
    with tempfile.TemporaryDirectory() as folder:
        for label, text, has_point, optimum in small_models():
            verdict, value = run(zolma, text, folder)
            faults += judge(label, verdict, value, has_point, optimum, True)
            tally[(has_point, verdict)] = tally.get((has_point, verdict), 0) + 1
        for k in range(count):
            stable = k % 3 == 0
            A, mode, text = drawn_lyapunov(rng, stable)
            real = max(np.linalg.eigvals(A).real)
            if abs(real) < 1e-3:
                continue
            has_point = real < 0.0
            optimum = trace_p0(A) if has_point and mode in ('none', 'similar', 'rows') else None
            verdict, value = run(zolma, text, folder)
            label = f'Lyapunov case {k} (order {A.shape[0]}, {mode}, largest real part {real:.3g})'
            faults += judge(label, verdict, value, has_point, optimum, False)
            tally[(has_point, verdict)] = tally.get((has_point, verdict), 0) + 1
    for f in faults:
        print(f)
    print('; '.join(f"{'with' if p else 'without'} a point, {v}: {c}" for (p, v), c in sorted(tally.items())))
    print(f'{len(faults)} answers wrong')
    return 0 if not faults else 1


if __name__ == '__main__':
    sys.exit(main())
