#!/usr/bin/env python3
"""Seeded integer convex quadratic models (1-4 whole columns, integer boxes closed, open on
one side or free, continuous columns written in sizes 1e-6..1e4, linear and quadratic rows
in sizes 1e-6..1e6, MIN and MAX, GLOBAL 0 and 1) against optima found outside zolma.

Each model has a positive definite Hessian. Its reference is proven by enumeration: the
relaxation's optimum f~ (cvxopt qp) and the value U of a whole point bound every whole
point at least as good as U to the ellipsoid ||x - x~||_H <= sqrt(2 (U - f~ + e)) +
sqrt(2 e) (e covering cvxopt's own miss of the relaxation's optimum), so column j lies
within that radius times sqrt((H^-1)_jj) of x~_j; every whole point of that box is solved
by cvxopt qp with the integer columns held (a quadratic row (f'x - c)^2 <= r is the pair
of linear rows |f'x - c| <= sqrt(r)), and the least value is the optimum.

Fails on a claim ("Global optimal solution found.") off the reference by more than 1e-7
(relative, of at least 1), a bound on the wrong side of it by as much, a claimed or
"Feasible" point that breaks a row (1e-6 of the row's size), a bound or an integer
column, a "Feasible" point past the optimum, a verdict of unbounded or infeasible, or a
run past 60 s. A "Feasible" point worse than the optimum by more than 1e-7 is counted as
open. Usage: miqp2_table_check.py ZOLMA [FIRST_SEED COUNT]. Without numpy and cvxopt the
check is skipped (exit 77).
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

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-12, maxiters=300))

FIRST_SEED, COUNT = 4400, 40
MOST_POINTS = 300  # whole points enumerated per model at most (a larger box draws again)
CLAIM = 1e-7
NUM = r"(-?[0-9.]+(?:[EeDd][-+]?[0-9]+)?)"


def num(x):
    return "0" if x == 0 else repr(float(x))


def affine(coefs, names, const=0.0):
    """The text of sum coefs[j] * names[j] + const, zero terms left out."""
    out = []
    for c, v in zip(coefs, names):
        if c == 0:
            continue
        out.append(("- " if c < 0 else ("+ " if out else "")) + "%s * %s" % (num(abs(c)), v))
    if const:
        out.append(("- " if const < 0 else ("+ " if out else "")) + num(abs(const)))
    return " ".join(out) if out else "0"


class Case:
    """One model: in x (columns of size 1) and as written, in y_j = x_j / size_j."""

    def __init__(self, seed):
        rng = random.Random(seed)
        self.seed = seed
        n = self.n = rng.randint(2, 6)
        self.ints = sorted(rng.sample(range(n), rng.randint(1, min(4, n))))
        self.x0 = [rng.choice([-2, -1, 0, 1, 2]) for _ in range(n)]
        # squares of 1..n forms: the Hessian may be singular (flat directions of the
        # continuous columns, bounded by rows and bounds), but each integer column open
        # on a side lies in its range (drawn again otherwise), where the curvature bounds it
        self.forms = [[rng.choice([-3, -2, -1, 0, 1, 2, 3]) for _ in range(n)] for _ in range(rng.randint(1, n))]
        self.weights = [rng.choice([1.0, 0.5, 2.0, 1e-3, 4.491]) for _ in self.forms]
        self.consts = [rng.choice([0, 1, -2, 0.5, 10]) for _ in self.forms]
        self.c = [round(rng.uniform(-2, 2), 3) for _ in range(n)]
        self.size = [1.0 if j in self.ints else rng.choice([1e-6, 1e-4, 1e-3, 1e-2, 1.0, 1.0, 1e2, 1e3, 1e4])
                     for j in range(n)]
        # linear rows through x0: (a, sense, rhs, row size)
        self.rows = []
        for _ in range(rng.randint(0, 3)):
            a = [rng.choice([-3, -2, -1, 0, 0, 1, 2, 3]) for _ in range(n)]
            if not any(a):
                continue
            ax = sum(p * q for p, q in zip(a, self.x0))
            sense = rng.choice(["<=", ">=", "="])
            rhs = ax + {"<=": 1, ">=": -1, "=": 0}[sense] * rng.choice([0, 1, 3])
            self.rows.append((a, sense, rhs, rng.choice([1.0, 1.0, 1e-6, 1e-3, 1e3, 1e6])))
        # a quadratic row (f'(x - x0))^2 <= r
        self.qrows = []
        if rng.random() < 0.35:
            f = [rng.choice([-2, -1, 0, 1, 2]) for _ in range(n)]
            if any(f):
                self.qrows.append((f, -sum(p * q for p, q in zip(f, self.x0)), rng.choice([1.0, 2.0]),
                                   rng.choice([1.0, 1e-6, 1e-3, 1e3])))
        self.bounds = []
        for j in range(n):
            r, x = rng.random(), self.x0[j]
            lo, up = x - rng.choice([1, 2, 3]), x + rng.choice([1, 2, 3])
            if j in self.ints:
                b = (lo, up) if r < 0.5 else (lo, None) if r < 0.65 else (None, up) if r < 0.8 else (None, None)
            else:
                b = (None, None) if r < 0.4 else (lo, up) if r < 0.7 else (lo, None) if r < 0.85 else (None, up)
            self.bounds.append(b)
        self.sense = rng.choice([1, -1])
        self.glob = rng.choice([0, 1])
        self.names = ["X%d" % (j + 1) for j in range(n)]

    def hessian(self):
        H = np.zeros((self.n, self.n))
        for f, w in zip(self.forms, self.weights):
            f = np.array(f, float)
            H += 2 * w * np.outer(f, f)
        return H

    def written(self, coefs):
        """Coefficients on x as coefficients on the written columns y."""
        return [c * s for c, s in zip(coefs, self.size)]

    def model(self):
        sg = self.sense
        terms = ["%s * ( %s) ^ 2" % (num(sg * w), affine(self.written(f), self.names, k))
                 for f, w, k in zip(self.forms, self.weights, self.consts) if any(f)]
        lin = affine(self.written([sg * c for c in self.c]), self.names)
        body = " + ".join(terms) + ("" if lin == "0" else (" " if lin.startswith("-") else " + ") + lin)
        out = ["SET TERSEO 1", "SET PRECIS 15", "SET CUTOFF 0", "SET GLOBAL %d" % self.glob, "MODEL:",
               ("MIN = " if sg > 0 else "MAX = ") + body + ";"]
        for i, (a, sense, rhs, rs) in enumerate(self.rows):
            out.append("[R%d] %s %s %s;" % (i + 1, affine(self.written([rs * p for p in a]), self.names), sense, num(rs * rhs)))
        for i, (f, k, r, rs) in enumerate(self.qrows):
            out.append("[Q%d] %s * ( %s) ^ 2 <= %s;" % (i + 1, num(rs), affine(self.written(f), self.names, k), num(rs * r)))
        for j, (lo, up) in enumerate(self.bounds):
            if lo is None and up is None:
                out.append("@FREE( %s);" % self.names[j])
            else:
                out.append("@BND( %s, %s, %s);" % ("-1E30" if lo is None else num(lo / self.size[j]), self.names[j],
                                                   "1E30" if up is None else num(up / self.size[j])))
            if j in self.ints:
                out.append("@GIN( %s);" % self.names[j])
        out += ["END", "GO"] + ["SOLU %s" % v for v in self.names] + ["QUIT"]
        return "\n".join(out) + "\n"

    # ---- the reference, in x
    def objective(self, x):
        v = sum(w * (np.dot(f, x) + k) ** 2 for f, w, k in zip(self.forms, self.weights, self.consts) if any(f))
        return float(v + np.dot(self.c, x))

    def linear_rows(self):
        """Every row as (a, sense, rhs) in x: a quadratic row as its two linear sides."""
        rows = [(a, s, r) for a, s, r, _ in self.rows]
        for f, k, r, _ in self.qrows:
            rows += [(f, "<=", math.sqrt(r) - k), (f, ">=", -math.sqrt(r) - k)]
        return rows

    def solve(self, held):
        """cvxopt's optimum (value, x) with the columns in `held` at their values; None
        when that point has no feasible values of the others."""
        n = self.n
        free = [j for j in range(n) if j not in held]
        xh = np.zeros(n)
        for j, v in held.items():
            xh[j] = v
        H = self.hessian()
        q = np.array(self.c, float)
        for f, w, k in zip(self.forms, self.weights, self.consts):
            q += 2 * w * k * np.array(f, float)
        G, h, A, b = [], [], [], []
        for a, s, r in self.linear_rows():
            a = np.array(a, float)
            rr = r - a @ xh
            if s == "<=":
                G.append(a[free]); h.append(rr)
            elif s == ">=":
                G.append(-a[free]); h.append(-rr)
            else:
                A.append(a[free]); b.append(rr)
        for j in free:
            lo, up = self.bounds[j]
            e = np.zeros(len(free)); e[free.index(j)] = 1.0
            if lo is not None:
                G.append(-e); h.append(-lo)
            if up is not None:
                G.append(e); h.append(up)
        if not free:
            return None if self.miss(xh) > 1e-9 else (self.objective(xh), xh)
        P = H[np.ix_(free, free)]
        qq = q[free] + H[np.ix_(free, list(held))] @ xh[list(held)] if held else q[free]
        kw = {}
        if G:
            kw["G"], kw["h"] = matrix(np.array(G)), matrix(np.array(h, float))
        if A:
            kw["A"], kw["b"] = matrix(np.array(A)), matrix(np.array(b, float))
        try:
            r = solvers.qp(matrix(P), matrix(qq), **kw)
        except (ValueError, ArithmeticError):
            return "err"
        if "infeasible" in r["status"]:
            return None
        x = xh.copy()
        x[free] = np.array(r["x"]).ravel()
        if r["status"] != "optimal" or self.miss(x) > 1e-8:
            return "err"
        return self.objective(x), x

    def miss(self, x):
        worst = 0.0
        for a, s, r in self.linear_rows():
            v = float(np.dot(a, x)) - r
            worst = max(worst, v if s == "<=" else -v if s == ">=" else abs(v))
        for j, (lo, up) in enumerate(self.bounds):
            if lo is not None:
                worst = max(worst, lo - x[j])
            if up is not None:
                worst = max(worst, x[j] - up)
        return worst

    def reference(self):
        """(optimum in the model's sense, points enumerated) or (None, why)."""
        relax = self.solve({})
        start = self.solve({j: self.x0[j] for j in self.ints})
        if not isinstance(relax, tuple) or not isinstance(start, tuple):
            return None, "cvxopt failed on the relaxation or the start"
        f, xt = relax
        if np.abs(xt).max() > 1e6:  # along a flat ray the relaxation has no optimum
            return None, "relaxation far out"
        U = start[0]
        e = 1e-7 * max(1.0, abs(f)) + 1e-9
        H = self.hessian()
        Hi = np.linalg.pinv(H, rcond=1e-12)
        reach = math.sqrt(2 * max(0.0, U - f + e)) + math.sqrt(2 * e)
        boxes = []
        for j in self.ints:
            blo, bup = self.bounds[j]
            e_j = np.eye(self.n)[j]
            if blo is not None and bup is not None:
                lo, up = blo, bup
            elif np.abs(H @ (Hi @ e_j) - e_j).max() > 1e-9:
                return None, "an open integer column along a flat direction"
            else:
                r = reach * math.sqrt(Hi[j, j])
                lo, up = math.ceil(xt[j] - r - 1e-9), math.floor(xt[j] + r + 1e-9)
            lo, up = max(lo, blo) if blo is not None else lo, min(up, bup) if bup is not None else up
            boxes.append(range(lo, up + 1))
        if math.prod(len(b) for b in boxes) > MOST_POINTS:
            return None, "box too large"
        best = None
        for combo in itertools.product(*boxes):
            r = self.solve(dict(zip(self.ints, combo)))
            if r == "err":
                return None, "cvxopt failed at a whole point"
            if r is not None and (best is None or r[0] < best):
                best = r[0]
        if best is None:
            return None, "no whole point (the start has one)"
        return self.sense * best, math.prod(len(b) for b in boxes)

    # ---- zolma's point, as written
    def point_miss(self, y):
        """The worst miss of a row (of the row's size), a bound or an integer column at
        the written point y."""
        x = [v * s for v, s in zip(y, self.size)]
        worst = 0.0
        for a, s, r, rs in self.rows:
            lhs = sum(rs * p * sz * v for p, sz, v in zip(a, self.size, y))
            v = lhs - rs * r
            miss = v if s == "<=" else -v if s == ">=" else abs(v)
            worst = max(worst, miss / (rs * max(1.0, abs(r))))
        for f, k, r, rs in self.qrows:
            t = sum(p * sz * v for p, sz, v in zip(f, self.size, y)) + k
            worst = max(worst, (rs * t * t - rs * r) / (rs * r))
        for j, (lo, up) in enumerate(self.bounds):
            if lo is not None:
                worst = max(worst, (lo - x[j]) / max(1.0, abs(lo)))
            if up is not None:
                worst = max(worst, (x[j] - up) / max(1.0, abs(up)))
        for j in self.ints:
            worst = max(worst, abs(y[j] - round(y[j])))
        return worst


def run(zolma, case, ref):
    t0 = time.monotonic()
    try:
        out = subprocess.run([zolma], input=case.model(), capture_output=True, text=True, timeout=90).stdout
    except subprocess.TimeoutExpired:
        return "fail", "ran past 90 s"
    secs = time.monotonic() - t0
    verdict = next((v for v in ("Global optimal", "Feasible", "Unbounded", "No feasible", "Local optimal")
                    if v + " solution" in out), None)
    value = re.search(r"Objective value:\s+" + NUM, out)
    bound = re.search(r"Objective bound:\s+" + NUM, out)
    vals = {m.group(1): float(m.group(2)) for m in re.finditer(r"^\s+(X\d+)\s+" + NUM + r"\s+\S+\s*$", out, re.M)}
    tol = CLAIM * max(1.0, abs(ref))
    bad = []
    if secs > 60:
        bad.append("took %.1f s" % secs)
    if verdict not in ("Global optimal", "Feasible", "Local optimal") or value is None:
        return "fail", "verdict %s (optimum %.12g)" % (verdict, ref)
    v = float(value.group(1))
    if bound is not None and case.sense * (float(bound.group(1)) - ref) > tol:
        bad.append("bound %s on the wrong side of %.12g" % (bound.group(1), ref))
    if len(vals) == case.n:
        miss = case.point_miss([vals[x] for x in case.names])
        if miss > 1e-6:
            bad.append("point misses a row, bound or whole value by %.3g" % miss)
    else:
        bad.append("point not read")
    claimed = verdict != "Feasible"
    if claimed and abs(v - ref) > tol:
        bad.append("%s %.12g vs %.12g" % (verdict, v, ref))
    if not claimed and case.sense * (ref - v) > tol:
        bad.append("Feasible %.12g past the optimum %.12g" % (v, ref))
    if bad:
        return "fail", "; ".join(bad)
    if not claimed and abs(v - ref) > tol:
        return "open", "Feasible %.12g vs %.12g" % (v, ref)
    return "right", "%s %.12g (%.1f s)" % (verdict, v, secs)


def main():
    zolma = sys.argv[1]
    first = int(sys.argv[2]) if len(sys.argv) > 2 else FIRST_SEED
    count = int(sys.argv[3]) if len(sys.argv) > 3 else COUNT
    tally = {"right": 0, "open": 0, "fail": 0}
    seed, done = first, 0
    while done < count:
        case = Case(seed)
        seed += 1
        ref, how = case.reference()
        if ref is None:
            continue
        done += 1
        kind, why = run(zolma, case, ref)
        tally[kind] += 1
        print("seed %d (%d whole, %s points, G%d): %s: %s" % (case.seed, len(case.ints), how, case.glob, kind, why),
              flush=True)
    print("right %(right)d, open %(open)d, failed %(fail)d" % tally)
    return 1 if tally["fail"] else 0


if __name__ == "__main__":
    sys.exit(main())
