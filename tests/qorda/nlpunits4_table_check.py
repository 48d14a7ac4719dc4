#!/usr/bin/env python3
"""Feasible convex and pooling models at unlike units, against cvxopt and hand arithmetic.

- control: a cart brought to rest (position, velocity, force rows over 40 or 100 steps,
  |U| bounded) or a tank's level tracked (level rows with outflow, 0 <= Q <= QM), every
  column in units S = 1e-6 .. 1e6 or 1e13; the optimum is cvxopt's qp in units of 1
  times S^2 (the model is homogeneous of degree 2 in S);
- pool: Haverly's pooling problems 1 to 3 (maxima 400, 600 and 750 in unit flows, as
  published) and one whose maximum is 540 by hand (the pool mixes A and B 1 : 9 to
  quality 1.2, costs 12.3 a unit and sells 200 units at 15: 540), flows in units of
  1e-4 .. 1e6, GLOBAL 1; the optimum scales with the flows;
- factor Markowitz: the largest return under a quadratic risk row (factors as rows),
  with a budget of 1e-6 .. 1e13; cvxopt's socp on a budget of 1, times the budget;
- Weber location with distance columns in cone rows D^2 >= (X - PX)^2 + (Y - PY)^2 in
  units of 1e-3, 1 and 1e3, half of them with the optimum on a data point whose weight
  outweighs the others' pull (the value there by hand), else cvxopt's socp and Newton
  steps on the smooth sum.
Every model has a point and a finite optimum. A run fails when it ends without a point or
with a verdict ("No feasible", "Unbounded", "locally infeasible", an error), when a claim
("Global optimal", "Local optimal") lies off the reference by more than 1e-7 of it (a
local claim of a pool may lie below its maximum, not above), when "Feasible" comes with
no message saying why (a message other than the scaling warning 205 or the warning 92
that a solution may be nonoptimal, which says no why), or when the point
it prints breaks a row or bound by more than 1e-6 of the row's own size (its side and
terms). Usage: nlpunits4_table_check.py ZOLMA [SEED] [COUNT]. Prints one line per case
and the counts; exits 1 on any failure, 77 without cvxopt and numpy.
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
    from cvxopt import matrix, solvers, spmatrix
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-12, reltol=1e-12, feastol=1e-12, maxiters=300))

CLAIM_SHARE = 1e-7
ROW_SHARE = 1e-6
UNITS = [1e-6, 1e-5, 1e-3, 1.0, 1e3, 1e6, 1e13]


def num(v):
    return repr(float(v)).upper().replace("E+", "E")


def cvx(fn):
    """A cvxopt call at 1e-12, then looser (still 100 times inside the claim's share)."""
    for tol in (1e-12, 1e-10, 1e-9):
        solvers.options.update(abstol=tol, reltol=tol, feastol=tol)
        try:
            r = fn()
        except (ValueError, ArithmeticError):
            continue
        if r["status"] == "optimal":
            solvers.options.update(abstol=1e-12, reltol=1e-12, feastol=1e-12)
            return r
    solvers.options.update(abstol=1e-12, reltol=1e-12, feastol=1e-12)
    return None


def eq(name, terms, side=0.0):
    return (name, terms, "=", side)


# ---------------------------------------------------------------- optimal control
def cart_case(rng, n, s):
    h = 0.02 if n == 100 else 0.05
    p0, v0, um = round(rng.uniform(0.5, 2), 3), round(rng.uniform(-1, 1), 3), 5.0
    model = "\n".join([
        "SETS:", f" TS /1..{n + 1}/: P, V;", f" T /1..{n}/: U;", "ENDSETS", "DATA:",
        f" H = {num(h)}; P0 = {num(p0 * s)}; V0 = {num(v0 * s)}; UM = {num(um * s)};", "ENDDATA",
        "MIN = H * @SUM( T( K): U( K) ^ 2);",
        "@FOR( T( K): [DP] P( K + 1) = P( K) + H * V( K); [DV] V( K + 1) = V( K) + H * U( K));",
        "[IP] P( 1) = P0; [IV] V( 1) = V0;", f"[EP] P( {n + 1}) = 0; [EV] V( {n + 1}) = 0;",
        "@FOR( TS( K): @FREE( P( K)); @FREE( V( K)));", "@FOR( T( K): @BND( - UM, U( K), UM));"])
    m1 = n + 1
    nx = 2 * m1 + n
    ip, iv, iu = (lambda k: k), (lambda k: m1 + k), (lambda k: 2 * m1 + k)
    pd = np.zeros(nx)
    pd[2 * m1:] = 2 * h
    ai, aj, av, b = [], [], [], []
    r = 0
    for k in range(n):
        for j, v in ((ip(k + 1), 1.0), (ip(k), -1.0), (iv(k), -h)):
            ai.append(r), aj.append(j), av.append(v)
        b.append(0.0)
        r += 1
        for j, v in ((iv(k + 1), 1.0), (iv(k), -1.0), (iu(k), -h)):
            ai.append(r), aj.append(j), av.append(v)
        b.append(0.0)
        r += 1
    for j, v in ((ip(0), p0), (iv(0), v0), (ip(n), 0.0), (iv(n), 0.0)):
        ai.append(r), aj.append(j), av.append(1.0), b.append(v)
        r += 1
    g = spmatrix([1.0, -1.0] * n, [i for k in range(n) for i in (2 * k, 2 * k + 1)],
                 [iu(k) for k in range(n) for _ in (0, 1)], (2 * n, nx))
    res = cvx(lambda: solvers.qp(spmatrix(pd, range(nx), range(nx)), matrix(np.zeros(nx)), g, matrix([um] * (2 * n)),
                                 spmatrix(av, ai, aj, (r, nx)), matrix(b)))
    if res is None:
        return None
    x = np.array(res["x"]).ravel()
    want = float(0.5 * x @ (pd * x)) * s * s
    rows = []
    for k in range(1, n + 1):
        rows.append(eq(f"DP({k})", lambda v, k=k: [v[f"P({k + 1})"], -v[f"P({k})"], -h * v[f"V({k})"]]))
        rows.append(eq(f"DV({k})", lambda v, k=k: [v[f"V({k + 1})"], -v[f"V({k})"], -h * v[f"U({k})"]]))
    rows += [eq("IP", lambda v: [v["P(1)"]], p0 * s), eq("IV", lambda v: [v["V(1)"]], v0 * s),
             eq("EP", lambda v: [v[f"P({n + 1})"]]), eq("EV", lambda v: [v[f"V({n + 1})"]])]
    bounds = {f"U({k})": (-um * s, um * s) for k in range(1, n + 1)}
    return dict(name=f"cart n{n} s{s:g}", model=model, want=want, rows=rows, bounds=bounds, sense="min")


def tank_case(rng, n, s):
    h, a, l0, qm, rw = 0.1, rng.choice([0.1, 0.5]), round(rng.uniform(0, 2), 3), 2.0, rng.choice([0.01, 0.1, 1.0])
    lref = [round(1 + 0.5 * math.sin(2 * math.pi * k / 40), 6) for k in range(n + 1)]
    model = "\n".join([
        "SETS:", f" TS /1..{n + 1}/: L, LR;", f" T /1..{n}/: Q;", "ENDSETS", "DATA:",
        " LR = " + " ".join(num(t * s) for t in lref) + ";",
        f" H = {num(h)}; AK = {num(a)}; L0 = {num(l0 * s)}; QM = {num(qm * s)}; RW = {num(rw)};", "ENDDATA",
        "MIN = @SUM( TS( K) | K #GT# 1: ( L( K) - LR( K)) ^ 2) + RW * @SUM( T( K): Q( K) ^ 2);",
        "@FOR( T( K): [DL] L( K + 1) = L( K) + H * ( Q( K) - AK * L( K)));", "[IL] L( 1) = L0;",
        "@FOR( T( K): @BND( 0, Q( K), QM));"])
    nl = n + 1
    nx = nl + n
    pd = np.zeros(nx)
    pd[1:nl], pd[nl:] = 2.0, 2 * rw
    qv = np.zeros(nx)
    qv[1:nl] = -2 * np.array(lref[1:])
    ai, aj, av = [], [], []
    for k in range(n):
        ai += [k, k, k]
        aj += [k + 1, k, nl + k]
        av += [1.0, -(1 - h * a), -h]
    ai.append(n), aj.append(0), av.append(1.0)
    gi, gj, gv, hh = [], [], [], []
    for k in range(n):
        gi += [2 * k, 2 * k + 1]
        gj += [nl + k, nl + k]
        gv += [1.0, -1.0]
        hh += [qm, 0.0]
    for k in range(nl):
        gi.append(2 * n + k), gj.append(k), gv.append(-1.0), hh.append(0.0)
    res = cvx(lambda: solvers.qp(spmatrix(pd, range(nx), range(nx)), matrix(qv), spmatrix(gv, gi, gj, (2 * n + nl, nx)),
                                 matrix(hh), spmatrix(av, ai, aj, (n + 1, nx)), matrix([0.0] * n + [l0])))
    if res is None:
        return None
    x = np.array(res["x"]).ravel()
    want = (float(0.5 * x @ (pd * x) + qv @ x) + float(np.sum(np.array(lref[1:]) ** 2))) * s * s
    rows = [eq(f"DL({k})", lambda v, k=k: [v[f"L({k + 1})"], -v[f"L({k})"], h * a * v[f"L({k})"], -h * v[f"Q({k})"]])
            for k in range(1, n + 1)]
    rows.append(eq("IL", lambda v: [v["L(1)"]], l0 * s))
    bounds = {f"Q({k})": (0.0, qm * s) for k in range(1, n + 1)}
    return dict(name=f"tank n{n} s{s:g} a{a:g} r{rw:g}", model=model, want=want, rows=rows, bounds=bounds, sense="min")


def control_case(rng):
    n, s = rng.choice([40, 100]), rng.choice(UNITS)
    return (cart_case if rng.random() < 0.6 else tank_case)(rng, n, s)


# ---------------------------------------------------------------- pooling, GLOBAL 1
# costs A, B, C; prices X, Y; qualities A, B, C; specifications X, Y; demands X, Y; maximum.
POOLS = {"H1": (6, 16, 10, 9, 15, 3, 1, 2, 2.5, 1.5, 100, 200, 400.0),
         "H2": (6, 16, 10, 9, 15, 3, 1, 2, 2.5, 1.5, 600, 200, 600.0),
         "H3": (6, 13, 10, 9, 15, 3, 1, 2, 2.5, 1.5, 100, 200, 750.0),
         "R540": (6, 13, 11, 8, 15, 3, 1, 2, 2.5, 1.2, 300, 200, 540.0)}


def pool_case(rng):
    key = rng.choice(sorted(POOLS))
    ca, cb, cc, px, py, qa, qb, qc, sx, sy, dx, dy, best = POOLS[key]
    f = rng.choice([1e-4, 1e-3, 1.0, 1e3, 1e6])
    model = "\n".join([
        f"MAX = {px} * ( PX + CX) + {py} * ( PY + CY) - {ca} * A - {cb} * B - {cc} * ( CX + CY);",
        "[PBAL] A + B = PX + PY;", f"[PQ] Q * A + Q * B = {qa} * A + {qb} * B;",
        f"[XQ] Q * PX + {qc} * CX <= {sx} * ( PX + CX);", f"[YQ] Q * PY + {qc} * CY <= {sy} * ( PY + CY);",
        f"[XD] PX + CX <= {num(dx * f)};", f"[YD] PY + CY <= {num(dy * f)};", f"@BND( {qb}, Q, {qa});"])
    rows = [eq("PBAL", lambda v: [v["A"], v["B"], -v["PX"], -v["PY"]]),
            eq("PQ", lambda v: [v["Q"] * v["A"], v["Q"] * v["B"], -qa * v["A"], -qb * v["B"]]),
            ("XQ", lambda v: [v["Q"] * v["PX"], qc * v["CX"], -sx * v["PX"], -sx * v["CX"]], "<=", 0.0),
            ("YQ", lambda v: [v["Q"] * v["PY"], qc * v["CY"], -sy * v["PY"], -sy * v["CY"]], "<=", 0.0),
            ("XD", lambda v: [v["PX"], v["CX"]], "<=", dx * f), ("YD", lambda v: [v["PY"], v["CY"]], "<=", dy * f)]
    bounds = {c: (0.0, None) for c in ("A", "B", "CX", "CY", "PX", "PY")}
    bounds["Q"] = (qb, qa)
    return dict(name=f"pool {key} f{f:g}", model=model, want=best * f, rows=rows, bounds=bounds, sense="max",
                setup="SET GLOBAL 1\n")


# ---------------------------------------------------------------- factor Markowitz
def markowitz_case(rng):
    nr = np.random.default_rng(rng.randrange(1 << 30))
    n, k = rng.choice([8, 20]), rng.choice([2, 3, 5])
    bf = np.round(nr.normal(scale=0.1, size=(n, k)), 6)
    dg = np.round(nr.uniform(0.01, 0.05, size=n) ** 2, 8)
    mu = np.round(nr.uniform(0.02, 0.15, size=n), 6)
    bu = rng.choice([1e-6, 1e-3, 1.0, 1e6, 1e10, 1e13])
    cap = max(rng.choice([0.3, 0.5, 1.0]), 1.5 / n)
    xe = np.full(n, 1.0 / n)
    v = bf @ bf.T + np.diag(dg)
    s2 = float(np.round(xe @ v @ xe * rng.uniform(0.4, 0.9), 10))
    model = "\n".join([
        "SETS:", f" A /1..{n}/: X, MU, DG;", f" FA /1..{k}/: Y;", " L( A, FA): BF;", "ENDSETS", "DATA:",
        " MU = " + " ".join(num(t) for t in mu) + ";", " DG = " + " ".join(num(t) for t in dg) + ";",
        " BF = " + " ".join(num(t) for t in bf.ravel()) + ";",
        f" BU = {num(bu)}; CAP = {num(cap * bu)}; S2 = {num(s2 * bu * bu)};", "ENDDATA",
        "MAX = @SUM( A( I): MU( I) * X( I));",
        "@FOR( FA( F): [FAC] Y( F) = @SUM( A( I): BF( I, F) * X( I)); @FREE( Y( F)));",
        "[RISK] @SUM( FA( F): Y( F) ^ 2) + @SUM( A( I): DG( I) * X( I) ^ 2) <= S2;",
        "[BUD] @SUM( A( I): X( I)) = BU;", "@FOR( A( I): @BND( 0, X( I), CAP));"])
    lm = np.vstack([bf.T, np.diag(np.sqrt(dg))])
    gq = np.vstack([np.zeros((1, n)), -lm])
    hq = np.concatenate([[math.sqrt(s2)], np.zeros(k + n)])
    gl = np.vstack([-np.eye(n), np.eye(n)])
    hl = np.concatenate([np.zeros(n), np.full(n, cap)])
    res = cvx(lambda: solvers.socp(matrix(-mu), Gl=matrix(gl), hl=matrix(hl), Gq=[matrix(gq)], hq=[matrix(hq)],
                                   A=matrix(np.ones((1, n))), b=matrix([1.0])))
    if res is None:
        return None
    want = float(mu @ np.array(res["x"]).ravel()) * bu
    xs = [f"X({i + 1})" for i in range(n)]
    rows = [("RISK", lambda p: [p[f"Y({f + 1})"] ** 2 for f in range(k)] + [dg[i] * p[xs[i]] ** 2 for i in range(n)],
             "<=", s2 * bu * bu),
            eq("BUD", lambda p: [p[c] for c in xs], bu)]
    rows += [eq(f"FAC({f + 1})", lambda p, f=f: [p[f"Y({f + 1})"]] + [-bf[i, f] * p[xs[i]] for i in range(n)])
             for f in range(k)]
    bounds = {c: (0.0, cap * bu) for c in xs}
    return dict(name=f"markowitz n{n} k{k} b{bu:g}", model=model, want=want, rows=rows, bounds=bounds, sense="max")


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
            return weber_value(p, w, p[k])
    scale = float(np.abs(p).max())
    c = matrix(np.concatenate([[0.0, 0.0], w / w.max()]))
    gq, hq = [], []
    for i in range(n):
        gi = np.zeros((3, 2 + n))
        gi[0, 2 + i], gi[1, 0], gi[2, 1] = -1, -1, -1
        gq.append(matrix(gi))
        hq.append(matrix([0.0, -p[i, 0] / scale, -p[i, 1] / scale]))
    res = cvx(lambda: solvers.socp(c, Gq=gq, hq=hq))
    z = (w @ p) / w.sum() if res is None else np.array(res["x"]).ravel()[:2] * scale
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
    return weber_value(p, w, z)


def weber_case(rng):
    n = rng.choice([5, 7, 12])
    sc = rng.choice([1e-3, 1.0, 1.0, 1e3])
    p = np.array([[float(num(round(rng.gauss(0, 1), 6) * sc)) for _ in range(2)] for _ in range(n)])
    w = np.array([round(rng.uniform(0.5, 3), 3) for _ in range(n)])
    if rng.random() < 0.5:
        w[n - 1] = round(float(w[:-1].sum()) * rng.uniform(0.3, 0.6), 3)  # often outweighs the pull
    lo, hi = float(num(-4 * sc)), float(num(4 * sc))
    model = "\n".join([
        "SETS:", f" PT /1..{n}/: PX, PY, W, D;", "ENDSETS", "DATA:",
        " PX = " + " ".join(num(v) for v in p[:, 0]) + ";", " PY = " + " ".join(num(v) for v in p[:, 1]) + ";",
        " W = " + " ".join(num(v) for v in w) + ";", "ENDDATA",
        "MIN = @SUM( PT( I): W( I) * D( I));",
        "@FOR( PT( I): [DIST] D( I) ^ 2 >= ( X - PX( I)) ^ 2 + ( Y - PY( I)) ^ 2);",
        f"@BND( {num(lo)}, X, {num(hi)}); @BND( {num(lo)}, Y, {num(hi)});"])
    rows = [(f"DIST({i + 1})", lambda v, i=i: [(v["X"] - p[i, 0]) ** 2 + (v["Y"] - p[i, 1]) ** 2,
                                               -v[f"D({i + 1})"] ** 2], "<=", 0.0) for i in range(n)]
    bounds = {"X": (lo, hi), "Y": (lo, hi)}
    bounds.update({f"D({i + 1})": (0.0, None) for i in range(n)})
    # A point printed to 16 digits is off by a unit of rounding: a row at its apex (the
    # facility on the point) reads that unit squared, and no more.
    return dict(name=f"weber n{n} s{sc:g}", model=model, want=weber_reference(p, w), rows=rows, bounds=bounds,
                sense="min", slack=(1e-15 * 4 * sc) ** 2)


# ---------------------------------------------------------------- running and judging
def run(zolma, case):
    text = (f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\n{case.get('setup', '')}MODEL:\n{case['model']}\nEND\nGO\n"
            "SOLUTION\nQUIT\n")
    with tempfile.TemporaryDirectory(prefix="nlpunits4-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=600, cwd=work).stdout
    words = re.findall(r"^\s+(\S.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible).*)$", out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    codes = [int(c) for c in re.findall(r"\[Error Code:\s+(\d+)\]", out)]
    point = {}
    for name, value in re.findall(r"^\s+([A-Z][A-Z0-9]*(?:\( *\d+\))?)\s+(-?[0-9.]+(?:E[-+]?\d+)?)\s", out, re.M):
        point.setdefault(name.replace(" ", ""), float(value))
    return (words[0].strip() if words else "(no verdict)"), (float(values[0]) if values else None), codes, point


def row_breach(case, point):
    """The largest miss of a row by the share of its own size (side and terms), or of a bound."""
    worst = 0.0
    for _, terms, kind, side in case["rows"]:
        try:
            t = terms(point)
        except (KeyError, ValueError, OverflowError):
            return math.inf
        size = max(max((abs(v) for v in t), default=0.0), abs(side), 1e-300)
        v = math.fsum(t) - side
        miss = max((abs(v) if kind == "=" else max(v, 0.0) if kind == "<=" else max(-v, 0.0)) - case.get("slack", 0.0), 0.0)
        worst = max(worst, miss / size)
    for col, (lo, hi) in case["bounds"].items():
        x = point.get(col)
        if x is None:
            return math.inf
        size = max(abs(lo or 0.0), abs(hi or 0.0), 1e-300)
        if lo is not None and x < lo:
            worst = max(worst, (lo - x) / size)
        if hi is not None and x > hi:
            worst = max(worst, (x - hi) / size)
    return worst


def judge(args):
    zolma, case = args
    word, value, codes, point = run(zolma, case)
    want = case["want"]
    claimed = word.startswith("Global optimal") or word.startswith("Local optimal")
    feasible = word.startswith("Feasible solution")
    off = None if value is None else (value - want) / max(abs(want), 1e-300)
    breach = row_breach(case, point)
    # A local claim of a pool is a point no better than the maximum; every other claim is the optimum.
    local_pool = word.startswith("Local optimal") and case["name"].startswith("pool")
    wrong = off is None or (off * (1 if case["sense"] == "max" else -1) > CLAIM_SHARE if local_pool
                            else abs(off) > CLAIM_SHARE)
    silent = feasible and not [c for c in codes if c not in (92, 205)]
    fail = not (claimed or feasible) or breach > ROW_SHARE or (claimed and wrong) or silent
    off_text = "none" if off is None else f"{off:+.2e}"
    line = (f"{'FAIL' if fail else 'ok  '} {case['name']:30s} {word[:30]:30s} {value!s:24s} "
            f"ref={want:.12g} off={off_text} rows={breach:.1e}{' silent' if silent else ''}")
    return not fail, claimed and not fail, line


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4601
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    todo = []
    for k in range(count):
        rng = random.Random(seed + k)
        for make in (control_case, pool_case, markowitz_case, weber_case):
            case = make(rng)
            if case is not None:
                todo.append((zolma, case))
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        results = list(pool.map(judge, todo))
    for _, _, line in results:
        print(line)
    failed = sum(1 for ok, _, _ in results if not ok)
    claimed = sum(1 for _, c, _ in results if c)
    print(f"{len(results)} runs: {claimed} claimed right, {len(results) - failed - claimed} points; {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
