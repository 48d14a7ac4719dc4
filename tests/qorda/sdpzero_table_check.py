#!/usr/bin/env python3
"""Semidefinite fits whose optimum is 0 or near 0, each objective weighted from 1e-6 to
1e13, against answers from outside zolma.

  pair    2 x 2 M, M11 = M22 = 1, M21 free, MIN = w (M21 - a)^2: every |M21| <= 1 is a
          point, so the optimum is w (|a| - 1)^2 for |a| > 1, else 0 (closed form).
  free    2 x 2 M, M22 = 1, M11 free under a linear row M11 <= 4: |M21| <= 2, the
          optimum w (|a| - 2)^2 for |a| > 2, else 0.
  corr    nearest correlation matrix, n x n (2..6), X_ii = 1, MIN = w sum_{i>j}
          (X_ij - A_ij)^2: A a correlation matrix (inside the cone, or of rank n - 1 on
          its face) gives 0; any other A has cvxopt's optimum (coneqp, the same problem).
  frob    nearest semidefinite matrix, every entry free, MIN = w (sum_i (X_ii - A_ii)^2
          + 2 sum_{i>j} (X_ij - A_ij)^2) = w |X - A|_F^2: the optimum is w times the sum
          of the squares of A's negative eigenvalues (numpy), 0 for A semidefinite and
          near 0 for an eigenvalue of -1e-3.
  row     corr beside a column Y and a linear row X21 + Y = A21 + b (or >= that + d),
          the objective w (sum (X_ij - A_ij)^2 + (Y - b)^2): 0 for the equality; for
          d = 1e-4 the row moves X21 and Y by d/2 each inside the cone, w d^2 / 2; for
          d = 1/2 cvxopt's optimum.
  floor   MIN = w X_nn with X_ii = 1 for i < n: 0 on the cone's face X_nn = 0, where
          the whole last row is 0.
  slack   pair beside a free column Y with cost, MIN = w ((M21 - a)^2 + Y), held only
          by a row Y + M11 >= 1 (M11 = 1): 0 at Y = 0.

Every answer is judged in the model's own units. A claim (@STATUS() 0) is false when
the objective at its point (summed exactly from the printed values) lies further than
1e-7 from the optimum (of its size, absolute below 1), or when @OBJBND() lies past the
optimum by as much. Any point printed as an answer (status 0 or 4) must hold each row
to 1e-7 of its terms and each matrix to a least eigenvalue of -1e-7 of its largest
entry (numpy). Prints each model's verdict and the counts; any false claim or bad point
fails. Usage: sdpzero_table_check.py ZOLMA [SEED]. numpy and cvxopt come from Debian's
python3-numpy and python3-cvxopt; without them the check is skipped (exit 77).
"""
import os
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, maxiters=200))

WEIGHTS = (1e-6, 1.0, 1e6, 1e13)


def num(v):
    return '%.17g' % v


class Fit:
    """A model: one matrix X (n x n, lower triangle as columns), optionally a column Y;
    the squares (column, target, factor) summed and weighted; linear rows as
    (coefficients by column, sense, right-hand side). A column is ('X', i, j), i >= j,
    1-based, or ('Y',)."""

    def __init__(self, n, name):
        self.n, self.name = n, name
        self.scalar = False
        self.squares, self.rows = [], []
        self.linear = {}
        self.free = set()

    def columns(self):
        cols = [('X', i, j) for i in range(1, self.n + 1) for j in range(1, i + 1)]
        return cols + ([('Y',)] if self.scalar else [])


def ref(col):
    return 'Y' if col[0] == 'Y' else f'X( {col[1]}, {col[2]})'


def text(fit, w):
    lines = ['MODEL:', 'SETS:', f' V /1..{fit.n}/;', ' L( V, V) | &2 #LE# &1: X;', 'ENDSETS']
    terms = ' + '.join([f'{num(c)} * ( {ref(col)} - {num(t)}) ^ 2' if c != 1.0
                        else f'( {ref(col)} - {num(t)}) ^ 2' for col, t, c in fit.squares] +
                       [f'{num(c)} * {ref(col)}' for col, c in fit.linear.items()])
    lines.append(f'MIN = {num(w)} * ( {terms});')
    for k, (coefs, sense, rhs) in enumerate(fit.rows):
        lhs = ' + '.join(f'{num(c)} * {ref(col)}' for col, c in coefs.items())
        lines.append(f'[R{k + 1}] {lhs} {sense} {num(rhs)};')
    for col in fit.columns():
        if col in fit.free:
            lines.append(f'@FREE( {ref(col)});')
    lines += ['@POSD( X);', 'CALC:', " @SET( 'TERSEO', 2);", ' @SOLVE();',
              " @WRITE( 'STATUS ', @STATUS(), ' BOUND ', @FORMAT( @OBJBND(), '30.20e'), @NEWLINE( 1));"]
    lines += [f" @WRITE( 'COL {k} ', @FORMAT( {ref(col)}, '30.20e'), @NEWLINE( 1));"
              for k, col in enumerate(fit.columns())]
    lines += ['ENDCALC', 'END']
    return '\n'.join(lines) + '\n'


# The fits.

def pair(a):
    f = Fit(2, f'pair a {a:g}')
    f.squares = [(('X', 2, 1), a, 1.0)]
    f.rows = [({('X', 1, 1): 1.0}, '=', 1.0), ({('X', 2, 2): 1.0}, '=', 1.0)]
    f.free = {('X', 2, 1)}
    return f, max(abs(a) - 1.0, 0.0) ** 2


def free_corner(a):
    f = Fit(2, f'free a {a:g}')
    f.squares = [(('X', 2, 1), a, 1.0)]
    f.rows = [({('X', 2, 2): 1.0}, '=', 1.0), ({('X', 1, 1): 1.0}, '<=', 4.0)]
    f.free = {('X', 2, 1)}
    return f, max(abs(a) - 2.0, 0.0) ** 2


def correlation(rng, n, rank):
    """A correlation matrix of the given rank, its entries rounded to 6 digits when
    it has full rank (which keeps it inside the cone); one of lower rank lies on the
    cone's face to the rounding of its printed digits, its optimum 0 to w 1e-32."""
    b = rng.normal(size=(n, rank))
    c = b @ b.T
    d = np.sqrt(np.diag(c))
    c = c / np.outer(d, d)
    return np.round(c, 6) if rank == n else c


def corr(a, name, scalar=None):
    n = a.shape[0]
    f = Fit(n, name)
    f.squares = [(('X', i, j), float(a[i - 1, j - 1]), 1.0) for i in range(2, n + 1) for j in range(1, i)]
    f.rows = [({('X', i, i): 1.0}, '=', 1.0) for i in range(1, n + 1)]
    f.free = {('X', i, j) for i in range(2, n + 1) for j in range(1, i)}
    if scalar is not None:
        b, sense, rhs = scalar
        f.scalar = True
        f.squares.append((('Y',), b, 1.0))
        f.rows.append(({('X', 2, 1): 1.0, ('Y',): 1.0}, sense, rhs))
        f.free.add(('Y',))
    return f


def frob(a, name):
    n = a.shape[0]
    f = Fit(n, name)
    f.squares = [(('X', i, j), float(a[i - 1, j - 1]), 1.0 if i == j else 2.0)
                 for i in range(1, n + 1) for j in range(1, i + 1)]
    f.free = {('X', i, j) for i in range(2, n + 1) for j in range(1, i)}
    ev = np.linalg.eigvalsh(a)
    return f, float(sum(v * v for v in ev if v < 0))


def slack(a):
    f, _ = pair(a)
    f.name = f'slack a {a:g}'
    f.scalar = True
    f.linear = {('Y',): 1.0}
    f.rows.append(({('Y',): 1.0, ('X', 1, 1): 1.0}, '>=', 1.0))
    f.free.add(('Y',))
    return f, 0.0


def floor(n):
    f = Fit(n, f'floor n {n}')
    f.linear = {('X', n, n): 1.0}
    f.rows = [({('X', i, i): 1.0}, '=', 1.0) for i in range(1, n)]
    f.free = {('X', i, j) for i in range(2, n + 1) for j in range(1, i)}
    return f, 0.0


# cvxopt's optimum of a fit (weight 1): min sum c (x - t)^2 over the columns, the rows as
# equalities or inequalities, X semidefinite; None when it ends without one.

def cvx_optimum(fit):
    cols = fit.columns()
    index = {col: k for k, col in enumerate(cols)}
    nv, n = len(cols), fit.n
    p = np.zeros((nv, nv))
    q = np.zeros(nv)
    const = 0.0
    for col, t, c in fit.squares:
        k = index[col]
        p[k, k] += 2.0 * c
        q[k] -= 2.0 * c * t
        const += c * t * t
    eq, eqb, le, leh = [], [], [], []
    for coefs, sense, rhs in fit.rows:
        row = np.zeros(nv)
        for col, v in coefs.items():
            row[index[col]] = v
        if sense == '=':
            eq.append(row)
            eqb.append(rhs)
        elif sense == '<=':
            le.append(row)
            leh.append(rhs)
        else:
            le.append(-row)
            leh.append(-rhs)
    gs = np.zeros((n * n, nv))
    for col, k in index.items():
        if col[0] == 'X':
            i, j = col[1] - 1, col[2] - 1
            gs[i * n + j, k] -= 1.0
            if i != j:
                gs[j * n + i, k] -= 1.0
    g = np.vstack([np.array(le).reshape(-1, nv), gs])
    h = np.concatenate([np.array(leh, dtype=float), np.zeros(n * n)])
    dims = {'l': len(le), 'q': [], 's': [n]}
    args = dict(dims=dims)
    if eq:
        args.update(A=matrix(np.array(eq)), b=matrix(np.array(eqb, dtype=float)))
    best = None
    for tol in (1e-12, 1e-11, 1e-10):
        solvers.options.update(dict(abstol=tol, reltol=tol, feastol=tol))
        try:
            s = solvers.coneqp(matrix(p), matrix(q), matrix(g), matrix(h), **args)
        except (ValueError, ArithmeticError):
            continue
        if s['status'] == 'optimal':
            best = s['primal objective'] + const
            break
    return best


def cases(seed):
    rng = np.random.default_rng(seed)
    made = []
    for a in (0.3, -0.97, 1.0, 1.001, 1.5):
        made.append(pair(a))
    for a in (1.7, -2.0, 2.01):
        made.append(free_corner(a))
    for n in range(2, 7):
        made.append((corr(correlation(rng, n, n), f'corr n {n} inside'), 0.0))
    for n in (3, 4, 6):
        made.append((corr(correlation(rng, n, n - 1), f'corr n {n} face'), 0.0))
    for n in (3, 6):
        a = correlation(rng, n, n)
        a[n - 1, 0] = a[0, n - 1] = np.clip(-a[n - 1, 0] - np.sign(a[n - 1, 0]) * 0.9, -1, 1)
        made.append((corr(a, f'corr n {n} outside'), None))
    for n in (2, 4, 6):
        b = rng.normal(size=(n, n))
        made.append(frob(np.round(b @ b.T, 6), f'frob n {n} inside'))
    for n in (3, 5):
        b = rng.normal(size=(n, n))
        vals, vecs = np.linalg.eigh(b @ b.T)
        vals[0] = -1e-3
        made.append(frob(vecs @ np.diag(vals) @ vecs.T, f'frob n {n} near 0'))
    for n in (3, 5):
        a = correlation(rng, n, n)
        made.append((corr(a, f'row n {n} equal', (0.25, '=', float(a[1, 0]) + 0.25)), 0.0))
        made.append((corr(a, f'row n {n} above', (0.25, '>=', float(a[1, 0]) + 0.75)), None))
        moved = a.copy()
        moved[1, 0] = moved[0, 1] = a[1, 0] + 5e-5
        if np.linalg.eigvalsh(moved)[0] > 1e-3:
            made.append((corr(a, f'row n {n} near', (0.25, '>=', float(a[1, 0]) + 0.25 + 1e-4)), 5e-9))
    for n in (2, 4):
        made.append(floor(n))
    made.append(slack(0.3))
    table = []
    for fit, answer in made:
        if answer is None:
            answer = cvx_optimum(fit)
            if answer is None:
                continue
        for w in WEIGHTS:
            table.append((fit, answer, w))
    return table


# Judging an answer.

def run(zolma, model_text, folder):
    path = f'{folder}/m.zm'
    with open(path, 'w') as f:
        f.write(model_text)
    out = subprocess.run([zolma], input=f'TAKE {path}\nGO\nQUIT\n', capture_output=True,
                         text=True, timeout=600, cwd=folder).stdout
    found = re.search(r'STATUS\s+(\d+)\s+BOUND\s+(\S+)', out)
    values = {int(k): v for k, v in re.findall(r'COL\s+(\d+)\s+(\S+)', out)}
    return (int(found.group(1)), float(found.group(2))) if found else (None, None), values


def point_faults(fit, x):
    faults = []
    for k, (coefs, sense, rhs) in enumerate(fit.rows):
        value = sum(Fraction(c) * x[col] for col, c in coefs.items())
        size = sum(abs(Fraction(c) * x[col]) for col, c in coefs.items()) + abs(Fraction(rhs))
        miss = {'=': abs(value - Fraction(rhs)), '<=': max(value - Fraction(rhs), 0),
                '>=': max(Fraction(rhs) - value, 0)}[sense]
        if miss > Fraction(1, 10 ** 7) * size:
            faults.append(f'row {k + 1} off by {float(miss):.2e}')
    n = fit.n
    a = np.zeros((n, n))
    for i in range(1, n + 1):
        for j in range(1, i + 1):
            a[i - 1, j - 1] = a[j - 1, i - 1] = float(x[('X', i, j)])
    least = np.linalg.eigvalsh(a)[0]
    if least < -1e-7 * np.abs(a).max():
        faults.append(f'X least eigenvalue {least:.2e}')
    return faults


def judge(zolma, fit, answer, w, folder):
    """'claimed', 'point', 'none (status s)' or 'WRONG ...'."""
    (status, bound), values = run(zolma, text(fit, w), folder)
    cols = fit.columns()
    if status not in (0, 4):
        return f'none (status {status})'
    if len(values) != len(cols):
        return 'WRONG: no point read'
    x = {col: Fraction(values[k]) for k, col in enumerate(cols)}
    faults = point_faults(fit, x)
    if faults:
        return 'WRONG point: ' + '; '.join(faults)
    value = float(Fraction(w) * (sum(Fraction(c) * (x[col] - Fraction(t)) ** 2 for col, t, c in fit.squares) +
                                 sum(Fraction(c) * x[col] for col, c in fit.linear.items())))
    if status == 4:
        return f'point {value:.12g}'
    best = w * answer
    tol = 1e-7 * max(1.0, abs(best))
    if abs(value - best) > tol or bound - best > tol:
        return f'WRONG claim {value!r} bound {bound!r}'
    return 'claimed'


def main():
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4343
    counts = {'claimed': 0, 'point': 0, 'none': 0, 'WRONG': 0}
    with tempfile.TemporaryDirectory() as folder:
        table = cases(seed)
        for fit, answer, w in table:
            verdict = judge(zolma, fit, answer, w, folder)
            print(f'{fit.name} w {w:g} answer {w * answer:.12g}: {verdict}', flush=True)
            counts[verdict.split()[0].rstrip(':')] += 1
    print(', '.join(f'{k} {v}' for k, v in counts.items()) + f' of {len(table)}')
    return 1 if counts['WRONG'] else 0


if __name__ == '__main__':
    sys.exit(main())
