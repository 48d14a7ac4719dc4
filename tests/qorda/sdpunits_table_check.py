#!/usr/bin/env python3
"""Lyapunov and eigenvalue models in mixed units, each against a closed form.

  lyap    MIN sum c_i P_ii with S = -(A'P + PA) - I, P and S semidefinite, A stable:
          every feasible P has A'P + PA = -Q with Q >= I, so P - P0 is semidefinite for
          P0 the solution of A'P0 + P0 A = -I (numpy's Kronecker solve), and the optimum
          is sum c_i P0_ii (c_i > 0), with S = 0 there.
  maxeig  MIN T with X = T I - C semidefinite: the largest eigenvalue of C (eigvalsh).
  mineig  MAX T with X = C - T I semidefinite: the smallest eigenvalue of C.

Each model is written in units of its own: every matrix's place i has a unit d_i, so
that entry (i, j) is d_i d_j times its size in the plain model; T has a unit; every row
is multiplied by a factor and the objective by a weight. The table's units reach
SPREAD decades either side of 1 (entries from about 10^-2 SPREAD to 10^2 SPREAD).

Every answer is read back and judged in the plain model's units: a claim (@STATUS() 0)
must lie within 1e-7 of the optimum (of its size, at least the objective's weight) with
@OBJBND() no farther past it; any point printed as an answer (@STATUS() 0 or 4) must
hold each row to 1e-6 of its own terms and each matrix, taken back to the plain units,
to a least eigenvalue of -1e-6 of its size (at least 1, the size of the identity in the
rows). Prints each model's verdict and the count claimed; at least MINIMUM must be
claimed, and a wrong claim or a point outside its rows or cone fails.
Usage: sdpunits_table_check.py ZOLMA [MINIMUM [SEED COUNT SPREAD]]. Without numpy the
check is skipped (exit 77).
"""
import os
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")


def g(v):
    return '%.17g' % v


class Model:
    """Matrices by name (size, unit per place), scalar columns (unit), rows as
    (coefficients over plain columns, sense, right-hand side) in plain units."""

    def __init__(self):
        self.mats, self.scalars, self.rows = {}, {}, []
        self.sense, self.cost = 'MIN', {}

    def columns(self):
        cols = []
        for name, (n, _) in self.mats.items():
            cols += [(name, i, j) for i in range(1, n + 1) for j in range(1, i + 1)]
        return cols + [(name,) for name in self.scalars]

    def unit(self, col):
        if len(col) == 1:
            return self.scalars[col[0]]
        d = self.mats[col[0]][1]
        return d[col[1] - 1] * d[col[2] - 1]


def ref(col):
    return col[0] if len(col) == 1 else f'{col[0]}( {col[1]}, {col[2]})'


def terms(coefs):
    return ' '.join(f'{"+" if c >= 0 else "-"} {g(abs(c))} * {ref(col)}' for col, c in coefs.items())


def text(model, rowscale, weight):
    """The model in its units: column col holds plain value times its unit."""
    lines = ['MODEL:', 'SETS:']
    for name, (n, _) in model.mats.items():
        lines += [f' V{name} /1..{n}/;', f' L{name}( V{name}, V{name}) | &2 #LE# &1: {name};']
    lines.append('ENDSETS')
    cost = {col: weight * c / model.unit(col) for col, c in model.cost.items()}
    lines.append(f'{model.sense} = {terms(cost)};')
    for k, (coefs, sense, rhs) in enumerate(model.rows):
        r = rowscale[k]
        scaled = {col: r * c / model.unit(col) for col, c in coefs.items()}
        lines.append(f'[R{k + 1}] {terms(scaled)} {sense} {g(r * rhs)};')
    cols = model.columns()
    lines += [f'@FREE( {ref(col)});' for col in cols]
    lines += [f'@POSD( {name});' for name in model.mats]
    lines += ['CALC:', " @SET( 'TERSEO', 2);", ' @SOLVE();',
              " @WRITE( 'STATUS ', @STATUS(), ' BOUND ', @FORMAT( @OBJBND(), '30.20e'), @NEWLINE( 1));"]
    lines += [f" @WRITE( 'COL {k} ', @FORMAT( {ref(col)}, '30.20e'), @NEWLINE( 1));"
              for k, col in enumerate(cols)]
    lines += ['ENDCALC', 'END']
    return '\n'.join(lines) + '\n'


def lyapunov(rng):
    n = int(rng.integers(2, 6))
    a = np.round(rng.normal(size=(n, n)), 2)
    a -= (max(np.linalg.eigvals(a).real) + float(rng.uniform(0.2, 1.0))) * np.eye(n)
    a = np.round(a, 3)
    if max(np.linalg.eigvals(a).real) >= -0.05:
        return None
    m = Model()
    m.mats['P'] = (n, None)
    m.mats['S'] = (n, None)

    def p(i, j):
        return ('P', max(i, j), min(i, j))
    for i in range(1, n + 1):
        for j in range(1, i + 1):
            row = {('S', i, j): 1.0}
            for k in range(1, n + 1):
                row[p(k, j)] = row.get(p(k, j), 0.0) + float(a[k - 1, i - 1])
                row[p(i, k)] = row.get(p(i, k), 0.0) + float(a[k - 1, j - 1])
            m.rows.append((row, '=', -1.0 if i == j else 0.0))
    c = np.round(rng.uniform(0.5, 2.0, size=n), 2)
    m.cost = {('P', i, i): float(c[i - 1]) for i in range(1, n + 1)}
    kron = np.kron(np.eye(n), a.T) + np.kron(a.T, np.eye(n))
    p0 = np.linalg.solve(kron, -np.eye(n).ravel()).reshape(n, n)
    return m, float(np.dot(c, np.diag(p0))), f'lyap n {n}'


def eigenvalue(rng, largest):
    n = int(rng.integers(2, 7))
    c = rng.normal(size=(n, n))
    c = np.round(c + c.T, 3)
    m = Model()
    m.mats['X'] = (n, None)
    m.scalars['T'] = None
    sign = 1.0 if largest else -1.0
    for i in range(1, n + 1):
        for j in range(1, i + 1):
            row = {('X', i, j): 1.0}
            if i == j:
                row[('T',)] = -sign
            m.rows.append((row, '=', -sign * float(c[i - 1, j - 1])))
    m.sense = 'MIN' if largest else 'MAX'
    m.cost = {('T',): 1.0}
    ev = np.linalg.eigvalsh(c)
    return m, float(ev[-1] if largest else ev[0]), f'{"max" if largest else "min"}eig n {n}'


def units(m, rng, spread):
    for name, (n, _) in list(m.mats.items()):
        m.mats[name] = (n, 10.0 ** rng.uniform(-spread / 2, spread / 2, size=n))
    for name in m.scalars:
        m.scalars[name] = 10.0 ** rng.uniform(-spread, spread)
    return 10.0 ** rng.uniform(-spread, spread, size=len(m.rows)), 10.0 ** rng.uniform(-spread, spread)


def run(zolma, model_text, folder):
    path = f'{folder}/m.zm'
    with open(path, 'w') as f:
        f.write(model_text)
    out = subprocess.run([zolma], input=f'TAKE {path}\nGO\nQUIT\n', capture_output=True,
                         text=True, timeout=300, cwd=folder).stdout
    found = re.search(r'STATUS\s+(\d+)\s+BOUND\s+(\S+)', out)
    values = {int(k): float(v) for k, v in re.findall(r'COL\s+(\d+)\s+(\S+)', out)}
    return (int(found.group(1)), float(found.group(2))) if found else (None, None), values


def plain_point(m, values):
    cols = m.columns()
    if len(values) != len(cols):
        return None
    return {col: values[k] / m.unit(col) for k, col in enumerate(cols)}


def point_faults(m, x):
    """What the plain point misses: a row off by more than 1e-6 of its terms, or a matrix
    whose least eigenvalue lies below -1e-6 of its size (at least 1)."""
    faults = []
    for k, (coefs, _, rhs) in enumerate(m.rows):
        value = sum(c * x[col] for col, c in coefs.items())
        size = sum(abs(c * x[col]) for col, c in coefs.items()) + abs(rhs)
        if abs(value - rhs) > 1e-6 * max(size, 1e-300):
            faults.append(f'row {k + 1} off by {value - rhs:.2e}')
    for name, (n, _) in m.mats.items():
        a = np.zeros((n, n))
        for i in range(1, n + 1):
            for j in range(1, i + 1):
                a[i - 1, j - 1] = a[j - 1, i - 1] = x[(name, i, j)]
        least = np.linalg.eigvalsh(a)[0]
        if least < -1e-6 * max(1.0, np.abs(a).max()):
            faults.append(f'{name} least eigenvalue {least:.2e}')
    return faults


def judge(zolma, m, answer, rowscale, weight, folder):
    """'claimed', 'point' (an answer without a claim), 'none', or 'WRONG ...'."""
    (status, bound), values = run(zolma, text(m, rowscale, weight), folder)
    if status not in (0, 4):
        return f'none (status {status})'
    x = plain_point(m, values)
    if x is None:
        return 'WRONG: no point read'
    faults = point_faults(m, x)
    if faults:
        return 'WRONG point: ' + '; '.join(faults)
    value = sum(c * x[col] for col, c in m.cost.items())
    if status == 4:
        return f'point {value:.12g}'
    tol = 1e-7 * max(1.0, abs(answer))
    sense = 1.0 if m.sense == 'MIN' else -1.0
    plain_bound = bound / weight
    if abs(value - answer) > tol or sense * (plain_bound - answer) > tol:
        return f'WRONG claim {value!r} bound {plain_bound!r}'
    return 'claimed'


def cases(seed, count, spread):
    rng = np.random.default_rng(seed)
    made = []
    while len(made) < count:
        kind = len(made) % 3
        case = lyapunov(rng) if kind == 0 else eigenvalue(rng, kind == 1)
        if case is None:
            continue
        m, answer, name = case
        rowscale, weight = units(m, rng, spread)
        made.append((f'{len(made) + 1} {name}', m, answer, rowscale, weight))
    return made


def main():
    zolma = sys.argv[1]
    minimum = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 4107
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 33
    spread = float(sys.argv[5]) if len(sys.argv) > 5 else 4.0
    claimed = points = wrong = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, m, answer, rowscale, weight in cases(seed, count, spread):
            verdict = judge(zolma, m, answer, rowscale, weight, folder)
            print(f'{name} answer {answer:.12g}: {verdict}', flush=True)
            claimed += verdict == 'claimed'
            points += verdict.startswith('point')
            wrong += verdict.startswith('WRONG')
    print(f'claimed {claimed}, points {points}, wrong {wrong} of {count}')
    if wrong:
        return 1
    if claimed < minimum:
        print(f'only {claimed} claimed, {minimum} wanted')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
