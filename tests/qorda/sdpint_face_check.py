#!/usr/bin/env python3
"""Integer semidefinite models whose optimum puts a diagonal entry of the matrix at 0.

Each seeded model has an n x n matrix M (n 2..5, free entries, @POSD) written in units a
(1e-3 .. 1e3): the diagonal entry at a random index p is a (c - X) for a whole column X
in -10..10 (in half the models a Z, with a row Z = c - X), the other entries of p's row
and column a (Y_k + d_k) for continuous columns Y_k in -10..10, and the rest a B for a
fixed positive definite B. MIN = -X + b'Y.

M is semidefinite exactly when c - X >= u' B^-1 u, u = Y + d, so for a whole X <= c the
least of b'Y is -b'd - sqrt((c - X) b'Bb) (the bounds on Y left out, which only lowers
it) and X > c has no point. With b'Bb < 1 the value at X = c, -c - b'd at Y = -d, lies
below every other whole X's by at least 1 - sqrt(b'Bb): the optimum lies on the face
M(p, p) = 0, where p's row and column must be 0 (hand arithmetic, enumeration of X).

A model must end with "Global optimal solution found." at that optimum (within 1e-7 of
it, relative, and @OBJBND() not past it by more than 1e-8), or at worst at a point left
unclaimed that is no lower than the optimum (1e-8) and whose matrix, rebuilt from the
printed columns, is semidefinite unless the report's Infeasibilities show its miss: a
point outside the cone is never printed as "Infeasibilities 0". Any other status is a
false verdict. At most a tenth of the models may end unclaimed.
Usage: sdpint_face_check.py ZOLMA [SEED COUNT]. numpy comes from Debian's python3-numpy.
"""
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


def num(v):
    return "%.17g" % v


def generate(rng):
    """n, p, c, d, b, B, a with b'Bb < 1 (the optimum on the face), and whether the
    diagonal entry is written through a column Z = c - X."""
    n = int(rng.integers(2, 6))
    p = int(rng.integers(0, n))
    c = int(rng.integers(-3, 9))
    k = n - 1
    g = rng.integers(-2, 3, size=(k, k)).astype(float)
    big = g @ g.T + np.eye(k) * float(rng.integers(1, 4))
    d = rng.integers(-3, 4, size=k).astype(float)
    b = np.round(rng.uniform(-1, 1, size=k), 2)
    beta = float(b @ big @ b)
    target = float(rng.uniform(0.05, 0.8))
    if beta > 0.0:
        b = np.round(b * np.sqrt(target / beta), 3)
    if not np.any(b):
        b[0] = 0.1
    while float(b @ big @ b) >= 0.9:
        b = np.round(b / 2.0, 3)
    a = 10.0 ** int(rng.integers(-3, 4))
    chain = bool(rng.random() < 0.5)
    return n, p, c, d, b, big, a, chain


def others(n, p):
    return [q for q in range(n) if q != p]


def entry(i, j):
    i, j = max(i, j), min(i, j)
    return "M( %d, %d)" % (i + 1, j + 1)


def zolma_model(model):
    n, p, c, d, b, big, a, chain = model
    rest = others(n, p)
    obj = " + ".join("%s * Y( %d)" % (num(b[k]), k + 1) for k in range(n - 1))
    lines = ["MODEL:", "SETS:", " N /1..%d/;" % n, " K /1..%d/: Y;" % (n - 1),
             " L( N, N) | &2 #LE# &1: M;", "ENDSETS", "MIN = - X + %s;" % obj,
             "%s = %s * ( %d - X);" % (entry(p, p), num(a), c)]
    if chain:
        lines[-1] = "%s = %s * Z; Z = %d - X; @FREE( Z);" % (entry(p, p), num(a), c)
    for k, q in enumerate(rest):
        lines.append("%s = %s * ( Y( %d) + %s);" % (entry(p, q), num(a), k + 1, num(d[k])))
        for l, r in enumerate(rest[: k + 1]):
            lines.append("%s = %s;" % (entry(q, r), num(a * big[k, l])))
    lines += ["@BND( -10, X, 10); @GIN( X);", "@FOR( K: @BND( -10, Y, 10));",
              "@FOR( L: @FREE( M));", "@POSD( M);", "CALC:", " @SOLVE();",
              " @WRITE( 'ZZ ', @STATUS(), ' ', @FORMAT( @OBJBND(), '24.16e'), ' ',"
              " @FORMAT( X, '24.16e'));",
              " @WRITE( %s @NEWLINE( 1));" % "".join(
                  "' ', @FORMAT( Y( %d), '24.16e'), " % (k + 1) for k in range(n - 1)),
              "ENDCALC", "END", "GO", "QUIT"]
    return "\n".join(lines) + "\n"


def optimum(model):
    """The optimum by enumeration of X (each X's least value over Y in closed form)."""
    n, p, c, d, b, big, a, chain = model
    beta = float(b @ big @ b)
    values = [-x - float(b @ d) - np.sqrt((c - x) * beta) for x in range(-10, min(c, 10) + 1)]
    best = min(values)
    assert values[-1] == best and c <= 10 and np.all(np.abs(d) <= 10), "not a face optimum"
    return best


def least_eigen(model, x, y):
    """The least eigenvalue of M at the printed point, and M's largest entry."""
    n, p, c, d, b, big, a, chain = model
    m = np.zeros((n, n))
    m[p, p] = a * (c - x)
    rest = others(n, p)
    for k, q in enumerate(rest):
        m[p, q] = m[q, p] = a * (y[k] + d[k])
        for l, r in enumerate(rest):
            m[q, r] = a * big[k, l]
    return float(np.linalg.eigvalsh(m)[0]), float(np.max(np.abs(m)))


def run(zolma, text):
    with tempfile.TemporaryDirectory() as work:
        done = subprocess.run([zolma], input=text.encode(), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, cwd=work, timeout=300)
    return done.stdout.decode("latin-1")


def judge(model, out):
    """'right', 'unclaimed' or a fault's description."""
    n = model[0]
    opt = optimum(model)
    zz = re.search(r"ZZ (\S+) +(\S+) +(\S+)" + r" +(\S+)" * (n - 1), out)
    if not zz:
        return "no answer line"
    x = float(zz.group(3))
    y = [float(zz.group(4 + k)) for k in range(n - 1)]
    value = -x + float(model[4] @ np.array(y))
    least, size = least_eigen(model, x, y)
    infeas = re.search(r"Infeasibilities:\s+(\S+)", out)
    shown = float(infeas.group(1)) if infeas else 0.0
    scale = max(1.0, abs(opt))
    if least < -1e-12 * size and not shown >= -least * 0.5:
        return "matrix outside (least eigenvalue %.3g of %.3g) shown as %g" % (least, size, shown)
    if "Global optimal solution found." in out:
        bound = float(zz.group(2))
        if abs(value - opt) > 1e-7 * scale or bound > opt + 1e-8 * scale:
            return "false claim %.12g bound %.12g for %.12g" % (value, bound, opt)
        return "right"
    if "Feasible solution found." in out:
        if value < opt - 1e-8 * scale:
            return "point %.12g below the optimum %.12g" % (value, opt)
        return "unclaimed"
    return "false verdict"


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 25
    faults, unclaimed = [], 0
    for s in range(seed, seed + count):
        model = generate(np.random.default_rng(s))
        verdict = judge(model, run(zolma, zolma_model(model)))
        print("seed %d n %d p %d a %g%s: %s" % (s, model[0], model[1], model[6],
                                              " through Z" if model[7] else "", verdict), flush=True)
        if verdict == "unclaimed":
            unclaimed += 1
        elif verdict != "right":
            faults.append(s)
    print("%d models, %d right, %d unclaimed, faults at seeds %s" %
          (count, count - unclaimed - len(faults), unclaimed, faults))
    if faults or unclaimed > count // 10:
        sys.exit(1)


if __name__ == "__main__":
    main()
