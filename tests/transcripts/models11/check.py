#!/usr/bin/env python3
"""Answers of user_models11.t found without zolma: KKT and normal equations solved in
exact fractions, closed forms, bisections, grids and enumerations, with the standard
library only. Each line is a model, the answer found here and the figure the transcripts
hold; the exit status is 1 when one differs by more than its method allows."""
import itertools
import math
import sys
from fractions import Fraction as F

bad = 0


def check(name, got, want, tol):
    global bad
    mark = "ok" if abs(got - want) <= tol else "DIFFERS"
    bad |= mark != "ok"
    print("%-16s %-16.8g %-16.8g %s" % (name, got, want, mark))


def solve(a, b):
    """Gauss-Jordan elimination in fractions."""
    n = len(a)
    m = [list(map(F, row)) + [F(x)] for row, x in zip(a, b)]
    for c in range(n):
        p = next(r for r in range(c, n) if m[r][c] != 0)
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c and m[r][c] != 0:
                f = m[r][c] / m[c][c]
                m[r] = [x - f * y for x, y in zip(m[r], m[c])]
    return [m[i][n] / m[i][i] for i in range(n)]


def bisect(f, lo, hi):
    """The root of an increasing f on [lo, hi]."""
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if f(mid) < 0 else (lo, mid)
    return (lo + hi) / 2


# Markowitz with short sales: stationarity 2 V w = l1 + l2 R with both rows active. The
# barrier leaves the return row 1e-8 short, worth 1.4e-8 of variance at its dual 1.37.
V = [[F(x) for x in r.split()] for r in ("0.040 0.002 0.010 0.004", "0.002 0.010 0.001 0.002",
                                         "0.010 0.001 0.090 0.012", "0.004 0.002 0.012 0.030")]
R = [F(x) for x in "0.06 0.04 0.12 0.07".split()]
a = [[2 * V[i][j] for j in range(4)] + [-1, -R[i]] for i in range(4)]
a += [[1] * 4 + [0, 0], R + [0, 0]]
k = solve(a, [0] * 4 + [1, F("0.10")])
check("markowitz", float(sum(k[i] * V[i][j] * k[j] for i in range(4) for j in range(4))),
      0.04129279, 2e-8)
check("short bond", float(k[1]), -0.1718168, 1e-6)

# Dispatch: equal incremental costs B + 2 C P; at 1150 MW with U2 held at 400.
A, B, C = [561, 310, 78], [7.92, 7.85, 7.97], [0.001562, 0.00194, 0.00482]
for demand, held, want, lam_want in ((850, None, 8194.356, 9.148263), (1150, 1, 11012.06, 9.701786)):
    free = [i for i in range(3) if i != held]
    rest = demand - (400 if held is not None else 0)
    lam = (rest + sum(B[i] / (2 * C[i]) for i in free)) / sum(1 / (2 * C[i]) for i in free)
    P = [(lam - B[i]) / (2 * C[i]) if i in free else 400 for i in range(3)]
    check("dispatch %d" % demand, sum(A[i] + B[i] * P[i] + C[i] * P[i] ** 2 for i in range(3)),
          want, 0.01)
    check("lambda %d" % demand, lam, lam_want, 1e-6)
check("U2 short", B[1] + 2 * C[1] * 400 - lam, -0.2997862, 1e-6)

# Gravel box at L 2, W 1, H 0.5.
box = lambda l, w, h: 40 / (l * w * h) + 20 * l * h + 40 * w * h + 10 * l * w
check("gravel box", min(box(l / 100, w / 100, h / 100) for l in range(150, 251)
                        for w in range(70, 131) for h in range(30, 71)), 100.0, 1e-9)

# Himmelblau's valley reached under the global option.
hx, hy = 3.584428, -1.848127
check("himmelblau", (hx * hx + hy - 11) ** 2 + (hx + hy * hy - 7) ** 2, 0.0, 1e-9)

# Five circles: the centre and the four corners of the square of side 1 - 2r.
check("circles", (math.sqrt(2) - 1) / 2, 0.2071068, 1e-7)

# Electricity bill over a grid of both shifts (peaks at their least, kWh / 8).
def bill(d, n):
    t = d + n
    return ((0.2 * t if t <= 100 else 20 + 0.35 * (t - 100)) + 3 * max(d, n) / 8
            + 0.5 * (abs(d - 140) + abs(n - 60)))
check("bill", min(bill(d / 10, n / 10) for d in range(3001) for n in range(2001)
                  if d / 10 + 2 * n / 10 >= 230), 100.75, 1e-9)

# Least squares through the normal equations.
L = [F(x) for x in "1.0 2.0 2.5 3.0 4.0 4.5 5.0 6.0".split()]
S = [F(x) for x in "60 55 70 65 80 50 75 90".split()]
Y = [F(x) for x in "7.1 7.9 9.6 9.4 11.8 9.2 12.0 14.1".split()]
X = [[1, l, s] for l, s in zip(L, S)]
coef = solve([[sum(r[i] * r[j] for r in X) for j in range(3)] for i in range(3)],
             [sum(r[i] * y for r, y in zip(X, Y)) for i in range(3)])
check("ols B0", float(coef[0]), 0.9300942, 1e-7)
check("ols B2", float(coef[2]), 0.09353099, 1e-8)
check("ols sse", float(sum((y - sum(c * v for c, v in zip(coef, r))) ** 2 for r, y in zip(X, Y))),
      0.1529777, 1e-7)

# Plants: every choice of open plants, the outputs by bisection on the marginal cost
# UNIT + 1.5 RUN sqrt(Q), each output within its capacity.
FIX, UNIT, RUN, CAP = [400, 550, 300, 700], [2.0, 1.5, 2.5, 1.0], [0.08, 0.05, 0.10, 0.04], [150, 200, 120, 250]
costs = []
for y in itertools.product([0, 1], repeat=4):
    if sum(c for c, o in zip(CAP, y) if o) < 320:
        continue
    q = lambda lam, j: min(CAP[j], ((lam - UNIT[j]) / (1.5 * RUN[j])) ** 2) if y[j] and lam > UNIT[j] else 0.0
    lam = bisect(lambda v: sum(q(v, j) for j in range(4)) - 320, 0.0, 1e4)
    costs.append(sum(FIX[j] * y[j] + UNIT[j] * q(lam, j) + RUN[j] * q(lam, j) ** 1.5 for j in range(4)))
check("plants", min(costs), 1641.680, 1e-3)

# Largest entropy with mean 3.2: P proportional to exp(b V).
def mean(b):
    w = [math.exp(b * v) for v in (1, 2, 3, 4)]
    return sum(v * x for v, x in zip((1, 2, 3, 4), w)) / sum(w)
b = bisect(lambda v: mean(v) - 3.2, -10, 10)
p = [math.exp(b * v) for v in (1, 2, 3, 4)]
p = [x / sum(p) for x in p]
check("entropy", -sum(x * math.log(x) for x in p), 1.180611, 1e-6)
check("entropy P1", p[0], 0.07875564, 1e-8)

# Order quantity.
check("eoq", 1200 * 50 / math.sqrt(2 * 1200 * 50 / 3) + 1.5 * math.sqrt(2 * 1200 * 50 / 3), 600.0, 1e-9)

# Positions: X(1) on its bound -10, the rest from the stationarity conditions.
T = [-20, -12, -3, 4, 9]
a = [[0] * 4 for _ in range(4)]
rhs = [0] * 4
for r in range(4):
    i = r + 1
    a[r][r] += 2 + 8 + (8 if i < 4 else 0)
    rhs[r] += 2 * T[i] + (8 * -10 if r == 0 else 0)
    if r > 0:
        a[r][r - 1] -= 8
    if i < 4:
        a[r][r + 1] -= 8
x = [F(-10)] + solve(a, rhs)
check("positions", float(sum((xi - t) ** 2 for xi, t in zip(x, T))
                         + sum(4 * (x[i] - x[i - 1]) ** 2 for i in range(1, 5))), 335.9863, 1e-4)
check("X(1) gradient", float(2 * (x[0] + 20) + 8 * (x[0] - x[1])), 0.8686690, 1e-6)

# N2O4 = 2 NO2 with g 0 and 0.5.
K = math.exp(-1.0)
a = math.sqrt(K / (4 + K))
n1, n2 = 1 - a, 2 * a
check("equilibrium", n1 * math.log(n1 / (n1 + n2)) + n2 * (0.5 + math.log(n2 / (n1 + n2))),
      -0.5975985, 1e-7)
check("N2O4", n1, 0.7097866, 1e-7)

# Lattice point nearest the curve.
check("lattice", min((x + 2.6) ** 2 + (y - math.exp(x / 2)) ** 2 + 0.1 * abs(y + 1.2)
                     for x in range(-5, 6) for y in range(-4, 5)), 0.3297871, 1e-7)

sys.exit(bad)
