#!/usr/bin/env python3
"""The argument conventions and accuracies that the function reference states, checked
against closed forms computed here with Python's math and statistics modules: which
parameter is a rate, a mean, a location or a scale; the triangular families' argument
orders; the geometric and negative binomial counts; the weekday numbering; the sign of
@MOD; and the error bounds of the normal shorthands (@PSN, @NORMSINV), whose exact
counterparts (@PNORMCDF, @PNORMINV) agree to double precision.

function_conventions.py ZOLMA"""
import datetime
import math
import subprocess
import sys
import tempfile
from statistics import NormalDist

STD = NormalDist()


def poisson_cdf(mean, x):
    return sum(math.exp(-mean) * mean ** k / math.factorial(k) for k in range(x + 1))


# (expression, value from a closed form, relative tolerance)
CASES = [
    # The exponential functions take the rate, @EXPOINV the mean.
    ("@PEXPOCDF( 0.5, 2)", 1 - math.exp(-0.5 * 2), 1e-12),
    ("@PEXPOPDF( 0.5, 2)", 0.5 * math.exp(-0.5 * 2), 1e-12),
    ("@PEXPOINV( 0.5, 0.5)", -math.log(0.5) / 0.5, 1e-12),
    ("@EXPOINV( 0.5, 0.5)", -0.5 * math.log(1 - 0.5), 1e-12),
    ("@PPOISCDF( 3, 2)", poisson_cdf(3, 2), 1e-12),
    # Location and scale families.
    ("@PCACYCDF( 1, 2, 3)", 0.5 + math.atan((3 - 1) / 2) / math.pi, 1e-12),
    ("@PGMBLCDF( 1, 2, 3)", math.exp(-math.exp(-(3 - 1) / 2)), 1e-12),
    ("@PLAPLCDF( 1, 2, 3)", 1 - 0.5 * math.exp(-(3 - 1) / 2), 1e-12),
    ("@PLGSTCDF( 1, 2, 3)", 1 / (1 + math.exp(-(3 - 1) / 2)), 1e-12),
    # Lognormal: mean and deviation of ln X.
    ("@PLOGNCDF( 0.5, 0.8, 2)", STD.cdf((math.log(2) - 0.5) / 0.8), 1e-12),
    # Triangular: L, U, M for the @PTRIA family, P, L, M, U for @TRIAINV; with L 1,
    # U 5, M 2: F(3) = 1 - (5-3)^2 / ((5-1)(5-2)) = 2/3 and F(M) = (M-L)/(U-L) = 1/4.
    ("@PTRIACDF( 1, 5, 2, 3)", 2 / 3, 1e-12),
    ("@PTRIAINV( 1, 5, 2, 0.25)", 2.0, 1e-12),
    ("@TRIAINV( 0.25, 1, 2, 5)", 2.0, 1e-12),
    # Scale and shape families.
    ("@PGAMMCDF( 2, 3, 4)", 1 - math.exp(-2) * (1 + 2 + 2 ** 2 / 2), 1e-12),
    ("@PWEIBCDF( 2, 3, 1.5)", 1 - math.exp(-(1.5 / 2) ** 3), 1e-12),
    ("@PPRTOCDF( 2, 3, 5)", 1 - (2 / 5) ** 3, 1e-12),
    # Discrete counts.
    ("@PGEOMPDF( 0.25, 2)", 0.25 * 0.75 ** 2, 1e-12),
    ("@PGEOMCDF( 0.25, 2)", 1 - 0.75 ** 3, 1e-12),
    ("@PNEGBPDF( 3, 0.4, 2)", math.comb(2 + 3 - 1, 2) * 0.4 ** 3 * 0.6 ** 2, 1e-12),
    ("@PLOGRPDF( 0.5, 2)", -0.5 ** 2 / (2 * math.log(1 - 0.5)), 1e-12),
    ("@PHYPGPDF( 20, 7, 5, 2)", math.comb(7, 2) * math.comb(13, 3) / math.comb(20, 5), 1e-12),
    # Weekday of day 0 of BASEYR 2000 and the next day: Monday 1 .. Sunday 7.
    ("@STM2DWK( 0)", float(datetime.date(2000, 1, 1).isoweekday()), 0),
    ("@STM2DWK( 86400)", float(datetime.date(2000, 1, 2).isoweekday()), 0),
    # The remainder takes the sign of X.
    ("@MOD( -7, 3)", math.fmod(-7, 3), 0),
    ("@MOD( 7, -3)", math.fmod(7, -3), 0),
    ("@MOD( 7.5, 2)", math.fmod(7.5, 2), 0),
    # The exact normal family.
    ("@PNORMCDF( 0, 1, -0.3)", STD.cdf(-0.3), 1e-12),
    ("@PNORMINV( 0, 1, 0.975)", STD.inv_cdf(0.975), 1e-12),
]

# The shorthands' stated bounds: @PSN within 7.5e-8 absolute on -8..8, @NORMSINV
# within 1.5e-8 (plus rounding) of the exact quantile, @NORMSINV( 0.5) about 1.49e-8.
PSN_POINTS = [k / 10 for k in range(-80, 81)]
INV_POINTS = [1e-12, 1e-9, 1e-6, 1e-4, 1e-3, 0.01, 0.05, 0.1, 0.2, 0.3, 0.4, 0.6, 0.75,
              0.9, 0.99, 0.999999]


def calc_model(expressions):
    lines = ["MODEL:", "CALC:"]
    for k, e in enumerate(expressions):
        lines.append(f" @WRITE( 'V{k} ', @FORMAT( {e}, '.17e'), @NEWLINE( 1));")
    return "\n".join(lines + ["ENDCALC", "END", "SET TERSEO 2", "GO", "QUIT", ""])


def main():
    program = sys.argv[1]
    expressions = [c[0] for c in CASES] + [f"@PSN( {z})" for z in PSN_POINTS] + \
                  [f"@NORMSINV( {p!r})" for p in INV_POINTS] + ["@NORMSINV( 0.5)"]
    with tempfile.TemporaryDirectory() as folder:
        out = subprocess.run([program], input=calc_model(expressions), capture_output=True,
                             text=True, cwd=folder, timeout=120).stdout
    values = {}
    for line in out.splitlines():
        words = line.lstrip(": ?").split()
        if len(words) == 2 and words[0].startswith("V") and words[0][1:].isdigit():
            values[int(words[0][1:])] = float(words[1])
    failures = []
    if len(values) != len(expressions):
        sys.stdout.write(out[-3000:])
        sys.exit(f"FAIL: {len(values)} of {len(expressions)} values printed")
    for k, (expr, want, tol) in enumerate(CASES):
        if abs(values[k] - want) > tol * max(abs(want), 1.0):
            failures.append(f"{expr} = {values[k]!r}, expected {want!r}")
    base = len(CASES)
    for k, z in enumerate(PSN_POINTS):
        got = values[base + k]
        if abs(got - STD.cdf(z)) > 7.5e-8:
            failures.append(f"@PSN( {z}) = {got!r}, more than 7.5e-8 from {STD.cdf(z)!r}")
    base += len(PSN_POINTS)
    for k, p in enumerate(INV_POINTS):
        got = values[base + k]
        if abs(got - STD.inv_cdf(p)) > 1.6e-8:
            failures.append(f"@NORMSINV( {p}) = {got!r}, more than 1.6e-8 from "
                            f"{STD.inv_cdf(p)!r}")
    middle = values[base + len(INV_POINTS)]
    if not 1.4e-8 < middle < 1.6e-8:
        failures.append(f"@NORMSINV( 0.5) = {middle!r}, not about 1.49e-8")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"{len(expressions)} function values agree with their closed forms")


if __name__ == "__main__":
    main()
