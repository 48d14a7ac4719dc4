#!/usr/bin/env python3
"""Small everyday semidefinite models, each against an answer zolma does not give:

  curve      MAX 2 M21 - M22, M11 = a, the rest free: a by hand (2t - s with t^2 <= a s
             is at most a, at M21 = M22 = a), a over 0.1 .. 5E8;
  theta      Lovasz theta of small graphs (seeded): alpha <= theta <= the least clique
             cover, both by enumeration; graphs where the two meet give theta exactly;
  nointerior a matrix with a diagonal entry held at 0, solved by hand.

A claim ("Global optimal", status 0) must lie within 1e-7 of the answer (of its size,
at least 1) and its @OBJBND() no farther past it; on the theta graphs whose sandwich is
open the claim must lie inside it. Prints the count claimed per kind; at least MINIMUM
models must be claimed in all.
Usage: sdpsmall_table_check.py ZOLMA [MINIMUM].
"""
import itertools
import random
import re
import subprocess
import sys
import tempfile

SEED = 3939


def g(v):
    return '%.17g' % v


def tail(objective):
    return f"""CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' VALUE ', @FORMAT( {objective}, '30.20e'),
  ' BOUND ', @FORMAT( @OBJBND(), '30.20e'), @NEWLINE( 1));
ENDCALC
END
"""


def curve(a):
    text = f"""MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MAX = 2 * M( 2, 1) - M( 2, 2);
M( 1, 1) = {g(a)};
@FOR( L: @FREE( M));
@POSD( M);
""" + tail('2 * M( 2, 1) - M( 2, 2)')
    return text, +1, a, a


def theta(n, edges):
    pairs = ', '.join(f'{i} {j}' for i, j in edges)
    text = f"""MODEL:
SETS: V /1..{n}/; L( V, V) | &2 #LE# &1: X; E( V, V); ENDSETS
DATA: E = {pairs}; ENDDATA
MAX = @SUM( V( I): X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: X( I, J));
@SUM( V( I): X( I, I)) = 1;
@FOR( E( I, J): X( I, J) = 0);
@FOR( L: @FREE( X));
@POSD( X);
""" + tail('@SUM( V( I): X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: X( I, J))')
    adj = {(i, j) for i, j in edges} | {(j, i) for i, j in edges}
    verts = range(1, n + 1)

    def independent(s):
        return all((a, b) not in adj for a, b in itertools.combinations(s, 2))

    alpha = max(len(s) for k in range(1, n + 1) for s in itertools.combinations(verts, k)
                if independent(s))
    return text, +1, alpha, clique_cover(n, adj)


def clique_cover(n, adj):
    """The least number of cliques covering the vertices (colouring the complement)."""
    best = n
    for k in range(1, n + 1):
        for colours in itertools.product(range(k), repeat=n - 1):
            c = (0,) + colours
            if all(c[a - 1] != c[b - 1] or (a, b) in adj
                   for a, b in itertools.combinations(range(1, n + 1), 2)):
                return k
    return best


NOINTERIOR = [
    ("""MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: X; ENDSETS
MIN = - 2.3 * X( 2, 1) - 0.44 * X( 2, 2);
X( 1, 1) = 0;
0.72 * X( 2, 1) + 3.66 * X( 2, 2) >= 12.158;
X( 2, 2) <= 6.2045;
@FOR( L: @FREE( X));
@POSD( X);
""" + tail('- 2.3 * X( 2, 1) - 0.44 * X( 2, 2)'), -1, -0.44 * 6.2045),
    ("""MODEL:
SETS: N /1..3/; L( N, N) | &2 #LE# &1: X; ENDSETS
MIN = - 1.08 * X( 2, 1) - 0.26 * X( 3, 3) + 0.71 * X( 2, 2) - 2.38 * X( 3, 1);
X( 3, 3) = 0;
- 2.14 * X( 1, 1) + 0.73 * X( 3, 1) = -2.3101200447470918;
X( 1, 1) + X( 2, 2) + X( 3, 3) <= 5.6389368706393341;
@FOR( L: @FREE( X));
@POSD( X);
""" + tail('- 1.08 * X( 2, 1) - 0.26 * X( 3, 3) + 0.71 * X( 2, 2) - 2.38 * X( 3, 1)'), -1, -(2.3101200447470918 / 2.14) * 0.54 ** 2 / 0.71),
]


def run(zolma, text, folder):
    path = f'{folder}/m.zm'
    with open(path, 'w') as f:
        f.write(text)
    out = subprocess.run([zolma], input=f'TAKE {path}\nGO\nQUIT\n', capture_output=True,
                         text=True, timeout=300, cwd=folder).stdout
    found = re.search(r'STATUS\s+(\d+)\s+VALUE\s+(\S+)\s+BOUND\s+(\S+)', out)
    if not found:
        return None, None, None
    return int(found.group(1)), float(found.group(2)), float(found.group(3))


def judge(zolma, name, text, sense, low, high, folder):
    """1 when claimed and right, 0 when not claimed; a wrong claim is a failure."""
    status, value, bound = run(zolma, text, folder)
    if status != 0:
        print(f'{name}: not claimed (status {status})')
        return 0, True
    tol = 1e-7 * max(1.0, abs(low), abs(high))
    inside = low - tol <= value <= high + tol
    exact = low != high or abs(value - low) <= tol
    # The bound lies on the far side of the claim (past it in the objective's sense)
    # by no more than the tolerance: never past the best value the model can reach.
    best = high if sense > 0 else low
    bound_ok = sense * (bound - best) >= -tol and sense * (bound - value) >= -tol and \
        sense * (bound - best) <= tol if low == high else sense * (bound - value) >= -tol
    ok = inside and exact and bound_ok
    print(f'{name}: claimed {value!r} bound {bound!r} for [{low!r}, {high!r}]'
          + ('' if ok else '  WRONG'))
    return 1, ok


def graphs():
    rng = random.Random(SEED)
    out = []
    while len(out) < 8:
        n = rng.randint(5, 7)
        edges = [(i, j) for i in range(2, n + 1) for j in range(1, i) if rng.random() < 0.45]
        if edges:
            out.append((n, edges))
    return out


def main():
    zolma = sys.argv[1]
    minimum = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    cases = []
    for a in (0.1, 1.0, 1.5, 1000.0, 1500.0, 2000.0, 7000.0, 3e4, 1e5, 5e5, 1.5e6, 2e6,
              7e6, 3e7, 1e8, 5e8):
        cases.append(('curve ' + g(a),) + curve(a))
    for k, (n, edges) in enumerate(graphs()):
        cases.append((f'theta {k} (n {n})',) + theta(n, edges))
    for k, (text, sense, answer) in enumerate(NOINTERIOR):
        cases.append((f'nointerior {k}', text, sense, answer, answer))
    claimed, failures = {}, 0
    with tempfile.TemporaryDirectory() as folder:
        for name, text, sense, low, high in cases:
            kind = name.split()[0]
            got, ok = judge(zolma, name, text, sense, low, high, folder)
            claimed[kind] = claimed.get(kind, 0) + got
            failures += not ok
    total = sum(claimed.values())
    print('claimed:', claimed, 'of', len(cases), 'in all', total)
    if failures:
        print(f'{failures} wrong claim(s)')
        return 1
    if total < minimum:
        print(f'only {total} claimed, {minimum} wanted')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
