#!/usr/bin/env python3
"""Semidefinite models whose optimum lies on the cone's curved face, with costs of
unlike size, each against a hand formula; no answer may be a false claim.

  curve   MAX M21 - c M11 with M22 = u or M22 <= u (M free, 2 x 2 semidefinite):
          M11 >= M21^2 / M22, so the objective is at most t - c t^2 / u: optimum
          u / (4 c) at M21 = u / (2 c).
  cubic   MAX a M21 - b M11 - e M22 with k M22 <= h: for M22 = m the best is
          m (a^2 / (4 b) - e), largest at m = h / k when that bracket is positive.
  inf     MIN M22 with M21 = g: M11 M22 >= g^2 lets M22 fall to 0 without reaching it:
          no optimum, so any claim is false.
  pairs   MIN sum w_i X_ii over a 5 x 5 matrix with X21 and X43 held: each pair's
          block gives 2 sqrt(w1 w2)|X21| + 2 sqrt(w3 w4)|X43|, reached with X55 = 0.

An answer with @STATUS() 0 is a claim: its objective, from the printed entries in the
model's units, must lie within 1e-7 of the optimum (of the larger of its size and 1e-3
of the optimum's terms) with @OBJBND() not past it, and the model must have an optimum.
Any printed point (status 0 or 4) must hold its rows to 1e-6 of their terms and its
matrix, scaled to a unit diagonal, to a least eigenvalue of -1e-6. Other endings are
honest. Usage: sdpcurve_table_check.py ZOLMA. Without numpy the check is skipped.
"""
import math
import os
import re
import subprocess
import sys

try:
    import numpy as np
except ImportError:
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")


def g(v):
    return '%.17g' % v


def curve(c, u, eq):
    obj = {(2, 1): 1.0, (1, 1): -c}
    rows = [({(2, 2): 1.0}, '=' if eq else '<=', u)]
    return f'curve c={c:g} u={u:g} {"=" if eq else "<="}', 2, 'MAX', obj, rows, u / (4 * c), u / (2 * c)


def cubic(a, b, e, k, h, name):
    m = h / k
    return name, 2, 'MAX', {(2, 1): a, (1, 1): -b, (2, 2): -e}, [({(2, 2): k}, '<=', h)], \
        m * (a * a / (4 * b) - e), m * (a * a / (4 * b) + e)


def pairs():
    w = [1.8823677982242022e-09, 14.295759063656973, 23.369289785802145, 5.5690489592072151e-14,
         0.00021758434101444433]
    r1, r2 = (0.70744041722147455, 3.8785187528308375e-05), (48030.926617006116, -130487.40508517096)
    opt = 2 * math.sqrt(w[0] * w[1]) * abs(r1[1] / r1[0]) + 2 * math.sqrt(w[2] * w[3]) * abs(r2[1] / r2[0])
    return 'pairs', 5, 'MIN', {(i, i): w[i - 1] for i in range(1, 6)}, \
        [({(2, 1): r1[0]}, '=', r1[1]), ({(4, 3): r2[0]}, '=', r2[1])], opt, opt


CASES = [curve(c, u, eq) for c in (1.0, 1e2, 1e4, 1e6, 1e8) for u in (1e-4, 1.0, 1e4) for eq in (True, False)]
CASES += [curve(1e6, 100.0, True), curve(1e5, 1e5, True), curve(1e6, 1e5, True),
          cubic(2e-4, 1.6e-10, 62.4, 1.0, 0.05, 'cubic round'),
          cubic(8796167.6014592219, 53992435242511.977, 0.10622953375615141, 462.23558225939666,
                6917.6764931526295, 'cubic spread'),
          ('inf g=1000', 2, 'MIN', {(2, 2): 1.0}, [({(2, 1): 1.0}, '=', 1000.0)], None, 1.0),
          pairs()]


def text(n, sense, obj, rows):
    ref = lambda ij: f'M( {ij[0]}, {ij[1]})'
    terms = lambda d: ' '.join(f'{"+" if c >= 0 else "-"} {g(abs(c))} * {ref(ij)}' for ij, c in d.items())
    lines = ['MODEL:', 'SETS:', f' N /1..{n}/;', ' L( N, N) | &2 #LE# &1: M;', 'ENDSETS',
             f'{sense} = {terms(obj)};']
    lines += [f'{terms(d)} {s} {g(h)};' for d, s, h in rows]
    lines += ['@FOR( L: @FREE( M));', '@POSD( M);', 'DATA:',
              "@TEXT() = @WRITE( 'ZST ', @STATUS(), ' ', @FORMAT( @OBJBND(), '24.16e'), @NEWLINE( 1));",
              "@TEXT() = @WRITEFOR( L( I, J): 'ZV ', I, ' ', J, ' ', @FORMAT( M( I, J), '24.16e'), @NEWLINE( 1));",
              'ENDDATA', 'END', 'SET TERSEO 1', 'GO', 'QUIT', '']
    return '\n'.join(lines)


def judge(zolma, case):
    name, n, sense, obj, rows, opt, optTerms = case
    out = subprocess.run([zolma], input=text(n, sense, obj, rows), capture_output=True, text=True,
                         timeout=300).stdout
    st = re.search(r'ZST\s+(\S+)\s+(\S+)', out)
    if not st:
        return 'honest (no point)', True
    status, bound = int(float(st.group(1))), float(st.group(2))
    if status not in (0, 4):
        return f'honest (status {status})', True
    m = np.zeros((n, n))
    for i, j, v in re.findall(r'ZV\s+(\d+)\s+(\d+)\s+(\S+)', out):
        m[int(i) - 1, int(j) - 1] = m[int(j) - 1, int(i) - 1] = float(v)
    at = lambda d: sum(c * m[i - 1, j - 1] for (i, j), c in d.items())
    size = lambda d: sum(abs(c * m[i - 1, j - 1]) for (i, j), c in d.items())
    z = at(obj)
    for d, s, h in rows:
        miss = max(at(d) - h if s != '>=' else 0.0, h - at(d) if s != '<=' else 0.0)
        if miss > 1e-6 * max(size(d), abs(h)):
            return f'POINT OFF ITS ROW by {miss:.3g} (objective {z:.10g})', False
    dg = np.sqrt(np.maximum(np.diag(m), 1e-300))
    least = np.linalg.eigvalsh(m / np.outer(dg, dg)).min() if np.all(np.diag(m) >= 0) else -1.0
    if least < -1e-6:
        return f'POINT OFF THE CONE: least scaled eigenvalue {least:.3g}', False
    sign = 1.0 if sense == 'MIN' else -1.0
    if status == 4:
        if opt is not None and sign * (z - opt) < -1e-7 * max(abs(opt), 1e-3 * optTerms):
            return f'POINT PAST THE OPTIMUM: {z:.10g} for {opt:.10g}', False
        return f'feasible {z:.10g}' + (f' (optimum {opt:.10g})' if opt is not None else ''), True
    if opt is None:
        return f'FALSE CLAIM {z:.10g} where no optimum exists', False
    tol = 1e-7 * max(abs(opt), 1e-3 * optTerms)
    if abs(z - opt) > tol or sign * (opt - bound) < -tol:
        return f'FALSE CLAIM {z:.10g} bound {bound:.10g} for {opt:.10g}', False
    return f'claimed {z:.10g} (optimum {opt:.10g})', True


def main():
    zolma = sys.argv[1]
    bad = 0
    for case in CASES:
        verdict, ok = judge(zolma, case)
        bad += not ok
        print(f'{case[0]:28s} {verdict}')
    print(f'{len(CASES)} models, {bad} wrong')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
