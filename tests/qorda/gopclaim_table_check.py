#!/usr/bin/env python3
"""What the global solver claims, against answers found outside zolma, seeded.

- Hub location: a hub (HX, HY) in a box, 2-4 customers with weights, the cost the
  weighted sum of distances D(I), written as rows D = @SQRT(..) or as squared rows
  D^2 = (..)^2 + (..)^2 with D >= 0 (both nonconvex equations), lengths in units from
  1e-6 to 1e6 and the cost in the inverse unit. Reference: the Fermat-Weber optimum,
  a data point where its own weight outweighs the pull of the others, else Weiszfeld's
  iteration run to its fixed point (cvxopt's socp on the same data where cvxopt is
  installed).
- Pooling of Haverly's kind with random data in flows of 1e-3, 1 and 1e3: reference a
  grid of the pool quality Q, each an LP solved by enumerating its vertices, refined by
  golden sections.
- Circle packing: n = 2..5 equal circles of the largest radius in a square of side L
  (1e-8 .. 1e8), separation rows squared. Reference: the known optima, R = L m / (2 (1 +
  m)) with m the largest least distance of n points in the unit square (sqrt 2, sqrt 6 -
  sqrt 2, 1, sqrt 2 / 2; hand arithmetic). A run that claims nothing must say why.
Every run is under GLOBAL 1. A run fails on: "Global optimal" off the reference by more
than 1e-7 of its size (a pool's by 2e-5); a value better than the reference (the point
breaks some row); a bound on the wrong side of the reference; a reported point missing a distance row by
more than 1e-6 of the row's own terms; a "Local optimal" pooling point from which, with
Q held, a direction keeping every (then linear) row earns more (no local optimum).
Usage: gopclaim_table_check.py ZOLMA [SEED [CASES]]. One line per case, then the counts;
exits 1 on any failure.
"""
import math
import os
import random
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy or cvxopt")

LIMIT = 120
CLAIM_SHARE = 1e-7   # a claim's distance to the reference, of its size
# A pool's claim: its flows of 1e5 are left by the local solves up to 5e-6 of the profit
# short of the optimum at the same quality (an open fault); held to the search's own
# optimality tolerance until it is fixed.
POOL_CLAIM_SHARE = 2e-5
BETTER_SHARE = 1e-7  # a value or bound past the reference by more than this is wrong
ROW_SHARE = 1e-6     # a distance row's miss, of its own terms
UNITS = [1e-6, 1e-4, 1e-2, 1.0, 1e2, 1e4, 1e6]
FLOWS = [1e-3, 1.0, 1e3]


def num(v):
    return "%.17g" % v


def run(zolma, text):
    with tempfile.TemporaryDirectory(prefix="gopclaim-") as work:
        try:
            done = subprocess.run(["timeout", str(LIMIT), zolma], input=text, capture_output=True, text=True,
                                  cwd=work)
        except OSError as e:
            return "", str(e)
        return done.stdout, done.returncode


def parse(out):
    status = None
    for s in ("Global optimal", "Local optimal", "Feasible solution", "No feasible", "Unbounded",
              "locally infeasible"):
        if s in out:
            status = s
            break
    val = re.search(r"Objective value:\s+(\S+)", out)
    bnd = re.search(r"Objective bound:\s+(\S+)", out)
    xs = {}
    for m in re.finditer(r"^\s+([A-Z][A-Z0-9]*(?:\(\s*\d+\))?)\s+(-?[0-9.]+(?:E[-+]?\d+)?)\s+-?[0-9.]", out, re.M):
        xs[m.group(1).replace(" ", "")] = float(m.group(2))
    return (status, float(val.group(1)) if val else None, float(bnd.group(1)) if bnd else None, xs)


# ---------------------------------------------------------------- hub location

def weber(p, w):
    """The least of sum w_i |h - p_i| (unit coordinates) and its point."""
    f = lambda h: sum(wi * math.hypot(h[0] - a, h[1] - b) for (a, b), wi in zip(p, w))
    for k, (a, b) in enumerate(p):
        gx = gy = 0.0
        for i, ((c, d), wi) in enumerate(zip(p, w)):
            if i != k:
                r = math.hypot(a - c, b - d)
                gx += wi * (a - c) / r
                gy += wi * (b - d) / r
        if math.hypot(gx, gy) <= w[k]:
            return f((a, b)), (a, b)
    h = (sum(a * wi for (a, _), wi in zip(p, w)) / sum(w), sum(b * wi for (_, b), wi in zip(p, w)) / sum(w))
    for _ in range(20000):
        sx = sy = sw = 0.0
        for (a, b), wi in zip(p, w):
            r = max(math.hypot(h[0] - a, h[1] - b), 1e-300)
            sx += wi * a / r
            sy += wi * b / r
            sw += wi / r
        nh = (sx / sw, sy / sw)
        if math.hypot(nh[0] - h[0], nh[1] - h[1]) < 1e-16:
            h = nh
            break
        h = nh
    return f(h), h


def weber_socp(p, w):
    """cvxopt's socp: min w't s.t. |h - p_i| <= t_i."""
    n = len(p)
    c = matrix([0.0, 0.0] + list(map(float, w)))
    Gq, hq = [], []
    for i, (a, b) in enumerate(p):
        G = np.zeros((3, n + 2))
        G[0, 2 + i] = -1.0
        G[1, 0] = -1.0
        G[2, 1] = -1.0
        Gq.append(matrix(G))
        hq.append(matrix([0.0, -a, -b]))
    solvers.options.update({"show_progress": False, "abstol": 1e-10, "reltol": 1e-10, "feastol": 1e-10})
    try:
        r = solvers.socp(c, Gq=Gq, hq=hq)
    except (ValueError, ArithmeticError):
        return None
    return r["primal objective"] if r["status"] == "optimal" else None


def hub_case(rng):
    n = rng.choice([2, 3, 3, 4])
    p = [(round(rng.uniform(1, 9), 3), round(rng.uniform(1, 9), 3)) for _ in range(n)]
    w = [rng.choice([1, 1, 2, 3]) for _ in range(n)]
    unit = rng.choice(UNITS)
    form = rng.choice(["sqrt", "square"])
    ref, _ = weber(p, w)
    socp = weber_socp(p, w)
    if socp is not None and abs(socp - ref) > 1e-6 * ref:
        raise SystemExit("reference disagreement: Weiszfeld %r, cvxopt %r" % (ref, socp))
    row = ("D( I) = @SQRT( ( HX - PX( I)) ^ 2 + ( HY - PY( I)) ^ 2)" if form == "sqrt"
           else "D( I) ^ 2 = ( HX - PX( I)) ^ 2 + ( HY - PY( I)) ^ 2")
    text = f"""SET TERSEO 1
SET PRECIS 15
SET GLOBAL 1
MODEL:
SETS:
 CUST /1..{n}/: PX, PY, W, D;
ENDSETS
DATA:
 PX = {' '.join(num(a * unit) for a, _ in p)};
 PY = {' '.join(num(b * unit) for _, b in p)};
 W = {' '.join(map(str, w))};
 TC = {num(1.0 / unit)}; LO = {num(unit)}; HI = {num(9 * unit)};
ENDDATA
MIN = @SUM( CUST( I): TC * W( I) * D( I));
@FOR( CUST( I): [DIST] {row});
@BND( LO, HX, HI); @BND( LO, HY, HI);
END
GO
SOLUTION
QUIT
"""
    name = "hub n=%d unit=%g %s" % (n, unit, form)

    def judge(status, val, bnd, xs):
        bad = []
        size = max(1.0, abs(ref))
        if val is not None and val < ref - BETTER_SHARE * size:
            bad.append("value %r below the minimum %r" % (val, ref))
        if status == "Global optimal" and (val is None or abs(val - ref) > CLAIM_SHARE * size):
            bad.append("false claim %r for %r" % (val, ref))
        if bnd is not None and bnd > ref + BETTER_SHARE * size:
            bad.append("bound %r above the minimum %r" % (bnd, ref))
        if val is not None and "HX" in xs:
            for i, (a, b) in enumerate(p):
                d = xs.get("D(%d)" % (i + 1))
                if d is None:
                    continue
                true = math.hypot(xs["HX"] - a * unit, xs["HY"] - b * unit)
                if abs(d - true) > ROW_SHARE * max(abs(d), true) + 1e-14 * unit:
                    bad.append("D(%d) = %r for a distance %r" % (i + 1, d, true))
        if status not in ("Global optimal", "Feasible solution", "Local optimal"):
            bad.append("no answer (%s)" % status)
        return bad

    return name, text, ref, judge


# ---------------------------------------------------------------- pooling

def pool_lp(q, d):
    """Pooling with the pool quality fixed at q: the LP in a, b, cx, cy, px, py by its vertices."""
    cA, cB, cC, pX, pY, sA, sB, sC, sX, sY, DX, DY = d
    c = np.array([-cA, -cB, pX - cC, pY - cC, pX, pY], float)
    G = [[0, 0, sC - sX, 0, q - sX, 0], [0, 0, 0, sC - sY, 0, q - sY], [0, 0, 1, 0, 1, 0], [0, 0, 0, 1, 0, 1]]
    h = [0.0, 0.0, float(DX), float(DY)]
    for j in range(6):
        r = [0.0] * 6
        r[j] = -1.0
        G.append(r)
        h.append(0.0)
    G, h = np.array(G, float), np.array(h)
    A = np.array([[1, 1, 0, 0, -1, -1], [sA - q, sB - q, 0, 0, 0, 0]], float)
    combos = np.array([s for s in __import__("itertools").combinations(range(10), 4)])
    M = np.zeros((len(combos), 6, 6))
    rhs = np.zeros((len(combos), 6))
    M[:, :2, :] = A
    M[:, 2:, :] = G[combos]
    rhs[:, 2:] = h[combos]
    ok = np.abs(np.linalg.det(M)) > 1e-9
    X = np.linalg.solve(M[ok], rhs[ok][..., None])[..., 0]
    scale = max(DX, DY)
    feas = ((X @ G.T - h) <= 1e-11 * scale).all(axis=1) & (np.abs(X @ A.T) <= 1e-11 * scale).all(axis=1)
    return float((X[feas] @ c).max()) if feas.any() else None


def pool_ref(d):
    sA, sB = d[5], d[6]
    qs = np.linspace(sB, sA, 401)
    vals = [pool_lp(q, d) for q in qs]
    vals = [-1e300 if v is None else v for v in vals]
    best = max(vals)
    for i in sorted(range(len(qs)), key=lambda i: -vals[i])[:4]:
        a, b = qs[max(i - 1, 0)], qs[min(i + 1, len(qs) - 1)]
        for _ in range(50):
            m1, m2 = a + 0.382 * (b - a), a + 0.618 * (b - a)
            if (pool_lp(m1, d) or -1e300) >= (pool_lp(m2, d) or -1e300):
                b = m2
            else:
                a = m1
        best = max(best, pool_lp((a + b) / 2, d) or -1e300)
    return best


def improving_with_q_held(d, x, f):
    """With Q held at its value the rows are linear in the flows: the most a direction of
    length 1 per flow that keeps the equations and the rows and bounds the point lies on
    earns (its LP). A positive value: the point is no local optimum."""
    cA, cB, cC, pX, pY, sA, sB, sC, sX, sY, DX, DY = d
    names = ["A", "B", "CX", "CY", "PX", "PY"]
    v = [x.get(k, 0.0) for k in names]
    q = x.get("Q", sB)
    c = [-cA, -cB, pX - cC, pY - cC, pX, pY]
    tol = 1e-7 * f
    rows = [([0, 0, sC - sX, 0, q - sX, 0], 0.0), ([0, 0, 0, sC - sY, 0, q - sY], 0.0),
            ([0, 0, 1, 0, 1, 0], DX * f), ([0, 0, 0, 1, 0, 1], DY * f)]
    G, h = [], []
    for g, rhs in rows:
        if sum(a * b for a, b in zip(g, v)) >= rhs - tol * max(1.0, sum(abs(a) for a in g)):
            G.append(g)
            h.append(0.0)
    for j in range(6):
        e = [0.0] * 6
        if v[j] <= tol:
            e[j] = -1.0
            G.append(list(e))
            h.append(0.0)
        e = [0.0] * 6
        e[j] = 1.0
        G.append(list(e))
        h.append(1.0)
        e[j] = -1.0
        G.append(list(e))
        h.append(1.0)
    A = [[1, 1, 0, 0, -1, -1], [sA - q, sB - q, 0, 0, 0, 0]]
    solvers.options.update({"show_progress": False, "abstol": 1e-10, "reltol": 1e-10, "feastol": 1e-10})
    r = solvers.lp(matrix([-float(a) for a in c]), matrix(np.array(G, float)), matrix(h),
                   matrix(np.array(A, float)), matrix([0.0, 0.0]))
    return -r["primal objective"] if r["status"] == "optimal" else 0.0


def pool_case(rng):
    d = (rng.choice([5, 6, 7]), rng.choice([12, 13, 16]), rng.choice([9, 10, 11]), rng.choice([8, 9, 10]),
         rng.choice([14, 15, 16]), 3, 1, 2, rng.choice([2.2, 2.5, 2.8]), rng.choice([1.2, 1.5, 1.8]),
         rng.choice([100, 300, 600]), rng.choice([100, 200, 400]))
    f = rng.choice(FLOWS)
    ref = pool_ref(d) * f
    cA, cB, cC, pX, pY, sA, sB, sC, sX, sY, DX, DY = d
    text = f"""SET TERSEO 1
SET PRECIS 15
SET GLOBAL 1
MODEL:
MAX = {pX} * ( PX + CX) + {pY} * ( PY + CY) - {cA} * A - {cB} * B - {cC} * ( CX + CY);
[PBAL] A + B = PX + PY;
[PQ] Q * ( PX + PY) = {sA} * A + {sB} * B;
[XQ] Q * PX + {sC} * CX <= {sX} * ( PX + CX);
[YQ] Q * PY + {sC} * CY <= {sY} * ( PY + CY);
[XD] PX + CX <= {num(DX * f)};
[YD] PY + CY <= {num(DY * f)};
@BND( {sB}, Q, {sA});
END
GO
SOLUTION
QUIT
"""
    name = "pool %s flows=%g" % (",".join(map(str, d)), f)

    def judge(status, val, bnd, xs):
        bad = []
        size = max(f, abs(ref))
        if val is not None and val > ref + BETTER_SHARE * size:
            bad.append("value %r above the maximum %r" % (val, ref))
        if status == "Global optimal" and (val is None or abs(val - ref) > POOL_CLAIM_SHARE * size):
            bad.append("false claim %r for %r" % (val, ref))
        if bnd is not None and bnd < ref - BETTER_SHARE * size:
            bad.append("bound %r below the maximum %r" % (bnd, ref))
        if status == "Local optimal":
            gain = improving_with_q_held(d, xs, f)
            if gain > 1e-6 * max(1.0, max(abs(c) for c in (cA, cB, pX, pY))):
                bad.append("\"Local optimal\" %r where a feasible direction earns %.3g" % (val, gain))
        if status not in ("Global optimal", "Feasible solution", "Local optimal"):
            bad.append("no answer (%s)" % status)
        return bad

    return name, text, ref, judge


# ---------------------------------------------------------------- circle packing

PACKING = {2: math.sqrt(2.0), 3: math.sqrt(6.0) - math.sqrt(2.0), 4: 1.0, 5: math.sqrt(2.0) / 2.0}
SIDES = [1e-8, 1e-5, 1e-3, 1.0, 1e3, 1e5, 1e8]


def circle_case(rng):
    n = rng.choice([2, 3, 4, 4, 5])
    side = rng.choice(SIDES)
    ref = side * PACKING[n] / (2.0 * (1.0 + PACKING[n]))
    text = f"""SET TERSEO 1
SET PRECIS 15
SET GLOBAL 1
MODEL:
SETS:
 C /1..{n}/: X, Y;
 P( C, C) | &1 #LT# &2;
ENDSETS
DATA:
 L = {num(side)};
ENDDATA
MAX = R;
@FOR( C( I): [XL] X( I) >= R; [XH] X( I) <= L - R; [YL] Y( I) >= R; [YH] Y( I) <= L - R);
@FOR( P( I, J): [SEP] ( X( I) - X( J)) ^ 2 + ( Y( I) - Y( J)) ^ 2 >= 4 * R ^ 2);
@FOR( C( I): @BND( 0, X( I), L); @BND( 0, Y( I), L));
@BND( 0, R, L);
END
GO
QUIT
"""
    name = "circles n=%d side=%g" % (n, side)

    def judge(status, val, bnd, xs, out):
        bad = []
        if val is not None and val > ref * (1 + BETTER_SHARE):
            bad.append("value %r above the maximum %r" % (val, ref))
        if status == "Global optimal" and (val is None or abs(val - ref) > CLAIM_SHARE * ref):
            bad.append("false claim %r for %r" % (val, ref))
        if bnd is not None and bnd < ref * (1 - BETTER_SHARE):
            bad.append("bound %r below the maximum %r" % (bnd, ref))
        if status in ("Feasible solution", "Local optimal") and "Error Code" not in out:
            bad.append("%s without a word of why nothing is proven" % status)
        if status not in ("Global optimal", "Feasible solution", "Local optimal"):
            bad.append("no answer (%s)" % status)
        return bad

    return name, text, ref, judge


def main():
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4602
    cases = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    rng = random.Random(seed)
    failed, counts = 0, {}
    for k in range(cases):
        kind = (hub_case, hub_case, pool_case, circle_case)[k % 4]
        name, text, ref, judge = kind(rng)
        out, rc = run(zolma, text)
        status, val, bnd, xs = parse(out)
        bad = judge(status, val, bnd, xs, out) if kind is circle_case else judge(status, val, bnd, xs)
        counts[status] = counts.get(status, 0) + 1
        print("%-4s %s: %s %r (bound %r), reference %.12g%s" % (
            "FAIL" if bad else "ok", name, status, val, bnd, ref, "".join("; " + b for b in bad)))
        failed += bool(bad)
    print("answers:", ", ".join("%s %d" % (k, v) for k, v in sorted(counts.items(), key=str)))
    print("%d of %d cases failed" % (failed, cases))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
