#!/usr/bin/env python3
"""Exact check of portfolio.zm's optimum, independent of zolma.

The model is a convex quadratic program:
    minimise   sum_ij COV(i,j) W(i) W(j)
    subject to sum_i W(i) = 1,  sum_i RET(i) W(i) >= TARGET,  0 <= W(i) <= MAXW(i).
For every guess of which bounds and which return row are active, the KKT
conditions become a linear system; it is solved in exact rational arithmetic and
the guess is kept when the point is feasible and every multiplier has the right
sign. A convex QP's KKT point is its global optimum, and with a positive
definite covariance matrix it is unique.
"""
from fractions import Fraction as F
from itertools import product

ASSETS = ["BONDS", "STOCKS", "REALTY", "GOLD"]
RET = [F(4), F(9), F(7), F(5)]
MAXW = [F(3, 10), F(1, 2), F(1, 2), F(1, 2)]
COV = [[F(4), F(2), F(1), F(-1)],
       [F(2), F(36), F(12), F(-3)],
       [F(1), F(12), F(25), F(2)],
       [F(-1), F(-3), F(2), F(16)]]
TARGET = F(6)
n = len(ASSETS)


def solve(a, b):
    """Gauss-Jordan elimination on a square rational system; None when singular."""
    m = len(a)
    rows = [a[i][:] + [b[i]] for i in range(m)]
    for c in range(m):
        p = next((r for r in range(c, m) if rows[r][c] != 0), None)
        if p is None:
            return None
        rows[c], rows[p] = rows[p], rows[c]
        for r in range(m):
            if r != c and rows[r][c] != 0:
                f = rows[r][c] / rows[c][c]
                rows[r] = [x - f * y for x, y in zip(rows[r], rows[c])]
    return [rows[i][m] / rows[i][i] for i in range(m)]


def kkt(state, ret_active):
    """state[i]: 'L' at 0, 'U' at MAXW, 'F' between. Returns (w, objective) or None."""
    free = [i for i in range(n) if state[i] == "F"]
    fixed = {i: (F(0) if state[i] == "L" else MAXW[i]) for i in range(n) if state[i] != "F"}
    # Unknowns: w_free, lambda (budget row), mu (return row, when active).
    k = len(free) + 1 + (1 if ret_active else 0)
    a, b = [], []
    for i in free:  # stationarity: 2 (COV w)_i - lambda - mu RET_i = 0
        row = [2 * COV[i][j] for j in free] + [F(-1)] + ([-RET[i]] if ret_active else [])
        a.append(row)
        b.append(-2 * sum(COV[i][j] * v for j, v in fixed.items()))
    a.append([F(1)] * len(free) + [F(0)] * (k - len(free)))
    b.append(1 - sum(fixed.values()))
    if ret_active:
        a.append([RET[i] for i in free] + [F(0)] * (k - len(free)))
        b.append(TARGET - sum(RET[i] * v for i, v in fixed.items()))
    x = solve(a, b)
    if x is None:
        return None
    w = [F(0)] * n
    for i, v in fixed.items():
        w[i] = v
    for p, i in enumerate(free):
        w[i] = x[p]
    lam = x[len(free)]
    mu = x[len(free) + 1] if ret_active else F(0)
    if any(v < 0 or v > MAXW[i] for i, v in enumerate(w)):
        return None
    if sum(r * v for r, v in zip(RET, w)) < TARGET or mu < 0:
        return None
    for i in range(n):  # bound multipliers: g_i = 2 (COV w)_i - lambda - mu RET_i
        g = 2 * sum(COV[i][j] * w[j] for j in range(n)) - lam - mu * RET[i]
        if (state[i] == "L" and g < 0) or (state[i] == "U" and g > 0):
            return None
    obj = sum(COV[i][j] * w[i] * w[j] for i in range(n) for j in range(n))
    return w, obj


found = [r for s in product("LUF", repeat=n) for act in (False, True) if (r := kkt(s, act))]
best = min(found, key=lambda r: r[1])
for name, v in zip(ASSETS, best[0]):
    print(f"W({name}) = {v} = {float(v):.10g}")
print(f"OBJECTIVE {best[1]} = {float(best[1]):.10g}")
print("KKT points found:", len({tuple(r[0]) for r in found}))
