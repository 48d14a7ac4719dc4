#!/usr/bin/env python3
"""The objective bound (@OBJBND()) of semidefinite claims, and the claims themselves, against
answers from outside zolma:

- a 2 x 2 or 3 x 3 matrix M (free entries, @POSD) beside a scalar Y at a far bound L, the
  objective M21 (+ M32) times a cost plus Y: with M11 + .. + Mnn = 0 (or <= 0) M is 0 and the
  optimum is L; with M11 = M22 = 1 it is L - cost; with M11 + M22 <= 1E-6 it is
  L - 5E-7 cost (by hand). Minimised, and maximised with every sign turned;
- min and max <C, X> over trace X = t (C random, in units of a power of ten): t times the
  least or largest eigenvalue of C (numpy); with t + Y for a whole Y in [-3, 3] and a cost
  on Y, by enumeration of Y;
- an integer column Y1 in [-5, 5] beside a matrix in mixed units, whose node with Y1 at -5
  ends without an answer: the optimum 0.1200923167 at Y1 = -5 (by hand and a grid per Y1).

Every model but the last must be claimed ("Global optimal", @STATUS() 0) within 1e-7 of its
optimum (relative), and its bound must lie on the optimum's far side from every point (no
more than rounding, 1e-12 of it, past it) and within 1e-7 of it. The integer model must end
at Y1 = -5 within 2e-6 of its optimum, with no bound past it. Prints the worst bound and
claim seen; fails on any miss.
Usage: sdptrace_bound_check.py ZOLMA [SEED COUNT]. Without numpy the check is skipped (exit 77).
"""
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

CALC = """CALC:
 @SOLVE();
 @WRITE( 'ZZ ', @STATUS(), ' ', @FORMAT( @OBJBND(), '24.16e'), ' ', @FORMAT( {objective}, '24.16e'){extra}, @NEWLINE( 1));
ENDCALC
END
TERSE
GO
QUIT
"""


def matrix_sets(name, n):
    return "SETS:\n N /1..%d/;\n L( N, N) | &2 #LE# &1: %s;\nENDSETS\n" % (n, name)


def far_bound_model(n, rows, cost, bound, sense):
    """The matrix M beside Y >= bound; maximised, the objective's signs are turned."""
    sign = 1.0 if sense == "MIN" else -1.0
    terms = "%r * M( 2, 1)" % (sign * cost)
    if n == 3:
        terms += " - %r * M( 3, 2)" % (sign * cost)
    objective = "%s + %r * Y" % (terms, sign)
    text = "MODEL:\n" + matrix_sets("M", n)
    text += "%s = %s;\n%s\n@FOR( L: @FREE( M));\n@BND( %r, Y, 1E30);\n@POSD( M);\n" % (
        sense, objective, rows, bound)
    return text + CALC.format(objective=objective, extra="")


def hand_cases():
    """(name, text, optimum) by hand; a maximised model's optimum is minus the minimised one's."""
    cases = []
    for sense in ("MIN", "MAX"):
        sign = 1.0 if sense == "MIN" else -1.0
        for bound in (100.0, 1e4, 3e4, 1e6, -1e4):
            for n, cost in ((2, 1.0), (3, 1e3)):
                trace = " + ".join("M( %d, %d)" % (i, i) for i in range(1, n + 1))
                cases.append(("trace = 0 n=%d L=%g %s" % (n, bound, sense),
                              far_bound_model(n, trace + " = 0;", cost, bound, sense), sign * bound))
            cases.append(("trace <= 0 L=%g %s" % (bound, sense),
                          far_bound_model(2, "M( 1, 1) + M( 2, 2) <= 0;", 1.0, bound, sense), sign * bound))
            cases.append(("unit diagonal L=%g %s" % (bound, sense),
                          far_bound_model(2, "M( 1, 1) = 1; M( 2, 2) = 1;", 1.0, bound, sense),
                          sign * (bound - 1.0)))
            cases.append(("trace small L=%g %s" % (bound, sense),
                          far_bound_model(2, "M( 1, 1) + M( 2, 2) <= 1E-6;", 1.0, bound, sense),
                          sign * (bound - 5e-7)))
    return cases


def eigen_cases(rng, count):
    """min and max <C, X> over trace X = t, X psd: t times C's least or largest eigenvalue."""
    cases = []
    for k in range(count):
        n = int(rng.integers(2, 5))
        c = rng.normal(size=(n, n))
        c = (c + c.T) * 10.0 ** int(rng.integers(-3, 4))
        t = 10.0 ** int(rng.integers(-3, 4))
        sense = "MIN" if k % 2 == 0 else "MAX"
        w = np.linalg.eigvalsh(c)
        want = t * (w[0] if sense == "MIN" else w[-1])
        terms = []
        for i in range(n):
            for j in range(i + 1):
                a = c[i, j] if i == j else 2.0 * c[i, j]
                terms.append("%r * X( %d, %d)" % (a, i + 1, j + 1))
        trace = " + ".join("X( %d, %d)" % (i, i) for i in range(1, n + 1))
        text = "MODEL:\n" + matrix_sets("X", n)
        objective = " + ".join(terms)
        text += "%s = %s;\n%s = %r;\n@FOR( L: @FREE( X));\n@POSD( X);\n" % (sense, objective, trace, t)
        cases.append(("eigen n=%d t=%g %s" % (n, t, sense), text + CALC.format(objective=objective, extra=""),
                      float(want)))
    return cases


def integer_eigen_cases(rng, count):
    """min or max <C, X> + e Y over trace X = t + Y, X psd, Y whole in [-3, 3] (t > 3): by
    enumeration of Y, each (t + Y) times C's least or largest eigenvalue plus e Y (numpy)."""
    cases = []
    for k in range(count):
        n = int(rng.integers(2, 4))
        c = rng.normal(size=(n, n))
        c = c + c.T
        t, e = float(rng.uniform(3.5, 6.0)), float(rng.normal())
        sense = "MIN" if k % 2 == 0 else "MAX"
        w = np.linalg.eigvalsh(c)
        values = [(t + y) * (w[0] if sense == "MIN" else w[-1]) + e * y for y in range(-3, 4)]
        want = min(values) if sense == "MIN" else max(values)
        terms = ["%r * Y" % e]
        for i in range(n):
            for j in range(i + 1):
                a = c[i, j] if i == j else 2.0 * c[i, j]
                terms.append("%r * X( %d, %d)" % (a, i + 1, j + 1))
        trace = " + ".join("X( %d, %d)" % (i, i) for i in range(1, n + 1))
        objective = " + ".join(terms)
        text = "MODEL:\n" + matrix_sets("X", n)
        text += "%s = %s;\n%s = %r + Y;\n@FOR( L: @FREE( X));\n@BND( -3, Y, 3);\n@GIN( Y);\n@POSD( X);\n" % (
            sense, objective, trace, t)
        cases.append(("integer eigen n=%d %s" % (n, sense), text + CALC.format(objective=objective, extra=""),
                      float(want)))
    return cases


INTEGER_OBJECTIVE = ("0.016819547085196149 * Y1 - 0.17461679202044134 * X( 2, 1) + 108.498839757346 * X( 2, 2)"
                     " + 0.0011655073251590575 * X( 1, 1)")
INTEGER_MODEL = """MODEL:
SETS:
 VX /1..2/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = {objective};
[R1] + 0.39945414811450164 * Y1 - 91.591788725217313 * X( 2, 2) - 0.0077523089882885823 * X( 1, 1) >= -2.4504299751419327;
[R2] + 0.33327899696528129 * X( 2, 2) + 1.5089716990372447E-06 * X( 1, 1) = 0.00069482277871961277;
[R3] + 2.3988644159938142 * X( 1, 1) + 657535.42176506226 * X( 2, 2) <= 1847.1935214446426;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@BND( -5, Y1, 5);
@GIN( Y1);
@POSD( X);
"""


def run(zolma, text, folder):
    """@STATUS(), @OBJBND(), the objective and any further values written; None when absent."""
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                         timeout=300).stdout
    m = re.search(r"^ZZ (.*)$", out, re.M)
    return [float(v) for v in m.group(1).split()] if m else None


def bound_miss(bound, want, sense):
    """How far the bound lies past the optimum (> 0: a point could not reach it), and how far
    short of it, both relative to the optimum."""
    past = (bound - want) if sense == "MIN" else (want - bound)
    size = max(abs(want), 1e-300)
    return past / size, -past / size


def check_continuous(zolma, cases, folder):
    failures, worst_past, worst_short, worst_claim = 0, -1.0, 0.0, 0.0
    for name, text, want in cases:
        sense = "MAX" if "\nMAX = " in text else "MIN"
        got = run(zolma, text, folder)
        if not got or got[0] != 0:
            print("FAIL %s: not claimed (%r), optimum %.12g" % (name, got, want))
            failures += 1
            continue
        status, bound, objective = got[:3]
        claim = abs(objective - want) / max(abs(want), 1e-300)
        past, short = bound_miss(bound, want, sense)
        worst_past, worst_short = max(worst_past, past), max(worst_short, short)
        worst_claim = max(worst_claim, claim)
        if claim > 1e-7 or past > 1e-12 or short > 1e-7:
            print("FAIL %s: objective %.16g bound %.16g optimum %.16g" % (name, objective, bound, want))
            failures += 1
    print("%d claims: worst claim %.1e of its optimum, bound at most %.1e past and %.1e short"
          % (len(cases), worst_claim, worst_past, worst_short))
    return failures


def check_integer(zolma, folder):
    want = 0.1200923167
    text = INTEGER_MODEL.replace("{objective}", INTEGER_OBJECTIVE)
    got = run(zolma, text + CALC.format(objective=INTEGER_OBJECTIVE, extra=", ' ', Y1"), folder)
    if not got or len(got) < 4:
        print("FAIL integer model: no answer (%r)" % (got,))
        return 1
    status, bound, objective, y1 = got[:4]
    ok = y1 == -5.0 and abs(objective - want) <= 2e-6 * want and not bound > want
    print("integer model: status %g, Y1 %g, objective %.10g (optimum %.10g), bound %.6g"
          % (status, y1, objective, want, bound))
    return 0 if ok else 1


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 3801
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    rng = np.random.default_rng(seed)
    with tempfile.TemporaryDirectory() as folder:
        cases = hand_cases() + eigen_cases(rng, count) + integer_eigen_cases(rng, 4)
        failures = check_continuous(zolma, cases, folder)
        failures += check_integer(zolma, folder)
    if failures:
        print("%d failures" % failures)
        sys.exit(1)


if __name__ == "__main__":
    main()
