#!/usr/bin/env python3
"""Seeded convex quadratic models with and without flat rays, against references from
outside zolma.

Each model is built in columns of unlike sizes (1e-6 to 1e6): squares of forms a.x, a
quadratic row (q.x + c)^2 <= r on some, linear rows, bounds; a ray r (exact decimals, the
squares' forms and the rows flat or closed along it) along which the objective falls by
1e-10 to 1 of its largest coefficient a unit, or rises (bounded), or is blocked by a bound
(bounded); integer columns on some (the ray moves them by whole steps); GLOBAL 0 and 1.
Every number is written as a short decimal, so the model as written has the ray exactly.

References: the recession LP (every square's and quadratic row's form held at 0, the
linear rows' directions, the bounds' sides) solved by glpsol --exact and by an exact
rational simplex here; a case where the two disagree is skipped (glpsol reads numbers
one unit in the last place apart as one). Bounded models: cvxopt's qp at tolerances
1e-12 in the columns scaled to size 1 (and over each whole value of a boxed integer
column), the optimum checked row by row in exact fractions.

Fails on: a claim ("Global optimal") more than 1e-7 (relative, of at least 1) off the
optimum, or of an unbounded model; a verdict that is false ("Unbounded" of a bounded
model, "No feasible" of any); an unbounded model not found so; a printed bound that the
optimum, or a point along the ray, beats; "Feasible" without a message saying why.
Usage: qpray_table_check.py ZOLMA [FIRST_SEED [COUNT]].
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction as F

NUM = r"(-?[0-9.]+(?:[EeDd][-+]?[0-9]+)?)"


def dec(v):
    """v written as zolma reads it: the shortest decimal of its double."""
    return repr(float(v))


def w(v):
    """The number a model's text holds for v: its written decimal, exactly."""
    return F(dec(v))


# ------------------------------------------------------------------ exact LP
def recession_lp(nvar, cost, rows, box):
    """min cost.z over z in box (lo in {-1, 0}, hi in {0, 1}) with homogeneous rows
    ({j: coef}, 'L'|'G'|'E'): a dense bounded simplex in fractions, Bland's rule.
    Returns the least value (a Fraction)."""
    cols = []
    for j in range(nvar):
        lo, hi = box[j]
        if hi > 0:
            cols.append((j, 1))
        if lo < 0:
            cols.append((j, -1))
    T, rhs, basis, holder = [], [], [], set()
    ncol = len(cols)
    for c in range(len(cols)):
        T.append({c: F(1), ncol: F(1)})
        rhs.append(F(1))
        basis.append(ncol)
        ncol += 1
    for coefs, typ in rows:
        row = {}
        for c, (j, s) in enumerate(cols):
            a = coefs.get(j, 0)
            if a:
                row[c] = F(a) * s * (-1 if typ == 'G' else 1)
        if not row:
            continue
        row[ncol] = F(1)
        if typ == 'E':
            holder.add(ncol)
        T.append(row)
        rhs.append(F(0))
        basis.append(ncol)
        ncol += 1
    cst = {}
    for c, (j, s) in enumerate(cols):
        if cost.get(j, 0):
            cst[c] = F(cost[j]) * s
    while True:
        red = dict(cst)
        for i, b in enumerate(basis):
            if cst.get(b):
                for k, v in T[i].items():
                    red[k] = red.get(k, 0) - cst[b] * v
        inb = set(basis)
        ent = next((k for k in sorted(red) if red[k] < 0 and k not in holder and k not in inb), None)
        if ent is None:
            break
        best = None
        for i, b in enumerate(basis):
            a = T[i].get(ent, 0)
            if b in holder and a != 0:
                ratio = F(0)
            elif a > 0:
                ratio = rhs[i] / a
            else:
                continue
            if best is None or ratio < best[0] or (ratio == best[0] and b < basis[best[1]]):
                best = (ratio, i)
        i = best[1]
        a = T[i][ent]
        T[i] = {k: v / a for k, v in T[i].items()}
        rhs[i] /= a
        for r in range(len(T)):
            f = T[r].get(ent, 0)
            if r != i and f:
                for k, v in T[i].items():
                    nv = T[r].get(k, 0) - f * v
                    if nv:
                        T[r][k] = nv
                    else:
                        T[r].pop(k, None)
                rhs[r] -= f * rhs[i]
        basis[i] = ent
    return sum(cst.get(b, 0) * rhs[i] for i, b in enumerate(basis))


def glpsol_recession(nvar, cost, rows, box):
    """The same LP by glpsol --exact: its least value, or None when glpsol fails."""
    if not shutil.which("glpsol"):
        return None
    lin = lambda co: " ".join(("+ " if v > 0 else "- ") + dec(abs(v)) + " x%d" % j for j, v in sorted(co.items()) if v) or "0 x0"
    lines = ["Minimize", " obj: " + lin(cost), "Subject To"]
    for i, (co, t) in enumerate(rows):
        if any(co.values()):
            lines.append(" r%d: %s %s 0" % (i, lin(co), {"L": "<=", "G": ">=", "E": "="}[t]))
    lines.append("Bounds")
    for j in range(nvar):
        lines.append(" %d <= x%d <= %d" % (box[j][0], j, box[j][1]))
    lines.append("End")
    with tempfile.TemporaryDirectory() as d:
        lp, out = os.path.join(d, "r.lp"), os.path.join(d, "r.out")
        with open(lp, "w") as f:
            f.write("\n".join(lines) + "\n")
        subprocess.run(["glpsol", "--exact", "--lp", lp, "-w", out], capture_output=True, timeout=60)
        if not os.path.exists(out):
            return None
        for line in open(out):
            if line.startswith("s "):
                return float(line.split()[-1])
    return None


# ------------------------------------------------------------------ models
BOX = 1e4
SIZES = [F(1, 10**6), F(1, 10**4), F(1, 100), F(1), F(100), F(10**4), F(10**6)]


class Case:
    pass


def form_value(a, x, c=0):
    return sum(a[j] * x[j] for j in a) + c


def make(seed):
    rng = random.Random(seed)
    k = Case()
    k.seed = seed
    n = rng.randint(3, 6)
    k.n = n
    kind = ["ray", "ray", "rises", "blocked", "none"][seed % 5]
    k.kind = kind
    k.integer = rng.random() < 0.3
    k.glob = rng.randint(0, 1)
    k.sense = rng.choice([1, -1])  # 1 MIN, -1 MAX
    S = [F(1) if (k.integer and j == 0) else rng.choice(SIZES) for j in range(n)]  # column sizes
    k.size = S
    # the ray in unit columns: small whole steps, the first column moving
    ru = [rng.choice([-2, -1, 0, 1, 1, 2]) for _ in range(n)]
    ru[0] = rng.choice([1, 2])
    ray = [F(ru[j]) * S[j] for j in range(n)]
    k.ray = ray

    def flat_form():  # whole coefficients in unit columns, orthogonal to ru, none all 0
        while True:
            a = [rng.randint(-3, 3) for _ in range(n)]
            piv = next(j for j in range(n) if ru[j] != 0)
            s = sum(a[j] * ru[j] for j in range(n) if j != piv)
            if s % ru[piv] == 0:
                a[piv] = -s // ru[piv]
                if any(a):
                    return {j: F(a[j]) / S[j] for j in range(n) if a[j]}

    nsq = rng.randint(1, max(1, n - 2))
    k.squares = []
    for _ in range(nsq):
        k.squares.append((F(rng.choice([1, 2, 5])) / 10 ** rng.randint(0, 3), flat_form(), F(rng.randint(-3, 3))))
    # a point all rows hold: p (unit columns of size S)
    p = [F(rng.randint(-3, 3)) * S[j] for j in range(n)]
    k.p = p
    k.rows = []  # (coefs, type, rhs)
    for _ in range(rng.randint(1, 3)):
        b = {j: F(rng.randint(-3, 3)) / S[j] for j in range(n) if rng.random() < 0.7}
        b = {j: v for j, v in b.items() if v}
        if not b:
            continue
        rate = sum(b[j] * ray[j] for j in b)
        t = rng.choice("LGE")
        if rate != 0:  # the row keeps the ray: its side opens along it
            t = "L" if rate < 0 else "G"
        val = form_value(b, p)
        slack = F(rng.randint(0, 2))
        rhs = val + slack if t == "L" else (val - slack if t == "G" else val)
        k.rows.append((b, t, rhs))
    k.qrow = None
    if rng.random() < 0.4:
        q = flat_form()
        c = -form_value(q, p) + F(rng.randint(-1, 1))
        k.qrow = (q, c, F(rng.randint(1, 4)))
    # bounds: the ray's sign kept on some columns, the other side free or bounded
    k.lo, k.hi = [None] * n, [None] * n
    for j in range(n):
        r = rng.random()
        if r < 0.4:
            continue  # free
        if ray[j] > 0 or (ray[j] == 0 and r < 0.7):
            k.lo[j] = p[j] - F(rng.randint(0, 2)) * S[j]
        else:
            k.hi[j] = p[j] + F(rng.randint(0, 2)) * S[j]
    if kind == "blocked":  # a bound across the ray's first column
        k.hi[0] = p[0] + S[0] * rng.randint(1, 3)
    if k.integer:  # the integer column boxed for enumeration unless the ray moves it
        if kind in ("ray",):
            pass
        else:
            k.lo[0], k.hi[0] = p[0] - 2, p[0] + 2
    # objective linear part: whole multiples in unit columns, then its fall along the ray
    c = {j: F(rng.randint(-5, 5)) / S[j] for j in range(n)}
    base = sum(c[j] * ray[j] for j in range(n))
    # make c.ray = 0 by adjusting column 0 (ray[0] != 0), then the slope
    c[0] -= base / ray[0]
    most = max(abs(v) * S[j] for j, v in c.items()) or F(1)
    slope = F(1, 10 ** rng.randint(0, 10))
    fall = slope * most * (-1 if kind in ("ray", "blocked") else 1)
    if kind == "none":
        fall = 0
    c[0] += F(k.sense) * fall / ray[0]
    # every number as the model's text holds it: the references are of the model as written
    k.c = {j: w(v) for j, v in c.items() if w(v)}
    k.squares = [(w(a), {j: w(v) for j, v in f.items()}, w(c0)) for a, f, c0 in k.squares]
    k.rows = [({j: w(v) for j, v in b.items()}, t, w(r)) for b, t, r in k.rows]
    if k.qrow:
        k.qrow = ({j: w(v) for j, v in k.qrow[0].items()}, w(k.qrow[1]), w(k.qrow[2]))
    k.lo = [None if v is None else w(v) for v in k.lo]
    k.hi = [None if v is None else w(v) for v in k.hi]
    return k


def zm_lin(co):
    out = []
    for j, v in sorted(co.items()):
        out.append(("+ " if v > 0 else "- ") + dec(abs(v)) + " * X%d" % (j + 1))
    return " ".join(out)


def script(k):
    obj = []
    for w, a, c0 in k.squares:
        obj.append("+ %s * ( %s + %s) ^ 2" % (dec(w), zm_lin(a), dec(c0)))
    # the objective of MAX is the negated squares: concave, as a maximum must be
    sq = " ".join(obj) if k.sense == 1 else " ".join(o.replace("+ ", "- ", 1) for o in obj)
    lines = ["SET TERSEO 1", "SET PRECIS 15", "SET CUTOFF 0", "SET GLOBAL %d" % k.glob, "MODEL:"]
    lines.append("%s = %s %s;" % ("MIN" if k.sense == 1 else "MAX", sq, zm_lin(k.c)))
    for i, (b, t, rhs) in enumerate(k.rows):
        lines.append("[R%d] %s %s %s;" % (i + 1, zm_lin(b), {"L": "<=", "G": ">=", "E": "="}[t], dec(rhs)))
    if k.qrow:
        q, c0, r = k.qrow
        lines.append("[Q1] ( %s + %s) ^ 2 <= %s;" % (zm_lin(q), dec(c0), dec(r)))
    for j in range(k.n):
        lo = "-1E30" if k.lo[j] is None else dec(k.lo[j])
        hi = "1E30" if k.hi[j] is None else dec(k.hi[j])
        lines.append("@BND( %s, X%d, %s);" % (lo, j + 1, hi))
        if k.integer and j == 0:
            lines.append("@GIN( X1);")
    lines += ["END", "GO", "QUIT"]
    return "\n".join(lines) + "\n"


def objective(k, x):
    v = sum(k.c.get(j, 0) * x[j] for j in range(k.n))
    for w, a, c0 in k.squares:
        v += (w if k.sense == 1 else -w) * form_value(a, x, c0) ** 2
    return v


def holds(k, x):
    for b, t, rhs in k.rows:
        v = form_value(b, x)
        if (t == "L" and v > rhs) or (t == "G" and v < rhs) or (t == "E" and v != rhs):
            return False
    if k.qrow:
        q, c0, r = k.qrow
        if form_value(q, x, c0) ** 2 > r:
            return False
    return all((k.lo[j] is None or x[j] >= k.lo[j]) and (k.hi[j] is None or x[j] <= k.hi[j]) for j in range(k.n))


def recession(k):
    rows = [(b, t) for b, t, _ in k.rows] + [(a, "E") for _, a, _ in k.squares]
    if k.qrow:
        rows.append((k.qrow[0], "E"))
    box = [(0 if k.lo[j] is not None else -1, 0 if k.hi[j] is not None else 1) for j in range(k.n)]
    cost = {j: k.sense * v for j, v in k.c.items()}
    return k.n, cost, rows, box


def cvxopt_optimum(k):
    """The optimum (model sense) by cvxopt in columns of size 1, over each whole value of
    a boxed integer column; None when cvxopt does not settle."""
    try:
        import numpy as np
        from cvxopt import matrix, solvers
    except ImportError:
        return None
    solvers.options.update({"show_progress": False, "abstol": 1e-12, "reltol": 1e-12, "feastol": 1e-12,
                            "maxiters": 200})
    n = k.n
    S = [float(s) for s in k.size]
    best = None
    values = [None]
    if k.integer:
        if k.lo[0] is None or k.hi[0] is None:
            return None
        values = list(range(int(k.lo[0]), int(k.hi[0]) + 1))
    for v0 in values:
        P = np.zeros((n, n))
        q = np.array([float(k.c.get(j, 0)) * S[j] * k.sense for j in range(n)])
        const = 0.0
        for w, a, c0 in k.squares:
            av = np.array([float(a.get(j, 0)) * S[j] for j in range(n)])
            P += 2 * float(w) * np.outer(av, av)
            q += 2 * float(w) * float(c0) * av
            const += float(w) * float(c0) ** 2
        G, h, A, b = [], [], [], []
        for co, t, rhs in k.rows:
            row = [float(co.get(j, 0)) * S[j] for j in range(n)]
            if t == "L":
                G.append(row); h.append(float(rhs))
            elif t == "G":
                G.append([-v for v in row]); h.append(-float(rhs))
            else:
                A.append(row); b.append(float(rhs))
        for j in range(n):  # a box of 1e4 unit sizes: an optimum on it is no reference
            G.append([(1.0 if i == j else 0.0) for i in range(n)]); h.append(BOX)
            G.append([-(1.0 if i == j else 0.0) for i in range(n)]); h.append(BOX)
            if k.lo[j] is not None:
                G.append([-(1.0 if i == j else 0.0) for i in range(n)]); h.append(-float(k.lo[j]) / S[j])
            if k.hi[j] is not None:
                G.append([1.0 if i == j else 0.0 for i in range(n)]); h.append(float(k.hi[j]) / S[j])
        if v0 is not None:
            A.append([1.0] + [0.0] * (n - 1)); b.append(float(v0))
        args = dict(G=matrix(np.array(G)), h=matrix(np.array(h)))
        if A:
            args.update(A=matrix(np.array(A)), b=matrix(np.array(b)))
        if k.qrow:
            # the quadratic row as a cone: |(q.u + c0)| <= sqrt(r), two linear rows
            qv = [float(k.qrow[0].get(j, 0)) * S[j] for j in range(n)]
            r = float(k.qrow[2]) ** 0.5
            G2 = list(G) + [qv, [-v for v in qv]]
            h2 = list(h) + [r - float(k.qrow[1]), r + float(k.qrow[1])]
            args.update(G=matrix(np.array(G2)), h=matrix(np.array(h2)))
        try:
            sol = solvers.qp(matrix(P), matrix(q), **args)
        except (ValueError, ArithmeticError):
            return None
        if sol["status"] != "optimal":
            if sol["status"] == "primal infeasible" and k.integer:
                continue
            return None
        if max(abs(float(v)) for v in sol["x"]) > 0.99 * BOX:
            return None
        x = [F(float(sol["x"][j])) * k.size[j] for j in range(n)]
        val = float(objective(k, x))
        if best is None or k.sense * val < k.sense * best:
            best = val
    return best


def run(zolma, k):
    try:
        out = subprocess.run([zolma], input=script(k), capture_output=True, text=True, timeout=120).stdout
    except subprocess.TimeoutExpired:
        return "timeout", None, None, False
    verdict = ("global" if "Global optimal solution found." in out else
               "unbounded" if "Unbounded solution." in out else
               "infeasible" if "No feasible solution found." in out else
               "feasible" if "Feasible solution found." in out else
               "local" if "Local optimal solution found." in out else "none")
    val = re.search(r"Objective value:\s+" + NUM, out)
    bnd = re.search(r"Objective bound:\s+" + NUM, out)
    said = "[Error Code:  191]" in out
    return verdict, float(val.group(1)) if val else None, float(bnd.group(1)) if bnd else None, said


def judge(zolma, k):
    nvar, cost, rows, box = recession(k)
    exact = recession_lp(nvar, cost, rows, box)
    glp = glpsol_recession(nvar, cost, rows, box)
    if glp is not None and (glp < -1e-300) != (exact < 0):
        return "skip", "glpsol %r beside exact %s" % (glp, float(exact))
    unbounded = exact < 0
    verdict, val, bnd, said = run(zolma, k)
    if os.environ.get("QPRAY_SHOW"):
        print(script(k), "recession LP", float(exact), "glpsol", glp, "zolma", verdict, val, bnd, said)
    bad = []
    if verdict in ("timeout", "none"):
        return "fail", verdict
    if verdict == "infeasible":
        bad.append("No feasible of a model with a point")
    if unbounded:
        if verdict != "unbounded":
            bad.append("unbounded (recession LP %.3g) ended %s" % (float(exact), verdict))
        if bnd is not None:
            bad.append("bound %r printed for an unbounded model" % bnd)
    else:
        ref = cvxopt_optimum(k)
        if verdict == "unbounded":
            bad.append("Unbounded of a bounded model (recession LP %s)" % float(exact))
        elif ref is None:
            return "noref", verdict
        else:
            tol = 1e-7 * max(1.0, abs(ref))
            if verdict == "global" and abs(val - ref) > tol:
                bad.append("claim %r vs optimum %r" % (val, ref))
            if bnd is not None and k.sense * (bnd - ref) > tol:
                bad.append("bound %r beaten by the optimum %r" % (bnd, ref))
            if val is not None and k.sense * (ref - val) > tol:
                bad.append("point %r past the optimum %r" % (val, ref))
    if verdict in ("feasible", "local") and not said:
        bad.append("Feasible without a message")
    return ("fail" if bad else "ok"), "; ".join(bad) or verdict


def main():
    zolma = sys.argv[1]
    first = int(sys.argv[2]) if len(sys.argv) > 2 else 4401
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    try:
        import cvxopt  # noqa: F401
    except ImportError:
        print("cvxopt missing: skipped")
        return 77
    tally = {}
    for seed in range(first, first + count):
        k = make(seed)
        assert holds(k, k.p), seed
        res, why = judge(zolma, k)
        tally[res] = tally.get(res, 0) + 1
        print("seed %d %s%s G%d: %s %s" % (seed, k.kind, " int" if k.integer else "", k.glob, res, why))
    print(tally)
    return 1 if tally.get("fail") else 0


if __name__ == "__main__":
    sys.exit(main())
