#!/usr/bin/env python3
"""Geometric programs written with powers (a posynomial objective, posynomial rows at most
1 or at most a product written on the other side, products of columns equal) against
cvxopt's geometric program solver (cvxopt.solvers.gp, in y = log x), its answer polished
by Newton steps on the KKT system of the rows active there; an optimum counts only when
the polished point holds every row with multipliers >= 0 ('certified'). Feasibility comes
from the least t with every row at most t (a point found is checked directly), and an
answer whose infimum is only approached from the same program held within exp(+-100).

A cost model with coefficients 2e7 beside columns of 1e-12 (feasible: 1e-6 each holds its
row) and 24 seeded programs (3-8 columns, 1-4 rows, coefficients 1e-3..1e7, bounds
1e-12..1e6, some columns without bounds). Every "Global optimal" must lie within 1e-7 of
the certified optimum (or of the held program's, never below it by more) with every row
holding in its own size at the printed point; "No feasible" only where no point was
found; a certified optimum must be claimed. The same cost model without its bounds,
whose infimum 0 is only approached, must not be claimed optimal, globally or locally.
Usage: nlpgp_posynomial_check.py ZOLMA. Exits 1 on a failure, 77 without cvxopt.
"""
import math
import os
import random
import re
import signal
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
EXPONENTS = [-2, -1.5, -1, -0.5, 0.5, 1, 1.5, 2]
GLOBAL = "Global optimal solution found."


# --- programs: obj and rows are lists of (coefficient, exponents); rows mean sum <= 1 ---

def generated(seed):
    """n columns, objective, rows as (terms, form, side monomial) and bounds. form says how
    the row is written: 'le1' (terms <= 1), 'side' (terms <= side), 'ge' (side >= terms) or
    'eq' (one term = side). Two programs in three have their rows scaled to hold at a
    point within the bounds (feasible by construction); every column without an upper
    bound rises in some objective term and every one without a lower bound falls in one,
    so that the optimum is mostly attained."""
    r = random.Random(seed)
    n = r.randint(3, 8)
    lo, up = [None] * n, [None] * n
    for j in range(n):
        if r.random() < 0.75:
            lo[j] = 10 ** r.uniform(-12, 6)
            if r.random() < 0.5:
                up[j] = lo[j] * 10 ** r.uniform(1, 8)
    # a point within the bounds
    at = [math.log10(lo[j]) + (math.log10(up[j] / lo[j]) if up[j] else 2.0) * r.random() if lo[j] else
          r.uniform(-3, 3) for j in range(n)]
    x0 = [10 ** a for a in at]

    def posynomial(kmin, kmax):
        terms = []
        for _ in range(r.randint(kmin, kmax)):
            e = [0.0] * n
            for j in r.sample(range(n), r.randint(1, min(3, n))):
                e[j] = r.choice(EXPONENTS)
            terms.append((10 ** r.uniform(-3, 7), e))
        return terms
    obj = posynomial(2, 5)
    for j in range(n):
        if up[j] is None and not any(e[j] > 0 for _, e in obj):
            obj.append((10 ** r.uniform(-3, 7), [r.choice([0.5, 1.0]) if i == j else 0.0 for i in range(n)]))
        if lo[j] is None and not any(e[j] < 0 for _, e in obj):
            obj.append((10 ** r.uniform(-3, 7), [r.choice([-0.5, -1.0]) if i == j else 0.0 for i in range(n)]))
    scaled = r.random() < 2 / 3
    rows = []
    for _ in range(r.randint(1, 4)):
        form = r.choice(["le1", "le1", "side", "ge", "eq"])
        side = (10 ** r.uniform(-2, 2), [r.choice([0, 0, 0.5, 1]) for _ in range(n)])
        terms = posynomial(1, 1 if form == "eq" else 3)
        if scaled or form == "eq":
            # the row's terms over its side: 1/2 at x0 (all of it for an equation)
            ratio = sum(c * math.prod(x0[j] ** (e[j] - (0 if form == "le1" else side[1][j])) for j in range(n))
                        for c, e in terms) / (1 if form == "le1" else side[0])
            k = (1.0 if form == "eq" else 0.5) / ratio
            terms = [(c * k, e) for c, e in terms]
        rows.append((terms, form, side))
    return n, obj, rows, lo, up


def normalised(n, rows, lo, up):
    """Every row as a posynomial <= 1, the bounds among them, and the equations apart as
    monomials c x^e = 1."""
    out, eqs = [], []
    for terms, form, (k, b) in rows:
        if form == "le1":
            out.append(terms)
            continue
        ratio = [(c / k, [e[j] - b[j] for j in range(n)]) for c, e in terms]
        (eqs.extend if form == "eq" else out.append)(ratio)
    for j in range(n):
        if lo[j] is not None:
            out.append([(lo[j], [-1.0 if i == j else 0.0 for i in range(n)])])
        if up[j] is not None:
            out.append([(1.0 / up[j], [1.0 if i == j else 0.0 for i in range(n)])])
    return out, eqs


def product(c, e):
    return f"{c:.17g}" + "".join(f" * X{j + 1} ^ {a}" for j, a in enumerate(e) if a != 0)


def model_text(n, obj, rows, lo, up):
    text = "MODEL:\nMIN = " + " + ".join(product(c, e) for c, e in obj) + ";\n"
    for i, (terms, form, (k, b)) in enumerate(rows):
        posy = " + ".join(product(c, e) for c, e in terms)
        if form == "le1":
            text += f"[R{i + 1}] {posy} <= 1;\n"
        elif form == "side":
            text += f"[R{i + 1}] {posy} <= {product(k, b)};\n"
        elif form == "eq":
            text += f"[R{i + 1}] {posy} = {product(k, b)};\n"
        else:
            text += f"[R{i + 1}] {product(k, b)} >= {posy};\n"
    for j in range(n):
        if lo[j] is not None:
            text += f"X{j + 1} >= {lo[j]:.17g};\n"
        if up[j] is not None:
            text += f"X{j + 1} <= {up[j]:.17g};\n"
    return text + "END\n"


# --- reference ---

def lse(t, y):
    z = np.array([math.log(c) + float(np.dot(e, y)) for c, e in t])
    top = z.max()
    w = np.exp(z - top)
    ex = np.array([e for _, e in t], dtype=float)
    p = w / w.sum()
    g = p @ ex
    return top + math.log(w.sum()), g, (ex.T * p) @ ex - np.outer(g, g)


def gp(n, obj, rows, eqs=()):
    tl = [obj] + rows
    F = matrix([[float(e[k]) for t in tl for _, e in t] for k in range(n)])
    g = matrix([math.log(c) for t in tl for c, _ in t])
    A = matrix([[float(e[k]) for _, e in eqs] for k in range(n)]) if eqs else None
    b = matrix([-math.log(c) for c, _ in eqs]) if eqs else None
    solvers.options.update({"show_progress": False, "abstol": 1e-13, "reltol": 1e-13, "feastol": 1e-13,
                            "maxiters": 300})

    def alarm(*_):
        raise TimeoutError("cvxopt took too long")
    signal.signal(signal.SIGALRM, alarm)
    signal.alarm(30)
    try:
        return np.array(solvers.gp([len(t) for t in tl], F, g, A=A, b=b)["x"]).ravel()
    except (ValueError, ArithmeticError, TimeoutError):
        return None
    finally:
        signal.alarm(0)


def polished(n, obj, rows, y, eqs=()):
    """(y, optimum) after Newton steps on the KKT system of the equations and the rows
    active at y, when the point then holds every row with the rows' multipliers >= 0 and
    is stationary; else None."""
    active = [t for t in rows if lse(t, y)[0] > -1e-5] + [[m] for m in eqs]
    free = len(active) - len(eqs)  # multipliers past this index have either sign
    jac = np.array([lse(t, y)[1] for t in active]).reshape(len(active), n)
    lam = np.linalg.lstsq(jac.T, -lse(obj, y)[1], rcond=None)[0] if active else np.zeros(0)
    for _ in range(60):
        _, g0, h0 = lse(obj, y)
        parts = [lse(t, y) for t in active]
        jac = np.array([p[1] for p in parts]).reshape(len(active), n)
        hess = h0 + sum((l * p[2] for l, p in zip(lam, parts)), np.zeros((n, n)))
        resid = np.concatenate([g0 + jac.T @ lam, [p[0] for p in parts]])
        if np.abs(resid).max() < 1e-13:
            break
        kkt = np.block([[hess, jac.T], [jac, np.zeros((len(active), len(active)))]])
        step = np.linalg.lstsq(kkt, -resid, rcond=None)[0]
        y, lam = y + step[:n], lam + step[n:]
    v0, g0, _ = lse(obj, y)
    jac = np.array([lse(t, y)[1] for t in active]).reshape(len(active), n)
    if (np.abs(g0 + jac.T @ lam).max() < 1e-9 and all(lse(t, y)[0] <= 1e-12 for t in rows) and
            all(abs(lse([m], y)[0]) <= 1e-12 for m in eqs) and (lam[:free] >= -1e-9).all()):
        return y, math.exp(v0)
    return None


def value(t, x):
    return sum(c * math.prod(x[j] ** e[j] for j in range(len(x)) if e[j]) for c, e in t)


def held(n, lo, up, reach=100.0):
    """Rows holding each open side of a column within exp(reach)."""
    rows = []
    for j in range(n):
        for bound, sign in ((lo[j], -1.0), (up[j], 1.0)):
            if bound is None:
                rows.append([(math.exp(-reach), [sign if i == j else 0.0 for i in range(n)])])
    return rows


def feasible(n, rows, lo, up, eqs):
    """True when a point holding every row was found (checked directly, equations within
    1e-9), False when the least t with every row at most t is certified above 1, None
    otherwise."""
    for hold in (False, True):
        ext = [[(c, list(e) + [-1.0]) for c, e in t] for t in rows]
        ext += [[(c, list(e) + [0.0]) for c, e in t] for t in (held(n, lo, up) if hold else [])]
        ext.append([(1e-3, [0.0] * n + [-1.0])])  # t >= 1e-3 keeps the least t finite
        ext_eqs = [(c, list(e) + [0.0]) for c, e in eqs]
        obj = [(1.0, [0.0] * n + [1.0])]
        y = gp(n + 1, obj, ext, ext_eqs)
        if y is None:
            continue
        x = [math.exp(min(v, 700.0)) for v in y[:n]]
        x = [min(max(v, lo[j] or 0.0), up[j] or math.inf) for j, v in enumerate(x)]
        if all(value(t, x) <= 1.0 for t in rows) and all(abs(value([m], x) - 1.0) <= 1e-9 for m in eqs):
            return True
        got = polished(n + 1, obj, ext, y, ext_eqs)
        if not hold and got and got[1] > 1 + 1e-6:
            return False
    return None


def reference(n, obj, rows, lo, up, eqs):
    """(feasible, certified optimum or None, optimum with open sides held or None)."""
    y = gp(n, obj, rows, eqs)
    got = polished(n, obj, rows, y, eqs) if y is not None else None
    feas = True if got else feasible(n, rows, lo, up, eqs)  # a certified optimum is a point
    if not feas:
        return feas, None, None
    hrows = rows + held(n, lo, up)
    yh = gp(n, obj, hrows, eqs)
    goth = polished(n, obj, hrows, yh, eqs) if yh is not None else None
    return feas, got[1] if got else None, goth[1] if goth else None


# --- zolma ---

def run(zolma, text):
    script = "SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\n" + text + "GO\nSET TERSEO 0\nSOLUTION\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="nlpgp-") as work:
        out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=300, cwd=work).stdout
    word = re.findall(r"^[:\s]*(\S.*solution found\.|No feasible solution found\.|.*locally infeasible.*)", out, re.M)
    val = re.findall(r"Objective value:\s+(\S+)", out)
    cols = {int(k): float(v) for k, v in re.findall(r"^\s+X(\d+)\s+(\S+)\s+\S+$", out, re.M)}
    return word[0] if word else "(no verdict)", float(val[-1]) if val else None, cols


def rows_hold(n, rows, eqs, x):
    """Every row (a posynomial <= 1, an equation = 1) within SHARE of its size at the
    printed point."""
    if any(x.get(j + 1, 0.0) <= 0.0 for j in range(n)):
        return False
    pt = [x[j + 1] for j in range(n)]
    return all(value(t, pt) <= 1.0 + SHARE for t in rows) and all(abs(value([m], pt) - 1.0) <= SHARE for m in eqs)


def judge(label, zolma, n, obj, norm, text, ref, counts):
    """Runs one program; returns the failures found."""
    feas, opt, held_opt = ref
    rows, eqs = norm
    word, val, x = run(zolma, text)
    fails = []
    if word == GLOBAL:
        counts["claimed"] += 1
        want = opt if opt is not None else held_opt
        if not feas or want is None or val is None:
            fails.append("claimed without a reference optimum")
        elif opt is not None and abs(val - opt) > SHARE * abs(opt):
            fails.append(f"claim {val!r} off the optimum {opt!r}")
        elif opt is None and abs(val - held_opt) > SHARE * abs(held_opt):
            fails.append(f"claim {val!r} off the held optimum {held_opt!r}")
        if not rows_hold(n, rows, eqs, x):
            fails.append("claimed point breaks a row")
    elif opt is not None:
        fails.append(f"certified optimum {opt!r} not claimed ({word})")
    if word.startswith("No feasible") and feas:
        fails.append("no feasible claimed on a feasible program")
    counts[word] = counts.get(word, 0) + 1
    print(f"{'ok  ' if not fails else 'FAIL'} {label:28s} {word[:32]:32s} {val} want {opt} (held {held_opt}, "
          f"feasible {feas}) {'; '.join(fails)}")
    return len(fails)


def cost_model(bounds):
    n = 3
    obj = [(0.7728, [-1, -1, -0.5]), (1.391, [0, -1, 0]), (0.1172, [0.5, 0, 1]), (5.906, [0.5, -1, 1]),
           (8.477, [1, 0.5, -0.5])]
    cap = [(20430000.0, [1.5, 1.5, 0.5]), (10910000.0, [1, 0.5, 0.5])]
    lo = [1e-12] * 3 if bounds else [None] * 3
    return n, obj, [(cap, "le1", (1.0, [0, 0, 0]))], lo, [None] * 3


def main():
    zolma = sys.argv[1]
    failed = 0
    counts = {"claimed": 0}
    n, obj, rows, lo, up = cost_model(True)
    norm = normalised(n, rows, lo, up)
    assert value(norm[0][0], [1e-6] * 3) <= 1.0  # feasible by hand
    failed += judge("cost model, X >= 1e-12", zolma, n, obj, norm, model_text(n, obj, rows, lo, up),
                    reference(n, obj, *norm[:1], lo, up, norm[1]), counts)
    n, obj, rows, lo, up = cost_model(False)
    word, val, _ = run(zolma, model_text(n, obj, rows, lo, up))
    ok = word not in (GLOBAL, "Local optimal solution found.")
    failed += not ok
    print(f"{'ok  ' if ok else 'FAIL'} cost model, no bounds       {word} {val} (infimum 0 only approached)")
    for seed in range(24):
        n, obj, rows, lo, up = generated(seed)
        norm = normalised(n, rows, lo, up)
        failed += judge(f"seed {seed} ({n} cols, {len(rows)} rows)", zolma, n, obj, norm,
                        model_text(n, obj, rows, lo, up), reference(n, obj, *norm[:1], lo, up, norm[1]), counts)
    print("verdicts:", counts)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
