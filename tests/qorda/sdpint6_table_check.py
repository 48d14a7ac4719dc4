#!/usr/bin/env python3
"""A seeded table of integer semidefinite models whose whole column lies on the cone's
curved face, against exact rational arithmetic.

Each model is a 2 x 2 matrix M (@POSD, entries free) with one whole column X (free):
[U] a M22 = b fixes M22 = u, [B] p M21 - q X = 0 ties M21 = k X, and the objective
c1 X - c2 M11 (MAX) or -c1 X + c2 M11 (MIN) prices M11, which the cone holds at
M11 >= M21^2 / M22. Over whole X the objective is the parabola c1 X - c2 k^2 X^2 / u,
whose whole optimum lies next to X* = c1 u / (2 c2 k^2); the reference is the best of
the whole values about X*, computed in exact fractions of the numbers as written (the
model's own doubles). The data are drawn in ordinary units and scaled by powers of ten
from 1e-6 to 1e6 (rows, costs and X* from 1 to 1e4), as a user writes them.

A model claimed "Global optimal" must be at the reference to 1e-7 of its value (X*'s
neighbours differ by more in every model drawn), its bound on the right side of the
optimum (not below it under MAX, above it under MIN) by more than 1e-7 of it; a
"Feasible" point must not beat the optimum; "Unbounded", "No feasible" and other
statuses are false verdicts. The printed point (@WRITE in full) must have X whole and
M11 at least M21^2 / M22 within 1e-7 of M11. At most a fifth of the models may end
without a claim. Usage: sdpint6_table_check.py ZOLMA [SEED COUNT].
"""
import math
import re
import subprocess
import sys
import tempfile
from fractions import Fraction as F
import random


def num(v):
    return repr(float(v))


class Curve:
    def __init__(self, rng):
        self.sense = rng.choice(["MAX", "MIN"])
        u = 10.0 ** rng.uniform(-4, 2)              # M22
        k = 10.0 ** rng.uniform(-3, 1)              # M21 per X
        xstar = 10.0 ** rng.uniform(0.3, 4)         # the curve's peak in X
        c2 = 10.0 ** rng.uniform(-4, 2)
        c1 = 2.0 * c2 * k * k * xstar / u
        if rng.random() < 0.5:
            xstar = -xstar
            c1 = -c1
        self.a = 10.0 ** rng.randint(-6, 6)
        self.b = self.a * u
        self.p = 10.0 ** rng.randint(-6, 6) * rng.uniform(1, 9)
        self.q = self.p * k
        self.c1, self.c2 = c1, c2

    def text(self):
        s = -1.0 if self.sense == "MIN" else 1.0
        return "\n".join([
            "MODEL:",
            "SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS",
            "%s = %s * X - %s * M( 1, 1);" % (self.sense, num(s * self.c1), num(s * self.c2)),
            "[U] %s * M( 2, 2) = %s;" % (num(self.a), num(self.b)),
            "[B] %s * M( 2, 1) - %s * X = 0;" % (num(self.p), num(self.q)),
            "@FREE( X); @GIN( X);",
            "@FOR( L: @FREE( M));",
            "@POSD( M);",
            "CALC:",
            " @SOLVE();",
            " @WRITE( 'ZZ X ', @FORMAT( X, '24.16e'), ' M11 ', @FORMAT( M( 1, 1), '24.16e'),"
            " ' M21 ', @FORMAT( M( 2, 1), '24.16e'), ' M22 ', @FORMAT( M( 2, 2), '24.16e'), @NEWLINE( 1));",
            "ENDCALC",
            "END",
            "SET TERSEO 1",
            "SET PRECIS 15",
            "GO",
            "QUIT",
            ""])

    def value(self, x):
        """The objective (the model's sense) at whole x, M11 on the curve, in fractions."""
        u = F(float(self.b)) / F(float(self.a))
        m21 = F(float(self.q)) * x / F(float(self.p))
        s = -1 if self.sense == "MIN" else 1
        c1, c2 = F(float(s * self.c1)), F(float(s * self.c2))
        return c1 * x - c2 * m21 * m21 / u

    def optimum(self):
        """The best whole x about the peak and its value, and the runner-up's value."""
        u = float(self.b) / float(self.a)
        k = float(self.q) / float(self.p)
        peak = self.c1 * u / (2.0 * self.c2 * k * k)
        best = sorted(range(math.floor(peak) - 2, math.floor(peak) + 4),
                      key=lambda x: self.value(x), reverse=(self.sense == "MAX"))
        return best[0], self.value(best[0]), self.value(best[1])


def run(zolma, text, folder):
    return subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                          timeout=300).stdout


def judge(model, out):
    status = re.search(r"^  ((?:Global optimal|Local optimal|Feasible|Unbounded|No feasible)[^\n]*)$", out, re.M)
    if not status:
        return "no status"
    status = status.group(1)
    grab = lambda label: re.search(label + r":\s+(\S+)", out)
    value, bound = grab("Objective value"), grab("Objective bound")
    line = re.search(r"^ZZ X\s+(\S+)\s+M11\s+(\S+)\s+M21\s+(\S+)\s+M22\s+(\S+)", out, re.M)
    if not status.startswith(("Global", "Feasible")):
        return "false verdict: " + status
    if not line or not value:
        return "no point printed"
    x, m11, m21, m22 = (float(v) for v in line.groups())
    if x != round(x):
        return "X = %r not whole" % x
    if not (m22 > 0 and m11 * m22 - m21 * m21 >= -1e-7 * abs(m11 * m22)):
        return "matrix outside the cone"
    best, want, second = model.optimum()
    s = 1 if model.sense == "MAX" else -1
    want, got = float(want), float(value.group(1))
    tol = 1e-7 * abs(want)
    if s * (got - want) > tol:
        return "point %.15g beats the optimum %.15g" % (got, want)
    if not status.startswith("Global"):
        return "unclaimed"
    if abs(got - want) > tol or x != best:
        return "false claim %.15g at X = %d, optimum %.15g at X = %d" % (got, x, want, best)
    if bound and s * (float(bound.group(1)) - want) < -tol:
        return "bound %s on the wrong side of %.15g" % (bound.group(1), want)
    return "right"


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 601
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    faults, unclaimed = [], 0
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            model = Curve(random.Random(seed + k))
            verdict = judge(model, run(zolma, model.text(), folder))
            print("model %d (%s): %s" % (seed + k, model.sense, verdict), flush=True)
            if verdict == "unclaimed":
                unclaimed += 1
            elif verdict != "right":
                faults.append(seed + k)
                print(model.text())
    print("%d models, %d unclaimed, faults at seeds %s" % (count, unclaimed, faults))
    return 1 if faults or unclaimed > count // 5 else 0


if __name__ == "__main__":
    sys.exit(main())
