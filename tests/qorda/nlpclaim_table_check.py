#!/usr/bin/env python3
"""Claims of convex models in disguise at unlike units, against cvxopt and hand arithmetic.

- box design: the largest volume H W D under a wall area, a floor area and ratio rows,
  written as MAX = H * W * D, as MIN = 1 / ( H * W * D) and with its rows as posynomials
  <= 1, in lengths of 1e-6 .. 1e3 (cvxopt's gp in the logarithms);
- Weber location with distance columns in cone rows ( X - PX)^2 + ( Y - PY)^2 <= D^2,
  its optimum at a data point (that point's weight outweighs the others' pull: the value
  there by hand) or off every point (cvxopt's socp, then Newton steps on the smooth sum),
  coordinates in units of 1e-3 .. 1e3;
- Markowitz portfolios with the budget written twice and the return row in units of
  1e-6 .. 1e3 (cvxopt's qp, then its active set solved exactly by numpy).
A claim ("Global optimal" or "Local optimal") fails when its objective beats the
reference by more than 1e-7 of it or its point misses a row by more than 1e-7 of the
row's own size (the largest magnitude among its side and its terms as the model holds
them: a cone row's squares multiplied out); a "Global optimal" more than 1e-6 above the
reference fails too.
Usage: nlpclaim_table_check.py ZOLMA [SEED] [COUNT]. Prints one line per case and the
counts; exits 1 on any failure, 77 without cvxopt and numpy.
"""
import concurrent.futures
import math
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
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-12, reltol=1e-12, feastol=1e-12, maxiters=200))

SHARE = 1e-7
GLOBAL_ABOVE = 1e-6


def num(v):
    return repr(float(v)).upper().replace("E+", "E")


# ---------------------------------------------------------------- box design
def box_case(rng):
    sc = rng.choice([1e-6, 1e-3, 1e-2, 1.0, 1e3])
    aw = round(rng.uniform(50, 400), 1) * sc * sc
    af = round(rng.uniform(10, 100), 1) * sc * sc
    al, be = round(rng.uniform(0.3, 0.8), 2), round(rng.uniform(1.2, 3), 2)
    ga, de = round(rng.uniform(0.3, 0.8), 2), round(rng.uniform(1.2, 3), 2)
    form = rng.choice(["max", "minv", "posy"])
    lo, hi = 1e-3 * sc, 1e3 * sc
    if form == "posy":
        rows = [f"[WALL] {num(2 / aw)} * H * W + {num(2 / aw)} * H * D <= 1;", f"[FLOOR] {num(1 / af)} * W * D <= 1;",
                f"[HW1] {num(al)} * W / H <= 1;", f"[HW2] {num(1 / be)} * H / W <= 1;",
                f"[DW1] {num(ga)} * W / D <= 1;", f"[DW2] {num(1 / de)} * D / W <= 1;"]
        checks = [(lambda v, c=2 / aw: c * v["H"] * v["W"] + c * v["H"] * v["D"], 1.0),
                  (lambda v, c=1 / af: c * v["W"] * v["D"], 1.0), (lambda v: al * v["W"] / v["H"], 1.0),
                  (lambda v: v["H"] / be / v["W"], 1.0), (lambda v: ga * v["W"] / v["D"], 1.0),
                  (lambda v: v["D"] / de / v["W"], 1.0)]
        terms = [lambda v, c=2 / aw: [c * v["H"] * v["W"], c * v["H"] * v["D"]]] + [lambda v: []] * 5
    else:
        rows = [f"[WALL] 2 * H * W + 2 * H * D <= {num(aw)};", f"[FLOOR] W * D <= {num(af)};",
                f"[HW1] {num(al)} * W <= H;", f"[HW2] H <= {num(be)} * W;",
                f"[DW1] {num(ga)} * W <= D;", f"[DW2] D <= {num(de)} * W;"]
        checks = [(lambda v: 2 * v["H"] * v["W"] + 2 * v["H"] * v["D"], aw), (lambda v: v["W"] * v["D"], af),
                  (lambda v: al * v["W"] - v["H"], 0.0), (lambda v: v["H"] - be * v["W"], 0.0),
                  (lambda v: ga * v["W"] - v["D"], 0.0), (lambda v: v["D"] - de * v["W"], 0.0)]
        terms = [lambda v: [2 * v["H"] * v["W"], 2 * v["H"] * v["D"]], lambda v: [v["W"] * v["D"]],
                 lambda v: [al * v["W"], v["H"]], lambda v: [v["H"], be * v["W"]],
                 lambda v: [ga * v["W"], v["D"]], lambda v: [v["D"], de * v["W"]]]
    objective = "MAX = H * W * D;" if form == "max" else "MIN = 1 / ( H * W * D);"
    model = "\n".join([objective] + rows + [f"@BND( {num(lo)}, {c}, {num(hi)});" for c in "HWD"])
    # min h^-1 w^-1 d^-1 over the posynomials <= 1, in y = log(h, w, d)
    f = [[-1, -1, -1], [1, 1, 0], [1, 0, 1], [0, 1, 1], [-1, 1, 0], [1, -1, 0], [0, 1, -1], [0, -1, 1]]
    g = [0.0, math.log(2 / aw), math.log(2 / aw), math.log(1 / af), math.log(al), math.log(1 / be),
         math.log(ga), math.log(1 / de)]
    gb = np.vstack([np.eye(3), -np.eye(3)])
    hb = np.concatenate([np.full(3, math.log(hi)), np.full(3, -math.log(lo))])
    r = solvers.gp([1, 2, 1, 1, 1, 1, 1], matrix(np.array(f, float)), matrix(g), G=matrix(gb), h=matrix(hb))
    vol = float(np.prod(np.exp(np.array(r["x"]).ravel())))
    want = vol if form == "max" else 1 / vol
    row_checks = [(name, fn, side, tm) for name, (fn, side), tm in zip(
        ["WALL", "FLOOR", "HW1", "HW2", "DW1", "DW2"], checks, terms)]
    return dict(name=f"box {form} s{sc:g}", model=model, want=want, ok=r["status"] == "optimal", sense="max" if form == "max" else "min",
                rows=row_checks, cols=["H", "W", "D"], bounds={c: (lo, hi) for c in "HWD"}, glob=rng.random() < 0.4)


# ---------------------------------------------------------------- Weber with cone rows
def weber_value(p, w, z):
    return float(np.sum(w * np.hypot(z[0] - p[:, 0], z[1] - p[:, 1])))


def weber_reference(p, w):
    n = len(w)
    for k in range(n):  # a data point whose weight outweighs the others' pull
        d = p[k] - p
        dist = np.hypot(d[:, 0], d[:, 1])
        o = dist > 0
        pull = np.array([np.sum(w[o] * d[o, 0] / dist[o]), np.sum(w[o] * d[o, 1] / dist[o])])
        if np.hypot(*pull) <= w[k] * (1 - 1e-9):
            return weber_value(p, w, p[k]), True
    c = matrix(np.concatenate([[0.0, 0.0], w]))
    gq, hq = [], []
    for i in range(n):
        gi = np.zeros((3, 2 + n))
        gi[0, 2 + i], gi[1, 0], gi[2, 1] = -1, -1, -1
        gq.append(matrix(gi))
        hq.append(matrix([0.0, -p[i, 0], -p[i, 1]]))
    # socp at its default tolerances in units of the data's spread (its tight ones break
    # down), as the start of the Newton steps.
    scale = max(float(np.abs(p).max()), 1e-300)
    gq = [gi for gi in gq]
    hq = [matrix([0.0, -p[i, 0] / scale, -p[i, 1] / scale]) for i in range(n)]
    try:
        solvers.options.update(abstol=1e-8, reltol=1e-8, feastol=1e-8)
        z = np.array(solvers.socp(c, Gq=gq, hq=hq)["x"]).ravel()[:2] * scale
    except (ValueError, ArithmeticError):
        z = (w @ p) / w.sum()
    finally:
        solvers.options.update(abstol=1e-12, reltol=1e-12, feastol=1e-12)
    for _ in range(50):  # Newton steps on the smooth sum (the optimum is off every point)
        d = z - p
        dist = np.hypot(d[:, 0], d[:, 1])
        grad = np.array([np.sum(w * d[:, 0] / dist), np.sum(w * d[:, 1] / dist)])
        hess = np.array([[np.sum(w * d[:, 1] ** 2 / dist ** 3), -np.sum(w * d[:, 0] * d[:, 1] / dist ** 3)],
                         [-np.sum(w * d[:, 0] * d[:, 1] / dist ** 3), np.sum(w * d[:, 0] ** 2 / dist ** 3)]])
        step = np.linalg.solve(hess, -grad)
        t = 1.0
        while t > 1e-12 and weber_value(p, w, z + t * step) > weber_value(p, w, z):
            t /= 2
        z = z + t * step
    return weber_value(p, w, z), False


def weber_case(rng):
    n = rng.choice([3, 4, 6, 8])
    sc = rng.choice([1e-3, 1.0, 1e3])
    p = np.array([[round(rng.gauss(0, 1), 4) * sc, round(rng.gauss(0, 1), 4) * sc] for _ in range(n)])
    w = np.array([round(rng.uniform(0.1, 3), 3) for _ in range(n)])
    if rng.random() < 0.5:
        w[0] = round(float(w[1:].sum()) * 1.05, 3)  # the optimum sits on point 1
    model = "\n".join([
        "SETS:", f" PT /1..{n}/: PX, PY, W, D;", "ENDSETS", "DATA:",
        " PX = " + " ".join(num(v) for v in p[:, 0]) + ";", " PY = " + " ".join(num(v) for v in p[:, 1]) + ";",
        " W = " + " ".join(num(v) for v in w) + ";", "ENDDATA",
        "MIN = @SUM( PT( I): W( I) * D( I));",
        "@FOR( PT( I): [DIST] ( X - PX( I)) ^ 2 + ( Y - PY( I)) ^ 2 <= D( I) ^ 2);", "@FREE( X); @FREE( Y);"])
    want, kink = weber_reference(p, w)
    rows = [(f"DIST({i + 1})",
             lambda v, i=i: (v["X"] - p[i, 0]) ** 2 + (v["Y"] - p[i, 1]) ** 2 - v[f"D({i + 1})"] ** 2, 0.0,
             lambda v, i=i: [v["X"] ** 2, 2 * v["X"] * p[i, 0], p[i, 0] ** 2, v["Y"] ** 2, 2 * v["Y"] * p[i, 1],
                             p[i, 1] ** 2, v[f"D({i + 1})"] ** 2])
            for i in range(n)]
    cols = ["X", "Y"] + [f"D({i + 1})" for i in range(n)]
    bounds = {"X": (None, None), "Y": (None, None)}
    bounds.update({f"D({i + 1})": (0.0, None) for i in range(n)})
    return dict(name=f"weber n{n} s{sc:g}{' kink' if kink else ''}", model=model, want=want, ok=True, sense="min",
                rows=rows, cols=cols, bounds=bounds, glob=False)


# ---------------------------------------------------------------- portfolio
def portfolio_reference(v, r, rmin):
    n = len(r)
    g = np.vstack([-np.eye(n), np.eye(n), -r.reshape(1, n)])
    h = np.concatenate([np.zeros(n), np.ones(n), [-rmin]])
    sol = solvers.qp(matrix(2 * v), matrix(np.zeros(n)), matrix(g), matrix(h), matrix(np.ones((1, n))), matrix(1.0))
    x = np.array(sol["x"]).ravel()
    z = np.array(sol["z"]).ravel()
    best = float(x @ v @ x)
    # The active set solved exactly: free columns, the budget, the return row if priced.
    free = [i for i in range(n) if 1e-7 < x[i] < 1 - 1e-7]
    a = [np.ones(n)] + ([r] if z[-1] > 1e-9 else [])
    rhs = [1.0] + ([rmin] if z[-1] > 1e-9 else [])
    fixed = np.where(x >= 1 - 1e-7, 1.0, 0.0)
    k, m = len(free), len(a)
    kkt = np.zeros((k + m, k + m))
    kkt[:k, :k] = 2 * v[np.ix_(free, free)]
    for j, row in enumerate(a):
        kkt[:k, k + j] = row[free]
        kkt[k + j, :k] = row[free]
    b = np.concatenate([-2 * v[free] @ fixed, [rr - row @ fixed for row, rr in zip(a, rhs)]])
    try:
        y = np.linalg.solve(kkt, b)
        xs = fixed.copy()
        xs[free] = y[:k]
        if np.all(xs >= -1e-15) and np.all(xs <= 1 + 1e-15) and r @ xs >= rmin * (1 - 1e-14):
            best = min(best, float(xs @ v @ xs)) if abs(float(xs @ v @ xs) - best) <= 1e-6 * best else best
    except np.linalg.LinAlgError:
        pass
    return best


def portfolio_case(rng):
    n = rng.choice([5, 8, 12])
    unit = rng.choice([1e-6, 1e-3, 1.0, 1e3])
    nr = np.random.default_rng(rng.randrange(1 << 30))
    f = nr.normal(size=(n, 3)) * 0.1
    v = np.round(f @ f.T + np.diag(nr.uniform(1e-3, 1e-2, n)), 10)
    r = np.round(nr.uniform(0.02, 0.15, n), 10)
    rmin = round(float(np.sort(r)[n // 2 + 1]), 10)
    ru = r * unit
    model = "\n".join([
        "SETS:", f" A /1..{n}/: X, R;", " C( A, A): V;", "ENDSETS", "DATA:",
        " R = " + " ".join(num(t) for t in ru) + ";", " V = " + " ".join(num(t) for t in v.ravel()) + ";", "ENDDATA",
        "[VAR] MIN = @SUM( C( I, J): V( I, J) * X( I) * X( J));", "[BUD] @SUM( A( I): X( I)) = 1;",
        "[BUD2] @SUM( A( I): 2 * X( I)) = 2;", f"[RET] @SUM( A( I): R( I) * X( I)) >= {num(rmin * unit)};",
        "@FOR( A( I): @BND( 0, X( I), 1));"])
    want = portfolio_reference(v, r, rmin)
    cols = [f"X({i + 1})" for i in range(n)]
    xs = lambda vals: np.array([vals[c] for c in cols])
    rows = [("BUD", lambda vals: math.fsum(xs(vals)) - 1, 0.0, lambda vals: list(xs(vals)) + [1.0]),
            ("BUD2", lambda vals: math.fsum(2 * xs(vals)) - 2, 0.0, lambda vals: list(2 * xs(vals)) + [2.0]),
            ("RET", lambda vals: math.fsum(ru * xs(vals)) - float(num(rmin * unit)), 0.0,
             lambda vals: list(ru * xs(vals)) + [rmin * unit])]
    rows = [(nm, fn, side, tm, "E" if nm != "RET" else "G") for nm, fn, side, tm in rows]
    return dict(name=f"portfolio n{n} u{unit:g}", model=model, want=want, ok=True, sense="min", rows=rows,
                cols=cols, bounds={c: (0.0, 1.0) for c in cols}, glob=rng.random() < 0.3)


# ---------------------------------------------------------------- running and judging
def run(zolma, case):
    text = (f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL {1 if case['glob'] else 0}\nMODEL:\n"
            f"{case['model']}\nEND\nGO\nSOLUTION\nQUIT\n")
    with tempfile.TemporaryDirectory(prefix="nlpclaim-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=work).stdout
    words = re.findall(r"^\s+(\S.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible).*)$", out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    point = {}
    for name, value in re.findall(r"^\s+([A-Z][A-Z0-9]*(?:\( *\d+\))?)\s+(-?[0-9.]+(?:E[-+]?\d+)?)\s", out, re.M):
        point.setdefault(name.replace(" ", ""), float(value))
    return (words[0].strip() if words else "(no verdict)"), (float(values[0]) if values else None), point


def row_miss(case, point):
    # The largest miss of a row by the share of its own size (terms and side).
    worst = 0.0
    for row in case["rows"]:
        name, fn, side, terms = row[:4]
        sense = row[4] if len(row) > 4 else "L"
        value = fn(point) - side
        size = max(max((abs(t) for t in terms(point)), default=0.0), abs(side), 1e-300)
        miss = max(value, 0.0) if sense == "L" else abs(value) if sense == "E" else max(-value, 0.0)
        worst = max(worst, miss / size)
    for c, (lo, hi) in case["bounds"].items():
        x = point.get(c, 0.0)
        if (lo is not None and x < lo) or (hi is not None and x > hi):
            worst = max(worst, 1.0)
    return worst


def judge(args):
    zolma, case = args
    word, value, point = run(zolma, case)
    want = case["want"]
    claimed = word.startswith("Global optimal") or word.startswith("Local optimal")
    sign = 1 if case["sense"] == "min" else -1
    off = None if value is None else sign * (value - want) / abs(want)
    missing = [c for c in case["cols"] if c not in point]
    miss = row_miss(case, point) if not missing else float("inf")
    fail = claimed and (off is None or off < -SHARE or miss > SHARE or
                        (word.startswith("Global") and off > GLOBAL_ABOVE))
    off_text = "none" if off is None else f"{off:+.2e}"
    line = (f"{'FAIL' if fail else 'ok  '} {case['name']:28s} G{int(case['glob'])} {word[:30]:30s} "
            f"{value!s:24s} ref={want:.12g} off={off_text} rows={miss:.1e}")
    return not fail, claimed and off is not None and abs(off) <= GLOBAL_ABOVE, line


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4401
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    todo = []
    for k in range(count):
        rng = random.Random(seed + k)
        for make in (box_case, weber_case, portfolio_case):
            case = make(rng)
            if case["ok"]:
                todo.append((zolma, case))
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        results = list(pool.map(judge, todo))
    for _, _, line in results:
        print(line)
    failed = sum(1 for ok, _, _ in results if not ok)
    right = sum(1 for _, c, _ in results if c)
    print(f"{len(results)} runs: {right} claimed within {GLOBAL_ABOVE:g}, {len(results) - right} not; {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
