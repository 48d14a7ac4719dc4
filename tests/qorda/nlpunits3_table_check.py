#!/usr/bin/env python3
"""Convex models with smooth rows and cone rows at unlike units, against cvxopt and hand arithmetic.

- smooth rows: a linear (or separable quadratic) objective over an exponential sum
  sum a_j exp(x_j / S), a log-sum-exp log sum exp(e_j x_j / S), a power sum
  sum w_j (x_j / S)^1.5, an entropy sum sum x_j / S log(x_j / S) and a Euclidean norm
  row ||x - p|| <= rad, with the columns in units S = 1e-6 .. 1e6 and each row times
  RS = 1e-6 .. 1e6; every row holds strictly at S times a point drawn in (0.2, 1), so
  the model has a point; the optimum is cvxopt's cp in the units of 1 (tolerances 1e-12);
- Weber location with distance columns in cone rows ( X - PX)^2 + ( Y - PY)^2 <= D^2,
  coordinates in units of 1e-3 and 1, weights 1e-6 .. 1e3: its optimum at a data point whose weight
  outweighs the others' pull (the value there by hand), or cvxopt's socp and Newton
  steps on the smooth sum.
A run fails when it ends without a point ("locally infeasible", "No feasible", an
error, no verdict), when a claim ("Global optimal", "Local optimal") lies off the
reference by more than 1e-7 of its size (the reference, or the sum of the objective's
terms there where they cancel, at least their mean slope over a unit of the columns), or when the point it prints ("Feasible" or claimed)
breaks a row by more than 1e-6 of the row's own size (the largest of its side and its
terms). Usage: nlpunits3_table_check.py ZOLMA [SEED] [COUNT]. Prints one line per case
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
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-12, reltol=1e-12, feastol=1e-12, maxiters=300))

CLAIM_SHARE = 1e-7
ROW_SHARE = 1e-6


def num(v):
    return repr(float(v)).upper().replace("E+", "E")


def lse(z):
    top = max(z)
    return top + math.log(math.fsum(math.exp(t - top) for t in z))


def xlogx(t):
    return t * math.log(t) if t > 0 else 0.0


# ---------------------------------------------------------------- smooth rows
def smooth_reference(keys, c, q, a, e, w, p, side, rad, free):
    """cvxopt's cp over y (x = S y): the optimum of c.y + q.y^2 and the size of its terms
    there, or None."""
    n = len(c)
    y0 = np.full(n, 0.5)

    def f(x=None, z=None):
        if x is None:
            return len(keys) + 1, matrix(y0)
        y = np.array(x).ravel()
        if not free and (y <= 0).any():
            return None
        vals, grads, hess = [float(c @ y + q @ (y * y))], [c + 2 * q * y], [np.diag(2 * q)]
        for k in keys:
            if k == "exp":
                t = a * np.exp(y)
                vals.append(float(t.sum()) - side[k]), grads.append(t), hess.append(np.diag(t))
            elif k == "lse":
                u = e * y
                pi = np.exp(u - u.max())
                pi /= pi.sum()
                vals.append(lse(list(u)) - side[k]), grads.append(pi * e)
                hess.append(np.outer(e, e) * (np.diag(pi) - np.outer(pi, pi)))
            elif k == "pow":
                vals.append(float(np.sum(w * y ** 1.5)) - side[k]), grads.append(1.5 * w * np.sqrt(y))
                hess.append(np.diag(0.75 * w / np.sqrt(y)))
            else:
                vals.append(float(np.sum(y * np.log(y))) - side[k]), grads.append(np.log(y) + 1)
                hess.append(np.diag(1 / y))
        d = y - p
        vals.append(float(d @ d) - rad * rad), grads.append(2 * d), hess.append(2 * np.eye(n))
        if z is None:
            return matrix(vals), matrix(np.array(grads))
        return matrix(vals), matrix(np.array(grads)), matrix(sum(z[i] * hess[i] for i in range(len(hess))))

    kw = {} if free else dict(G=matrix(-np.eye(n)), h=matrix(np.zeros(n)))
    try:
        r = solvers.cp(f, **kw)
    except (ValueError, ArithmeticError):
        return None
    y = np.array(r["x"]).ravel()
    if r["status"] != "optimal" or np.array(f(matrix(y))[0]).ravel()[1:].max() > 1e-9:
        return None
    # The objective's size: its terms at the optimum, at least their mean slope over a unit
    # of the columns (an optimum at y = 0 has no terms).
    return float(c @ y + q @ (y * y)), max(float(np.sum(np.abs(c * y)) + np.sum(np.abs(q * y * y))),
                                           float(np.mean(np.abs(c))))


def smooth_case(rng):
    nr = np.random.default_rng(rng.randrange(1 << 30))
    n = rng.choice([3, 5, 10])
    s = 10.0 ** rng.choice([-6, -4, -3, -2, 0, 2, 4, 6])
    osc = 10.0 ** rng.choice([-3, 0, 0, 3])
    rs = 10.0 ** rng.choice([-6, -3, 0, 0, 3, 6])
    keys = rng.sample(["exp", "lse", "pow", "ent"], rng.choice([1, 2]))
    free = "pow" not in keys and "ent" not in keys
    c = np.round(nr.normal(size=n), 3)
    q = np.round(nr.uniform(0.1, 1, size=n), 3) if rng.random() < 0.3 else np.zeros(n)
    y0 = np.round(nr.uniform(0.2, 1.0, size=n), 3)
    p = np.round(y0 + nr.normal(scale=0.5, size=n), 3)
    a = np.round(nr.uniform(0.5, 2, size=n), 3)
    e = np.round(nr.normal(size=n), 3)
    w = np.round(nr.uniform(0.5, 2, size=n), 3)
    side = {"exp": float(np.sum(a * np.exp(y0))) * rng.uniform(1.05, 1.5),
            "lse": lse(list(e * y0)) + rng.uniform(0.05, 0.5),
            "pow": float(np.sum(w * y0 ** 1.5)) * rng.uniform(1.05, 1.5),
            "ent": float(np.sum(y0 * np.log(y0))) + rng.uniform(0.05, 1.0)}
    side = {k: float(num(round(v, 6))) for k, v in side.items()}
    rad = float(num(round(float(np.linalg.norm(y0 - p)) + rng.uniform(0.1, 1.0), 6)))
    # Every number as the model reads it (scaled data rounded to doubles as written).
    cm = [float(num(t * osc / s)) for t in c]
    qm = [float(num(t * osc / s / s)) for t in q]
    pm = [float(num(t * s)) for t in p]
    sides = {k: float(num(rs * v)) for k, v in side.items()}
    radm = float(num(rs * rad * s))
    lines = ["SETS:", f" J /1..{n}/: X, C, Q, P, A, E, W;", "ENDSETS", "DATA:",
             " C = " + " ".join(num(t) for t in cm) + ";", " Q = " + " ".join(num(t) for t in qm) + ";",
             " P = " + " ".join(num(t) for t in pm) + ";", " A = " + " ".join(num(t) for t in a) + ";",
             " E = " + " ".join(num(t) for t in e) + ";", " W = " + " ".join(num(t) for t in w) + ";",
             f" S = {num(s)}; RS = {num(rs)};", "ENDDATA",
             "MIN = @SUM( J( K): C( K) * X( K)" + (" + Q( K) * X( K) ^ 2);" if q.any() else ");")]
    x = lambda v, j: v[f"X({j + 1})"]
    rows = []
    if "exp" in keys:
        lines.append(f"[REXP] RS * @SUM( J( K): A( K) * @EXP( X( K) / S)) <= {num(sides['exp'])};")
        rows.append(("REXP", lambda v: [rs * a[j] * math.exp(x(v, j) / s) for j in range(n)], sides["exp"]))
    if "lse" in keys:
        lines.append(f"[RLSE] RS * @LOG( @SUM( J( K): @EXP( E( K) * X( K) / S))) <= {num(sides['lse'])};")
        rows.append(("RLSE", lambda v: [rs * lse([e[j] * x(v, j) / s for j in range(n)])], sides["lse"]))
    if "pow" in keys:
        lines.append(f"[RPOW] RS * @SUM( J( K): W( K) * ( X( K) / S) ^ 1.5) <= {num(sides['pow'])};")
        rows.append(("RPOW", lambda v: [rs * w[j] * max(x(v, j) / s, 0.0) ** 1.5 for j in range(n)], sides["pow"]))
    if "ent" in keys:
        lines.append(f"[RENT] RS * @SUM( J( K): X( K) / S * @LOG( X( K) / S)) <= {num(sides['ent'])};")
        rows.append(("RENT", lambda v: [rs * xlogx(x(v, j) / s) for j in range(n)], sides["ent"]))
    lines.append(f"[RNORM] RS * @SQRT( @SUM( J( K): ( X( K) - P( K)) ^ 2)) <= {num(radm)};")
    rows.append(("RNORM", lambda v: [rs * math.sqrt(math.fsum((x(v, j) - pm[j]) ** 2 for j in range(n)))], radm))
    if free:
        lines.append("@FOR( J( K): @FREE( X( K)));")
    # The reference in units of 1 from the numbers as the model holds them.
    ref_side = {k: sides[k] / rs for k in keys}
    ref = smooth_reference(keys, np.array(cm) * s / osc, np.array(qm) * s * s / osc, a, e, w, np.array(pm) / s,
                           ref_side, radm / rs / s, free)
    cols = [f"X({j + 1})" for j in range(n)]
    bounds = {col: (None if free else 0.0, None) for col in cols}
    name = f"smooth {'+'.join(keys)} n{n} s{s:g} o{osc:g} r{rs:g}{' quad' if q.any() else ''}"
    return dict(name=name, model="\n".join(lines), want=None if ref is None else ref[0] * osc, ok=ref is not None,
                size=None if ref is None else ref[1] * osc, rows=rows, cols=cols, bounds=bounds)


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
    scale = max(float(np.abs(p).max()), 1e-300)
    c = matrix(np.concatenate([[0.0, 0.0], w / w.max()]))
    gq, hq = [], []
    for i in range(n):
        gi = np.zeros((3, 2 + n))
        gi[0, 2 + i], gi[1, 0], gi[2, 1] = -1, -1, -1
        gq.append(matrix(gi))
        hq.append(matrix([0.0, -p[i, 0] / scale, -p[i, 1] / scale]))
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
    return weber_value(p, w, z)


def weber_case(rng):
    n = rng.choice([3, 4, 6])
    sc = rng.choice([1e-3, 1e-3, 1.0])
    wsc = rng.choice([1e-6, 1.0, 1e3])
    p = np.array([[round(rng.gauss(0, 1), 6) * sc, round(rng.gauss(0, 1), 6) * sc] for _ in range(n)])
    p = np.array([[float(num(t)) for t in row] for row in p])
    w = np.array([round(rng.uniform(0.1, 3), 3) for _ in range(n)])
    if rng.random() < 0.5:
        w[0] = round(float(w[1:].sum()) * 1.05, 3)  # the optimum sits on point 1
    w = np.array([float(num(t * wsc)) for t in w])
    model = "\n".join([
        "SETS:", f" PT /1..{n}/: PX, PY, W, D;", "ENDSETS", "DATA:",
        " PX = " + " ".join(num(v) for v in p[:, 0]) + ";", " PY = " + " ".join(num(v) for v in p[:, 1]) + ";",
        " W = " + " ".join(num(v) for v in w) + ";", "ENDDATA",
        "MIN = @SUM( PT( I): W( I) * D( I));",
        "@FOR( PT( I): [DIST] ( X - PX( I)) ^ 2 + ( Y - PY( I)) ^ 2 <= D( I) ^ 2);", "@FREE( X); @FREE( Y);"])
    rows = [(f"DIST({i + 1})", lambda v, i=i: [(v["X"] - p[i, 0]) ** 2 + (v["Y"] - p[i, 1]) ** 2,
                                               -v[f"D({i + 1})"] ** 2], 0.0) for i in range(n)]
    cols = ["X", "Y"] + [f"D({i + 1})" for i in range(n)]
    bounds = {"X": (None, None), "Y": (None, None)}
    bounds.update({f"D({i + 1})": (0.0, None) for i in range(n)})
    want = weber_reference(p, w)
    # A point printed to 16 digits is off by a unit of the 17th: a row at its apex (the
    # facility exactly on a point) reads that unit squared, and no more.
    slack = (1e-15 * float(np.abs(p).max())) ** 2
    return dict(name=f"weber n{n} s{sc:g} w{wsc:g}", model=model, want=want, size=want, ok=True, rows=rows,
                cols=cols, bounds=bounds, slack=slack)


# ---------------------------------------------------------------- running and judging
def run(zolma, case):
    text = f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nMODEL:\n{case['model']}\nEND\nGO\nSOLUTION\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="nlpunits3-") as work:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=300, cwd=work).stdout
    words = re.findall(r"^\s+(\S.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible).*)$", out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    point = {}
    for name, value in re.findall(r"^\s+([A-Z][A-Z0-9]*(?:\( *\d+\))?)\s+(-?[0-9.]+(?:E[-+]?\d+)?)\s", out, re.M):
        point.setdefault(name.replace(" ", ""), float(value))
    return (words[0].strip() if words else "(no verdict)"), (float(values[0]) if values else None), point


def row_breach(case, point):
    """The largest breach of a row (all are <= rows) by the share of its own size, and of a bound."""
    worst = 0.0
    for _, terms, side in case["rows"]:
        try:
            t = terms(point)
        except (ValueError, OverflowError):
            return math.inf
        size = max(max((abs(v) for v in t), default=0.0), abs(side), 1e-300)
        worst = max(worst, max(math.fsum(t) - side - case.get("slack", 0.0), 0.0) / size)
    for col, (lo, hi) in case["bounds"].items():
        x = point.get(col, 0.0)
        if (lo is not None and x < lo - 1e-9 * max(1.0, abs(lo))) or (hi is not None and x > hi):
            worst = max(worst, 1.0)
    return worst


def judge(args):
    zolma, case = args
    word, value, point = run(zolma, case)
    want = case["want"]
    claimed = word.startswith("Global optimal") or word.startswith("Local optimal")
    has_point = claimed or word.startswith("Feasible solution")
    # Off by the share of the objective's size: its value, or its terms' where they cancel.
    off = None if value is None else (value - want) / max(abs(want), case["size"], 1e-300)
    missing = [c for c in case["cols"] if c not in point]
    breach = row_breach(case, point) if not missing else math.inf
    fail = (not has_point or breach > ROW_SHARE or (claimed and (off is None or abs(off) > CLAIM_SHARE)))
    off_text = "none" if off is None else f"{off:+.2e}"
    line = (f"{'FAIL' if fail else 'ok  '} {case['name']:44s} {word[:30]:30s} {value!s:24s} "
            f"ref={want:.12g} off={off_text} rows={breach:.1e}")
    return not fail, claimed and not fail, line


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4501
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    todo = []
    for k in range(count):
        rng = random.Random(seed + k)
        for make in (smooth_case, smooth_case, weber_case):
            case = make(rng)
            if case["ok"]:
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
