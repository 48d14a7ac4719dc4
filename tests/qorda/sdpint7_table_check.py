#!/usr/bin/env python3
"""Integer semidefinite models checked at the point zolma prints, and integer rays of long
whole steps, against references that do not come from zolma.

Claims (seeded): one to three whole columns Z in small boxes beside a 2 x 2 or 3 x 3
matrix M of free entries (@POSD), drawn in two shapes:
  knapsack  MAX t T + v'Z with M = A0 + sum Z_k A_k - T I written entry by entry and a
            knapsack row on Z (the largest least eigenvalue of a pencil over whole Z);
  tied      MAX g M11 + h M21 + v'Z + y Y with a cap a M11 + b M22 <= r, each Z_k tied
            to a diagonal entry (c M_ii + e Z_k >= f) and an equality row through M21,
            Y (boxed) and Z (the shape of a search's claim once 1.5e-6 off its cap).
The numbers are rounded to 2..17 digits and written in other units: rows scaled by
1e-6..1e6, the continuous scalar columns by 1e-3..1e3 and the matrix as D M D (D's entries
1e-2..1e2), the objective by 1e-3..1e3. The reference is enumeration over every whole Z
of cvxopt's conelp optimum with Z held (in the unscaled units, then written ones).
A claim "Global optimal" must print a point that holds every row to 1e-6 of the larger
of its right-hand side and its terms, M at its own unit diagonal (a 1e-2 floor) to an
eigenvalue of -1e-6, Z whole and in its box; its value must be the reference's to 1e-7
(of the larger of the value and a thousandth of the objective's terms) and its bound on
the right side of it. A "Feasible" point must hold the same and not beat the reference.
"Unbounded" or "No feasible" is false. At most a quarter may end without a claim.

Rays (seeded): two to six free whole columns beside a 2 x 2 or 3 x 3 matrix whose trace
is capped, its off-diagonal entries tied to the whole columns by equality rows whose
coefficients keep a whole direction w (entries up to 30000) exactly, rows scaled by
1e-6..1e6. By hand in exact fractions of the numbers as written: every equality row's
rate along w is 0 (M does not move), the objective falls along w, and the whole point
Z = 0 with M at a multiple of I holds every row. Each must end "Unbounded solution.".
Usage: sdpint7_table_check.py ZOLMA [SEED CLAIMS RAYS].
"""
from fractions import Fraction
import itertools
import math
import os
import random
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import solvers  # noqa: F401 (sdpbound_check's conelp uses it)
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

from sdpbound_check import conelp


def rounded(v, digits):
    return float("%.*g" % (digits, v))


class Model:
    """Scalars (name -> (lo, up, whole)), an n x n matrix M, rows (name, {var: coef},
    sense, rhs), the objective (sense, {var: coef}); a var is a scalar's name or
    ('M', i, j) with i >= j."""

    def __init__(self, n):
        self.n, self.scalars, self.rows, self.sense, self.obj = n, {}, [], "MAX", {}

    def entries(self):
        return [("M", i, j) for i in range(1, self.n + 1) for j in range(1, i + 1)]

    def variables(self):
        return self.entries() + sorted(self.scalars)

    def whole(self):
        return [s for s in sorted(self.scalars) if self.scalars[s][2]]

    def rounded_to(self, rng):
        for k, (name, a, s, b) in enumerate(self.rows):
            d = rng.randint(2, 17)
            self.rows[k] = (name, {v: rounded(c, d) for v, c in a.items()}, s, rounded(b, d) if b else 0.0)
        d = rng.randint(2, 17)
        self.obj = {v: rounded(c, d) for v, c in self.obj.items()}


def name_of(v):
    return "M( %d, %d)" % (v[1], v[2]) if isinstance(v, tuple) else v


def written(model, rng):
    """The model in other units: the text and, per variable, the factor a base value is
    multiplied by to read it as written, and the objective's factor."""
    d = [10.0 ** rng.randint(-2, 2) for _ in range(model.n)]
    unit = {}
    for v in model.variables():
        if isinstance(v, tuple):
            unit[v] = 1.0 / (d[v[1] - 1] * d[v[2] - 1])
        else:  # a whole column keeps its units: its values are whole as written
            unit[v] = 1.0 if model.scalars[v][2] else 10.0 ** rng.randint(-3, 3)
    # written = base * unit: a base coefficient c reads c / unit on the written column.
    ofac = 10.0 ** rng.randint(-3, 3)
    lines = ["MODEL:", "SETS:", " N /1..%d/;" % model.n, " L( N, N) | &2 #LE# &1: M;", "ENDSETS"]
    obj = " + ".join("%r * %s" % (ofac * c / unit[v], name_of(v)) for v, c in model.obj.items())
    lines.append("%s = %s;" % (model.sense, obj))
    for name, a, s, b in model.rows:
        rs = 10.0 ** rng.randint(-6, 6)
        lhs = " + ".join("%r * %s" % (rs * c / unit[v], name_of(v)) for v, c in a.items())
        lines.append("[%s] %s %s %r;" % (name, lhs, s, rs * b))
    for s, (lo, up, whole) in sorted(model.scalars.items()):
        lo_w = -1e30 if lo is None else lo * unit[s]
        up_w = 1e30 if up is None else up * unit[s]
        lines.append("@BND( %r, %s, %r);" % (lo_w, s, up_w) if lo is not None or up is not None else "@FREE( %s);" % s)
        if whole:
            lines.append("@GIN( %s);" % s)
    lines += ["@FOR( L: @FREE( M));", "@POSD( M);", "DATA:",
              "@TEXT() = @WRITE( 'ZB ', @FORMAT( @OBJBND(), '24.16e'), @NEWLINE( 1));"]
    for v in model.variables():
        tag = "M_%d_%d" % (v[1], v[2]) if isinstance(v, tuple) else v
        lines.append("@TEXT() = @WRITE( 'ZV %s ', @FORMAT( %s, '24.16e'), @NEWLINE( 1));" % (tag, name_of(v)))
    lines += ["ENDDATA", "END", "SET TERSEO 1", "GO", "QUIT", ""]
    return "\n".join(lines), unit, ofac


def held_optimum(model, z):
    """cvxopt's optimum (the model's sense) with the whole columns held at z, None when
    it reports none (no point there)."""
    free = [v for v in model.variables() if v not in z]
    idx = {v: k for k, v in enumerate(free)}
    sgn = -1.0 if model.sense == "MAX" else 1.0
    c = [0.0] * len(free)
    const = 0.0
    for v, a in model.obj.items():
        if v in z:
            const += a * z[v]
        else:
            c[idx[v]] += sgn * a
    lin = []
    for name, a, s, b in model.rows:
        row = [0.0] * len(free)
        rhs = b
        for v, cf in a.items():
            if v in z:
                rhs -= cf * z[v]
            else:
                row[idx[v]] += cf
        if s in ("<=", "="):
            lin.append((row, rhs))
        if s in (">=", "="):
            lin.append(([-x for x in row], -rhs))
    for s, (lo, up, _) in model.scalars.items():
        if s in z:
            continue
        if lo is not None:
            lin.append(([-1.0 if v == s else 0.0 for v in free], -lo))
        if up is not None:
            lin.append(([1.0 if v == s else 0.0 for v in free], up))
    n = model.n
    cols = []
    for v in free:
        g = [0.0] * (n * n)
        if isinstance(v, tuple):
            g[(v[1] - 1) * n + v[2] - 1] = g[(v[2] - 1) * n + v[1] - 1] = 1.0
        cols.append(g)
    best = conelp(c, lin, [], [(n, cols)])
    return None if best is None else sgn * best + const


def reference(model):
    wholes = model.whole()
    ranges = [range(int(model.scalars[s][0]), int(model.scalars[s][1]) + 1) for s in wholes]
    values = []
    for combo in itertools.product(*ranges):
        v = held_optimum(model, dict(zip(wholes, combo)))
        if v is not None:
            values.append(v)
    if not values:
        return None
    return max(values) if model.sense == "MAX" else min(values)


def knapsack(rng):
    n, k = rng.randint(2, 3), rng.randint(1, 3)
    m = Model(n)
    m.scalars["T"] = (None, None, False)
    a0 = np.array([[rng.gauss(0, 1) for _ in range(n)] for _ in range(n)])
    a0 = a0 + a0.T
    ak = []
    for z in range(1, k + 1):
        m.scalars["Z%d" % z] = (0, rng.randint(1, 3), True)
        b = np.array([[rng.gauss(0, 1) for _ in range(n)] for _ in range(n)])
        ak.append(b + b.T)
    for i in range(1, n + 1):
        for j in range(1, i + 1):
            a = {("M", i, j): 1.0}
            for z in range(k):
                a["Z%d" % (z + 1)] = -ak[z][i - 1, j - 1]
            if i == j:
                a["T"] = 1.0
            m.rows.append(("E%d_%d" % (i, j), a, "=", a0[i - 1, j - 1]))
    w = {"Z%d" % (z + 1): rng.uniform(1, 5) for z in range(k)}
    m.rows.append(("KNAP", w, "<=", 0.6 * sum(w[s] * m.scalars[s][1] for s in w)))
    m.obj = {"T": rng.uniform(0.5, 2.0)}
    m.obj.update({s: rng.uniform(0.2, 3.0) for s in w})
    return m


def tied(rng):
    n, k = rng.randint(2, 3), rng.randint(1, 3)
    m = Model(n)
    m.scalars["Y"] = (-rng.uniform(0.5, 2), rng.uniform(0.5, 2), False)
    m.rows.append(("TR", {("M", 1, 1): rng.uniform(1, 3), ("M", n, n): rng.uniform(0.5, 2)}, "<=", rng.uniform(5, 20)))
    eq = {("M", 2, 1): rng.uniform(0.5, 2), "Y": -rng.uniform(0.5, 2)}
    for z in range(1, k + 1):
        s = "Z%d" % z
        m.scalars[s] = (0, rng.randint(1, 3), True)
        i = rng.randint(1, n)
        m.rows.append(("T%s" % s, {("M", i, i): rng.uniform(0.5, 2), s: -rng.uniform(0.2, 1)}, ">=", -rng.uniform(0, 1)))
        eq[s] = rng.uniform(-0.3, 0.3)
    m.rows.append(("R2", eq, "=", rng.uniform(-0.5, 0.5)))
    m.obj = {("M", 1, 1): rng.uniform(0.1, 1), ("M", 2, 1): rng.uniform(-1, 1), "Y": rng.uniform(-1, 1)}
    m.obj.update({"Z%d" % z: rng.uniform(-0.5, 0.5) for z in range(1, k + 1)})
    return m


def run(zolma, text):
    with tempfile.TemporaryDirectory() as tmp:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=tmp, timeout=300).stdout
    status = None
    for phrase, tag in (("Global optimal solution found.", "G"), ("Feasible solution found.", "F"),
                        ("Unbounded solution.", "U"), ("No feasible solution found.", "N")):
        if phrase in out:
            status = tag
            break
    x = {mm.group(1): float(mm.group(2)) for mm in re.finditer(r"ZV (\S+)\s+(\S+)", out)}
    bound = re.search(r"ZB\s+(\S+)", out)
    return status, x, float(bound.group(1)) if bound else None, out


def point_faults(model, text, x):
    """What the printed point misses, in the written model's own numbers."""
    def val(name):
        m = re.match(r"M\( (\d+), (\d+)\)", name)
        return x["M_%s_%s" % m.groups()] if m else x[name]
    faults = []
    for mm in re.finditer(r"\[(\w+)\] ([^;]*?) (<=|>=|=) (\S+);", text):
        name, lhs, s, rhs = mm.group(1), mm.group(2), mm.group(3), float(mm.group(4))
        terms = [float(c) * val(v) for c, v in re.findall(r"(\S+) \* (M\( \d+, \d+\)|\w+)", lhs)]
        value, size = sum(terms), max(abs(rhs), sum(abs(t) for t in terms), 1e-300)
        miss = max(value - rhs if s in ("<=", "=") else 0.0, rhs - value if s in (">=", "=") else 0.0)
        if miss > 1e-6 * size:
            faults.append("row %s misses %.2e of its size" % (name, miss / size))
    n = model.n
    a = np.zeros((n, n))
    for i in range(1, n + 1):
        for j in range(1, i + 1):
            a[i - 1, j - 1] = a[j - 1, i - 1] = x["M_%d_%d" % (i, j)]
    dg = np.abs(np.diag(a))
    dd = np.sqrt(np.maximum(dg, 1e-2 * max(dg.max(), 1e-300)))
    least = float(np.linalg.eigvalsh(a / np.outer(dd, dd)).min())
    if least < -1e-6:
        faults.append("M outside its cone (%.2e at its own unit diagonal)" % least)
    for mm in re.finditer(r"@BND\( (\S+), (\w+), (\S+)\);", text):
        lo, s, up = float(mm.group(1)), mm.group(2), float(mm.group(3))
        size = max(abs(x[s]), abs(lo), abs(up) if abs(up) < 1e29 else 0.0, 1e-300)
        if (x[s] - up) / size > 1e-6 or (lo - x[s]) / size > 1e-6:
            faults.append("%s out of its box" % s)
    for s in model.whole():
        if abs(x[s] - round(x[s])) > 1e-6:
            faults.append("%s not whole" % s)
    return faults


def claim_case(zolma, rng, label):
    model = (knapsack if rng.random() < 0.5 else tied)(rng)
    model.rounded_to(rng)
    ref = reference(model)
    if ref is None:
        return "open", "%s: no reference (cvxopt)" % label
    text, unit, ofac = written(model, rng)
    status, x, bound, out = run(zolma, text)
    if status in ("U", "N"):
        return "fault", "%s: %s on a model with an optimum\n%s" % (label, status, text)
    if status is None:
        return "open", "%s: no answer: %s" % (label, out[-200:].replace("\n", " "))
    ref_w = ofac * ref
    sign = 1.0 if model.sense == "MAX" else -1.0
    objective = next(line for line in text.split("\n") if line.startswith(model.sense + " = "))
    terms = [float(c) * (x["M_%s_%s" % mm.groups()] if (mm := re.match(r"M\( (\d+), (\d+)\)", v)) else x[v])
             for c, v in re.findall(r"(\S+) \* (M\( \d+, \d+\)|\w+)", objective.split("=", 1)[1])]
    value = sum(terms)
    size = max(abs(ref_w), 1e-3 * sum(abs(t) for t in terms))
    faults = point_faults(model, text, x)
    if status == "G":
        if abs(value - ref_w) > 1e-7 * size + 1e-9 * abs(ref_w):
            faults.append("value %.12e, reference %.12e" % (value, ref_w))
        if bound is not None and sign * (ref_w - bound) > 1e-7 * size:
            faults.append("bound %.12e on the wrong side of %.12e" % (bound, ref_w))
    elif sign * (value - ref_w) > 1e-7 * size:
        faults.append("point %.12e beats the optimum %.12e" % (value, ref_w))
    if faults:
        return "fault", "%s (%s): %s\n%s" % (label, status, "; ".join(faults), text)
    return ("claim" if status == "G" else "open"), "%s: %s" % (label, status)


def ray_case(zolma, rng, label):
    n, k = rng.randint(2, 3), rng.randint(2, 6)
    zs = ["Z%d" % z for z in range(1, k + 1)]
    offs = [(i, j) for i in range(2, n + 1) for j in range(1, i)]
    # The ray: a pair of whole columns per row in proportion p : q (up to 30000), the
    # coefficients q * 10^-e and -p * 10^-e exact in the text.
    rows, cost = [], {z: 0 for z in zs}
    w = {z: 0 for z in zs}
    pair = rng.sample(zs, 2)
    p, q = rng.randint(1, 30000), rng.randint(1, 30000)
    g = math.gcd(p, q)
    p, q = p // g, q // g
    w[pair[0]], w[pair[1]] = p, q
    # Each other column is read by a row (none is a ray of its own).
    home = {z: rng.randrange(len(offs)) for z in zs if z not in pair}
    for idx, (i, j) in enumerate(offs):
        e = rng.randint(3, 6)
        rs = rng.randint(-6, 6)
        coefs = {pair[0]: "%dE%d" % (q, rs - e), pair[1]: "-%dE%d" % (p, rs - e)} if idx == 0 else {}
        for z in zs:
            if home.get(z) == idx:
                coefs[z] = "%dE%d" % (rng.randint(1, 999), rs - 3)
        rows.append(((i, j), rs, coefs, "%dE%d" % (rng.randint(1, 9), rs - 3)))
    for z in zs:
        cost[z] = "%.3f" % rng.uniform(-1, 1)
    fall = sum(Fraction(cost[z]) * w[z] for z in zs)
    if fall >= 0:  # whole units off the first of the pair: its cost keeps 3 decimals
        cost[pair[0]] = "%.3f" % (Fraction(cost[pair[0]]) - (math.floor(fall / p) + 1))
        fall = sum(Fraction(cost[z]) * w[z] for z in zs)
    assert fall < 0
    cap = 10 ** rng.randint(-1, 3)
    lines = ["MODEL:", "SETS:", " N /1..%d/;" % n, " L( N, N) | &2 #LE# &1: M;", "ENDSETS",
             "MIN = %s + M( 2, 1);" % " + ".join("%s * %s" % (cost[z], z) for z in zs),
             "[TR] %s <= %dE0;" % (" + ".join("M( %d, %d)" % (i, i) for i in range(1, n + 1)), 10 * cap * n)]
    for (i, j), rs, coefs, c0 in rows:
        lines.append("[E%d_%d] 1E%d * M( %d, %d)%s = %s;" % (
            i, j, rs, i, j, "".join(" - %s * %s" % (c, z) for z, c in coefs.items()), c0))
        # By hand: the row's rate along w is 0, and at Z = 0 the entry is c0 / 10^rs,
        # far inside M = 10 cap I.
        rate = sum(Fraction(c) * w[z] for z, c in coefs.items())
        assert rate == 0, rate
        assert abs(Fraction(c0) / Fraction("1E%d" % rs)) < Fraction(cap)
    for z in zs:
        lines.append("@GIN( %s); @FREE( %s);" % (z, z))
    lines += ["@FOR( L: @FREE( M));", "@POSD( M);", "END", "SET TERSEO 1", "GO", "QUIT", ""]
    text = "\n".join(lines)
    status, _, _, out = run(zolma, text)
    if status != "U":
        return False, "%s: %s, not Unbounded (ray %s)\n%s" % (label, status, w, text)
    return True, "%s: Unbounded (ray %s)" % (label, {z: v for z, v in w.items() if v})


def main():
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4601
    claims = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    rays = int(sys.argv[4]) if len(sys.argv) > 4 else 8
    rng = random.Random(seed)
    bad, open_ = [], 0
    for c in range(claims):
        kind, text = claim_case(zolma, rng, "claim %d" % c)
        print(text.split("\n")[0])
        if kind == "fault":
            bad.append(text)
        open_ += kind == "open"
    for r in range(rays):
        ok, text = ray_case(zolma, rng, "ray %d" % r)
        print(text.split("\n")[0])
        if not ok:
            bad.append(text)
    for b in bad:
        print("FAULT " + b)
    if open_ * 4 > claims:
        print("FAULT %d of %d claim models ended without a claim" % (open_, claims))
        bad.append("open")
    print("%d faults" % len(bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
