#!/usr/bin/env python3
"""The optima of the models in this folder found again without zolma.

Each model is solved by a method of its own that needs no nonlinear solver:
enumeration of the integers or of the faces a nonconvex optimum lies on, an
exact solve of the small linear systems on each face, and glpsol for what is
linear once some values are fixed (the pool qualities, the segment of a
piecewise cost, the size rented). Every value is compared with the
"Global optimum:" line of its model; the run fails when one differs.

usage: optima.py [NAME ...]"""
import atexit
import itertools
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TEMP = tempfile.mkdtemp(prefix="optima_")
atexit.register(shutil.rmtree, TEMP, True)


# ----------------------------------------------------------------- linear programs

def glpsol(sense, objective, rows, bounds):
    """Solves an LP with glpsol. objective: {column: coefficient}; rows: list of
    ({column: coefficient}, op, rhs); bounds: {column: (low, up)} (every column
    used must have bounds). Returns the optimum or None when infeasible."""
    def expr(terms):
        out = " ".join(f"{'+' if v >= 0 else '-'} {abs(v)!r} {k}" for k, v in terms.items() if v != 0)
        return out or "0 " + next(iter(bounds))
    lines = ["Maximize" if sense == "MAX" else "Minimize", " obj: " + expr(objective), "Subject To"]
    for n, (terms, op, rhs) in enumerate(rows):
        lines.append(f" r{n}: {expr(terms)} {op} {rhs!r}")
    lines.append("Bounds")
    lines += [f" {lo!r} <= {k} <= {up!r}" for k, (lo, up) in bounds.items()]
    lines.append("End")
    lp, out = os.path.join(TEMP, "m.lp"), os.path.join(TEMP, "m.out")
    open(lp, "w").write("\n".join(lines) + "\n")
    subprocess.run(["glpsol", "--lp", lp, "-o", out], capture_output=True, check=True)
    text = open(out).read()
    if "OPTIMAL" not in re.search(r"Status:\s*(.*)", text).group(1):
        return None
    return float(re.search(r"Objective:\s*obj = (\S+)", text).group(1))


def simplex(sense, objective, rows, bounds):
    """The same LP as glpsol() takes, solved in-process by a dense two-phase
    tableau simplex with Bland's rule (every lower bound must be 0): for the
    grids below, where starting glpsol thousands of times would take minutes.
    Each grid's best point is solved again by glpsol."""
    cols = sorted(bounds)
    index = {k: j for j, k in enumerate(cols)}
    cons = list(rows) + [({k: 1}, "<=", up) for k, (lo, up) in bounds.items() if up < math.inf]
    assert all(lo == 0 for lo, _ in bounds.values())
    n, m = len(cols), len(cons)
    # columns: structural, one slack or surplus per inequality, one artificial per row
    tab, basis, width = [], [], n + 2 * m
    for r, (terms, op, rhs) in enumerate(cons):
        row = [0.0] * (width + 1)
        for k, v in terms.items():
            row[index[k]] = float(v)
        if op != "=":
            row[n + r] = 1.0 if op == "<=" else -1.0
        row[width] = float(rhs)
        if row[width] < 0:
            row = [-v for v in row]
        row[n + m + r] = 1.0
        tab.append(row)
        basis.append(n + m + r)

    def pivot(r, c):
        p = tab[r][c]
        prow = tab[r] = [v / p for v in tab[r]]
        # Only the pivot row's nonzero columns change the other rows (a - f * 0 is a).
        nonzero = [j for j, v in enumerate(prow) if v != 0]
        for i in range(m):
            row = tab[i]
            if i != r and row[c] != 0:
                f = row[c]
                for j in nonzero:
                    row[j] -= f * prow[j]
        basis[r] = c

    def entering(cost, allowed):
        # Bland's rule: the first allowed column whose reduced cost is positive. The
        # reduced costs are taken in column order and only up to that column, over the
        # rows whose basic column has a cost (the others add nothing to the sums).
        priced = [(cost[basis[i]], tab[i]) for i in range(m) if cost[basis[i]] != 0]
        for j in range(width):
            if allowed(j) and cost[j] - sum(c * row[j] for c, row in priced) > 1e-9:
                return j
        return None

    def run(cost, allowed):
        while True:
            enter = entering(cost, allowed)
            if enter is None:
                return True
            ratios = [(tab[i][width] / tab[i][enter], basis[i], i) for i in range(m) if tab[i][enter] > 1e-9]
            if not ratios:
                return False
            pivot(min(ratios)[2], enter)

    run([0.0] * (n + m) + [-1.0] * m, lambda j: True)
    if any(basis[i] >= n + m and tab[i][width] > 1e-7 for i in range(m)):
        return None
    for i in range(m):  # drive what is left of the artificials out of the basis
        if basis[i] >= n + m:
            c = next((j for j in range(n + m) if abs(tab[i][j]) > 1e-9), None)
            if c is not None:
                pivot(i, c)
    sign = 1.0 if sense == "MAX" else -1.0
    cost = [sign * float(objective.get(k, 0)) for k in cols] + [0.0] * (2 * m)
    if not run(cost, lambda j: j < n + m):
        return math.inf * sign
    return sign * sum(cost[basis[i]] * tab[i][width] for i in range(m) if basis[i] < n + m)


# ------------------------------------------------------- equality-constrained QPs

def solve(matrix, rhs):
    """Gaussian elimination with partial pivoting; None when singular."""
    n = len(rhs)
    a = [row[:] + [r] for row, r in zip(matrix, rhs)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(a[i][k]))
        if abs(a[p][k]) < 1e-12:
            return None
        a[k], a[p] = a[p], a[k]
        for i in range(k + 1, n):
            f = a[i][k] / a[k][k]
            for j in range(k, n + 1):
                a[i][j] -= f * a[k][j]
    x = [0.0] * n
    for k in reversed(range(n)):
        x[k] = (a[k][n] - sum(a[k][j] * x[j] for j in range(k + 1, n))) / a[k][k]
    return x


def stationary(h, g, a, b):
    """The stationary point of 1/2 x'Hx + g'x on {Ax = b} (the KKT system),
    None when the system is singular."""
    n, m = len(g), len(b)
    kkt = [h[i] + [a[r][i] for r in range(m)] for i in range(n)]
    kkt += [a[r] + [0.0] * m for r in range(m)]
    x = solve(kkt, [-v for v in g] + list(b))
    return None if x is None else x[:n]


def qp_faces(h, g, low, up, rows_eq, rows_ge, keep=lambda x: True):
    """The minimum of 1/2 x'Hx + g'x over a box and rows (equalities rows_eq,
    inequalities rows_ge: (coefficients, rhs) meaning >=), nonconvex allowed:
    the optimum lies in the relative interior of some face, where it is a
    stationary point of the face's affine hull (a singular face holds no
    isolated minimum that a smaller face does not also reach). Every face is
    tried: each column at its lower bound, its upper bound or free, each
    inequality active or not."""
    n = len(g)
    best = None
    for state in itertools.product((0, 1, 2), repeat=n):
        for active in itertools.product((0, 1), repeat=len(rows_ge)):
            a = [list(c) for c, _ in rows_eq] + [list(c) for (c, _), on in zip(rows_ge, active) if on]
            b = [r for _, r in rows_eq] + [r for (_, r), on in zip(rows_ge, active) if on]
            for i, s in enumerate(state):
                if s < 2:
                    a.append([1.0 if j == i else 0.0 for j in range(n)])
                    b.append(low[i] if s == 0 else up[i])
            if len(a) > n:
                continue
            x = stationary(h, g, a, b)
            if x is None or not keep(x):
                continue
            if any(x[i] < low[i] - 1e-9 or x[i] > up[i] + 1e-9 for i in range(n)):
                continue
            if any(sum(c * v for c, v in zip(cs, x)) < r - 1e-9 for cs, r in rows_ge):
                continue
            if any(abs(sum(c * v for c, v in zip(cs, x)) - r) > 1e-7 for cs, r in rows_eq):
                continue
            f = 0.5 * sum(h[i][j] * x[i] * x[j] for i in range(n) for j in range(n)) \
                + sum(g[i] * x[i] for i in range(n))
            best = f if best is None else min(best, f)
    return best


# ------------------------------------------------------------------------ pooling

def pooling(crudes, pools, products, pipe, line, route, qual, lp=simplex):
    """Profit of the pooling model with the pool qualities fixed (an LP)."""
    obj, rows, bounds = {}, [], {}
    cost, sulfur = crudes
    price, demand, limit = products
    for i in cost:
        for p in pools:
            bounds[f"f_{i}_{p}"] = (0, 1000 * pipe[i][p])
            obj[f"f_{i}_{p}"] = -cost[i]
        for j in price:
            bounds[f"d_{i}_{j}"] = (0, 1000 * route[i][j])
            obj[f"d_{i}_{j}"] = price[j] - cost[i]
    for p in pools:
        for j in price:
            bounds[f"w_{p}_{j}"] = (0, 1000 * line[p][j])
            obj[f"w_{p}_{j}"] = price[j]
    for p in pools:
        bal = {f"f_{i}_{p}": 1 for i in cost}
        bal.update({f"w_{p}_{j}": -1 for j in price})
        rows.append((bal, "=", 0))
        mix = {f"f_{i}_{p}": sulfur[i] for i in cost}
        mix.update({f"w_{p}_{j}": -qual[p] for j in price})
        rows.append((mix, "=", 0))
    for j in price:
        sold = {f"w_{p}_{j}": 1 for p in pools}
        sold.update({f"d_{i}_{j}": 1 for i in cost})
        rows.append((sold, "<=", demand[j]))
        excess = {f"w_{p}_{j}": qual[p] - limit[j] for p in pools}
        excess.update({f"d_{i}_{j}": sulfur[i] - limit[j] for i in cost})
        rows.append((excess, "<=", 0))
    return lp("MAX", obj, rows, bounds)


def grid_max(f, ranges, steps=(0.05, 0.005, 0.0005)):
    """Maximum of f( x, lp) over a box by grids refined around the best point
    (the first grid covers the box, each later one the cells around the
    best), with the in-process simplex; the best point is solved again by
    glpsol, whose value is returned."""
    best_x, best = None, -math.inf
    box = ranges
    for step in steps:
        axes = [[round(lo + k * step, 9) for k in range(int(round((hi - lo) / step)) + 1)] for lo, hi in box]
        for x in itertools.product(*axes):
            v = f(x, simplex)
            if v is not None and v > best:
                best, best_x = v, x
        box = [(max(lo, x - step), min(hi, x + step)) for (lo, hi), x in zip(ranges, best_x)]
    again = f(best_x, glpsol)
    assert abs(again - best) <= 1e-6 * max(1.0, abs(best)), (best_x, best, again)
    return again


def haverly(demand_x, cost_b):
    crudes = ({"A": 6, "B": cost_b, "C": 10}, {"A": 3, "B": 1, "C": 2})
    products = ({"X": 9, "Y": 15}, {"X": demand_x, "Y": 200}, {"X": 2.5, "Y": 1.5})
    pipe = {"A": {"P1": 1}, "B": {"P1": 1}, "C": {"P1": 0}}
    route = {"A": {"X": 0, "Y": 0}, "B": {"X": 0, "Y": 0}, "C": {"X": 1, "Y": 1}}
    line = {"P1": {"X": 1, "Y": 1}}
    return grid_max(lambda q, lp: pooling(crudes, ["P1"], products, pipe, line, route, {"P1": q[0]}, lp),
                    [(1, 3)])


def pooling_two_pools():
    crudes = ({"A": 6, "B": 16, "C": 10, "D": 20}, {"A": 3, "B": 1, "C": 2, "D": 0.5})
    products = ({"X": 9, "Y": 15, "Z": 22}, {"X": 100, "Y": 200, "Z": 80}, {"X": 2.5, "Y": 1.5, "Z": 0.8})
    pipe = {"A": {"P1": 1, "P2": 0}, "B": {"P1": 1, "P2": 1}, "C": {"P1": 0, "P2": 0}, "D": {"P1": 0, "P2": 1}}
    line = {"P1": {"X": 1, "Y": 1, "Z": 1}, "P2": {"X": 0, "Y": 1, "Z": 1}}
    route = {"A": {"X": 0, "Y": 0, "Z": 0}, "B": {"X": 0, "Y": 0, "Z": 0},
             "C": {"X": 1, "Y": 1, "Z": 0}, "D": {"X": 0, "Y": 0, "Z": 0}}
    return grid_max(lambda q, lp: pooling(crudes, ["P1", "P2"], products, pipe, line, route,
                                          {"P1": q[0], "P2": q[1]}, lp),
                    [(1, 3), (0.5, 1)], steps=(0.05, 0.005, 0.0005))


# ---------------------------------------------------------------- the other models

def facility_concave():
    """A concave cost over a transportation polytope is least at a vertex, where
    each customer is served by one site: all such assignments."""
    rate = [40, 30, 55, 0]
    demand = [20, 35, 10, 25, 15]
    road = [[1, 1, 1, 1, 1], [0, 1, 1, 1, 1], [1, 1, 1, 1, 0], [1, 1, 1, 1, 1]]
    unit = [[2, 0, 4, 6, 5], [9, 3, 1, 0, 2], [0, 2, 3, 5, 9], [18, 19, 17, 20, 16]]
    best = math.inf
    for pick in itertools.product(range(4), repeat=5):
        if any(road[s][c] == 0 for c, s in enumerate(pick)):
            continue
        load = [sum(demand[c] for c in range(5) if pick[c] == s) for s in range(4)]
        cost = sum(rate[s] * load[s] ** 0.7 for s in range(4))
        cost += sum(unit[s][c] * demand[c] for c, s in enumerate(pick))
        best = min(best, cost)
    return best


def dispatch_valve():
    """Between two zeros of its ripple a unit's cost is concave (the ripple's
    curvature E F^2 dwarfs 2 C), so on the load row all units but one sit at a
    zero of their ripple or at a bound; the remaining one takes the rest."""
    a, b, c = [561, 310, 78], [7.92, 7.85, 7.97], [0.001562, 0.00194, 0.00482]
    e, f = [300, 200, 150], [0.0315, 0.042, 0.063]
    lo, hi, load = [100, 100, 50], [600, 400, 200], 850

    def cost(i, p):
        return a[i] + b[i] * p + c[i] * p * p + abs(e[i] * math.sin(f[i] * (lo[i] - p)))

    def corners(i):
        points = {lo[i], hi[i]}
        k = 1
        while lo[i] + k * math.pi / f[i] < hi[i]:
            points.add(lo[i] + k * math.pi / f[i])
            k += 1
        return sorted(points)

    best = math.inf
    for free in range(3):
        others = [i for i in range(3) if i != free]
        for p in itertools.product(*(corners(i) for i in others)):
            rest = load - sum(p)
            if lo[free] - 1e-9 <= rest <= hi[free] + 1e-9:
                best = min(best, cost(free, rest) + sum(cost(i, v) for i, v in zip(others, p)))
    return best


def water_loop():
    """All 27 choices of sizes; for each, the flows follow from the loop's
    head balance (monotone in the flow of L23: bisection) and the heads from
    the losses."""
    length, price, diam = [1000, 800, 600], [60, 90, 130], [0.20, 0.25, 0.30]
    chw = 130

    def loss(k, d, q):
        return 10.67 * length[k] / chw ** 1.852 / diam[d] ** 4.87 * q * abs(q) ** 0.852

    best = math.inf
    for size in itertools.product(range(3), repeat=3):
        def imbalance(q23):  # head lost N1-N2-N3 minus head lost N1-N3
            return loss(0, size[0], 0.08 + q23) + loss(2, size[2], q23) - loss(1, size[1], 0.06 - q23)
        lo, hi = -0.3, 0.3
        for _ in range(200):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if imbalance(mid) < 0 else (lo, mid)
        q23 = (lo + hi) / 2
        flows = [0.08 + q23, 0.06 - q23, q23]
        if any(abs(q) > 0.3 for q in flows):
            continue
        h2 = 100 - loss(0, size[0], flows[0])
        h3 = 100 - loss(1, size[1], flows[1])
        if h2 >= 85 and h3 >= 82:
            best = min(best, sum(length[k] * price[size[k]] for k in range(3)))
    return best


def gibbs_water():
    """The free energy is convex; its minimum has x_i / total =
    exp(lambda . a_i - c_i) with the atoms' multipliers lambda, which Newton's
    method finds from sum x_i / total = 1 and the ratio of the balances; the
    optimum is then lambda . b."""
    c = [-6.089, -17.164, -34.054, -10.708, -26.662, -22.179]
    ah = [1, 2, 2, 0, 0, 1]
    ao = [0, 0, 1, 1, 2, 1]
    lam = [0.0, 0.0]
    for _ in range(200):
        y = [math.exp(lam[0] * ah[i] + lam[1] * ao[i] - c[i]) for i in range(6)]
        # F1 = sum y - 1; F2 = sum (ah - 2 ao) y (hydrogen twice oxygen)
        d = [ah[i] - 2 * ao[i] for i in range(6)]
        f1, f2 = sum(y) - 1, sum(d[i] * y[i] for i in range(6))
        j11, j12 = sum(ah[i] * y[i] for i in range(6)), sum(ao[i] * y[i] for i in range(6))
        j21, j22 = sum(d[i] * ah[i] * y[i] for i in range(6)), sum(d[i] * ao[i] * y[i] for i in range(6))
        det = j11 * j22 - j12 * j21
        step = [(f1 * j22 - f2 * j12) / det, (j11 * f2 - j21 * f1) / det]
        scale = 1.0 / max(1.0, abs(step[0]), abs(step[1]))
        lam = [lam[0] - scale * step[0], lam[1] - scale * step[1]]
    y = [math.exp(lam[0] * ah[i] + lam[1] * ao[i] - c[i]) for i in range(6)]
    total = 2 / sum(ah[i] * y[i] for i in range(6))
    x = [total * v for v in y]
    assert all(1e-12 <= v <= 2 for v in x) and 0.5 <= total <= 3, x
    value = sum(x[i] * (c[i] + math.log(x[i] / total)) for i in range(6))
    assert abs(value - (2 * lam[0] + lam[1])) < 1e-9
    return value


def portfolio_card():
    """Every set of at most three assets, each held at 5 % or 60 % or between
    (the faces of the convex QP on that set)."""
    ret = [0.08, 0.12, 0.15, 0.10, 0.06, 0.18]
    cov = [[0.010, 0.002, 0.001, 0.000, 0.000, 0.003],
           [0.002, 0.030, 0.012, 0.004, 0.000, 0.010],
           [0.001, 0.012, 0.050, 0.000, 0.002, 0.020],
           [0.000, 0.004, 0.000, 0.020, 0.000, 0.000],
           [0.000, 0.000, 0.002, 0.000, 0.004, 0.000],
           [0.003, 0.010, 0.020, 0.000, 0.000, 0.090]]
    best = math.inf
    for k in (1, 2, 3):
        for held in itertools.combinations(range(6), k):
            h = [[2 * cov[i][j] for j in held] for i in held]
            v = qp_faces(h, [0.0] * k, [0.05] * k, [0.6] * k,
                         [([1.0] * k, 1.0)], [([ret[i] for i in held], 0.11)])
            if v is not None:
                best = min(best, v)
    return best


def unit_commitment():
    """Per period (the periods are independent): every set of running units,
    each at its minimum, its maximum or between; U1 runs at 150 in T1."""
    b, c = [10, 12, 14, 30], [0.02, 0.01, 0.03, 0]
    lo, hi = [100, 80, 40, 10], [300, 250, 120, 80]
    total = 0
    for t, load in enumerate([230, 520, 70]):
        best = math.inf
        for on in itertools.product((0, 1), repeat=4):
            if t == 0 and not on[0]:
                continue
            units = [u for u in range(4) if on[u]]
            n = len(units)
            if n == 0:
                continue
            low = [150 if (t == 0 and u == 0) else lo[u] for u in units]
            up = [150 if (t == 0 and u == 0) else hi[u] for u in units]
            h = [[2 * c[u] if u == w else 0.0 for w in units] for u in units]
            v = qp_faces(h, [float(b[u]) for u in units], low, up, [([1.0] * n, float(load))], [])
            if v is not None:
                best = min(best, v)
        total += best
    return total


def blend_bilinear():
    """With the makes M = fraction x volume as columns the model is an LP."""
    comps = ["BUTANE", "REFORMATE", "CRACKED", "ALKYLATE"]
    cost = [7.3, 18.2, 12.5, 24.0]
    stock = [1000, 4000, 5000, 3000]
    price, most = [18.5, 22.0], [9000, 4000]
    value = [[120, 60], [98, 2.6], [86, 4.1], [107, 5]]
    low = [[89, 0], [94, 0]]
    high = [[200, 11], [200, 11]]
    allow = [[1, 1], [1, 1], [1, 1], [0, 1]]
    obj, rows, bounds = {}, [], {}
    for g in range(2):
        bounds[f"v{g}"] = (0, most[g])
        obj[f"v{g}"] = price[g]
        for c in range(4):
            bounds[f"m{c}_{g}"] = (0, 1e6 if allow[c][g] else 0)
            obj[f"m{c}_{g}"] = -cost[c]
        mix = {f"m{c}_{g}": 1 for c in range(4)}
        mix[f"v{g}"] = -1
        rows.append((mix, "=", 0))
        for q in range(2):
            floor = {f"m{c}_{g}": value[c][q] - low[g][q] for c in range(4)}
            ceil = {f"m{c}_{g}": value[c][q] - high[g][q] for c in range(4)}
            rows += [(floor, ">=", 0), (ceil, "<=", 0)]
    for c in range(4):
        rows.append(({f"m{c}_{g}": 1 for g in range(2)}, "<=", stock[c]))
    return glpsol("MAX", obj, rows, bounds)


def box_qp_data():
    """The table and costs of boxqp_sparse.zm, read from the model file."""
    text = open(os.path.join(HERE, "boxqp_sparse.zm")).read()
    cost = [float(v) for v in re.search(r"\bC = ([^;]*);", text).group(1).split()]
    table = [float(v) for v in re.search(r"\bQ =([^;]*);", text).group(1).split()]
    low = [float(v) for v in re.search(r"LOW = ([^;]*);", text).group(1).split()]
    up = [float(v) for v in re.search(r"UP  = ([^;]*);", text).group(1).split()]
    n = len(cost)
    return cost, [table[i * n:(i + 1) * n] for i in range(n)], low, up


def boxqp_sparse():
    """The columns interact only in groups of three (checked here): the
    minimum is the sum of each group's minimum over its faces."""
    cost, q, low, up = box_qp_data()
    n = len(cost)
    group = lambda i: i // 3
    assert all(q[i][j] == 0 for i in range(n) for j in range(n) if group(i) != group(j))
    total = 0.0
    for g in range(n // 3):
        cols = [3 * g, 3 * g + 1, 3 * g + 2]
        h = [[q[i][j] for j in cols] for i in cols]
        total += qp_faces(h, [cost[i] for i in cols], [low[i] for i in cols], [up[i] for i in cols], [], [])
    return total


def trim_loss():
    """All pairs of patterns that fit the roll and all runs up to 12."""
    size, order = [450, 520, 680], [10, 8, 6]
    patterns = [p for p in itertools.product(range(5), repeat=3)
                if sum(s * n for s, n in zip(size, p)) <= 1900]
    best = math.inf
    for p1, p2 in itertools.combinations_with_replacement(patterns, 2):
        for r1 in range(13):
            for r2 in range(13):
                if all(r1 * p1[i] + r2 * p2[i] >= order[i] for i in range(3)):
                    best = min(best, r1 + r2 + 0.1 * ((r1 > 0) + (r2 > 0)))
    return best


def gear_train():
    """All products T1 T2 against all products T3 T4 (sorted, bisection)."""
    import bisect
    products = sorted({a * b for a in range(12, 61) for b in range(12, 61)})
    best = math.inf
    for top in products:
        k = bisect.bisect_left(products, top * 6.931)
        for bottom in products[max(0, k - 1):k + 1]:
            best = min(best, (1 / 6.931 - top / bottom) ** 2)
    return best


def transport_sos2():
    """Each plant's cost is linear on each of the three segments: all nine
    pairs of segments, each an LP."""
    volume, cum = [0, 40, 80, 120], [0, 400, 640, 800]
    need = [30, 45, 25]
    open_ = [[1, 1, 1], [0, 1, 1]]
    freight = [[3, 5, 6], [0, 2, 1]]
    best = math.inf
    for seg in itertools.product(range(3), repeat=2):
        obj, rows, bounds = {}, [], {}
        for p in range(2):
            k = seg[p]
            slope = (cum[k + 1] - cum[k]) / (volume[k + 1] - volume[k])
            bounds[f"make{p}"] = (volume[k], volume[k + 1])
            obj[f"make{p}"] = slope
            supply = {f"s{p}_{m}": 1 for m in range(3)}
            supply[f"make{p}"] = -1
            rows.append((supply, "=", 0))
            for m in range(3):
                bounds[f"s{p}_{m}"] = (0, 1000 * open_[p][m])
                obj[f"s{p}_{m}"] = freight[p][m]
        for m in range(3):
            rows.append(({f"s{p}_{m}": 1 for p in range(2)}, ">=", need[m]))
        v = glpsol("MIN", obj, rows, bounds)
        if v is not None:
            seg_const = sum(cum[seg[p]] - (cum[seg[p] + 1] - cum[seg[p]]) / 40 * volume[seg[p]]
                            for p in range(2))
            best = min(best, v + seg_const)
    return best


def warehouse_sos1():
    """No warehouse, or each size in turn: an LP each."""
    space, rent, need = [40, 70, 110, 200], [150, 220, 300, 520], [30, 25, 45]
    best = math.inf
    for k in [None, 0, 1, 2, 3]:
        obj, rows, bounds = {}, [], {}
        bounds["share"] = (0, 0 if k is None else 1)
        obj["share"] = 0 if k is None else rent[k]
        room = {"share": -(0 if k is None else space[k])}
        for s in range(3):
            bounds[f"st{s}"] = (0, 1000)
            bounds[f"co{s}"] = (0, 1000)
            obj[f"st{s}"], obj[f"co{s}"] = 2, 9
            rows.append(({f"st{s}": 1, f"co{s}": 1}, "=", need[s]))
            room[f"st{s}"] = 1
        rows.append((room, "<=", 0))
        best = min(best, glpsol("MIN", obj, rows, bounds))
    return best


def dispatch_commit():
    """Every set of running units; on it, as for dispatch_valve, all running
    units but one at a zero of their ripple or a bound."""
    a, b, c = [561, 310, 78, 120], [7.92, 7.85, 7.97, 8.5], [0.001562, 0.00194, 0.00482, 0.003]
    e, f = [300, 200, 150, 100], [0.0315, 0.042, 0.063, 0.08]
    lo, hi, load = [100, 100, 50, 30], [600, 400, 200, 150], 520
    assert all(e[i] * f[i] ** 2 > 2 * c[i] for i in range(4))

    def cost(i, p):
        return a[i] + b[i] * p + c[i] * p * p + abs(e[i] * math.sin(f[i] * (lo[i] - p)))

    def corners(i):
        points, k = {lo[i], hi[i]}, 1
        while lo[i] + k * math.pi / f[i] < hi[i]:
            points.add(lo[i] + k * math.pi / f[i])
            k += 1
        return sorted(points)

    best = math.inf
    for on in itertools.product((0, 1), repeat=4):
        units = [i for i in range(4) if on[i]]
        for free in units:
            others = [i for i in units if i != free]
            for p in itertools.product(*(corners(i) for i in others)):
                rest = load - sum(p)
                if lo[free] - 1e-9 <= rest <= hi[free] + 1e-9:
                    best = min(best, cost(free, rest) + sum(cost(i, v) for i, v in zip(others, p)))
    return best


def quadratic_knapsack():
    """All 3^10 choices of copies (I3 taken once, I9 never), read from the model."""
    text = open(os.path.join(HERE, "quadratic_knapsack.zm")).read()
    value = [int(v) for v in re.search(r"VALUE = ([^;]*);", text).group(1).split()]
    weight = [int(v) for v in re.search(r"WEIGHT = ([^;]*);", text).group(1).split()]
    low = [int(v) for v in re.search(r"LOW = ([^;]*);", text).group(1).split()]
    up = [int(v) for v in re.search(r"UP = ([^;]*);", text).group(1).split()]
    pair = [int(v) for v in re.search(r"PAIR =([^;]*);", text).group(1).split()]
    n = len(value)
    pairs = [(i, j, pair[i * n + j]) for i in range(n) for j in range(n) if pair[i * n + j]]
    best = -math.inf
    for take in itertools.product(*(range(low[i], up[i] + 1) for i in range(n))):
        if sum(w * t for w, t in zip(weight, take)) <= 150:
            v = sum(a * t for a, t in zip(value, take)) + sum(p * take[i] * take[j] for i, j, p in pairs)
            best = max(best, v)
    return best


def concave_vertices(f, n, eqs, ineqs):
    """The least value of a concave f over the polytope {eqs (a, b): a x = b,
    ineqs (a, b): a x >= b}: it is reached at a vertex, where n - len(eqs) of the
    inequalities hold as equalities; every such choice is solved."""
    best = math.inf
    for active in itertools.combinations(ineqs, n - len(eqs)):
        rows = eqs + list(active)
        x = solve([list(a) for a, _ in rows], [b for _, b in rows])
        if x is None or any(sum(c * v for c, v in zip(a, x)) < b - 1e-9 for a, b in ineqs):
            continue
        best = min(best, f(x))
    return best


def facility_semic():
    """Every set of open depots; on it the cost is concave over a polytope
    (the shipments, with each open depot's load between its minimum and
    capacity): every vertex."""
    rate, lo, cap = [30, 22, 40], [20, 30, 10], [50, 60, 45]
    need = [35, 40, 25]
    unit = [[1, 4, 6], [5, 2, 3], [0, 5, 2]]
    best = math.inf
    for on in itertools.product((0, 1), repeat=3):
        cols = [(d, r) for d in range(3) if on[d] for r in range(3)]
        n = len(cols)
        if n == 0:
            continue
        eqs = [([1.0 if c[1] == r else 0.0 for c in cols], need[r]) for r in range(3)]
        ineqs = [([1.0 if k == j else 0.0 for k in range(n)], 0.0) for j in range(n)]
        for d in range(3):
            if on[d]:
                row = [1.0 if c[0] == d else 0.0 for c in cols]
                ineqs += [(row, lo[d]), ([-v for v in row], -cap[d])]

        def cost(x):
            load = [sum(v for v, c in zip(x, cols) if c[0] == d) for d in range(3)]
            return sum(rate[d] * max(load[d], 0) ** 0.75 for d in range(3)) + \
                sum(unit[c[0]][c[1]] * v for v, c in zip(x, cols))
        best = min(best, concave_vertices(cost, n, eqs, ineqs))
    return best


def tank_design():
    """Every steel and number of rings; the cost grows with the radius, so
    the radius is the least that holds the volume, if the hoop load allows it."""
    price, limit = [60, 85, 140], [40, 75, 200]
    best = math.inf
    for s in range(3):
        for rings in range(1, 13):
            height = 1.5 * rings
            radius = max(1.0, math.sqrt(500 / (math.pi * height)))
            if radius <= 12 and radius * height <= limit[s] + 1e-9:
                best = min(best, 2 * math.pi * radius * height * price[s]
                           + 2 * math.pi * radius ** 2 * 45 + 30 * rings)
    return best


def dispatch_semic():
    """Every set of at most two running units (an idle one pays its ripple at
    0); on it, as for dispatch_valve."""
    b, c = [7.92, 7.85, 7.97, 8.5], [0.001562, 0.00194, 0.00482, 0.003]
    e, f = [300, 200, 150, 100], [0.0315, 0.042, 0.063, 0.08]
    lo, hi, load = [100, 100, 50, 30], [600, 400, 200, 150], 520

    def cost(i, p):
        return b[i] * p + c[i] * p * p + abs(e[i] * math.sin(f[i] * (lo[i] - p)))

    def corners(i):
        points, k = {lo[i], hi[i]}, 1
        while lo[i] + k * math.pi / f[i] < hi[i]:
            points.add(lo[i] + k * math.pi / f[i])
            k += 1
        return sorted(points)

    best = math.inf
    for on in itertools.product((0, 1), repeat=4):
        if sum(on) > 2:
            continue
        units = [i for i in range(4) if on[i]]
        idle = sum(cost(i, 0) for i in range(4) if not on[i])
        for free in units:
            others = [i for i in units if i != free]
            for p in itertools.product(*(corners(i) for i in others)):
                rest = load - sum(p)
                if lo[free] - 1e-9 <= rest <= hi[free] + 1e-9:
                    best = min(best, idle + cost(free, rest) + sum(cost(i, v) for i, v in zip(others, p)))
    return best


def water_network():
    """All 729 sizings. The flows of a network under Hazen-Williams losses
    minimize the content sum R |q|^2.852 / 2.852 over the balances (convex, so
    unique): Newton's method on the flows of the two closing pipes P23 and
    P45, with the tree flows from the balances; then the heads from N1."""
    length, diam, price = [800, 900, 500, 700, 600, 500], [0.15, 0.20, 0.25], [40, 60, 90]
    hmin = [88, 88, 85, 85]
    loop_a, loop_b = [1, -1, 1, 0, 0, 0], [1, -1, 0, 1, -1, 1]

    def flows(a, b):  # P12 P13 P23 P24 P35 P45 from the balances of N2..N5
        return [0.08 + a + b, 0.08 - a - b, a, 0.03 + b, 0.04 - b, b]

    def hydraulics(size):
        r = [10.67 * length[k] / 130 ** 1.852 / diam[size[k]] ** 4.87 for k in range(6)]
        loss = lambda k, q: r[k] * q * abs(q) ** 0.852
        slope = lambda k, q: 1.852 * r[k] * max(abs(q), 1e-12) ** 0.852
        content = lambda a, b: sum(r[k] * abs(q) ** 2.852 / 2.852 for k, q in enumerate(flows(a, b)))
        a = b = 0.0
        for _ in range(200):
            q = flows(a, b)
            ga = sum(loop_a[k] * loss(k, q[k]) for k in range(6))
            gb = sum(loop_b[k] * loss(k, q[k]) for k in range(6))
            if abs(ga) + abs(gb) < 1e-13:
                break
            haa = sum(loop_a[k] ** 2 * slope(k, q[k]) for k in range(6))
            hbb = sum(loop_b[k] ** 2 * slope(k, q[k]) for k in range(6))
            hab = sum(loop_a[k] * loop_b[k] * slope(k, q[k]) for k in range(6))
            det = haa * hbb - hab * hab
            sa, sb = (hbb * ga - hab * gb) / det, (haa * gb - hab * ga) / det
            t, now = 1.0, content(a, b)
            while content(a - t * sa, b - t * sb) > now and t > 1e-12:
                t /= 2
            a, b = a - t * sa, b - t * sb
        q = flows(a, b)
        h2, h3 = 100 - loss(0, q[0]), 100 - loss(1, q[1])
        heads = [h2, h3, h2 - loss(3, q[3]), h3 - loss(4, q[4])]
        assert abs(h2 - h3 - loss(2, q[2])) < 1e-6 and abs(heads[2] - heads[3] - loss(5, q[5])) < 1e-6
        return q, heads

    best = math.inf
    for size in itertools.product(range(3), repeat=6):
        q, heads = hydraulics(size)
        if all(h >= m for h, m in zip(heads, hmin)) and all(abs(v) <= 0.3 for v in q):
            best = min(best, sum(length[k] * price[size[k]] for k in range(6)))
    return best


def pooling_two_qualities():
    """The pool's two qualities on refined grids (over the box of the crudes'
    qualities: a pool in use holds a mixture of them), an LP at each."""
    cost = {"A": 6, "B": 13, "C": 10, "D": 15}
    value = {"A": (3, 1), "B": (1, 3), "C": (2, 2), "D": (0, 4)}
    price, demand = {"X": 9, "Y": 15, "Z": 14}, {"X": 100, "Y": 200, "Z": 60}
    limit = {"X": (10, 2.5), "Y": (1.5, 3), "Z": (1.2, 10)}
    route = {"X": 0, "Y": 1, "Z": 0}

    def profit(mix, lp):
        obj, rows, bounds = {}, [], {}
        for i in cost:
            bounds[f"f_{i}"] = (0, 0 if i == "C" else 1e4)
            obj[f"f_{i}"] = -cost[i]
        for j in price:
            bounds[f"w_{j}"], bounds[f"d_{j}"] = (0, 1e4), (0, 1000 * route[j])
            obj[f"w_{j}"], obj[f"d_{j}"] = price[j], price[j] - cost["C"]
        bal = {f"f_{i}": 1 for i in cost}
        bal.update({f"w_{j}": -1 for j in price})
        rows.append((bal, "=", 0))
        for q in range(2):
            mixing = {f"f_{i}": value[i][q] for i in cost}
            mixing.update({f"w_{j}": -mix[q] for j in price})
            rows.append((mixing, "=", 0))
        for j in price:
            rows.append(({f"w_{j}": 1, f"d_{j}": 1}, "<=", demand[j]))
            for q in range(2):
                rows.append(({f"w_{j}": mix[q] - limit[j][q], f"d_{j}": value["C"][q] - limit[j][q]}, "<=", 0))
        return lp("MAX", obj, rows, bounds)

    return grid_max(profit, [(0, 3), (1, 4)], steps=(0.1, 0.01, 0.001))


OPTIMA = {
    "haverly1": lambda: haverly(100, 16),
    "haverly2": lambda: haverly(600, 16),
    "haverly3": lambda: haverly(100, 13),
    "pooling_two_pools": pooling_two_pools,
    "pooling_two_qualities": pooling_two_qualities,
    "facility_concave": facility_concave,
    "facility_semic": facility_semic,
    "tank_design": tank_design,
    "dispatch_valve": dispatch_valve,
    "dispatch_commit": dispatch_commit,
    "dispatch_semic": dispatch_semic,
    "quadratic_knapsack": quadratic_knapsack,
    "water_loop": water_loop,
    "water_network": water_network,
    "gibbs_water": gibbs_water,
    "portfolio_card": portfolio_card,
    "unit_commitment": unit_commitment,
    "blend_bilinear": blend_bilinear,
    "boxqp_sparse": boxqp_sparse,
    "trim_loss": trim_loss,
    "gear_train": gear_train,
    "transport_sos2": transport_sos2,
    "warehouse_sos1": warehouse_sos1,
}


def stated(name):
    text = open(os.path.join(HERE, name + ".zm")).read()
    return float(re.search(r"Global optimum:\s*(\S+?);", text).group(1))


def main():
    names = sys.argv[1:] or sorted(OPTIMA)
    wrong = []
    for name in names:
        found, claim = OPTIMA[name](), stated(name)
        ok = abs(found - claim) <= 1e-6 * max(1.0, abs(found))
        print(f"{name:20} {found:.10g}  stated {claim:.10g}  {'ok' if ok else 'DIFFERS'}", flush=True)
        if not ok:
            wrong.append(name)
    if wrong:
        print("stated optima that differ: " + " ".join(wrong))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
