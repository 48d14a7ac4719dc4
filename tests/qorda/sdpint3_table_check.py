#!/usr/bin/env python3
"""A seeded table of small integer semidefinite models against enumeration.

Each model has an n x n matrix (n 2..4, @POSD) whose entries are columns written in
spread units (entry (i, j) of the true matrix Y is d_i d_j X(i, j), d from 1e-3 to 1e3
in half the models), whole columns in its rows, on its diagonal or beside it, rows each
scaled by a power of ten from 1e-6 to 1e6 and the objective by one from 1e-3 to 1e3.
The families:

- rows: whole columns K in small boxes inside rows beside a trace row that caps Y;
- diag, offdiag: a diagonal or an off-diagonal entry whole in a small box;
- quad: any of those with a convex square in the objective (of an entry or of K);
- curve: MIN = -M21 with M11 = a K, M22 = c: the optimum falls along M21 = -sqrt(a c K),
  K whole in 0..U (optimum at K = U), or open above with a price w K (its optimum where
  sqrt(a c K) - w K peaks), or open above with no price (no optimum, no ray: a point
  without a claim is the right answer);
- curve2: a whole entry on the curve itself: M11 = K in 0..U under MIN = -w M21 + p K,
  or M21 = K in -U..U under MIN = p M11 - w K, M22 fixed by a row, some with a square
  of M21 (at K = 0 the face M11 = 0 holds M21 at 0);
- ray: a diagonal entry tied to an open whole column by M(k, k) >= a K + b with K's cost
  falling: unbounded along the whole ray (K + q, M(k, k) + a q), checked here;
- trap: M21 = a K, M22 = K, M11 <= u with MIN = -K: the direction (K, M21, M22) = (1, a,
  1) misses the cone only by a^2 beside its largest entry 1, yet K <= u / a^2 bounds it.

The answers come from enumeration over the whole columns, the continuous part of each
solved by cvxopt in well-scaled units (a diagonal entry held at 0 reduced to the smaller
matrix), or in closed form: curve, ray, trap; a model cvxopt leaves without an answer
is skipped (at most a tenth). A model
claimed "Global optimal" must lie within 1e-7 of the optimum (relative, beside 1e-9 of
the objective's size in the data), its bound not past the optimum; "Feasible" must not lie
below the optimum; "Unbounded" stands only where the model has no optimum; "No
feasible" and other statuses are false verdicts for every model here. Every printed
point (written by @WRITE in full) must be a point of the model: whole columns whole, each row held to 1e-6 of its
own terms, the matrix semidefinite to 1e-7 of its own diagonal (D^-1/2 Y D^-1/2). At
most a fifth of the models may end without a claim. Usage:
sdpint3_table_check.py ZOLMA [SEED COUNT [FAMILY]]. cvxopt and numpy come from Debian's
python3-cvxopt and python3-numpy; without them the check is skipped (exit 77).
"""
import itertools
import math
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

solvers.options.update(dict(show_progress=False, maxiters=200))
FAMILIES = ["rows", "diag", "offdiag", "quad", "curve", "curve2", "ray", "trap"]


def num(v):
    return "%.17g" % v


def pairs(n):
    return [(i, j) for i in range(n) for j in range(i + 1)]


def ename(i, j):
    return "X( %d, %d)" % (max(i, j) + 1, min(i, j) + 1)


class Model:
    """A model in true units: variables are matrix entries (i, j) (i >= j) and whole
    columns named K1, K2; rows and the objective are dicts of coefficients on them."""

    def __init__(self, n, d):
        self.n, self.d = n, np.asarray(d, dtype=float)
        self.ints = {}        # var -> (lo, hi), hi None: open above
        self.box = {}         # continuous entry -> (lo, hi) in true units
        self.rows = []        # (coefs, kind, rhs, scale)
        self.obj, self.quad, self.sense, self.oscale = {}, [], "MIN", 1.0
        self.truth = None     # ("opt", value) | ("inf",) | ("ray",) | ("curve",)

    def unit(self, v):
        """True value of one written unit of v."""
        return self.d[v[0]] * self.d[v[1]] if isinstance(v, tuple) else 1.0

    def name(self, v):
        return ename(*v) if isinstance(v, tuple) else v

    def key(self, v):
        """The name as the answer line writes it."""
        return self.name(v).replace(" ", "")

    def written(self, coefs):
        return " ".join("%s %s * %s" % ("-" if c * self.unit(v) < 0 else "+",
                                        num(abs(c * self.unit(v))), self.name(v))
                        for v, c in coefs.items() if c != 0.0)

    def text(self):
        s = 1.0 if self.sense == "MIN" else -1.0
        obj = {v: s * c * self.oscale for v, c in self.obj.items()}
        line = "%s = %s" % (self.sense, self.written(obj) or "0")
        for v, q, t in self.quad:  # s * oscale * q * (Y_v - t)^2, convex in the sense
            line += " + %s * ( %s * %s - %s)^2" % (num(s * self.oscale * q), num(self.unit(v)),
                                                   self.name(v), num(t))
        lines = ["MODEL:", "SETS:", " V /1..%d/;" % self.n, " L( V, V) | &2 #LE# &1: X;",
                 "ENDSETS", line + ";"]
        for r, (coefs, kind, rhs, scale) in enumerate(self.rows):
            lines.append("[R%d] %s %s %s;" % (r + 1, self.written({v: c * scale for v, c in coefs.items()}),
                                              kind, num(rhs * scale)))
        for v in pairs(self.n):
            if v in self.ints:
                continue
            lo, hi = self.box.get(v, (None, None))
            if lo is None and hi is None:
                lines.append("@FREE( %s);" % ename(*v))
            else:
                u = self.unit(v)
                lines.append("@BND( %s, %s, %s);" % (num(lo / u) if lo is not None else "-1E30",
                                                     ename(*v), num(hi / u) if hi is not None else "1E30"))
        for v, (lo, hi) in self.ints.items():
            lines.append("@GIN( %s); @BND( %d, %s, %s);" % (self.name(v), lo, self.name(v),
                                                            "%d" % hi if hi is not None else "1E30"))
        # The point is written in full (the SOLUTION report shows 1e-13 as 0).
        names = [self.name(v) for v in pairs(self.n)] + [v for v in self.ints if not isinstance(v, tuple)]
        writes = " ".join("'%s=', @FORMAT( %s, '24.16e'), ' '," % (nm.replace(" ", ""), nm) for nm in names)
        lines += ["@POSD( X);", "CALC:", " @SOLVE();", " @WRITE( 'ZZ ', %s @NEWLINE( 1));" % writes,
                  "ENDCALC", "END", "SET TERSEO 1", "SET PRECIS 15", "GO", "QUIT", ""]
        return "\n".join(lines)


def cone_optimum(model, fixed):
    """The least objective (true units, minimising, unscaled) over the continuous
    entries with the whole columns at fixed: a float, None without an answer, or
    math.inf where cvxopt proves no point."""
    n = model.n
    # A diagonal entry held at 0 holds its row and column at 0 (the cone's face): the
    # solver is given the smaller matrix, which has interior points.
    zero = {i for i in range(n) if fixed.get((i, i), 1.0) == 0.0}
    fixed = dict(fixed)
    for (i, j) in pairs(n):
        if i in zero or j in zero:
            if fixed.get((i, j), 0.0) != 0.0:
                return math.inf
            fixed[(i, j)] = 0.0
    keep = [i for i in range(n) if i not in zero]
    free = [v for v in pairs(n) if v not in fixed]
    index = {v: k for k, v in enumerate(free)}
    const = 0.0
    g_rows, h_rows, a_rows, b_rows = [], [], [], []
    for coefs, kind, rhs, _ in model.rows:
        a = np.zeros(len(free))
        rest = rhs
        for v, c in coefs.items():
            if v in index:
                a[index[v]] += c
            else:
                rest -= c * fixed[v]
        if not a.any():
            ok = {"<=": rest >= -1e-12, ">=": rest <= 1e-12, "=": abs(rest) <= 1e-12}[kind]
            if not ok:
                return math.inf
            continue
        if kind in ("<=", "="):
            (a_rows if kind == "=" else g_rows).append(a)
            (b_rows if kind == "=" else h_rows).append(rest)
        if kind == ">=":
            g_rows.append(-a)
            h_rows.append(-rest)
    for v, (lo, hi) in model.box.items():
        if v in index:
            if hi is not None:
                e = np.zeros(len(free))
                e[index[v]] = 1.0
                g_rows.append(e)
                h_rows.append(hi)
            if lo is not None:
                e = np.zeros(len(free))
                e[index[v]] = -1.0
                g_rows.append(e)
                h_rows.append(-lo)
    c = np.zeros(len(free))
    for v, w in model.obj.items():
        if v in index:
            c[index[v]] += w
        else:
            const += w * fixed[v]
    p = np.zeros((len(free), len(free)))
    for v, q, t in model.quad:
        if v in index:
            p[index[v], index[v]] += 2.0 * q
            c[index[v]] -= 2.0 * q * t
            const += q * t * t
        else:
            const += q * (fixed[v] - t) ** 2
    place = {i: k for k, i in enumerate(keep)}
    k = len(keep)
    if k == 0:
        return (c @ np.zeros(len(free)) + const) if not free else None
    gs = np.zeros((k * k, len(free)))
    hs = np.zeros((k, k))
    for (i, j) in pairs(n):
        if i not in place or j not in place:
            continue
        a, b = place[i], place[j]
        if (i, j) in index:
            gs[a * k + b, index[(i, j)]] -= 1.0
            if a != b:
                gs[b * k + a, index[(i, j)]] -= 1.0
        else:
            hs[a, b] = hs[b, a] = fixed[(i, j)]
    args = dict(Gs=[matrix(gs)], hs=[matrix(hs)])
    if g_rows:
        args["Gl"], args["hl"] = matrix(np.array(g_rows)), matrix(np.array(h_rows))
    if a_rows:
        args["A"], args["b"] = matrix(np.array(a_rows)), matrix(np.array(b_rows))
    for tol in (1e-10, 1e-9, 1e-8):
        solvers.options.update(dict(abstol=tol, reltol=tol, feastol=tol))
        try:
            if model.quad:
                dims = dict(l=len(g_rows), q=[], s=[k])
                gl = np.array(g_rows) if g_rows else np.zeros((0, len(free)))
                g = np.vstack([gl, gs]) if len(g_rows) else gs
                h = np.concatenate([np.array(h_rows), hs.flatten()]) if g_rows else hs.flatten()
                kw = dict(A=args["A"], b=args["b"]) if a_rows else {}
                sol = solvers.coneqp(matrix(p), matrix(c), matrix(g), matrix(h), dims, **kw)
            else:
                sol = solvers.sdp(matrix(c), **args)
        except (ValueError, ArithmeticError):
            continue
        if sol["status"] == "optimal":
            return float(sol["primal objective"]) + const
        if sol["status"] == "primal infeasible":
            return math.inf
    return None


def enumerate_optimum(model):
    """The optimum over the whole columns' boxes, None where some part has no answer."""
    ints = list(model.ints.items())
    best = math.inf
    for values in itertools.product(*[range(lo, hi + 1) for _, (lo, hi) in ints]):
        fixed = {v: x * model.unit(v) for (v, _), x in zip(ints, values)}
        got = cone_optimum(model, fixed)
        if got is None:
            return None
        best = min(best, got)
    return best


def interior(rng, n):
    b = rng.integers(-2, 3, size=(n, n)).astype(float)
    return b @ b.T / 2.0 + np.eye(n)


def spread(rng, n):
    return 10.0 ** rng.uniform(-3, 3, size=n) if rng.random() < 0.5 else np.ones(n)


def scales(rng, k):
    return [float(10.0 ** int(rng.integers(-6, 7))) for _ in range(k)]


def linear_objective(rng, model, vars_):
    for v in vars_:
        model.obj[v] = float(rng.integers(-4, 5)) or 1.0


def bounded_model(rng, family):
    """rows, diag, offdiag and quad: a trace row caps the matrix, whole columns in
    small boxes; the optimum by enumeration with cvxopt."""
    n = int(rng.integers(2, 5))
    m = Model(n, spread(rng, n))
    y0 = interior(rng, n)
    kind = family if family != "quad" else ["rows", "diag", "offdiag"][int(rng.integers(0, 3))]
    whole = []
    if kind == "rows":
        for t in range(int(rng.integers(1, 3))):
            m.ints["K%d" % (t + 1)] = (-2, 2)
            whole.append("K%d" % (t + 1))
    elif kind == "diag":
        k = int(rng.integers(0, n))
        m.ints[(k, k)] = (0, 3)
        whole.append((k, k))
    else:
        i = int(rng.integers(1, n))
        j = int(rng.integers(0, i))
        m.ints[(i, j)] = (-2, 2)
        whole.append((i, j))
    # The point y0 with its whole entries at whole values in their boxes (kept inside
    # the cone by raising the other diagonal entries), whole K at 0 or 1. A whole
    # entry's indices keep unit spread, so that its whole values are of the matrix's size.
    at = {}
    for v in whole:
        if isinstance(v, tuple):
            m.d[v[0]] = m.d[v[1]] = 1.0
            lo, hi = m.ints[v]
            w = float(np.clip(round(y0[v]), max(lo, 1) if v[0] == v[1] else lo, hi))
            y0[v[0], v[1]] = y0[v[1], v[0]] = w * m.unit(v)
        else:
            at[v] = float(rng.integers(0, 2))
    while np.linalg.eigvalsh(y0).min() < 0.3:
        for k in range(n):
            if (k, k) not in m.ints:
                y0[k, k] += 1.0
    for (i, j) in pairs(n):
        at[(i, j)] = y0[i, j]
    diag = [(k, k) for k in range(n)]
    rs = scales(rng, 4)
    trace = {v: 1.0 for v in diag}
    for v in whole:
        if not isinstance(v, tuple):
            trace[v] = float(rng.integers(-2, 3))
    rhs = sum(c * at[v] for v, c in trace.items()) + float(rng.uniform(0.5, 3))
    m.rows.append((trace, "<=", rhs, rs[0]))
    for r in range(int(rng.integers(1, 3))):
        entries = [pairs(n)[int(p)] for p in rng.choice(len(pairs(n)), size=min(3, len(pairs(n))), replace=False)]
        coefs = {v: float(rng.integers(-3, 4)) or 1.0 for v in entries}
        for v in whole:
            if not isinstance(v, tuple):
                coefs[v] = coefs.get(v, 0.0) + float(rng.integers(-3, 4))
        value = sum(c * at[v] for v, c in coefs.items())
        kind_r = ["<=", ">=", "="][int(rng.integers(0, 3))] if r == 0 else ["<=", ">="][int(rng.integers(0, 2))]
        rhs = value + {"<=": 1.0, ">=": -1.0, "=": 0.0}[kind_r] * float(rng.uniform(0.2, 1.5))
        m.rows.append((coefs, kind_r, rhs, rs[r + 1]))
    linear_objective(rng, m, [pairs(n)[int(p)] for p in rng.choice(len(pairs(n)), size=min(3, len(pairs(n))), replace=False)])
    for v in whole:
        if not isinstance(v, tuple):
            m.obj[v] = float(rng.normal())
    if family == "quad":
        v = whole[0] if rng.random() < 0.5 else pairs(n)[int(rng.integers(0, len(pairs(n))))]
        m.quad.append((v, float(rng.uniform(0.2, 2.0)), float(rng.uniform(-2, 2)) * m.unit(v) if isinstance(v, tuple) else float(rng.uniform(-2, 2))))
    m.sense = "MIN" if rng.random() < 0.5 else "MAX"
    m.oscale = float(10.0 ** int(rng.integers(-3, 4)))
    best = enumerate_optimum(m)
    m.truth = None if best is None or math.isinf(best) else ("opt", best)
    return m


def curve_model(rng):
    """MIN = -M21 (+ w K) with M11 = a K, M22 = c."""
    m = Model(2, spread(rng, 2))
    a, c = float(rng.uniform(0.5, 3)), float(rng.uniform(0.5, 3))
    shape = ["capped", "priced", "open"][int(rng.integers(0, 3))]
    rs = scales(rng, 2)
    m.rows.append(({(0, 0): 1.0, "K1": -a}, "=", 0.0, rs[0]))
    m.rows.append(({(1, 1): 1.0}, "=", c, rs[1]))
    m.obj = {(1, 0): -1.0}
    m.oscale = float(10.0 ** int(rng.integers(-3, 4)))
    if shape == "capped":
        u = int(rng.integers(1, 9))
        m.ints["K1"] = (0, u)
        m.truth = ("opt", -math.sqrt(a * c * u))
    elif shape == "priced":
        w = float(rng.uniform(0.05, 0.5))
        m.ints["K1"] = (0, None)
        m.obj["K1"] = w
        peak = a * c / (4.0 * w * w)
        m.truth = ("opt", min(-math.sqrt(a * c * k) + w * k for k in
                              range(max(0, int(peak) - 2), int(peak) + 3)))
    else:
        m.ints["K1"] = (0, None)
        m.truth = ("curve",)
    return m


def curve2_model(rng):
    """A whole entry on a curve: M11 = K whole in 0..U under MIN = -w M21 + p K, or
    M21 = K whole in -U..U under MIN = p M11 - w K, M22 fixed by a row (a third index
    capped by a trace row), with a convex square of M21 in some; the optimum by
    enumeration with cvxopt (a face M11 = 0 reduced)."""
    n = int(rng.integers(2, 4))
    m = Model(n, spread(rng, n))
    m.d[0] = m.d[1] = 1.0
    u = int(rng.integers(2, 12))
    rs = scales(rng, 3)
    c = float(rng.uniform(0.3, 4))
    m.rows.append(({(1, 1): 1.0}, "=", c, rs[0]))
    if n == 3:
        m.rows.append(({(0, 0): 1.0, (2, 2): 1.0}, "<=", float(u + rng.uniform(1, 3)), rs[1]))
        m.obj[(2, 1)] = float(rng.normal())
    w, p = float(rng.uniform(0.5, 3)), float(rng.uniform(0.05, 1.0))
    if rng.random() < 0.5:
        m.ints[(0, 0)] = (0, u)
        m.obj.update({(1, 0): -w, (0, 0): p * float(rng.integers(0, 2))})
    else:
        m.ints[(1, 0)] = (-u, u)
        m.obj.update({(0, 0): p, (1, 0): -w})
    if rng.random() < 0.3:
        m.quad.append(((1, 0), float(rng.uniform(0.01, 0.5)), float(rng.uniform(-2, 2))))
    m.sense = "MIN" if rng.random() < 0.5 else "MAX"
    m.oscale = float(10.0 ** int(rng.integers(-3, 4)))
    best = enumerate_optimum(m)
    m.truth = None if best is None or math.isinf(best) else ("opt", best)
    return m


def ray_model(rng):
    """M(k, k) >= a K + b, K whole and open above with its cost falling; the rest of the
    matrix capped by a trace row: unbounded along (K + q, M(k, k) + a q)."""
    n = int(rng.integers(2, 5))
    m = Model(n, spread(rng, n))
    k = int(rng.integers(0, n))
    a = float(rng.integers(1, 4)) / float(rng.integers(1, 4))
    b = float(rng.uniform(-2, 2))
    rs = scales(rng, 2)
    m.rows.append(({(k, k): 1.0, "K1": -a}, ">=" if rng.random() < 0.5 else "=", b, rs[0]))
    rest = [(i, i) for i in range(n) if i != k]
    m.rows.append(({v: 1.0 for v in rest}, "<=", float(rng.uniform(2, 5)) * len(rest), rs[1]))
    for (i, j) in pairs(n):
        if i != j and k in (i, j):
            m.box[(i, j)] = (-1.0, 1.0)
    m.ints["K1"] = (0, None)
    linear_objective(rng, m, [v for v in pairs(n) if k not in v][:2])
    m.obj["K1"] = -float(rng.uniform(0.01, 2))
    m.oscale = float(10.0 ** int(rng.integers(-3, 4)))
    m.truth = ("ray",)
    return m


def trap_model(rng):
    """M21 = a K, M22 = K, M11 <= u, MIN = -K: K <= u / a^2."""
    m = Model(2, spread(rng, 2))
    a = float(10.0 ** rng.uniform(-5, -3.5))
    u = float(rng.uniform(3, 40)) * a * a
    rs = scales(rng, 3)
    m.rows.append(({(1, 0): 1.0, "K1": -a}, "=", 0.0, rs[0]))
    m.rows.append(({(1, 1): 1.0, "K1": -1.0}, "=", 0.0, rs[1]))
    m.rows.append(({(0, 0): 1.0}, "<=", u, rs[2]))
    m.ints["K1"] = (0, None)
    m.obj = {"K1": -1.0}
    m.oscale = float(10.0 ** int(rng.integers(-3, 4)))
    m.truth = ("opt", -float(math.floor(u / (a * a) * (1 + 1e-12))))
    return m


def make(rng, family):
    if family == "curve":
        return curve_model(rng)
    if family == "curve2":
        return curve2_model(rng)
    if family == "ray":
        return ray_model(rng)
    if family == "trap":
        return trap_model(rng)
    return bounded_model(rng, family)


def run_zolma(zolma, text, folder):
    return subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                          timeout=300).stdout


def report(out):
    """Status line, objective, bound, infeasibility, and the printed values."""
    status = re.search(r"^  ((?:Global optimal|Local optimal|Feasible|Unbounded|No feasible)[^\n]*)$", out, re.M)
    grab = lambda label: re.search(label + r":\s+(\S+)", out)
    value, bound = grab("Objective value"), grab("Objective bound")
    values = {}
    line = re.search(r"^ZZ (.*)$", out, re.M)
    for name, v in re.findall(r"(\S+)=\s*(\S+)", line.group(1) if line else ""):
        values[name] = float(v)
    return (status.group(1) if status else None, float(value.group(1)) if value else None,
            float(bound.group(1)) if bound else None, values)


def point_fault(model, values):
    """Why the printed point is no point of the model, or None."""
    true = {}
    for v in list(pairs(model.n)) + [v for v in model.ints if not isinstance(v, tuple)]:
        if model.key(v) not in values:
            return "%s not written" % model.name(v)
        true[v] = values[model.key(v)] * model.unit(v)
    for v, (lo, hi) in model.ints.items():
        x = values[model.key(v)]
        if x != round(x) or x < lo or (hi is not None and x > hi):
            return "%s = %.17g not whole in its box" % (model.name(v), x)
    for r, (coefs, kind, rhs, _) in enumerate(model.rows):
        lhs = sum(c * true[v] for v, c in coefs.items())
        size = sum(abs(c * true[v]) for v, c in coefs.items()) + abs(rhs)
        miss = {"<=": lhs - rhs, ">=": rhs - lhs, "=": abs(lhs - rhs)}[kind]
        if miss > 1e-6 * size:
            return "row R%d missed by %.3g of %.3g" % (r + 1, miss, size)
    for v, (lo, hi) in model.box.items():
        if (lo is not None and true[v] < lo * (1 + 1e-9) - 1e-12) or (hi is not None and true[v] > hi * (1 + 1e-9) + 1e-12):
            return "%s outside its bounds" % model.name(v)
    n = model.n
    y = np.zeros((n, n))
    for (i, j) in pairs(n):
        y[i, j] = y[j, i] = true[(i, j)]
    most = max(y.diagonal().max(), 0.0)
    if y.diagonal().min() < -1e-9 * most or (most == 0.0 and np.any(y)):
        return "diagonal %.3g outside the cone (largest %.3g)" % (y.diagonal().min(), most)
    s = 1.0 / np.sqrt(np.maximum(np.abs(y.diagonal()), 1e-12 * most))
    least = float(np.linalg.eigvalsh(y * np.outer(s, s)).min()) if most > 0 else 0.0
    if least < -1e-7:
        return "matrix outside the cone (scaled least eigenvalue %.3g)" % least
    return None


def objective_at(model, values):
    s = 1.0 if model.sense == "MIN" else -1.0
    t = lambda v: values[model.key(v)] * model.unit(v)
    f = sum(c * t(v) for v, c in model.obj.items()) + sum(q * (t(v) - c) ** 2 for v, q, c in model.quad)
    return s * model.oscale * f


def judge(model, out):
    """'right', 'unclaimed', 'skip' or a fault's description."""
    status, value, bound, values = report(out)
    truth = model.truth
    if truth is None:
        return "skip"
    if status is None:
        return "no status: " + out[-300:].replace("\n", " | ")
    if status.startswith("No feasible") or status.startswith("Local"):
        return "false verdict: " + status
    if status.startswith("Unbounded"):
        return "right" if truth[0] in ("ray", "curve") else "false Unbounded (optimum %.12g)" % (
            (1 if model.sense == "MIN" else -1) * model.oscale * truth[1])
    fault = point_fault(model, values)
    if fault:
        return "printed point: " + fault
    s = 1.0 if model.sense == "MIN" else -1.0
    at = objective_at(model, values)
    scale = model.oscale
    if value is None or abs(at - value) > 1e-7 * max(abs(at), 1e-9 * scale) + 1e-12 * scale:
        return "objective %s printed, %.12g at the printed point" % (value, at)
    if truth[0] in ("ray", "curve"):
        if status.startswith("Global"):
            return "false claim %.12g of a model with no optimum" % value
        # Along a curve no ray proves the fall: a point is all there is to give.
        return "unclaimed" if truth[0] == "ray" else "right"
    want = s * scale * truth[1]
    # An optimum near 0 is measured against the objective's size in the data (its costs
    # on entries of size 1): cvxopt's own answer is good to about 1e-10 of that.
    size = scale * max([abs(c) for c in model.obj.values()] + [q for _, q, _ in model.quad] + [1.0])
    tol = 1e-7 * abs(want) + 1e-9 * size
    if s * (value - want) < -tol - 1e-8 * max(abs(want), scale):
        return "point %.12g past the optimum %.12g" % (value, want)
    if status.startswith("Global"):
        if abs(value - want) > tol:
            return "false claim %.12g, optimum %.12g" % (value, want)
        if bound is not None and abs(bound) < 1e30 and s * (bound - want) > tol:
            return "bound %.12g past the optimum %.12g" % (bound, want)
        return "right"
    return "unclaimed"


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4301
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 96
    only = sys.argv[4] if len(sys.argv) > 4 else None
    faults, unclaimed, skipped, judged = [], 0, 0, 0
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            family = only or FAMILIES[k % len(FAMILIES)]
            model = make(np.random.default_rng(seed + k), family)
            verdict = judge(model, run_zolma(zolma, model.text(), folder))
            print("model %d (%s, n %d): %s" % (seed + k, family, model.n, verdict), flush=True)
            if verdict == "skip":
                skipped += 1
                continue
            judged += 1
            if verdict == "unclaimed":
                unclaimed += 1
            elif verdict != "right":
                faults.append(seed + k)
                print(model.text())
    print("%d models judged, %d skipped, %d unclaimed, faults at seeds %s" %
          (judged, skipped, unclaimed, faults))
    return 1 if faults or unclaimed > judged // 5 or skipped > count // 10 else 0


if __name__ == "__main__":
    sys.exit(main())
