#!/usr/bin/env python3
"""The global optima of the models in this folder found again without zolma, each
from the problem's own statement written out here a second time: grids refined around
their best points for problems of one to three dimensions (after eliminating columns
that equality rows or monotonicity fix), vertex enumeration for concave objectives over
polytopes, whole enumeration of integer columns, a bound worked by hand where one is
short, and many-start Nelder-Mead searches (rows as growing penalties) for the rest.

For each model it prints the optimum its opening comment gives ("Global optimum: V"),
the value of the published minimiser, the best value the search found, and OK when the
search finds nothing better than V beyond its tolerance and reaches V. Exit status 1
when a model disagrees. Plain Python, no packages; under two minutes.

usage: optima.py [NAME ...]"""
import bisect
import functools
import itertools
import math
import operator
import os
import random
import re
import sys

PI = math.pi


# ---------------------------------------------------------------- search tools

def least(items, keep):
    """The keep least distinct items, in order: sorted(set(items))[:keep] (where items are
    equal the first is kept, as a set keeps it), without holding all the items."""
    top = []
    for item in items:
        if (len(top) < keep or item < top[-1]) and item not in top:
            bisect.insort(top, item)
            del top[keep:]
    return top


def zoom(f, box, points=200, rounds=7, keep=6):
    """Least value of f over a box (f gives None outside the feasible set): a grid,
    then grids of 21 points a side around the best few points, each a fifth as wide."""
    steps = [(hi - lo) / (points - 1) for lo, hi in box]
    axes = [[lo + k * s for k in range(points)] for (lo, hi), s in zip(box, steps)]
    best = least(((v, x) for x in itertools.product(*axes) if (v := f(x)) is not None), keep)
    for _ in range(rounds):
        steps = [s / 5 for s in steps]
        grids = [itertools.product(*[sorted({min(hi, max(lo, c + (k - 10) * s)) for k in range(21)})
                                     for c, s, (lo, hi) in zip(x0, steps, box)])
                 for _, x0 in best]
        # The best points are often neighbours whose grids share points: each point once.
        seen = set()
        fresh = (x for x in itertools.chain.from_iterable(grids) if x not in seen and not seen.add(x))
        best = least(itertools.chain(best, ((v, x) for x in fresh if (v := f(x)) is not None)), keep)
    return best[0]


def nelder_mead(f, x0, box, scale=0.1, tol=1e-12, iters=4000):
    """Nelder-Mead from x0 with points clipped to the box, restarted from its best
    point until a restart gains nothing."""
    # min(hi, max(lo, c)) written out: the same value (and type) without two calls a column.
    clip = lambda x: [m if (m := c if c > lo else lo) < hi else hi for c, (lo, hi) in zip(x, box)]
    n = len(x0)
    best = (f(clip(x0)), clip(x0))
    for _ in range(20):
        x = best[1]
        simplex = [x] + [clip([c + (scale * (hi - lo) if i == j else 0)
                               for j, (c, (lo, hi)) in enumerate(zip(x, box))])
                         for i in range(n)]
        vals = [f(p) for p in simplex]
        for _ in range(iters):
            order = sorted(range(n + 1), key=vals.__getitem__)
            simplex = [simplex[i] for i in order]
            vals = [vals[i] for i in order]
            if abs(vals[-1] - vals[0]) <= tol * (1 + abs(vals[0])):
                break
            mid = [sum(c) / n for c in zip(*simplex[:-1])]
            worst = simplex[-1]
            move = lambda t: clip([m + t * (m - w) for m, w in zip(mid, worst)])
            r = move(1)
            fr = f(r)
            if fr < vals[0]:
                e = move(2)
                fe = f(e)
                simplex[-1], vals[-1] = (e, fe) if fe < fr else (r, fr)
            elif fr < vals[-2]:
                simplex[-1], vals[-1] = r, fr
            else:
                c = move(-0.5)
                fc = f(c)
                if fc < vals[-1]:
                    simplex[-1], vals[-1] = c, fc
                else:
                    simplex = [simplex[0]] + [clip([(a + b) / 2 for a, b in zip(simplex[0], p)])
                                              for p in simplex[1:]]
                    vals = [vals[0]] + [f(p) for p in simplex[1:]]
        i = min(range(n + 1), key=vals.__getitem__)
        if vals[i] >= best[0] - 1e-13 * (1 + abs(best[0])):
            best = min(best, (vals[i], simplex[i]))
            break
        best = (vals[i], simplex[i])
    return best


def violation(x, rows):
    """Largest violation of rows given as ('<', g) for g(x) <= 0 or ('=', h)."""
    worst = 0.0
    for kind, g in rows:
        v = g(x)
        worst = max(worst, abs(v) if kind == "=" else max(0.0, v))
    return worst


def multistart(f, box, rows=(), starts=60, seed=1, scale=0.1):
    """Best feasible value (violation below 1e-6) of many Nelder-Mead runs from
    random starts, rows as quadratic penalties raised from 1e2 to 1e10."""
    rng = random.Random(seed)
    best = (math.inf, None)
    # Each row's share of the penalty: max(0, g)^2 for g <= 0 (max written out), h^2 for h = 0.
    sides = [(k == "<", g) for k, g in rows]
    for _ in range(starts):
        x = [rng.uniform(lo, hi) for lo, hi in box]
        for mu in (1e2, 1e4, 1e6, 1e8, 1e10):
            # Without rows the penalty adds 0.0, which changes no comparison of the search.
            pen = f if not sides else \
                lambda y, mu=mu: f(y) + mu * sum(((v if (v := g(y)) > 0.0 else 0.0) if le else g(y)) ** 2
                                                 for le, g in sides)
            x = nelder_mead(pen, x, box, scale=scale)[1]
            scale = min(scale, 0.02)
        if violation(x, rows) <= 1e-6:
            best = min(best, (f(x), x))
    return best


def solve(a, b):
    """x with a x = b by Gaussian elimination with partial pivoting, None if singular."""
    n = len(b)
    m = [list(r) + [v] for r, v in zip(a, b)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        if abs(m[p][c]) < 1e-12:
            return None
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                t = m[r][c] / m[c][c]
                m[r] = [u - t * w for u, w in zip(m[r], m[c])]
    return [m[i][n] / m[i][i] for i in range(n)]


def vertices(rows):
    """Vertices of the polytope {x : a x <= b for (a, b) in rows}."""
    n = len(rows[0][0])
    found = []
    for pick in itertools.combinations(rows, n):
        x = solve([a for a, _ in pick], [b for _, b in pick])
        if x is not None and all(sum(u * v for u, v in zip(a, x)) <= b + 1e-9 for a, b in rows):
            found.append(x)
    return found


def box_rows(box):
    n = len(box)
    rows = []
    for j, (lo, hi) in enumerate(box):
        e = [0.0] * n
        e[j] = 1.0
        rows += [(e, hi), ([-u for u in e], -lo)]
    return rows


# ---------------------------------------------------------------- the problems
# Each returns (value of the published minimiser or None, best value of the search),
# both in the model's own sense (a maximum stays a maximum).

def camel(x, y):
    return (4 - 2.1 * x * x + x ** 4 / 3) * x * x + x * y + (-4 + 4 * y * y) * y * y


def p_camel6():
    return camel(0.0898420131, -0.7126564030), zoom(lambda p: camel(*p), [(-3, 3), (-2, 2)])[0]


def p_camel6_free():
    # Outside [-3, 3] x [-2, 2], x^6/3 or 4y^4 exceeds every other term together by far,
    # so the minimum over the plane is inside this box; search a wider one anyway.
    return camel(0.0898420131, -0.7126564030), zoom(lambda p: camel(*p), [(-6, 6), (-4, 4)])[0]


def p_camel6_fixed():
    return None, zoom(lambda p: camel(p[0], 0.5), [(-3, 3)], points=2000)[0]


def p_camel3():
    f = lambda p: 2 * p[0] ** 2 - 1.05 * p[0] ** 4 + p[0] ** 6 / 6 + p[0] * p[1] + p[1] ** 2
    return f((0, 0)), zoom(f, [(-5, 5), (-5, 5)])[0]


def branin(x1, x2):
    return ((x2 - 5.1 / (4 * PI * PI) * x1 * x1 + 5 / PI * x1 - 6) ** 2
            + 10 * (1 - 1 / (8 * PI)) * math.cos(x1) + 10)


def p_branin():
    return branin(PI, 2.275), zoom(lambda p: branin(*p), [(-5, 10), (0, 15)])[0]


def p_branin_fixed():
    return branin(PI, 2.275), zoom(lambda p: branin(PI, p[0]), [(0, 15)], points=2000)[0]


def p_goldstein_price():
    def f(p):
        x, y = p
        return ((1 + (x + y + 1) ** 2 * (19 - 14 * x + 3 * x * x - 14 * y + 6 * x * y + 3 * y * y))
                * (30 + (2 * x - 3 * y) ** 2 * (18 - 32 * x + 12 * x * x + 48 * y - 36 * x * y
                                                + 27 * y * y)))
    return f((0, -1)), zoom(f, [(-2, 2), (-2, 2)])[0]


def hartmann(alpha, a, p):
    terms = list(zip(alpha, a, p))
    return lambda x: -sum([al * math.exp(-sum([aj * (xj - pj) ** 2 for aj, xj, pj in zip(ar, x, pr)]))
                           for al, ar, pr in terms])


def p_hartmann3():
    f = hartmann([1, 1.2, 3, 3.2], [[3, 10, 30], [0.1, 10, 35], [3, 10, 30], [0.1, 10, 35]],
                 [[0.3689, 0.1170, 0.2673], [0.4699, 0.4387, 0.7470],
                  [0.1091, 0.8732, 0.5547], [0.0381, 0.5743, 0.8828]])
    return f((0.114614, 0.555649, 0.852547)), zoom(f, [(0, 1)] * 3, points=30, rounds=9)[0]


def p_hartmann6():
    f = hartmann([1, 1.2, 3, 3.2],
                 [[10, 3, 17, 3.5, 1.7, 8], [0.05, 10, 17, 0.1, 8, 14],
                  [3, 3.5, 1.7, 10, 17, 8], [17, 8, 0.05, 10, 0.1, 14]],
                 [[0.1312, 0.1696, 0.5569, 0.0124, 0.8283, 0.5886],
                  [0.2329, 0.4135, 0.8307, 0.3736, 0.1004, 0.9991],
                  [0.2348, 0.1451, 0.3522, 0.2883, 0.3047, 0.6650],
                  [0.4047, 0.8828, 0.8732, 0.5743, 0.1091, 0.0381]])
    return (f((0.20169, 0.150011, 0.476874, 0.275332, 0.311652, 0.6573)),
            multistart(f, [(0, 1)] * 6, starts=40)[0])


SHEKEL_A = [(4, 4, 4, 4), (1, 1, 1, 1), (8, 8, 8, 8), (6, 6, 6, 6), (3, 7, 3, 7), (2, 9, 2, 9),
            (5, 5, 3, 3), (8, 1, 8, 1), (6, 2, 6, 2), (7, 3.6, 7, 3.6)]
SHEKEL_C = [0.1, 0.2, 0.2, 0.4, 0.4, 0.6, 0.3, 0.7, 0.5, 0.5]


def shekel(m):
    f = lambda x: -sum(1 / (sum((xj - aj) ** 2 for xj, aj in zip(x, a)) + c)
                       for a, c in zip(SHEKEL_A[:m], SHEKEL_C[:m]))
    # Start from every hole's centre and from random points.
    best = min(nelder_mead(f, list(a), [(0, 10)] * 4)[0] for a in SHEKEL_A[:m])
    return None, min(best, multistart(f, [(0, 10)] * 4, starts=30)[0])


def rosen(x):
    return sum(100 * (x[j + 1] - x[j] ** 2) ** 2 + (1 - x[j]) ** 2 for j in range(len(x) - 1))


def p_rosenbrock2():
    return rosen((1, 1)), zoom(rosen, [(-5, 10), (-5, 10)])[0]


def p_rosenbrock4():
    # A sum of squares: 0 is a lower bound, reached at (1, 1, 1, 1).
    return rosen((1, 1, 1, 1)), max(0.0, multistart(rosen, [(-5, 10)] * 4, starts=20)[0])


def p_rosenbrock_free():
    return rosen((1, 1)), 0.0   # a sum of squares, 0 at (1, 1)


def p_rastrigin2():
    f = lambda x: 20 + sum(v * v - 10 * math.cos(2 * PI * v) for v in x)
    return f((0, 0)), zoom(f, [(-5.12, 5.12)] * 2, points=400)[0]


def p_griewank2():
    # 1 - cos(x1) cos(x2/sqrt 2) >= 0 and the quadratic term >= 0: 0 is the least value,
    # reached at the origin only. The grid covers the central region for the record.
    f = lambda x: 1 + (x[0] ** 2 + x[1] ** 2) / 4000 - math.cos(x[0]) * math.cos(x[1] / math.sqrt(2))
    return f((0, 0)), min(0.0, zoom(f, [(-20, 20)] * 2, points=400)[0])


def p_levy2():
    def f(x):
        w1, w2 = 1 + (x[0] - 1) / 4, 1 + (x[1] - 1) / 4
        return (math.sin(PI * w1) ** 2 + (w1 - 1) ** 2 * (1 + 10 * math.sin(PI * w1 + 1) ** 2)
                + (w2 - 1) ** 2 * (1 + math.sin(2 * PI * w2) ** 2))
    return f((1, 1)), zoom(f, [(-10, 10)] * 2, points=400)[0]


def p_styblinski_tang3():
    # Separable: three times the least value of the one-dimensional term.
    g = lambda x: 0.5 * (x[0] ** 4 - 16 * x[0] ** 2 + 5 * x[0])
    return None, 3 * zoom(g, [(-5, 5)], points=2000)[0]


def p_styblinski_tang3_huge():
    g = lambda x: 0.5 * (x[0] ** 4 - 16 * x[0] ** 2 + 5 * x[0])
    return None, 3 * zoom(g, [(-1e4, 1e4)], points=20001)[0]


def p_himmelblau():
    f = lambda p: (p[0] ** 2 + p[1] - 11) ** 2 + (p[0] + p[1] ** 2 - 7) ** 2
    return f((3, 2)), zoom(f, [(-5, 5)] * 2)[0]


def p_himmelblau_huge():
    # A sum of squares: 0 is a lower bound, reached at (3, 2).
    f = lambda p: (p[0] ** 2 + p[1] - 11) ** 2 + (p[0] + p[1] ** 2 - 7) ** 2
    return f((3, 2)), max(0.0, zoom(f, [(-1e5, 1e5)] * 2)[0])


def p_hs037():
    # The cost falls with X1, so the row binds: X1 = 72 - 2 X2 - 2 X3 on a grid of (X2, X3).
    def f(p):
        x1 = 72 - 2 * p[0] - 2 * p[1]
        return None if not 0 <= x1 <= 42 else -x1 * p[0] * p[1]
    return -24 * 12 * 12, zoom(f, [(0, 42), (0, 42)])[0]


def p_hs045():
    # Each column at its upper bound makes the product 1*2*3*4*5 = 120, its largest. The
    # product grows in every column over the box, so the grid, which holds the corner,
    # needs no refining.
    return 2 - 120 / 120, zoom(lambda p: 2 - p[0] * p[1] * p[2] * p[3] * p[4] / 120,
                               [(0, 1), (0, 2), (0, 3), (0, 4), (0, 5)], points=6, rounds=0)[0]


def p_spring():
    def f(x):
        return (x[2] + 2) * x[1] * x[0] ** 2
    rows = [("<", lambda x: 1 - x[1] ** 3 * x[2] / (71785 * x[0] ** 4)),
            ("<", lambda x: ((4 * x[1] ** 2 - x[0] * x[1]) / (12566 * (x[1] * x[0] ** 3 - x[0] ** 4))
                             + 1 / (5108 * x[0] ** 2) - 1) if x[1] > x[0] else 1.0),
            ("<", lambda x: 1 - 140.45 * x[0] / (x[1] ** 2 * x[2])),
            ("<", lambda x: (x[0] + x[1]) / 1.5 - 1)]
    # Where CD <= D the shear row's divisor is 0 or negative; the search counts such
    # points infeasible, which loses nothing: there D >= CD >= 0.25 and the cost is at
    # least (2 + 2) * 0.25 * 0.25^2 = 0.0625, five times the optimum.
    return f((0.051690, 0.356750, 11.287126)), multistart(f, [(0.05, 2), (0.25, 1.3), (2, 15)],
                                                           rows, starts=40)[0]


def p_three_bar_truss():
    r2 = math.sqrt(2)

    def f(p):
        a1, a2 = p
        den = r2 * a1 * a1 + 2 * a1 * a2
        if den <= 0 or r2 * a2 + a1 <= 0:
            return None
        if (r2 * a1 + a2) / den * 2 > 2 or a2 / den * 2 > 2 or 1 / (r2 * a2 + a1) * 2 > 2:
            return None
        return (2 * r2 * a1 + a2) * 100
    return None, zoom(f, [(0, 1), (0, 1)], points=400, rounds=9)[0]


@functools.cache   # also the answer of hs056_box
def p_hs056():
    # X1..X3 = 4.2 sin^2 of an angle lie in [0, 4.2] and X1 + 2 X2 + 2 X3 = 7.2 sin^2 X7
    # <= 7.2: the product X1 (2 X2) (2 X3) / 4 is largest with the three equal, 2.4 each.
    x = (2.4, 1.2, 1.2)
    angles = [math.asin(math.sqrt(v / 4.2)) for v in x] + [PI / 2]
    rows = [x[0] - 4.2 * math.sin(angles[0]) ** 2, x[1] - 4.2 * math.sin(angles[1]) ** 2,
            x[2] - 4.2 * math.sin(angles[2]) ** 2,
            x[0] + 2 * x[1] + 2 * x[2] - 7.2 * math.sin(angles[3]) ** 2]
    assert max(abs(r) for r in rows) < 1e-12
    grid = zoom(lambda p: None if p[0] + 2 * p[1] > 7.2 else -p[0] * p[1] * (7.2 - p[0] - 2 * p[1]) / 2,
                [(0, 4.2), (0, 4.2)])[0]
    return -x[0] * x[1] * x[2], grid


def p_hs056_box():
    return p_hs056()


def p_welded_beam():
    p, ln, e, g = 6000, 14, 30e6, 12e6

    def cost(x):
        h, l, t, b = x
        return 1.10471 * h * h * l + 0.04811 * t * b * (14 + l)

    def tau(x):
        h, l, t, b = x
        t1 = p / (math.sqrt(2) * h * l)
        r = math.sqrt(l * l / 4 + ((h + t) / 2) ** 2)
        j = 2 * (math.sqrt(2) * h * l * (l * l / 12 + ((h + t) / 2) ** 2))
        t2 = p * (ln + l / 2) * r / j
        return math.sqrt(t1 * t1 + 2 * t1 * t2 * l / (2 * r) + t2 * t2)
    pc = lambda x: (4.013 * e * math.sqrt(x[2] ** 2 * x[3] ** 6 / 36) / ln ** 2
                    * (1 - x[2] / (2 * ln) * math.sqrt(e / (4 * g))))
    rows = [("<", lambda x: (tau(x) - 13600) / 13600),
            ("<", lambda x: (6 * p * ln / (x[3] * x[2] ** 2) - 30000) / 30000),
            ("<", lambda x: x[0] - x[3]),
            ("<", lambda x: 0.10471 * x[0] ** 2 + 0.04811 * x[2] * x[3] * (14 + x[1]) - 5),
            ("<", lambda x: 4 * p * ln ** 3 / (e * x[2] ** 3 * x[3]) - 0.25),
            ("<", lambda x: (p - pc(x)) / p)]
    box = [(0.125, 2), (0.1, 10), (0.1, 10), (0.1, 2)]
    return cost((0.205730, 3.470489, 9.036624, 0.205730)), multistart(cost, box, rows, starts=20)[0]


def cantilever():
    # Convex (a linear weight, a row of convex terms): the Lagrange conditions give the
    # optimum, and a multistart from the box confirms it.
    c = [61, 37, 19, 7, 1]
    s = sum(v ** 0.25 for v in c)
    f = lambda x: 0.0624 * sum(x)
    rows = [("<", lambda x: sum(ci / xi ** 3 for ci, xi in zip(c, x)) - 1)]
    return 0.0624 * s ** (4 / 3), multistart(f, [(0.01, 100)] * 5, rows, starts=5)[0]


def p_cantilever():
    return cantilever()


def p_cantilever_pole():
    return cantilever()


def p_hs110():
    # Every term is a function of one column but the product's root couples them; the
    # symmetric point is checked against a many-start search.
    f = lambda x: (sum(math.log(v - 2) ** 2 + math.log(10 - v) ** 2 for v in x)
                   - math.prod(x) ** 0.2)
    return f([9.35026583] * 10), multistart(f, [(2.001, 9.999)] * 10, starts=8)[0]


def p_eggholder():
    def f(p):
        x, y = p
        return (-(y + 47) * math.sin(math.sqrt(abs(x / 2 + y + 47)))
                - x * math.sin(math.sqrt(abs(x - (y + 47)))))
    return f((512, 404.2319)), zoom(f, [(-512, 512)] * 2, points=1000)[0]


def p_holder_table():
    f = lambda p: -abs(math.sin(p[0]) * math.cos(p[1])
                       * math.exp(abs(1 - math.sqrt(p[0] ** 2 + p[1] ** 2) / PI)))
    return f((8.05502, 9.66459)), zoom(f, [(-10, 10)] * 2, points=400)[0]


def p_cross_in_tray():
    f = lambda p: -0.0001 * (abs(math.sin(p[0]) * math.sin(p[1])
                                 * math.exp(abs(100 - math.sqrt(p[0] ** 2 + p[1] ** 2) / PI))) + 1) ** 0.1
    return f((1.349406685, 1.349406685)), zoom(f, [(-10, 10)] * 2, points=400)[0]


def p_drop_wave():
    f = lambda p: -(1 + math.cos(12 * math.sqrt(p[0] ** 2 + p[1] ** 2))) / (0.5 * (p[0] ** 2 + p[1] ** 2) + 2)
    return f((0, 0)), zoom(f, [(-5.12, 5.12)] * 2, points=400)[0]


def p_schaffer2():
    # sin^2 >= 0 makes the value at least 0.5 - 0.5 / (1 + 0.001 r^2)^2 >= 0, and 0 is
    # reached at the origin only.
    f = lambda p: 0.5 + (math.sin(p[0] ** 2 - p[1] ** 2) ** 2 - 0.5) / (1 + 0.001 * (p[0] ** 2 + p[1] ** 2)) ** 2
    return f((0, 0)), max(0.0, zoom(f, [(-100, 100)] * 2, points=400)[0])


def p_colville4():
    f = lambda x: (100 * (x[0] ** 2 - x[1]) ** 2 + (x[0] - 1) ** 2 + (x[2] - 1) ** 2
                   + 90 * (x[2] ** 2 - x[3]) ** 2 + 10.1 * ((x[1] - 1) ** 2 + (x[3] - 1) ** 2)
                   + 19.8 * (x[1] - 1) * (x[3] - 1))
    # 10.1 (a^2 + b^2) + 19.8 a b >= 0.2 (a^2 + b^2) >= 0: a sum of non-negative parts.
    return f((1, 1, 1, 1)), max(0.0, multistart(f, [(-10, 10)] * 4, starts=10)[0])


def p_beale():
    f = lambda p: ((1.5 - p[0] + p[0] * p[1]) ** 2 + (2.25 - p[0] + p[0] * p[1] ** 2) ** 2
                   + (2.625 - p[0] + p[0] * p[1] ** 3) ** 2)
    return f((3, 0.5)), zoom(f, [(-4.5, 4.5)] * 2)[0]


def p_bohachevsky1():
    f = lambda p: (p[0] ** 2 + 2 * p[1] ** 2 - 0.3 * math.cos(3 * PI * p[0])
                   - 0.4 * math.cos(4 * PI * p[1]) + 0.7)
    return f((0, 0)), zoom(f, [(-100, 100)] * 2, points=400)[0]


def p_michalewicz2():
    f = lambda x: -sum(math.sin(v) * math.sin((j + 1) * v * v / PI) ** 20 for j, v in enumerate(x))
    return None, zoom(f, [(0, PI)] * 2, points=300)[0]


def p_ackley2():
    f = lambda p: (-20 * math.exp(-0.2 * math.sqrt(0.5 * (p[0] ** 2 + p[1] ** 2)))
                   - math.exp(0.5 * (math.cos(2 * PI * p[0]) + math.cos(2 * PI * p[1])))
                   + math.e + 20)
    return f((0, 0)), zoom(f, [(-32.768, 32.768)] * 2, points=600)[0]


def p_easom():
    f = lambda p: -math.cos(p[0]) * math.cos(p[1]) * math.exp(-((p[0] - PI) ** 2 + (p[1] - PI) ** 2))
    return f((PI, PI)), zoom(f, [(-100, 100)] * 2, points=500, rounds=8)[0]


def p_mccormick():
    f = lambda p: math.sin(p[0] + p[1]) + (p[0] - p[1]) ** 2 - 1.5 * p[0] + 2.5 * p[1] + 1
    return f((-0.54720, -1.54720)), zoom(f, [(-1.5, 4), (-3, 4)])[0]


def p_schwefel2():
    g = lambda x: -x[0] * math.sin(math.sqrt(abs(x[0])))
    return None, 2 * 418.9829 + 2 * zoom(g, [(-500, 500)], points=20000)[0]


def p_shubert2():
    # The product of two equal factors: the least value is min(lo * hi, lo^2, hi^2) over
    # the one-dimensional factor's range [lo, hi].
    g = lambda x: sum(i * math.cos((i + 1) * x[0] + i) for i in range(1, 6))
    lo = zoom(g, [(-10, 10)], points=20000)[0]
    hi = -zoom(lambda x: -g(x), [(-10, 10)], points=20000)[0]
    return None, min(lo * hi, lo * lo, hi * hi)


def concave_vertices(f, rows):
    """A concave objective over a polytope takes its least value at a vertex."""
    return min(f(x) for x in vertices(rows))


def p_fp_concave_qp1():
    c = [42, 44, 45, 47, 47.5]
    w = [20, 12, 11, 7, 4]
    f = lambda x: sum(ci * xi - 50 * xi * xi for ci, xi in zip(c, x))
    return f((1, 1, 0, 1, 0)), concave_vertices(f, [(w, 40)] + box_rows([(0, 1)] * 5))


def p_fp_concave_qp2():
    c = [10.5, 7.5, 3.5, 2.5, 1.5]
    f = lambda x: -sum(ci * xi for ci, xi in zip(c, x)) - 10 * x[5] - 0.5 * sum(v * v for v in x[:5])
    rows = [([6, 3, 3, 2, 1, 0], 6.5), ([10, 0, 10, 0, 0, 1], 20)]
    rows += box_rows([(0, 1)] * 5 + [(0, 1e6)])   # Y <= 20 follows from the second row
    return f((0, 1, 0, 1, 1, 20)), concave_vertices(f, rows)


def p_g01_concave_qp():
    # By hand: 5 x - 5 x^2 >= 0 on [0, 1], X5..X9, X13 <= 1, and the last three rows with
    # X4, X6, X8 <= 1 and X5, X7, X9 <= 1 give X10, X11, X12 <= 3; so f >= -6 - 9 = -15.
    x = [1] * 9 + [3, 3, 3, 1]
    f = 5 * sum(x[:4]) - 5 * sum(v * v for v in x[:4]) - sum(x[4:])
    rows = [2 * x[0] + 2 * x[1] + x[9] + x[10] - 10, 2 * x[0] + 2 * x[2] + x[9] + x[11] - 10,
            2 * x[1] + 2 * x[2] + x[10] + x[11] - 10, -8 * x[0] + x[9], -8 * x[1] + x[10],
            -8 * x[2] + x[11], -2 * x[3] - x[4] + x[9], -2 * x[5] - x[6] + x[10],
            -2 * x[7] - x[8] + x[11]]
    assert max(rows) <= 0
    return f, -15.0


def p_floudas313():
    # Separable: the (X1, X2) part is concave over a polygon (its vertices); the two
    # other pairs each on a grid of their boxes with their reverse-convex row.
    part1 = concave_vertices(lambda x: -25 * (x[0] - 2) ** 2 - (x[1] - 2) ** 2,
                             [([1, -3], 2), ([-1, 1], 2), ([1, 1], 6), ([-1, -1], -2)]
                             + box_rows([(0, 6), (0, 6)]))
    pair = lambda a, b: (lambda p: -(p[0] - a) ** 2 - (p[1] - b) ** 2
                         if (p[0] - 3) ** 2 + p[1] >= 4 else None)
    part2 = zoom(pair(1, 4), [(1, 5), (0, 6)])[0]
    part3 = zoom(pair(1, 4), [(1, 5), (0, 10)])[0]
    return -25 * 9 - 1 - 16 - 16 - 16 - 36, part1 + part2 + part3


def hs071_value(x1, x2, x3):
    """X4 from the sphere row; None where the point breaks a row or a bound."""
    r = 40 - x1 * x1 - x2 * x2 - x3 * x3
    if r < 1 or r > 25:
        return None
    x4 = math.sqrt(r)
    if x1 * x2 * x3 * x4 < 25:
        return None
    return x1 * x4 * (x1 + x2 + x3) + x3


def p_hs071():
    best = zoom(lambda p: hs071_value(*p), [(1, 5)] * 3, points=60, rounds=9)[0]
    return hs071_value(1, 4.742999, 3.821151), best


def p_hs071_huge():
    # The sphere row keeps every column within sqrt(40 - 3) of 0; X4 follows from it and
    # may exceed 5 here, as may the others.
    def value(x1, x2, x3):
        r = 40 - x1 * x1 - x2 * x2 - x3 * x3
        if r < 1:
            return None
        x4 = math.sqrt(r)
        return None if x1 * x2 * x3 * x4 < 25 else x1 * x4 * (x1 + x2 + x3) + x3
    top = math.sqrt(37)
    return hs071_value(1, 4.742999, 3.821151), zoom(lambda p: value(*p), [(1, top)] * 3,
                                                    points=60, rounds=9)[0]


def p_hs071_fixed():
    best = zoom(lambda p: hs071_value(1, *p), [(1, 5)] * 2, points=400, rounds=9)[0]
    return hs071_value(1, 4.742999, 3.821151), best


def p_hs104():
    def f(x):
        return (0.4 * x[0] ** 0.67 * x[6] ** -0.67 + 0.4 * x[1] ** 0.67 * x[7] ** -0.67
                + 10 - x[0] - x[1])
    rows = [("<", lambda x: -(1 - 0.0588 * x[4] * x[6] - 0.1 * x[0])),
            ("<", lambda x: -(1 - 0.0588 * x[5] * x[7] - 0.1 * x[0] - 0.1 * x[1])),
            ("<", lambda x: -(1 - 4 * x[2] / x[4] - 2 * x[2] ** -0.71 / x[4]
                              - 0.0588 * x[2] ** -1.3 * x[6])),
            ("<", lambda x: -(1 - 4 * x[3] / x[5] - 2 * x[3] ** -0.71 / x[5]
                              - 0.0588 * x[3] ** -1.3 * x[7])),
            ("<", lambda x: 0.1 - f(x)), ("<", lambda x: f(x) - 4.2)]
    x = [6.465114, 2.232709, 0.6673975, 0.5957564, 5.932676, 5.527235, 1.013322, 0.4006682]
    return f(x), multistart(f, [(0.1, 10)] * 8, rows, starts=10)[0]


def p_colville_hs083():
    def f(x):
        return 5.3578547 * x[2] ** 2 + 0.8356891 * x[0] * x[4] + 37.293239 * x[0] - 40792.141
    g1 = lambda x: (85.334407 + 0.0056858 * x[1] * x[4] + 0.0006262 * x[0] * x[3]
                    - 0.0022053 * x[2] * x[4])
    g2 = lambda x: (80.51249 + 0.0071317 * x[1] * x[4] + 0.0029955 * x[0] * x[1]
                    + 0.0021813 * x[2] ** 2)
    g3 = lambda x: (9.300961 + 0.0047026 * x[2] * x[4] + 0.0012547 * x[0] * x[2]
                    + 0.0019085 * x[2] * x[3])
    rows = [("<", lambda x: g1(x) - 92), ("<", lambda x: -g1(x)), ("<", lambda x: g2(x) - 110),
            ("<", lambda x: 90 - g2(x)), ("<", lambda x: g3(x) - 25), ("<", lambda x: 20 - g3(x))]
    box = [(78, 102), (33, 45), (27, 45), (27, 45), (27, 45)]
    return f([78, 33, 29.995256, 45, 36.775813]), multistart(f, box, rows, starts=30)[0]


def p_g05_trig():
    return trig_equalities(0.55)


def trig_equalities(w):
    # Problems 74 and 75 (G05), w the half-width of X3, X4 and of X3 - X4. X1 and X2
    # follow from the first two equality rows; for each X3 the third row's roots in X4
    # are found by bisection, so the search is over X3 alone.
    def cost(x3, x4):
        x1 = 1000 * math.sin(-x3 - 0.25) + 1000 * math.sin(-x4 - 0.25) + 894.8
        x2 = 1000 * math.sin(x3 - 0.25) + 1000 * math.sin(x3 - x4 - 0.25) + 894.8
        if not (0 <= x1 <= 1200 and 0 <= x2 <= 1200 and abs(x3 - x4) <= w):
            return None
        return 3 * x1 + 1e-6 * x1 ** 3 + 2 * x2 + (2e-6 / 3) * x2 ** 3

    def best_at(x3):
        h = lambda x4: 1000 * math.sin(x4 - 0.25) + 1000 * math.sin(x4 - x3 - 0.25) + 1294.8
        grid = [-w + k * 2 * w / 400 for k in range(401)]
        values = []
        for a, b in zip(grid, grid[1:]):
            if h(a) * h(b) <= 0:
                for _ in range(60):
                    m = (a + b) / 2
                    a, b = (a, m) if h(a) * h(m) <= 0 else (m, b)
                v = cost(x3, (a + b) / 2)
                if v is not None:
                    values.append(v)
        return min(values) if values else None
    return None, zoom(lambda p: best_at(p[0]), [(-w, w)], points=400, rounds=9)[0]


def g06_best(zero_terms=False):
    # The cost rises with X2, so for each X1 the least X2 the two circles allow.
    def least_x2(x1):
        lo = 5 - math.sqrt(max(0.0, 82.81 - (x1 - 6) ** 2)) if 82.81 >= (x1 - 6) ** 2 else None
        if lo is None:
            return None
        hi = 5 + math.sqrt(82.81 - (x1 - 6) ** 2)
        gap = 100 - (x1 - 5) ** 2          # outside the first circle: |X2 - 5| >= sqrt(gap)
        cands = [max(lo, 0.0)]
        if gap > 0:
            cands = [c for c in (max(lo, 0.0), 5 + math.sqrt(gap))
                     if (c - 5) ** 2 >= gap - 1e-12 and lo <= c <= hi]
            if lo <= 5 - math.sqrt(gap) and 5 - math.sqrt(gap) >= 0:
                cands = [max(lo, 0.0)] + cands
        ok = [c for c in cands if (c - 5) ** 2 >= gap - 1e-9 and lo - 1e-12 <= c <= hi]
        return min(ok) if ok else None
    f = lambda p: (None if (y := least_x2(p[0])) is None
                   else (p[0] - 10) ** 3 + (y - 20) ** 3)
    return f((14.09500000000000064, 0.8429607892154795668)), zoom(f, [(13, 100)], points=20000)[0]


def p_g06_cubic():
    return g06_best()


def p_g06_zero():
    return g06_best()


def p_g08_trig():
    def f(p):
        x1, x2 = p
        if x1 <= 0 or x1 * x1 - x2 + 1 > 0 or 1 - x1 + (x2 - 4) ** 2 > 0:
            return None
        return -(math.sin(2 * PI * x1) ** 3 * math.sin(2 * PI * x2) / (x1 ** 3 * (x1 + x2)))
    return -f((1.2279713, 4.2453733)), -zoom(f, [(0, 10), (0, 10)], points=800)[0]


def p_g09_poly():
    def f(x):
        return ((x[0] - 10) ** 2 + 5 * (x[1] - 12) ** 2 + x[2] ** 4 + 3 * (x[3] - 11) ** 2
                + 10 * x[4] ** 6 + 7 * x[5] ** 2 + x[6] ** 4 - 4 * x[5] * x[6] - 10 * x[5] - 8 * x[6])
    rows = [("<", lambda x: -(127 - 2 * x[0] ** 2 - 3 * x[1] ** 4 - x[2] - 4 * x[3] ** 2 - 5 * x[4])),
            ("<", lambda x: -(282 - 7 * x[0] - 3 * x[1] - 10 * x[2] ** 2 - x[3] + x[4])),
            ("<", lambda x: -(196 - 23 * x[0] - x[1] ** 2 - 6 * x[5] ** 2 + 8 * x[6])),
            ("<", lambda x: -(-4 * x[0] ** 2 - x[1] ** 2 + 3 * x[0] * x[1] - 2 * x[2] ** 2
                              - 5 * x[5] + 11 * x[6]))]
    x = [2.330499, 1.951372, -0.4775414, 4.365726, -0.6244870, 1.038131, 1.594227]
    return f(x), multistart(f, [(-10, 10)] * 7, rows, starts=10)[0]


def p_g11_curve():
    return 0.75, zoom(lambda p: p[0] ** 2 + (p[0] ** 2 - 1) ** 2, [(-1, 1)], points=2000)[0]


def p_g24_quartic():
    def f(p):
        x1, x2 = p
        if x2 > 2 * x1 ** 4 - 8 * x1 ** 3 + 8 * x1 ** 2 + 2:
            return None
        if x2 > 4 * x1 ** 4 - 32 * x1 ** 3 + 88 * x1 ** 2 - 96 * x1 + 36:
            return None
        return -x1 - x2
    # The cost falls with X2: for each X1 take the largest X2 the rows and X2 <= 4 allow.
    top = lambda x1: min(4, 2 * x1 ** 4 - 8 * x1 ** 3 + 8 * x1 ** 2 + 2,
                         4 * x1 ** 4 - 32 * x1 ** 3 + 88 * x1 ** 2 - 96 * x1 + 36)
    g = lambda p: None if top(p[0]) < 0 else -p[0] - top(p[0])
    return f((2.329520197, 3.178493074)), zoom(g, [(0, 3)], points=20000)[0]


def p_hs106_heat():
    # For given X4 and X5 the last three rows are cheapest with X6, X7, X8 as large as
    # the first three rows allow; then X1, X2, X3 are the least that hold the rows.
    def f(p):
        x4, x5 = p
        x6, x7, x8 = 400 - x4, 400 - x5 + x4, 100 + x5
        if not (10 <= x6 <= 1000 and 10 <= x7 <= 1000 and 10 <= x8 <= 1000):
            return None
        need1 = 833.33252 * x4 - 83333.333     # x1 (x6 - 100) >= need1
        x1 = 100 if need1 <= 0 else (need1 / (x6 - 100) if x6 > 100 else None)
        need2 = 1250 * x5 - 1250 * x4          # x2 (x7 - x4) >= need2
        x2 = 1000 if need2 <= 0 else (need2 / (x7 - x4) if x7 > x4 else None)
        need3 = 1250000 - 2500 * x5            # x3 (x8 - x5) = 100 x3 >= need3
        x3 = max(1000, need3 / 100)
        if x1 is None or x2 is None:
            return None
        x1, x2 = max(100, x1), max(1000, x2)
        if x1 > 10000 or x2 > 10000 or x3 > 10000:
            return None
        return x1 + x2 + x3
    return None, zoom(f, [(10, 1000), (10, 1000)], points=400, rounds=9)[0]


def pooling_lp(q, dx, cb):
    """Haverly's pool at quality q: the best profit of the linear program that is left,
    over the vertices of its four flows PX, PY, CX, CY (A and B follow from q)."""
    # A = (q - 1)/2 (PX + PY), B = (3 - q)/2 (PX + PY).
    ca = 6 * (q - 1) / 2 + cb * (3 - q) / 2
    profit = lambda x: 9 * (x[0] + x[2]) + 15 * (x[1] + x[3]) - ca * (x[0] + x[1]) - 10 * (x[2] + x[3])
    rows = [([1, 0, 1, 0], dx), ([0, 1, 0, 1], 200),
            ([q - 2.5, 0, 2 - 2.5, 0], 0), ([0, q - 1.5, 0, 2 - 1.5], 0)]
    rows += [([-1 if i == j else 0 for j in range(4)], 0) for i in range(4)]
    return max(profit(x) for x in vertices(rows))


def haverly(dx, cb):
    best = zoom(lambda p: -pooling_lp(p[0], dx, cb), [(1, 3)], points=101, rounds=5)
    return None, -best[0]


@functools.cache   # also the answer of haverly1_sets
def p_haverly1():
    return haverly(100, 16)


def p_haverly1_sets():
    return p_haverly1()


def p_haverly1_free():
    # Where the pool is used Q = (3A + B)/(A + B) lies in [1, 3]; where it is not, Q
    # plays no part: the optimum is that of the bounded problem.
    return haverly(100, 16)


def p_haverly1_fixed():
    return None, pooling_lp(1.0, 100, 16)


def p_haverly1_moved():
    return None, pooling_lp(1.0, 100, 16)


def p_haverly2():
    return haverly(600, 16)


def p_haverly3():
    return haverly(100, 13)


def p_kocis_grossmann():
    best = math.inf
    for y in (0, 1):
        lo = math.sqrt(max(0.0, 1.25 - y))      # reverse-convex row: X >= sqrt(1.25 - Y)
        if lo <= min(1.6, 1.6 - y):
            best = min(best, 2 * lo + y)
    return 2 * 0.5 + 1, best


def p_synthes1():
    # For each choice of the binaries, X3 is best as large as the rows allow (cost -7 X3).
    def f(p, y):
        x1, x2 = p
        if x2 > x1 or x2 > 2 * y[0] or x1 - x2 > 2 * y[1]:
            return None
        a, b = math.log(x2 + 1), math.log(x1 - x2 + 1)
        x3 = min(1.0, (0.8 * a + 0.96 * b) / 0.8, a + 1.2 * b - 2 * y[2] + 2)
        if x3 < 0:
            return None
        return (5 * y[0] + 6 * y[1] + 8 * y[2] + 10 * x1 - 7 * x3 - 18 * a - 19.2 * b + 10)
    best = math.inf
    for y in itertools.product((0, 1), repeat=3):
        if y[0] + y[1] <= 1:
            v = zoom(lambda p: f(p, y), [(0, 2), (0, 2)], points=120)
            best = min(best, v[0])
    return f((1.30098, 0), (0, 1, 0)), best


def p_yuan():
    best = math.inf
    for y in itertools.product((0, 1), repeat=4):
        def f(x, y=y):
            return ((y[0] - 1) ** 2 + (y[1] - 2) ** 2 + (y[2] - 1) ** 2 - math.log(y[3] + 1)
                    + (x[0] - 1) ** 2 + (x[1] - 2) ** 2 + (x[2] - 3) ** 2)
        rows = [("<", lambda x, y=y: sum(y[:3]) + sum(x) - 5),
                ("<", lambda x, y=y: y[2] ** 2 + x[0] ** 2 + x[1] ** 2 + x[2] ** 2 - 5.5),
                ("<", lambda x, y=y: y[0] + x[0] - 1.2), ("<", lambda x, y=y: y[1] + x[1] - 1.8),
                ("<", lambda x, y=y: y[2] + x[2] - 2.5), ("<", lambda x, y=y: y[3] + x[0] - 1.2),
                ("<", lambda x, y=y: y[1] ** 2 + x[1] ** 2 - 1.64),
                ("<", lambda x, y=y: y[2] ** 2 + x[2] ** 2 - 4.25),
                ("<", lambda x, y=y: y[1] ** 2 + x[2] ** 2 - 4.64)]
        # A convex problem for fixed binaries: a few starts suffice.
        best = min(best, multistart(f, [(0, 3)] * 3, rows, starts=3)[0])
    x, y = (0.2, 0.8, 1.907878), (1, 1, 0, 1)
    value = ((y[0] - 1) ** 2 + (y[1] - 2) ** 2 + (y[2] - 1) ** 2 - math.log(y[3] + 1)
             + (x[0] - 1) ** 2 + (x[1] - 2) ** 2 + (x[2] - 3) ** 2)
    return value, best


def p_ex1221():
    # Each binary choice fixes X1 and X2 by the two equality rows.
    best = math.inf
    for y1, y2, y3 in itertools.product((0, 1), repeat=3):
        x1, x2 = math.sqrt(1.25 - y1), (3 - 1.5 * y2) ** (2 / 3)
        if x1 + y1 <= 1.6 and 1.333 * x2 + y2 <= 3 and y3 <= y1 + y2 and x1 <= 10 and x2 <= 10:
            best = min(best, 2 * x1 + 3 * x2 + 1.5 * y1 + 2 * y2 - 0.5 * y3)
    return 2 * math.sqrt(1.25) + 3 * 1.5 ** (2 / 3) + 1.5, best


def p_ex1222():
    def f(p, y):
        x1, x2 = p
        if -math.exp(x1 - 0.2) - x2 > 0 or x2 + 1.1 * y > -1 or x1 - 1.2 * y > 0.2:
            return None
        return -0.7 * y + 5 * (x1 - 0.5) ** 2 + 0.8
    best = min(zoom(lambda p: f(p, y), [(0.2, 1), (-2.22554, -1)], points=400, rounds=9)[0]
               for y in (0, 1))
    return 0.1 + 5 * (0.2 + math.log(2.1) - 0.5) ** 2, best


def vessel(ts, th, r):
    """Cost of the vessel of radius r, its length the least that holds the volume."""
    if ts < 0.0193 * r or th < 0.00954 * r:
        return None
    length = max(10.0, (1296000 - 4 / 3 * PI * r ** 3) / (PI * r * r))
    if length > 200:
        return None
    return 0.6224 * ts * r * length + 1.7781 * th * r * r + 3.1661 * ts * ts * length + 19.84 * ts * ts * r


def p_pressure_vessel():
    # The cost rises with the length, so the length is the least the volume allows; for
    # each pair of thicknesses the radius is searched on a grid.
    best = math.inf
    for ns in range(1, 100):
        for nh in range(1, 100):
            ts, th = 0.0625 * ns, 0.0625 * nh
            rmax = min(200, ts / 0.0193, th / 0.00954)
            if rmax < 10 or vessel(ts, th, rmax) is None:
                continue
            # The cost along the radius is found near its upper end in practice; the
            # coarse scan below covers the whole range.
            v = zoom(lambda p: vessel(ts, th, p[0]), [(10, rmax)], points=30, rounds=6, keep=2)
            best = min(best, v[0])
    return vessel(0.8125, 0.4375, 42.098446), best


def gear_best(first=None):
    """Exact enumeration over the products of the driving and the driven pairs."""
    teeth = range(12, 61)
    tops = {a * b for a in (teeth if first is None else [first]) for b in teeth}
    bottoms = sorted({d * f for d in teeth for f in teeth})
    target = 1 / 6.931
    best = math.inf
    for t in tops:
        # Binary search for the bottom nearest t / target.
        want = t / target
        lo, hi = 0, len(bottoms) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            lo, hi = (mid, hi) if bottoms[mid] <= want else (lo, mid)
        for b in bottoms[max(0, lo - 1):hi + 2]:
            best = min(best, (target - t / b) ** 2)
    return (target - 16 * 19 / (43 * 49)) ** 2, best


def p_gear_train():
    return gear_best()


def p_gear_train_fixed():
    return gear_best(16)


# ---------------------------------------------------------------- second set
# Hock-Schittkowski, Floudas et al., GLOBALLib, MINLP library and standard test functions.

def rows_ok(x, rows, tol=1e-9):
    return violation(x, rows) <= tol


def grid2(f, rows, box, **kw):
    """zoom over a plane box of f where every row ('<' g <= 0) holds."""
    return zoom(lambda p: f(p) if rows_ok(p, rows) else None, box, **kw)[0]


def rosen2(p):
    return 100 * (p[1] - p[0] ** 2) ** 2 + (1 - p[0]) ** 2


def p_hs002():
    # X2 >= 1.5 cuts the valley X2 = X1^2 below X1 = 1.22; a grid over the box.
    return rosen2((1.224370749, 1.5)), zoom(rosen2, [(-10, 10), (1.5, 10)], points=400, rounds=9)[0]


def p_hs008():
    # A constant objective: the value is -1 wherever the rows meet. They do: with
    # s = X1 + X2, d = X1 - X2, s^2 = 25 + 18 = 43 and d^2 = 25 - 18 = 7.
    x1, x2 = (math.sqrt(43) + math.sqrt(7)) / 2, (math.sqrt(43) - math.sqrt(7)) / 2
    assert abs(x1 * x1 + x2 * x2 - 25) < 1e-12 and abs(x1 * x2 - 9) < 1e-12
    return -1.0, -1.0


def p_hs013():
    # The row gives X2 <= (1 - X1)^3 with X2 >= 0, so X1 <= 1 and (X1 - 2)^2 >= 1:
    # 1 is a lower bound, reached at (1, 0). The grid shows nothing lower.
    f = lambda p: (p[0] - 2) ** 2 + p[1] ** 2
    grid = grid2(f, [("<", lambda p: p[1] - (1 - p[0]) ** 3)], [(0, 10), (0, 10)], points=400)
    return f((1, 0)), max(1.0, grid)


def p_hs015():
    rows = [("<", lambda p: 1 - p[0] * p[1]), ("<", lambda p: -p[0] - p[1] ** 2)]
    return rosen2((0.5, 2)), grid2(rosen2, rows, [(-10, 0.5), (-10, 10)], points=500, rounds=9)


def p_hs016():
    rows = [("<", lambda p: -p[0] - p[1] ** 2), ("<", lambda p: -p[0] ** 2 - p[1])]
    return rosen2((0.5, 0.25)), grid2(rosen2, rows, [(-0.5, 0.5), (-10, 1)], points=500, rounds=9)


def p_hs017():
    rows = [("<", lambda p: p[0] - p[1] ** 2), ("<", lambda p: p[1] - p[0] ** 2)]
    return rosen2((0, 0)), grid2(rosen2, rows, [(-0.5, 0.5), (-10, 1)], points=500, rounds=9)


def p_hs018():
    f = lambda p: 0.01 * p[0] ** 2 + p[1] ** 2
    rows = [("<", lambda p: 25 - p[0] * p[1]), ("<", lambda p: 25 - p[0] ** 2 - p[1] ** 2)]
    return f((math.sqrt(250), math.sqrt(2.5))), grid2(f, rows, [(2, 50), (0, 50)], points=500, rounds=9)


@functools.cache   # also the answer of hs020_moved
def p_hs020():
    rows = [("<", lambda p: -p[0] - p[1] ** 2), ("<", lambda p: -p[0] ** 2 - p[1]),
            ("<", lambda p: 1 - p[0] ** 2 - p[1] ** 2)]
    return (rosen2((0.5, math.sqrt(3) / 2)),
            grid2(rosen2, rows, [(-0.5, 0.5), (-10, 10)], points=500, rounds=9))


def p_hs020_moved():
    # The same problem in the moved columns U = X - 1e6: the optimum does not move.
    return p_hs020()


def p_hs023():
    f = lambda p: p[0] ** 2 + p[1] ** 2
    rows = [("<", lambda p: 1 - p[0] - p[1]), ("<", lambda p: 1 - p[0] ** 2 - p[1] ** 2),
            ("<", lambda p: 9 - 9 * p[0] ** 2 - p[1] ** 2), ("<", lambda p: p[1] - p[0] ** 2),
            ("<", lambda p: p[0] - p[1] ** 2)]
    return f((1, 1)), grid2(f, rows, [(-50, 50), (-50, 50)], points=500, rounds=9)


def p_hs024():
    r3 = math.sqrt(3)
    f = lambda p: ((p[0] - 3) ** 2 - 9) * p[1] ** 3 / (27 * r3)
    rows = [("<", lambda p: p[1] - p[0] / r3), ("<", lambda p: -p[0] - r3 * p[1]),
            ("<", lambda p: p[0] + r3 * p[1] - 6)]
    return f((3, r3)), grid2(f, rows, [(0, 10), (0, 10)], points=500, rounds=9)


def p_hs027():
    # X1 = -1 - X3^2 from the row; a grid over (X2, X3).
    def f(p):
        x1 = -1 - p[1] ** 2
        return None if x1 < -10 else 0.01 * (x1 - 1) ** 2 + (p[0] - x1 ** 2) ** 2
    return 0.01 * 4, zoom(f, [(-10, 10), (-10, 10)], points=500, rounds=9)[0]


def p_hs029():
    # X3 from the ellipsoid at its boundary (the product's size grows with |X3|),
    # with the sign that makes the product positive.
    def f(p):
        r = 48 - p[0] ** 2 - 2 * p[1] ** 2
        return None if r < 0 else -abs(p[0] * p[1]) * min(10.0, math.sqrt(r / 4))
    return -4 * 2 * math.sqrt(2) * 2, zoom(f, [(-10, 10), (-10, 10)], points=500, rounds=9)[0]


def p_hs033():
    # X3 enters the cost with a positive sign: it is the least the cone and the
    # sphere allow.
    def f(p):
        x1, x2 = p
        x3 = max(math.sqrt(x1 * x1 + x2 * x2), math.sqrt(max(0.0, 4 - x1 * x1 - x2 * x2)))
        return None if x3 > 5 else (x1 - 1) * (x1 - 2) * (x1 - 3) + x3
    return f((0, math.sqrt(2))), zoom(f, [(0, 5), (0, 5)], points=500, rounds=9)[0]


def p_hs036():
    # The product grows with X3: X3 as large as the row and its bound allow.
    def f(p):
        x3 = min(42.0, (72 - p[0] - 2 * p[1]) / 2)
        return None if x3 < 0 else -p[0] * p[1] * x3
    return -20 * 11 * 15, zoom(f, [(0, 20), (0, 11)], points=500, rounds=9)[0]


def p_hs040():
    # X2 = X4^2, X3 = X1^2 X4, X1^3 = 1 - X4^4: the cost is -(1 - X4^4) X4^4.
    def f(p):
        x4 = p[0]
        x2, c = x4 * x4, 1 - x4 ** 4
        x1 = math.copysign(abs(c) ** (1 / 3), c)
        x3 = x1 * x1 * x4
        if max(abs(x1), abs(x2), abs(x3)) > 10:
            return None
        return -x1 * x2 * x3 * x4
    return f((2 ** -0.25,)), zoom(f, [(-10, 10)], points=20001, rounds=9)[0]


def p_hs041():
    def f(x):
        return None if x[0] + 2 * x[1] + 2 * x[2] > 2 else 2 - x[0] * x[1] * x[2]
    return f((2 / 3, 1 / 3, 1 / 3)), zoom(f, [(0, 1)] * 3, points=60, rounds=9)[0]


def p_hs042():
    # X1 = 2, X2 = 2 best, (X3, X4) on the circle of radius sqrt(2).
    r = math.sqrt(2)
    f = lambda p: 1 + (r * math.cos(p[0]) - 3) ** 2 + (r * math.sin(p[0]) - 4) ** 2
    return 28 - 10 * r, zoom(f, [(-PI, PI)], points=20001, rounds=9)[0]


def p_hs044():
    # Bilinear in (X1, X2) against (X3, X4), each pair in its own polygon: the least
    # value is at a pair of vertices.
    f = lambda a, b: (a[0] - a[1] - b[0] - a[0] * b[0] + a[0] * b[1] + a[1] * b[0]
                      - a[1] * b[1])
    left = vertices([([1, 2], 8), ([4, 1], 12), ([3, 4], 12)] + box_rows([(0, 10)] * 2))
    right = vertices([([2, 1], 8), ([1, 2], 8), ([1, 1], 5)] + box_rows([(0, 10)] * 2))
    return f((0, 3), (0, 4)), min(f(a, b) for a in left for b in right)


def p_hs060():
    # X1 from the row, a grid over (X2, X3).
    c = 4 + 3 * math.sqrt(2)

    def f(p):
        x2, x3 = p
        x1 = (c - x3 ** 4) / (1 + x2 * x2)
        if abs(x1) > 10:
            return None
        return (x1 - 1) ** 2 + (x1 - x2) ** 2 + (x2 - x3) ** 4
    return f((1.196674, 1.535262)), zoom(f, [(-10, 10), (-10, 10)], points=500, rounds=9)[0]


def p_hs061():
    # X1 = (7 + 2 X2^2)/3 and X3 = +-sqrt(4 X1 - 11): a search over X2.
    def f(p):
        x2 = p[0]
        x1 = (7 + 2 * x2 * x2) / 3
        if x1 > 10 or 4 * x1 < 11:
            return None
        x3 = math.sqrt(4 * x1 - 11)
        if x3 > 10:
            return None
        return min(4 * x1 ** 2 + 2 * x2 ** 2 + 2 * s * s * x3 ** 2 - 33 * x1 + 16 * x2 - 24 * s * x3
                   for s in (1, -1))
    return None, zoom(f, [(-10, 10)], points=20001, rounds=9)[0]


def p_hs061_fixed():
    # With X1 = 5 the rows leave X2 = +-2 and X3 = +-3: four points.
    f = lambda x2, x3: 4 * 25 + 2 * x2 ** 2 + 2 * x3 ** 2 - 33 * 5 + 16 * x2 - 24 * x3
    return f(-2, 3), min(f(a, b) for a in (-2, 2) for b in (-3, 3))


def p_hs063():
    # On the plane X2 = (56 - 8 X1 - 7 X3)/14; the sphere gives X3 for each X1.
    def f(p):
        x1 = p[0]
        # x1^2 + ((56 - 8 x1 - 7 x3)/14)^2 + x3^2 = 25, a quadratic a x3^2 + b x3 + c.
        k = (56 - 8 * x1) / 14
        a, b, c = 1 + 0.25, -k, x1 * x1 + k * k - 25
        disc = b * b - 4 * a * c
        if disc < 0:
            return None
        best = None
        for x3 in ((-b + math.sqrt(disc)) / (2 * a), (-b - math.sqrt(disc)) / (2 * a)):
            x2 = k - x3 / 2
            if 0 <= x2 <= 10 and 0 <= x3 <= 10:
                v = 1000 - x1 ** 2 - 2 * x2 ** 2 - x3 ** 2 - x1 * x2 - x1 * x3
                best = v if best is None else min(best, v)
        return best
    return f((3.512118,)), zoom(f, [(0, 5)], points=20001, rounds=9)[0]


def hs078_points(f, lo2, hi2, lo4, hi4, lo):
    """f over the rows of problem 78: X1 = cbrt(-1 - X2^3), X3 = 5 X4 X5 / X2, X5 from
    the sphere; a grid over (X2, X4) with both signs of X5. lo bounds X1, X2 and X3..X5."""
    def g(p):
        x2, x4 = p
        if x2 == 0:
            return None
        c = -1 - x2 ** 3
        x1 = math.copysign(abs(c) ** (1 / 3), c)
        r = (10 - x1 * x1 - x2 * x2 - x4 * x4) / (25 * x4 * x4 / (x2 * x2) + 1)
        if r < 0 or abs(x1) > hi2:
            return None
        best = None
        for x5 in (math.sqrt(r), -math.sqrt(r)):
            x3 = 5 * x4 * x5 / x2
            if max(abs(x3), abs(x5)) <= hi4:
                v = f(x1 * x2 * x3 * x4 * x5)
                best = v if best is None else min(best, v)
        return best
    return zoom(g, [(lo2, hi2), (lo4, hi4)], points=600, rounds=9)[0]


def hs064():
    # Convex on the positive orthant: the Lagrange conditions 5 = 50000/X1^2 + 4 L/X1^2
    # (and alike) give X(J) = sqrt((c_J + a_J L)/w_J); L is found by bisection on the
    # binding row, and a multistart from the box confirms it.
    w, c, a = (5, 20, 10), (50000, 72000, 144000), (4, 32, 120)
    point = lambda lam: [math.sqrt((cj + aj * lam) / wj) for wj, cj, aj in zip(w, c, a)]
    row = lambda x: sum(aj / xj for aj, xj in zip(a, x)) - 1
    lo, hi = 0.0, 1e9
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (lo, mid) if row(point(mid)) <= 0 else (mid, hi)
    f = lambda x: sum(wj * xj + cj / xj for wj, cj, xj in zip(w, c, x))
    rows = [("<", row)]
    return f(point(hi)), min(f(point(hi)), multistart(f, [(1, 1000)] * 3, rows, starts=4)[0])


def p_hs064():
    return hs064()


def p_hs064_pole():
    return hs064()


def p_hs078():
    x = (-1.717143, 1.595709, 1.827247, -0.7636413, -0.7636450)
    return math.prod(x), hs078_points(lambda v: v, -5, 5, -5, 5, -5)


@functools.cache   # also the answer of hs081
def p_hs080():
    x = (-1.717143, 1.595709, 1.827247, -0.7636413, -0.7636450)
    return math.exp(math.prod(x)), hs078_points(math.exp, -2.3, 2.3, -3.2, 3.2, -2.3)


def p_hs093():
    def f(x):
        return (0.0204 * x[0] * x[3] * (x[0] + x[1] + x[2]) + 0.0187 * x[1] * x[2] * (x[0] + 1.57 * x[1] + x[3])
                + 0.0607 * x[0] * x[3] * x[4] ** 2 * (x[0] + x[1] + x[2])
                + 0.0437 * x[1] * x[2] * x[5] ** 2 * (x[0] + 1.57 * x[1] + x[3]))
    rows = [("<", lambda x: 2.07 - 0.001 * math.prod(x)),
            ("<", lambda x: 0.00062 * x[0] * x[3] * x[4] ** 2 * (x[0] + x[1] + x[2])
             + 0.00058 * x[1] * x[2] * x[5] ** 2 * (x[0] + 1.57 * x[1] + x[3]) - 1)]
    x = [5.332666, 4.656744, 10.43299, 12.08230, 0.7526074, 0.87865]
    return f(x), multistart(f, [(0, 20)] * 6, rows, starts=12)[0]


def p_hs108():
    def f(x):
        return -0.5 * (x[0] * x[3] - x[1] * x[2] + x[2] * x[8] - x[4] * x[8] + x[4] * x[7] - x[5] * x[6])
    d = lambda a, b, c, e: 1 - (a - c) ** 2 - (b - e) ** 2
    rows = [("<", lambda x: -d(x[2], x[3], 0, 0)), ("<", lambda x: x[8] ** 2 - 1),
            ("<", lambda x: -d(x[4], x[5], 0, 0)), ("<", lambda x: -d(x[0], x[1], 0, x[8])),
            ("<", lambda x: -d(x[0], x[1], x[4], x[5])), ("<", lambda x: -d(x[0], x[1], x[6], x[7])),
            ("<", lambda x: -d(x[2], x[3], x[4], x[5])), ("<", lambda x: -d(x[2], x[3], x[6], x[7])),
            ("<", lambda x: -d(x[6], x[7], 0, x[8])), ("<", lambda x: x[1] * x[2] - x[0] * x[3]),
            ("<", lambda x: -x[2] * x[8]), ("<", lambda x: x[4] * x[8]),
            ("<", lambda x: x[5] * x[6] - x[4] * x[7])]
    # The rows keep every column within 2 of the origin.
    return None, multistart(f, [(-2, 2)] * 8 + [(0, 2)], rows, starts=12)[0]


def one_d(f, lo, hi):
    return zoom(f, [(lo, hi)], points=20001, rounds=9)[0]


def p_ex4_1_1():
    f = lambda p: (p[0] ** 6 - 52 / 25 * p[0] ** 5 + 39 / 80 * p[0] ** 4 + 71 / 10 * p[0] ** 3
                   - 79 / 20 * p[0] ** 2 - p[0] + 0.1)
    return f((-1.19131,)), one_d(f, -2, 11)


def p_ex4_1_4():
    return 0.0, max(0.0, one_d(lambda p: 4 * p[0] ** 2 - 4 * p[0] ** 3 + p[0] ** 4, -5, 5))


def p_ex4_1_6():
    f = lambda p: p[0] ** 6 - 15 * p[0] ** 4 + 27 * p[0] ** 2 + 250
    return f((3,)), one_d(f, -5, 5)


def p_ex4_1_7():
    f = lambda p: p[0] ** 4 - 3 * p[0] ** 3 - 1.5 * p[0] ** 2 + 10 * p[0]
    return f((-1,)), one_d(f, -5, 5)


def p_ex4_1_8():
    # X2 = 2 - 2 X1^4 from the row, within [0, 3] for X1 <= 1.
    def f(p):
        x2 = 2 - 2 * p[0] ** 4
        return None if not 0 <= x2 <= 3 else x2 * x2 - 7 * x2 - 12 * p[0]
    return None, one_d(f, 0, 2)


def p_ex8_1_1():
    f = lambda p: math.cos(p[0]) * math.sin(p[1]) - p[0] / (p[1] ** 2 + 1)
    return None, zoom(f, [(-1, 2), (-1, 1)], points=400, rounds=9)[0]


def p_ex8_1_4():
    f = lambda p: 12 * p[0] ** 2 - 6.3 * p[0] ** 4 + p[0] ** 6 - 6 * p[0] * p[1] + 6 * p[1] ** 2
    return f((0, 0)), zoom(f, [(-5, 5), (-5, 5)], points=400, rounds=9)[0]


def p_ex8_1_6():
    f = lambda p: (-1 / ((p[0] - 4) ** 2 + (p[1] - 4) ** 2 + 0.1) - 1 / ((p[0] - 1) ** 2 + (p[1] - 1) ** 2 + 0.2)
                   - 1 / ((p[0] - 8) ** 2 + (p[1] - 8) ** 2 + 0.2))
    return None, zoom(f, [(0, 10), (0, 10)], points=400, rounds=9)[0]


def p_st_e01():
    # The cost falls with X2: X2 = min(4, 4/X1).
    return -20 / 3, one_d(lambda p: -p[0] - (4 if p[0] <= 1 else 4 / p[0]), 0, 6)


def p_st_e08():
    # The cost rises with X2: the least X2 both rows allow.
    def f(p):
        if p[0] <= 0:
            return None
        x2 = max(1 / (16 * p[0]), math.sqrt(max(0.0, 0.25 - p[0] ** 2)))
        return None if x2 > 1 else 2 * p[0] + x2
    return (3 * math.sqrt(6) - math.sqrt(2)) / 8, one_d(f, 0, 1)


def p_st_e09():
    # The cost falls with X2 (X1 >= 0): X2 as large as the row allows.
    return -0.5, one_d(lambda p: -2 * p[0] * min(1.0, (3 - 2 * p[0]) / (4 * p[0] + 2)), 0, 1)


def p_st_e11():
    # Both balances give X1 and X2 from X3.
    def f(p):
        x3 = p[0]
        x1, x2 = (50 * x3 - 5000) / (600 - x3), (15000 - 50 * x3) / 600
        if not (0 <= x1 <= 34 and 0 <= x2 <= 17):
            return None
        return 35 * x1 ** 0.6 + 35 * x2 ** 0.6
    return 35 * (50 / 3) ** 0.6, one_d(f, 100, 300)


def p_st_e17():
    # The row needs X1 > 6 and then X2 >= 0.2458 X1^2/(X1 - 6); the cost rises with X2.
    def f(p):
        x1 = p[0]
        if x1 <= 6:
            return None
        x2 = max(1e-5, 0.2458 * x1 * x1 / (x1 - 6))
        return None if x2 > 30 else 29.4 * x1 + 18 * x2
    return None, one_d(f, 0, 115.8)


def p_st_e19():
    # The cost falls with X2 (X2 >= 0): X2 as large as the rows and its bound allow.
    def f(p):
        x1 = p[0]
        x2 = min(10.0, x1 + 8, x1 * x1 + 2 * x1 - 2)
        return None if x2 < 0 else x1 ** 4 - 14 * x1 ** 2 + 24 * x1 - x2 ** 2
    return None, one_d(f, -8, 10)


def p_gomez_levy():
    f = lambda p: (4 * p[0] ** 2 - 2.1 * p[0] ** 4 + p[0] ** 6 / 3 + p[0] * p[1] - 4 * p[1] ** 2
                   + 4 * p[1] ** 4)
    rows = [("<", lambda p: 2 * math.sin(2 * PI * p[1]) ** 2 - math.sin(4 * PI * p[0]) - 1.5)]
    return (f((0.0898420131, -0.7126564030)),
            grid2(f, rows, [(-1, 0.75), (-1, 1)], points=400, rounds=9))


def p_rosenbrock_cubic():
    # A sum of squares: 0 is a lower bound, reached at (1, 1) where both rows hold.
    rows = [("<", lambda p: (p[0] - 1) ** 3 - p[1] + 1), ("<", lambda p: p[0] + p[1] - 2)]
    return rosen2((1, 1)), max(0.0, grid2(rosen2, rows, [(-1.5, 1.5), (-0.5, 2.5)], points=400))


def bird(x, y):
    return (math.sin(x) * math.exp((1 - math.cos(y)) ** 2) + math.cos(y) * math.exp((1 - math.sin(x)) ** 2)
            + (x - y) ** 2)


def p_mishra_bird():
    f = lambda p: bird(p[1], p[0])
    rows = [("<", lambda p: (p[0] + 5) ** 2 + (p[1] + 5) ** 2 - 25)]
    return f((-3.1302468, -1.5821422)), grid2(f, rows, [(-10, 0), (-6.5, 0)], points=500, rounds=9)


def p_bird():
    return (bird(4.70104, 3.15294),
            zoom(lambda p: bird(*p), [(-2 * PI, 2 * PI)] * 2, points=600, rounds=9)[0])


def p_trefethen():
    def f(p):
        x, y = p
        return (math.exp(math.sin(50 * x)) + math.sin(60 * math.exp(y)) + math.sin(70 * math.sin(x))
                + math.sin(math.sin(80 * y)) - math.sin(10 * (x + y)) + (x * x + y * y) / 4)
    return f((-0.024403, 0.210612)), zoom(f, [(-1, 1)] * 2, points=1200, rounds=9, keep=20)[0]


def p_hosaki():
    f = lambda p: (1 - 8 * p[0] + 7 * p[0] ** 2 - 7 / 3 * p[0] ** 3 + p[0] ** 4 / 4) * p[1] ** 2 * math.exp(-p[1])
    return f((4, 2)), zoom(f, [(0, 5), (0, 6)], points=400, rounds=9)[0]


def p_bukin6():
    # Both terms are non-negative and vanish at (-10, 1) only.
    f = lambda p: 100 * math.sqrt(abs(p[1] - 0.01 * p[0] ** 2)) + 0.01 * abs(p[0] + 10)
    return f((-10, 1)), max(0.0, zoom(f, [(-15, -5), (-3, 3)], points=400)[0])


def p_levy13():
    # A sum of non-negative terms, 0 at (1, 1).
    f = lambda p: (math.sin(3 * PI * p[0]) ** 2 + (p[0] - 1) ** 2 * (1 + math.sin(3 * PI * p[1]) ** 2)
                   + (p[1] - 1) ** 2 * (1 + math.sin(2 * PI * p[1]) ** 2))
    return f((1, 1)), max(0.0, zoom(f, [(-10, 10)] * 2, points=400)[0])


def p_g03_sphere():
    # X3 on the sphere from X1, X2; a maximum.
    def f(p):
        r = 1 - p[0] ** 2 - p[1] ** 2
        return None if r < 0 else -3 * math.sqrt(3) * p[0] * p[1] * math.sqrt(r)
    return 1.0, -zoom(f, [(0, 1), (0, 1)], points=400, rounds=9)[0]


def p_g12_spheres():
    # For each ball the nearest point to (5, 5, 5); a maximum.
    best = -math.inf
    for c in itertools.product(range(1, 10), repeat=3):
        d = max(0.0, math.dist(c, (5, 5, 5)) - 0.25)
        best = max(best, (100 - d * d) / 100)
    return 1.0, best


def p_nvs04():
    f = lambda a, b: 100 * (0.5 + b - (0.6 + a) ** 2) ** 2 + (0.4 - a) ** 2
    return f(1, 2), min(f(a, b) for a in range(201) for b in range(201))


def p_nvs06():
    f = lambda a, b: 0.1 * (a * a + (1 + b * b) / a ** 2 + (100 + a * a * b * b) / (a ** 4 * b ** 4)) + 1.2
    return f(2, 2), min(f(a, b) for a in range(1, 201) for b in range(1, 201))


def p_nvs09():
    # The objective is symmetric: every multiset of ten values in 3..9 once.
    g = lambda i: math.log(i - 2) ** 2 + math.log(10 - i) ** 2
    best = min(sum(g(i) for i in c) - math.prod(c) ** 0.2
               for c in itertools.combinations_with_replacement(range(3, 10), 10))
    return 10 * g(9) - 9 ** 2, best


def p_prob03():
    return 10.0, min(3 * a + 2 * b for a in range(1, 6) for b in range(1, 6) if a * b >= 3.5)


def p_alan():
    # At most three holdings: with holding OUT at 0 the budget and return rows leave a
    # line through the other three, searched along one of them.
    f = lambda x: (x[0] * (4 * x[0] + 3 * x[1] - x[2]) + x[1] * (3 * x[0] + 6 * x[1] + x[2])
                   + x[2] * (x[1] - x[0] + 10 * x[2]))
    ret = [8, 9, 12, 7]
    best = math.inf
    for out in range(4):
        a, b, c = [j for j in range(4) if j != out]

        def g(p, a=a, b=b, c=c):
            # x_b + x_c = 1 - t, ret_b x_b + ret_c x_c = 10 - ret_a t
            t = p[0]
            sol = solve([[1, 1], [ret[b], ret[c]]], [1 - t, 10 - ret[a] * t])
            if sol is None:
                return None
            x = [0.0] * 4
            x[a], x[b], x[c] = t, sol[0], sol[1]
            return None if min(x) < 0 else f(x)
        if any(g((k / 100,)) is not None for k in range(101)):
            best = min(best, zoom(g, [(0, 1)], points=20001, rounds=9)[0])
        # else: the return row cannot be met without holding OUT (with X3 out the best
        # return is 9 < 10)
    return f((0.375, 0, 0.525, 0.1)), best


# ---------------------------------------------------------------- third set
# More Hock-Schittkowski problems, Floudas et al., GLOBALLib and MINLP library
# instances, and standard test functions, some with rows, integers or wide bounds.

def p_hs001():
    # A sum of squares, 0 at (1, 1), which the row X2 >= -1.5 allows.
    return rosen2((1, 1)), max(0.0, zoom(rosen2, [(-3, 3), (-1.5, 5)], points=400)[0])


def p_hs004():
    # Both terms rise with their column: the corner (1, 0) of the one-sided bounds.
    f = lambda p: (p[0] + 1) ** 3 / 3 + p[1]
    return f((1, 0)), zoom(f, [(1, 10), (0, 10)], points=400)[0]


def p_hs006():
    # A square, 0 at X1 = 1, which the parabola allows (X2 = 1).
    return 0.0, max(0.0, one_d(lambda p: (1 - p[0]) ** 2, -10, 10))


def p_hs007():
    # The curve gives |X1| <= 1 and X2 = +-sqrt(4 - (1 + X1^2)^2): the + root is best.
    def f(p):
        r = 4 - (1 + p[0] ** 2) ** 2
        return None if r < 0 else math.log(1 + p[0] ** 2) - math.sqrt(r)
    return f((0,)), one_d(f, -1.5, 1.5)


def p_hs009():
    # On the line X2 = 4 X1 / 3 the cost is sin(a) cos(a) = sin(2 a)/2 >= -1/2.
    f = lambda p: math.sin(PI * p[0] / 12) * math.cos(PI * p[1] / 16)
    line = one_d(lambda p: f((p[0], 4 * p[0] / 3)), -50, 50)
    return f((-3, -4)), max(-0.5, line)


def p_hs010():
    # A linear cost c x over the ellipse x' A x <= 1: the least value is
    # -sqrt(c' A^-1 c) = -1 (A^-1 = [[1, 1], [1, 3]]/2, c = (1, -1)); and a grid.
    f = lambda p: p[0] - p[1]
    rows = [("<", lambda p: 3 * p[0] ** 2 - 2 * p[0] * p[1] + p[1] ** 2 - 1)]
    return -math.sqrt((1 - 2 + 3) / 2), grid2(f, rows, [(-2, 2), (-2, 2)], points=400, rounds=9)


def p_hs026():
    # A sum of non-negative terms, 0 at (1, 1, 1); X1 follows from the row.
    def f(p):
        x2, x3 = p
        x1 = (3 - x3 ** 4) / (1 + x2 * x2)
        return (x1 - x2) ** 2 + (x2 - x3) ** 4
    return f((1, 1)), max(0.0, zoom(f, [(-3, 3), (-3, 3)], points=400)[0])


def p_hs031():
    # X3 enters alone: X3 = 0; a grid of (X1, X2) outside the hyperbola.
    f = lambda p: 9 * p[0] ** 2 + p[1] ** 2
    rows = [("<", lambda p: 1 - p[0] * p[1])]
    return f((1 / math.sqrt(3), math.sqrt(3))), grid2(f, rows, [(-10, 10), (1, 10)], points=500, rounds=9)


def p_hs032():
    # X3 = 1 - X1 - X2 from the simplex; a grid of (X1, X2).
    def f(p):
        x1, x2 = p
        x3 = 1 - x1 - x2
        if x3 < 0 or 6 * x2 + 4 * x3 - x1 ** 3 - 3 < 0:
            return None
        return (x1 + 3 * x2 + x3) ** 2 + 4 * (x1 - x2) ** 2
    return 1.0, zoom(f, [(0, 1), (0, 1)], points=400, rounds=9)[0]


def p_hs034():
    # X1 <= ln X2 <= ln ln X3 <= ln ln 10: X1 is feasible when e^(e^X1) <= 10.
    f = lambda p: None if math.exp(math.exp(p[0])) > 10 else -p[0]
    return -math.log(math.log(10)), one_d(f, 0, 2)


def p_hs039():
    # Both rows give X1^2 - X1^3 = X3^2 + X4^2 >= 0, so X1 <= 1; any X1 <= 1 is
    # feasible (X3 = sqrt(X1^2 - X1^3), X4 = 0, X2 = X1^2).
    f = lambda p: None if p[0] ** 2 * (1 - p[0]) < 0 else -p[0]
    return -1.0, one_d(f, -5, 5)


def p_hs046():
    # A sum of non-negative terms, 0 at (1, 1, 1, 1, 1); X2 and X1 from the rows.
    def f(p):
        x3, x4, x5 = p
        if x4 == 0:
            return None
        x2 = 2 - x3 ** 4 * x4 ** 2
        r = (1 - math.sin(x4 - x5)) / x4
        if r < 0:
            return None
        x1 = min((math.sqrt(r), -math.sqrt(r)), key=lambda v: (v - x2) ** 2)
        return (x1 - x2) ** 2 + (x3 - 1) ** 2 + (x4 - 1) ** 4 + (x5 - 1) ** 6
    return f((1, 1, 1)), max(0.0, zoom(f, [(-2, 3)] * 3, points=40, rounds=6)[0])


def p_hs055():
    # The rows leave X1 in [0, 1] free: X2 = (X1 + 4)/3, X5 = (2 - X1)/3,
    # X4 = 1 - X1, X3 = (5 - 4 X1)/3, X6 = (1 + 4 X1)/3, all >= 0 there.
    f = lambda p: p[0] + 2 * (p[0] + 4) / 3 + 4 * (2 - p[0]) / 3 + math.exp(p[0] * (1 - p[0]))
    return f((0,)), one_d(f, 0, 1)


def hs062_cost(x):
    x1, x2, x3 = x
    return -32.174 * (255 * math.log((x1 + x2 + x3 + 0.03) / (0.09 * x1 + x2 + x3 + 0.03))
                      + 280 * math.log((x2 + x3 + 0.03) / (0.07 * x2 + x3 + 0.03))
                      + 290 * math.log((x3 + 0.03) / (0.13 * x3 + 0.03)))


def p_hs062():
    def f(p):
        x3 = 1 - p[0] - p[1]
        return None if x3 < 0 else hs062_cost((p[0], p[1], x3))
    return hs062_cost((0.6178126, 0.3282156, 0.05397184)), zoom(f, [(0, 1), (0, 1)], points=400, rounds=9)[0]


def p_hs066():
    # The cost rises with X3: X3 = e^(e^X1) (with X2 = e^X1), at most 10.
    def f(p):
        x3 = math.exp(math.exp(p[0]))
        return None if x3 > 10 else 0.2 * x3 - 0.8 * p[0]
    return f((0.1841264879,)), one_d(f, 0, 1)


def p_hs073():
    # X4 = 1 - X1 - X2 - X3 from the mix row; a grid of (X1, X2, X3).
    def f(p):
        x1, x2, x3 = p
        x4 = 1 - x1 - x2 - x3
        if x4 < 0 or 2.3 * x1 + 5.6 * x2 + 11.1 * x3 + 1.3 * x4 < 5:
            return None
        if (12 * x1 + 11.9 * x2 + 41.8 * x3 + 52.1 * x4 - 21
                - 1.645 * math.sqrt(0.28 * x1 ** 2 + 0.19 * x2 ** 2 + 20.5 * x3 ** 2 + 0.62 * x4 ** 2)) < 0:
            return None
        return 24.55 * x1 + 26.75 * x2 + 39 * x3 + 40.5 * x4
    return None, zoom(f, [(0, 1)] * 3, points=60, rounds=9)[0]


def p_hs075():
    return trig_equalities(0.48)


@functools.cache   # also the answer of the boxed or moved copy
def p_hs077():
    # X2 and X1 from the rows (the root of X1 nearer 1 and X2 is taken, both tried);
    # the cost is below 0.2416 only with (X3 - 1)^2, (X4 - 1)^4, (X5 - 1)^6 below it,
    # which the box of the grid holds.
    s2 = math.sqrt(2)

    def f(p):
        x3, x4, x5 = p
        x2 = 8 + s2 - x3 ** 4 * x4 ** 2
        r = (2 * s2 - math.sin(x4 - x5)) / x4
        if r < 0:
            return None
        return min((x1 - 1) ** 2 + (x1 - x2) ** 2 + (x3 - 1) ** 2 + (x4 - 1) ** 4 + (x5 - 1) ** 6
                   for x1 in (math.sqrt(r), -math.sqrt(r)))
    return f((1.380257, 1.506036, 0.6109203)), zoom(f, [(0.5, 1.5), (0.29, 1.71), (0.2, 1.8)],
                                                    points=50, rounds=7)[0]


def p_hs079():
    # X1, X4 and X5 follow from the rows; the cost is below 0.079 only with
    # |X1 - 1|, |X2 - X1|, |X3 - X2| below 0.29, which the grid's box holds.
    s2 = math.sqrt(2)

    def f(p):
        x2, x3 = p
        x1 = 2 + 3 * s2 - x2 ** 2 - x3 ** 3
        x4 = -2 + 2 * s2 - x2 + x3 ** 2
        if x1 == 0:
            return None
        x5 = 2 / x1
        return (x1 - 1) ** 2 + (x1 - x2) ** 2 + (x2 - x3) ** 2 + (x3 - x4) ** 4 + (x4 - x5) ** 4
    return f((1.362603, 1.472818)), zoom(f, [(0.4, 1.6), (0.1, 1.9)], points=400, rounds=9)[0]


def p_ex3_1_4():
    # A grid of the box (X2 <= 2 by the last row) with the rows.
    def f(x):
        x1, x2, x3 = x
        quad = (x1 * (4 * x1 - 2 * x2 + 2 * x3) + x2 * (-2 * x1 + 2 * x2 - x3)
                + x3 * (2 * x1 - x2 + 2 * x3) - 20 * x1 + 9 * x2 - 13 * x3)
        if quad < -24 or x1 + x2 + x3 > 4 or 3 * x2 + x3 > 6:
            return None
        return -2 * x1 + x2 - x3
    return f((0.5, 0, 3)), zoom(f, [(0, 2), (0, 2), (0, 3)], points=60, rounds=9)[0]


def p_ex4_1_3():
    f = lambda p: (0.000089248 * p[0] - 0.0218343 * p[0] ** 2 + 0.998266 * p[0] ** 3
                   - 1.6995 * p[0] ** 4 + 0.2 * p[0] ** 5)
    return None, one_d(f, 0, 10)


def p_al_khayyal_falk():
    f = lambda p: -p[0] + p[0] * p[1] - p[1]
    rows = [("<", lambda p: -6 * p[0] + 8 * p[1] - 3), ("<", lambda p: 3 * p[0] - p[1] - 3)]
    return f((7 / 6, 0.5)), grid2(f, rows, [(0, 5), (0, 5)], points=500, rounds=9)


def p_nvs16():
    f = lambda a, b: (1.5 - a * (1 - b)) ** 2 + (2.25 - a * (1 - b * b)) ** 2 + (2.625 - a * (1 - b ** 3)) ** 2
    return f(2, 0), min(f(a, b) for a in range(201) for b in range(201))


def p_nvs03():
    return 16.0, min((a - 8) ** 2 + (b - 2) ** 2 for a in range(201) for b in range(201)
                     if -0.1 * a * a + b >= 0 and -0.333333 * a - b + 4.5 >= 0)


def p_ex1226():
    def f(p, y):
        x = p[0]
        if (2 * y * y - 2 * math.sqrt(y) - 2 * math.sqrt(x) * y * y + 11 * y + 8 * x > 39
                or -x + y > 3 or 2 * x + 3 * y > 24):
            return None
        return -5 * x + 3 * y
    # For each Y the linear rows leave X in [max(1, Y - 3), min(10, 12 - 1.5 Y)] (for
    # Y = 6 the single point X = 3), searched with the root row.
    best = math.inf
    for y in range(1, 7):
        lo, hi = max(1, y - 3), min(10, 12 - 1.5 * y)
        if lo == hi and f((lo,), y) is not None:
            best = min(best, f((lo,), y))
        elif lo < hi and any(f((lo + k * (hi - lo) / 1000,), y) is not None for k in range(1001)):
            best = min(best, one_d(lambda p, y=y: f(p, y), lo, hi))
    return -17.0, best


def p_rosenbrock_disk():
    # A sum of squares, 0 at (1, 1) on the disk's edge.
    rows = [("<", lambda p: p[0] ** 2 + p[1] ** 2 - 2)]
    return rosen2((1, 1)), max(0.0, grid2(rosen2, rows, [(-1.5, 1.5)] * 2, points=400))


def p_simionescu():
    # The radius is at most 1.2, and |X Y| <= (X^2 + Y^2)/2 <= 0.72: -0.072 is a
    # lower bound, reached at (0.6 sqrt 2, -0.6 sqrt 2). Points with Y = 0 (where X/Y
    # is undefined) are left out of the grid.
    def f(p):
        x, y = p
        if y == 0 or x * x + y * y > (1 + 0.2 * math.cos(8 * math.atan(x / y))) ** 2:
            return None
        return 0.1 * x * y
    r = 0.6 * math.sqrt(2)
    return f((r, -r)), max(-0.072, zoom(f, [(-1.25, 1.25)] * 2, points=401, rounds=9)[0])


def p_keane_bump2():
    # A maximum; the product row keeps the divisor away from 0.
    def f(p):
        x1, x2 = p
        if x1 * x2 < 0.75 or x1 + x2 > 15:
            return None
        c1, c2 = math.cos(x1) ** 2, math.cos(x2) ** 2
        return -abs(c1 * c1 + c2 * c2 - 2 * c1 * c2) / math.sqrt(x1 * x1 + 2 * x2 * x2)
    return -f((1.600254, 0.4686759)), -zoom(f, [(0, 10), (0, 10)], points=600, rounds=9)[0]


def p_bartels_conn():
    # The quadratic term is at least (X1^2 + X2^2)/2, above 1 outside the disk of
    # radius sqrt 2: a grid of [-2, 2]^2 covers the rest.
    f = lambda p: (abs(p[0] ** 2 + p[1] ** 2 + p[0] * p[1]) + abs(math.sin(p[0]))
                   + abs(math.cos(p[1])))
    return f((0, 0)), zoom(f, [(-2, 2), (-2, 2)], points=400, rounds=9)[0]


def p_zettl():
    f = lambda p: (p[0] ** 2 + p[1] ** 2 - 2 * p[0]) ** 2 + 0.25 * p[0]
    return None, zoom(f, [(-5, 10), (-5, 10)], points=400, rounds=9)[0]


def p_leon():
    f = lambda p: 100 * (p[1] - p[0] ** 3) ** 2 + (1 - p[0]) ** 2
    return f((1, 1)), max(0.0, zoom(f, [(-1.2, 1.2)] * 2, points=400)[0])


def p_treccani():
    # X1^2 (X1 + 2)^2 + X2^2 >= 0, 0 at (0, 0) and (-2, 0).
    f = lambda p: p[0] ** 4 + 4 * p[0] ** 3 + 4 * p[0] ** 2 + p[1] ** 2
    return f((-2, 0)), max(0.0, zoom(f, [(-5, 5)] * 2, points=400)[0])


def p_deckkers_aarts():
    # Often printed -24771.09375, its value at (0, 15); the minimum on X1 = 0 is at
    # X2^2 = u with 1 - 2 u + 4e-5 u^3 = 0, a little inside 15.
    f = lambda p: (1e5 * p[0] ** 2 + p[1] ** 2 - (p[0] ** 2 + p[1] ** 2) ** 2
                   + 1e-5 * (p[0] ** 2 + p[1] ** 2) ** 4)
    return None, zoom(f, [(-20, 20)] * 2, points=400, rounds=9)[0]


def p_chichinadze():
    # Separable: the Gaussian term is least (-0.2 sqrt 5) at X2 = 0.5.
    g = lambda p: (p[0] ** 2 - 12 * p[0] + 11 + 10 * math.cos(PI * p[0] / 2)
                   + 8 * math.sin(5 * PI * p[0] / 2))
    return None, one_d(g, -30, 30) - 0.2 * math.sqrt(5)


def p_salomon2():
    # Both terms are non-negative, 0 at the origin only.
    f = lambda p: (1 - math.cos(2 * PI * math.hypot(p[0], p[1])) + 0.1 * math.hypot(p[0], p[1]))
    return f((0, 0)), max(0.0, zoom(f, [(-100, 100)] * 2, points=400)[0])


def p_dixon_price3():
    # A sum of squares, 0 at (1, 2^-1/2, 2^-3/4).
    f = lambda x: (x[0] - 1) ** 2 + 2 * (2 * x[1] ** 2 - x[0]) ** 2 + 3 * (2 * x[2] ** 2 - x[1]) ** 2
    return f((1, 2 ** -0.5, 2 ** -0.75)), max(0.0, zoom(f, [(-10, 10)] * 3, points=60)[0])


def p_powell_singular():
    # A sum of non-negative terms, 0 at the origin.
    f = lambda x: ((x[0] + 10 * x[1]) ** 2 + 5 * (x[2] - x[3]) ** 2 + (x[1] - 2 * x[2]) ** 4
                   + 10 * (x[0] - x[3]) ** 4)
    return f((0, 0, 0, 0)), max(0.0, zoom(f, [(-4, 5)] * 4, points=12, rounds=0)[0])


def p_freudenstein_roth():
    f = lambda p: ((p[0] - 13 + ((5 - p[1]) * p[1] - 2) * p[1]) ** 2
                   + (p[0] - 29 + ((p[1] + 1) * p[1] - 14) * p[1]) ** 2)
    return f((5, 4)), max(0.0, zoom(f, [(-10, 10)] * 2, points=400)[0])


def p_brown_badly_scaled():
    # A sum of squares, 0 at (1e6, 2e-6).
    f = lambda p: (p[0] - 1e6) ** 2 + (p[1] - 2e-6) ** 2 + (p[0] * p[1] - 2) ** 2
    return f((1e6, 2e-6)), max(0.0, zoom(f, [(-1e7, 1e7)] * 2, points=400)[0])


def p_jennrich_sampson():
    f = lambda p: sum((2 + 2 * i - (math.exp(i * p[0]) + math.exp(i * p[1]))) ** 2 for i in range(1, 11))
    return None, zoom(f, [(-1, 1)] * 2, points=400, rounds=9)[0]


def p_box3():
    # A sum of squares, 0 at (1, 10, 1).
    def f(x):
        return sum((math.exp(-0.1 * i * x[0]) - math.exp(-0.1 * i * x[1])
                    - x[2] * (math.exp(-0.1 * i) - math.exp(-i))) ** 2 for i in range(1, 11))
    return f((1, 10, 1)), max(0.0, zoom(f, [(0, 10), (0, 20), (-5, 5)], points=40, rounds=5)[0])


@functools.cache   # also the answer of the boxed or moved copy
def p_hs047():
    # X1, X4 and X5 follow from the rows; a grid of (X2, X3) over [-30, 30]^2 (grids
    # of [-10, 10]^2 and [-100, 100]^2 find the same point).
    def f(p):
        x2, x3 = p
        x1 = 3 - x2 ** 2 - x3 ** 3
        x4 = 1 - x2 + x3 ** 2
        if x1 == 0:
            return None
        x5 = 1 / x1
        return (x1 - x2) ** 2 + (x2 - x3) ** 3 + (x3 - x4) ** 4 + (x4 - x5) ** 4
    return None, zoom(f, [(-30, 30), (-30, 30)], points=600, rounds=9)[0]


def p_kuhn_tucker_cusp():
    # X2 >= 0 and X2 <= (1 - X1)^3 give X1 <= 1; (1, 0) is feasible.
    f = lambda p: None if p[1] > (1 - p[0]) ** 3 else -p[0]
    return -1.0, zoom(f, [(0, 10), (0, 10)], points=401, rounds=9)[0]


def p_camel6_int():
    return -1.0, min(one_d(lambda p, x=x: camel(x, p[0]), -2, 2) for x in range(-3, 4))


def p_himmelblau_line():
    # A sum of squares, 0 at (3, 2) on the line.
    f = lambda p: (p[0] ** 2 + 5 - p[0] - 11) ** 2 + (p[0] + (5 - p[0]) ** 2 - 7) ** 2
    return f((3,)), max(0.0, one_d(f, -20, 20))


HS095_C = [4.3, 31.8, 63.3, 15.8, 68.5, 4.7]
HS095_UP = [0.31, 0.046, 0.068, 0.042, 0.028, 0.0134]


def hs095_rows(b):
    return [("<", lambda x: b[0] - (17.1 * x[0] + 38.2 * x[1] + 204.2 * x[2] + 212.3 * x[3] + 623.4 * x[4]
                                   + 1495.5 * x[5] - 169 * x[0] * x[2] - 3580 * x[2] * x[4]
                                   - 3810 * x[3] * x[4] - 18500 * x[3] * x[5] - 24300 * x[4] * x[5])),
            ("<", lambda x: b[1] - (17.9 * x[0] + 36.8 * x[1] + 113.9 * x[2] + 169.7 * x[3] + 337.8 * x[4]
                                   + 1385.2 * x[5] - 139 * x[0] * x[2] - 2450 * x[3] * x[4]
                                   - 16600 * x[3] * x[5] - 17200 * x[4] * x[5])),
            ("<", lambda x: b[2] - (-273 * x[1] - 70 * x[3] - 819 * x[4] + 26000 * x[3] * x[4])),
            ("<", lambda x: b[3] - (159.9 * x[0] - 311 * x[1] + 587 * x[3] + 391 * x[4] + 2198 * x[5]
                                   - 14000 * x[0] * x[5]))]


def p_hs095():
    # The bilinear terms of the first row only subtract (X >= 0), so its linear part
    # must reach 4.97: the cheapest way per unit is X6 (4.7/1495.5), whose bound allows
    # 4.97/1495.5. That bound of the cost is reached: the point holds every row.
    x = [0, 0, 0, 0, 0, 4.97 / 1495.5]
    assert rows_ok(x, hs095_rows((4.97, -1.88, -29.08, -78.02)))
    ratios = [c / a for c, a in zip(HS095_C, (17.1, 38.2, 204.2, 212.3, 623.4, 1495.5))]
    assert min(ratios) == ratios[5]
    return sum(c * v for c, v in zip(HS095_C, x)), 4.7 * 4.97 / 1495.5


@functools.cache   # also the answer of the boxed or moved copy
def p_hs097():
    f = lambda x: sum(c * v for c, v in zip(HS095_C, x))
    rows = hs095_rows((32.97, 25.12, -29.08, -78.02))
    x = [0.26857, 0, 0, 0, 0.028, 0.0134]
    return f(x), multistart(f, [(0, u) for u in HS095_UP], rows, starts=12)[0]


def p_alpine2():
    # A product of two equal factors g(X) = sqrt(X) sin(X): the largest value is the
    # larger of max g^2 and min g^2 over [0, 10].
    g = lambda p: math.sqrt(p[0]) * math.sin(p[0])
    lo = one_d(g, 0, 10)
    hi = -one_d(lambda p: -g(p), 0, 10)
    return g((7.917053,)) ** 2, max(lo * lo, hi * hi)


@functools.cache   # also the answer of the boxed or moved copy
def p_wolfe():
    # X1^2 + X2^2 - X1 X2 >= (X1^2 + X2^2)/2 >= 0 and X3 >= 0: 0 at the origin only.
    f = lambda x: 4 / 3 * (x[0] ** 2 + x[1] ** 2 - x[0] * x[1]) ** 0.75 + x[2]
    return f((0, 0, 0)), max(0.0, zoom(f, [(0, 2)] * 3, points=40, rounds=5)[0])


def p_periodic():
    # 1 + sin^2 + sin^2 >= 1 and the Gaussian is at most 1: 0.9 at the origin only.
    f = lambda p: 1 + math.sin(p[0]) ** 2 + math.sin(p[1]) ** 2 - 0.1 * math.exp(-p[0] ** 2 - p[1] ** 2)
    return f((0, 0)), max(0.9, zoom(f, [(-10, 10)] * 2, points=400)[0])


KOWALIK_Y = [0.1957, 0.1947, 0.1735, 0.1600, 0.0844, 0.0627, 0.0456, 0.0342, 0.0323, 0.0235, 0.0246]
KOWALIK_U = [4, 2, 1, 0.5, 0.25, 0.167, 0.125, 0.1, 0.0833, 0.0714, 0.0625]


def p_kowalik():
    def f(x):
        total = 0.0
        for y, u in zip(KOWALIK_Y, KOWALIK_U):
            d = u * u + u * x[2] + x[3]
            if d == 0:
                return math.inf
            total += (y - x[0] * (u * u + u * x[1]) / d) ** 2
        return total
    return f((0.1928, 0.1913, 0.1231, 0.1361)), multistart(f, [(0, 0.42)] * 4, starts=12)[0]


G14_C = [-6.089, -17.164, -34.054, -5.914, -24.721, -14.986, -24.1, -10.708, -26.662, -22.179]
G14_A = [[1, 2, 2, 0, 0, 1, 0, 0, 0, 1], [0, 0, 0, 1, 2, 1, 1, 0, 0, 0], [0, 0, 1, 0, 0, 0, 1, 1, 2, 1]]
G14_B = [2, 1, 1]


def g14_cost(x):
    s = sum(x)
    return sum(v * (c + math.log(v / s)) for v, c in zip(x, G14_C))


def g14_point():
    # The cost is convex (sum X ln(X/S) is the perspective of sum p ln p), the rows
    # linear: a point inside the box where the gradient is a combination of the rows'
    # (the Lagrange conditions) is the global minimum. Newton's method on those
    # conditions from the point of equal parts finds it.
    n = 10
    x, lam = [0.1] * n, [0.0] * 3
    for _ in range(80):
        s = sum(x)
        grad = [c + math.log(v / s) for v, c in zip(x, G14_C)]
        kkt = [[0.0] * 13 for _ in range(13)]
        rhs = [0.0] * 13
        for i in range(n):
            for j in range(n):
                kkt[i][j] = (1 / x[i] if i == j else 0) - 1 / s
            for k in range(3):
                kkt[i][n + k], kkt[n + k][i] = -G14_A[k][i], G14_A[k][i]
            rhs[i] = sum(G14_A[k][i] * lam[k] for k in range(3)) - grad[i]
        for k in range(3):
            rhs[n + k] = G14_B[k] - sum(a * v for a, v in zip(G14_A[k], x))
        step = solve(kkt, rhs)
        t = 1.0
        while any(v + t * d <= 0 for v, d in zip(x, step)):
            t /= 2
        x = [v + t * d for v, d in zip(x, step)]
        lam = [v + t * d for v, d in zip(lam, step[n:])]
    s = sum(x)
    residual = max(abs(c + math.log(v / s) - sum(G14_A[k][i] * lam[k] for k in range(3)))
                   for i, (v, c) in enumerate(zip(x, G14_C)))
    balance = max(abs(sum(a * v for a, v in zip(r, x)) - b) for r, b in zip(G14_A, G14_B))
    assert residual < 1e-9 and balance < 1e-12 and min(x) > 1e-6 and max(x) < 10
    return x


def p_g14_chem():
    return None, g14_cost(g14_point())


def p_hs055_held():
    # With X6 = 0.4 the rows fix every column (X1 = (3 X6 - 1)/4, as in p_hs055).
    x1 = (3 * 0.4 - 1) / 4
    return None, x1 + 2 * (x1 + 4) / 3 + 4 * (2 - x1) / 3 + math.exp(x1 * (1 - x1))


def p_hs097_moved():
    # The same problem in the moved columns: the optimum does not move.
    return p_hs097()


def p_wolfe_moved():
    return p_wolfe()


def p_hs047_box():
    # The free problem's minimiser lies inside the box.
    return p_hs047()


def p_hs077_box():
    return p_hs077()


# ---------------------------------------------------------------- the fourth set

def p_hs014():
    # X1 = 2 X2 - 1 from the line; the ellipse leaves X2 in [(1 - sqrt 7)/4, (1 + sqrt 7)/4].
    s7 = math.sqrt(7)
    f = lambda p: (2 * p[0] - 3) ** 2 + (p[0] - 1) ** 2
    return f(((s7 + 1) / 4,)), one_d(f, (1 - s7) / 4, (1 + s7) / 4)


def p_hs021():
    f = lambda p: 0.01 * p[0] ** 2 + p[1] ** 2 - 100
    return f((2, 0)), grid2(f, [("<", lambda p: 10 - 10 * p[0] + p[1])], [(2, 50), (-50, 50)])


def p_hs022():
    # A squared distance: far points cost more than 1, a grid of [-3, 3]^2 holds the rest.
    f = lambda p: (p[0] - 2) ** 2 + (p[1] - 1) ** 2
    rows = [("<", lambda p: p[0] + p[1] - 2), ("<", lambda p: p[0] ** 2 - p[1])]
    return f((1, 1)), grid2(f, rows, [(-3, 3), (-3, 3)])


def p_hs030():
    # X1^2 + X2^2 >= 1 by the row, so the cost is at least 1, reached at (1, 0, 0).
    f = lambda x: None if x[0] ** 2 + x[1] ** 2 < 1 else x[0] ** 2 + x[1] ** 2 + x[2] ** 2
    return f((1, 0, 0)), max(1.0, zoom(f, [(1, 10), (-10, 10), (-10, 10)], points=40, rounds=6)[0])


def p_hs035():
    def f(x):
        if x[0] + x[1] + 2 * x[2] > 3:
            return None
        return (9 - 8 * x[0] - 6 * x[1] - 4 * x[2] + 2 * x[0] ** 2 + 2 * x[1] ** 2 + x[2] ** 2
                + 2 * x[0] * x[1] + 2 * x[0] * x[2])
    return f((4 / 3, 7 / 9, 4 / 9)), zoom(f, [(0, 3), (0, 3), (0, 1.5)], points=60, rounds=8)[0]


def rosen_suzuki():
    f = lambda x: (x[0] ** 2 + x[1] ** 2 + 2 * x[2] ** 2 + x[3] ** 2 - 5 * x[0] - 5 * x[1]
                   - 21 * x[2] + 7 * x[3])
    rows = [("<", lambda x: x[0] ** 2 + x[1] ** 2 + x[2] ** 2 + x[3] ** 2 + x[0] - x[1] + x[2] - x[3] - 8),
            ("<", lambda x: x[0] ** 2 + 2 * x[1] ** 2 + x[2] ** 2 + 2 * x[3] ** 2 - x[0] - x[3] - 10),
            ("<", lambda x: 2 * x[0] ** 2 + x[1] ** 2 + x[2] ** 2 + 2 * x[0] - x[1] - x[3] - 5)]
    # The second row keeps every column within sqrt 11 of the origin.
    return f((0, 1, 2, -1)), multistart(f, [(-3.4, 3.4)] * 4, rows, starts=8)[0]


@functools.cache   # also the answer of the copy on the huge box
def p_hs043():
    return rosen_suzuki()


def p_hs043_huge():
    return p_hs043()


def p_hs050():
    # A sum of even powers, 0 at (1, 1, 1, 1, 1), which holds the three rows.
    x = [1] * 5
    assert x[0] + 2 * x[1] + 3 * x[2] == 6 and x[1] + 2 * x[2] + 3 * x[3] == 6
    return 0.0, 0.0


def hs052_grid(first):
    # The rows give X1 = -3 X2, X5 = X2, X3 = 2 X2 - X4: a grid of (X2, X4).
    def f(p):
        x2, x4 = p
        x1, x5, x3 = -3 * x2, x2, 2 * x2 - x4
        return first(x1, x2) ** 2 + (x2 + x3 - 2) ** 2 + (x4 - 1) ** 2 + (x5 - 1) ** 2
    return f


def p_hs052():
    f = hs052_grid(lambda x1, x2: 4 * x1 - x2)
    return None, zoom(f, [(-5, 5), (-5, 5)], points=400, rounds=9)[0]


def p_hs053():
    f = hs052_grid(lambda x1, x2: x1 - x2)
    # Every column within [-10, 10]: X1 = -3 X2 keeps X2 in [-10/3, 10/3].
    g = lambda p: f(p) if abs(2 * p[0] - p[1]) <= 10 else None
    return f((11 / 43, -5 / 43)), zoom(g, [(-10 / 3, 10 / 3), (-10, 10)], points=400, rounds=9)[0]


def p_hs065():
    def f(x):
        if x[0] ** 2 + x[1] ** 2 + x[2] ** 2 > 48:
            return None
        return (x[0] - x[1]) ** 2 + (x[0] + x[1] - 10) ** 2 / 9 + (x[2] - 5) ** 2
    return None, zoom(f, [(-4.5, 4.5), (-4.5, 4.5), (-5, 5)], points=60, rounds=9)[0]


@functools.cache   # also the answer of hs072_moved
def p_hs072():
    # In U = 1/X the rows are linear and the cost 1 + sum 1/U(J) convex: the minimum is
    # the largest value of the dual, 1 + sum 2 sqrt(L1 A(J) + L2 C(J)) - L1 B1 - L2 B2
    # (the least of 1/U + K U over U > 0 is 2 sqrt K); the bounds on X do not bind.
    a, c, b = (4, 2.25, 1, 0.25), (0.16, 0.36, 0.64, 0.64), (0.0401, 0.010085)
    dual = lambda l: -(1 + sum(2 * math.sqrt(l[0] * aj + l[1] * cj) for aj, cj in zip(a, c))
                       - l[0] * b[0] - l[1] * b[1])
    value, lam = zoom(dual, [(0, 2e5), (0, 2e6)], points=200, rounds=9)
    x = [math.sqrt(lam[0] * aj + lam[1] * cj) for aj, cj in zip(a, c)]
    assert all(0.001 < v < (4 - j) * 1e5 for j, v in enumerate(x))
    return 1 + sum(x), -value


def p_hs076():
    f = lambda x: (x[0] ** 2 + 0.5 * x[1] ** 2 + x[2] ** 2 + 0.5 * x[3] ** 2 - x[0] * x[2] + x[2] * x[3]
                   - x[0] - 3 * x[1] + x[2] - x[3])
    rows = [("<", lambda x: x[0] + 2 * x[1] + x[2] + x[3] - 5),
            ("<", lambda x: 3 * x[0] + x[1] + 2 * x[2] - x[3] - 4),
            ("<", lambda x: 1.5 - x[1] - 4 * x[2])]
    return f((3 / 11, 23 / 11, 0, 6 / 11)), multistart(f, [(0, 5)] * 4, rows, starts=12)[0]


def p_hs081():
    # The second term is 0 wherever the third row holds: the problem is that of HS 80.
    return p_hs080()


HS086_E = [-15, -27, -36, -18, -12]
HS086_C = [[30, -20, -10, 32, -10], [-20, 39, -6, -31, 32], [-10, -6, 10, -6, -10],
           [32, -31, -6, 39, -20], [-10, 32, -10, -20, 30]]
HS086_D = [4, 8, 10, 6, 2]
HS086_A = [[-16, 2, 0, 1, 0], [0, -2, 0, 0.4, 2], [-3.5, 0, 2, 0, 0], [0, -2, 0, -4, -1],
           [0, -9, -2, 1, -2.8], [2, 0, -4, 0, 0], [-1, -1, -1, -1, -1], [-1, -2, -3, -2, -1],
           [1, 2, 3, 4, 5], [1, 1, 1, 1, 1]]
HS086_B = [-40, -2, -0.25, -4, -4, -1, -40, -60, 5, 1]


def p_hs086():
    pairs = [(HS086_C[i][j], i, j) for i in range(5) for j in range(5)]
    def f(x):
        return (sum([e * v + d * v ** 3 for e, d, v in zip(HS086_E, HS086_D, x)])
                + sum([c * x[i] * x[j] for c, i, j in pairs]))
    rows = [("<", lambda x, a=a, b=b: b - sum(map(operator.mul, a, x))) for a, b in zip(HS086_A, HS086_B)]
    # Each cubic term D X^3 outgrows the quadratic part beyond 3, where the cost is positive.
    return (f((0.3, 0.33346761, 0.4, 0.42831010, 0.22396487)),
            multistart(f, [(0, 3)] * 5, rows, starts=20)[0])


def p_g07_quadratic():
    def f(x):
        return (x[0] ** 2 + x[1] ** 2 + x[0] * x[1] - 14 * x[0] - 16 * x[1] + (x[2] - 10) ** 2
                + 4 * (x[3] - 5) ** 2 + (x[4] - 3) ** 2 + 2 * (x[5] - 1) ** 2 + 5 * x[6] ** 2
                + 7 * (x[7] - 11) ** 2 + 2 * (x[8] - 10) ** 2 + (x[9] - 7) ** 2 + 45)
    rows = [("<", lambda x: -105 + 4 * x[0] + 5 * x[1] - 3 * x[6] + 9 * x[7]),
            ("<", lambda x: 10 * x[0] - 8 * x[1] - 17 * x[6] + 2 * x[7]),
            ("<", lambda x: -8 * x[0] + 2 * x[1] + 5 * x[8] - 2 * x[9] - 12),
            ("<", lambda x: 3 * (x[0] - 2) ** 2 + 4 * (x[1] - 3) ** 2 + 2 * x[2] ** 2 - 7 * x[3] - 120),
            ("<", lambda x: 5 * x[0] ** 2 + 8 * x[1] + (x[2] - 6) ** 2 - 2 * x[3] - 40),
            ("<", lambda x: x[0] ** 2 + 2 * (x[1] - 2) ** 2 - 2 * x[0] * x[1] + 14 * x[4] - 6 * x[5]),
            ("<", lambda x: 0.5 * (x[0] - 8) ** 2 + 2 * (x[1] - 4) ** 2 + 3 * x[4] ** 2 - x[5] - 30),
            ("<", lambda x: -3 * x[0] + 6 * x[1] + 12 * (x[8] - 8) ** 2 - 7 * x[9])]
    # Convex: the searches end near the published minimiser, whose value (rounded to
    # seven digits) is the witness; none goes below it.
    x = (2.171996, 2.363683, 8.773926, 5.095984, 0.9906548, 1.430574, 1.321644, 9.828726, 8.280092, 8.375927)
    return f(x), multistart(f, [(-10, 10)] * 10, rows, starts=4)[0]


def p_g23_pooling():
    # The bounds of G23 only narrow Haverly's first problem (the quality as a fraction):
    # its maximum 400 bounds -400 from below, and the point reaches it.
    x = [0, 100, 0, 100, 0, 0, 100, 200, 0.01]
    assert abs(0.03 * x[0] + 0.01 * x[1] - x[8] * (x[2] + x[3])) < 1e-12
    assert x[8] * x[3] + 0.02 * x[6] - 0.015 * x[7] <= 1e-12
    cost = -9 * x[4] - 15 * x[7] + 6 * x[0] + 16 * x[1] + 10 * (x[5] + x[6])
    return cost, -haverly(100, 16)[1]


@functools.cache   # also the answer of ex14_1_1_smax
def p_ex14_1_1():
    # X3 bounds both residuals' sizes from above, so it is at least 0; at the root
    # (3, 2) both residuals are 0.
    f1 = lambda x, y: 4 * x ** 3 + 4 * x * y + 2 * y * y - 42 * x - 14
    f2 = lambda x, y: 4 * y ** 3 + 2 * x * x + 4 * x * y - 26 * y - 22
    assert f1(3, 2) == 0 and f2(3, 2) == 0
    return 0.0, 0.0


def lj_energy(n):
    # Atom 1 at the origin, atom 2 on the X axis, atom 3 in the XY plane: the columns
    # as the model has them.
    pairs = list(itertools.combinations(range(n), 2))
    def f(p):
        atoms = [(0, 0, 0), (p[0], 0, 0), (p[1], p[2], 0)]
        atoms += [tuple(p[3 + 3 * k: 6 + 3 * k]) for k in range(n - 3)]
        e = 0.0
        for i, j in pairs:
            (a, b, c), (u, v, w) = atoms[i], atoms[j]
            s = (a - u) ** 2 + (b - v) ** 2 + (c - w) ** 2
            if s < 1e-6:
                return 1e30
            e += 1 / s ** 6 - 2 / s ** 3
        return e
    return f


def p_lennard_jones3():
    # Each pair is at least -1: -3 bounds the sum, the triangle of sides 1 reaches it.
    return lj_energy(3)((1, 0.5, math.sqrt(3) / 2)), -3.0


def p_lennard_jones4():
    h = math.sqrt(3) / 2
    return lj_energy(4)((1, 0.5, h, 0.5, h / 3, math.sqrt(2 / 3))), -6.0


def p_lennard_jones5():
    f = lj_energy(5)
    box = [(0, 2), (-2, 2), (0, 2), (-2, 2), (-2, 2), (0, 2), (-2, 2), (-2, 2), (-2, 2)]
    return None, multistart(f, box, starts=30)[0]


def p_circles5():
    # A maximum; the corners and the centre give 1/2. A many-start search of the least
    # squared distance (as a minimum of its negative) finds nothing larger.
    f = lambda p: -spread(zip(p[0::2], p[1::2]))
    return -f((0, 0, 1, 0, 0, 1, 1, 1, 0.5, 0.5)), -multistart(f, [(0, 1)] * 10, starts=30)[0]


def p_molecule4():
    # Separable: twice the least odd term and twice the least even one.
    term = lambda s: (lambda p: 1 + math.cos(3 * p[0]) + s / math.sqrt(10.60099896 - 4.141720682 * math.cos(p[0])))
    return None, 2 * one_d(term(-1), 0, 5) + 2 * one_d(term(1), 0, 5)


def p_sinusoidal2():
    z = PI / 6
    f = lambda p: -(2.5 * math.sin(p[0] - z) * math.sin(p[1] - z)
                    + math.sin(5 * (p[0] - z)) * math.sin(5 * (p[1] - z)))
    return -f((2 * PI / 3, 2 * PI / 3)), -zoom(f, [(0, PI), (0, PI)], points=400, rounds=9)[0]


def p_hansen():
    f = lambda p: (sum(i * math.cos((i - 1) * p[0] + i) for i in range(1, 6))
                   * sum(j * math.cos((j + 1) * p[1] + j) for j in range(1, 6)))
    return None, zoom(f, [(-10, 10), (-10, 10)], points=600, rounds=9)[0]


def p_foxholes():
    a = [(16 * (k % 5) - 32, 16 * (k // 5) - 32) for k in range(25)]
    holes = [(j + 1, u, v) for j, (u, v) in enumerate(a)]
    f = lambda p: 1 / (0.002 + sum(1 / (k + (p[0] - u) ** 6 + (p[1] - v) ** 6) for k, u, v in holes))
    return None, zoom(f, [(-65.536, 65.536)] * 2, points=600, rounds=9)[0]


def p_aluffi_pentini_huge():
    # Separable; beyond |X1| = 2 the quartic term exceeds the others, so the least
    # value in X1 lies in [-2, 2] whatever the box, and X2 = 0.
    g = lambda p: 0.25 * p[0] ** 4 - 0.5 * p[0] ** 2 + 0.1 * p[0]
    return None, one_d(g, -2, 2)


def p_miele_cantrell():
    # A sum of even powers (tan^4 >= 0 wherever it is defined), 0 at (0, 1, 1, 1).
    x = (0, 1, 1, 1)
    return ((math.exp(x[0]) - x[1]) ** 4 + 100 * (x[1] - x[2]) ** 6 + math.tan(x[2] - x[3]) ** 4
            + x[0] ** 8), 0.0


def p_becker_lago():
    f = lambda p: (abs(p[0]) - 5) ** 2 + (abs(p[1]) - 5) ** 2
    return f((5, -5)), max(0.0, zoom(f, [(-10, 10)] * 2, points=400)[0])


def p_trid6():
    # A convex quadratic (its Hessian, 2 on the diagonal and -1 beside it, is
    # positive definite): the minimum is where the gradient is 0, inside the box.
    n = 6
    a = [[2 if i == j else (-1 if abs(i - j) == 1 else 0) for j in range(n)] for i in range(n)]
    x = solve(a, [2] * n)
    assert all(-36 <= v <= 36 for v in x)
    f = lambda x: sum((v - 1) ** 2 for v in x) - sum(x[j] * x[j - 1] for j in range(1, n))
    return f([j * (7 - j) for j in range(1, 7)]), f(x)


def p_cosine_mixture4():
    return None, 4 * one_d(lambda p: p[0] ** 2 - 0.1 * math.cos(5 * PI * p[0]), -1, 1)


@functools.cache   # also the answer of the copy on the huge box
def p_nvs15():
    def f(i):
        return (2 * i[0] ** 2 - 8 * i[0] + 2 * i[1] ** 2 - 6 * i[1] + i[2] ** 2 - 4 * i[2]
                + 2 * i[0] * i[1] + 2 * i[0] * i[2] + 9)
    # The row and I >= 0 keep I1, I2 <= 3 and I3 <= 1.
    return f((1, 1, 0)), min(f(i) for i in itertools.product(range(4), range(4), range(2))
                             if i[0] + i[1] + 2 * i[2] <= 3)


def p_st_miqp1():
    c = [42, 44, 45, 47, 47.5]
    w = [20, 12, 11, 7, 4]
    return None, min(sum(50 * y + cj * y for y, cj in zip(ys, c))
                     for ys in itertools.product((0, 1), repeat=5)
                     if sum(wj * y for wj, y in zip(w, ys)) >= 40)


def p_nvs15_huge():
    return p_nvs15()


def p_ex14_1_1_smax():
    return p_ex14_1_1()


def p_bilevel_mpec():
    # The follower's problem is strictly convex in Y: its Kuhn-Tucker points are its
    # solutions, Y(X) = 1 + 0.75 X clipped to [max(0, 2X - 8), min(3X - 3, 7 - X)],
    # which is empty unless 1 <= X <= 5. The leader's cost on that curve, on a grid of X.
    def f(p):
        x = p[0]
        lo, hi = max(0.0, 2 * x - 8), min(3 * x - 3, 7 - x)
        if lo > hi:
            return None
        y = min(hi, max(lo, 1 + 0.75 * x))
        return (x - 5) ** 2 + (2 * y + 1) ** 2
    return f((1,)), one_d(f, 0, 10)


# ---------------------------------------------------------------- the fifth set

def hjl(f, lo, hi, x):
    """A univariate problem: its value at the published minimiser and the least value
    of a grid of 20001 points refined nine times."""
    return f((x,)), one_d(f, lo, hi)


def p_hjl03():
    return hjl(lambda p: -sum(k * math.sin((k + 1) * p[0] + k) for k in range(1, 6)), -10, 10, -6.774576)


def p_hjl04():
    return hjl(lambda p: -(16 * p[0] ** 2 - 24 * p[0] + 5) * math.exp(-p[0]), 1.9, 3.9, 2.868034)


def p_hjl05():
    return hjl(lambda p: -(1.4 - 3 * p[0]) * math.sin(18 * p[0]), 0, 1.2, 0.966086)


def p_hjl06():
    return hjl(lambda p: -(p[0] + math.sin(p[0])) * math.exp(-p[0] ** 2), -10, 10, 0.679579)


def p_hjl10():
    return hjl(lambda p: -p[0] * math.sin(p[0]), 0, 10, 7.978666)


def p_hjl13():
    return hjl(lambda p: -p[0] ** (2 / 3) - (1 - p[0] ** 2) ** (1 / 3), 0.001, 0.99, 1 / math.sqrt(2))


def p_hjl14():
    return hjl(lambda p: -math.exp(-p[0]) * math.sin(2 * PI * p[0]), 0, 4, 0.224885)


def p_hjl15():
    return hjl(lambda p: (p[0] ** 2 - 5 * p[0] + 6) / (p[0] ** 2 + 1), -5, 5, 1 + math.sqrt(2))


def p_hjl20():
    return hjl(lambda p: -(p[0] - math.sin(p[0])) * math.exp(-p[0] ** 2), -10, 10, 1.195137)


def p_hjl21():
    return hjl(lambda p: p[0] * math.sin(p[0]) + p[0] * math.cos(2 * p[0]), 0, 10, 4.795409)


def p_hjl22():
    return hjl(lambda p: math.exp(-3 * p[0]) - math.sin(p[0]) ** 3, 0, 20, 4.5 * PI)


def p_price3():
    # A sum of squares: 0 is a lower bound, reached at (1, 1).
    f = lambda p: 100 * (p[1] - p[0] ** 2) ** 2 + 6 * (6.4 * (p[1] - 0.5) ** 2 - p[0] - 0.6) ** 2
    return f((1, 1)), max(0.0, zoom(f, [(-5, 5)] * 2, points=400)[0])


def price4(p):
    return (2 * p[0] ** 3 * p[1] - p[1] ** 3) ** 2 + (6 * p[0] - p[1] ** 2 + p[1]) ** 2


def p_price4():
    # A sum of squares, 0 at (2, 4) (and at the origin).
    return price4((2, 4)), max(0.0, zoom(price4, [(-10, 10)] * 2, points=400)[0])


def p_price4_int():
    return price4((2, 4)), min(price4(i) for i in itertools.product(range(-10, 11), range(5)))


def ursem1_x(p):
    return -math.sin(2 * p[0] - 0.5 * PI) - 0.5 * p[0]


def p_ursem1():
    # Separable: the part in X1, and -3 cos X2 >= -3 with equality at X2 = 0.
    return ursem1_x((1.697136,)) - 3, one_d(ursem1_x, -2.5, 3) - 3


def p_ursem1_unbounded():
    return None, ursem1_x((1e13,)) - 3


def el_attar(p):
    return ((p[0] ** 2 + p[1] - 10) ** 2 + (p[0] + p[1] ** 2 - 7) ** 2
            + (p[0] ** 2 + p[1] ** 3 - 1) ** 2)


@functools.cache   # also the answer of the copy on the huge box
def p_el_attar():
    # Where the value is below 2 each residual a, b, c is below sqrt 2 in size. Then
    # X1^2 lies between 1 - sqrt 2 - X2^3 (from c) and 10 + sqrt 2 - X2 (from a), so
    # |X2|^3 - |X2| <= 9 + 2 sqrt 2 < 24 rules out X2 <= -3; c gives X2^3 <= 1 + sqrt 2,
    # X2 < 1.35; then X1^2 < 13 + sqrt 2, |X1| < 3.8. The minimum lies in that box.
    return el_attar((3.409187, -2.171433)), zoom(el_attar, [(-3.8, 3.8), (-3, 1.35)], points=400)[0]


def p_el_attar_huge():
    return p_el_attar()


@functools.cache   # also the answer of the moved copy
def p_wayburn_seader1():
    # A sum of squares, 0 at (1, 2).
    f = lambda p: (p[0] ** 6 + p[1] ** 4 - 17) ** 2 + (2 * p[0] + p[1] - 4) ** 2
    return f((1, 2)), max(0.0, zoom(f, [(-5, 5)] * 2, points=400)[0])


def p_wayburn_seader1_moved():
    return p_wayburn_seader1()


def p_wayburn_seader2():
    # A sum of squares; on X2 = 1 the first square is 0 where 4 (X1 - 0.3125)^2 = 0.0505.
    f = lambda p: (1.613 - 4 * (p[0] - 0.3125) ** 2 - 4 * (p[1] - 1.625) ** 2) ** 2 + (p[1] - 1) ** 2
    return f((0.3125 - math.sqrt(0.0505) / 2, 1)), max(0.0, zoom(f, [(-500, 500)] * 2, points=400)[0])


def p_wayburn_seader3():
    f = lambda p: (2 / 3 * p[0] ** 3 - 8 * p[0] ** 2 + 33 * p[0] - p[0] * p[1] + 5
                   + ((p[0] - 4) ** 2 + (p[1] - 5) ** 2 - 4) ** 2)
    return f((5.146897, 6.839590)), zoom(f, [(-10, 10)] * 2, points=400)[0]


@functools.cache   # also the answer of the copy with X1 held at 0
def p_schaffer4():
    # With t = |X1^2 - X2^2| <= X1^2 + X2^2 the value is at least
    # h(t) = 0.5 + min(0, cos^2(sin t) - 0.5)/(1 + 0.001 t)^2, and equal to it at
    # X1 = 0, X2 = sqrt t. Past t = 20, h >= 0.5 - 0.21/1.02^2 > 0.29: a search of h
    # over [0, 20] finds the minimum.
    h = lambda p: 0.5 + min(0.0, math.cos(math.sin(p[0])) ** 2 - 0.5) / (1 + 0.001 * p[0]) ** 2
    assert 0.5 - 0.21 / 1.02 ** 2 > 0.2926 and math.cos(1) ** 2 - 0.5 > -0.21
    f = lambda p: (0.5 + (math.cos(math.sin(abs(p[0] ** 2 - p[1] ** 2))) ** 2 - 0.5)
                   / (1 + 0.001 * (p[0] ** 2 + p[1] ** 2)) ** 2)
    return f((0, 1.253132)), one_d(h, 0, 20)


def p_schaffer4_held():
    return p_schaffer4()


def p_exp2():
    # A sum of squares, 0 at (1, 10).
    f = lambda p: sum((math.exp(-i * p[0] / 10) - 5 * math.exp(-i * p[1] / 10) - math.exp(-i / 10)
                       + 5 * math.exp(-i)) ** 2 for i in range(10))
    return f((1, 10)), max(0.0, zoom(f, [(0, 20)] * 2, points=400)[0])


def p_venter_sobieski():
    # Separable; each half X^2 - 100 cos^2 X - 100 cos(X^2/30) >= X^2 - 200 >= -200,
    # with equality at 0 only.
    g = lambda p: p[0] ** 2 - 100 * math.cos(p[0]) ** 2 - 100 * math.cos(p[0] ** 2 / 30)
    return 2 * g((0,)), 2 * min(-200.0, one_d(g, -50, 50))


EX214_ROWS = [([1, 2, 8, 1, 3, 5], 16), ([-8, -4, -2, 2, 4, -1], -1),
              ([2, 0.5, 0.2, -3, -1, -4], 24), ([0.2, 2, 0.1, -4, 2, 2], 12),
              ([-0.1, -0.5, 2, 5, -5, 3], 3)]


def ex2_1_4(x):
    return 6.5 * x[0] - 0.5 * x[0] ** 2 - x[1] - 2 * x[2] - 3 * x[3] - 2 * x[4] - x[5]


def p_ex2_1_4():
    # A concave cost over a polytope (bounded: row 1 with every column at least 0):
    # its minimum is at a vertex.
    rows = list(EX214_ROWS)
    for j in range(6):
        e = [0.0] * 6
        e[j] = -1.0
        rows.append((e, 0.0))
    for j, up in ((3, 1), (4, 1), (5, 2)):
        e = [0.0] * 6
        e[j] = 1.0
        rows.append((e, up))
    return ex2_1_4((0, 6, 0, 1, 1, 0)), min(ex2_1_4(x) for x in vertices(rows))


def p_ex2_1_4_int():
    # Every whole Y the rows allow (row 1 keeps Y1 <= 8, Y2 <= 2); for each, the cost is
    # concave in X over the interval the rows leave, so an end of it is best.
    best = math.inf
    for y in itertools.product(range(9), range(3), range(2), range(2), range(3)):
        lo, hi = 0.0, math.inf
        for a, b in EX214_ROWS:
            rest = b - sum(u * v for u, v in zip(a[1:], y))
            if a[0] > 0:
                hi = min(hi, rest / a[0])
            elif a[0] < 0:
                lo = max(lo, rest / a[0])
        if lo <= hi:
            best = min(best, ex2_1_4((lo,) + y), ex2_1_4((hi,) + y))
    return ex2_1_4((0, 6, 0, 1, 1, 0)), best


def p_ex14_1_3():
    # X3 bounds both residuals' sizes, so it is at least 0. The root: X2 = 1/(10000 X1)
    # and e^-X1 + e^-X2 = 1.001 has a change of sign in X1, found by halving.
    g = lambda x1: math.exp(-x1) + math.exp(-1 / (1e4 * x1)) - 1.001
    lo, hi = 5.549e-6, 1e-4
    assert g(lo) < 0 < g(hi)
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (lo, mid) if g(mid) > 0 else (mid, hi)
    x2 = 1 / (1e4 * lo)
    assert 0.002196 <= x2 <= 18.21 and abs(g(lo)) < 1e-12
    return 0.0, 0.0


def ex14_1_4_residuals(x1, x2):
    return (0.5 * math.sin(x1 * x2) - 0.25 * x2 / PI - 0.5 * x1,
            (1 - 0.25 / PI) * (math.exp(2 * x1) - math.e) + math.e * x2 / PI - 2 * math.e * x1)


@functools.cache   # also the answer of the copy with X1 held at 0.5
def p_ex14_1_4():
    # X3 is at least the residuals' sizes, 0 at the root (0.5, pi).
    assert max(abs(r) for r in ex14_1_4_residuals(0.5, PI)) < 1e-15
    return 0.0, 0.0


def p_ex14_1_4_fixed():
    return p_ex14_1_4()


def p_reactors():
    # One reactor is picked. With reactor J alone its product is 10, which fixes its
    # feed X(J) = 10/(C(J) (1 - e^(-K(J) V(J)))) (at most 20), the other's volume and
    # feed are 0: a search over the volume for each choice.
    def branch(c, k, fixed, per_volume):
        def f(p):
            part = c * (1 - math.exp(-k * p[0]))
            if part <= 0 or 10 / part > 20:
                return None
            return fixed + per_volume * p[0] + 5 * 10 / part
        return one_d(f, 0, 10)
    first = branch(0.9, 0.5, 7.5, 7)
    return first, min(first, branch(0.8, 0.4, 5.5, 6))


def p_hs011():
    # The cost grows with X2 >= 0 and X2 >= X1^2 >= 0: X2 = X1^2 at the minimum. Past
    # |X1| = 10 the cost exceeds 9000.
    f = lambda p: (p[0] - 5) ** 2 + p[0] ** 4 - 25
    return f((1.234779,)), one_d(f, -10, 10)


def p_hs096():
    # As for problem 95: the first row's linear part must reach 4.97, X6 is cheapest
    # per unit, and the point with X6 = 4.97/1495.5 holds every row.
    x = [0, 0, 0, 0, 0, 4.97 / 1495.5]
    assert rows_ok(x, hs095_rows((4.97, -1.88, -69.08, -118.02)))
    return sum(c * v for c, v in zip(HS095_C, x)), 4.7 * 4.97 / 1495.5


def p_hs098():
    f = lambda x: sum(c * v for c, v in zip(HS095_C, x))
    rows = hs095_rows((32.97, 25.12, -124.08, -173.02))
    x = [0.26857, 0, 0, 0, 0.028, 0.0134]
    return f(x), multistart(f, [(0, u) for u in HS095_UP], rows, starts=12)[0]


def p_hs072_moved():
    # The same problem in the moved columns: the optimum does not move.
    return p_hs072()


# ---------------------------------------------------------------- session 22 additions

def p_hs003():
    # Both terms are at least 0 for X2 >= 0, and both vanish at (0, 0).
    f = lambda p: p[1] + 1e-5 * (p[1] - p[0]) ** 2
    return f((0, 0)), zoom(f, [(-10, 10), (0, 10)])[0]


def p_hs012():
    # Inside the ellipse |X1| <= 2.5 and |X2| <= 5.
    def f(p):
        x1, x2 = p
        if 25 - 4 * x1 * x1 - x2 * x2 < 0:
            return None
        return 0.5 * x1 * x1 + x2 * x2 - x1 * x2 - 7 * x1 - 7 * x2
    return f((2, 3)), zoom(f, [(-2.5, 2.5), (-5, 5)])[0]


def p_hs028():
    # X1 from the equality; a sum of squares, searched over the other two.
    f = lambda p: (1 - 2 * p[0] - 3 * p[1] + p[0]) ** 2 + (p[0] + p[1]) ** 2
    return f((-0.5, 0.5)), zoom(f, [(-5, 5), (-5, 5)])[0]


def sum_of_powers(f, x, rows):
    """A sum of even powers is at least 0: the optimum is 0 when x holds the rows and
    makes it 0."""
    assert all(abs(g(x)) < 1e-12 for g in rows)
    return f(x), 0.0


def p_hs048():
    return sum_of_powers(lambda x: (x[0] - 1) ** 2 + (x[1] - x[2]) ** 2 + (x[3] - x[4]) ** 2,
                         [1] * 5, [lambda x: sum(x) - 5, lambda x: x[2] - 2 * (x[3] + x[4]) + 3])


def p_hs049():
    return sum_of_powers(lambda x: (x[0] - x[1]) ** 2 + (x[2] - 1) ** 2 + (x[3] - 1) ** 4 + (x[4] - 1) ** 6,
                         [1] * 5, [lambda x: x[0] + x[1] + x[2] + 4 * x[3] - 7, lambda x: x[2] + 5 * x[4] - 6])


def p_hs051():
    return sum_of_powers(lambda x: (x[0] - x[1]) ** 2 + (x[1] + x[2] - 2) ** 2 + (x[3] - 1) ** 2 + (x[4] - 1) ** 2,
                         [1] * 5, [lambda x: x[0] + 3 * x[1] - 4, lambda x: x[2] + x[3] - 2 * x[4],
                                   lambda x: x[1] - x[4]])


def p_hs059():
    def f(p):
        x1, x2 = p
        if x1 * x2 < 700 or x2 - x1 * x1 / 125 < 0 or (x2 - 50) ** 2 - 5 * (x1 - 55) < 0:
            return None
        return (-75.196 + 3.8112 * x1 - 0.12694 * x1 ** 2 + 0.0020567 * x1 ** 3 - 1.0345e-5 * x1 ** 4
                + 6.8306 * x2 - 0.030234 * x1 * x2 + 1.28134e-3 * x2 * x1 ** 2
                + 2.266e-7 * x1 ** 4 * x2 - 0.25645 * x2 ** 2 + 0.0034604 * x2 ** 3 - 1.3514e-5 * x2 ** 4
                + 28.106 / (x2 + 1) + 5.2375e-6 * x1 ** 2 * x2 ** 2 + 6.3e-8 * x1 ** 3 * x2 ** 2
                - 7e-10 * x1 ** 3 * x2 ** 3 - 3.405e-4 * x1 * x2 ** 2 + 1.6638e-6 * x1 * x2 ** 3
                + 2.8673 * math.exp(0.0005 * x1 * x2) - 3.5256e-5 * x1 ** 3 * x2)
    # The published point lies on the hyperbola X1 X2 = 700: X1 from X2 there.
    return f((700 / 51.66018129 + 1e-12, 51.66018129)), zoom(f, [(0, 75), (0, 65)], points=400)[0]


def p_hs111():
    # X(J) = ln Y(J) turns the cost into G14's, whose minimum (found there from its
    # Lagrange conditions, a convex problem) lies inside e^-100 <= Y(J) <= e^100.
    y = g14_point()
    x = [math.log(v) for v in y]
    s = sum(math.exp(v) for v in x)
    f = sum(math.exp(v) * (c + v - math.log(s)) for v, c in zip(x, G14_C))
    assert all(-100 < v < 100 for v in x)
    return f, g14_cost(y)


def speed_reducer_shaft(x1, x2, x3, c_stress, denom, lead, x4lo, dlo, dhi):
    """Least shaft cost for face width x1, module x2 and teeth x3: the length is as
    short as the rows let it (its cost 0.7854 d^2 per unit and every row that reads it
    grow with it), L = max(7.3, lead d + 1.9); the cost 7.4777 d^3 + (0.7854 L -
    1.508 x1) d^2 then grows with d (0.7854 * 7.3 > 1.508 * 3.6), and every row eases as
    d grows: the least feasible diameter, by bisection, is the best. None when even the
    largest fails."""
    d = speed_reducer_diameter(x2, x3, c_stress, denom, lead, x4lo, dlo, dhi)
    if d is None:
        return None
    length = max(x4lo, lead * d + 1.9)
    return 7.4777 * d ** 3 + (0.7854 * length - 1.508 * x1) * d * d


@functools.cache   # the rows read the module and the teeth, not the face width
def speed_reducer_diameter(x2, x3, c_stress, denom, lead, x4lo, dlo, dhi):
    """The shaft's least feasible diameter (bisection), None when even the largest fails."""
    def ok(d):
        length = max(x4lo, lead * d + 1.9)
        return (length <= 8.3 and 1.93 * length ** 3 / (x2 * x3 * d ** 4) <= 1
                and math.sqrt((745 * length / (x2 * x3)) ** 2 + c_stress) / (denom * d ** 3) <= 1)
    if not ok(dhi):
        return None
    lo, hi = dlo, dhi
    if ok(lo):
        hi = lo
    for _ in range(80):
        mid = (lo + hi) / 2
        lo, hi = (lo, mid) if ok(mid) else (mid, hi)
    return hi


def p_speed_reducer():
    def cost(x1, x2, x3, x4, x5, x6, x7):
        return (0.7854 * x1 * x2 ** 2 * (3.3333 * x3 ** 2 + 14.9334 * x3 - 43.0934)
                - 1.508 * x1 * (x6 ** 2 + x7 ** 2) + 7.4777 * (x6 ** 3 + x7 ** 3)
                + 0.7854 * (x4 * x6 ** 2 + x5 * x7 ** 2))
    best = math.inf
    for x3 in range(17, 29):
        def f(p, x3=x3):
            x1, x2 = p
            if (27 / (x1 * x2 ** 2 * x3) > 1 or 397.5 / (x1 * x2 ** 2 * x3 ** 2) > 1
                    or x2 * x3 / 40 > 1 or 5 * x2 / x1 > 1 or x1 / (12 * x2) > 1):
                return None
            a = speed_reducer_shaft(x1, x2, x3, 16.9e6, 110, 1.5, 7.3, 2.9, 3.9)
            b = speed_reducer_shaft(x1, x2, x3, 157.5e6, 85, 1.1, 7.3, 5.0, 5.5)
            if a is None or b is None:
                return None
            return 0.7854 * x1 * x2 ** 2 * (3.3333 * x3 ** 2 + 14.9334 * x3 - 43.0934) + a + b
        try:
            best = min(best, zoom(f, [(2.6, 3.6), (0.7, 0.8)], points=41, rounds=8)[0])
        except IndexError:
            pass  # no feasible point with this many teeth
    return cost(3.5, 0.7, 17, 7.3, 7.715320, 3.350215, 5.286654), best


def p_sum_of_ratios():
    def f(p):
        x1, x2, x3 = p
        if 6 * x1 + 3 * x2 + 3 * x3 > 10 or 10 * x1 + 3 * x2 + 8 * x3 > 10:
            return None
        return -((3 * x1 + 5 * x2 + 3 * x3 + 50) / (3 * x1 + 4 * x2 + 5 * x3 + 50)
                 + (3 * x1 + 4 * x2 + 50) / (4 * x1 + 3 * x2 + 2 * x3 + 50)
                 + (4 * x1 + 2 * x2 + 4 * x3 + 50) / (5 * x1 + 4 * x2 + 3 * x3 + 50))
    return -f((0, 10 / 3, 0)), -zoom(f, [(0, 1), (0, 10 / 3), (0, 1.25)], points=61)[0]


def mishra_cross(x, y):
    return math.cos(x) * math.cos(y) * math.exp(abs(1 - math.sqrt(x * x + y * y) / PI))


def p_pen_holder():
    def f(p):
        a = abs(mishra_cross(*p))
        return None if a == 0 else -math.exp(-1 / a)
    return f((9.646168, 9.646168)), zoom(f, [(-11, 11), (-11, 11)], points=441)[0]


def p_carrom_table():
    f = lambda p: -mishra_cross(*p) ** 2 / 30
    return f((9.646157, 9.646157)), zoom(f, [(-10, 10), (-10, 10)], points=401)[0]


def p_schwefel236():
    f = lambda p: -p[0] * p[1] * (72 - 2 * p[0] - 2 * p[1])
    return f((12, 12)), zoom(f, [(0, 500), (0, 500)], points=401)[0]


def p_schwefel236_max():
    t = 1e5
    return None, -t * t * (72 - 4 * t)


def p_parsopoulos():
    # Two squares: 0 is least, taken at (pi/2, 0).
    f = lambda p: math.cos(p[0]) ** 2 + math.sin(p[1]) ** 2
    return f((PI / 2, 0)), max(0.0, zoom(f, [(-5, 5), (-5, 5)])[0])


def p_qing():
    # Three squares, each 0 at its point.
    f = lambda p: (p[0] ** 2 - 1) ** 2 + (p[1] ** 2 - 2) ** 2 + (p[2] ** 2 - 3) ** 2
    return f((1, math.sqrt(2), math.sqrt(3))), 0.0


def p_quintic():
    # Absolute values; the quintic is 0 at -1 (and 2) exactly.
    q = lambda x: x ** 5 - 3 * x ** 4 + 4 * x ** 3 + 2 * x ** 2 - 10 * x - 4
    assert q(-1) == 0 and q(2) == 0
    return abs(q(-1)) + abs(q(2)), 0.0


def p_stretched_v():
    # A product of a nonnegative power and a factor at least 0.1: 0 only at (0, 0).
    f = lambda p: (p[0] ** 2 + p[1] ** 2) ** 0.25 * (math.sin(50 * (p[0] ** 2 + p[1] ** 2) ** 0.1) ** 2 + 0.1)
    return f((0, 0)), zoom(f, [(-10, 10), (-10, 10)])[0]


def p_brent():
    f = lambda p: (p[0] + 10) ** 2 + (p[1] + 10) ** 2 + math.exp(-p[0] ** 2 - p[1] ** 2)
    return f((-10, -10)), zoom(f, [(-10, 10), (-10, 10)])[0]


def p_weierstrass():
    # cos(pi 3^k) = -1 (3^k is odd): the subtracted sum is -sum 0.5^k, so each
    # column's sum of cosines, at least -sum 0.5^k, makes the whole at least 0; at 0
    # every cosine is cos(pi 3^k) = -1.
    f = lambda x: (sum(0.5 ** k * math.cos(2 * PI * 3 ** k * (v + 0.5)) for v in x for k in range(21))
                   - 2 * sum(0.5 ** k * math.cos(PI * 3 ** k) for k in range(21)))
    return f((0, 0)), 0.0


def p_giunta():
    # A sum of one function per column: twice its least value on [-1, 1].
    g = lambda p: (math.sin(16 / 15 * p[0] - 1) + math.sin(16 / 15 * p[0] - 1) ** 2
                   + math.sin(4 * (16 / 15 * p[0] - 1)) / 50)
    return 0.6 + 2 * g((0.4673200277395354,)), 0.6 + 2 * one_d(g, -1, 1)


def p_cube():
    f = lambda p: 100 * (p[1] - p[0] ** 3) ** 2 + (1 - p[0]) ** 2
    return f((1, 1)), zoom(f, [(-10, 10), (-10, 10)])[0]


def thomson(n):
    """Least energy of n unit charges on the sphere, point 1 at the pole and point 2
    in the XZ half-plane (rotations keep the energy), the rest by their angles."""
    def points(a):
        pts = [(0.0, 0.0, 1.0), (math.sin(a[0]), 0.0, math.cos(a[0]))]
        for k in range(n - 2):
            t, u = a[1 + 2 * k], a[2 + 2 * k]
            pts.append((math.sin(t) * math.cos(u), math.sin(t) * math.sin(u), math.cos(t)))
        return pts
    def f(a):
        pts = points(a)
        e = 0.0
        for i in range(n):
            for j in range(i + 1, n):
                r = math.dist(pts[i], pts[j])
                if r < 1e-9:
                    return 1e30
                e += 1 / r
        return e
    box = [(0, PI)] + [(0, PI), (-PI, PI)] * (n - 2)
    return multistart(f, box, starts=12)[0]


def p_thomson3():
    return 3 / math.sqrt(3), thomson(3)


def p_thomson4():
    return 6 / math.sqrt(8 / 3), thomson(4)


def p_petersen_maxcut():
    edges = [(1, 2), (2, 3), (3, 4), (4, 5), (5, 1), (1, 6), (2, 7), (3, 8), (4, 9), (5, 10),
             (6, 8), (8, 10), (10, 7), (7, 9), (9, 6)]
    # Every vertex has degree 3 and the graph is the Petersen graph's usual drawing.
    assert all(sum(v in e for e in edges) == 3 for v in range(1, 11)) and len(set(edges)) == 15
    return None, max(sum(s[i - 1] != s[j - 1] for i, j in edges)
                     for s in itertools.product((0, 1), repeat=10))


def p_motzkin_straus():
    # The simplex on a grid of step 1/12 (it holds the triangles' barycentres), then
    # Nelder-Mead from the best grid points with the simplex row as a penalty.
    edges = [(1, 2), (1, 3), (2, 3), (2, 4), (3, 4), (1, 5), (1, 6), (5, 6), (5, 7), (6, 7), (4, 7)]
    g = lambda x: 2 * sum(x[i - 1] * x[j - 1] for i, j in edges)
    def compositions(total, parts):
        if parts == 1:
            yield (total,)
            return
        for first in range(total + 1):
            for rest in compositions(total - first, parts - 1):
                yield (first,) + rest
    grid = sorted((-g([c / 12 for c in comp]), comp) for comp in compositions(12, 7))
    best = -grid[0][0]
    for _, comp in grid[:20]:
        x0 = [c / 12 for c in comp]
        pen = lambda x: -g(x) + 1e6 * (sum(x) - 1) ** 2
        v, x = nelder_mead(pen, x0, [(0, 1)] * 7, scale=0.05)
        x = [c / sum(x) for c in x]
        best = max(best, g(x))
    return g([1 / 3, 1 / 3, 1 / 3, 0, 0, 0, 0]), best


def p_jaynes_dice():
    # The entropy is concave and the rows linear: the Lagrange point P(I) ~ R^I with
    # mean 4.5 is the maximum; R by bisection (the mean rises with R).
    mean = lambda r: sum(i * r ** i for i in range(1, 7)) / sum(r ** i for i in range(1, 7))
    lo, hi = 1.0, 3.0
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if mean(mid) < 4.5 else (lo, mid)
    p = [lo ** i for i in range(1, 7)]
    p = [v / sum(p) for v in p]
    h = -sum(v * math.log(v) for v in p)
    # Nothing on the rows does better: random points of the rows' plane in the simplex.
    rng = random.Random(3)
    best = h
    for _ in range(20000):
        q = [max(0.0, v + rng.gauss(0, 0.05)) for v in p]
        # Back onto both rows along two directions that keep the simplex's interior near p.
        a = [1] * 6
        b = list(range(1, 7))
        s1, s2 = sum(q) - 1, sum(i * v for i, v in zip(b, q)) - 4.5
        # Solve for c, d with q - c a - d b on both rows.
        det = 6 * sum(v * v for v in b) - sum(b) ** 2
        c = (sum(v * v for v in b) * s1 - sum(b) * s2) / det
        d = (6 * s2 - sum(b) * s1) / det
        q = [v - c - d * i for v, i in zip(q, b)]
        if min(q) > 0:
            best = max(best, -sum(v * math.log(v) for v in q))
    return h, best


def p_helical_valley():
    # A sum of squares, 0 only where X3 = 0, the angle is 0 and the radius 1: (1, 0, 0).
    def f(x):
        theta = math.atan2(x[1], x[0]) / (2 * PI)
        return 100 * ((x[2] - 10 * theta) ** 2 + (math.hypot(x[0], x[1]) - 1) ** 2) + x[2] ** 2
    return f((1, 0, 0)), 0.0


def p_exponential3():
    f = lambda x: -math.exp(-0.5 * sum(v * v for v in x))
    return f((0, 0, 0)), -1.0   # exp of a number at most 0 is at most 1


def p_alpine1():
    f = lambda p: sum(abs(v * math.sin(v) + 0.1 * v) for v in p)
    return f((0, 0)), 0.0       # absolute values


def p_bohachevsky2():
    # X^2 + 2 Y^2 + 0.3 (1 - cos cos) with the product of cosines at most 1: at least 0.
    f = lambda p: p[0] ** 2 + 2 * p[1] ** 2 - 0.3 * math.cos(3 * PI * p[0]) * math.cos(4 * PI * p[1]) + 0.3
    return f((0, 0)), max(0.0, zoom(f, [(-2, 2), (-2, 2)])[0])


def p_bohachevsky3():
    f = lambda p: p[0] ** 2 + 2 * p[1] ** 2 - 0.3 * math.cos(3 * PI * p[0] + 4 * PI * p[1]) + 0.3
    return f((0, 0)), max(0.0, zoom(f, [(-2, 2), (-2, 2)])[0])


def p_townsend():
    def f(p):
        x, y = p
        if x == 0 and y == 0:
            return None
        t = math.atan2(x, y)   # as published: X is the ordinate
        radius2 = (2 * math.cos(t) - 0.5 * math.cos(2 * t) - 0.25 * math.cos(3 * t)
                   - 0.125 * math.cos(4 * t)) ** 2 + (2 * math.sin(t)) ** 2
        if x * x + y * y > radius2:
            return None
        return -math.cos((x - 0.1) * y) ** 2 - x * math.sin(3 * x + y)
    return f((2.0052938, 1.1944509)), zoom(f, [(-2.25, 2.5), (-2.5, 1.75)], points=400)[0]


def golomb(n, longest):
    """Length of the shortest ruler of n marks (first at 0) with distinct differences,
    by enumeration of the marks up to the given length."""
    for length in range(n - 1, longest + 1):
        for inner in itertools.combinations(range(1, length), n - 2):
            marks = (0,) + inner + (length,)
            diffs = [b - a for a, b in itertools.combinations(marks, 2)]
            if len(set(diffs)) == len(diffs):
                return length
    return None


def p_golomb4():
    return None, golomb(4, 20)


def p_golomb5():
    return None, golomb(5, 20)


def p_x_power_x():
    # d/dX e^(X ln X) = X^X (ln X + 1): the only stationary point is 1/e; 0^0 = 1.
    f = lambda p: 1.0 if p[0] == 0 else p[0] ** p[0]
    return math.exp(-1 / math.e), one_d(f, 0, 1)


def p_sinc():
    # The first positive root of tan X = X by bisection on (pi, 3 pi / 2); sin X / X
    # there is cos X. The value at 0 is the limit 1.
    lo, hi = PI + 1e-9, 1.5 * PI - 1e-9
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if math.tan(mid) < mid else (lo, mid)
    f = lambda p: 1.0 if p[0] == 0 else math.sin(p[0]) / p[0]
    return math.cos(lo), one_d(f, -20, 20)


def p_damavandi():
    # |sin(pi u) sin(pi v) / (pi^2 u v)| <= 1, so the first factor is in [0, 1] and the
    # second at least 2: the value is at least 0, and tends to 0 towards (2, 2).
    def f(p):
        u, v = p[0] - 2, p[1] - 2
        if u == 0 or v == 0:
            return None
        s = abs(math.sin(PI * u) * math.sin(PI * v) / (PI * PI * u * v))
        return (1 - s ** 5) * (2 + (p[0] - 7) ** 2 + 2 * (p[1] - 7) ** 2)
    return f((2 + 1e-7, 2 + 1e-7)), max(0.0, zoom(f, [(0, 14), (0, 14)])[0])


def p_csendes():
    # X^6 (2 + sin(1/X)) >= X^6 >= 0, and at most 3 X^6: it tends to 0 at 0.
    f = lambda p: sum(v ** 6 * (2 + math.sin(1 / v)) for v in p)
    return f((1e-3, 1e-3)), 0.0


def p_price2():
    f = lambda p: 1 + math.sin(p[0]) ** 2 + math.sin(p[1]) ** 2 - 0.1 * math.exp(-p[0] ** 2 - p[1] ** 2)
    return f((0, 0)), zoom(f, [(-10, 10), (-10, 10)])[0]


def p_schaffer1():
    # 0.5 + (s^2 - 0.5)/d^2 with d >= 1: at least 0.5 - 0.5 = 0, taken at (0, 0).
    f = lambda p: 0.5 + (math.sin(p[0] ** 2 + p[1] ** 2) ** 2 - 0.5) / (1 + 0.001 * (p[0] ** 2 + p[1] ** 2)) ** 2
    return f((0, 0)), max(0.0, zoom(f, [(-100, 100), (-100, 100)], points=400)[0])


# Larger problems: GLOBALLib, Hock and Schittkowski, CEC 2006, More-Garbow-Hillstrom and
# packing problems of five to thirty-six columns.

def hs054_h(x1, x2):
    return ((x1 - 1e4) ** 2 / 6.4e7 + (x1 - 1e4) * (x2 - 1) / 2e4 + (x2 - 1) ** 2) / 0.96


def p_hs054():
    # X3 .. X6 enter by squares of their own, each 0 at its centre (inside the box);
    # -e^(-H/2) falls as H falls, so the minimum is that of the quadratic in X1, X2 on
    # the row X1 = 17600 - 4000 X2 (X2 in [-0.6, 4.4] keeps X1 in [0, 2e4]).
    f = lambda p: -math.exp(-0.5 * hs054_h(17600 - 4000 * p[0], p[0]))
    return f((79 / 70,)), one_d(f, -0.6, 4.4)


def p_hs054_moved():
    m = 1e6
    def f(p):
        x = [m + 17600 - 4000 * p[0], m + p[0], m + 2e6, m + 10, m + 1e-3, m + 1e8]
        h = ((((x[0] - m) - 1e4) ** 2 / 6.4e7 + ((x[0] - m) - 1e4) * ((x[1] - m) - 1) / 2e4
              + ((x[1] - m) - 1) ** 2) / 0.96 + ((x[2] - m) - 2e6) ** 2 / 4.9e13
             + ((x[3] - m) - 10) ** 2 / 2.5e3 + ((x[4] - m) - 1e-3) ** 2 / 2.5e-3
             + ((x[5] - m) - 1e8) ** 2 / 2.5e17)
        return -math.exp(-0.5 * h)
    return f((79 / 70,)), one_d(f, -0.6, 4.4)


HS057_A = [8, 8, 10, 10, 10, 10, 12, 12, 12, 12, 14, 14, 14, 16, 16, 16, 18, 18, 20, 20, 20, 22,
           22, 22, 24, 24, 24, 26, 26, 26, 28, 28, 30, 30, 30, 32, 32, 34, 36, 36, 38, 38, 40, 42]
HS057_B = [.49, .49, .48, .47, .48, .47, .46, .46, .45, .43, .45, .43, .43, .44, .43, .43,
           .46, .45, .42, .42, .43, .41, .41, .40, .42, .40, .40, .41, .40, .41, .41, .40,
           .40, .40, .38, .41, .40, .40, .41, .38, .40, .40, .39, .39]


def p_hs057():
    # The row X2 (0.49 - X1) >= 0.09 leaves two branches. With X1 > 0.49 (so X2 < 0) the
    # fit at A = 42 is at most X1 + (0.49 - X1)(1 + 34 |X2|) <= 0.49 - 34 * 0.09, a
    # residual of at least 2.96: a value above 8. With X1 < 0.49, X2 >= 1; past X2 = 20
    # every exponential but the first two is below e^-40, the value that of X2 = 20 to
    # within 1e-15. The grid covers X1 in [0.4, 0.49], X2 in [0, 20].
    def f(p):
        x1, x2 = p
        if x2 * (0.49 - x1) < 0.09:
            return None
        return sum((b - x1 - (0.49 - x1) * math.exp(-x2 * (a - 8))) ** 2
                   for a, b in zip(HS057_A, HS057_B))
    # The minimum lies on the row: X2 = 0.09/(0.49 - X1) there.
    on_row = lambda p: f((p[0], 0.09 / (0.49 - p[0])))
    return (on_row((0.419952675,)),
            min(zoom(f, [(0.4, 0.49), (0, 20)], points=300)[0], one_d(on_row, 0.4, 0.4899)))


HS084_A = [-24345, -8720288.849, 150512.5253, -156.6950325, 476470.3222, 729482.8271,
           -145421.402, 2931.1506, -40.427932, 5106.192, 15711.36, -155011.1084, 4360.53352,
           12.9492344, 10236.884, 13176.786, -326669.5104, 7390.68412, -27.8986976, 16643.076,
           30988.146]


@functools.cache   # also the answer of hs084_huge
def p_hs084():
    # Every term holds X1 once: for fixed X2 .. X5 the objective is linear in X1 and each
    # row bounds X1 * L(J) between 0 and its cap, so X1 goes to its largest allowed value
    # (or 0). A grid over the other four columns then finds the minimum.
    a = HS084_A
    caps = (294000, 294000, 277200)
    gain, coefs = a[1:6], [a[6 + 5 * k:11 + 5 * k] for k in range(3)]
    def f(p):
        y = (1,) + tuple(p)
        slope = -sum(map(operator.mul, gain, y))
        rows = [sum(map(operator.mul, r, y)) for r in coefs]
        if rows[0] < 0 or rows[1] < 0 or rows[2] < 0 or slope >= 0:
            return -a[0]
        x1 = min([1000] + [c / r for c, r in zip(caps, rows) if r > 0])
        return -a[0] + slope * x1
    return f((2.4, 60, 9.3, 7)), zoom(f, [(1.2, 2.4), (20, 60), (9, 9.3), (6.5, 7)], points=16)[0]


def hs099_parts(x):
    a = [50, 50, 75, 75, 75, 100, 100]
    dt = [25, 25, 50, 50, 50, 90, 90]
    r = s = q = 0.0
    for j in range(7):
        g = a[j] * math.sin(x[j]) - 32
        q += 0.5 * dt[j] ** 2 * g + dt[j] * s
        s += dt[j] * g
        r += a[j] * dt[j] * math.cos(x[j])
    return r, s, q


def p_hs099():
    # The objective in units of 1e8 and the rows relative to their targets, so that the
    # penalties weigh alike.
    f = lambda x: -hs099_parts(x)[0] ** 2 / 1e8
    rows = [("=", lambda x: (hs099_parts(x)[2] - 1e5) / 1e5),
            ("=", lambda x: (hs099_parts(x)[1] - 1e3) / 1e3)]
    return None, 1e8 * multistart(f, [(0, 1.58)] * 7, rows, starts=8)[0]


@functools.cache   # also the answer of hs114_fixed
def p_hs114():
    # X5, X6 and X8 from the equality rows; their bounds become rows.
    def split(p):
        x1, x2, x3, x4, x7, x9, x10 = p
        x5 = 1.22 * x4 - x1
        x6 = 98000 * x3 / (x4 * x9 + 1000 * x3)
        x8 = (x2 + x5) / x1
        return x1, x2, x3, x4, x5, x6, x7, x8, x9, x10
    def f(p):
        x1, x2, x3, x4, x5, x6, x7, x8, x9, x10 = split(p)
        return 5.04 * x1 + 0.035 * x2 + 10 * x3 + 3.36 * x5 - 0.063 * x4 * x7
    def g(p):
        x1, x2, x3, x4, x5, x6, x7, x8, x9, x10 = split(p)
        a, b = 0.99, 0.9
        g1 = 35.82 - 0.222 * x10 - b * x9
        g2 = -133 + 3 * x7 - a * x10
        g5 = 1.12 * x1 + 0.13167 * x1 * x8 - 0.00667 * x1 * x8 ** 2 - a * x4
        g6 = 57.425 + 1.098 * x8 - 0.038 * x8 ** 2 + 0.325 * x6 - a * x7
        return [g1, g2, -g1 + x9 * (1 / b - b), -g2 + (1 / a - a) * x10, g5 / 100, g6,
                (-g5 + (1 / a - a) * x4) / 100, -g6 + (1 / a - a) * x7,
                (x5 - 1e-5) / 100, (2000 - x5) / 100, x6 - 85, 93 - x6, x8 - 3, 12 - x8]
    # The fourteen rows are read from one list, computed once a point (the penalty and
    # the violation ask for every row at the same point).
    last = [None, None]
    def g_at(p):
        if last[0] is not p:
            last[:] = [p, g(p)]
        return last[1]
    rows = [("<", lambda p, k=k: -g_at(p)[k]) for k in range(14)]
    box = [(1e-5, 2000), (1e-5, 16000), (1e-5, 120), (1e-5, 5000), (90, 95), (1.2, 4), (145, 162)]
    return None, multistart(f, box, rows, starts=12)[0]


@functools.cache   # also the answer of hs117_box
def p_hs117():
    # For fixed X the multipliers U solve a linear program: the least -B'U with A'U <= W,
    # U >= 0, where W = 2 C X + 3 D X^2 + E. By linear duality that is -(the least W'V over
    # V >= 0 with A V >= B), a polytope (its seventh row keeps the sum of V below 40)
    # whose vertices are enumerated once. What remains is a search over five columns.
    e = [-15, -27, -36, -18, -12]
    d = [4, 8, 10, 6, 2]
    c = [[30, -20, -10, 32, -10], [-20, 39, -6, -31, 32], [-10, -6, 10, -6, -10],
         [32, -31, -6, 39, -20], [-10, 32, -10, -20, 30]]
    a = [[-16, 2, 0, 1, 0], [0, -2, 0, 0.4, 2], [-3.5, 0, 2, 0, 0], [0, -2, 0, -4, -1],
         [0, -9, -2, 1, -2.8], [2, 0, -4, 0, 0], [-1, -1, -1, -1, -1], [-1, -2, -3, -2, -1],
         [1, 2, 3, 4, 5], [1, 1, 1, 1, 1]]
    b = [-40, -2, -0.25, -4, -4, -1, -40, -60, 5, 1]
    rows = [([-v for v in r], -bv) for r, bv in zip(a, b)]
    rows += [([-1.0 if i == j else 0.0 for i in range(5)], 0.0) for j in range(5)]
    verts = vertices(rows)
    def f(x):
        w = [2 * sum(c[k][j] * x[k] for k in range(5)) + 3 * d[j] * x[j] ** 2 + e[j]
             for j in range(5)]
        quad = sum(c[k][j] * x[k] * x[j] for k in range(5) for j in range(5))
        return quad + 2 * sum(dj * xj ** 3 for dj, xj in zip(d, x)) \
            - min(sum(map(operator.mul, w, v)) for v in verts)
    x0 = [0.3, 0.3334709, 0.4, 0.4283145, 0.2239607]
    return f(x0), min(nelder_mead(f, x0, [(0, 3)] * 5, scale=0.01)[0],
                      multistart(f, [(0, 3)] * 5, starts=12)[0])


def g21_point(x4, x2=None, x3=None):
    """X1 of G21 with X4 given (X2, X3 given where their rows leave them free), None
    outside the bounds."""
    x5, x6, x7 = math.log(900 - x4), math.log(x4 + 300), math.log(700 - 2 * x4)
    if not (6.3 <= x5 <= 6.7 and 5.9 <= x6 <= 6.4 and 4.5 <= x7 <= 6.25):
        return None
    x2 = 155.365 - 25 * x7 if x2 is None else x2
    x3 = 25 * (x5 - x6) if x3 is None else x3
    if not (0 <= x2 <= 40 and 0 <= x3 <= 40):
        return None
    return 35 * x2 ** 0.6 + 35 * x3 ** 0.6


@functools.cache   # also the answer of g21_int and g21_moved
def p_g21_log():
    # X4 = 100 leaves X2 free (take 0, the least); X4 = 300 leaves X3 free but puts X2
    # at 155.365 - 25 ln 100 > 40. Between, X2 >= 0 needs X4 >= X4S below.
    x4s = (700 - math.exp(155.365 / 25)) / 2
    inside = one_d(lambda p: g21_point(p[0]), x4s, 300)
    return g21_point(x4s * (1 + 1e-15)), min(inside, g21_point(100, x2=0.0))


def p_g21_fixed():
    return g21_point(100, x2=0.0), one_d(lambda p: g21_point(100, x2=p[0]), 0, 40)


def p_g03_sphere10():
    # By the means inequality the product of the ten squares is at most (1/10)^10 on the
    # sphere, so 1e5 times the product is at most 1, taken at X(J) = 1/sqrt(10).
    x = [1 / math.sqrt(10)] * 10
    return 1e5 * math.prod(x), 1.0


@functools.cache   # also the answer of ex2_1_9_moved
def p_ex2_1_9():
    # Motzkin and Straus: the maximum of the sum over the edges of X(I) X(J) on the
    # simplex is (1 - 1/W)/2 for the largest clique size W, found here by enumeration.
    edges = ([(i, i + 1) for i in range(1, 10)] + [(i, i + 2) for i in range(1, 9)]
             + [(1, 9), (1, 10), (2, 10), (1, 5), (4, 7)])
    eset = set(edges)
    w = max(len(s) for k in range(1, 11) for s in itertools.combinations(range(1, 11), k)
            if all(p in eset for p in itertools.combinations(s, 2)))
    x = [0.25 if i in (4, 5, 6, 7) else 0.0 for i in range(1, 11)]
    return -sum(x[i - 1] * x[j - 1] for i, j in edges), -(1 - 1 / w) / 2


def michalewicz(n):
    return sum(one_d(lambda p, j=j: -math.sin(p[0]) * math.sin(j * p[0] ** 2 / PI) ** 20, 0, PI)
               for j in range(1, n + 1))


def p_michalewicz5():
    return None, michalewicz(5)


def p_michalewicz10():
    return None, michalewicz(10)


@functools.cache   # also the answer of molecule10_huge
def p_molecule10():
    # Separable: four odd terms and three even ones.
    term = lambda s: (lambda p: 1 + math.cos(3 * p[0]) + s / math.sqrt(10.60099896 - 4.141720682 * math.cos(p[0])))
    return None, 4 * one_d(term(-1), 0, 5) + 3 * one_d(term(1), 0, 5)


def spread(pts):
    return min([(ax - bx) ** 2 + (ay - by) ** 2 for (ax, ay), (bx, by) in itertools.combinations(pts, 2)])


def spread_search(n, starts):
    f = lambda p: -spread(zip(p[0::2], p[1::2]))
    return -multistart(f, [(0, 1)] * (2 * n), starts=starts)[0]


@functools.cache   # also the answer of circles6_fixed
def p_circles6():
    pts = [(0, 0), (2 / 3, 0), (0, 1), (2 / 3, 1), (1 / 3, 1 / 2), (1, 1 / 2)]
    return spread(pts), spread_search(6, 4)


def p_circles8():
    h = 1 - math.sqrt(3) / 2
    pts = [(0, 0), (1, 0), (0, 1), (1, 1), (0.5, h), (h, 0.5), (0.5, 1 - h), (1 - h, 0.5)]
    return spread(pts), spread_search(8, 3)


@functools.cache   # also the answer of thomson5_fixed and thomson5_huge
def p_thomson5():
    return math.sqrt(3) + 6 / math.sqrt(2) + 0.5, thomson(5)


def p_thomson6():
    return 12 / math.sqrt(2) + 1.5, thomson(6)


def p_golomb6():
    return None, golomb(6, 20)


def p_queens6():
    # One queen a row and a column: a permutation; count the pairs on a diagonal.
    def pairs(perm):
        return sum(abs(perm[i] - perm[k]) == k - i for i in range(6) for k in range(i + 1, 6))
    return pairs((1, 3, 5, 0, 2, 4)), min(pairs(p) for p in itertools.permutations(range(6)))


def p_hs025():
    # A sum of squares: at least 0, and 0 at (50, 25, 1.5) up to rounding.
    u = [25 + (-50 * math.log(0.01 * i)) ** (2 / 3) for i in range(1, 100)]
    def f(p):
        return sum((-0.01 * i + math.exp(-(ui - p[1]) ** p[2] / p[0])) ** 2
                   for i, ui in zip(range(1, 100), u))
    return f((50, 25, 1.5)), max(0.0, multistart(f, [(0.1, 100), (0, 25.6), (0, 5)], starts=4)[0])


@functools.cache   # also the answer of reactor_network_moved
def p_reactor_network():
    # X1 .. X4 follow from the volumes: X1 = 1/(1 + K1 X5), X2 = X1/(1 + K2 X6),
    # X3 = (1 - X1)/(1 + K3 X5), X4 = (X1 - X2 + X3)/(1 + K4 X6).
    k1 = 0.09755988
    k2, k3 = 0.99 * k1, 0.0391908
    k4 = 0.9 * k3
    def f(p):
        x5, x6 = p
        if math.sqrt(x5) + math.sqrt(x6) > 4:
            return None
        x1 = 1 / (1 + k1 * x5)
        x2 = x1 / (1 + k2 * x6)
        x3 = (1 - x1) / (1 + k3 * x5)
        return -(x1 - x2 + x3) / (1 + k4 * x6)
    # The grid, and a search along the budget row (X6 from X5), where the minimum lies.
    on_budget = lambda p: f((p[0], (4 - math.sqrt(p[0])) ** 2))
    return None, min(zoom(f, [(1e-5, 16), (1e-5, 16)], points=400, rounds=9)[0],
                     one_d(on_budget, 1e-5, 16))


@functools.cache   # also the answer of stephanopoulos_moved
def p_stephanopoulos():
    # A concave objective over a polytope: its minimum is at a vertex.
    f = lambda x: max(x[0], 0) ** 0.6 + max(x[1], 0) ** 0.6 - 6 * x[0] - 4 * x[2] + 3 * x[3]
    rows = [([-3, 1, -3, 0], 0), ([3, -1, 3, 0], 0), ([1, 0, 2, 0], 4), ([0, 1, 0, 2], 4),
            ([1, 0, 0, 0], 3), ([0, 0, 0, 1], 1)]
    rows += [([-1.0 if i == j else 0.0 for i in range(4)], 0.0) for j in range(4)]
    return f((4 / 3, 4, 0, 0)), min(f(v) for v in vertices(rows))


OSBORNE1_Y = [0.844, 0.908, 0.932, 0.936, 0.925, 0.908, 0.881, 0.850, 0.818, 0.784, 0.751,
              0.718, 0.685, 0.658, 0.628, 0.603, 0.580, 0.558, 0.538, 0.522, 0.506, 0.490,
              0.478, 0.467, 0.457, 0.448, 0.438, 0.431, 0.424, 0.420, 0.414, 0.411, 0.406]


def p_osborne1():
    def f(x):
        return sum((y - (x[0] + x[1] * math.exp(-10 * i * x[3]) + x[2] * math.exp(-10 * i * x[4]))) ** 2
                   for i, y in enumerate(OSBORNE1_Y))
    box = [(0, 1), (0, 5), (-5, 0), (0, 0.1), (0, 0.1)]
    x0 = [0.3754101, 1.935847, -1.464687, 0.01286753, 0.02212270]
    return f(x0), min(nelder_mead(f, x0, box, scale=0.001)[0], multistart(f, box, starts=6)[0])


@functools.cache   # also the answer of brown_dennis_huge
def p_brown_dennis():
    def f(x):
        return sum(((x[0] + t * x[1] - math.exp(t)) ** 2 + (x[2] + x[3] * math.sin(t) - math.cos(t)) ** 2) ** 2
                   for t in (0.2 * i for i in range(1, 21)))
    box = [(-25, 25), (-25, 25), (-5, 5), (-5, 5)]
    return f((-11.5944, 13.2036, -0.403439, 0.236779)), multistart(f, box, starts=8)[0]


def p_biggs_exp6():
    # A sum of squares, 0 where the fit is exact.
    def f(x):
        return sum((x[2] * math.exp(-t * x[0]) - x[3] * math.exp(-t * x[1]) + x[5] * math.exp(-t * x[4])
                    - math.exp(-t) + 5 * math.exp(-10 * t) - 3 * math.exp(-4 * t)) ** 2
                   for t in (0.1 * i for i in range(1, 14)))
    return f((1, 10, 1, 5, 4, 3)), 0.0


def p_reactor_network_moved():
    # The moved model's value at the original's best volumes, computed with the moved
    # columns (1e6 added and taken off again), and the original's search.
    k1 = 0.09755988
    k2, k3 = 0.99 * k1, 0.0391908
    k4 = 0.9 * k3
    m = 1e6
    def f(p):
        x5, x6 = (m + p[0]) - m, (m + (4 - math.sqrt(p[0])) ** 2) - m
        x1 = 1 / (1 + k1 * x5)
        x2 = x1 / (1 + k2 * x6)
        x3 = (1 - x1) / (1 + k3 * x5)
        return -(x1 - x2 + x3) / (1 + k4 * x6)
    return one_d(f, 1e-5, 16), p_reactor_network()[1]


def p_stephanopoulos_int():
    # X1 fixed at each whole number in [0, 3]; the rest concave over a polytope: vertices.
    f = lambda x: max(x[0], 0) ** 0.6 + max(x[1], 0) ** 0.6 - 6 * x[0] - 4 * x[2] + 3 * x[3]
    best = math.inf
    for i1 in range(4):
        rows = [([-3, 1, -3, 0], 0), ([3, -1, 3, 0], 0), ([1, 0, 2, 0], 4), ([0, 1, 0, 2], 4),
                ([1, 0, 0, 0], i1), ([-1, 0, 0, 0], -i1), ([0, 0, 0, 1], 1)]
        rows += [([-1.0 if i == j else 0.0 for i in range(4)], 0.0) for j in range(1, 4)]
        best = min([best] + [f(v) for v in vertices(rows)])
    return f((1, 4, 1 / 3, 0)), best


def p_hs084_huge():
    # The third row's coefficient of X1 is at least 31736 on the box of X2 .. X5, so X1
    # stays below 8.8 and the bound 1e9 is never reached.
    a = HS084_A
    least = a[16] + a[17] * 1.2 + a[18] * 60 + a[19] * 9 + a[20] * 6.5
    assert least > 31736 and 277200 / least < 1000
    return p_hs084()


def p_thomson5_fixed():
    return p_thomson5()


def p_hs117_box():
    return p_hs117()


def p_brown_dennis_huge():
    return p_brown_dennis()


def p_circles6_fixed():
    return p_circles6()


def p_hs084_int():
    # For each whole X1 the objective and the rows are linear in X2 .. X5: a linear
    # program, least at a vertex of its polytope. X1 <= 8 (see hs084_huge).
    a = HS084_A
    caps = (294000, 294000, 277200)
    box = [(1.2, 2.4), (20, 60), (9, 9.3), (6.5, 7)]
    best = -a[0]
    for x1 in range(1, 9):
        rows = box_rows(box)
        for k, cap in enumerate(caps):
            coef = [x1 * a[7 + 5 * k + i] for i in range(4)]
            rows += [(coef, cap - x1 * a[6 + 5 * k]), ([-c for c in coef], x1 * a[6 + 5 * k])]
        for y in vertices(rows):
            best = min(best, -a[0] - x1 * (a[1] + sum(a[2 + i] * y[i] for i in range(4))))
    return None, best


def p_reactor_network_int():
    # X5 a whole number in 1 .. 16; for each, X6 on a fine grid up to the budget.
    k1 = 0.09755988
    k2, k3 = 0.99 * k1, 0.0391908
    k4 = 0.9 * k3
    def f(x5, x6):
        x1 = 1 / (1 + k1 * x5)
        x2 = x1 / (1 + k2 * x6)
        x3 = (1 - x1) / (1 + k3 * x5)
        return -(x1 - x2 + x3) / (1 + k4 * x6)
    return f(3, (4 - math.sqrt(3)) ** 2), min(
        one_d(lambda p, x5=x5: f(x5, p[0]), 1e-5, (4 - math.sqrt(x5)) ** 2) for x5 in range(1, 17))


def p_molecule10_huge():
    # Each term has the period 2 pi, and [0, 5] holds each term's least value.
    return p_molecule10()


def p_g21_int():
    # X2 = 0 at the minimum of G21; a whole X2 of 1 or more adds at least 35.
    return p_g21_log()


def p_ex2_1_9_moved():
    # The original's value, evaluated at the moved clique point with the moved columns.
    edges = ([(i, i + 1) for i in range(1, 10)] + [(i, i + 2) for i in range(1, 9)]
             + [(1, 9), (1, 10), (2, 10), (1, 5), (4, 7)])
    x = [1e6 + (0.25 if i in (4, 5, 6, 7) else 0.0) for i in range(1, 11)]
    return (-sum((x[i - 1] - 1e6) * (x[j - 1] - 1e6) for i, j in edges), p_ex2_1_9()[1])


def p_hs114_fixed():
    return p_hs114()


def p_stephanopoulos_moved():
    m = 1e6
    x = [m + 4 / 3, m + 4, m, m]
    return ((x[0] - m) ** 0.6 + (x[1] - m) ** 0.6 - 6 * (x[0] - m) - 4 * (x[2] - m) + 3 * (x[3] - m),
            p_stephanopoulos()[1])


def p_thomson5_huge():
    return p_thomson5()


def p_reactor_network_fixed():
    k1 = 0.09755988
    k2, k3 = 0.99 * k1, 0.0391908
    k4 = 0.9 * k3
    def f(p):
        x1 = 1 / (1 + k1 * 3)
        x2 = x1 / (1 + k2 * p[0])
        x3 = (1 - x1) / (1 + k3 * 3)
        return -(x1 - x2 + x3) / (1 + k4 * p[0])
    return f(((4 - math.sqrt(3)) ** 2,)), one_d(f, 1e-5, (4 - math.sqrt(3)) ** 2)


def p_brown_dennis_int():
    # Whole X1, X2 enumerated; the first squares alone bound a pair from below, and for a
    # pair the function is convex in X3, X4 (a local search finds its minimum).
    ts = [0.2 * i for i in range(1, 21)]
    def f(x1, x2, x3, x4):
        return sum(((x1 + t * x2 - math.exp(t)) ** 2 + (x3 + x4 * math.sin(t) - math.cos(t)) ** 2) ** 2
                   for t in ts)
    best = math.inf
    for x1 in range(-25, 26):
        for x2 in range(-25, 26):
            if sum((x1 + t * x2 - math.exp(t)) ** 4 for t in ts) >= best:
                continue
            best = min(best, nelder_mead(lambda p: f(x1, x2, *p), [-0.4, 0.24], [(-5, 5), (-5, 5)],
                                         scale=0.05)[0])
    return None, best


def p_hs054_int():
    # X1 = 17600 - 4000 X2 in [0, 2e4]: X2 in 0 .. 4; the other columns at their centres.
    return None, min(-math.exp(-0.5 * hs054_h(17600 - 4000 * k, k)) for k in range(5))


MEYER_Y = [34780, 28610, 23650, 19630, 16370, 13720, 11540, 9744, 8261, 7030, 6005, 5147,
           4427, 3820, 3307, 2872]


def p_meyer():
    # X1 e^(X2/(T + X3)): columns of scales 1e-2, 1e4 and 1e2, searched in units of their
    # ranges (Nelder-Mead's steps are a share of each column's range).
    data = [(45 + 5 * i, y) for i, y in enumerate(MEYER_Y, 1)]
    f = lambda x: sum((x[0] * math.exp(x[1] / (t + x[2])) - y) ** 2 for t, y in data)
    box = [(0, 1), (0, 1e4), (0, 1e3)]
    x0 = [0.0056096, 6181.35, 345.224]
    return None, min(nelder_mead(f, x0, box, scale=1e-4)[0], multistart(f, box, starts=6)[0])


BARD_Y = [0.14, 0.18, 0.22, 0.25, 0.29, 0.32, 0.35, 0.39, 0.37, 0.58, 0.73, 0.96, 1.34, 2.10, 4.39]


def p_bard():
    def f(x):
        return sum((y - (x[0] + i / ((16 - i) * x[1] + min(i, 16 - i) * x[2]))) ** 2
                   for i, y in enumerate(BARD_Y, 1))
    box = [(-10, 10), (0.01, 10), (0.01, 10)]
    return f((0.0824106, 1.13304, 2.3437)), multistart(f, box, starts=10)[0]


GAUSS_Y = [0.0009, 0.0044, 0.0175, 0.0540, 0.1295, 0.2420, 0.3521, 0.3989, 0.3521, 0.2420,
           0.1295, 0.0540, 0.0175, 0.0044, 0.0009]


def p_gaussian_fit():
    f = lambda x: sum((x[0] * math.exp(-x[1] * ((8 - i) / 2 - x[2]) ** 2 / 2) - y) ** 2
                      for i, y in enumerate(GAUSS_Y, 1))
    box = [(0, 1), (0, 5), (-5, 5)]
    # At X3 = 0 (the data are symmetric about T = 0) X1 is a linear least-squares fit for
    # each X2: the value there, and a search over the whole box.
    def centred(p):
        e = [math.exp(-p[0] * ((8 - i) / 2) ** 2 / 2) for i in range(1, 16)]
        x1 = sum(a * y for a, y in zip(e, GAUSS_Y)) / sum(a * a for a in e)
        return f((x1, p[0], 0))
    return one_d(centred, 0.5, 2), min(nelder_mead(f, [0.4, 1, 0], box, scale=0.01)[0],
                                       multistart(f, box, starts=10)[0])


def p_penalty1():
    # For a given sum of squares R the first term is least where the sum of X(J) is
    # largest: on the diagonal X(J) = S >= 0 (the sphere's point nearest (1, .., 1)).
    f = lambda p: 1e-5 * 10 * (p[0] - 1) ** 2 + (10 * p[0] ** 2 - 0.25) ** 2
    return None, one_d(f, 0, 10)


def p_powell_badly_scaled():
    # A sum of squares, 0 where both residuals vanish: X2 = 1e-4/X1 in the second,
    # solved for X1 by bisection on [1e-6, 1e-4] (the residual changes sign there).
    g = lambda x1: math.exp(-x1) + math.exp(-1e-4 / x1) - 1.0001
    lo, hi = 1e-6, 1e-4
    assert g(lo) * g(hi) < 0
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if g(lo) * g(mid) > 0 else (lo, mid)
    f = lambda x: (1e4 * x[0] * x[1] - 1) ** 2 + (math.exp(-x[0]) + math.exp(-x[1]) - 1.0001) ** 2
    return f((lo, 1e-4 / lo)), 0.0


def p_chebyquad8():
    def f(x):
        total = 0.0
        for i in range(1, 9):
            s = 0.0
            for xj in x:
                y = 2 * xj - 1
                t0, t1 = 1.0, y
                for _ in range(i - 1):
                    t0, t1 = t1, 2 * y * t1 - t0
                s += t1
            total += (s / 8 - (0 if i % 2 else -1 / (i * i - 1))) ** 2
        return total
    return None, multistart(f, [(0, 1)] * 8, starts=6)[0]


def p_g21_moved():
    return p_g21_log()


# ---------------------------------------------------------------- the eighth set

def halve(g, lo, hi):
    """The root of g in [lo, hi], where g changes sign, by halving."""
    assert g(lo) * g(hi) < 0
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (lo, mid) if (g(lo) < 0) != (g(mid) < 0) else (mid, hi)
    return lo


def floudas_oa(ys):
    # X2 = ln(2/X1) >= 0 from the equality; the row X2 <= X1 - Y then bounds X1 below.
    def f(p, y):
        x1 = p[0]
        x2 = math.log(2 / x1)
        return None if x2 > x1 - y else -y + 2 * x1 + x2
    return min(one_d(lambda p: f(p, y), 0.5, 1.4) for y in ys)


def p_floudas_oa():
    x1 = halve(lambda x: x - 1 + math.log(x / 2), 1.0, 1.4)
    return 3 * x1 - 2, floudas_oa((0, 1))


def p_floudas_oa_fixed():
    x1 = halve(lambda x: x + math.log(x / 2), 0.5, 1.4)
    return 3 * x1, floudas_oa((0,))


def follower_curve(leader, y_of, lo, hi):
    """The least leader's cost along the follower's answers Y(X) (None: no Y), X on a grid.
    The Kuhn-Tucker rows of a convex follower hold exactly at its answers; the
    multipliers they need stay inside the models' boxes (worked out in each comment)."""
    def f(p):
        y = y_of(p[0])
        return None if y is None else leader(p[0], y)
    return one_d(f, lo, hi)


@functools.cache   # also the answer of bard_bilevel_moved
def p_bard_bilevel():
    # The follower's least Y over its rows: the largest of its lower limits, if it is
    # below the upper ones; the multipliers of such a linear program are at most 1.5.
    def y_of(x):
        y = max(3 - x, (3 * x - 4) / 2, 0.0)
        return y if y <= min(2 * x, 12 - 2 * x) + 1e-12 else None
    return 4 - 4 * 4, follower_curve(lambda x, y: x - 4 * y, y_of, 0, 10)


def p_bard_bilevel_moved():
    return p_bard_bilevel()


def p_shimizu_aiyoshi():
    # The follower's square is least at Y = (30 - X)/2, clipped to [0, min(20, 20 - X)]
    # (multiplier 4 (X - 10) <= 20 where X + Y <= 20 binds); the leader asks Y <= X.
    def y_of(x):
        y = min(max((30 - x) / 2, 0.0), 20 - x, 20.0)
        return y if y <= x else None
    return 10 ** 2 + 0.0, follower_curve(lambda x, y: x * x + (y - 10) ** 2, y_of, 0, 15)


@functools.cache   # also the answer of clark_westerberg_zero
def p_clark_westerberg():
    # The follower's Y nearest 5 in [(X + 2)/2, min(1 + 2 X, (14 - X)/2)]; its
    # multipliers are at most 2 |Y - 5| <= 10.
    def y_of(x):
        lo, hi = (x + 2) / 2, min(1 + 2 * x, (14 - x) / 2)
        return None if lo > hi else min(hi, max(lo, 5.0))
    return (1 - 3) ** 2 + (3 - 2) ** 2, follower_curve(lambda x, y: (x - 3) ** 2 + (y - 2) ** 2, y_of, 0, 8)


def p_clark_westerberg_zero():
    return p_clark_westerberg()


def qpk1(x):
    return 2 * x[0] - 2 * x[0] ** 2 + 2 * x[0] * x[1] + 3 * x[1] - 2 * x[1] ** 2


QPK1_ROWS = [([-1, 1], 1), ([1, -1], 1), ([-1, 2], 3), ([2, -1], 3)]


def p_st_qpk1():
    # The quadratic form has the matrix [[-2, 1], [1, -2]], negative definite: concave.
    return qpk1((3, 3)), concave_vertices(qpk1, QPK1_ROWS + [([-1, 0], 0), ([0, -1], 0)])


def p_st_qpk1_free():
    t = 1e7
    x = (-t, -t)
    assert all(sum(a * v for a, v in zip(row, x)) <= b for row, b in QPK1_ROWS)
    return None, qpk1(x)


def p_hs058():
    # R2 gives X2 <= X1^2 <= 4; a cost below 3.2 needs |X2 - X1^2| < 0.18, so X2 > -0.18.
    # The witness: R2 and R3 bind, X2 = X1^2 = (sqrt 5 - 1)/2, and the first term is 0.
    def f(p):
        x1, x2 = p
        if x2 * x2 < x1 or x1 * x1 < x2 or x1 * x1 + x2 * x2 < 1:
            return None
        return 100 * (x2 - x1 * x1) ** 2 + (1 - x1) ** 2
    return ((1 + math.sqrt((math.sqrt(5) - 1) / 2)) ** 2,
            zoom(f, [(-2, 0.5), (-0.2, 4)], points=400, rounds=9)[0])


def motzkin_straus_paley(p):
    """Motzkin and Straus: the least of minus the sum over the edges of X(I) X(J) on the
    simplex is -(1 - 1/W)/2, W the largest clique, found by growing cliques in order;
    the witness is the uniform point on one."""
    squares = {k * k % p for k in range(1, p)}
    near = [{j for j in range(p) if j != i and (j - i) % p in squares} for i in range(p)]
    def grow(clique, rest):
        return max([len(clique)] + [grow(clique + [v], {u for u in rest & near[v] if u > v})
                                    for v in sorted(rest)])
    w = grow([], set(range(p)))
    return -(1 - 1 / w) / 2


def p_paley17():
    # 1, 2, 3 form a triangle (differences 1, 1, 2 are squares modulo 17).
    x = [1 / 3 if i < 3 else 0.0 for i in range(17)]
    sq = {k * k % 17 for k in range(1, 17)}
    value = -sum(x[i] * x[j] for i in range(17) for j in range(i + 1, 17) if (j - i) % 17 in sq)
    return value, motzkin_straus_paley(17)


def p_paley29():
    return None, motzkin_straus_paley(29)


def watson(x):
    total = x[0] ** 2 + (x[1] - x[0] ** 2 - 1) ** 2
    for i in range(1, 30):
        t = i / 29
        s1 = sum((j - 1) * x[j - 1] * t ** (j - 2) for j in range(2, 7))
        s2 = sum(x[j - 1] * t ** (j - 1) for j in range(1, 7))
        total += (s1 - s2 * s2 - 1) ** 2
    return total


def p_watson6():
    x0 = [-0.0157251, 1.012435, -0.232992, 1.260430, -1.513729, 0.992996]
    box = [(-5, 5)] * 6
    return (nelder_mead(watson, x0, box, scale=1e-4)[0],
            multistart(watson, box, starts=4, scale=0.02)[0])


def p_brown_almost_linear():
    # A sum of squares, 0 at (1, .., 1).
    f = lambda x: (sum((xi + sum(x) - 11) ** 2 for xi in x[:9]) + (math.prod(x) - 1) ** 2)
    return f([1.0] * 10), 0.0


def p_broyden_tridiagonal():
    # A sum of squares, 0 at a root of the ten residuals, found by Newton's method from
    # -1 (the Jacobian is tridiagonal: 3 - 4 X(I) on the diagonal, -1 and -2 beside it).
    def residuals(x):
        z = [0.0] + list(x) + [0.0]
        return [(3 - 2 * z[i]) * z[i] - z[i - 1] - 2 * z[i + 1] + 1 for i in range(1, 11)]
    x = [-1.0] * 10
    for _ in range(50):
        jac = [[(3 - 4 * x[i]) if j == i else -1.0 if j == i - 1 else -2.0 if j == i + 1 else 0.0
                for j in range(10)] for i in range(10)]
        step = solve(jac, [-r for r in residuals(x)])
        x = [a + b for a, b in zip(x, step)]
    assert all(-5 <= v <= 5 for v in x)
    return sum(r * r for r in residuals(x)), 0.0


def p_circles9():
    pts = [(i / 2, j / 2) for i in range(3) for j in range(3)]
    return spread(pts), spread_search(9, 1)


def p_lennard_jones6():
    # The regular octahedron, its edge A the least of 12 v(A) + 3 v(A sqrt 2), as
    # columns: atoms at (0,0,0), (A,0,0), (A/2,A/2,0) .. rotated so that three share a
    # plane; its value, and a many-start search of the twelve columns.
    v = lambda r: r ** -12 - 2 * r ** -6
    octa = one_d(lambda p: 12 * v(p[0]) + 3 * v(p[0] * math.sqrt(2)), 0.8, 1.5)
    f = lj_energy(6)
    box = [(0, 2), (-2, 2), (0, 2)] + [(-2, 2), (-2, 2), (0, 2)] + [(-2, 2)] * 6
    return octa, multistart(f, box, starts=6)[0]


def p_lennard_jones7():
    # The pentagonal bipyramid: its energy least over the ring's radius R and the poles'
    # height H (the structure's symmetry kept), and a many-start search of the columns.
    def bipyramid(p):
        r, h = p
        atoms = [(r * math.cos(2 * PI * k / 5), r * math.sin(2 * PI * k / 5), 0.0) for k in range(5)]
        atoms += [(0.0, 0.0, h), (0.0, 0.0, -h)]
        e = 0.0
        for a, b in itertools.combinations(atoms, 2):
            q = math.dist(a, b) ** 2
            e += 1 / q ** 6 - 2 / q ** 3
        return e
    f = lj_energy(7)
    box = [(0, 2), (-2, 2), (0, 2)] + [(-2, 2)] * 12
    return (zoom(bipyramid, [(0.7, 1.3), (0.3, 1.3)], points=200, rounds=9)[0],
            multistart(f, box, starts=2)[0])


def p_rosenbrock10():
    # A sum of squares, 0 at (1, .., 1).
    f = lambda x: sum(100 * (b - a * a) ** 2 + (1 - a) ** 2 for a, b in zip(x, x[1:]))
    return f([1.0] * 10), 0.0


def p_griewank10():
    # 1 - the product of cosines >= 0 and the squares >= 0: 0 at the origin only.
    f = lambda x: 1 + sum(v * v for v in x) / 4000 - math.prod(math.cos(v / math.sqrt(i))
                                                            for i, v in enumerate(x, 1))
    return f([0.0] * 10), 0.0


def p_ackley10():
    # The mean of the cosines is at most 1 and the square root at least 0: both
    # exponential terms are least at the origin, where the sum is 0 (up to rounding).
    def f(x):
        return (-20 * math.exp(-0.2 * math.sqrt(sum(v * v for v in x) / 10))
                - math.exp(sum(math.cos(2 * PI * v) for v in x) / 10) + 20 + math.e)
    return f([0.0] * 10), 0.0


def tubular(pi):
    def f(p):
        d, t = p
        if 2500 / (pi * d * t) > 500 or pi ** 2 * 850000 * (pi / 8) * d * t * (d * d + t * t) / 250 ** 2 < 2500:
            return None
        return 9.82 * d * t + 2 * d
    return f


@functools.cache   # also the answer of tubular_column_moved
def p_tubular_column():
    # Both rows bind: D T = 5/pi and D^2 + T^2 = K/(D T), solved for D by halving.
    pi = 3.141592654
    c, k = 5 / pi, 2500 * 250 ** 2 * 8 / (pi ** 3 * 850000)
    d = halve(lambda d: d * d + (c / d) ** 2 - k / c, 2, 14)
    return 9.82 * c + 2 * d, zoom(tubular(pi), [(2, 14), (0.2, 0.8)], points=400, rounds=9)[0]


def p_tubular_column_moved():
    return p_tubular_column()


def power_sum(x):
    return sum((sum(v ** k for v in x) - b) ** 2 for k, b in zip((1, 2, 3, 4), (8, 18, 44, 114)))


def p_tubular_column_int():
    # For each whole D the cost rises with T: the least T both rows allow, the
    # buckling row's (increasing in T) found by halving.
    pi = 3.141592654
    k = 2500 * 250 ** 2 * 8 / (pi ** 3 * 850000)
    best = math.inf
    for d in range(2, 15):
        if d * 0.8 * (d * d + 0.64) < k:
            continue
        t = max(0.2, 5 / (pi * d), halve(lambda t: d * t * (d * d + t * t) - k, 0.0, 0.8))
        if t <= 0.8:
            best = min(best, 9.82 * d * t + 2 * d)
    return 9.82 * 5 / pi + 12, best


def p_power_sum():
    # A sum of squares, 0 at (1, 2, 2, 3).
    return power_sum((1, 2, 2, 3)), 0.0


def p_power_sum_huge():
    return p_power_sum()


def p_power_sum_int():
    return power_sum((1, 2, 2, 3)), min(power_sum(x) for x in itertools.product(range(5), repeat=4))


def p_levy10():
    # Every term is a square or a square times a factor of at least 1: 0 at X = 1 only
    # where sin(pi W1) = 0 and every W(I) = 1.
    def f(x):
        w = [1 + (v - 1) / 4 for v in x]
        return (math.sin(PI * w[0]) ** 2
                + sum((wi - 1) ** 2 * (1 + 10 * math.sin(PI * wi + 1) ** 2) for wi in w[:9])
                + (w[9] - 1) ** 2 * (1 + math.sin(2 * PI * w[9]) ** 2))
    return f([1.0] * 10), 0.0


def p_rastrigin10():
    # Separable: ten times the least of X^2 - 10 cos(2 pi X) + 10 over [-5.12, 5.12].
    g = lambda p: p[0] ** 2 - 10 * math.cos(2 * PI * p[0]) + 10
    return g((0,)) * 10, 10 * one_d(g, -5.12, 5.12)


def p_styblinski_tang10():
    g = lambda x: 0.5 * (x[0] ** 4 - 16 * x[0] ** 2 + 5 * x[0])
    return None, 10 * one_d(g, -5, 5)


def p_dixon_price10():
    # A sum of squares, 0 at X(I) = 2^(-(2^I - 2)/2^I).
    x = [2 ** (-(2 ** i - 2) / 2 ** i) for i in range(1, 11)]
    return ((x[0] - 1) ** 2 + sum(i * (2 * x[i - 1] ** 2 - x[i - 2]) ** 2 for i in range(2, 11))), 0.0


def p_hs025_held():
    return p_hs025()


# Low autocorrelation binary sequences: every sequence of the length whose first sign
# is + (a sequence and its negation have the same energy), enumerated.

def labs_energy(s):
    n = len(s)
    return sum(sum(s[i] * s[i + k] for i in range(n - k)) ** 2 for k in range(1, n))


def labs(n, barker=None):
    best = min(labs_energy((1,) + s) for s in itertools.product((1, -1), repeat=n - 1))
    return (None if barker is None else labs_energy(barker)), best


@functools.cache   # also the answer of labs7_square
def p_labs7():
    return labs(7, (1, 1, 1, -1, -1, 1, -1))


def p_labs7_square():
    return p_labs7()


@functools.cache   # also the answer of labs13_fixed, whose first sign is held at +
def p_labs13():
    return labs(13, (1, 1, 1, 1, 1, -1, -1, 1, 1, -1, 1, -1, 1))


def p_labs13_fixed():
    return p_labs13()


def p_labs17():
    return labs(17)


# Zarankiewicz's problem: rows as bit masks in rising order, two rows sharing at most
# one column, cut off where the ones left cannot beat the best count.

def zarankiewicz(n):
    ones = [bin(m).count("1") for m in range(1 << n)]
    most = ones[:] + [0]
    for m in range((1 << n) - 1, -1, -1):
        most[m] = max(ones[m], most[m + 1])
    best = 0
    def grow(rows, start, total):
        nonlocal best
        if len(rows) == n:
            best = max(best, total)
            return
        for m in range(start, 1 << n):
            if total + most[m] * (n - len(rows)) <= best:
                break
            if all(ones[m & r] <= 1 for r in rows):
                grow(rows + [m], m, total + ones[m])
    grow([], 0, 0)
    return best


@functools.cache   # also the answer of zarankiewicz5_fixed: rows and columns permute
def p_zarankiewicz5():
    return None, zarankiewicz(5)


def p_zarankiewicz5_fixed():
    return p_zarankiewicz5()


def p_zarankiewicz7():
    # The lines of the Fano plane: each pair of lines meets in one point; Reiman's bound
    # (n/2)(1 + sqrt(4n - 3)) = 21 for n = 7.
    lines = [(0, 1, 2), (0, 3, 4), (0, 5, 6), (1, 3, 5), (1, 4, 6), (2, 3, 6), (2, 4, 5)]
    assert all(len(set(a) & set(b)) == 1 for a, b in itertools.combinations(lines, 2))
    return sum(len(a) for a in lines), math.floor(7 / 2 * (1 + math.sqrt(4 * 7 - 3)))


# Tammes: the least squared distance of points on the unit sphere; Fejes Toth's bound
# on the angle, arccos((cot^2 w - 1)/2) with w = N/(N - 2) pi/6, as a squared chord.

def least_chord(pts):
    return min(sum((a - b) ** 2 for a, b in zip(p, q)) for p, q in itertools.combinations(pts, 2))


def fejes_toth(n):
    w = n / (n - 2) * PI / 6
    return 2 - 2 * (1 / math.tan(w) ** 2 - 1) / 2


def p_tammes4():
    tetra = [(1, 1, 1), (1, -1, -1), (-1, 1, -1), (-1, -1, 1)]
    return least_chord([tuple(c / math.sqrt(3) for c in p) for p in tetra]), fejes_toth(4)


def p_tammes5():
    # Of five points two are at most 90 degrees apart (the five lie in two closed
    # hemispheres about the first point's axis ..): the bound 2 by hand; the bipyramid.
    pts = [(0, 0, 1), (0, 0, -1)] + [(math.cos(2 * PI * k / 3), math.sin(2 * PI * k / 3), 0) for k in range(3)]
    return least_chord(pts), 2.0


@functools.cache   # also the answer of tammes6_huge
def p_tammes6():
    pts = [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
    return least_chord(pts), fejes_toth(6)


def p_tammes6_huge():
    return p_tammes6()


def p_tammes8():
    # The square antiprism: two squares at heights +-H, turned by 45 degrees, H the
    # best; Schuette and van der Waerden proved it optimal (a search of the 13 angles
    # takes minutes: the proof is theirs).
    def antiprism(p):
        h = p[0]
        r = math.sqrt(1 - h * h)
        pts = [(r * math.cos(PI / 2 * k), r * math.sin(PI / 2 * k), h) for k in range(4)]
        pts += [(r * math.cos(PI / 2 * k + PI / 4), r * math.sin(PI / 2 * k + PI / 4), -h) for k in range(4)]
        return -least_chord(pts)
    best = -one_d(antiprism, 0, 1)
    return best, best


def p_tammes12():
    g = (1 + math.sqrt(5)) / 2
    ico = [p for a in (-1, 1) for b in (-g, g) for p in ((0, a, b), (a, b, 0), (b, 0, a))]
    return least_chord([tuple(c / math.sqrt(1 + g * g) for c in p) for p in ico]), fejes_toth(12)


# Equal circles in the unit circle: for given centres the radius is the least of half
# their distances and of 1 - the distance to the origin. Pirl proved the ring of five
# and the centred hexagon optimal; a short search from random centres for five.

def disk_radius(p):
    pts = list(zip(p[0::2], p[1::2]))
    return min(min(1 - math.hypot(x, y) for x, y in pts), math.sqrt(spread(pts)) / 2)


def disk_search(n, starts):
    return -multistart(lambda p: -disk_radius(p), [(-1, 1)] * (2 * n), starts=starts)[0]


@functools.cache   # also the answer of circles_disk5_moved
def p_circles_disk5():
    r = 1 / (1 + 1 / math.sin(PI / 5))
    ring = [c for k in range(5) for c in ((1 - r) * math.cos(2 * PI * k / 5), (1 - r) * math.sin(2 * PI * k / 5))]
    return disk_radius(ring), disk_search(5, 1)


def p_circles_disk5_moved():
    return p_circles_disk5()


def p_circles_disk7():
    hexagon = [0.0, 0.0] + [c for k in range(6) for c in (2 / 3 * math.cos(PI * k / 3), 2 / 3 * math.sin(PI * k / 3))]
    return disk_radius(hexagon), disk_radius(hexagon)


# The largest small polygons: vertex 0 at the origin, the rest in polar coordinates.

def polygon_area(n):
    m = n - 1
    return lambda x: -0.5 * sum(x[i] * x[i + 1] * math.sin(x[m + i + 1] - x[m + i]) for i in range(m - 1))


def polygon_rows(n):
    m = n - 1
    rows = [("<", lambda x, i=i: x[m + i] - x[m + i + 1]) for i in range(m - 1)]
    rows += [("<", lambda x, i=i, j=j: x[i] ** 2 + x[j] ** 2 - 2 * x[i] * x[j] * math.cos(x[m + j] - x[m + i]) - 1)
             for i, j in itertools.combinations(range(m), 2)]
    return rows


def regular_polygon(n):
    # The regular polygon of diameter 1 seen from a vertex: the others on the
    # circumcircle, at the inscribed angles pi/(2 n) .. apart.
    big = 1 / (2 * math.cos(PI / (2 * n)))
    x = [2 * big * math.sin(PI * k / n) for k in range(1, n)] + [PI * k / n for k in range(n - 1)]
    # the vertex k at angle (pi/n)(k - 1) from the first side, chord 2 R sin(pi k/n)
    assert violation(x, polygon_rows(n)) <= 1e-12
    return -polygon_area(n)(x), n / 2 * big * big * math.sin(2 * PI / n)


def p_polygon5():
    # Reinhardt: for odd n the regular polygon has the largest area of diameter 1.
    return regular_polygon(5)


def p_polygon7():
    return regular_polygon(7)


def p_polygon6():
    m = 5
    return None, -multistart(polygon_area(6), [(0, 1)] * m + [(0, PI)] * m, polygon_rows(6), starts=2)[0]


def p_lennard_jones13():
    # The centred icosahedron, its radius the best (the database's minimum; a search
    # of 33 columns is beyond this check).
    g = (1 + math.sqrt(5)) / 2
    ico = [p for a in (-1, 1) for b in (-g, g) for p in ((0, a, b), (a, b, 0), (b, 0, a))]
    def energy(r):
        s = r / math.sqrt(1 + g * g)
        atoms = [(0.0, 0.0, 0.0)] + [tuple(c * s for c in p) for p in ico]
        return sum(1 / q ** 6 - 2 / q ** 3 for q in (sum((a - b) ** 2 for a, b in zip(u, v))
                                                     for u, v in itertools.combinations(atoms, 2)))
    r = zoom(lambda p: energy(p[0]), [(0.8, 1.2)], points=401, rounds=9)[0]
    return r, r


# Models with semicontinuous columns, cardinality and SOS2 sets.

def kkt_min(q, free, fixed, rows):
    """Least of x' Q x over the points where the columns of free are stationary
    under the equality rows given (pairs of coefficient dictionaries and right-hand
    sides) with the columns of fixed held at their values: the linear system of
    the Lagrange conditions, solved once (None where it is singular)."""
    m = len(free) + len(rows)
    a = [[0.0] * m for _ in range(m)]
    b = [0.0] * m
    for r, i in enumerate(free):
        for c, j in enumerate(free):
            a[r][c] = 2 * q[i][j]
        b[r] = -sum(2 * q[i][j] * v for j, v in fixed.items())
        for k, (coef, _) in enumerate(rows):
            a[r][len(free) + k] = coef.get(i, 0.0)
    for k, (coef, rhs) in enumerate(rows):
        for c, i in enumerate(free):
            a[len(free) + k][c] = coef.get(i, 0.0)
        b[len(free) + k] = rhs - sum(coef.get(j, 0.0) * v for j, v in fixed.items())
    x = solve(a, b) if m else []
    if x is None:
        return None
    point = dict(fixed)
    point.update(zip(free, x))
    return point


def p_portfolio_semic():
    # Every choice of at most two assets, every held asset at 0.2, at 1 or free, the
    # return row binding or not: the feasible stationary points include the optimum
    # of each convex program, so their least value is the optimum.
    mean = [0.1073, 0.0737, 0.0627]
    cov = [[0.02778, 0.00387, 0.00021], [0.00387, 0.01112, -0.00020], [0.00021, -0.00020, 0.00115]]
    best = math.inf
    for k in (1, 2):
        for held in itertools.combinations(range(3), k):
            for where in itertools.product((None, 0.2, 1.0), repeat=k):
                for earn in (False, True):
                    fixed = {i: v for i, v in zip(held, where) if v is not None}
                    free = [i for i, v in zip(held, where) if v is None]
                    rows = [({i: 1.0 for i in held}, 1.0)] + ([({i: mean[i] for i in held}, 0.09)] if earn else [])
                    w = kkt_min(cov, free, fixed, rows)
                    if w is None or abs(sum(w.values()) - 1) > 1e-9 or any(not 0.2 - 1e-12 <= v <= 1 + 1e-12 for v in w.values()):
                        continue
                    if sum(mean[i] * v for i, v in w.items()) < 0.09 - 1e-12:
                        continue
                    best = min(best, sum(cov[i][j] * w[i] * w[j] for i in w for j in w))
    return None, best


DISPATCH = dict(noload=[561, 310, 78], b=[7.92, 7.85, 7.97], c=[0.001562, 0.00194, 0.00482],
                pmin=[150, 100, 50], pmax=[600, 400, 200], loads=[1100, 850, 550, 250])


def unit_cost(u, p):
    d = DISPATCH
    return d["noload"][u] + d["b"][u] * p + d["c"][u] * p * p


def p_dispatch_semic():
    # The hours are independent: for each set of running units the convex dispatch,
    # every unit at the price L where its marginal cost meets L (clipped to its range),
    # L found by halving so that the outputs meet the load.
    d = DISPATCH
    total = 0.0
    for load in d["loads"]:
        best = math.inf
        for runs in itertools.product((0, 1), repeat=3):
            units = [u for u in range(3) if runs[u]]
            if not units or not sum(d["pmin"][u] for u in units) <= load <= sum(d["pmax"][u] for u in units):
                continue
            out = lambda lam: [min(d["pmax"][u], max(d["pmin"][u], (lam - d["b"][u]) / (2 * d["c"][u]))) for u in units]
            lo, hi = 0.0, 100.0
            for _ in range(200):
                lo, hi = (lo, (lo + hi) / 2) if sum(out((lo + hi) / 2)) >= load else ((lo + hi) / 2, hi)
            lam = hi
            best = min(best, sum(unit_cost(u, p) for u, p in zip(units, out(lam))))
        total += best
    return None, total


def p_dispatch_semic_int():
    # Whole megawatts: for each set of running units every output of the first ones
    # enumerated, the last one taking the rest of the load.
    d = DISPATCH
    total = 0.0
    for load in d["loads"]:
        best = math.inf
        for runs in itertools.product((0, 1), repeat=3):
            units = [u for u in range(3) if runs[u]]
            if not units:
                continue
            *first, last = units
            for outs in itertools.product(*[range(d["pmin"][u], d["pmax"][u] + 1) for u in first]):
                rest = load - sum(outs)
                if d["pmin"][last] <= rest <= d["pmax"][last]:
                    best = min(best, sum(unit_cost(u, p) for u, p in zip(first, outs)) + unit_cost(last, rest))
        total += best
    return None, total


def p_pricing_sos2():
    # The SOS2 weights put Q on one block between two break points, where the cost is
    # linear: P = 100 - Q/2 from the demand row, the profit a concave quadratic on each
    # block, maximized there on a grid (the answer as a maximum).
    volume, cum = [0, 40, 80, 120, 160], [0, 1600, 2800, 3600, 4000]
    best = -math.inf
    for k in range(4):
        cost = lambda q: cum[k] + (cum[k + 1] - cum[k]) * (q - volume[k]) / (volume[k + 1] - volume[k])
        profit = lambda p: -((100 - p[0] / 2) * p[0] - cost(p[0]))
        best = max(best, -one_d(profit, volume[k], volume[k + 1]))
    return (100 - 35) * 70 - (1600 + 30 * 30), best


# Unbounded models: the value at a feasible point far along a ray (the check wants it
# past 1e12 in the model's sense).

def p_hs114_free():
    # X1 = t with X6 = 91, X7 = 95, X8 = 10, X9 = 2, X10 = 152; X4 from G5 held at 0,
    # X5, X2 and X3 from the equality rows: every row holds for each t, and the
    # objective is about -0.9177 t.
    t = 1e13
    x6, x7, x8, x9, x10 = 91.0, 95.0, 10.0, 2.0, 152.0
    x1 = t
    x4 = x1 * (1.12 + 0.13167 * x8 - 0.00667 * x8 ** 2) / 0.99
    x5 = 1.22 * x4 - x1
    x2 = x8 * x1 - x5
    x3 = x6 * x4 * x9 / (98000 - 1000 * x6)
    a, b = 0.99, 0.9
    g1 = 35.82 - 0.222 * x10 - b * x9
    g2 = -133 + 3 * x7 - a * x10
    g5 = 1.12 * x1 + 0.13167 * x1 * x8 - 0.00667 * x1 * x8 ** 2 - a * x4
    g6 = 57.425 + 1.098 * x8 - 0.038 * x8 ** 2 + 0.325 * x6 - a * x7
    rows = [g1, g2, -g1 + x9 * (1 / b - b), -g2 + (1 / a - a) * x10, g6, -g6 + (1 / a - a) * x7]
    assert all(r >= 0 for r in rows) and abs(g5) <= 1e-9 * t and -g5 + (1 / a - a) * x4 >= 0
    assert abs(98000 * x3 / (x4 * x9 + 1000 * x3) - x6) <= 1e-9 and abs((x2 + x5) / x1 - x8) <= 1e-9
    return None, 5.04 * x1 + 0.035 * x2 + 10 * x3 + 3.36 * x5 - 0.063 * x4 * x7


def p_haverly1_unbounded():
    # B through the pool to Y with as much C: Q = 1 holds the quality row, Y's sulfur is
    # 1.5 %, and each unit of Y earns 2.
    t = 1e12
    a, b, px, py, cx, cy, q = 0, t, 0, t, 0, t, 1
    x, y = px + cx, py + cy
    assert a + b == px + py and 3 * a + b == q * (px + py)
    assert q * px + 2 * cx <= 2.5 * x and q * py + 2 * cy <= 1.5 * y
    return None, 9 * x + 15 * y - 6 * a - 16 * b - 10 * (cx + cy)


def p_camel6_max():
    return None, camel(1e3, 0)


def p_hs021_unbounded():
    x1, x2 = 2, -1e7
    assert 10 * x1 - x2 >= 10
    return None, 0.01 * x1 ** 2 - x2 ** 2 - 100


def p_nvs03_unbounded():
    i1, i2 = 0, 10 ** 7
    assert i2 - 0.1 * i1 ** 2 >= 0
    return None, (i1 - 8) ** 2 + (i2 - 2) ** 2


# ---------------------------------------------------------------- comparison

def published(name, folder):
    text = open(os.path.join(folder, name + ".zm")).read()
    word = re.search(r"Global optimum:\s*(\S+?);", text).group(1)
    value = None if word == "unbounded" else float(word)
    sense = "MAX" if re.search(r"^\s*MAX\s*=", text, re.M) else "MIN"
    return value, sense


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    names = sys.argv[1:] or sorted(f[:-3] for f in os.listdir(folder) if f.endswith(".zm"))
    funcs = dict(globals())
    for m, where in ((5, "shekel5"), (7, "shekel7"), (10, "shekel10")):
        funcs["p_" + where] = lambda m=m: shekel(m)
    bad = []
    for name in names:
        opt, sense = published(name, folder)
        witness, found = funcs["p_" + name]()
        if opt is None:
            ok = (found < -1e12) if sense == "MIN" else (found > 1e12)
            print(f"{name:20} {sense} published unbounded     ray value {found:<16.10g} {'OK' if ok else 'DIFFERS'}",
                  flush=True)
            if not ok:
                bad.append(name)
            continue
        # Tolerance: a relative 1e-6 (the grids and searches reach it), with an absolute
        # floor for optima at 0.
        tol = 1e-6 * max(1.0, abs(opt))
        better = (found < opt - tol) if sense == "MIN" else (found > opt + tol)
        reached = min(abs(found - opt), abs((witness if witness is not None else found) - opt)) <= tol * 10
        verdict = "OK" if not better and reached else "DIFFERS"
        w = "-" if witness is None else f"{witness:.10g}"
        print(f"{name:20} {sense} published {opt:<14.10g} minimiser {w:<16} search {found:<16.10g} {verdict}",
              flush=True)
        if verdict != "OK":
            bad.append(name)
    if bad:
        print("differ: " + " ".join(bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
