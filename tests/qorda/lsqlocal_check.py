#!/usr/bin/env python3
"""Least squares written directly, MIN = @SUM( OBS( I): W( I) * ( Y( I) - @SUM( REG( J):
A( I, J) * B( J)))^2) + L * B( 1), and weighted Huber fits with the residual written in
place, against answers from outside zolma.

Direct fits: weighted or not, the last regressor entered as 3, -2 or 1e-3 times another
(written in full, or rounded to ten digits so that the dependence holds only to about
1e-10), with or without a linear term on the first regressor, 8 x 3 to 500 x 60, data of
sizes 1e-6 to 1e6. The reference is the exact optimum (rational arithmetic: the normal
equations less half the linear term, eliminated exactly) of the numbers as written and as
read into doubles (as read alone for the 500 x 60 fit); every model's answer must lie
within 1e-7 of one of them, claimed ("Global optimal solution found.") but for at most
MAX_UNPROVEN of them. Huber fits in place: @IF( @ABS( Y - A B) #LE# C, (Y - A B)^2,
2 C @ABS( Y - A B) - C^2) with weights 1e-3 to 1e3 beside unread residual rows, data of
sizes 1e-2 to 1e1; the reference is cvxopt's smooth form (huber_cvxopt_check), and every
fit must be claimed within 1e-7 of it.
Usage: lsqlocal_check.py ZOLMA [SEED]. numpy and cvxopt come from Debian's python3-numpy
and python3-cvxopt; without them the check is skipped (exit 77).
"""
import sys
import tempfile
from fractions import Fraction
from math import gcd

try:
    import numpy as np
    import cvxopt  # noqa: F401  (huber_cvxopt_check's reference)
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy or cvxopt")

import huber_cvxopt_check as huber
from lsqdirect_check import solve_exact
from lsqmult_check import decimal, run_zolma

# (observations, regressors, multiple, data size, weighted, linear term, mode)
DIRECT = [
    (8, 3, "3", 1e-6, True, True, "near"),
    (8, 3, "-2", 1e6, False, True, "exact"),
    (12, 4, "0.001", 1.0, True, True, "near"),
    (12, 4, "3", 1e3, True, False, "near"),
    (30, 10, "-2", 1e-3, True, True, "near"),
    (30, 10, "3", 1e6, False, True, "near"),
    (60, 20, "0.001", 1e-6, True, True, "exact"),
    (60, 20, "-2", 1.0, True, True, "near"),
    (500, 60, "3", 1e3, True, True, "near"),
]
# Direct fits that may end unproven at their optimum: none (the weighted 12 x 4 fit at
# data 1e3 was one while its multipliers came from the rounded point, 3e-7 of the
# objective below it along the near dependence).
MAX_UNPROVEN = 0
# (observations, regressors, power of ten of the data, c in units of the data)
HUBER = [(10, 3, -1, 2.0), (20, 4, -1, 0.5), (15, 3, -2, 1.0), (30, 5, 1, 0.8), (10, 3, -1, 0.3), (25, 4, 0, 1.2)]


def direct_case(rng, m, p, multiple, scale, weighted, linear, mode):
    digits = 8 if mode == "exact" else 10
    a = rng.normal(size=(m, p)) * scale
    y = a @ rng.normal(size=p) + rng.normal(scale=0.5 * scale, size=m)
    rows = []
    for i in range(m):
        row = [f"{v:.{digits}g}" for v in a[i, :p - 1]]
        base = Fraction(row[-1])
        row.append(decimal(base * Fraction(multiple)) if mode == "exact" else f"{float(base) * float(multiple):.10g}")
        rows.append(row)
    w = [f"{v:.6g}" for v in 10.0 ** rng.uniform(-3, 3, size=m)] if weighted else None
    lin = f"{1e-3 * scale * scale * rng.choice([-1, 1]):.6g}" if linear else None
    return dict(m=m, p=p, a=rows, y=[f"{v:.10g}" for v in y], w=w, lin=lin,
                label=f"{m}x{p} x{multiple} data {scale:g} {mode}{' weighted' if weighted else ''}"
                      f"{' linear ' + lin if linear else ''}")


def direct_text(c):
    weight = "W( I) * " if c["w"] else ""
    data = f" Y = {' '.join(c['y'])};\n A = {' '.join(v for row in c['a'] for v in row)};\n"
    if c["w"]:
        data += f" W = {' '.join(c['w'])};\n"
    linear = f" + {c['lin']} * B( 1)" if c["lin"] else ""
    return (f"MODEL:\nSETS:\n OBS /1..{c['m']}/: Y{', W' if c['w'] else ''};\n REG /1..{c['p']}/: B;\n"
            f" D( OBS, REG): A;\nENDSETS\nDATA:\n{data}ENDDATA\n"
            f"MIN = @SUM( OBS( I): {weight}( Y( I) - @SUM( REG( J): A( I, J) * B( J)))^2){linear};\n"
            "@FOR( REG( J): @FREE( B( J)));\nEND\nSET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nGO\nQUIT\n")


def common(values):
    """Integers and their common denominator for a list of fractions."""
    d = 1
    for v in values:
        d = d * v.denominator // gcd(d, v.denominator)
    return [v.numerator * (d // v.denominator) for v in values], d


def exact_direct(a, y, w, lin):
    """The least of sum w (y - a b)^2 + lin b_1 (lin 0 for none), in fractions (the normal
    equations formed over integers with common denominators, then eliminated exactly)."""
    m, p = len(a), len(a[0])
    ai, da = common([v for row in a for v in row])
    yi, dy = common(y)
    wi, dw = common(w)
    rows = [ai[i * p:(i + 1) * p] for i in range(m)]
    wa = [[wk * v for v in row] for row, wk in zip(rows, wi)]
    normal = [[Fraction(sum(r[i] * s[j] for r, s in zip(wa, rows)), dw * da * da) for j in range(p)] for i in range(p)]
    rhs = [Fraction(sum(r[i] * yk for r, yk in zip(wa, yi)), dw * da * dy) - (lin / 2 if i == 0 else 0)
           for i in range(p)]
    b = solve_exact(normal, rhs)
    return sum(wk * (yk - sum(rk * bk for rk, bk in zip(r, b))) ** 2 for r, yk, wk in zip(a, y, w)) + lin * b[0]


def direct_references(c):
    """The exact optima as written and as read (as read only past 100 observations: the
    solver is given the numbers as read, and each reference costs a minute there)."""
    out = []
    reads = (Fraction, lambda v: Fraction(float(v)))
    for read in reads[1:] if c["m"] > 100 else reads:
        a = [[read(v) for v in row] for row in c["a"]]
        w = [read(v) for v in c["w"]] if c["w"] else [Fraction(1)] * c["m"]
        lin = read(c["lin"]) if c["lin"] else Fraction(0)
        out.append(float(exact_direct(a, [read(v) for v in c["y"]], w, lin)))
    return out


def check_direct(zolma, rng, folder):
    """Off models (a claim or point away from the optimum) and unproven ones."""
    failures = unproven = 0
    for case in DIRECT:
        c = direct_case(rng, *case)
        refs = direct_references(c)
        claimed, status, got = run_zolma(zolma, direct_text(c), folder)
        near = got is not None and any(abs(got - r) <= 1e-7 * abs(r) for r in refs)
        failures += not near
        unproven += near and not claimed
        print(f"{c['label']}: zolma {status} {got!r}, exact {refs} "
              f"{('ok' if claimed else 'unproven') if near else 'FAIL'}")
    return failures, unproven


def check_huber(zolma, rng, folder):
    failures = 0
    for n, p, power, share in HUBER:
        A, Y, W = huber.generate(rng, n, p, power, True)
        scale = 10.0 ** power
        c = share * scale
        want, how = huber.cvxopt_fit(A, Y, W, c, scale)
        status, got = huber.run_zolma(zolma, huber.zolma_model(A, Y, W, c, huber.huber_term("inplace", c)), folder)
        near = got is not None and abs(got - want) <= 1e-7 * max(abs(want), 1e-12 * scale * scale)
        ok = status == huber.GLOBAL and near
        failures += not ok
        print(f"huber in place {n}x{p} data 1e{power} c {c:g}: zolma {status} {got!r}, cvxopt ({how}) {want!r} "
              f"{'ok' if ok else 'FAIL'}")
    return failures


def main():
    zolma = sys.argv[1]
    rng = np.random.default_rng(int(sys.argv[2]) if len(sys.argv) > 2 else 39)
    with tempfile.TemporaryDirectory() as folder:
        failures, unproven = check_direct(zolma, rng, folder)
        failures += check_huber(zolma, rng, folder)
    print(f"{failures} of {len(DIRECT) + len(HUBER)} off, {unproven} direct fits unproven at their optimum")
    return 1 if failures or unproven > MAX_UNPROVEN else 0


if __name__ == "__main__":
    sys.exit(main())
