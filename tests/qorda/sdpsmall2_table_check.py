#!/usr/bin/env python3
"""Small semidefinite models whose runs stall short of a proof from the solver's usual
start, each against an answer worked out by hand:

  curve      MAX 2 M21 - M22, M11 = a, the rest free: 2t - s with t^2 <= a s is at most
             a, at M21 = M22 = a (the dual [y, -1 | -1, 1] >= 0 gives y = 1, bound a);
  nointerior a 3 x 3 matrix whose last diagonal entry is held at 0 (X31 = X32 = 0, no
             interior point), in units u: X11 = 2.3101200447470918 u / 2.14 from the
             second row, then -1.08 X21 + 0.71 X22 with X21^2 <= X11 X22 is least at
             X22 = X11 (0.54 / 0.71)^2, -(0.2916 / 0.71) X11;
  zero       optima of 0: the costs priced on the matrices' faces are positive
             semidefinite (by hand below), so no point lies below 0, and X = 0 is a point.
             A trace cap far above the optimum sizes nothing.

A claim (status 0) must lie within 1e-7 of the answer (of its size, at least 1), and
its @OBJBND() no farther past it; a claim of an optimum of 0 within 1e-9 of the
objective's size in its costs (the sum of their sizes, every column of unit size), and
its bound as close (times the trace at the point where the optimal points run off
along a ray). Prints the count claimed per kind; at least MINIMUM models must be
claimed in all, and a wrong claim fails.
Usage: sdpsmall2_table_check.py ZOLMA [MINIMUM].
"""
import re
import subprocess
import sys
import tempfile


def g(v):
    return '%.17g' % v


def tail(objective, size='1'):
    return f"""CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), ' VALUE ', @FORMAT( {objective}, '30.20e'),
  ' BOUND ', @FORMAT( @OBJBND(), '30.20e'), ' SIZE ', @FORMAT( {size}, '30.20e'), @NEWLINE( 1));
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
    return text, +1, a, None


def nointerior(u):
    objective = '- 1.08 * X( 2, 1) - 0.26 * X( 3, 3) + 0.71 * X( 2, 2) - 2.38 * X( 3, 1)'
    text = f"""MODEL:
SETS: N /1..3/; L( N, N) | &2 #LE# &1: X; ENDSETS
MIN = {objective};
X( 3, 3) = 0;
- 2.14 * X( 1, 1) + 0.73 * X( 3, 1) = {g(-2.3101200447470918 * u)};
X( 1, 1) + X( 2, 2) + X( 3, 3) <= {g(5.6389368706393341 * u)};
@FOR( L: @FREE( X));
@POSD( X);
""" + tail(objective)
    x11 = 2.3101200447470918 * u / 2.14
    return text, -1, -(0.54 ** 2 / 0.71) * x11, None


# v'Xv = 0 with v = (1, -1, -1) puts X on the face X v = 0; on it the costs C (off the
# diagonal halved) priced as V'CV, V spanning v's complement, have eigenvalues 0.0879 and
# 0.1330 (numpy), so the optimum is 0, at X = 0 only.
FACE_COSTS = [0.0032105937291948151, 0.17360353216751134, 0.078380197446766733,
              0.0067957312888381584, 0.017460803579574014, 0.1683135724440184]


def face_zero(cap):
    c = FACE_COSTS
    objective = (f'{g(c[0])} * X( 1, 1) + {g(c[1])} * X( 2, 1) + {g(c[2])} * X( 2, 2) + '
                 f'{g(c[3])} * X( 3, 1) + {g(c[4])} * X( 3, 2) + {g(c[5])} * X( 3, 3)')
    text = f"""MODEL:
SETS: V /1..3/; L( V, V) | &2 #LE# &1: X; ENDSETS
MIN = {objective};
1000 * X( 1, 1) - 2000 * X( 2, 1) + 1000 * X( 2, 2) - 2000 * X( 3, 1) + 2000 * X( 3, 2)
 + 1000 * X( 3, 3) = 0;
X( 1, 1) + X( 2, 2) + X( 3, 3) <= {g(cap)};
@FOR( L: @FREE( X));
@POSD( X);
""" + tail(objective)
    return text, -1, 0.0, sum(c)


def square_zero(cap):
    """X11 + X22 - 2 X21 is <C, X> with C = [1, -1 | -1, 1] psd: at least 0 on the cone,
    0 at X = 0 and along X = t [1, 1 | 1, 1]. A point far out on that ray sizes the
    objective's terms by its trace."""
    objective = 'X( 1, 1) + X( 2, 2) - 2 * X( 2, 1)'
    text = f"""MODEL:
SETS: V /1..2/; L( V, V) | &2 #LE# &1: X; ENDSETS
MIN = {objective};
X( 1, 1) + X( 2, 2) <= {g(cap)};
@FOR( L: @FREE( X));
@POSD( X);
""" + tail(objective, '@SMAX( 1, X( 1, 1) + X( 2, 2))')
    return text, -1, 0.0, 4.0


def run(zolma, text, folder):
    path = f'{folder}/m.zm'
    with open(path, 'w') as f:
        f.write(text)
    out = subprocess.run([zolma], input=f'TAKE {path}\nGO\nQUIT\n', capture_output=True,
                         text=True, timeout=300, cwd=folder).stdout
    found = re.search(r'STATUS\s+(\d+)\s+VALUE\s+(\S+)\s+BOUND\s+(\S+)\s+SIZE\s+(\S+)', out)
    if not found:
        return None, None, None, None
    return int(found.group(1)), float(found.group(2)), float(found.group(3)), float(found.group(4))


def judge(zolma, name, case, folder):
    """1 when claimed and right, 0 when not claimed; a wrong claim is a failure."""
    text, sense, answer, costs = case
    status, value, bound, size = run(zolma, text, folder)
    if status != 0:
        print(f'{name}: not claimed (status {status})')
        return 0, True
    tol = 1e-9 * costs * size if costs is not None else 1e-7 * max(1.0, abs(answer))
    # The claim within the tolerance of the answer, the bound on its far side (past it
    # in the objective's sense, never past the answer by more than the tolerance).
    ok = abs(value - answer) <= tol and sense * (bound - value) >= -tol and \
        abs(bound - answer) <= tol
    print(f'{name}: claimed {value!r} bound {bound!r} for {answer!r}' + ('' if ok else '  WRONG'))
    return 1, ok


def main():
    zolma = sys.argv[1]
    minimum = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    cases = [('curve ' + g(a), curve(a))
             for a in (3e-6, 2e-3, 0.7, 5.0, 300.0, 5e3, 2e5, 3e6, 2e7, 3e8)]
    cases += [('nointerior ' + g(u), nointerior(u)) for u in (1e-3, 1.0, 1e3)]
    cases += [('zero face cap ' + g(cap), face_zero(cap)) for cap in (977373.4595080046, 10.0)]
    cases += [('zero square cap ' + g(cap), square_zero(cap)) for cap in (1e6, 2.0)]
    claimed, failures = {}, 0
    with tempfile.TemporaryDirectory() as folder:
        for name, case in cases:
            kind = name.split()[0]
            got, ok = judge(zolma, name, case, folder)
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
