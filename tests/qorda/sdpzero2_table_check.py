#!/usr/bin/env python3
"""Semidefinite models whose optimum lies on a singular face of the cone, written in
units from 1e-6 to 1e6, where the interior point method reaches the optimum only to
about the square root of its rounding:

- Schur forms of x'Qx <= T with Q of rank 1 ([1, u; u, T] semidefinite, u = a'x) beside
  a budget row: the least T is min u^2 over the rows and bounds, 0 when u = 0 is
  reachable (closed form: u's range over the budget's segment);
- curves: MIN M22 with M21 = a != 0, whose infimum 0 no point attains (M11 M22 >= a^2):
  no claim may be made, and the run must say why (message 191);
- Gram bounds of (x - 1)^4 + y^4 (a sum of squares with the minimum 0 at (1, 0), every
  Gram matrix at gamma = 0 singular): MAX gamma, optimum 0;
- minimum-trace completions of a 3 x 3 path with costs spread by D = diag(d): MIN sum
  d_i^2 X_ii with d1 d2 X21 = -1, d2 d3 X32 = -0.5; the path is chordal, so the optimum
  is min over t > 0 of t + 1.25 / t = sqrt(5) (hand arithmetic).

An answer is either a claim ("Global optimal"), checked in the model's units (its
objective within 1e-7 of the optimum, or within 1e-10 of the objective's size at an
optimum of 0: each model is written so that, in its base units, that size is 1; every
row to 1e-6 of its terms; each matrix's least eigenvalue at a unit diagonal above -1e-6; the printed bound not above the optimum), or a run that says
why it claims nothing (message 191). "Feasible solution found." without a message fails.
Usage: sdpzero2_table_check.py ZOLMA. Without numpy the check is skipped (exit 77).
"""
import math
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

CLAIM_SHARE = 1e-7
ZERO_SHARE = 1e-10
ROW_SHARE = 1e-6
CONE = 1e-6
CONE_FLOOR = 1e-2
SCALES = [1e-6, 1e-3, 1.0, 1e3, 1e6]


def fmt(v):
    return repr(float(v))


class Case:
    """A model: its objective and rows as {column: coefficient} with a right-hand side,
    its matrices as lists of entry names, the optimum (None: no optimum exists)."""

    def __init__(self, name, sense, objective, rows, matrices, optimum, bounds=()):
        self.name, self.sense, self.objective = name, sense, objective
        self.rows, self.matrices, self.optimum, self.bounds = rows, matrices, optimum, bounds

    def columns(self):
        cols = set(self.objective)
        for terms, _ in self.rows:
            cols |= set(terms)
        return sorted(c for c in cols if '(' not in c)

    def text(self):
        def expr(terms):
            return ' + '.join(f"{fmt(c)} * {x}" for x, c in terms.items())
        lines = ['MODEL:', 'SETS:']
        for mat, n in self.matrices:
            lines += [f" N{mat} /1..{n}/;", f" L{mat}( N{mat}, N{mat}) | &2 #LE# &1: {mat};"]
        lines += ['ENDSETS', f"{self.sense} = {expr(self.objective)};"]
        lines += [f"[R{k}] {expr(t)} = {fmt(r)};" for k, (t, r) in enumerate(self.rows)]
        bounded = {x for x, _, _ in self.bounds}
        lines += [f"@BND( {fmt(lo)}, {x}, {fmt(up)});" for x, lo, up in self.bounds]
        lines += [f"@FREE( {x});" for x in self.columns() if x not in bounded]
        for mat, _ in self.matrices:
            lines += [f"@FOR( L{mat}: @FREE( {mat}));", f"@POSD( {mat});"]
        lines += ['DATA:', "@TEXT() = @WRITE( 'ZST ', @STATUS(), ' ZBD ', "
                  "@FORMAT( @OBJBND(), '24.16e'), @NEWLINE( 1));"]
        for mat, _ in self.matrices:
            lines.append(f"@TEXT() = @WRITEFOR( L{mat}( I, J): 'ZV {mat}(', I, ',', J, ') ', "
                         f"@FORMAT( {mat}( I, J), '24.16e'), @NEWLINE( 1));")
        lines += [f"@TEXT() = @WRITE( 'ZV {x} ', @FORMAT( {x}, '24.16e'), @NEWLINE( 1));"
                  for x in self.columns()]
        lines += ['ENDDATA', 'END', 'SET TERSEO 1', 'GO', 'QUIT', '']
        return '\n'.join(lines)


def entry(mat, i, j):
    return f"{mat}({max(i, j)},{min(i, j)})"


def schur(a, budget, lo, up, s_t, s_x):
    """MIN T, [1, u; u, T] psd, u = sum a_k X_k, sum X_k = budget, lo <= X <= up, T written
    as s_t T' and each X as s_x X'. The optimum: min u^2 over the box and the budget."""
    n = len(a)
    m = 'M'
    rows = [({entry(m, 1, 1): 1.0}, 1.0),
            ({entry(m, 2, 1): 1.0, **{f"X{k}": -a[k] * s_x for k in range(n)}}, 0.0),
            ({f"X{k}": s_x for k in range(n)}, budget),
            ({entry(m, 2, 2): 1.0, 'T': -s_t}, 0.0)]
    # u's range over {sum X = budget, lo <= X <= up}: a linear program over a box and one
    # row, whose extremes are at vertices with at most one column strictly inside.
    values = []
    for free in range(n):
        for corner in range(2 ** (n - 1)):
            x, k = [0.0] * n, 0
            for j in range(n):
                if j == free:
                    continue
                x[j] = up if corner >> k & 1 else lo
                k += 1
            x[free] = budget - sum(x)
            if lo - 1e-12 <= x[free] <= up + 1e-12:
                values.append(sum(ak * xk for ak, xk in zip(a, x)))
    umin, umax = min(values), max(values)
    best = 0.0 if umin <= 0.0 <= umax else min(umin * umin, umax * umax)
    bounds = [(f"X{k}", lo / s_x, up / s_x) for k in range(n)]
    return Case('schur', 'MIN', {'T': s_t}, rows, [(m, 2)], best, bounds)


def curve(a, s):
    """MIN s M22, M21 = a: the infimum 0 is not attained."""
    return Case('curve', 'MIN', {entry('M', 2, 2): s}, [({entry('M', 2, 1): 1.0}, a)], [('M', 2)], None)


def gram(s):
    """MAX gamma with (x - 1)^4 + y^4 - gamma = z'Gz, z = (1, x, y, x^2, xy, y^2); gamma
    written as s GAMMA. The optimum 0."""
    g = lambda i, j: entry('G', i, j)
    coef = [({g(1, 1): 1.0, 'GAMMA': s}, 1.0), ({g(3, 1): 2.0}, 0.0),
            ({g(3, 3): 1.0, g(6, 1): 2.0}, 0.0), ({g(6, 3): 2.0}, 0.0), ({g(6, 6): 1.0}, 1.0),
            ({g(2, 1): 2.0}, -4.0), ({g(3, 2): 2.0, g(5, 1): 2.0}, 0.0),
            ({g(5, 3): 2.0, g(6, 2): 2.0}, 0.0), ({g(6, 5): 2.0}, 0.0),
            ({g(2, 2): 1.0, g(4, 1): 2.0}, 6.0), ({g(4, 3): 2.0, g(5, 2): 2.0}, 0.0),
            ({g(5, 5): 1.0, g(6, 4): 2.0}, 0.0), ({g(4, 2): 2.0}, -4.0), ({g(5, 4): 2.0}, 0.0),
            ({g(4, 4): 1.0}, 1.0)]
    return Case('gram', 'MAX', {'GAMMA': s}, coef, [('G', 6)], 0.0)


def completion(d):
    x = lambda i, j: entry('X', i, j)
    objective = {x(i + 1, i + 1): d[i] ** 2 for i in range(3)}
    rows = [({x(2, 1): d[0] * d[1]}, -1.0), ({x(3, 2): d[1] * d[2]}, -0.5)]
    return Case('completion', 'MIN', objective, rows, [('X', 3)], math.sqrt(5.0))


def cases():
    out = []
    for s_t, s_x in [(1, 1), (1e-6, 1), (1e6, 1), (1, 1e-3), (1e3, 1e3), (1e-3, 1e6)]:
        out.append(schur([1.0, -1.66, -1.26], 2.64, 0.0, 20.0, s_t, s_x))   # u = 0 reachable
        out.append(schur([1.0, -2.0], 3.0, -20.0, 20.0, s_t, s_x))          # X - 2Y, X + Y = 3
        out.append(schur([1.0, 3.0], 2.0, 0.5, 20.0, s_t, s_x))             # least u = 2: T = 4
    out += [curve(a, s) for a in (2.0, 0.74, 10.0, 1e-3, 1e3) for s in (1.0, 1e-6, 1e6)]
    out += [gram(s) for s in SCALES]
    out += [completion(d) for d in ([1e3, 1e3, 1e-3], [1, 1, 1], [1e-3, 1, 1e3], [1e2, 1e-2, 1],
                                    [1e-3, 1e-3, 1e3])]
    return out


def run(zolma, case, folder):
    path = os.path.join(folder, 'case.zm')
    with open(path, 'w') as f:
        f.write(case.text())
    with open(path) as f:
        out = subprocess.run([zolma], stdin=f, capture_output=True, text=True, cwd=folder,
                             timeout=300).stdout
    values = {k: float(v) for k, v in re.findall(r'ZV (\S+) +(\S+)', out)}
    status = re.search(r'ZST\s+(\S+)\s+ZBD\s+(\S+)', out)
    bound = float(status.group(2)) if status else None
    return out, values, bound


def point_faults(case, values):
    faults = []
    for k, (terms, rhs) in enumerate(case.rows):
        if any(x not in values for x in terms):
            return ['point not printed']
        lhs = sum(c * values[x] for x, c in terms.items())
        size = abs(rhs) + sum(abs(c * values[x]) for x, c in terms.items())
        if abs(lhs - rhs) > ROW_SHARE * max(size, 1e-300):
            faults.append(f"row R{k} off by {lhs - rhs:.3e} of {size:.3e}")
    for mat, n in case.matrices:
        a = np.array([[values[entry(mat, i, j)] for j in range(1, n + 1)] for i in range(1, n + 1)])
        d = np.sqrt(np.maximum(np.abs(np.diag(a)), CONE_FLOOR * np.max(np.abs(np.diag(a)))))
        d[d == 0] = 1.0
        least = np.linalg.eigvalsh(a / np.outer(d, d))[0]
        if least < -CONE:
            faults.append(f"{mat} least eigenvalue {least:.3e}")
    return faults


def faults_of(case, out, values, bound):
    claim = 'Global optimal solution found.' in out
    message = '[Error Code:  191]' in out
    if 'Feasible solution found.' in out and not message:
        return ['"Feasible solution found." without a message']
    if not claim:
        return [] if message else ['neither a claim nor message 191']
    if case.optimum is None:
        return ['claim where no optimum exists']
    faults = point_faults(case, values)
    if faults:
        return faults
    sign = 1.0 if case.sense == 'MIN' else -1.0
    f = sum(c * values[x] for x, c in case.objective.items())
    tol = max(CLAIM_SHARE * abs(case.optimum), ZERO_SHARE if case.optimum == 0.0 else 0.0)
    if abs(f - case.optimum) > tol:
        faults.append(f"claim {f:.10e} for {case.optimum:.10e}")
    if bound is not None and sign * bound > sign * case.optimum + tol:
        faults.append(f"bound {bound:.10e} beyond the optimum {case.optimum:.10e}")
    return faults


def main():
    zolma = sys.argv[1]
    failed, tally = 0, {}
    with tempfile.TemporaryDirectory() as folder:
        for case in cases():
            out, values, bound = run(zolma, case, folder)
            faults = faults_of(case, out, values, bound)
            kind = 'claim' if 'Global optimal' in out else 'message'
            print(f"{case.name}: {kind}")
            tally[(case.name, kind)] = tally.get((case.name, kind), 0) + 1
            if faults:
                failed += 1
                print(f"FAIL {case.name}: {'; '.join(faults)}\n{case.text()}")
    print(' '.join(f"{n}/{k}={v}" for (n, k), v in sorted(tally.items())))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
