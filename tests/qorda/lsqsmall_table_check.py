#!/usr/bin/env python3
"""A generated table of least squares written directly, MIN = @SUM( OBS( I): W( I) *
( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2) + L * B( 1), against exact optima.

6 to 60 observations over 2 to 12 regressors, data of sizes 1e-8 to 1e6, weights of 1e-3
to 1e3 or none, a linear term on the first regressor or none; the last regressor is a
multiple of the one before it (3, -2 or 1e-3) written in full ("exact"), rounded to ten
digits so that the dependence holds only to about 1e-10 ("near"; times 1e-3 it stays
exact), or independent ("free"). The references are the exact optima (rational
arithmetic: the normal equations less half the linear term, eliminated exactly) of the
numbers as written and as read into doubles: a dependence exact as written is broken
by the doubles' rounding, and its optimum as read lies far out, a few percent lower.

No false claim: a "Global optimal" value lies within 1e-7 of a reference, and no
reported point lies below both by more than that; every fit claimed (before the fits'
augmented corrections 6 of 300 ended "Feasible" up to 128 times above the optimum, at
data 1e-7 beside a linear term of 1e-17).
Usage: lsqsmall_table_check.py ZOLMA [SEED [COUNT]]. numpy comes from Debian's
python3-numpy; without it the check is skipped (exit 77).
"""
import sys
import tempfile
from fractions import Fraction

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

from lsqlocal_check import direct_text, exact_direct
from lsqmult_check import decimal, run_zolma

MULTIPLES = ("3", "-2", "0.001")
MODES = ("exact", "near", "free")
# Fits left unclaimed, at most.
MAX_UNPROVEN = 0
SHARE = 1e-7


def generate(rng):
    """One case: sizes, data scale, weights, linear term and dependence drawn at random."""
    p = int(rng.integers(2, 13))
    m = int(rng.integers(max(6, p + 2), 61))
    scale = 10.0 ** int(rng.integers(-8, 7))
    mode = MODES[int(rng.integers(0, 3))] if p >= 3 else "free"
    multiple = MULTIPLES[int(rng.integers(0, 3))]
    digits = 8 if mode == "exact" else 10
    a = rng.normal(size=(m, p)) * scale
    y = a @ rng.normal(size=p) + rng.normal(scale=0.5 * scale, size=m)
    rows = []
    for i in range(m):
        row = [f"{v:.{digits}g}" for v in a[i]]
        if mode == "exact":
            row[-1] = decimal(Fraction(row[-2]) * Fraction(multiple))
        elif mode == "near":
            row[-1] = f"{float(row[-2]) * float(multiple):.10g}"
        rows.append(row)
    weighted = bool(rng.integers(0, 2))
    w = [f"{v:.6g}" for v in 10.0 ** rng.uniform(-3, 3, size=m)] if weighted else None
    lin = f"{1e-3 * scale * scale * rng.choice([-1, 1]):.6g}" if rng.integers(0, 2) else None
    label = (f"{m}x{p} data {scale:g} {mode}{' x' + multiple if mode != 'free' else ''}"
             f"{' weighted' if weighted else ''}{' linear ' + lin if lin else ''}")
    return dict(m=m, p=p, a=rows, y=[f"{v:.10g}" for v in y], w=w, lin=lin, label=label)


def references(c):
    """The exact optima of the numbers as written and as read into doubles."""
    out = []
    for read in (Fraction, lambda v: Fraction(float(v))):
        a = [[read(v) for v in row] for row in c["a"]]
        w = [read(v) for v in c["w"]] if c["w"] else [Fraction(1)] * c["m"]
        lin = read(c["lin"]) if c["lin"] else Fraction(0)
        out.append(float(exact_direct(a, [read(v) for v in c["y"]], w, lin)))
    return out


def main():
    zolma = sys.argv[1]
    rng = np.random.default_rng(int(sys.argv[2]) if len(sys.argv) > 2 else 40)
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    false_claims = below = unproven = off = 0
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(count):
            c = generate(rng)
            refs = references(c)
            claimed, status, got = run_zolma(zolma, direct_text(c), folder)
            near = got is not None and any(abs(got - r) <= SHARE * abs(r) for r in refs)
            false_claims += claimed and not near
            below += got is not None and got < min(r - SHARE * abs(r) for r in refs)
            unproven += near and not claimed
            off += not claimed and not near
            verdict = ("ok" if claimed else "unproven") if near else ("FALSE CLAIM" if claimed else "off")
            print(f"{c['label']}: zolma {status} {got!r}, exact {refs} {verdict}")
    print(f"{count} fits: {false_claims} false claims, {below} below the optimum, "
          f"{unproven} unproven at the optimum, {off} unclaimed off it")
    return 1 if false_claims or below or unproven + off > MAX_UNPROVEN else 0


if __name__ == "__main__":
    sys.exit(main())
