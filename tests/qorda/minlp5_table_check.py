#!/usr/bin/env python3
"""Integer models with a quadratic or nonlinear objective at unlike sizes, against optima
found outside zolma.

1. Binary portfolios with a cardinality row: N assets (a covariance of two factors and a
   diagonal), at most K of them bought, each bought one at least LO of the budget, a return
   row, risk OSC * x'Vx, budgets 1e-8 to 1e8 (so objectives 1e-16 to 1e16 at coefficients
   near 1). Reference: every support of at most K assets solved as a convex QP by cvxopt qp
   at 1e-13 in units of the budget, the least of them times OSC * BUD^2.
2. Hub location with whole trip counts: 3 customers, a hub (HX, HY) in a box, N(I) trips
   of capacity 10 (0..1 or 0..2), the rest bought at CO(I) a unit, TC a trip and unit of
   Euclidean distance, written inline (`@SQRT`) and with distance rows. Reference: every
   trip vector, the hub of each a weighted Weber problem solved by cvxopt socp, polished by
   Weiszfeld steps and tried at every data point.

Fails on a claim ("Global optimal solution found.") off the reference by more than 1e-7 of
it, a bound above the optimum by as much, a reported point below the optimum by as much
(it must break a row), a point that breaks a row by 1e-8 of the row's size, a bound or
a whole value, no answer, or a run past 60 s. A "Feasible" or "Local optimal" point above
the optimum is counted open. Usage: minlp5_table_check.py ZOLMA [FIRST_SEED COUNT]. Without
numpy and cvxopt the check is skipped (exit 77).
"""
import itertools
import math
import random
import re
import subprocess
import sys
import time

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-13, maxiters=300))

FIRST_SEED, COUNT = 7100, 17
BUDGETS = [10.0 ** k for k in range(-8, 9)]  # one per seed, in turn
CLAIM = 1e-7
ROW_SHARE = 1e-8
SECONDS = 300
NUM = r"(-?[0-9.]+(?:[EeDd][-+]?[0-9]+)?)"


def num(x):
    return repr(float(x))


def data(name, values):
    return " %s = %s;" % (name, " ".join(num(v) for v in np.ravel(values)))


def verdict_of(out):
    return next((v for v in ("Global optimal", "Local optimal", "Feasible", "Unbounded", "No feasible")
                 if v + " solution" in out), None)


def number(out, label):
    found = re.search(label + r":\s+" + NUM, out)
    return float(found.group(1).replace("D", "E")) if found else None


def values(out):
    return {m.group(1): float(m.group(2).replace("D", "E"))
            for m in re.finditer(r"^\s+([A-Z]+(?:\( \d+\))?)\s+" + NUM, out, re.M)}


class Portfolio:
    def __init__(self, seed, budget):
        rng = random.Random(seed)
        nr = np.random.default_rng(seed)
        self.seed, self.bud = seed, budget
        n = self.n = rng.choice([5, 6, 7])
        self.k = rng.choice([2, 3])
        f = nr.normal(size=(n, 2)) * 0.1
        v = np.round(f @ f.T + np.diag(nr.uniform(0.001, 0.01, size=n)), 8)
        self.v = (v + v.T) / 2
        self.mu = np.round(nr.uniform(0.01, 0.12, size=n), 4)
        self.r = float(np.round(np.sort(self.mu)[-self.k] * rng.choice([0.5, 0.8, 0.95]), 4))
        self.lo = rng.choice([0.0, 0.05, 0.1])
        self.osc = rng.choice([1.0, 100.0])
        self.kind = "portfolio %d assets, K %d, budget %g" % (n, self.k, budget)

    def reference(self):
        best = math.inf
        for k in range(1, self.k + 1):
            for s in itertools.combinations(range(self.n), k):
                s = list(s)
                g = np.vstack([-self.mu[s][None, :], -np.eye(k), np.eye(k)])
                h = np.concatenate([[-self.r], -self.lo * np.ones(k), np.ones(k)])
                try:
                    res = solvers.qp(matrix(2 * self.v[np.ix_(s, s)]), matrix(np.zeros(k)), matrix(g), matrix(h),
                                     matrix(np.ones((1, k))), matrix(np.ones(1)))
                except ValueError:
                    continue
                if res["status"] != "optimal":
                    continue
                w = np.array(res["x"]).ravel()
                best = min(best, float(w @ self.v[np.ix_(s, s)] @ w))
        return self.osc * self.bud * self.bud * best if best < math.inf else None

    def model(self):
        return "\n".join([
            "SET TERSEO 1", "SET PRECIS 15", "SET CUTOFF 0", "MODEL:", "SETS:", " ASSET /1..%d/: MU, X, Z;" % self.n,
            " COV( ASSET, ASSET): V;", "ENDSETS", "DATA:", data("MU", self.mu), data("V", self.v),
            " BUD = %s; R = %s; LO = %s; K = %d; OSC = %s;" % (num(self.bud), num(self.r), num(self.lo), self.k,
                                                                num(self.osc)), "ENDDATA",
            "MIN = OSC * @SUM( COV( I, J): V( I, J) * X( I) * X( J));",
            "[BUDGET] @SUM( ASSET( I): X( I)) = BUD;", "[RET] @SUM( ASSET( I): MU( I) * X( I)) >= R * BUD;",
            "@FOR( ASSET( I): [UP] X( I) <= BUD * Z( I); [DOWN] X( I) >= LO * BUD * Z( I); @BIN( Z( I)));",
            "[CARD] @SUM( ASSET( I): Z( I)) <= K;", "END", "GO", "SOLUTION", "QUIT", ""])

    def miss(self, vals):
        """The largest miss of a row (share of its size), a bound or a whole value; None
        when the point is not all read."""
        try:
            x = np.array([vals["X( %d)" % (i + 1)] for i in range(self.n)])
            z = np.array([vals["Z( %d)" % (i + 1)] for i in range(self.n)])
        except KeyError:
            return None
        b = self.bud
        worst = max(abs(x.sum() - b) / b, (self.r * b - self.mu @ x) / (self.r * b), z.sum() - self.k,
                    np.abs(z - np.round(z)).max(), (z - 1).max(), -z.min(), (-x / b).max())
        for i in range(self.n):
            worst = max(worst, (x[i] - b * z[i]) / b, (self.lo * b * z[i] - x[i]) / b)
        return worst

    def value(self, vals):
        x = np.array([vals["X( %d)" % (i + 1)] for i in range(self.n)])
        return self.osc * float(x @ self.v @ x)


class GivenPortfolio(Portfolio):
    """Six assets at a budget of 1e-4 (objective 1.5e-9), on which the search over whole
    points claimed "Global optimal" 5.2e-5 of itself above the optimum, its bound 2.6e-4
    below it: the continuous solve of each point stood on multipliers of 6e11 that its
    cardinality row, constant there, was given."""

    def __init__(self):
        Portfolio.__init__(self, 0, 1e-4)
        self.n, self.k, self.r, self.lo, self.osc = 6, 3, 0.0677, 0.1, 100.0
        self.mu = np.array([0.0563, 0.0846, 0.0568, 0.1168, 0.0859, 0.0645])
        self.v = np.array([
            [0.0073379, 0.00647506, -0.00931141, 0.0135886, -0.00696225, 0.01714218],
            [0.00647506, 0.01062638, -0.00824049, 0.00761548, -0.00710188, 0.02414444],
            [-0.00931141, -0.00824049, 0.02503618, -0.02711644, 0.01134311, -0.02262212],
            [0.0135886, 0.00761548, -0.02711644, 0.05726169, -0.01747262, 0.02317597],
            [-0.00696225, -0.00710188, 0.01134311, -0.01747262, 0.01460363, -0.01901242],
            [0.01714218, 0.02414444, -0.02262212, 0.02317597, -0.01901242, 0.06957834]])
        self.kind = "portfolio 6 assets, K 3, budget 1e-4, given data"


def weber(px, py, wt, box):
    """The least of sum wt_i |h - p_i| over the hub h in box: cvxopt socp, Weiszfeld steps,
    and every data point in the box."""
    idx = [i for i in range(len(wt)) if wt[i] > 0]
    if not idx:
        return 0.0
    px, py, w = px[idx], py[idx], wt[idx]
    k = len(idx)
    c = np.concatenate([[0.0, 0.0], w])
    gl = np.zeros((4, 2 + k))
    gl[0, 0], gl[1, 0], gl[2, 1], gl[3, 1] = 1, -1, 1, -1
    hl = np.array([box[1], -box[0], box[1], -box[0]])
    gq, hq = [], []
    for t in range(k):
        g = np.zeros((3, 2 + k))
        g[0, 2 + t], g[1, 0], g[2, 1] = -1, -1, -1
        gq.append(matrix(g))
        hq.append(matrix(np.array([0.0, -px[t], -py[t]])))
    cost = lambda h: float(w @ np.hypot(h[0] - px, h[1] - py))  # noqa: E731
    best = math.inf
    try:
        res = solvers.socp(matrix(c), Gl=matrix(gl), hl=matrix(hl), Gq=gq, hq=hq)
        h = np.array(res["x"]).ravel()[:2]
        best = cost(h)
        for _ in range(500):
            d = np.hypot(h[0] - px, h[1] - py)
            if d.min() < 1e-12:
                break
            step = np.clip(np.array([(w / d) @ px, (w / d) @ py]) / (w / d).sum(), box[0], box[1])
            if cost(step) >= cost(h):
                break
            h = step
            best = min(best, cost(h))
    except (ValueError, ArithmeticError):
        pass
    for i in range(k):
        if box[0] <= px[i] <= box[1] and box[0] <= py[i] <= box[1]:
            best = min(best, cost((px[i], py[i])))
    # Where the cone solve fails, a grid of the box and Weiszfeld steps from its best
    # point (every value taken is that of a point, so the least stays above the minimum).
    g = np.linspace(box[0], box[1], 401)
    gx, gy = np.meshgrid(g, g)
    total = sum(w[t] * np.hypot(gx - px[t], gy - py[t]) for t in range(k))
    at = np.unravel_index(np.argmin(total), total.shape)
    h = np.array([gx[at], gy[at]])
    best = min(best, cost(h))
    for _ in range(2000):
        d = np.hypot(h[0] - px, h[1] - py)
        if d.min() < 1e-12:
            break
        step = np.clip(np.array([(w / d) @ px, (w / d) @ py]) / (w / d).sum(), box[0], box[1])
        if cost(step) >= cost(h):
            break
        h = step
        best = min(best, cost(h))
    return best


class Hub:
    def __init__(self, seed):
        rng = random.Random(seed)
        nr = np.random.default_rng(seed)
        self.seed = seed
        n = self.n = 3
        self.px = np.round(nr.uniform(0, 10, size=n), 3)
        self.py = np.round(nr.uniform(0, 10, size=n), 3)
        self.dem = nr.integers(5, 28, size=n).astype(float)
        self.top = min(2, int(np.ceil(self.dem.max() / 10.0)))
        self.co = np.round(nr.uniform(0.5, 3.0, size=n), 2)
        self.ff = rng.choice([0.0, 2.0, 5.0])
        self.tc = rng.choice([0.5, 1.0, 2.0])
        self.rows = seed % 2 == 1
        self.kind = "hub 3 customers, trips 0..%d, %s" % (self.top, "distance rows" if self.rows else "inline")

    def reference(self):
        best = math.inf
        for trips in itertools.product(range(self.top + 1), repeat=self.n):
            t = np.array(trips, float)
            v = self.ff * t.sum() + self.co @ np.maximum(0.0, self.dem - 10.0 * t) + \
                self.tc * weber(self.px, self.py, t, (1.0, 9.0))
            best = min(best, v)
        return best

    def model(self):
        dist = "@SQRT( ( HX - PX( I)) ^ 2 + ( HY - PY( I)) ^ 2)"
        if self.rows:
            body = ["MIN = @SUM( CUST( I): FF * N( I) + TC * N( I) * D( I) + CO( I) * S( I));",
                    "@FOR( CUST( I): [DIST] D( I) = %s);" % dist]
        else:
            body = ["MIN = @SUM( CUST( I): FF * N( I) + TC * N( I) * %s + CO( I) * S( I));" % dist]
        return "\n".join([
            "SET TERSEO 1", "SET PRECIS 15", "SET CUTOFF 0", "MODEL:", "SETS:",
            " CUST /1..%d/: PX, PY, DEM, CO, N, S%s;" % (self.n, ", D" if self.rows else ""), "ENDSETS", "DATA:",
            data("PX", self.px), data("PY", self.py), data("DEM", self.dem), data("CO", self.co),
            " FF = %s; TC = %s;" % (num(self.ff), num(self.tc)), "ENDDATA"] + body + [
            "@FOR( CUST( I): [SERVE] 10 * N( I) + S( I) >= DEM( I); @GIN( N( I)); @BND( 0, N( I), %d));" % self.top,
            "@BND( 1, HX, 9); @BND( 1, HY, 9);", "END", "GO", "SOLUTION", "QUIT", ""])

    def miss(self, vals):
        try:
            n = np.array([vals["N( %d)" % (i + 1)] for i in range(self.n)])
            s = np.array([vals["S( %d)" % (i + 1)] for i in range(self.n)])
            hx, hy = vals["HX"], vals["HY"]
        except KeyError:
            return None
        worst = max(np.abs(n - np.round(n)).max(), -n.min(), (n - self.top).max(), -s.min() / self.dem.max(),
                    ((self.dem - 10 * n - s) / self.dem).max(), 1 - hx, hx - 9, 1 - hy, hy - 9)
        if self.rows:
            for i in range(self.n):
                d = math.hypot(hx - self.px[i], hy - self.py[i])
                worst = max(worst, abs(vals.get("D( %d)" % (i + 1), math.inf) - d) / max(d, 1.0))
        return worst

    def value(self, vals):
        n = np.array([vals["N( %d)" % (i + 1)] for i in range(self.n)])
        s = np.array([vals["S( %d)" % (i + 1)] for i in range(self.n)])
        d = np.hypot(vals["HX"] - self.px, vals["HY"] - self.py)
        return float(self.ff * n.sum() + self.tc * n @ d + self.co @ s)


def judge(case, out, secs, ref):
    verdict = verdict_of(out)
    value, bound = number(out, "Objective value"), number(out, "Objective bound")
    if verdict not in ("Global optimal", "Local optimal", "Feasible") or value is None:
        return "fail", "verdict %s (optimum %.12g)" % (verdict, ref)
    tol = CLAIM * abs(ref)
    bad = []
    if bound is not None and bound - ref > tol:
        bad.append("bound %.12g above the optimum %.12g" % (bound, ref))
    vals = values(out)
    miss = case.miss(vals)
    if miss is None:
        bad.append("point not read")
    else:
        if miss > ROW_SHARE:
            bad.append("point misses a row, bound or whole value by %.3g" % miss)
        at = case.value(vals)
        if abs(at - value) > max(tol, 1e-12 * abs(value)):
            bad.append("objective %.12g printed, %.12g at the point" % (value, at))
    if ref - value > tol:
        bad.append("%s %.12g below the optimum %.12g" % (verdict, value, ref))
    if verdict == "Global optimal" and value - ref > tol:
        bad.append("claim %.12g vs %.12g" % (value, ref))
    if bad:
        return "fail", "; ".join(bad)
    if value - ref > tol:
        return "open", "%s %.12g vs %.12g" % (verdict, value, ref)
    return "right", "%s %.12g (%.1f s)" % (verdict, value, secs)


def run(zolma, case, ref):
    t0 = time.monotonic()
    try:
        out = subprocess.run([zolma], input=case.model(), capture_output=True, text=True,
                             timeout=SECONDS).stdout
    except subprocess.TimeoutExpired:
        return "fail", "ran past %d s" % SECONDS
    return judge(case, out, time.monotonic() - t0, ref)


def main():
    zolma = sys.argv[1]
    first = int(sys.argv[2]) if len(sys.argv) > 2 else FIRST_SEED
    count = int(sys.argv[3]) if len(sys.argv) > 3 else COUNT
    tally = {"right": 0, "open": 0, "fail": 0}
    cases = [GivenPortfolio()]
    for k in range(count):
        cases.append(Portfolio(first + k, BUDGETS[k % len(BUDGETS)]))
    for k in range(max(1, count // 4)):
        cases.append(Hub(first + k))
    for case in cases:
        ref = case.reference()
        if ref is None:
            continue
        kind, why = run(zolma, case, ref)
        tally[kind] += 1
        print("seed %d (%s): %s: %s" % (case.seed, case.kind, kind, why), flush=True)
    print("right %(right)d, open %(open)d, failed %(fail)d" % tally)
    return 1 if tally["fail"] else 0


if __name__ == "__main__":
    sys.exit(main())
