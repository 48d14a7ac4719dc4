#!/usr/bin/env python3
"""Semidefinite rays that mix two or three columns, and small integer models, checked
without zolma.

Rays (48 models): a 2 x 2 matrix M of free entries (@POSD) with M22 = b (1e-3 or 1) and
M11 tied to two or three columns by an entry row whose coefficients are a (1e-3 .. 1e6),
the columns continuous or whole:
  sum2  MIN = -a X - a Y;            M11 = a X + a Y
  sum3  MIN = -a X1 - 2a X2 - a X3;  M11 = a X1 + 2a X2 + a X3
  mix   MIN = -a X;                  M11 = a X + a Y;  X - Y <= 1  (Y has no cost: the
        only rays move X and Y together)
The answer "Unbounded solution." is checked here by hand in exact fractions of the
numbers as written: the direction (sum2: X = 1; sum3: X1 = 1; mix: X = Y = 1, with M11
moving by what its row says) keeps every row's rate of its sign, moves the matrix by a
diagonal of entries >= 0 and lowers the objective; the whole point with every column at
0 but M22 = b holds every row and the matrix.

Small integer models (13): a 2 x 2 matrix X of free entries, a whole column Y in -5..5,
linear rows through a point X0 = B B' + I / 2, Y0 (an equality, two inequalities, a cap
on the trace), the numbers rounded to 4 decimals; one of them the model whose relaxation
is already whole at its optimum (a search once ended "Feasible" there with no bound).
The optimum is the least over Y = -5..5 of cvxopt's conelp optimum with Y held
(enumeration). A claim "Global optimal solution found." must lie within 1e-7 of it,
a "Feasible" point not below it; "Unbounded" or "No feasible" is a false verdict. The
whole-relaxation model must be claimed.
Usage: sdpray_table_check.py ZOLMA [SEED].
"""
from fractions import Fraction
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import solvers  # noqa: F401 (sdpbound_check's conelp uses it)
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

from sdpbound_check import conelp


def num(v):
    return "%.17g" % v


def terms(coefs):
    return " ".join("%s %s * %s" % ("-" if c < 0 else "+", num(abs(c)), name) for name, c in coefs)


HEAD = ["MODEL:", "SETS:", " N /1..2/;", " L( N, N) | &2 #LE# &1: M;", "ENDSETS"]
TAIL = ["@FOR( L: @FREE( M));", "@POSD( M);", "END", "TERSE", "SET PRECIS 15", "GO", "QUIT", ""]


def ray_case(shape, a, b, whole):
    """The model's text and the hand check of its ray and point (True: both hold)."""
    if shape == "sum2":
        cols, cost, entry, extra = ["X", "Y"], [-a, -a], [a, a], []
        d = {"X": 1, "Y": 0}
    elif shape == "sum3":
        cols, cost, entry, extra = ["X1", "X2", "X3"], [-a, -2 * a, -a], [a, 2 * a, a], []
        d = {"X1": 1, "X2": 0, "X3": 0}
    else:
        cols, cost, entry = ["X", "Y"], [-a, 0.0], [a, a]
        extra = [([("X", 1.0), ("Y", -1.0)], "<=", 1.0)]
        d = {"X": 1, "Y": 1}
    lines = HEAD + ["MIN = %s;" % terms([(c, v) for c, v in zip(cols, cost) if v != 0.0])]
    lines.append("M( 1, 1) = %s;" % terms(list(zip(cols, entry))))
    lines.append("M( 2, 2) = %s;" % num(b))
    lines += ["%s %s %s;" % (terms(t), kind, num(rhs)) for t, kind, rhs in extra]
    lines += ["@GIN( %s);" % c for c in cols] if whole else []
    # The hand check, in exact fractions of the numbers as written.
    f = lambda v: Fraction(num(v))  # noqa: E731
    d["M11"] = sum(f(e) * d[c] for c, e in zip(cols, entry))
    ok = d["M11"] >= 0 and sum(f(c) * d[n] for n, c in zip(cols, cost)) < 0
    ok = ok and all(d[c] >= 0 for c in cols)  # columns >= 0 by default
    for t, kind, rhs in extra:
        rate = sum(f(c) * d[n] for n, c in t)
        ok = ok and (rate <= 0 if kind == "<=" else rate >= 0)
        ok = ok and 0 <= f(rhs)  # the point 0 holds the row
    ok = ok and f(b) > 0  # the point's matrix diag(0, b) is semidefinite
    return "\n".join(lines + TAIL), ok


def int_text(obj, rows):
    xs = ["X( 1, 1)", "X( 2, 1)", "X( 2, 2)", "Y"]
    lines = ["MODEL:", "SETS:", " N /1..2/;", " L( N, N) | &2 #LE# &1: X;", "ENDSETS"]
    lines.append("MIN = %s;" % terms([(n, c) for n, c in zip(xs, obj) if c != 0.0]))
    for coefs, kind, rhs in rows:
        lines.append("%s %s %s;" % (terms([(n, c) for n, c in zip(xs, coefs) if c != 0.0]), kind, num(rhs)))
    lines += ["@BND( -5, Y, 5);", "@GIN( Y);", "@FOR( L: @FREE( X));", "@POSD( X);",
              "END", "TERSE", "SET PRECIS 15", "GO", "QUIT", ""]
    return "\n".join(lines)


# The model whose relaxation is whole at its optimum (Y = 5).
WHOLE = ([0.9, 1.71, 1.35, -0.86],
         [([0.0, 0.8, 0.85, 0.0], "=", 2.8239), ([0.29, -0.32, 0.0, 0.22], ">=", -0.8232),
          ([-3.52, 0.0, 0.0, -0.38], ">=", -7.0815), ([1.0, 0.0, 1.0, 0.0], "<=", 6.7053)])


def int_model(rng):
    """Objective and rows about a point X0 = B B' + I / 2, Y0 whole."""
    b = rng.normal(size=(2, 2))
    x0 = b @ b.T + 0.5 * np.eye(2)
    p = [x0[0, 0], x0[1, 0], x0[1, 1], float(rng.integers(-3, 4))]
    r = lambda: round(float(rng.normal()), 2)  # noqa: E731
    rows = []
    for kind, used in (("=", (1, 2)), (">=", (0, 1, 3)), (">=", (0, 3)), ("<=", (0, 2))):
        coefs = [(r() if k in used else 0.0) for k in range(4)]
        if kind == "<=" and used == (0, 2):
            coefs = [1.0, 0.0, 1.0, 0.0]
        value = sum(c * v for c, v in zip(coefs, p))
        slack = {"=": 0.0, ">=": -1.0, "<=": 1.0}[kind] * float(rng.uniform(0, 2))
        rows.append((coefs, kind, round(value + slack, 4)))
    return [r() for _ in range(4)], rows


def enumerate_optimum(obj, rows):
    """The least over Y = -5..5 of conelp's optimum with Y held (None: no Y feasible)."""
    mat = [[1, 0, 0, 0], [0, 1, 1, 0], [0, 0, 0, 1]]  # X's entries per variable X11, X21, X22
    best = None
    for y in range(-5, 6):
        lin = []
        for coefs, kind, rhs in rows:
            a, b = coefs[:3], rhs - coefs[3] * y
            if kind in ("<=", "="):
                lin.append((a, b))
            if kind in (">=", "="):
                lin.append(([-v for v in a], -b))
        v = conelp(obj[:3], lin, [], [(2, mat)])
        if v is not None:
            v += obj[3] * y
            best = v if best is None else min(best, v)
    return best


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                         timeout=300).stdout
    status = re.search(r"^  ((?:Global optimal|Feasible|Unbounded|No feasible)[^\n]*)$", out, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def check_rays(zolma, folder):
    failures = runs = 0
    for shape in ("sum2", "sum3", "mix"):
        for a in (1e-3, 1.0, 1e3, 1e6):
            for b in (1e-3, 1.0):
                for whole in (False, True):
                    text, ok = ray_case(shape, a, b, whole)
                    assert ok, "hand check of %s %g %g" % (shape, a, b)
                    runs += 1
                    status, _ = run_zolma(zolma, text, folder)
                    if status != "Unbounded solution.":
                        failures += 1
                        print("ray %s a=%g b=%g whole=%s: zolma %s\n%s" % (shape, a, b, whole, status, text))
    return failures, runs


def check_integers(zolma, folder, rng):
    failures = proven = 0
    cases = [WHOLE] + [int_model(rng) for _ in range(12)]
    for k, (obj, rows) in enumerate(cases):
        want = enumerate_optimum(obj, rows)
        if want is None:
            continue
        text = int_text(obj, rows)
        status, got = run_zolma(zolma, text, folder)
        tol = 1e-7 * max(1.0, abs(want))
        claimed = status == "Global optimal solution found." and got is not None
        ok = (claimed and abs(got - want) <= tol) or (
            status == "Feasible solution found." and got is not None and got >= want - tol)
        proven += claimed
        if k == 0 and not claimed:
            ok = False
        if not ok:
            failures += 1
            print("integer model %d: zolma %s %s, enumeration %.12g\n%s" % (k, status, got, want, text))
    print("integer models: %d of %d claimed" % (proven, len(cases)))
    return failures


def main():
    zolma = sys.argv[1]
    rng = np.random.default_rng(int(sys.argv[2]) if len(sys.argv) > 2 else 3901)
    with tempfile.TemporaryDirectory() as folder:
        ray_failures, runs = check_rays(zolma, folder)
        print("rays: %d of %d not Unbounded" % (ray_failures, runs))
        failures = ray_failures + check_integers(zolma, folder, rng)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
