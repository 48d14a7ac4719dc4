#!/usr/bin/env python3
"""Least-trace completions of a partly known matrix (MIN trace X over the entries not
given, X positive semidefinite), of order 3 to 6, in the units they are drawn in or
with each row, each diagonal (X written as E Y E) or the objective in units from 1e-6
to 1e6:

- broken: two given diagonal entries X_ii, X_jj and X_ij with X_ij^2 > X_ii X_jj, so that
  v = (e_i - s e_j) (s the sign of X_ij, scaled by the diagonals) has v'Xv < 0 (hand
  arithmetic in numpy on the given numbers): no point. Such a certificate has its
  weight on the broken minor alone, with the free diagonals' rows and columns at 0;
- whole: the given entries of a PSD matrix G = B B' (B drawn with 2 digits), whose least
  trace completion cvxopt's conelp solves from the same numbers.

Named cases (a 4 x 4 completion with X22 = X33 = 1, X32 = 1.5 in unit data, and six
drawn ones whose rows and diagonals were in units far apart) once ended with message
191 and no verdict. Every broken completion must end "No feasible"; a whole one never
may, and a claim of its optimum must lie within 1e-6 of cvxopt's (relative, at least
1 of the trace). Usage: sdp7_table_check.py ZOLMA [SEED COUNT]. Without numpy or cvxopt
the check is skipped (exit 77).
"""
import math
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
    reexec_or_skip("numpy and cvxopt")

CLAIM_SHARE = 1e-6

# (order, per diagonal its cost, [(i, j, coefficient, right-hand side)]): X_ij given by
# coefficient * X_ij = right-hand side.
NAMED = [
    (4, [1.0, 1.0, 1.0, 1.0],
     [(2, 1, 1.0, 1.0), (2, 2, 1.0, 1.0), (3, 1, 1.0, 1.0), (3, 2, 1.0, 1.5), (3, 3, 1.0, 1.0), (4, 3, 1.0, 1.0)]),
    (5, [1169918.5516858979, 0.39829206044112986, 644.0814118440525, 7955.365125158292, 9.469677362739974],
     [(1, 1, 603077.0545797128, 204.29189921558856), (2, 1, 0.0029868281400269522, 0.001238244951295045), (2, 2, 9.498875781237636e-05, 0.04084603474978352), (3, 1, 643651.4512565094, 15737.155496292062), (3, 2, 3.368805205628044, -130.5636812364778), (4, 3, 0.11820506070105767, -0.0025687005244486093), (5, 3, 6.380388886223226, 4.210700384001496), (5, 4, 131585.92798980506, -257.7842942725267)]),
    (4, [7.512810997948862e-11, 0.4616594695607597, 6.484521774823659e-11, 2.0802758704843904e-10],
     [(2, 1, 1220.9154276690917, -1053.9354758122308), (2, 2, 0.6489141604004692, 6.596982668083697e-06), (3, 1, 0.24157045852304865, 8890.271163468022), (3, 2, 3.26368818276454e-05, -2.6685479973878824e-05), (3, 3, 0.0023020811592188704, 103.6023611914454), (4, 2, 17.063202990063303, 4.859616697979176), (4, 3, 4.070366522422115e-11, 4.2258787298788297e-07), (4, 4, 5.071634846233606e-06, 0.08280875001542132)]),
    (4, [1.0, 1.0, 1.0, 1.0],
     [(2, 1, 0.42099107466373126, 0.32092149621616234), (2, 2, 9.79550005842917, 19.297135115105466), (3, 1, 3.257898805793181, 0.9122116656220908), (3, 2, 260501.30602021326, 510322.0584935978), (3, 3, 0.00019540894748336403, 0.00034196565809588704), (4, 3, 2737.5658089771155, -2299.555279540777)]),
    (5, [2.2351126972559168e-07, 0.048906799302820075, 0.05158098039141615, 0.11088113962765431, 29.219681262803114],
     [(1, 1, 1.86302633192294e-08, 9.682526672681211e-07), (2, 1, 3105.0199534869334, 3967.318218903764), (2, 2, 28.24591161281392, 1.0667253432383026), (3, 1, 0.01839840766208916, 0.0013933265185607513), (3, 2, 0.5192733780790795, 0.02257842401769886), (3, 3, 14582.850243511468, 502.47376189346494), (4, 3, 0.32037168736427163, 0.0007543828058861487), (5, 1, 7952.639812274902, 495.2375480344364), (5, 4, 0.06336894366014287, 0.0001226997581075963)]),
    (5, [268934837.850094, 19442.191979285162, 128643.84698183177, 6.61226217070141, 11.204946967364702],
     [(2, 1, 469939.92311361444, -6934.780087380284), (2, 2, 0.011838234996014853, 0.0791434056004785), (3, 2, 0.0015380151975946665, -0.005512063334928269), (3, 3, 291.06871835742237, 317.307092567226), (4, 2, 8.369983030436895e-06, -0.0019439098422422527), (4, 3, 11.001677617303795, 381.70036299802456), (5, 4, 0.493527225760371, 19420.725064766473)]),
    (5, [2455.9181496230926, 2455.9181496230926, 2455.9181496230926, 2455.9181496230926, 2455.9181496230926],
     [(1, 1, 1.0, 1.34), (2, 1, 1.0, -1.44), (2, 2, 1.0, 1.15), (3, 2, 1.0, 1.0698), (4, 2, 1.0, 1.2123), (4, 3, 1.0, 0.887), (4, 4, 1.0, 0.9613), (5, 1, 1.0, -0.0002), (5, 4, 1.0, 0.2263), (5, 5, 1.0, 0.4841)]),
]


def model_text(n, cost, rows):
    out = ['MODEL:', 'SETS:', f' NX /1..{n}/;', ' LX( NX, NX) | &2 #LE# &1: X;', 'ENDSETS']
    out.append('MIN = ' + ' + '.join(f'{c:.17g} * X( {i}, {i})' for i, c in enumerate(cost, 1)) + ';')
    for i, j, c, r in rows:
        out.append(f'[K{i}_{j}] {c:.17g} * X( {i}, {j}) = {r:.17g};')
    out += ['@FOR( LX: @FREE( X));', '@POSD( X);', 'END', 'SET TERSEO 1', 'GO', 'QUIT', '']
    return '\n'.join(out)


def given(rows):
    """The entries the rows give, in the model's own units."""
    return {(i, j): r / c for i, j, c, r in rows}


def broken_minor(known):
    """A given 2 x 2 minor that no PSD matrix has (hand arithmetic), or None."""
    for (i, j), x in known.items():
        if i != j and (i, i) in known and (j, j) in known and x * x > known[(i, i)] * known[(j, j)] * (1 + 1e-9):
            return i, j
    return None


def least_trace(n, cost, known):
    """cvxopt conelp: min sum cost_i X_ii over the free entries, X psd; (status, value)."""
    free = [(i, j) for i in range(1, n + 1) for j in range(1, i + 1) if (i, j) not in known]
    if not free:
        return 'optimal', sum(c * known[(i, i)] for i, c in enumerate(cost, 1))
    G = np.zeros((n * n, len(free)))
    h = np.zeros(n * n)
    for k, (i, j) in enumerate(free):
        G[(j - 1) * n + (i - 1), k] -= 1.0
        if i != j:
            G[(i - 1) * n + (j - 1), k] -= 1.0
    for (i, j), x in known.items():
        h[(j - 1) * n + (i - 1)] += x
        if i != j:
            h[(i - 1) * n + (j - 1)] += x
    c = np.array([cost[i - 1] if i == j else 0.0 for i, j in free])
    const = sum(cost[i - 1] * x for (i, j), x in known.items() if i == j)
    solvers.options.update(show_progress=False, abstol=1e-10, reltol=1e-10, feastol=1e-10)
    try:
        r = solvers.conelp(matrix(c), matrix(G), matrix(h), dims={'l': 0, 'q': [], 's': [n]})
    except (ArithmeticError, ValueError):  # it breaks down on completions without an interior
        return 'failed', None
    if r['status'] != 'optimal':
        return r['status'], None
    return 'optimal', float(r['primal objective']) + const


def drawn(rng, broken):
    """A completion (n, cost, rows) in one of five unit systems, and that system."""
    n = int(rng.integers(3, 7))
    B = np.round(rng.normal(size=(n, int(rng.integers(1, n + 1)))), 2)
    G = B @ B.T
    known = {}
    for i in range(1, n + 1):
        for j in range(1, i + 1):
            if rng.random() < (0.3 if i == j else 0.5):
                known[(i, j)] = float(np.round(G[i - 1, j - 1], 6))
    for i in range(2, n + 1):
        known.setdefault((i, i - 1), float(np.round(G[i - 1, i - 2], 6)))
    if broken:
        i = int(rng.integers(2, n + 1))
        a, b = float(np.round(rng.uniform(0.5, 2), 2)), float(np.round(rng.uniform(0.5, 2), 2))
        known[(i, i)], known[(i - 1, i - 1)] = a, b
        known[(i, i - 1)] = float(np.round(math.sqrt(a * b) * rng.uniform(1.02, 1.5), 3)) * float(rng.choice([-1, 1]))
    mode = ('none', 'rows', 'diagonals', 'objective', 'all')[int(rng.integers(0, 5))]
    e = 10 ** rng.uniform(-3, 3, n) if mode in ('diagonals', 'all') else np.ones(n)
    o = 10 ** rng.uniform(-6, 6) if mode in ('objective', 'all') else 1.0
    rows = []
    for (i, j), x in sorted(known.items()):
        r = 10 ** rng.uniform(-6, 6) if mode in ('rows', 'all') else 1.0
        # X = E Y E: the model's column is Y_ij = X_ij / (e_i e_j).
        rows.append((i, j, r * e[i - 1] * e[j - 1], r * x))
    cost = [o * e[i] ** 2 for i in range(n)]
    return n, cost, rows, mode, (known, [o] * n)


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


def judge(label, n, truth, verdict, value):
    """The faults of one answer against its reference, taken from the entries as drawn
    (truth: the given entries of X and the costs of its diagonal)."""
    known, cost = truth
    if broken_minor(known):
        return [] if verdict == 'empty' else [f'{label}: "{verdict}" for a completion with a broken minor']
    status, optimum = least_trace(n, cost, known)
    if verdict in ('empty', 'unbounded'):
        return [f'{label}: "{verdict}", cvxopt {status} {optimum}']
    if status != 'optimal':
        return []
    if verdict == 'optimal' and abs(value - optimum) > CLAIM_SHARE * max(1.0, abs(optimum)):
        return [f'{label}: claim {value:.12g}, cvxopt {optimum:.12g}']
    if verdict == 'none':
        return [f'{label}: no answer, cvxopt {optimum:.12g}']
    return []


def main():
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4801
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    rng = np.random.default_rng(seed)
    faults, tally = [], {}
    cases = [(f'named case {k}', n, cost, rows, (given(rows), cost)) for k, (n, cost, rows) in enumerate(NAMED)]
    for k in range(count):
        n, cost, rows, mode, truth = drawn(rng, k % 2 == 0)
        cases.append((f'drawn case {k} (order {n}, {mode})', n, cost, rows, truth))
    with tempfile.TemporaryDirectory() as folder:
        for label, n, cost, rows, truth in cases:
            if label.startswith('named') and not broken_minor(truth[0]):
                faults.append(f'{label}: the fixture has no broken minor')
                continue
            verdict, value = run(zolma, model_text(n, cost, rows), folder)
            faults += judge(label, n, truth, verdict, value)
            key = ('broken' if broken_minor(truth[0]) else 'whole', verdict)
            tally[key] = tally.get(key, 0) + 1
    for f in faults:
        print(f)
    print('; '.join(f'{b}, {v}: {c}' for (b, v), c in sorted(tally.items())))
    print(f'{len(faults)} answers wrong')
    return 0 if not faults else 1


if __name__ == '__main__':
    sys.exit(main())
