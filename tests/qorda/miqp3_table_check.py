#!/usr/bin/env python3
"""Integer convex quadratic models whose claims were bought by the rows' tolerance or left
open, and unit commitment models with outputs in units of 1e10 to 1e18, against optima
found outside zolma.

1. Seeds of miqp2_table_check.py (that check's models and references: enumeration over a
   box proven by the Hessian's curvature, cvxopt qp at each whole point) on which a claim
   lay up to 2.4e-7 below or 7.5e-7 above the optimum at a point missing a small row by
   1e-7 of its size, a claim was withdrawn without a word, or the search ended with its
   gap open at the optimum.
2. Unit commitment: 2-4 units over 1-3 periods, P(i, t) in [PMIN(i), PMAX(i)] when U(i, t)
   is 1 and 0 when it is 0, demand met in each period, fixed, linear and quadratic costs
   in cost units 1e-2..1e3. The reference enumerates the units switched on in each
   period and dispatches them by bisection on the price (each unit at its marginal cost,
   clamped to its limits), in the data's own units.

Fails on a claim ("Global optimal solution found.") off the reference by more than 1e-7
(relative, of at least 1), a bound on the wrong side of it by as much, a claimed or
"Feasible" point that breaks a row (1e-8 of the row's size), a bound or an integer column,
a "Feasible" point past the optimum, another verdict, or a run past 60 s. Usage:
miqp3_table_check.py ZOLMA [FIRST_UC_SEED UC_COUNT]. Without numpy and cvxopt the check is
skipped (exit 77).
"""
import os
import random
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import miqp2_table_check as miqp2  # noqa: E402  (skips, exit 77, without numpy and cvxopt)

MIQP2_SEEDS = [5250, 5977, 6365, 6710, 6918, 7099, 7157, 7624]
FIRST_UC, UC_COUNT = 100, 24
CLAIM = 1e-7
ROW_SHARE = 1e-8
NUM = r"(-?[0-9.]+(?:[EeDd][-+]?[0-9]+)?)"


def num(x):
    return repr(float(x))


def dispatch(lin, quad, pmin, pmax, demand):
    """Least cost of meeting demand with the units given, or None when their limits cannot."""
    if sum(pmin) > demand or sum(pmax) < demand:
        return None

    def output(price):
        return [min(max((price - l) / (2 * q), a), b) for l, q, a, b in zip(lin, quad, pmin, pmax)]

    lo = min(l + 2 * q * a for l, q, a in zip(lin, quad, pmin))
    hi = max(l + 2 * q * b for l, q, b in zip(lin, quad, pmax))
    for _ in range(300):
        mid = 0.5 * (lo + hi)
        if sum(output(mid)) < demand:
            lo = mid
        else:
            hi = mid
    return sum(l * p + q * p * p for l, q, p in zip(lin, quad, output(0.5 * (lo + hi))))


class Commitment:
    def __init__(self, seed):
        rng = random.Random(seed)
        self.seed = seed
        g = self.g = rng.choice([2, 3, 4])
        self.t = rng.choice([1, 2, 3])
        unit = rng.choice([1e13, 1e14, 1e15]) * rng.choice([1.0, 1e3, 1e-3])
        cost = rng.choice([1.0, 1e3, 1e-2])
        self.pmin = [round(rng.uniform(10, 50)) * unit for _ in range(g)]
        self.pmax = [self.pmin[i] + round(rng.uniform(50, 200)) * unit for i in range(g)]
        self.fix = [round(rng.uniform(50, 500)) * cost for _ in range(g)]
        self.lin = [round(rng.uniform(10, 40), 2) * cost / unit for _ in range(g)]
        self.quad = [round(rng.uniform(0.001, 0.05), 4) * cost / unit / unit for _ in range(g)]
        self.demand = [round(rng.uniform(0.3, 0.8) * sum(self.pmax) / unit) * unit for _ in range(self.t)]
        self.kind = "%d units, %d periods, units %g, costs %g" % (g, self.t, unit, cost)

    def reference(self):
        total = 0.0
        for d in self.demand:
            best = None
            for mask in range(1, 2 ** self.g):
                on = [i for i in range(self.g) if mask >> i & 1]
                v = dispatch(*([[a[i] for i in on] for a in (self.lin, self.quad, self.pmin, self.pmax)] + [d]))
                if v is not None:
                    v += sum(self.fix[i] for i in on)
                    best = v if best is None else min(best, v)
            if best is None:
                return None
            total += best
        return total

    def model(self):
        data = lambda name, values: " %s = %s;" % (name, " ".join(num(v) for v in values))  # noqa: E731
        return "\n".join([
            "SET TERSEO 1", "SET PRECIS 15", "MODEL:", "SETS:", " G /1..%d/: PMIN, PMAX, FC, LC, QC;" % self.g,
            " T /1..%d/: D;" % self.t, " GT( G, T): P, U;", "ENDSETS", "DATA:", data("PMIN", self.pmin),
            data("PMAX", self.pmax), data("FC", self.fix), data("LC", self.lin), data("QC", self.quad),
            data("D", self.demand), "ENDDATA",
            "MIN = @SUM( GT( I, J): FC( I) * U( I, J) + LC( I) * P( I, J) + QC( I) * P( I, J) ^ 2);",
            "@FOR( T( J): [DEM] @SUM( G( I): P( I, J)) = D( J));",
            "@FOR( GT( I, J): [LO] P( I, J) >= PMIN( I) * U( I, J); [HI] P( I, J) <= PMAX( I) * U( I, J));",
            "@FOR( GT( I, J): @BIN( U( I, J)));", "END", "GO", "SOLUTION", "QUIT", ""])

    def point_miss(self, p, u):
        """The largest miss of a row (share of its size), a bound or a whole value."""
        worst = 0.0
        for j, d in enumerate(self.demand):
            worst = max(worst, abs(sum(p[i][j] for i in range(self.g)) - d) / d)
            for i in range(self.g):
                worst = max(worst, abs(u[i][j] - round(u[i][j])), (u[i][j] - 1) if u[i][j] > 1 else -u[i][j])
                size = max(abs(p[i][j]), self.pmax[i] * abs(u[i][j]), 1e-300)
                worst = max(worst, (self.pmin[i] * u[i][j] - p[i][j]) / size, (p[i][j] - self.pmax[i] * u[i][j]) / size)
        return worst

    def judge(self, out, secs, ref):
        verdict = next((v for v in ("Global optimal", "Feasible", "Unbounded", "No feasible", "Local optimal")
                        if v + " solution" in out), None)
        value = re.search(r"Objective value:\s+" + NUM, out)
        bound = re.search(r"Objective bound:\s+" + NUM, out)
        if verdict not in ("Global optimal", "Feasible") or value is None:
            return "fail", "verdict %s (optimum %.12g)" % (verdict, ref)
        vals = {(m.group(1), int(m.group(2)), int(m.group(3))): float(m.group(4).replace("D", "E"))
                for m in re.finditer(r"^\s+([PU])\( (\d+), (\d+)\)\s+" + NUM, out, re.M)}
        tol = CLAIM * max(1.0, abs(ref))
        v = float(value.group(1))
        bad = []
        if secs > 60:
            bad.append("took %.1f s" % secs)
        if bound is not None and float(bound.group(1)) - ref > tol:
            bad.append("bound %s above the optimum %.12g" % (bound.group(1), ref))
        if len(vals) == 2 * self.g * self.t:
            p = [[vals[("P", i + 1, j + 1)] for j in range(self.t)] for i in range(self.g)]
            u = [[vals[("U", i + 1, j + 1)] for j in range(self.t)] for i in range(self.g)]
            miss = self.point_miss(p, u)
            if miss > ROW_SHARE:
                bad.append("point misses a row, bound or whole value by %.3g" % miss)
        else:
            bad.append("point not read")
        if verdict == "Global optimal" and abs(v - ref) > tol:
            bad.append("claim %.12g vs %.12g" % (v, ref))
        if verdict == "Feasible" and ref - v > tol:
            bad.append("Feasible %.12g past the optimum %.12g" % (v, ref))
        if bad:
            return "fail", "; ".join(bad)
        if abs(v - ref) > tol:
            return "open", "Feasible %.12g vs %.12g" % (v, ref)
        return "right", "%s %.12g (%.1f s)" % (verdict, v, secs)


def run_commitment(zolma, case, ref):
    t0 = time.monotonic()
    try:
        out = subprocess.run([zolma], input=case.model(), capture_output=True, text=True, timeout=90).stdout
    except subprocess.TimeoutExpired:
        return "fail", "ran past 90 s"
    return case.judge(out, time.monotonic() - t0, ref)


def main():
    zolma = sys.argv[1]
    first = int(sys.argv[2]) if len(sys.argv) > 2 else FIRST_UC
    count = int(sys.argv[3]) if len(sys.argv) > 3 else UC_COUNT
    tally = {"right": 0, "open": 0, "fail": 0}

    def tell(name, kind, why):
        tally[kind] += 1
        print("%s: %s: %s" % (name, kind, why), flush=True)

    for seed in MIQP2_SEEDS:
        case = miqp2.Case(seed)
        ref, how = case.reference()
        if ref is None:
            tell("miqp2 seed %d" % seed, "fail", "no reference")
            continue
        tell("miqp2 seed %d (%s points)" % (seed, how), *miqp2.run(zolma, case, ref))
    seed = first
    for _ in range(count):
        case = Commitment(seed)
        seed += 1
        ref = case.reference()
        if ref is None:
            continue
        tell("commitment seed %d (%s)" % (case.seed, case.kind), *run_commitment(zolma, case, ref))
    print("right %(right)d, open %(open)d, failed %(fail)d" % tally)
    return 1 if tally["fail"] or tally["open"] else 0


if __name__ == "__main__":
    sys.exit(main())
