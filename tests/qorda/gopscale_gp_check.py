#!/usr/bin/env python3
"""The largest box of walls and floor limited, its aspect ratios held within [0.5, 2]
(a geometric program written over the columns themselves: MAX = H * W * D with the
ratios as quotient rows), at sizes 1e-3 .. 1e6, under GLOBAL 1, against cvxopt's
geometric program solver (in the logarithms of the columns, where it is convex) with its
answer polished by Newton steps on the active rows it names.

Every run must end "Global optimal solution found." within 1e-7 of the optimum, its bound
at or above it (a maximum), and its point must hold every row in the row's own size.
Usage: gopscale_gp_check.py ZOLMA. Exits 1 on a failure, 77 without cvxopt.
"""
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy or cvxopt")

SHARE = 1e-7
# (wall area, floor area) pairs: the walls bind alone, or walls and floor together.
CASES = [(0.0863188, 0.678327), (7227.7, 148380.0), (90867800.0, 1335770000.0), (4.0, 1.0), (400.0, 50.0)]


def posynomials(aw, af):
    """Rows in y = log(H, W, D) as lists of (coefficient, exponents): each sum <= 1."""
    return [
        [(2.0 / aw, (1, 1, 0)), (2.0 / aw, (1, 0, 1))],  # WALL
        [(1.0 / af, (0, 1, 1))],                        # FLR
        [(0.5, (-1, 1, 0))], [(0.5, (1, -1, 0))],       # 0.5 <= H / W <= 2
        [(0.5, (0, -1, 1))], [(0.5, (0, 1, -1))],       # 0.5 <= W / D <= 2
    ]


def cvxopt_optimum(aw, af):
    rows = posynomials(aw, af)
    terms = [[(1.0, (-1, -1, -1))]] + rows  # minimise 1 / (H W D)
    K = [len(t) for t in terms]
    F = matrix([[float(e[k]) for t in terms for _, e in t] for k in range(3)])
    g = matrix([math.log(c) for t in terms for c, _ in t])
    solvers.options.update({"show_progress": False, "abstol": 1e-12, "reltol": 1e-12, "feastol": 1e-12})
    y = np.array(solvers.gp(K, F, g)["x"]).ravel()
    return polish(rows, y)


def polish(rows, y):
    """Newton steps on the KKT system of the rows active at y (log-sum-exp of each <= 0):
    the objective -sum y is linear, so the optimum solves grad(-sum y) + sum l_i grad r_i = 0
    with r_i(y) = 0 for the active rows."""
    def value(t, y):
        return math.log(sum(c * math.exp(np.dot(e, y)) for c, e in t))

    def grad_hess(t, y):
        w = np.array([c * math.exp(np.dot(e, y)) for c, e in t])
        ex = np.array([e for _, e in t], dtype=float)
        p = w / w.sum()
        gr = p @ ex
        return gr, (ex.T * p) @ ex - np.outer(gr, gr)

    active = [t for t in rows if value(t, y) > -1e-6]
    lam = np.linalg.lstsq(np.array([grad_hess(t, y)[0] for t in active]).T, np.ones(3), rcond=None)[0]
    for _ in range(50):
        grads = [grad_hess(t, y) for t in active]
        jac = np.array([gr for gr, _ in grads])
        hess = sum(l * h for l, (_, h) in zip(lam, grads))
        resid = np.concatenate([-np.ones(3) + jac.T @ lam, [value(t, y) for t in active]])
        kkt = np.block([[hess, jac.T], [jac, np.zeros((len(active), len(active)))]])
        step = np.linalg.lstsq(kkt, -resid, rcond=None)[0]
        y, lam = y + step[:3], lam + step[3:]
        if np.abs(resid).max() < 1e-15:
            break
    return math.exp(y.sum())


def model(aw, af):
    return (f"MODEL:\nMAX = H * W * D;\n[WALL] 2 * ( H * W + H * D) <= {aw};\n[FLR] W * D <= {af};\n"
            "[HW1] H / W >= 0.5; [HW2] H / W <= 2.0;\n[WD1] W / D >= 0.5; [WD2] W / D <= 2.0;\nEND\n")


def run(zolma, aw, af):
    text = ("SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL 1\n" + model(aw, af) +
            "GO\nSET TERSEO 0\nSOLUTION\nQUIT\n")
    with tempfile.TemporaryDirectory(prefix="gopscale-gp-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=work).stdout
    word = re.findall(r"^[:\s]*(\S.*solution found\.)", out, re.M)
    value = re.findall(r"Objective value:\s+(\S+)", out)
    bound = re.findall(r"Objective bound:\s+(\S+)", out)
    cols = dict(re.findall(r"^\s+([HWD])\s+(\S+)", out, re.M))
    return (word[-1] if word else "(no verdict)", float(value[-1]) if value else None,
            float(bound[-1]) if bound else None, {k: float(v) for k, v in cols.items()})


def rows_hold(aw, af, x):
    h, w, d = x.get("H", 0.0), x.get("W", 0.0), x.get("D", 0.0)
    if w <= 0 or d <= 0:
        return False
    tol = 1e-9
    return (2 * (h * w + h * d) <= aw * (1 + tol) and w * d <= af * (1 + tol) and
            0.5 * (1 - tol) <= h / w <= 2 * (1 + tol) and 0.5 * (1 - tol) <= w / d <= 2 * (1 + tol))


def main():
    zolma = sys.argv[1]
    failed = 0
    for aw, af in CASES:
        want = cvxopt_optimum(aw, af)
        word, value, bound, x = run(zolma, aw, af)
        tol = SHARE * want
        ok = (word.startswith("Global optimal") and value is not None and abs(value - want) <= tol and
              bound is not None and bound >= want - tol and rows_hold(aw, af, x))
        failed += not ok
        print(f"{'ok  ' if ok else 'FAIL'} walls {aw:<12g} floor {af:<12g} {word[:30]:30s} {value} "
              f"bound {bound} want {want:.16g}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
