#!/usr/bin/env python3
"""Least values of univariate polynomials of degree 4 to 22 as semidefinite models, in
both of their forms, written in units from 1e-6 to 1e6:

- the sum-of-squares (Gram) form: MAX g with p(x) - g = v(x)' Q v(x), v = (1, x, .., x^d),
  Q positive semidefinite: row Ck sums the entries of Q on its anti-diagonal;
- the moment form: MIN sum c_k y_k with the Hankel matrix M_ij = y_(i+j-2) positive
  semidefinite and y_0 = 1.

For one variable both equal min p. Each model is written with its rows, its columns, its
matrix's diagonal (M written as D M D) and its objective scaled by factors of 10^u, u
drawn from [-6, 6] (or left in units 1).

The reference is min p itself, outside zolma: Newton on p' from numpy's roots of it,
carried out in 60-digit decimal arithmetic from the exact binary coefficients, p then
evaluated there in the same arithmetic; a grid over the roots' Cauchy bound must not
find a lower value (else the case is skipped).

Each answer is checked in the model's units: a claim ("Global optimal") must lie within
1e-7 of the optimum (and 1e-9 of the costs' size), its point must hold every row to 1e-6
of its terms and its matrix the cone at its unit diagonal (each diagonal entry at least
1e-2 of the largest) to 1e-6; the printed bound of any answer must lie on its side of the
optimum. Answers without a claim are counted, not failed.
Usage: sdpsos_table_check.py ZOLMA [SEED COUNT]. Without numpy the check is skipped
(exit 77).
"""
import decimal
import glob
import json
import os
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

CLAIM_SHARE = 1e-7   # a claim's distance from the optimum, of the optimum
COST_SHARE = 1e-9    # ... or of the largest cost in units 1
ROW_SHARE = 1e-6     # a claim's row miss, of its terms
CONE = 1e-6          # a claim's matrix's least eigenvalue at a unit diagonal
CONE_FLOOR = 1e-2    # each diagonal entry taken at least this share of the largest
DIGITS = 60
# Quartics whose moment form has costs far from 1: q(t) = t^4 - 2 t^2 + 0.5 t with x = t / 1000
# (a claim once 30% above the optimum, 0.75 from its own bound) and x = t / 3000.
FIXED = [[0.0, 500.0, -2e6, 0.0, 1e12], [0.0, 1500.0, -1.8e7, 0.0, 8.1e13]]
MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sdpsos_models')


def cauchy(c):
    return 1.0 + max(abs(x) for x in c[:-1]) / abs(c[-1])


def poly_min(c):
    """min p for p = sum c[k] x^k (c[-1] > 0, even degree), or None when the grid finds a
    lower value than the stationary points."""
    ctx = decimal.Context(prec=DIGITS)
    dc = [decimal.Decimal(x) for x in c]  # exact: every float is a binary fraction
    d1 = [dc[k] * k for k in range(1, len(dc))]
    d2 = [d1[k] * (k + 1) for k in range(1, len(d1))]

    def ev(cs, x):
        s = decimal.Decimal(0)
        for a in reversed(cs):
            s = ctx.add(ctx.multiply(s, x), a)
        return s

    best = None
    for r in np.polynomial.Polynomial(c).deriv().roots():
        if abs(r.imag) > 1e-6 * max(1.0, abs(r)):
            continue
        x = decimal.Decimal(float(r.real))
        for _ in range(60):
            h = ev(d2, x)
            if h == 0:
                break
            step = ctx.divide(ev(d1, x), h)
            x = ctx.subtract(x, step)
            if abs(step) <= abs(x) * decimal.Decimal(10) ** (-DIGITS + 5):
                break
        v = ev(dc, x)
        best = v if best is None or v < best else best
    if best is None:
        return None
    bound = cauchy(c)
    grid = np.linspace(-bound, bound, 200001)
    with np.errstate(over='ignore', invalid='ignore'):
        low = float(np.nanmin(np.polynomial.Polynomial(c)(grid)))
        size = float(np.polynomial.Polynomial(np.abs(c))(np.abs(grid)).max())
    if low < float(best) - 1e-9 * size:
        return None
    return float(best)


def polynomial(rng, d):
    """Coefficients c_0..c_2d of a polynomial of degree 2d with a positive leading one."""
    kind = int(rng.integers(0, 3))
    if kind == 0:  # monic, small lower terms
        return [float(np.round(rng.normal() * 2, 3)) for _ in range(2 * d)] + [1.0]
    if kind == 1:  # a square plus m: its least value m at d points (no interior point)
        q = np.polynomial.Polynomial.fromroots(np.round(rng.uniform(-1.5, 1.5, size=d), 2))
        c = [float(x) for x in (q * q).coef]
        c[0] += float(np.round(rng.normal(), 3))
        return c
    s = 10 ** rng.uniform(-1, 1)  # x in other units
    base = [float(np.round(rng.normal() * 2, 3)) for _ in range(2 * d)] + [1.0]
    return [base[k] * s ** k for k in range(2 * d + 1)]


def factor(rng, on):
    return float('%.6g' % 10 ** rng.uniform(-6, 6)) if on else 1.0


def write(form, c, rng, scaled):
    """The model's text, and how to check an answer: (text, sense, rows, objective,
    matrix name, n, largest cost in units 1 times the objective's factor, the optimum's
    factor)."""
    d = (len(c) - 1) // 2
    n = d + 1
    on = {part: part in scaled for part in ('rows', 'cols', 'mats', 'obj')}
    e = [factor(rng, on['mats']) for _ in range(n)]
    so = factor(rng, on['obj'])
    rows = []  # (name, {var: coef}, rhs)
    if form == 'gram':
        sg = factor(rng, on['cols'])
        for k in range(2 * d + 1):
            r = factor(rng, on['rows'])
            terms = {}
            for i in range(n):
                j = k - i
                if 0 <= j <= i:
                    terms[f"Q( {i + 1}, {j + 1})"] = r * (1.0 if i == j else 2.0) / (e[i] * e[j])
            if k == 0:
                terms['G'] = r / sg
            rows.append((f"C{k}", terms, r * c[k]))
        objective = {'G': so}
        cols = ['G']
        mat, sense, optimum, costs = 'Q', 'MAX', so * sg, so * sg
    else:
        t = [factor(rng, on['cols']) for _ in range(2 * n - 1)]
        r = factor(rng, on['rows'])
        rows.append(('ONE', {'Y0': r / t[0]}, r))
        for i in range(n):
            for j in range(i + 1):
                r = factor(rng, on['rows'])
                rows.append((f"H{i + 1}_{j + 1}", {f"M( {i + 1}, {j + 1})": r / (e[i] * e[j]),
                                                    f"Y{i + j}": -r / t[i + j]}, 0.0))
        objective = {f"Y{k}": so * c[k] / t[k] for k in range(2 * n - 1) if c[k] != 0.0}
        cols = [f"Y{k}" for k in range(2 * n - 1)]
        mat, sense, optimum, costs = 'M', 'MIN', so, so * max(abs(x) for x in c)
    text = ['MODEL:', 'SETS:', f" N /1..{n}/;", f" L( N, N) | &2 #LE# &1: {mat};", 'ENDSETS']
    text.append(f"{sense} = " + ' + '.join(f"{v!r} * {x}" for x, v in objective.items()) + ';')
    for name, terms, rhs in rows:
        text.append(f"[{name}] " + ' + '.join(f"{v!r} * {x}" for x, v in terms.items()) + f" = {rhs!r};")
    text += [f"@FREE( {x});" for x in cols]
    text += [f"@FOR( L: @FREE( {mat}));", f"@POSD( {mat});"]
    return '\n'.join(text) + '\n' + answer_section(mat, 'L', cols), sense, rows, objective, mat, n, costs, optimum


def answer_section(mat, places, cols):
    """The DATA section that prints the status, the bound and the point, and the run."""
    text = ['DATA:',
            "@TEXT() = @WRITE( 'ZST ', @STATUS(), ' ZBD ', @FORMAT( @OBJBND(), '24.16e'), @NEWLINE( 1));",
            f"@TEXT() = @WRITEFOR( {places}( I, J): 'ZV {mat}( ', I, ', ', J, ') ', @FORMAT( {mat}( I, J), '24.16e'), "
            "@NEWLINE( 1));"]
    text += [f"@TEXT() = @WRITE( 'ZV {x} ', @FORMAT( {x}, '24.16e'), @NEWLINE( 1));" for x in cols]
    text += ['ENDDATA', 'END', 'SET TERSEO 1', 'GO', 'QUIT', '']
    return '\n'.join(text)


TERM = re.compile(r'([+-])?\s*(\d[\d.]*(?:[eE][+-]?\d+)?)\s*\*\s*(\w+(?:\(\s*\d+,\s*\d+\))?)')


def terms_of(text):
    return {x: float(v) * (-1.0 if sign == '-' else 1.0) for sign, v, x in TERM.findall(text)}


def read_model(text):
    """A named model's rows, objective, sense, matrix and its set of places, scalar
    columns and size, from its text (each term written as coefficient * column)."""
    sense, objective = re.search(r'^(MAX|MIN) = (.*);$', text, re.M).groups()
    rows = [(name, terms_of(lhs), float(rhs))
            for name, lhs, rhs in re.findall(r'^\[(\w+)\] (.*) = (\S+);$', text, re.M)]
    mat = re.search(r'@POSD\( (\w+)\);', text).group(1)
    places = re.search(r'^ (\w+)\( \w+, \w+\) \| &2 #LE# &1: ' + mat + ';$', text, re.M).group(1)
    size = int(re.search(r'/1\.\.(\d+)/', text).group(1))
    cols = [x for x in re.findall(r'@FREE\( (\w+)\);', text)]
    return sense, rows, terms_of(objective), mat, places, cols, size


def run(zolma, text, folder):
    path = os.path.join(folder, 'case.zm')
    with open(path, 'w') as f:
        f.write(text)
    with open(path) as f:
        out = subprocess.run([zolma], stdin=f, capture_output=True, text=True, cwd=folder,
                             timeout=300).stdout
    status = re.search(r'ZST\s+(\S+)\s+ZBD\s+(\S+)', out)
    values = {}
    for name, value in re.findall(r'ZV (\S+(?: \d+, \d+\))?) +(\S+)', out):
        values[name.replace(' ', '')] = value
    if not status:
        return None, None, values, out
    return int(float(status.group(1))), float(status.group(2)), values, out


def point_faults(rows, values, mat, n):
    faults = []
    exact = {k: Fraction(v) for k, v in values.items()}
    for name, terms, rhs in rows:
        vals = [Fraction(v) * exact[x.replace(' ', '')] for x, v in terms.items()]
        size = sum(abs(v) for v in vals) + abs(Fraction(rhs))
        miss = abs(sum(vals) - Fraction(rhs))
        if size > 0 and miss > ROW_SHARE * size:
            faults.append(f"row {name} off by {float(miss / size):.2e} of its terms")
    a = np.array([[float(exact[f"{mat}({max(i, j) + 1},{min(i, j) + 1})"]) for j in range(n)] for i in range(n)])
    diag = np.abs(np.diag(a))
    scale = 1.0 / np.sqrt(np.maximum(diag, CONE_FLOOR * max(diag.max(), 1e-300)))
    least = float(np.linalg.eigvalsh(a * np.outer(scale, scale)).min())
    if least < -CONE:
        faults.append(f"matrix least eigenvalue {least:.2e} at a unit diagonal")
    return faults


def faults_of(sense, rows, objective, mat, n, ref, costs, status, bound, values):
    """What an answer gets wrong, and its kind: claim, point or none."""
    tol = CLAIM_SHARE * abs(ref) + COST_SHARE * abs(costs)
    faults = []
    side = 1.0 if sense == 'MIN' else -1.0
    if bound is not None and abs(bound) < 1e300 and side * (bound - ref) > tol:
        faults.append(f"bound {bound:.12e} past the optimum")
    if status == 0:
        value = sum(Fraction(v) * Fraction(values[x]) for x, v in objective.items())
        if abs(float(value) - ref) > tol:
            faults.append(f"claim {float(value):.12e} ({float(value - Fraction(ref)) / abs(ref):.1e} off)")
        return 'claim', faults + point_faults(rows, values, mat, n)
    return ('point' if status in (4, 8) and values else 'none'), faults


def named(zolma, folder, tally):
    """Each model of sdpsos_models (its text, and beside it its polynomial, the factor of
    its optimum and what it once got wrong): the number answered wrong."""
    wrong = 0
    for path in sorted(glob.glob(os.path.join(MODELS, '*.zm'))):
        with open(path) as f:
            text = f.read()
        with open(path[:-3] + '.json') as f:
            case = json.load(f)
        sense, rows, objective, mat, places, cols, n = read_model(text)
        ref = case['factor'] * poly_min(case['coefficients'])
        status, bound, values, out = run(zolma, text + answer_section(mat, places, cols), folder)
        kind, faults = faults_of(sense, rows, objective, mat, n, ref, abs(case['factor']), status, bound, values)
        tally[kind] += 1
        wrong += bool(faults)
        if faults:
            print(f"{os.path.basename(path)} ({case['why']}): status {status}, optimum {ref:.12e}: "
                  f"wrong: {'; '.join(faults)}")
    for c in FIXED:
        for form in ('gram', 'moment'):
            text, sense, rows, objective, mat, n, costs, optimum = write(form, c, None, ())
            ref = optimum * poly_min(c)
            status, bound, values, out = run(zolma, text, folder)
            kind, faults = faults_of(sense, rows, objective, mat, n, ref, costs, status, bound, values)
            tally[kind] += 1
            wrong += bool(faults)
            if faults:
                print(f"{form} form of {c}: status {status}, optimum {ref:.12e}: wrong: {'; '.join(faults)}")
    return wrong


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4501
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    rng = np.random.default_rng(seed)
    tally = {'claim': 0, 'point': 0, 'none': 0, 'skipped': 0}
    wrong = 0
    modes = [(), ('rows',), ('cols',), ('mats',), ('obj',), ('rows', 'cols', 'mats', 'obj')]
    with tempfile.TemporaryDirectory() as folder:
        wrong += named(zolma, folder, tally)
        for k in range(count):
            form = ('gram', 'moment')[k % 2]
            d = int(rng.integers(2, 12))
            c = polynomial(rng, d)
            scaled = modes[int(rng.integers(0, len(modes)))]
            text, sense, rows, objective, mat, n, costs, optimum = write(form, c, rng, scaled)
            least = poly_min(c)
            if least is None:
                tally['skipped'] += 1
                print(f"case {k}: no reference")
                continue
            ref = optimum * least
            status, bound, values, out = run(zolma, text, folder)
            kind, faults = faults_of(sense, rows, objective, mat, n, ref, costs, status, bound, values)
            tally[kind] += 1
            wrong += bool(faults)
            label = (f"case {k} ({form}, degree {2 * d}, scaled {'/'.join(scaled) or 'none'}): "
                     f"status {status}, optimum {ref:.12e}")
            if faults:
                print(f"{label}: wrong: {'; '.join(faults)}")
    print(f"{tally['claim']} of {count + len(glob.glob(os.path.join(MODELS, '*.zm'))) + 2 * len(FIXED)} claimed, {tally['point']} points without a claim, "
          f"{tally['none']} without an answer, {tally['skipped']} without a reference, {wrong} answers wrong")
    return 0 if wrong == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
