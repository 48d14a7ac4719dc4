#!/usr/bin/env python3
"""Generated convex quadratic models, continuous and integer, with flat directions, and
zolma's verdicts on them judged outside zolma.

Each model is a weighted sum of squares of affine forms plus a linear part, over linear
rows (some written twice, once doubled) and quadratic rows (a weighted sum of squares at
most a constant, or its negation at least one), columns of unlike sizes (a column X_j
stands for u_j / s_j, s_j a power of ten from 1e-4 to 1e6) and a column entered twice.
Every model has a known point, so "No feasible" is always wrong. Kinds:
  ray      a direction d (whole numbers in the unit columns) leaves every square and
           quadratic row flat, keeps every linear row and bound, and lowers the linear
           part by a slope of 1e-10 to 1 of its largest coefficient: unbounded. Judged
           by hand arithmetic: the forms, rows and slope along d computed exactly
           (fractions) from the coefficients as printed in the model.
  bounded  the linear part is P v + A'l - G'mu (mu >= 0): no direction of recession
           lowers it, so the model has an optimum; found by cvxopt at tight tolerances
           (its directions of no change held at 0), and the absence of a falling ray
           confirmed by glpsol on the recession LP written as a file.
  intray   the ray kind with integer columns, the ray moving them by whole steps from a
           whole point: unbounded.
  intbox   integer columns in a small box: the optimum by enumeration of the box.
Verdicts: an unbounded model must print "Unbounded solution."; a bounded one may not
print that or "No feasible", a claim ("Global optimal") must lie within 1e-6 of the
optimum (relative, of at least 1e-6), and no point or "Objective bound" may pass it.
A point within the final nonlinear feasibility tolerance (FNFTOL, 1e-6) of every
quadratic row counts as feasible, that tolerance held to the row's own coefficients
(at most 1e-6 of its largest expanded coefficient): for intbox the optimum is then
bracketed by enumeration over the points that hold the rows exactly and over those
within it (1e-7 (X1 - 2)^2 + (2 X2 - 2 X1 + 1)^2 <= 25 holds at X1 = 0, X2 = 2 by
4e-7: -80 and -47 are both right), and a point may reach the lower end.
A bounded model left unclaimed is counted, not failed. Usage:
  fuzz_cqp.py ZOLMA [SEED COUNT] [--keep DIR] [--kinds ray,bounded,...] [--missed SHARE]
Exit 1 on a wrong verdict (each listed with its model kept in DIR when given), or when
more than SHARE (default 0.25) of the unbounded models get no verdict. numpy
and cvxopt come from Debian's python3-numpy and python3-cvxopt; without them the check
is skipped (exit 77).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from decimal import Decimal, getcontext
from fractions import Fraction

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-11, reltol=1e-11, feastol=1e-10,
                            maxiters=300))

KINDS = ("ray", "bounded", "intray", "intbox")


getcontext().prec = 60


def dec(v):
    """A number as the decimal the model prints (exact as a fraction of that text): a
    fraction whose denominator divides a power of ten exactly, a float by its repr."""
    if isinstance(v, Fraction):
        text = format(Decimal(v.numerator) / Decimal(v.denominator), "f")
        return text.rstrip("0").rstrip(".") if "." in text else text
    return repr(float(v))


class Model:
    """A model in unit columns u; the file's column X_j is u_j / s_j."""

    def __init__(self, n):
        self.n = n
        self.scale = [0] * n          # s_j = 10 ** scale[j]
        self.integer = [False] * n
        self.lo = [None] * n          # bounds on X_j (the file's units)
        self.up = [None] * n
        self.squares = []             # (weight text, integer form a (unit columns), constant b)
        self.linear = [0.0] * n       # objective coefficients on u
        self.rows = []                # (name, integer form a, type, rhs)
        self.qrows = []               # (name, [(weight text, a, b)], type, rhs)
        self.maximize = False
        self.glob = False
        self.ray = None               # d in unit columns (integers) for the ray kinds
        self.kind = ""

    def coef(self, aj, j):
        """The file's coefficient of X_j for a unit-column coefficient aj (integer or float)."""
        if isinstance(aj, (int, np.integer)):
            return "%de%d" % (aj, self.scale[j])
        return "%se%d" % (dec(aj), self.scale[j])

    def form_text(self, a, b):
        terms = ["%s * X%d" % (self.coef(int(a[j]), j), j + 1) for j in range(self.n) if a[j] != 0]
        text = " + ".join(terms) if terms else "0"
        if b != 0:
            text += " + %s" % dec(b) if b > 0 else " - %s" % dec(-b)
        return text.replace("+ -", "- ")

    def squares_text(self, squares, sign):
        return " + ".join("%s%s * ( %s) ^ 2" % ("-" if sign < 0 else "", w, self.form_text(a, b))
                          for w, a, b in squares)

    def text(self):
        sign = -1 if self.maximize else 1
        obj = self.squares_text(self.squares, sign)
        lin = [(sign * self.linear[j], j) for j in range(self.n) if self.linear[j] != 0]
        for c, j in lin:
            obj += " + %s * X%d" % (self.coef(c, j), j + 1)
        lines = ["SET TERSEO 1", "SET GLOBAL %d" % (1 if self.glob else 0), "MODEL:",
                 "%s = %s;" % ("MAX" if self.maximize else "MIN", obj.replace("+ -", "- "))]
        for name, a, t, rhs in self.rows:
            lines.append("[%s] %s %s %s;" % (name, self.form_text(a, 0), t, dec(rhs)))
        for name, sq, t, rhs in self.qrows:
            s = 1 if t == "<=" else -1
            lines.append("[%s] %s %s %s;" % (name, self.squares_text(sq, s).replace("+ -", "- "), t,
                                             dec(s * rhs)))
        for j in range(self.n):
            if self.integer[j]:
                lines.append("@GIN( X%d);" % (j + 1))
            if self.lo[j] is None and self.up[j] is None:
                lines.append("@FREE( X%d);" % (j + 1))
            elif self.lo[j] != 0 or self.up[j] is not None:
                lines.append("@BND( %s, X%d, %s);" % (dec(self.lo[j]) if self.lo[j] is not None else "-1E30",
                                                       j + 1, dec(self.up[j]) if self.up[j] is not None else "1E30"))
        lines += ["END", "GO", "QUIT", ""]
        return "\n".join(lines)

    # Numbers as the file has them, in the file's columns X.
    def file_coefs(self, a, b=0):
        return [Fraction(self.coef(int(a[j]), j)) if a[j] != 0 else Fraction(0) for j in range(self.n)], b

    def file_linear(self):
        return [Fraction(self.coef(self.linear[j], j)) if self.linear[j] != 0 else Fraction(0)
                for j in range(self.n)]


# ---------------------------------------------------------------------------------------
# Generation


def integer_form(rng, n, d, support=None):
    """Whole coefficients in [-3, 3] with a . d = 0 exactly when d is given (d has an
    entry of 1 or -1 that absorbs the sum)."""
    a = rng.integers(-3, 4, size=n)
    if support is not None:
        a[~support] = 0
    if d is not None:
        piv = [j for j in range(n) if abs(d[j]) == 1]
        j0 = piv[int(rng.integers(0, len(piv)))]
        a[j0] = 0
        a[j0] = -int(a @ d) * int(d[j0])
    return a


def weight(rng):
    kind = rng.random()
    if kind < 0.5:
        return "1"
    if kind < 0.7:
        return dec(round(float(rng.uniform(0.1, 5)), 3))
    return "%de%d" % (int(rng.integers(1, 10)), -int(rng.integers(1, 13)))


def generate(rng, kind):
    n = int(rng.integers(3, 8)) if kind != "intbox" else int(rng.integers(2, 5))
    m = Model(n)
    m.kind = kind
    m.glob = bool(rng.random() < 0.5)
    m.maximize = bool(rng.random() < 0.25)
    integer = kind in ("intray", "intbox")
    if integer:
        m.integer = [bool(rng.random() < 0.7) or kind == "intbox" for _ in range(n)]
    if not integer or kind == "intray":
        for j in range(n):
            if not m.integer[j] and rng.random() < 0.6:
                m.scale[j] = int(rng.integers(-4, 7))
    ray = kind in ("ray", "intray")
    d = None
    if ray:
        while True:
            d = rng.integers(-2, 3, size=n) * (rng.random(n) < 0.7)
            if any(abs(v) == 1 for v in d):
                break
    u0 = np.array([float(rng.integers(-3, 4)) for _ in range(n)])  # a whole point
    if kind == "intbox":
        box = int(rng.integers(2, 4))
        for j in range(n):
            m.lo[j], m.up[j] = -box, box
    # The squares: fewer than n independent forms leave flat directions (and with d, d is
    # one of them); a form repeated on two columns enters a column twice.
    k = int(rng.integers(1, n))
    twin = n >= 3 and rng.random() < 0.3 and not ray
    for _ in range(k):
        a = integer_form(rng, n, d)
        if twin:
            a[n - 1] = a[n - 2]
        m.squares.append((weight(rng), a, float(rng.integers(-4, 5)) / 2))
    def hessian_times(v):  # P v exactly, P = 2 sum w a a'
        out = [Fraction(0)] * n
        for w, a, _ in m.squares:
            f = 2 * Fraction(w) * int(a @ v)
            out = [o + f * int(a[j]) for j, o in enumerate(out)]
        return out
    # Linear rows: '=' and '<=' through u0 (with slack), along d flat or falling back.
    G, A = [], []
    for i in range(int(rng.integers(0, 4))):
        t = ["=", "<=", ">="][int(rng.integers(0, 3))]
        a = integer_form(rng, n, d if (t == "=" or rng.random() < 0.6) else None)
        if ray and t != "=":
            r = int(a @ d)
            if (t == "<=" and r > 0) or (t == ">=" and r < 0):
                a = -a
        rhs = float(a @ u0) + (0 if t == "=" else (1 if t == "<=" else -1) * float(rng.integers(0, 3)) / 2)
        m.rows.append(("R%d" % (i + 1), a, t, rhs))
        if t == "=" and rng.random() < 0.4:  # the row written twice, once doubled
            m.rows.append(("R%dB" % (i + 1), 2 * a, t, 2 * rhs))
    for i in range(int(rng.integers(0, 3))):
        t = "<=" if rng.random() < 0.7 else ">="
        sq = [(weight(rng), integer_form(rng, n, d), float(rng.integers(-2, 3)))
              for _ in range(int(rng.integers(1, 3)))]
        value = sum(float(Fraction(w)) * (a @ u0 + b) ** 2 for w, a, b in sq)
        m.qrows.append(("Q%d" % (i + 1), sq, t, float(np.ceil(value)) + float(rng.integers(0, 3))))
    # Bounds (file units: X_j = u_j / s_j) that the point keeps and d does not break.
    if kind != "intbox":
        for j in range(n):
            x = u0[j] / 10.0 ** m.scale[j]
            if rng.random() < 0.35 and (d is None or d[j] >= 0):
                m.lo[j] = x - float(rng.integers(0, 3)) / 10.0 ** m.scale[j]
            if rng.random() < 0.15 and (d is None or d[j] <= 0):
                m.up[j] = x + float(rng.integers(0, 3)) / 10.0 ** m.scale[j]
            if m.integer[j]:
                m.lo[j] = None if m.lo[j] is None else float(np.floor(m.lo[j]))
                m.up[j] = None if m.up[j] is None else float(np.ceil(m.up[j]))
    # The linear part (minimisation sense), exact: P v, P v + t g (the ray's fall), or P v
    # and the rows' multipliers.
    q = hessian_times(rng.integers(-3, 4, size=n))
    if ray:
        g = rng.integers(-3, 4, size=n)
        while int(g @ d) == 0:
            g = rng.integers(-3, 4, size=n)
        size = max([Fraction(1)] + [abs(v) for v in q])
        slope = Fraction(dec(round(10.0 ** -float(rng.uniform(0, 10)), 12)))
        t = Fraction(dec(float(-slope * size / int(g @ d))))  # q . d = t g . d < 0
        q = [q[j] + t * int(g[j]) for j in range(n)]
    else:
        for name, a, t, rhs in m.rows:  # rows whose multipliers keep every recession direction up
            if t == "=":
                q = [q[j] + Fraction(int(rng.integers(-4, 5)), 2) * int(a[j]) for j in range(n)]
            elif rng.random() < 0.7:
                mu = Fraction(int(rng.integers(1, 9)), 4) * (-1 if t == "<=" else 1)
                q = [q[j] + mu * int(a[j]) for j in range(n)]
    m.linear = q
    m.ray = d
    m.u0 = u0
    return m


# ---------------------------------------------------------------------------------------
# Oracles


def exact_ray(m):
    """The ray's checks in exact arithmetic on the printed numbers: every form flat,
    every row kept, every bound kept, and the slope (fall per unit of u along d, as the
    file's X = d / s moves). Returns the slope, relative to the largest linear
    coefficient, or None when d is no ray."""
    dx = [Fraction(int(m.ray[j])) / Fraction(10) ** m.scale[j] for j in range(m.n)]
    def along(a):
        c, _ = m.file_coefs(a)
        return sum(c[j] * dx[j] for j in range(m.n))
    for _, a, _ in m.squares:
        if along(a) != 0:
            return None
    for _, sq, _, _ in m.qrows:
        if any(along(a) != 0 for _, a, _ in sq):
            return None
    for _, a, t, _ in m.rows:
        r = along(a)
        if (t == "=" and r != 0) or (t == "<=" and r > 0) or (t == ">=" and r < 0):
            return None
    for j in range(m.n):
        if (dx[j] > 0 and m.up[j] is not None) or (dx[j] < 0 and m.lo[j] is not None):
            return None
    c = m.file_linear()
    slope = sum(c[j] * dx[j] for j in range(m.n))  # minimisation sense (MAX prints -linear)
    if not slope < 0:
        return None
    return float(-slope / sum(abs(c[j] * dx[j]) for j in range(m.n)))


def unit_arrays(m):
    """P, q and the rows in unit columns, from the printed numbers (minimisation)."""
    n = m.n
    s = np.array([10.0 ** m.scale[j] for j in range(n)])
    P = np.zeros((n, n))
    q = np.zeros(n)
    const = 0.0
    for w, a, b in m.squares:
        wf = float(Fraction(w))
        P += 2 * wf * np.outer(a, a)
        q += 2 * wf * b * a
        const += wf * b * b
    q += np.array([float(m.linear[j]) for j in range(n)])
    A, bA, G, hG = [], [], [], []
    for _, a, t, rhs in m.rows:
        if t == "=":
            A.append(a.astype(float)), bA.append(rhs)
        else:
            sg = 1.0 if t == "<=" else -1.0
            G.append(sg * a), hG.append(sg * rhs)
    for j in range(n):
        e = np.eye(n)[j]
        if m.lo[j] is not None:
            G.append(-e), hG.append(-m.lo[j] * s[j])
        if m.up[j] is not None:
            G.append(e), hG.append(m.up[j] * s[j])
    return P, q, const, np.array(A).reshape(-1, n), np.array(bA), np.array(G).reshape(-1, n), np.array(hG)


def cvxopt_optimum(m):
    """The least value (minimisation sense) by cvxopt, quadratic rows as second-order
    cones; directions along which nothing changes held at 0 (no optimum moves)."""
    P, q, const, A, bA, G, hG = unit_arrays(m)
    n = m.n
    cones, cone_rows = [], []
    for _, sq, t, rhs in m.qrows:
        # sum w (a u + b)^2 <= rhs  as  || sqrt(w) (a u + b) || <= sqrt(rhs)
        Gk = [np.zeros(n)] + [-np.sqrt(float(Fraction(w))) * a for w, a, _ in sq]
        hk = [np.sqrt(rhs)] + [np.sqrt(float(Fraction(w))) * b for w, _, b in sq]
        cones.append(len(Gk))
        cone_rows.append((np.array(Gk), np.array(hk)))
    forms = [P] + ([A] if len(A) else []) + ([G] if len(G) else []) + [g[0][1:] for g in cone_rows]
    _, sv, vt = np.linalg.svd(np.vstack(forms))
    rank = int((sv > 1e-10 * sv[0]).sum())
    N = vt[rank:]
    A1, b1 = A[:0], bA[:0]
    for row, rhs in zip(A, bA):
        cand = np.vstack([A1, row])
        if np.linalg.matrix_rank(cand, tol=1e-9) > len(A1):
            A1, b1 = cand, np.append(b1, rhs)
    A2 = np.vstack([A1, N]) if len(N) else A1
    b2 = np.concatenate([b1, np.zeros(len(N))])
    Gall = np.vstack([G] + [g for g, _ in cone_rows]) if (len(G) or cone_rows) else np.zeros((0, n))
    hall = np.concatenate([hG] + [h for _, h in cone_rows]) if (len(G) or cone_rows) else np.zeros(0)
    dims = {"l": len(G), "q": cones, "s": []}
    args = dict(P=matrix(P), q=matrix(q))
    if len(Gall):
        args.update(G=matrix(Gall), h=matrix(hall), dims=dims)
    if len(A2):
        args.update(A=matrix(A2), b=matrix(b2))
    try:
        sol = solvers.coneqp(**args)
    except (ValueError, ArithmeticError):
        return None
    if sol["status"] != "optimal":
        return None
    u = np.array(sol["x"]).ravel()
    return float(0.5 * u @ P @ u + q @ u + const)


def row_tolerance(sq):
    """The feasibility tolerance of a quadratic row sum w (a u + b)^2 (unit columns):
    1e-6, at most 1e-6 of its largest expanded coefficient."""
    n = len(sq[0][1])
    Q, c = np.zeros((n, n)), np.zeros(n)
    for w, a, b in sq:
        Q += float(Fraction(w)) * np.outer(a, a)
        c += 2 * float(Fraction(w)) * b * a
    terms = np.abs(2 * Q - np.diag(np.diag(Q)))  # X_j^2 once, X_j X_k twice
    return min(1e-6, 1e-6 * max(float(terms.max()), float(np.abs(c).max())))


def enumerate_box(m, loose=False):
    """The least value (minimisation sense) over the whole points of the box; loose:
    with the quadratic rows held within their feasibility tolerance."""
    P, q, const, A, bA, G, hG = unit_arrays(m)
    axes = [np.arange(int(m.lo[j]), int(m.up[j]) + 1) for j in range(m.n)]
    U = np.array(np.meshgrid(*axes, indexing="ij")).reshape(m.n, -1).T.astype(float)
    ok = np.ones(len(U), dtype=bool)
    if len(A):
        ok &= (np.abs(U @ A.T - bA) <= 1e-9).all(axis=1)
    if len(G):
        ok &= (U @ G.T <= hG + 1e-9).all(axis=1)
    for _, sq, t, rhs in m.qrows:
        val = sum(float(Fraction(w)) * (U @ a + b) ** 2 for w, a, b in sq)
        ok &= val <= rhs + (row_tolerance(sq) if loose else 1e-9)  # a '>=' row is written negated
    f = 0.5 * np.einsum("ij,jk,ik->i", U, P, U) + U @ q + const
    return float(f[ok].min()) if ok.any() else None


def glpsol_recession(m, folder):
    """glpsol's least fall of the linear part over the recession directions (forms flat,
    rows kept, bounds' signs, -1 <= d <= 1 in the file's columns): 0 when none falls."""
    n = m.n
    def terms(c):
        out = " ".join("%s %s d%d" % ("-" if v < 0 else "+", repr(abs(float(v))), j + 1)
                       for j, v in enumerate(c) if v != 0)
        return out or "0 d1"
    lines = ["Minimize", " obj: " + terms(m.file_linear()), "Subject To"]
    k = 0
    for _, a, _ in m.squares + [s for _, sq, _, _ in m.qrows for s in sq]:
        k += 1
        lines.append(" f%d: %s = 0" % (k, terms(m.file_coefs(a)[0])))
    for name, a, t, _ in m.rows:
        lines.append(" %s: %s %s 0" % (name, terms(m.file_coefs(a)[0]), t))
    lines.append("Bounds")
    for j in range(n):
        lo = "0" if m.lo[j] is not None else "-1"
        up = "0" if m.up[j] is not None else "1"
        lines.append(" %s <= d%d <= %s" % (lo, j + 1, up))
    lines.append("End")
    path = os.path.join(folder, "recession.lp")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    out = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", path + ".out"],
                         capture_output=True, text=True).stdout
    text = open(path + ".out").read() if os.path.exists(path + ".out") else ""
    got = re.search(r"Objective:\s+obj = (\S+)", text)
    return float(got.group(1)) if got else None


# ---------------------------------------------------------------------------------------
# zolma and the judgement


def run_zolma(zolma, text, folder):
    try:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                             timeout=60).stdout
    except subprocess.TimeoutExpired:
        return "no answer in 60 s", None, None
    status = re.search(r"^  ((?:Global optimal|Local optimal|Feasible|Unbounded|No feasible)[^\n]*)$",
                       out, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    bound = re.search(r"Objective bound:\s+(\S+)", out)
    def num(g):
        try:
            return float(g.group(1)) if g else None
        except ValueError:
            return None
    return (status.group(1) if status else "no status: " + out[-300:].replace("\n", " | ")), num(value), num(bound)


def judge(m, oracle, status, value, bound):
    """None when the verdict holds; else what is wrong. oracle: 'unbounded' or the
    least value in the model's sense (minimisation; MAX models turned)."""
    sign = -1.0 if m.maximize else 1.0
    # An optimum bracketed by the rows' tolerance: (held exactly, held within it).
    oracle, loose = oracle if isinstance(oracle, tuple) else (oracle, oracle)
    if oracle == "unbounded":
        if status.startswith("Unbounded"):
            return None
        if bound is not None:
            return "a bound the ray beats (%s, bound %s)" % (status, bound)
        if status.startswith("Global optimal") or status.startswith("No feasible"):
            return "false claim: " + status
        return "missed: " + status
    if status.startswith("Unbounded"):
        return "false Unbounded"
    if status.startswith("No feasible"):
        return "false No feasible"
    tol = 1e-6 * max(1.0, abs(oracle))
    if value is not None and sign * value < loose - 10 * tol:
        return "a point below the optimum (%s against %r)" % (value, sign * loose)
    if bound is not None and sign * bound > oracle + tol:
        return "a bound past the optimum (%s against %r)" % (bound, sign * oracle)
    if status.startswith("Global optimal") and (value is None or not loose - tol <= sign * value <= oracle + tol):
        return "false claim %s against %r" % (value, sign * oracle)
    return None


def oracle_of(m, folder):
    if m.kind in ("ray", "intray"):
        slope = exact_ray(m)
        # A fall within rounding of the terms it sums proves nothing either way.
        return ("unbounded", slope) if slope is not None and slope > 1e-12 else (None, None)
    if m.kind == "intbox":
        exact = enumerate_box(m)
        return ((exact, enumerate_box(m, loose=True)) if exact is not None else None), None
    fall = glpsol_recession(m, folder)
    if fall is None or fall < 0:
        return None, None
    return cvxopt_optimum(m), None


def main():
    args = [a for a in sys.argv[1:]]
    keep = None
    kinds = KINDS
    if "--keep" in args:
        i = args.index("--keep")
        keep = args[i + 1]
        del args[i:i + 2]
        os.makedirs(keep, exist_ok=True)
    missed_share = 0.25
    if "--missed" in args:
        i = args.index("--missed")
        missed_share = float(args[i + 1])
        del args[i:i + 2]
    if "--kinds" in args:
        i = args.index("--kinds")
        kinds = tuple(args[i + 1].split(","))
        del args[i:i + 2]
    zolma = os.path.abspath(args[0])
    seed = int(args[1]) if len(args) > 1 else 20261216
    count = int(args[2]) if len(args) > 2 else 40
    rng = np.random.default_rng(seed)
    tally = {}
    wrong, missed = [], []
    unclaimed = 0
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            kind = kinds[k % len(kinds)]
            m = generate(rng, kind)
            oracle, slope = oracle_of(m, folder)
            if oracle is None:
                tally["skipped"] = tally.get("skipped", 0) + 1
                continue
            text = m.text()
            status, value, bound = run_zolma(zolma, text, folder)
            problem = judge(m, oracle, status, value, bound)
            key = "%s %s" % (kind, status.split(" ")[0])
            tally[key] = tally.get(key, 0) + 1
            if problem is None and oracle != "unbounded" and not status.startswith("Global optimal"):
                unclaimed += 1
            if problem and problem.startswith("missed"):
                missed.append("%s (%s, slope %.1e): %s" % ("cqp-%d-%04d.zm" % (seed, k), kind, slope, problem))
                if keep:
                    with open(os.path.join(keep, "cqp-%d-%04d.zm" % (seed, k)), "w") as f:
                        f.write(text)
            elif problem:
                name = "cqp-%d-%04d.zm" % (seed, k)
                wrong.append("%s (%s%s): %s" % (name, kind, ", slope %.1e" % slope if slope else "", problem))
                if keep:
                    with open(os.path.join(keep, name), "w") as f:
                        f.write(text)
    for key in sorted(tally):
        print("%-28s %d" % (key, tally[key]))
    print("unclaimed optima: %d" % unclaimed)
    for w in missed:
        print("MISSED " + w)
    for w in wrong:
        print("WRONG " + w)
    unbounded = sum(v for key, v in tally.items() if key.startswith(("ray ", "intray ")))
    print("%d wrong, %d of %d unbounded models without a verdict, of %d" % (len(wrong), len(missed), unbounded, count))
    # A ray missed is no false claim, but most must be found.
    return 1 if wrong or len(missed) > missed_share * unbounded else 0


if __name__ == "__main__":
    sys.exit(main())
