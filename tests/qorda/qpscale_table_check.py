#!/usr/bin/env python3
"""Quadratic and nonlinear models whose rows or data sit at unlike sizes, seeded, against
answers found outside zolma:

- unit commitment (on/off columns, least and most output, quadratic fuel cost, demand
  rows met or exceeded, or met exactly), its rows as written and multiplied by 1e13: every on/off pattern of each period
  enumerated, each pattern's dispatch solved exactly by its price (the output of every
  unit on at the price, clipped to its range, meets demand);
- economic dispatch (continuous, quadratic costs, a demand row and line rows), rows as
  written and multiplied by 1e13: cvxopt;
- least squares over nearly equal regressors with one residual row written twice, the
  copy multiplied by 1e6: numpy's lstsq;
- maximum entropy with a moment row over weights whose total is 1 or 1e-6: the closed
  form x_i = S exp(-mu v_i) / Z, mu found by bisection, objective S H_1 - S log S.
A claim ("Global optimal solution found.") must lie within 1e-7 of the optimum's size
(relative), a point not claimed must not lie below the optimum, no run may print a
verdict that the model refutes (infeasible, unbounded), and every run ends within 60 s
(timeout). Every model must be claimed, the unit commitments too. Prints one line per
case with its time and the counts; exits 1 on any failure.
Usage: qpscale_table_check.py ZOLMA [FILTER [SEED]]. Needs numpy and cvxopt (Debian's
python3-numpy, python3-cvxopt); without them the check is skipped (exit 77).
"""
import concurrent.futures
import itertools
import math
import re
import subprocess
import sys
import tempfile
import time

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-10, maxiters=200))

SHARE = 1e-7
LIMIT = 60
ROW_SCALES = ["1", "1E13"]


def num(v):
    return "%.17g" % v


def data_line(name, values):
    return f" {name} = " + " ".join(num(v) for v in values) + ";"


# ---- unit commitment -------------------------------------------------------------

def uc_data(rng):
    g = int(rng.integers(3, 6))
    pmin = rng.uniform(10, 50, g).round(1)
    pmax = (pmin + rng.uniform(50, 200, g)).round(1)
    a = rng.uniform(0.001, 0.05, g).round(4)
    b = rng.uniform(5, 30, g).round(2)
    c = rng.uniform(50, 300, g).round(1)
    d = (rng.uniform(0.25, 0.85, int(rng.integers(2, 4))) * pmax.sum()).round(1)
    return pmin, pmax, a, b, c, d


def dispatch_at_price(lam, on, pmin, pmax, a, b):
    return [min(max((lam - b[i]) / (2 * a[i]), pmin[i]), pmax[i]) for i in on]


def uc_pattern_cost(on, pmin, pmax, a, b, c, demand, exact):
    """Least cost of the units `on` meeting `demand` (exactly when `exact`; None if they
    cannot): the output at price lam, clipped, rises with lam; the least cost meets
    demand at the lowest price that reaches it (the price of the demand row; 0 when the
    least outputs exceed it, which an exact demand refuses)."""
    if sum(pmax[i] for i in on) < demand or (exact and sum(pmin[i] for i in on) > demand):
        return None
    lo, hi = 0.0, max(b) + 2 * max(a) * max(pmax) + 1.0
    if sum(dispatch_at_price(lo, on, pmin, pmax, a, b)) < demand:
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if sum(dispatch_at_price(mid, on, pmin, pmax, a, b)) < demand:
                lo = mid
            else:
                hi = mid
        lam = hi
    else:
        lam = lo
    p = dispatch_at_price(lam, on, pmin, pmax, a, b)
    return sum(a[i] * v * v + b[i] * v + c[i] for i, v in zip(on, p))


def uc_optimum(pmin, pmax, a, b, c, d, exact):
    total = 0.0
    for demand in d:
        best = None
        for pattern in itertools.product((0, 1), repeat=len(a)):
            on = [i for i in range(len(a)) if pattern[i]]
            cost = uc_pattern_cost(on, pmin, pmax, a, b, c, demand, exact)
            if cost is not None and (best is None or cost < best):
                best = cost
        total += best
    return total


def uc_model(pmin, pmax, a, b, c, d, exact, k):
    return "\n".join([
        "SETS:", f" G /1..{len(a)}/: PMIN, PMAX, A, B, C;", f" T /1..{len(d)}/: D;", " GT( G, T): U, P;",
        "ENDSETS", "DATA:", data_line("PMIN", pmin), data_line("PMAX", pmax), data_line("A", a),
        data_line("B", b), data_line("C", c), data_line("D", d), "ENDDATA",
        "MIN = @SUM( GT( I, J): A( I) * P( I, J)^2 + B( I) * P( I, J) + C( I) * U( I, J));",
        f"@FOR( GT( I, J): {k} * P( I, J) <= {k} * PMAX( I) * U( I, J));",
        f"@FOR( GT( I, J): {k} * P( I, J) >= {k} * PMIN( I) * U( I, J));",
        f"@FOR( T( J): {k} * @SUM( G( I): P( I, J)) {'=' if exact else '>='} {k} * D( J));",
        "@FOR( GT: @BIN( U));"])


# ---- economic dispatch -------------------------------------------------------------

def ed_data(rng):
    n = int(rng.integers(4, 9))
    pmin = rng.uniform(0, 40, n).round(1)
    pmax = (pmin + rng.uniform(60, 250, n)).round(1)
    a = rng.uniform(0.002, 0.08, n).round(4)
    b = rng.uniform(5, 40, n).round(2)
    p0 = pmin + rng.uniform(0.2, 0.8, n) * (pmax - pmin)
    demand = float(p0.sum().round(1))
    p0 *= demand / p0.sum()
    lines = int(rng.integers(1, 4))
    f = rng.uniform(-1, 1, (lines, n)).round(2)
    limit = (f @ p0 + rng.uniform(0.5, 20, lines)).round(1)  # p0 holds them: feasible
    return pmin, pmax, a, b, demand, f, limit


def ed_optimum(pmin, pmax, a, b, demand, f, limit):
    n = len(a)
    g = np.vstack([f, np.eye(n), -np.eye(n)])
    h = np.concatenate([limit, pmax, -pmin])
    sol = solvers.qp(matrix(np.diag(2 * a)), matrix(b), matrix(g), matrix(h), matrix(np.ones((1, n))),
                     matrix([demand]))
    # A stall at a relative gap of 1e-12 with the rows held within 1e-9 is an optimum.
    if sol["status"] != "optimal" and not (sol["relative gap"] < 1e-12 and sol["primal infeasibility"] < 1e-9):
        return None
    x = np.array(sol["x"]).ravel()
    return float(a @ (x * x) + b @ x)


def ed_model(pmin, pmax, a, b, demand, f, limit, k):
    rows = []
    for r, (coef, lim) in enumerate(zip(f, limit)):
        terms = " + ".join(f"{num(v)} * P( {j + 1})" for j, v in enumerate(coef)).replace("+ -", "- ")
        rows.append(f"[LINE{r + 1}] {k} * ( {terms}) <= {k} * {num(lim)};")
    return "\n".join([
        "SETS:", f" G /1..{len(a)}/: PMIN, PMAX, A, B, P;", "ENDSETS", "DATA:", data_line("PMIN", pmin),
        data_line("PMAX", pmax), data_line("A", a), data_line("B", b), "ENDDATA",
        "MIN = @SUM( G( I): A( I) * P( I)^2 + B( I) * P( I));",
        f"[DEMAND] {k} * @SUM( G( I): P( I)) = {k} * {num(demand)};", *rows,
        f"@FOR( G( I): {k} * P( I) <= {k} * PMAX( I));", f"@FOR( G( I): {k} * P( I) >= {k} * PMIN( I));"])


# ---- near-collinear least squares --------------------------------------------------

def ls_data(rng):
    m = int(rng.integers(8, 60))
    x1 = rng.normal(0, 10.0 ** int(rng.integers(-2, 3)), m)
    x2 = x1 * (1 + 10.0 ** int(rng.integers(-9, -3)) * rng.normal(size=m))  # nearly equal to x1
    y = 1.5 + 2 * x1 - 0.5 * x2 + rng.normal(0, 0.2, m)
    twice = int(rng.integers(0, m))
    return x1, x2, y, twice


def ls_optimum(x1, x2, y, twice):
    """The residual sum of squares of y's projection on the span of 1, X1, X2, taken as
    the span of 1, X1 and X2 - X1 (each column at norm 1): the same space, the difference
    exact in floating point (Sterbenz) and of full rank where X1 and X2 nearly agree."""
    design = np.column_stack([np.ones(len(y)), x1, x2 - x1])
    design /= np.linalg.norm(design, axis=0)
    coef = np.linalg.lstsq(design, y, rcond=None)[0]
    r = y - design @ coef
    return float(r @ r)


def ls_model(x1, x2, y, twice, k):
    return "\n".join([
        "SETS:", f" OBS /1..{len(y)}/: X1, X2, Y, R;", "ENDSETS", "DATA:", data_line("X1", x1),
        data_line("X2", x2), data_line("Y", y), "ENDDATA",
        "MIN = @SUM( OBS( I): R( I)^2);",
        "@FOR( OBS( I): R( I) = Y( I) - B0 - B1 * X1( I) - B2 * X2( I));",
        f"{k} * R( {twice + 1}) = {k} * ( Y( {twice + 1}) - B0 - B1 * X1( {twice + 1}) - B2 * X2( {twice + 1}));",
        "@FREE( B0); @FREE( B1); @FREE( B2); @FOR( OBS: @FREE( R));"])


# ---- maximum entropy ---------------------------------------------------------------

def me_data(rng, n):
    v = rng.uniform(0, 1, n).round(6)
    mean = float(rng.uniform(0.2, 0.45))
    return v, mean


def me_optimum(v, mean, total):
    """x_i = exp(-mu v_i) / Z at total 1, the mean of v under x equal to `mean` (it falls
    as mu rises); at total S the weights scale by S and the entropy is S H_1 - S log S."""
    def weights(mu):
        e = np.exp(-mu * (v - v.min()))
        return e / e.sum()
    lo, hi = 0.0, 1.0
    while weights(hi) @ v > mean:
        hi *= 2
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if weights(mid) @ v > mean:
            lo = mid
        else:
            hi = mid
    x = weights(0.5 * (lo + hi))
    h1 = float(-(x * np.log(x)).sum())
    return total * h1 - total * math.log(total)


def me_model(v, mean, total):
    return "\n".join([
        "SETS:", f" S /1..{len(v)}/: V, X;", "ENDSETS", "DATA:", data_line("V", v), "ENDDATA",
        "MAX = - @SUM( S( I): X( I) * @LOG( X( I)));",
        f"@SUM( S( I): X( I)) = {total};", f"@SUM( S( I): V( I) * X( I)) = {num(mean)} * {total};"])


# ---- runs --------------------------------------------------------------------------

def cases(seed):
    rng = np.random.default_rng(seed)
    for s in range(8):
        data = uc_data(rng) + (s % 2 == 1,)  # demand met exactly in every second one
        want = uc_optimum(*data)
        for k in ROW_SCALES:
            yield f"uc{s}{'=' if data[-1] else ''} rows*{k}", lambda d=data, k=k: uc_model(*d, k), want, True
    for s in range(6):
        data = ed_data(rng)
        want = ed_optimum(*data)
        if want is None:  # cvxopt proved nothing: no reference
            continue
        for k in ROW_SCALES:
            yield f"ed{s} rows*{k}", lambda d=data, k=k: ed_model(*d, k), want, True
    for s in range(8):
        data = ls_data(rng)
        want = ls_optimum(*data)
        for k in ("1", "1E6"):
            yield f"ls{s} copy*{k}", lambda d=data, k=k: ls_model(*d, k), want, True
    for s, n in enumerate((200, 2000, 20000)):
        v, mean = me_data(rng, n)
        for total in ("1", "1E-6"):
            yield f"me{s} n={len(v)} total={total}", lambda v=v, m=mean, t=total: me_model(v, m, t), \
                me_optimum(v, mean, float(total)), True


# Faults still open, printed as OPEN and counted, not failed, until they pass (none now:
# the dispatch and unit commitments with rows of 1e13 are solved on rows scaled near 1).
KNOWN_OPEN = set()

FALSE_WORDS = ("infeasible", "Infeasible", "unbounded", "Unbounded", "No feasible")


def run(zolma, model):
    text = f"SET TERSEO 1\nSET PRECIS 16\nMODEL:\n{model}\nEND\nGO\nQUIT\n"
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="qpscale-") as work:
        done = subprocess.run(["timeout", str(LIMIT), zolma], input=text, capture_output=True, text=True, cwd=work)
    spent = time.monotonic() - start
    out = done.stdout
    if done.returncode == 124:
        return "(over %d s)" % LIMIT, None, spent, out
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|rror).*)$", out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    return (words[-1].strip() if words else "(no verdict)"), (float(values[-1]) if values else None), spent, out


def judge(zolma, name, make, want, must_claim):
    word, value, spent, out = run(zolma, make())
    tol = SHARE * max(abs(want), 1e-300)
    claimed = word.startswith("Global optimal")
    near = value is not None and abs(value - want) <= tol
    below = value is not None and value < want - tol
    false_verdict = any(w in word for w in FALSE_WORDS)
    # A claim must be the optimum; a point not claimed must not lie below it.
    ok = (near if claimed else not below) and not false_verdict and spent < LIMIT and (claimed or not must_claim)
    rel = "none" if value is None else f"{(value - want) / abs(want):.2e}"
    mark = "ok  " if ok else "FAIL"
    if name in KNOWN_OPEN and not ok:
        ok, mark = True, "OPEN"
    line = f"{mark} {name:24s} {word[:36]:36s} {value!s:24s} rel={rel} {spent:6.1f}s"
    if not ok and "-v" in sys.argv:
        line += "\n" + out[-1500:]
    return ok, claimed and near, line, spent


def main():
    zolma = sys.argv[1]
    args = [a for a in sys.argv[2:] if a != "-v"]
    pick = args[0] if args else ""
    seed = int(args[1]) if len(args) > 1 else 20261217
    todo = [c for c in cases(seed) if pick in c[0]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda c: judge(zolma, *c), todo))
    for _, _, line, _ in results:
        print(line)
    failed = sum(1 for ok, _, _, _ in results if not ok)
    claimed = sum(1 for _, c, _, _ in results if c)
    print(f"{sum(1 for _, _, line, _ in results if line.startswith('OPEN'))} open faults")
    print(f"{len(results)} runs: {claimed} claimed right, {len(results) - claimed} not claimed; {failed} failed; "
          f"{sum(t for _, _, _, t in results):.1f} s in all")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
