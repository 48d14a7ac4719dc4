#!/usr/bin/env python3
"""Convex quadratic models whose rows are written in units from 1e-6 to 1e13, seeded,
against answers found outside zolma, each returned point checked row by row:

- economic dispatch (every row times k): cvxopt's qp;
- unit commitment (every row times k, demand met or met exactly): every on/off pattern
  enumerated, each pattern's dispatch exact by its price (qpscale_table_check's);
- a continuous convex QCQP (a sum of weighted squares plus a linear part, linear rows and
  one row (f x + c)^2 <= r, all times k; every column boxed, or the fixture below with
  free columns): cvxopt's qp on the same rows with the square row as the two linear rows
  -sqrt(r) <= f x + c <= sqrt(r), which is the same set;
- maximum return under a variance row (returns in units of 1e-4 .. 1, covariances in
  their squares, budgets of 1 .. 1e4): cvxopt's socp on the model in units of 1, its
  answer scaled back.
A claim ("Global optimal solution found.") must lie within 1e-7 of the optimum's size
(relative) and every run must be claimed; the point printed must hold each row within
1e-7 of the size of the row's own terms and side, and each bound within 1e-7 of the
column's size; no run may take 60 s. Prints a line per case; exits 1 on any failure.
Usage: qpscale2_table_check.py ZOLMA [FILTER [SEED]]. Needs numpy and cvxopt (Debian's
python3-numpy, python3-cvxopt); without them the check is skipped (exit 77).
"""
import concurrent.futures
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

import qpscale_table_check as base

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-10, maxiters=200))

SHARE = 1e-7
ROW_SHARE = 1e-7
LIMIT = 60
ROW_SCALES = ["1E-6", "1E-3", "1E6", "1E13"]
num = base.num


class Row:
    """A row as the check reads it: linear terms {column: coefficient}, an optional
    square (f, c) meaning (f x + c)^2, a sense and a right-hand side."""

    def __init__(self, lin, sense, rhs, square=None, form=None):
        self.lin, self.sense, self.rhs, self.square, self.form = lin, sense, rhs, square, form

    def miss(self, x):
        """The row's miss at x as a share of its own size: its terms and side, and at
        least its largest coefficient (a row whose columns all lie near 0)."""
        terms = [c * x[j] for j, c in self.lin.items()]
        coefs = [abs(c) for c in self.lin.values()]
        if self.square is not None:
            f, c = self.square
            t = sum(v * x[j] for j, v in f.items()) + c
            terms.append(t * t)
            coefs += [v * v for v in f.values()]
        if self.form is not None:  # x' V x over its pairs
            terms += [v * x[i] * x[j] for (i, j), v in self.form.items()]
            coefs += [abs(v) for v in self.form.values()]
        value = math.fsum(terms) - self.rhs
        size = max(math.fsum(abs(t) for t in terms) + abs(self.rhs), max(coefs + [0.0]))
        off = value if self.sense == "<=" else -value if self.sense == ">=" else abs(value)
        return max(off, 0.0) / max(size, 1e-300)


# ---- economic dispatch and unit commitment ----------------------------------------

def ed_rows(pmin, pmax, a, b, demand, f, limit):
    n = len(a)
    rows = [Row({f"P{j + 1}": 1.0 for j in range(n)}, "=", demand)]
    rows += [Row({f"P{j + 1}": v for j, v in enumerate(coef)}, "<=", lim) for coef, lim in zip(f, limit)]
    bounds = {f"P{j + 1}": (pmin[j], pmax[j]) for j in range(n)}
    return rows, bounds


def uc_rows(pmin, pmax, a, b, c, d, exact):
    rows, bounds = [], {}
    for i in range(len(a)):
        for t in range(len(d)):
            p, u = f"P{i + 1},{t + 1}", f"U{i + 1},{t + 1}"
            rows.append(Row({p: 1.0, u: -pmax[i]}, "<=", 0.0))
            rows.append(Row({p: 1.0, u: -pmin[i]}, ">=", 0.0))
            bounds[u] = (0.0, 1.0)
    for t, dem in enumerate(d):
        rows.append(Row({f"P{i + 1},{t + 1}": 1.0 for i in range(len(a))}, "=" if exact else ">=", dem))
    return rows, bounds


# ---- convex QCQP ----------------------------------------------------------------------

def qcqp_data(rng):
    n = int(rng.integers(3, 7))
    forms = [(float(rng.choice([1.0, 0.5, 2.0, 1e-3, 4.491])), rng.integers(-3, 4, n).astype(float),
              float(rng.choice([0.0, 1.0, -2.0, 0.5, 10.0]))) for _ in range(int(rng.integers(1, n + 1)))]
    c = rng.uniform(-2, 2, n).round(3)
    x0 = rng.integers(-1, 3, n).astype(float)  # a point every row keeps
    rows = []
    for _ in range(int(rng.integers(1, 3))):
        a = rng.integers(-3, 4, n).astype(float)
        if not a.any():
            a[0] = 1.0
        sense = str(rng.choice(["<=", ">=", "="]))
        slack = {"<=": 1.0, ">=": -1.0, "=": 0.0}[sense] * float(rng.choice([0, 1, 3]))
        rows.append((a, sense, float(a @ x0) + slack))
    f = rng.integers(-2, 3, n).astype(float)
    f[0] = f[0] or 1.0
    square = (f, -float(f @ x0), float(rng.choice([1.0, 2.0])))
    lo = x0 - rng.choice([1.0, 3.0], n)
    up = x0 + rng.choice([1.0, 3.0], n)
    return n, forms, c, rows, square, list(zip(lo, up))


# The continuous QCQP with rows times 1E13 that ended "Feasible" 649.6 where the optimum
# is 220.82: three columns free, a linear equation and a square row.
FIXTURE_QCQP = (
    6,
    [(4.491, np.array([2.0, -2, -3, -1, -1, 3]), 0.5), (1.0, np.array([2.0, 0, -2, 1, 3, -1]), 10.0),
     (2.0, np.array([-2.0, 2, 0, 2, -3, -3]), 0.0), (0.001, np.array([3.0, 1, 0, 3, -2, -3]), 1.0),
     (1.0, np.array([-1.0, 0, 2, 2, 3, 1]), -2.0)],
    np.array([-0.904, 1.05, 0.772, 0.323, 0.019, 0.834]),
    [(np.array([-3.0, 3, 0, 3, 0, 1]), "=", 2.0)],
    (np.array([2.0, 1, -2, 2, 2, 2]), -10.0, 2.0),
    [(None, None), (-1.0, 5.0), (-2.0, 0.0), (None, None), (None, None), (1.0, 3.0)])


def affine(coefs, const=0.0):
    text = " + ".join(f"{num(v)} * X{j + 1}" for j, v in enumerate(coefs) if v != 0.0) or "0"
    if const:
        text += f" + {num(const)}"
    return text.replace("+ -", "- ")


def qcqp_model(n, forms, c, rows, square, bounds, k):
    kf = float(k)
    lines = ["MIN = " + " + ".join(f"{num(w)} * ( {affine(f, c0)}) ^ 2" for w, f, c0 in forms) + " + " + affine(c) + ";"]
    for r, (a, sense, rhs) in enumerate(rows):
        lines.append(f"[R{r + 1}] {affine(kf * a)} {sense} {num(kf * rhs)};")
    f, c0, rr = square
    lines.append(f"[Q1] {k} * ( {affine(f, c0)}) ^ 2 <= {num(kf * rr)};")
    for j, (lo, up) in enumerate(bounds):
        lines.append(f"@FREE( X{j + 1});" if lo is None else f"@BND( {num(lo)}, X{j + 1}, {num(up)});")
    return "\n".join(lines)


def qcqp_optimum(n, forms, c, rows, square, bounds):
    p = sum(2 * w * np.outer(f, f) for w, f, _ in forms)
    q = np.array(c, float) + sum(2 * w * c0 * f for w, f, c0 in forms)
    const = sum(w * c0 * c0 for w, _, c0 in forms)
    g, h, a_eq, b_eq = [], [], [], []
    for a, sense, rhs in rows:
        if sense == "=":
            a_eq.append(a), b_eq.append(rhs)
        else:
            s = 1.0 if sense == "<=" else -1.0
            g.append(s * a), h.append(s * rhs)
    f, c0, rr = square
    g += [f, -f]
    h += [math.sqrt(rr) - c0, math.sqrt(rr) + c0]
    for j, (lo, up) in enumerate(bounds):
        if lo is not None:
            e = np.zeros(n)
            e[j] = 1.0
            g += [-e, e]
            h += [-lo, up]
    kw = dict(A=matrix(np.array(a_eq)), b=matrix(b_eq)) if a_eq else {}
    sol = solvers.qp(matrix(p), matrix(q), matrix(np.array(g)), matrix(h), **kw)
    if sol["status"] != "optimal" and not (sol["relative gap"] < 1e-12 and sol["primal infeasibility"] < 1e-9):
        return None
    x = np.array(sol["x"]).ravel()
    return float(0.5 * x @ p @ x + q @ x + const)


def qcqp_rows(n, forms, c, rows, square, bounds):
    out = [Row({f"X{j + 1}": v for j, v in enumerate(a) if v}, sense, rhs) for a, sense, rhs in rows]
    f, c0, rr = square
    out.append(Row({}, "<=", rr, square=({f"X{j + 1}": v for j, v in enumerate(f) if v}, c0)))
    return out, {f"X{j + 1}": b for j, b in enumerate(bounds) if b[0] is not None}


# ---- maximum return under a variance row ------------------------------------------

def risk_data(rng, units, budget):
    n = int(rng.choice([4, 8, 20]))
    factors = rng.normal(scale=0.1, size=(n, min(5, n)))
    v = (factors @ factors.T + np.diag(rng.uniform(0.01, 0.05, n) ** 2)) * units * units
    v = np.array([[float("%.7g" % t) for t in row] for row in v])
    v = (v + v.T) / 2
    r = np.array([float("%.6g" % t) for t in rng.uniform(0.02, 0.15, n) * units])
    cap = max(float(rng.choice([0.3, 0.5])), 1.0 / n) * budget
    even = np.full(n, budget / n)
    s2 = float("%.10g" % (even @ v @ even * rng.uniform(0.5, 0.9)))
    return r, v, s2, budget, cap


# The variance row with returns in units of 1e-4, covariances of 1e-8, a budget of 100 and
# caps of 50, that ended "Feasible" 5.6e-5 below its maximum with no message.
FIXTURE_RISK = (np.array([9.64874e-05, 9.82115e-05, 9.50059e-05, 2.69369e-05]),
                np.array([[3.820139e-08, -1.086729e-08, 1.635633e-08, 1.147551e-08],
                          [-1.086729e-08, 6.0871e-09, -7.14138e-09, -5.70005e-09],
                          [1.635633e-08, -7.14138e-09, 1.174582e-08, 8.02461e-09],
                          [1.147551e-08, -5.70005e-09, 8.02461e-09, 8.50854e-09]]),
                3.377713398e-05, 100.0, 50.0)


def risk_model(r, v, s2, budget, cap):
    n = len(r)
    return "\n".join([
        "SETS:", f" A /1..{n}/: X, R;", " C( A, A): V;", "ENDSETS", "DATA:", base.data_line("R", r),
        base.data_line("V", v.ravel()), "ENDDATA",
        "[RET] MAX = @SUM( A( I): R( I) * X( I));",
        f"[RISK] @SUM( C( I, J): V( I, J) * X( I) * X( J)) <= {num(s2)};",
        f"[BUD] @SUM( A( I): X( I)) = {num(budget)};", f"@FOR( A( I): @BND( 0, X( I), {num(cap)}));"])


def risk_optimum(r, v, s2, budget, cap):
    """max r x over x' V x <= s2, sum x = budget, 0 <= x <= cap, as w = x / budget in units
    u of the returns: max (r/u) w over ||L' w|| <= sqrt(s2 / (u budget)^2). cvxopt's last
    steps may leave the cone (a domain error) in one such unit and not another: powers of
    10 about the returns' size are tried until one ends optimal at a point that holds the
    rows (checked here in the model's units)."""
    n = len(r)
    near = round(math.log10(np.abs(r).max()))
    for u in (10.0 ** (near + k) for k in (0, 1, -1, 2, -2)):
        chol = np.linalg.cholesky(v / (u * u))
        gl = np.vstack([-np.eye(n), np.eye(n)])
        hl = np.concatenate([np.zeros(n), np.full(n, cap / budget)])
        gq = np.vstack([np.zeros((1, n)), -chol.T])
        hq = np.concatenate([[math.sqrt(s2) / (u * budget)], np.zeros(n)])
        try:
            sol = solvers.socp(matrix(-r / u), Gl=matrix(gl), hl=matrix(hl), Gq=[matrix(gq)], hq=[matrix(hq)],
                               A=matrix(np.ones((1, n))), b=matrix([1.0]))
        except ValueError:
            continue
        if sol["x"] is None:
            continue
        x = np.array(sol["x"]).ravel() * budget
        if sol["status"] == "optimal" and x @ v @ x <= s2 * (1 + 1e-8) and abs(x.sum() - budget) <= 1e-8 * budget \
                and x.min() >= -1e-8 * cap and x.max() <= cap * (1 + 1e-8):
            return float(r @ x)
    return None


def risk_rows(r, v, s2, budget, cap):
    n = len(r)
    form = {(f"X{i + 1}", f"X{j + 1}"): v[i, j] for i in range(n) for j in range(n)}
    rows = [Row({}, "<=", s2, form=form), Row({f"X{i + 1}": 1.0 for i in range(n)}, "=", budget)]
    return rows, {f"X{i + 1}": (0.0, cap) for i in range(n)}


# ---- runs ------------------------------------------------------------------------------

def cases(seed):
    rng = np.random.default_rng(seed)
    for s in range(4):
        data = base.ed_data(rng)
        want = base.ed_optimum(*data)
        if want is None:
            continue
        for k in ROW_SCALES:
            yield f"ed{s} rows*{k}", base.ed_model(*data, k), want, ed_rows(*data)
    for s in range(4):
        data = base.uc_data(rng) + (s % 2 == 1,)
        want = base.uc_optimum(*data)
        for k in ("1E-6", "1E6", "1E13"):
            yield f"uc{s}{'=' if data[-1] else ''} rows*{k}", base.uc_model(*data, k), want, uc_rows(*data)
    for s, data in enumerate([FIXTURE_QCQP] + [qcqp_data(rng) for _ in range(5)]):
        want = qcqp_optimum(*data)
        if want is None:
            continue
        for k in ["1"] + ROW_SCALES:
            yield f"qcqp{s} rows*{k}", qcqp_model(*data, k), want, qcqp_rows(*data)
    risks = [FIXTURE_RISK] + [risk_data(rng, u, b) for u, b in
                              ((1e-4, 100.0), (1e-4, 1e4), (1e-4, 1.0), (1e-2, 100.0), (1.0, 1e4), (1e-4, 100.0))]
    for s, data in enumerate(risks):
        want = risk_optimum(*data)
        if want is not None:
            yield f"risk{s} u={np.abs(data[0]).max():.0e} b={data[3]:g}", risk_model(*data), want, risk_rows(*data)


def point(out):
    """The columns printed by SOLUTION: name (indices joined by commas) -> value."""
    x = {}
    for name, index, value in re.findall(r"^\s+([A-Z]\w*)(?:\(\s*([\d, ]+)\))?\s+(\S+)\s+\S+\s*$", out, re.M):
        try:
            x[name + (",".join(i.strip() for i in index.split(",")) if index else "")] = float(value)
        except ValueError:
            pass
    return x


def worst_miss(x, rows, bounds):
    """The largest miss of a row (share of its terms) or a bound (share of its column's size)."""
    try:
        worst = max([r.miss(x) for r in rows] + [0.0])
        for j, (lo, up) in bounds.items():
            worst = max(worst, (lo - x[j]) / max(1.0, abs(lo)), (x[j] - up) / max(1.0, abs(up)))
    except KeyError:
        return math.inf
    return worst


def judge(zolma, name, model, want, rows_bounds):
    text = f"SET TERSEO 1\nSET PRECIS 16\nSET CUTOFF 0\nMODEL:\n{model}\nEND\nGO\nSOLUTION\nQUIT\n"
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="qpscale2-") as work:
        done = subprocess.run(["timeout", str(LIMIT), zolma], input=text, capture_output=True, text=True, cwd=work)
    spent = time.monotonic() - start
    out = done.stdout
    # The first verdict; else the first error but 205 (rows of unlike sizes: a warning).
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible).*)$", out, re.M)
    words += [w for w in re.findall(r"^\s+(\[Error Code:\s+\d+\])", out, re.M) if not w.endswith(" 205]")]
    word = "(over %d s)" % LIMIT if done.returncode == 124 else words[0].strip() if words else "(no verdict)"
    values = re.findall(r"Objective value:\s+(\S+)", out)
    value = float(values[0]) if values else None
    miss = worst_miss(point(out), *rows_bounds)
    near = value is not None and abs(value - want) <= SHARE * max(abs(want), 1e-300)
    ok = word.startswith("Global optimal") and near and miss <= ROW_SHARE and spent < LIMIT
    rel = "none" if value is None else f"{(value - want) / abs(want):.2e}"
    line = f"{'ok  ' if ok else 'FAIL'} {name:24s} {word[:32]:32s} rel={rel:9s} miss={miss:.1e} {spent:5.1f}s"
    if not ok and "-v" in sys.argv:
        line += "\n" + out[-1500:]
    return ok, line, spent


def main():
    zolma = sys.argv[1]
    args = [a for a in sys.argv[2:] if a != "-v"]
    pick = args[0] if args else ""
    seed = int(args[1]) if len(args) > 1 else 20261218
    todo = [c for c in cases(seed) if pick in c[0]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda c: judge(zolma, *c), todo))
    for _, line, _ in results:
        print(line)
    failed = sum(1 for ok, _, _ in results if not ok)
    print(f"{len(results)} runs, {failed} failed; {sum(t for _, _, t in results):.1f} s in all")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
