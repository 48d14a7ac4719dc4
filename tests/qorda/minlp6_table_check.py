#!/usr/bin/env python3
"""Indicator quadratic integer models and cardinality portfolios at unlike sizes, against
optima found outside zolma.

1. Indicator models: N items, X(I) <= U(I) Z(I) and X(I) >= L(I) Z(I) with Z binary, a
   demand row (>= or =) and a cardinality row, objective 0.5 X'QX + C'X + FC'Z, with X in
   units of 1e-6 .. 1e4 (Q then of size 1e12 .. 1e-8). Q is F F' (full rank or two short)
   plus a small diagonal, rounded to four digits, or the given covariance below, whose
   rounding left it an eigenvalue of -3e-6 of its largest while every support of at
   most K items is positive definite. Reference: every Z, its support's convex QP solved
   by cvxopt qp at 1e-13 in unit columns (a support whose block is not proven
   semidefinite by numpy leaves the case without a reference).
2. Cardinality portfolios (minlp5_table_check.Portfolio) at budgets 1e-8 .. 1e-4.

Fails as minlp5_table_check does: a "Global optimal" claim off the reference by more
than 1e-7 of it, a bound above the optimum by as much, a point below the optimum (it
must break a row), a row, bound or whole value missed by 1e-8 of its size, no answer,
or a run past its time. A "Feasible" or "Local optimal" point above the optimum is
counted open. Usage: minlp6_table_check.py ZOLMA [FIRST_SEED COUNT].
"""
import itertools
import math
import random
import subprocess
import sys
import time

import minlp5_table_check as base
from minlp5_table_check import data, num, np, matrix, solvers

FIRST_SEED, COUNT = 7600, 12
UNITS = [1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1.0, 1e2, 1e4]  # one per seed, in turn
BUDGETS = [1e-8, 1e-7, 1e-6, 1e-5, 1e-4]
SEMIDEFINITE_SHARE = 1e-12


def converged(res):
    """A run cvxopt stopped short of its 1e-13 tolerances (status "unknown") whose gap and
    primal residual are still within 1e-10 and its dual residual within 1e-9."""
    limits = {"relative gap": 1e-10, "primal infeasibility": 1e-10, "dual infeasibility": 1e-9}
    return all(res.get(k) is not None and abs(res[k]) <= v for k, v in limits.items())


class Indicator:
    def __init__(self, seed, unit):
        rng = random.Random(seed)
        nr = np.random.default_rng(seed)
        self.seed, self.u = seed, unit
        n = self.n = rng.choice([4, 5, 6])
        rank = rng.choice([n, n - 2])
        f = nr.normal(size=(n, rank))
        q = np.round(f @ f.T + np.diag(nr.uniform(0.05, 0.2, size=n)), 4)
        self.q = (q + q.T) / 2
        self.c = np.round(nr.normal(scale=3, size=n), 3)
        self.fc = np.round(nr.uniform(0.5, 4, size=n), 3)
        self.up = np.round(nr.uniform(1, 5, size=n), 2)
        self.lo = np.round(-nr.uniform(0, 2, size=n) * (nr.random(n) < 0.4), 2)
        self.d = float(np.round(self.up.sum() * rng.choice([0.2, 0.4, 0.7]), 2))
        self.eq = rng.random() < 0.3
        self.k = rng.choice([n, n // 2 + 1])
        self.kind = "indicator %d items, rank %d, K %d, %s, units %g" % (n, rank, self.k, "=" if self.eq else ">=",
                                                                       unit)

    def reference(self):
        """The least over every Z of its support's QP (unit columns), None when some
        support's block is not semidefinite or no Z has a point."""
        best = math.inf
        for z in itertools.product([0, 1], repeat=self.n):
            if sum(z) > self.k:
                continue
            s = [i for i in range(self.n) if z[i]]
            v = self.support(s)
            if v is None:
                return None
            best = min(best, v + float(self.fc @ np.array(z)))
        return best if best < math.inf else None

    def support(self, s):
        if not s:
            return 0.0 if (self.d <= 0 if not self.eq else self.d == 0) else math.inf
        k = len(s)
        qs = self.q[np.ix_(s, s)]
        eig = np.linalg.eigvalsh(qs)
        if eig.min() < -SEMIDEFINITE_SHARE * max(1.0, eig.max()):
            return None
        g = np.vstack([np.eye(k), -np.eye(k)])
        h = np.concatenate([self.up[s], -self.lo[s]])
        a = b = None
        if self.eq:
            if not (self.lo[s].sum() <= self.d <= self.up[s].sum()):
                return math.inf
            a, b = matrix(np.ones((1, k))), matrix([self.d])
        else:
            if self.up[s].sum() < self.d:
                return math.inf
            g = np.vstack([g, -np.ones((1, k))])
            h = np.append(h, -self.d)
        res = solvers.qp(matrix(qs), matrix(self.c[s]), matrix(g), matrix(h), a, b)
        if res["status"] != "optimal" and not converged(res):
            return None
        x = np.array(res["x"]).ravel()
        return float(0.5 * x @ qs @ x + self.c[s] @ x)

    def model(self):
        u = self.u
        return "\n".join([
            "SET TERSEO 1", "SET PRECIS 15", "SET CUTOFF 0", "MODEL:", "SETS:",
            " ITEM /1..%d/: C, FC, U, L, X, Z;" % self.n, " PAIR( ITEM, ITEM): Q;", "ENDSETS", "DATA:",
            data("Q", self.q / u ** 2), data("C", self.c / u), data("FC", self.fc), data("U", self.up * u),
            data("L", self.lo * u), " D = %s; K = %d;" % (num(self.d * u), self.k), "ENDDATA",
            "MIN = 0.5 * @SUM( PAIR( I, J): Q( I, J) * X( I) * X( J)) + @SUM( ITEM( I): C( I) * X( I) + FC( I) * Z( I));",
            "@FOR( ITEM( I): [ON] X( I) <= U( I) * Z( I); [ONL] X( I) >= L( I) * Z( I); @BIN( Z( I)); @FREE( X( I)));",
            "[DEM] @SUM( ITEM( I): X( I)) %s D;" % ("=" if self.eq else ">="), "[CARD] @SUM( ITEM( I): Z( I)) <= K;",
            "END", "GO", "SOLUTION", "QUIT", ""])

    def point(self, vals):
        x = np.array([vals["X( %d)" % (i + 1)] for i in range(self.n)]) / self.u
        z = np.array([vals["Z( %d)" % (i + 1)] for i in range(self.n)])
        return x, z

    def miss(self, vals):
        try:
            x, z = self.point(vals)
        except KeyError:
            return None
        size = max(self.up.max(), abs(self.d), 1.0)
        dem = (abs(x.sum() - self.d) if self.eq else self.d - x.sum()) / size
        worst = max(dem, z.sum() - self.k, np.abs(z - np.round(z)).max(), (z - 1).max(), -z.min())
        return max(worst, ((x - self.up * z) / size).max(), ((self.lo * z - x) / size).max())

    def value(self, vals):
        x, z = self.point(vals)
        return float(0.5 * x @ self.q @ x + self.c @ x + self.fc @ z)

    def own(self, vals):
        """The optimum of the reported point's own whole values (its support's QP), None
        when not read."""
        try:
            z = np.round(self.point(vals)[1])
        except KeyError:
            return None
        v = self.support([i for i in range(self.n) if z[i] > 0.5])
        return None if v is None else v + float(self.fc @ z)


def run(zolma, case, ref):
    """minlp5's judgement, and for an indicator model a claim (global or local) at least
    at the optimum of its own whole point: each support's model is convex, so a local
    optimum with Z held is that support's optimum."""
    t0 = time.monotonic()
    try:
        out = subprocess.run([zolma], input=case.model(), capture_output=True, text=True,
                             timeout=base.SECONDS).stdout
    except subprocess.TimeoutExpired:
        return "fail", "ran past %d s" % base.SECONDS
    kind, why = base.judge(case, out, time.monotonic() - t0, ref)
    if kind == "fail" or not isinstance(case, Indicator):
        return kind, why
    verdict, value = base.verdict_of(out), base.number(out, "Objective value")
    own = case.own(base.values(out))
    if verdict in ("Global optimal", "Local optimal") and own is not None and value is not None and \
            value - own > base.CLAIM * max(abs(own), 1.0):
        return "fail", "%s %.12g above its own whole point's optimum %.12g" % (verdict, value, own)
    return kind, why


class GivenIndicator(Indicator):
    """Six items in units of 1e-5 whose rounded Q has an eigenvalue of -4.5e-5 (-3.4e-6 of
    its largest), every support of at most four items positive definite: printed "Local
    optimal" 7.39832507117484, 1.3e-3 above the optimum its own whole point gives."""

    def __init__(self):
        Indicator.__init__(self, 0, 1e-5)
        self.n, self.k, self.eq, self.d = 6, 4, False, 7.9
        self.q = np.array([
            [4.9859, -0.4495, -2.2775, 0.5462, 0.7085, 0.4475], [-0.4495, 2.9222, 4.4917, 0.2687, 0.4453, 0.0703],
            [-2.2775, 4.4917, 10.0072, 1.3908, 2.1905, -0.5946], [0.5462, 0.2687, 1.3908, 0.6213, 0.9228, -0.1897],
            [0.7085, 0.4453, 2.1905, 0.9228, 1.3935, -0.288], [0.4475, 0.0703, -0.5946, -0.1897, -0.288, 0.1653]])
        self.c = np.array([-4.061, 2.307, 3.76, 2.148, 3.542, -1.24])
        self.fc = np.array([2.769, 0.646, 3.114, 1.959, 1.919, 1.161])
        self.up = np.array([2.4, 2.58, 4.3, 2.5, 3.19, 4.78])
        self.lo = np.array([0.0, 0.0, -1.47, 0.0, -1.32, 0.0])
        self.kind = "indicator 6 items, K 4, units 1e-5, given data (Q indefinite)"


def main():
    zolma = sys.argv[1]
    first = int(sys.argv[2]) if len(sys.argv) > 2 else FIRST_SEED
    count = int(sys.argv[3]) if len(sys.argv) > 3 else COUNT
    solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-13, maxiters=300))
    tally = {"right": 0, "open": 0, "fail": 0}
    cases = [GivenIndicator()]
    cases += [Indicator(first + k, UNITS[k % len(UNITS)]) for k in range(count)]
    cases += [base.Portfolio(first + k, BUDGETS[k % len(BUDGETS)]) for k in range(len(BUDGETS))]
    for case in cases:
        ref = case.reference()
        if ref is None:
            print("seed %d (%s): no reference" % (case.seed, case.kind), flush=True)
            continue
        kind, why = run(zolma, case, ref)
        tally[kind] += 1
        print("seed %d (%s): %s: %s" % (case.seed, case.kind, kind, why), flush=True)
    print("right %(right)d, open %(open)d, failed %(fail)d" % tally)
    return 1 if tally["fail"] else 0


if __name__ == "__main__":
    sys.exit(main())
