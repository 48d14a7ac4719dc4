#!/usr/bin/env python3
"""Least squares with residual rows over affine rows on the coefficients, against the
exact optimum of the numbers as written, found in rational arithmetic (the optimality
conditions over the independent affine rows solved exactly with Python's fractions).

Each seeded model has 60 observations and 20 coefficients whose columns run from 1e-3
to 1e3, the last regressor entered twice, and three affine rows written again as two
redundant ones (a copy, and the sum of two, in six decimals so that the sums hold in the
text). Three kinds: noisy data; an exact fit (the data rounded to six decimals, so that
the least sum of squares is near 1e-12); an exact fit with bounds on the coefficients
around the fit that no optimum touches (checked exactly). Every model must be claimed
("Global optimal", status 0) within 1e-7 of the exact optimum, relative: numpy's own
least squares misses the exact fits' optima by up to 1e-4 of them.
Usage: qpclaims_lsq_check.py ZOLMA [SEED COUNT]. numpy draws the data; without it the
check is skipped (exit 77).
"""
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

N, P = 60, 20


def solve_exact(matrix, rhs):
    """The solution of a nonsingular square system, exactly; None when it is singular."""
    n = len(matrix)
    a = [row[:] + [r] for row, r in zip(matrix, rhs)]
    for c in range(n):
        pick = next((r for r in range(c, n) if a[r][c] != 0), None)
        if pick is None:
            return None
        a[c], a[pick] = a[pick], a[c]
        for r in range(n):
            if r != c and a[r][c] != 0:
                f = a[r][c] / a[c][c]
                a[r] = [x - f * y for x, y in zip(a[r], a[c])]
    return [a[i][n] / a[i][i] for i in range(n)]


def exact_optimum(a, y, g, d):
    """min ||A x - y||^2 over G x = d, exactly (G's rows independent), and its x."""
    ata = [[sum(r[i] * r[j] for r in a) for j in range(P)] for i in range(P)]
    aty = [sum(r[i] * v for r, v in zip(a, y)) for i in range(P)]
    kkt = [ata[i] + [row[i] for row in g] for i in range(P)] + [row + [Fraction(0)] * len(g) for row in g]
    z = solve_exact(kkt, aty + d)
    x = z[:P]
    return sum((sum(r[j] * x[j] for j in range(P)) - v) ** 2 for r, v in zip(a, y)), x


def generate(rng, kind):
    """Texts of the data and their exact values: A, Y, the affine rows G, D, and bounds."""
    scale = 10.0 ** rng.uniform(-3, 3, size=P)
    scale[P - 1] = scale[P - 2]
    dec = lambda v: Fraction(f"{v:.6f}")
    a = [[dec(v) for v in row] for row in rng.normal(size=(N, P)) * scale]
    for row in a:
        row[P - 1] = row[P - 2]
    truth = rng.normal(size=P) / scale
    ax = [float(sum(float(v) * t for v, t in zip(row, truth))) for row in a]
    noise = 0.0 if kind != "noisy" else 10.0 ** rng.uniform(-3, 3)
    y = [dec(v + rng.normal() * noise) for v in ax]
    g = [[dec(v) for v in row] for row in rng.normal(size=(3, P)) * scale]
    d = ([dec(float(sum(float(v) * t for v, t in zip(row, truth)))) for row in g] if kind != "noisy"
         else [dec(v) for v in rng.normal(size=3) * 10.0])
    bounds = None
    if kind == "bounded":
        width = np.abs(truth) * rng.uniform(0.3, 1.5, size=P)
        bounds = ([dec(t - w) for t, w in zip(truth, width)], [dec(t + w) for t, w in zip(truth, width)])
    return a, y, g, d, bounds


def model_text(a, y, g, d, bounds):
    rows = g + [g[0], [u + v for u, v in zip(g[1], g[2])]]
    sides = d + [d[0], d[1] + d[2]]
    text = lambda vs: " ".join(f"{float(v):.6f}" for v in vs)
    lines = ["MODEL:", "SETS:", f"OBS /1..{N}/: Y, R;", f"C /1..{P}/: B, LO, UP;", "K /1..5/: D;",
             "OC( OBS, C): A;", "KC( K, C): G;", "ENDSETS", "DATA:", "Y = " + text(y) + ";",
             "D = " + text(sides) + ";", "A = " + "\n".join(text(r) for r in a) + ";",
             "G = " + "\n".join(text(r) for r in rows) + ";"]
    if bounds:
        lines += ["LO = " + text(bounds[0]) + ";", "UP = " + text(bounds[1]) + ";"]
    lines += ["ENDDATA", "MIN = @SUM( OBS( I): R( I) ^ 2);",
              "@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( C( J): A( I, J) * B( J)); @FREE( R( I)));",
              "@FOR( K( I): [AFF] @SUM( C( J): G( I, J) * B( J)) = D( I));",
              "@FOR( C( J): @BND( LO( J), B( J), UP( J)));" if bounds else "@FOR( C( J): @FREE( B( J)));",
              "CALC:", "@SOLVE();",
              '@WRITE( "OBJ ", @FORMAT( @SUM( OBS( I): R( I) ^ 2), "24.16e"), " ", @STATUS(), @NEWLINE( 1));',
              "ENDCALC", "END", "TERSE", "GO", "QUIT", ""]
    return "\n".join(lines)


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    failures, worst = 0, 0.0
    rng = np.random.default_rng(seed)
    with tempfile.TemporaryDirectory() as folder:
        for case in range(count):
            for kind in ("noisy", "exact", "bounded"):
                a, y, g, d, bounds = generate(rng, kind)
                want, x = exact_optimum(a, y, g, d)
                if bounds and not all(lo < v < up for lo, v, up in zip(bounds[0], x, bounds[1])):
                    print(f"{kind} model {case}: a bound is active, the exact answer does not apply")
                    failures += 1
                    continue
                source = model_text(a, y, g, d, bounds)
                out = subprocess.run([zolma], input=source, capture_output=True, text=True, timeout=300,
                                     cwd=folder).stdout
                got = re.search(r"OBJ\s+(\S+) (\d+)", out)
                ok = got is not None and got.group(2) == "0" and \
                    abs(float(got.group(1)) - float(want)) <= 1e-7 * float(want)
                if got is not None:
                    worst = max(worst, abs(float(got.group(1)) - float(want)) / float(want))
                if not ok:
                    failures += 1
                    print(f"{kind} model {case}: zolma {got.groups() if got else out[-400:]}, exact {float(want)!r}")
                    print(source)
    print(f"{failures} of {3 * count} models off; largest relative miss {worst:.1e}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
