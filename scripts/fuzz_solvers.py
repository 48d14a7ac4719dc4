#!/usr/bin/env python3
"""Solver-path run: random small models sent through zolma's solvers, their answers
checked against glpsol (and, for small bounded integer models, against enumeration
here), and every run that dies of a signal, hangs, meets a memory error or undefined
behaviour, or ends a command on an internal failure reported as a finding.

Families, all from one seed so that case N is the same on every run:
  int   1 to 6 integer columns (general and binary), equality and inequality rows,
        free, negative, fixed and wide bounds
  lp    1 to 6 continuous columns with free, fixed, negative and huge bounds, equality
        rows, empty rows and empty columns
  mip   a mix of the two
  qp    a convex quadratic objective over lp's rows and bounds (with free columns and
        rows that may be infeasible)
  nlp   smooth and kinked nonlinear objectives and rows (exp, log, powers, @ABS,
        @SMAX, @SMIN) over bounded columns
  big   100 to 160 columns, mostly binary with some general integer and few continuous
        ones, and a few sparse rows: integer models of this size go through Cbc's own
        program (its preprocessing, cuts and heuristics) instead of our settings
  minlp nlp's objectives with general integer columns and switched columns: a binary
        with a fixed cost that must be on for its column to leave 0 (x <= cap y),
        so that searches hold columns at 0 where powers have infinite derivatives
  gop   (SET GLOBAL 1) nonconvex expressions (products, sines, cosines, exponentials,
        cubes, squares of sums) in the objective and rows, over random, huge (1e6 to
        1e8) and degenerate boxes, some columns general integers or binaries
  gopfix  gop's models with columns fixed by their bounds or by an equality, zero-width
        boxes, and terms with a factor 0
  gopunb  models unbounded along a free column (an exponential, a cube or a product
        that grows without end while the rows hold)
  goppole quotients whose divisor's box holds 0
  gopmany many local minima: shifted Rastrigin and Griewank shapes, sines of products
  goppool bilinear equality rows (a column defined as a product or a sum of products of
        the others, as in pooling), a nonconvex objective over them
  gopint  nonconvex terms over integer columns only (boxes of up to 20 values)
  gopwide boxes of width 1e-9, and of 1e12 to 1e15
  gopzero objectives that vanish: T - T, T times a column held at 0, |T| at its root
  gopfn every function the global solver bounds (@SQRT, @LOG, @LOG10, @EXP, @ATAN,
        @SINH, @COSH, @TANH, constant, fractional and negative exponents, 2^X, 0.5^X,
        10^X, X^Y) nested, with now and then some it cannot bound (@FLOOR, @SIGN, @TAN,
        @LGM, @NORMSINV, @ASINH, @ATANH, @ASIN, @POW, @MOD, @IF), 1 to 4 columns and
        0 to 3 rows, over random, huge (to 1e12), degenerate, one-sided and free boxes
        and boxes at the domains' edges (a logarithm's 1e-30, a power's 0, the
        exponential's overflow near 706.9, sinh's near 710.5); some columns integer, one
        now and then defined by an equality row. Each function's value follows the
        evaluator's rules, so a point outside its domain is no point of the model; the
        sampler draws by magnitude, at and near the ends, 0 and the overflow points, and
        improves its best points by a compass search
  intbounds  integer columns (general, binary under @BND, semicontinuous integers) with
        fractional bounds, bounds fixed at a fraction, ranges within one unit and ends a
        hair (1e-12) off a whole number, beside a few continuous columns. The whole
        numbers of a column's bounds run from ceil(lo - t) to floor(hi + t), t = 1e-9 of
        the end (at least 1e-9, at most 1e-6); a column (not semicontinuous) whose range
        holds none makes the model infeasible. Some models get a start point (INIT, with
        IPSTRT 1 to 6), often at or beyond a column's fractional ends. The reference is
        that rule, else the enumeration of the integer points, else glpsol on the
        rounded bounds
  gopray  linear columns (some integer) unbounded along a random direction of several of
        them, bounded columns read in bounded terms added to the rows and the objective;
        some models get a row blocking the direction (bounded look-alikes). The direction
        LP of the linear part (glpsol) says which are unbounded. A third of them are
        solved with GLOBAL 0 (the local solver's path)

Linear models are checked against glpsol: its status (optimal, infeasible,
unbounded; an integer model whose relaxation is unbounded is unbounded when glpsol
finds a feasible point with the objective dropped, else infeasible) and objective.
For the others the answer is checked for what holds without a reference: a solution
reported optimal or feasible satisfies the rows and bounds it was given. Besides, a
quadratic model reported infeasible must be so for glpsol with the objective dropped
(and one reported unbounded feasible); the nonlinear models are convex (every term is),
so a reported optimum must be no worse than the best point of a grid over the box,
its objective must be the model's at the values printed, and a model with a feasible
grid point is not infeasible.

    scripts/fuzz_solvers.py [--zolma build/src/zolma] [--count 2000] [--seed 1]
                            [--jobs 4] [--timeout 20] [--keep DIR] [--only N ...]
                            [--family int|lp|mip|qp|nlp|big|minlp|intbounds ...] [--mxmemb MB] [--minutes M]

The global families are checked by the claim checker: a "Global optimal" claim that a
point sampled in the box (a grid for small boxes, random points otherwise, the integer
columns at whole values) beats while holding every row, an infeasible claim beside such
a point, or a finite "Global optimal" of a model built unbounded is a finding; so is a
search that does not end.

Findings are kept in DIR (default build/fuzz-solvers/) as case-N/ (model.zm,
model.lp, output). A run that outlives its time is run again with four times as
long; one that then ends counts as slow, not as a finding. --minutes M starts no
case after M minutes (for runs on a loaded machine) and reports the cases run. "weak" answers (an infeasible-or-unbounded status where the
reference tells which, a feasible status where it proves optimality) are counted
and listed but are no findings. Exit status 1 on a finding.
"""
import argparse
import concurrent.futures
import itertools
import math
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

import run_env

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INF = math.inf
GOP_FAMILIES = ("gop", "gopfix", "gopunb", "goppole", "gopmany", "goppool", "gopint", "gopwide",
                "gopzero", "gopfn", "gopray")
FAMILIES = ("int", "lp", "mip", "qp", "nlp", "big", "minlp", "intbounds") + GOP_FAMILIES
# The families of a run without --family (minlp came later: asked for by name, it
# leaves the case numbers of earlier runs as they were).
DEFAULT_FAMILIES = ("int", "lp", "mip", "qp", "nlp", "big")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|AddressSanitizer:DEADLYSIGNAL")
UNEXPECTED = re.compile(r"An unexpected error occurred|PLPLOT ERROR|Assertion .* failed")
STATUS_LINES = (("  Global optimal solution found.", "opt"),
                ("  Local optimal solution found.", "local"),
                ("  Feasible solution found.", "feas"),
                ("  No feasible solution found.", "inf"),
                ("  Solution is locally infeasible", "localinf"),
                ("  Model is unbounded", "unb"))
ENUMERATION_LIMIT = 40000
GLPSOL_SECONDS = 20
# Messages of the structural analysis that prove a model infeasible before any solver.
INFEASIBLE_ERRORS = {72, 135}
ZOLMA_INFINITY = 1e30


class Model:
    """A random model: columns with bounds and kinds, rows, an objective."""

    def __init__(self):
        self.n = 0
        self.kind = []      # "C", "I" (general integer), "B" (binary)
        self.lo = []
        self.hi = []
        self.rows = []      # (coefs list, sense "<=", ">=" or "=", rhs)
        self.obj = []
        self.sense = "MIN"
        self.quad = []      # per column (q, a): + q (x - a)^2 in a minimization
        self.text_rows = []  # nonlinear rows as zolma text, with a Python checker
        self.text_obj = None
        self.linear = True
        self.start = None   # INIT values of the columns, given with SET IPSTRT ipstrt
        self.ipstrt = 0


def pick_bounds(rng, kind, huge):
    if kind == "B":
        return 0.0, 1.0
    choice = rng.choice(("default", "free", "negative", "fixed", "box", "up", "low", "huge"))
    if choice == "default":
        return 0.0, INF
    if choice == "free":
        return -INF, INF
    if choice == "negative":
        a = rng.randint(-9, -1)
        return float(a - rng.randint(0, 6)), float(a)
    if choice == "fixed":
        v = float(rng.randint(-5, 5))
        return v, v
    if choice == "box":
        a = rng.randint(-6, 6)
        return float(a), float(a + rng.randint(0, 8))
    if choice == "up":
        return -INF, float(rng.randint(-5, 12))
    if choice == "low":
        return float(rng.randint(-8, 4)), INF
    big = rng.choice(huge)
    return (-big, big) if rng.random() < 0.5 else (0.0, big)


def linear_model(rng, family, huge):
    m = Model()
    m.n = rng.randint(1, 6)
    for _ in range(m.n):
        if family == "int":
            k = "B" if rng.random() < 0.3 else "I"
        elif family == "mip":
            k = rng.choice("CCIB")
        else:
            k = "C"
        m.kind.append(k)
        lo, hi = pick_bounds(rng, k, huge)
        m.lo.append(lo)
        m.hi.append(hi)
    empty_col = m.n > 1 and rng.random() < 0.2
    for _ in range(rng.randint(0, 5)):
        coefs = [rng.choice((0, 0, 1, -1, 2, -3, 4, 5)) for _ in range(m.n)]
        if empty_col:
            coefs[-1] = 0
        if rng.random() < 0.08:
            coefs = [0] * m.n
        sense = rng.choice(("<=", ">=", "=", "=")) if family != "lp" else rng.choice(("<=", ">=", "="))
        m.rows.append((coefs, sense, float(rng.randint(-10, 18))))
    m.obj = [rng.choice((0, 1, -1, 2, -2, 3, 5)) for _ in range(m.n)]
    m.sense = rng.choice(("MIN", "MAX"))
    return m


def whole_range(lo, hi):
    """The whole numbers an integer column's bounds hold, as (first, last): an end within
    a slack of 1e-9 of its size (at least 1e-9, at most 1e-6) of a whole number is that
    number, any other end is rounded inwards."""
    def slack(v):
        return min(1e-6, 1e-9 * max(1.0, abs(v)))
    first = lo if math.isinf(lo) else float(math.ceil(lo - slack(lo)))
    last = hi if math.isinf(hi) else float(math.floor(hi + slack(hi)))
    return first, last


def fractional_bounds(rng):
    """Bounds of an integer column of the intbounds family."""
    a = rng.randint(-6, 6)
    choice = rng.choice(("frac", "frac", "frac", "fixed", "unit", "hair", "hair", "whole",
                         "whole", "half"))
    if choice == "frac":
        lo = a + rng.choice((0.2, 0.5, 0.7))
        return lo, lo + rng.choice((0.1, 0.5, 0.8, 1.3, 2.6))
    if choice == "fixed":
        v = a + rng.choice((0.5, 0.25, -0.5))
        return v, v
    if choice == "unit":
        return a + 0.2, a + 0.7
    if choice == "hair":
        lo = a + rng.choice((1e-12, -1e-12))
        return lo, max(lo, a + rng.randint(0, 3) + rng.choice((1e-12, -1e-12)))
    if choice == "half":
        return a + 0.5, INF
    return float(a), float(a + rng.randint(0, 4))


def intbounds_model(rng):
    m = Model()
    m.n = rng.randint(1, 5)
    continuous = rng.random() < 0.3
    for j in range(m.n):
        k = rng.choices("IBSC", weights=(5, 2, 2, 2 if continuous else 0))[0]
        if k == "S" and continuous:
            k = "I"
        if k == "C":
            lo, hi = float(rng.randint(-5, 0)), float(rng.randint(1, 9))
        elif k == "B":
            # @BIN, then @BND: the generator keeps the common part with 0 .. 1.
            lo, hi = rng.choice(((0.2, 0.7), (0.5, 1.0), (0.0, 0.5), (-0.5, 0.5), (0.3, 0.3),
                                 (0.0, 1.0), (0.0, 1.0), (0.5, 1.5), (-0.5, 1.0)))
            lo, hi = max(lo, 0.0), min(hi, 1.0)
        elif k == "S":
            lo = rng.choice((0.2, 0.5, 1.2, 2.0, -1.7, -0.7))
            hi = lo + rng.choice((0.0, 0.5, 1.3, 2.0))
        else:
            lo, hi = fractional_bounds(rng)
            # Most models keep a point: after the first, most columns that hold no whole
            # number are widened to hold one.
            first, last = whole_range(lo, hi)
            if j > 0 and first > last and rng.random() < 0.7:
                hi += 1.0
        m.kind.append(k)
        m.lo.append(lo)
        m.hi.append(hi)
    for _ in range(rng.randint(0, 3)):
        coefs = [rng.choice((0, 1, -1, 2, 3)) for _ in range(m.n)]
        m.rows.append((coefs, rng.choice(("<=", ">=", "<=", ">=", "=")), float(rng.randint(-6, 12))))
    m.obj = [rng.choice((1, -1, 2, -2, 3)) for _ in range(m.n)]
    m.sense = rng.choice(("MIN", "MAX"))
    # Now and then a start point (IPSTRT 1 to 6: whole or partial, for the search or as
    # its MIP start), often at a column's fractional ends or beyond them: the answer is
    # the same whatever the start.
    if rng.random() < 0.4:
        m.ipstrt = rng.randint(1, 6)
        m.start = []
        for lo, hi in zip(m.lo, m.hi):
            ends = [v for v in (lo, hi) if not math.isinf(v)] or [0.0]
            m.start.append(rng.choice(ends + [ends[0] - 1.0, ends[-1] + 1.0, 0.5,
                                              (ends[0] + ends[-1]) / 2.0]))
    return m


def values_of(lo, hi, kind):
    """The values a column of a pure integer model may take, or None when unbounded."""
    first, last = whole_range(lo, hi)
    if math.isinf(first) or math.isinf(last):
        return None
    whole = [float(v) for v in range(int(first), int(last) + 1)]
    return sorted(set(whole) | {0.0}) if kind == "S" else whole


def intbounds_reference(m, folder):
    """The intbounds family's answer: infeasible when a column holds no whole number,
    else the enumeration of its integer points, else glpsol over the rounded bounds (None
    for a model of semicontinuous columns too wide to enumerate)."""
    for lo, hi, k in zip(m.lo, m.hi, m.kind):
        if k in "IB" and whole_range(lo, hi)[0] > whole_range(lo, hi)[1]:
            return ("inf", None)
    if all(k != "C" for k in m.kind):
        ranges = [values_of(lo, hi, k) for lo, hi, k in zip(m.lo, m.hi, m.kind)]
        if all(r is not None for r in ranges) and math.prod(len(r) for r in ranges) <= ENUMERATION_LIMIT:
            return enumerated_optimum(m, ranges)
    if "S" in m.kind:
        return None  # glpsol has no semicontinuous columns: the answer's point is checked
    rounded = Model()
    rounded.__dict__.update(m.__dict__)
    rounded.lo, rounded.hi = [], []
    for lo, hi, k in zip(m.lo, m.hi, m.kind):
        lo, hi = (lo, hi) if k == "C" else whole_range(lo, hi)
        rounded.lo.append(lo)
        rounded.hi.append(hi)
    return glpsol(rounded, folder)


def big_model(rng, huge):
    """An integer model large enough for Cbc's program search: under a fifth of the
    columns continuous, general integers in boxes or free, a few sparse rows."""
    m = Model()
    m.n = rng.randint(100, 160)
    for _ in range(m.n):
        k = rng.choices("BIC", weights=(7, 2, 1))[0]
        m.kind.append(k)
        if k == "I" and rng.random() < 0.8:
            a = rng.randint(-6, 6)
            lo, hi = float(a), float(a + rng.randint(0, 8))
        else:
            lo, hi = pick_bounds(rng, k, huge)
        m.lo.append(lo)
        m.hi.append(hi)
    for _ in range(rng.randint(2, 8)):
        coefs = [rng.choice((1, -1, 2, -3, 4, 5)) if rng.random() < 0.12 else 0
                 for _ in range(m.n)]
        sense = rng.choice(("<=", ">=", "=", "<="))
        m.rows.append((coefs, sense, float(rng.randint(-10, 30))))
    m.obj = [rng.choice((0, 1, -1, 2, -2, 3, 5)) for _ in range(m.n)]
    m.sense = rng.choice(("MIN", "MAX"))
    return m


def quadratic_model(rng, huge):
    m = linear_model(rng, "lp", huge)
    m.linear = False
    m.sense = "MIN"
    m.quad = [(rng.choice((0, 1, 1, 2, 5)), rng.randint(-4, 4)) for _ in range(m.n)]
    return m


def nonlinear_model(rng):
    m = Model()
    m.linear = False
    m.n = rng.randint(1, 3)
    for _ in range(m.n):
        m.kind.append("C")
        lo = float(rng.choice((-3, -1, 0, 0.5, 1)))
        m.lo.append(lo)
        m.hi.append(lo + float(rng.choice((1, 4, 10, 100))))
    names = ["X%d" % (j + 1) for j in range(m.n)]
    terms = []
    for j, x in enumerate(names):
        positive = m.lo[j] > 0
        choice = rng.choice(("sq", "abs", "smax", "exp", "log", "pow", "lin"))
        if choice == "log" and not positive:
            choice = "sq"
        if choice == "pow" and m.lo[j] < 0:
            choice = "abs"
        a = rng.randint(-2, 3)
        terms.append({
            "sq": ("( %s - %d)^2" % (x, a), lambda v, a=a: (v - a) ** 2),
            "abs": ("@ABS( %s - %d)" % (x, a), lambda v, a=a: abs(v - a)),
            "smax": ("@SMAX( %s^2, ( %s - 2)^2)" % (x, x), lambda v: max(v * v, (v - 2) ** 2)),
            "exp": ("@EXP( %s / 4) - %s" % (x, x), lambda v: math.exp(v / 4) - v),
            "log": ("-@LOG( %s) + %s" % (x, x), lambda v: -math.log(v) + v),
            "pow": ("%s^1.5 - 2 * %s" % (x, x), lambda v: v ** 1.5 - 2 * v),
            "lin": ("%d * %s" % (a, x), lambda v, a=a: a * v),
        }[choice])
    m.text_obj = terms
    if rng.random() < 0.6:
        coefs = [rng.choice((1, 2, -1)) for _ in range(m.n)]
        m.rows.append((coefs, rng.choice(("<=", ">=")), float(rng.randint(-2, 6))))
    return m


def minlp_model(rng):
    """nlp's model with some columns general integers and, for some of the others, a
    binary switch: a fixed cost, and the column held within [lo, 0] unless it is on."""
    m = nonlinear_model(rng)
    for j in range(m.n):
        if rng.random() < 0.3:
            m.kind[j] = "I"
    for j in range(m.n):
        if m.kind[j] != "C" or m.hi[j] <= 0 or rng.random() < 0.3:
            continue
        y = m.n
        m.n += 1
        m.kind.append("B")
        m.lo.append(0.0)
        m.hi.append(1.0)
        cost = rng.randint(1, 8)
        m.text_obj.append(("%d * X%d" % (cost, y + 1), lambda v, c=cost: c * v))
        cap = math.ceil(m.hi[j])
        m.rows = [(coefs + [0], sense, rhs) for coefs, sense, rhs in m.rows]
        m.rows.append(([1 if k == j else 0 for k in range(y)] + [-cap], "<=", 0.0))
    return m


GRID_POINTS = 41


def grid_reference(m):
    """("opt", least objective over a grid of the box that keeps the row) or ("inf", None)
    when no grid point keeps it (the model may still have a point between them). Integer
    columns take their whole values."""
    points = GRID_POINTS if m.kind.count("C") <= 2 else 21
    axes = [list(range(math.ceil(lo), math.floor(hi) + 1)) if k != "C" else
            [lo + (hi - lo) * i / (points - 1) for i in range(points)]
            for lo, hi, k in zip(m.lo, m.hi, m.kind)]
    best = None
    for x in itertools.product(*axes):
        if all(row_holds(coefs, sense, rhs, x, 0.0) for coefs, sense, rhs in m.rows):
            v = nonlinear_objective(m, x)
            if v is not None and (best is None or v < best):
                best = v
    return ("inf", None) if best is None else ("opt", best)


def nonlinear_objective(m, x):
    try:
        return sum(f(v) for (_, f), v in zip(m.text_obj, x))
    except (ValueError, OverflowError, ZeroDivisionError):
        return None


def judge_nonlinear(m, output, grid):
    """(verdict, detail) of a convex nonlinear model's answer against the grid's best."""
    status, objective, values = read_zolma(output)
    want, best = grid
    if status in ("inf", "localinf") and want == "opt":
        return "wrong", "zolma %s, a grid point keeps every row (objective %g)" % (status, best)
    if status not in ("opt", "local") or objective is None:
        return "ok", ""
    x = [values.get("X%d" % (j + 1), 0.0) for j in range(m.n)]
    own = nonlinear_objective(m, x)
    # Values are printed with 7 digits: the objective at them agrees to about as many.
    if own is not None and abs(own - objective) > 1e-4 * max(1.0, abs(objective)):
        return "wrong", "objective %g, but %g at the values printed %s" % (objective, own, x)
    if want == "opt" and objective > best + 1e-5 * max(1.0, abs(best)):
        return "wrong", "zolma %s %g, worse than the grid's %g" % (status, objective, best)
    return "ok", ""


def judge_quadratic(m, output, feasible):
    """(verdict, detail) of a quadratic model's status against glpsol's feasibility."""
    status = read_zolma(output)[0]
    if status in ("inf", "localinf") and feasible == "opt":
        return "wrong", "zolma %s, glpsol finds the rows feasible" % status
    if status in ("unb", "opt", "local", "feas") and feasible == "inf":
        return "wrong", "zolma %s, glpsol finds the rows infeasible" % status
    return "ok", ""


class Term:
    """An expression as zolma text and as a Python function of the column values (None
    where zolma's evaluator refuses: a quotient by 0, an exponential past 706, a
    logarithm below 1e-30, an overflow)."""

    def __init__(self, text, fn, parts=(), divisor=None):
        self.text = text
        self.fn = fn
        # The divisors of its quotients (Terms): where one is 0 the model may fall without end.
        self.divs = [d for t in parts for d in t.divs] + ([divisor] if divisor else [])


EXP_LIMIT = 706.8


def safe(f):
    def g(x):
        try:
            v = f(x)
        except (ValueError, OverflowError, ZeroDivisionError, TypeError):
            return None
        if v is None or isinstance(v, complex) or math.isnan(v):
            return None
        if math.isinf(v) or abs(v) > 1e300:
            # Past double range: an infinity only where the mathematics is asked for.
            return v if INFINITE_MODE[0] else None
        return v
    return g


def t_exp(a):
    # Never 0 (an underflow would make exp(x) <= 0 hold far out, where no point holds it).
    return None if a is None or a >= EXP_LIMIT else max(math.exp(a), 5e-324)


def t_div(a, b):
    return None if a is None or b is None or b == 0 else a / b


def random_term(rng, n, depth, pole=False):
    """A random expression over X1..Xn."""
    if depth <= 0 or rng.random() < 0.25:
        if rng.random() < 0.8:
            j = rng.randrange(n)
            return Term("X%d" % (j + 1), lambda x, j=j: x[j])
        c = rng.choice((0, 1, 2, -1, 0.5, 3, -2.5, 10))
        return Term("%s" % c if c >= 0 else "( %s)" % c, lambda x, c=c: c)
    kind = rng.choice(("+", "-", "*", "*", "sin", "cos", "sq", "cube", "exp", "abs", "/" if pole else "*"))
    if kind in ("+", "-", "*", "/"):
        a, b = random_term(rng, n, depth - 1, pole), random_term(rng, n, depth - 1, pole)
        if kind == "+":
            return Term("( %s + %s)" % (a.text, b.text), lambda x: _ap(a.fn(x), b.fn(x), lambda p, q: p + q), (a, b))
        if kind == "-":
            return Term("( %s - %s)" % (a.text, b.text), lambda x: _ap(a.fn(x), b.fn(x), lambda p, q: p - q), (a, b))
        if kind == "*":
            return Term("( %s * %s)" % (a.text, b.text), lambda x: _ap(a.fn(x), b.fn(x), lambda p, q: p * q), (a, b))
        return Term("( %s / %s)" % (a.text, b.text), lambda x: t_div(a.fn(x), b.fn(x)), (a, b), b)
    a = random_term(rng, n, depth - 1, pole)
    if kind == "sin":
        return Term("@SIN( %s)" % a.text, lambda x: _ap(a.fn(x), 0, lambda p, q: math.sin(p)), (a,))
    if kind == "cos":
        return Term("@COS( %s)" % a.text, lambda x: _ap(a.fn(x), 0, lambda p, q: math.cos(p)), (a,))
    if kind == "sq":
        return Term("( %s)^2" % a.text, lambda x: _ap(a.fn(x), 0, lambda p, q: p * p), (a,))
    if kind == "cube":
        return Term("( %s)^3" % a.text, lambda x: _ap(a.fn(x), 0, lambda p, q: p ** 3), (a,))
    if kind == "abs":
        return Term("@ABS( %s)" % a.text, lambda x: _ap(a.fn(x), 0, lambda p, q: abs(p)), (a,))
    return Term("@EXP( %s / 4)" % a.text, lambda x: _ap(a.fn(x), 0, lambda p, q: t_exp(p / 4)), (a,))


def _ap(a, b, f):
    if a is None or b is None:
        return None
    return f(a, b)


def gop_bounds(rng, family):
    kind = rng.choice(("box", "box", "box", "huge", "degenerate")) if family != "gopunb" else "box"
    if kind == "box":
        lo = float(rng.randint(-6, 4))
        return lo, lo + float(rng.choice((0.5, 1, 3, 8, 12)))
    if kind == "huge":
        big = rng.choice((1e6, 1e7, 1e8))
        return (-big, big) if rng.random() < 0.5 else (0.0, big)
    v = float(rng.randint(-3, 3))  # zero width, or nearly so
    return (v, v) if rng.random() < 0.6 else (v, v + 1e-7)


def gop_model(rng, family):
    """A model of the global families: m.text_obj is one Term, m.rows Terms with sense
    and rhs (m.nl_rows); m.unbounded says the model is built unbounded."""
    m = Model()
    m.linear = False
    m.global_solver = True
    m.n = rng.randint(1, 3)
    m.unbounded = False
    for _ in range(m.n):
        k = rng.choice("CCCCIB") if family in ("gop", "gopfix") else "C"
        m.kind.append(k)
        lo, hi = (0.0, 1.0) if k == "B" else gop_bounds(rng, family)
        if k == "I":
            lo, hi = float(math.floor(lo)), float(math.floor(lo) + rng.randint(0, 4))
        m.lo.append(lo)
        m.hi.append(hi)
    pole = family == "goppole"
    obj = random_term(rng, m.n, 3, pole)
    m.nl_rows = []
    for _ in range(rng.randint(0, 2)):
        t = random_term(rng, m.n, 2, pole)
        m.nl_rows.append((t, rng.choice(("<=", ">=")), float(rng.randint(-3, 6))))
    if family == "gopfix":
        # A factor 0 in a product, a column fixed by an equality, a zero-width column.
        j = rng.randrange(m.n)
        obj = Term("( %s + 0 * X%d * X%d)" % (obj.text, j + 1, j + 1), obj.fn, (obj,))
        j = rng.randrange(m.n)
        if m.kind[j] == "C" and rng.random() < 0.5:
            v = float(rng.randint(math.ceil(m.lo[j]), math.floor(m.hi[j]))) if m.hi[j] - m.lo[j] >= 1 else m.lo[j]
            m.nl_rows.append((Term("X%d" % (j + 1), lambda x, j=j: x[j]), "=", v))
        else:
            m.lo[j] = m.hi[j] = float(math.floor(m.lo[j]))
    if pole:
        # A quotient whose divisor's box holds 0: X_j in a box around 0.
        j = rng.randrange(m.n)
        m.lo[j], m.hi[j] = -float(rng.choice((0.5, 1, 2))), float(rng.choice((0, 0.5, 1, 3)))
        k = rng.randrange(m.n)
        q = Term("( X%d + 2) / X%d" % (k + 1, j + 1), lambda x, j=j, k=k: t_div(x[k] + 2, x[j]),
                 divisor=Term("X%d" % (j + 1), lambda x, j=j: x[j]))
        obj = Term("( %s + %s)" % (obj.text, q.text),
                   lambda x, o=obj, q=q: _ap(o.fn(x), q.fn(x), lambda a, b: a + b), (obj, q))
    if family == "gopunb":
        # A free column along which the objective falls without end and the rows hold.
        j = rng.randrange(m.n)
        m.lo[j], m.hi[j] = -INF, INF
        grow = rng.choice(("exp", "cube", "prod"))
        if grow == "exp":
            t = Term("( -@EXP( X%d))" % (j + 1), lambda x, j=j: -t_exp(x[j]) if t_exp(x[j]) is not None else None)
            m.nl_rows = [(Term("@EXP( X%d)" % (j + 1), lambda x, j=j: t_exp(x[j])), ">=", 1.0)]
        elif grow == "cube":
            t = Term("X%d^3" % (j + 1), lambda x, j=j: x[j] ** 3)
            m.nl_rows = [(Term("X%d" % (j + 1), lambda x, j=j: x[j]), "<=", 5.0)]
        else:
            k = (j + 1) % m.n
            if k == j:
                t = Term("( -X%d * X%d)" % (j + 1, j + 1), lambda x, j=j: -x[j] * x[j])
            else:
                m.lo[k], m.hi[k] = 1.0, 2.0
                t = Term("( -X%d * X%d)" % (j + 1, k + 1), lambda x, j=j, k=k: -x[j] * x[k])
            # The only row: the random ones could bound the free column.
            m.nl_rows = [(Term("X%d" % (j + 1), lambda x, j=j: x[j]), ">=", 0.0)]
        obj = Term("( %s + @SIN( %s))" % (t.text, obj.text),
                   lambda x, t=t, o=obj: _ap(t.fn(x), o.fn(x), lambda a, b: a + math.sin(b)), (t, obj))
        m.unbounded = True
    m.sense = rng.choice(("MIN", "MAX")) if family != "gopunb" else "MIN"
    m.text_obj = obj
    return m


def summed(terms):
    def fn(x):
        values = [t.fn(x) for t in terms]
        return None if None in values else sum(values)
    return Term("( %s)" % " + ".join(t.text for t in terms), fn, terms)


def shape_term(rng, j, kind):
    """One column's share of a Rastrigin or Griewank shape, shifted."""
    s = rng.choice((0, 0.5, -1.25, 2, 0.3))
    x = "( X%d - %s)" % (j + 1, number(s)) if s >= 0 else "( X%d + %s)" % (j + 1, number(-s))
    if kind == "rastrigin":
        return Term("( %s^2 - 10 * @COS( 6.283185307179586 * %s) + 10)" % (x, x),
                    lambda v, j=j, s=s: (v[j] - s) ** 2 - 10 * math.cos(6.283185307179586 * (v[j] - s)) + 10)
    return Term("( %s^2 / 4000 - @COS( %s / %s))" % (x, x, number(math.sqrt(j + 1))),
                lambda v, j=j, s=s: (v[j] - s) ** 2 / 4000 - math.cos((v[j] - s) / math.sqrt(j + 1)))


def gop_extra_model(rng, family):
    """A model of the later global families (see the module's text); m.defined maps a
    column to the Term its equality row sets it to, so that the sampler can hold it."""
    m = Model()
    m.linear = False
    m.global_solver = True
    m.unbounded = False
    m.defined = {}
    m.n = rng.randint(2, 4) if family == "goppool" else rng.randint(1, 3)
    m.nl_rows = []
    m.sense = "MIN"
    for j in range(m.n):
        m.kind.append("I" if family == "gopint" else "C")
        if family == "gopmany":
            w = rng.choice((5.12, 10, 600))
            lo, hi = -w, w
        elif family == "gopint":
            lo = float(rng.randint(-8, 4))
            lo, hi = lo, lo + float(rng.randint(0, 19))
        elif family == "gopwide":
            kind = rng.choice(("thin", "wide", "box"))
            if kind == "thin":
                lo = float(rng.randint(-3, 3)) + rng.choice((0, 0.25))
                lo, hi = lo, lo + 1e-9
            elif kind == "wide":
                big = rng.choice((1e12, 1e13, 1e14, 1e15))
                lo, hi = (-big, big) if rng.random() < 0.5 else (0.0, big)
            else:
                lo, hi = gop_bounds(rng, "gop")
        else:
            lo, hi = gop_bounds(rng, "gop")
            if family == "goppool":
                lo, hi = 0.0, float(rng.choice((1, 2, 5, 10)))
        m.lo.append(lo)
        m.hi.append(hi)
    if family == "gopmany":
        kind = rng.choice(("rastrigin", "griewank", "sinprod"))
        if kind == "sinprod":
            a, b = rng.randrange(m.n), rng.randrange(m.n)
            obj = Term("( @SIN( X%d * X%d) + 0.01 * ( X%d^2 + X%d^2))" % (a + 1, b + 1, a + 1, b + 1),
                       lambda v, a=a, b=b: math.sin(v[a] * v[b]) + 0.01 * (v[a] ** 2 + v[b] ** 2))
        else:
            obj = summed([shape_term(rng, j, kind) for j in range(m.n)])
        if rng.random() < 0.4:
            t = random_term(rng, m.n, 2)
            m.nl_rows.append((t, rng.choice(("<=", ">=")), float(rng.randint(-3, 6))))
        m.sense = "MIN" if kind != "sinprod" or rng.random() < 0.5 else "MAX"
    elif family == "goppool":
        # The last column is defined by a bilinear equality: x_n = sum of products.
        c = m.n - 1
        pairs = [(rng.randrange(c), rng.randrange(c)) for _ in range(rng.randint(1, 2))]
        coef = [rng.choice((1, -1, 0.5, 2)) for _ in pairs]
        f = Term(" + ".join("%s * X%d * X%d" % (number(k), a + 1, b + 1) for k, (a, b) in zip(coef, pairs)),
                 lambda v, pairs=pairs, coef=coef: sum(k * v[a] * v[b] for k, (a, b) in zip(coef, pairs)))
        lo = sum(min(k * m.lo[a] * m.lo[b], k * m.lo[a] * m.hi[b], k * m.hi[a] * m.lo[b], k * m.hi[a] * m.hi[b])
                 for k, (a, b) in zip(coef, pairs))
        m.lo[c] = float(math.floor(lo)) - rng.choice((0, 1))
        m.hi[c] = float(rng.randint(1, 12))
        m.nl_rows.append((Term("( X%d - ( %s))" % (c + 1, f.text), lambda v, f=f, c=c: v[c] - f.fn(v)), "=", 0.0))
        m.defined[c] = f
        obj = random_term(rng, m.n, 3)
        if rng.random() < 0.5:
            t = random_term(rng, c, 2)
            m.nl_rows.append((t, rng.choice(("<=", ">=")), float(rng.randint(-3, 6))))
        m.sense = rng.choice(("MIN", "MAX"))
    elif family == "gopzero":
        t = random_term(rng, m.n, 3)
        kind = rng.choice(("diff", "held", "abs"))
        if kind == "diff":
            obj = Term("( ( %s) - ( %s))" % (t.text, t.text), lambda v, t=t: _ap(t.fn(v), t.fn(v), lambda p, q: p - q), (t,))
        elif kind == "held":
            j = rng.randrange(m.n)
            m.lo[j] = m.hi[j] = 0.0
            obj = Term("( %s * X%d)" % (t.text, j + 1), lambda v, t=t, j=j: _ap(t.fn(v), v[j], lambda p, q: p * q), (t,))
        else:
            obj = Term("@ABS( %s)" % t.text, lambda v, t=t: _ap(t.fn(v), 0, lambda p, q: abs(p)), (t,))
        if rng.random() < 0.5:
            r = random_term(rng, m.n, 2)
            m.nl_rows.append((r, rng.choice(("<=", ">=")), float(rng.randint(-3, 6))))
        m.sense = rng.choice(("MIN", "MAX"))
    else:  # gopint, gopwide: gop's random terms
        obj = random_term(rng, m.n, 3)
        for _ in range(rng.randint(0, 2)):
            t = random_term(rng, m.n, 2)
            m.nl_rows.append((t, rng.choice(("<=", ">=")), float(rng.randint(-3, 6))))
        m.sense = rng.choice(("MIN", "MAX"))
    m.text_obj = obj
    return m


# --- gopfn: every function the global solver bounds, and some it cannot -------------
# The Python side of each function follows the evaluator's rules (qorda's eval_fn.cpp):
# a value it refuses is None here, and a point where any row or the objective is None
# is no point of the model.
LOG_INF = math.log(1e307)  # the evaluator's exponent limit
LOG_FLOOR = 1e-30
# When set, values past the evaluator's limits are infinite instead of refused, as in
# the mathematics: the unbounded claim of a model whose rows hold along a ray by the
# mathematics (e^x >= 1 for x >= 0) is checked so, though e^x has no value past 706.9.
INFINITE_MODE = [False]


def ev_exp(a):
    # Never 0 (as t_exp): exp(x) <= 0 holds for no x.
    if a >= LOG_INF:
        return math.inf if INFINITE_MODE[0] else None
    return max(math.exp(a), 5e-324)


def ev_log(a, ten=False):
    if a < LOG_FLOOR:
        return None
    return math.log10(a) if ten else math.log(a)


def ev_sqrt(a):
    return None if a < 0 else math.sqrt(a)


def ev_pow(x, y):
    """x^y by the evaluator's rule: 0 needs y > 0, a negative base a whole exponent, a
    positive base must not pass 1e307."""
    if x == 0.0:
        return 0.0 if y > 0 else None
    if x < 0.0:
        if y != math.trunc(y):
            return None
        r = (-x) ** y
        return -r if math.fmod(y, 2.0) != 0.0 else r
    ay = abs(y)
    if ay > 1.0:
        base = max(x, 1.0 / x)
        grows = (x > 1.0 and y > 0.0) or (x < 1.0 and y < 0.0)
        if (base / 4.0 + 1.0) * ay / LOG_INF > 1.0 and ay * math.log(base) > LOG_INF and grows:
            return math.inf if INFINITE_MODE[0] else None
    return x ** y


def ev_div(x, y):
    if abs(y) < 1.0 and abs(x) > 1e307 * abs(y):
        return None
    return x / y


def ev_floor(v):
    """@FLOOR: the whole part toward 0, a value within 1.1e-14 (relative) of the next
    whole number away from 0 taken as that number."""
    mag = abs(v)
    e = 0.0 if mag <= 2.220446049250313e-16 else math.trunc(math.log10(mag))
    tol = 1.1 * 10.0 ** (e - 14.0)
    w = float(math.trunc(v))
    if w != v:
        if v > 0 and (w + 1.0) - v < tol:
            w += 1.0
        if v < 0 and v - (w - 1.0) < tol:
            w -= 1.0
    return w


def ev_lgm(v):
    # Only where the library's series agrees with lgamma to far below the tolerances.
    return math.lgamma(v) if 1e-3 <= v <= 1e30 else None


def ev_normsinv(p):
    return statistics.NormalDist().inv_cdf(p) if 1e-12 < p < 1 - 1e-12 else None


def ev_mod(x, y):
    return None if y == 0 else math.fmod(x, y)


def ev_if(c, a, b):
    return a if c != 0 else b


def checked(f):
    """f over values, None when an argument is None or f refuses or overflows (in
    INFINITE_MODE an overflow is the infinity of its sign)."""
    def g(*args):
        if any(a is None for a in args):
            return None
        try:
            v = f(*args)
        except OverflowError:
            if not INFINITE_MODE[0]:
                return None
            v = math.inf if f in (math.cosh, ev_pow) or (args and args[0] > 0) else -math.inf
        except (ValueError, ZeroDivisionError, TypeError):
            return None
        if v is None or isinstance(v, complex) or math.isnan(v) or (math.isinf(v) and not INFINITE_MODE[0]):
            return None
        return v
    return g


# Functions of one operand: name -> (zolma text with {0} for the operand, Python rule,
# whether the global solver bounds it).
FN_UNARY = {
    "sqrt": ("@SQRT( {0})", ev_sqrt, True),
    "log": ("@LOG( {0})", ev_log, True),
    "log10": ("@LOG10( {0})", lambda a: ev_log(a, True), True),
    "exp": ("@EXP( {0})", ev_exp, True),
    "atan": ("@ATAN( {0})", math.atan, True),
    "sinh": ("@SINH( {0})", math.sinh, True),
    "cosh": ("@COSH( {0})", math.cosh, True),
    "tanh": ("@TANH( {0})", math.tanh, True),
    "abs": ("@ABS( {0})", abs, True),
    "sin": ("@SIN( {0})", math.sin, True),
    "cos": ("@COS( {0})", math.cos, True),
    "neg": ("( -( {0}))", lambda a: -a, True),
    # Constant exponents (written as the model would: a fraction stays a fraction).
    "sq": ("( {0})^2", lambda a: ev_pow(a, 2.0), True),
    "cube": ("( {0})^3", lambda a: ev_pow(a, 3.0), True),
    "p4": ("( {0})^4", lambda a: ev_pow(a, 4.0), True),
    "half": ("( {0})^0.5", lambda a: ev_pow(a, 0.5), True),
    "third": ("( {0})^( 1 / 3)", lambda a: ev_pow(a, 1.0 / 3.0), True),
    "p25": ("( {0})^2.5", lambda a: ev_pow(a, 2.5), True),
    "m1": ("( {0})^( -1)", lambda a: ev_pow(a, -1.0), True),
    "m2": ("( {0})^( -2)", lambda a: ev_pow(a, -2.0), True),
    "m15": ("( {0})^( -1.5)", lambda a: ev_pow(a, -1.5), True),
    "m05": ("( {0})^( -0.5)", lambda a: ev_pow(a, -0.5), True),
    "p0": ("( {0})^0", lambda a: ev_pow(a, 0.0), True),
    "two": ("2^( {0})", lambda a: ev_pow(2.0, a), True),
    "half_base": ("0.5^( {0})", lambda a: ev_pow(0.5, a), True),
    "ten": ("10^( {0})", lambda a: ev_pow(10.0, a), True),
    # Functions the global solver cannot bound.
    "floor": ("@FLOOR( {0})", ev_floor, False),
    "sign": ("@SIGN( {0})", lambda a: float((a > 0) - (a < 0)), False),
    "tan": ("@TAN( {0})", math.tan, False),
    "lgm": ("@LGM( {0})", ev_lgm, False),
    "normsinv": ("@NORMSINV( {0})", ev_normsinv, False),
    "asinh": ("@ASINH( {0})", math.asinh, False),
    "atanh": ("@ATANH( {0})", math.atanh, False),
    "asin": ("@ASIN( {0})", math.asin, False),
}
# Functions of two operands: name -> (text with {0} and {1}, rule, bounded).
FN_BINARY = {
    "+": ("( {0} + {1})", lambda a, b: a + b, True),
    "-": ("( {0} - {1})", lambda a, b: a - b, True),
    "*": ("( {0} * {1})", lambda a, b: a * b, True),
    "/": ("( {0} / {1})", ev_div, True),
    "smax": ("@SMAX( {0}, {1})", max, True),
    "smin": ("@SMIN( {0}, {1})", min, True),
    "pow": ("( {0})^( {1})", ev_pow, True),
    "fpow": ("@POW( {0}, {1})", ev_pow, False),
    "mod": ("@MOD( {0}, {1})", ev_mod, False),
    "if": ("@IF( {0} #GT# 0, {0}, {1})", lambda a, b: ev_if(float(a > 0), a, b), False),
}
FN_CONSTANTS = (0, 1, 2, -1, 0.5, 3, -2.5, 10, 1e-3, 700, 706, 710, 1e8)
# Operands whose 0 is a pole of the term (the unbounded probe looks there).
FN_POLES = ("m1", "m2", "m15", "m05", "tan")


def fn_term(rng, n, depth, unsupported):
    """A random expression over X1..Xn of the functions above; unsupported says whether
    functions the global solver cannot bound may appear."""
    if depth <= 0 or rng.random() < 0.1:
        if rng.random() < 0.9:
            j = rng.randrange(n)
            return Term("X%d" % (j + 1), lambda x, j=j: x[j])
        c = rng.choice(FN_CONSTANTS)
        text = number(float(c)) if c >= 0 else "( %s)" % number(float(c))
        return Term(text, lambda x, c=float(c): c)
    if rng.random() < 0.6:
        names = [k for k, v in FN_UNARY.items() if v[2] or (unsupported and rng.random() < 0.3)]
        kind = rng.choice(names)
        text, rule, _ = FN_UNARY[kind]
        a = fn_term(rng, n, depth - 1, unsupported)
        if kind in ("log", "log10", "sqrt", "half", "third", "p25", "m15", "m05") and rng.random() < 0.5:
            # Near the domain's edge: the operand shifted so that its 0 lies in the box.
            s = rng.choice((0.5, 1, 2, -1))
            a = Term("( %s - %s)" % (a.text, number(float(s))) if s > 0 else "( %s + 1)" % a.text,
                     lambda x, a=a, s=s: checked(lambda p: p - s)(a.fn(x)), (a,))
        f = checked(rule)
        t = Term(text.format(a.text), lambda x, a=a, f=f: f(a.fn(x)), (a,),
                 a if kind in FN_POLES else None)
        return t
    names = [k for k, v in FN_BINARY.items() if v[2] or (unsupported and rng.random() < 0.3)]
    kind = rng.choice(names + ["+", "*", "-"])
    text, rule, _ = FN_BINARY[kind]
    a = fn_term(rng, n, depth - 1, unsupported)
    b = fn_term(rng, n, depth - 1, unsupported)
    f = checked(rule)
    return Term(text.format(a.text, b.text), lambda x, a=a, b=b, f=f: f(a.fn(x), b.fn(x)), (a, b),
                b if kind == "/" else None)


def fn_bounds(rng):
    """A column's box: random, huge, degenerate, at a function's domain edge or
    overflow, one-sided or free."""
    kind = rng.choice(("box", "box", "box", "huge", "degenerate", "edge", "edge", "onesided",
                       "free"))
    if kind == "box":
        lo = float(rng.randint(-6, 4))
        return lo, lo + float(rng.choice((0.5, 1, 3, 8, 12)))
    if kind == "huge":
        big = rng.choice((1e6, 1e8, 1e9, 1e10, 1e12))
        return rng.choice(((-big, big), (0.0, big), (big / 2, big), (-big, 0.0)))
    if kind == "degenerate":
        v = rng.choice((0.0, 0.0, 1.0, -1.0, 2.0, 3.0, 0.5))
        return rng.choice(((v, v), (v, v), (v, v + 1e-7), (v - 1e-9, v)))
    if kind == "edge":
        return rng.choice(((0.0, 1e-9), (0.0, 1.0), (0.0, 1e-30), (1e-31, 1e-29), (-1e-9, 1e-9),
                           (700.0, 712.0), (705.0, 707.0), (706.0, 706.9), (-720.0, 720.0),
                           (709.0, 711.0), (-750.0, -700.0), (1020.0, 1030.0), (0.0, 2000.0),
                           (-1.0, 0.0), (1.0, 1.0 + 1e-12)))
    if kind == "onesided":
        return rng.choice(((float(rng.randint(-3, 3)), INF), (-INF, float(rng.randint(-3, 3))),
                           (0.0, INF), (1.0, INF)))
    return -INF, INF


def gopfn_model(rng):
    """A gopfn model: 1 to 4 columns, an objective and 0 to 3 rows of nested functions
    (some columns integer, one sometimes defined by an equality row)."""
    m = Model()
    m.linear = False
    m.global_solver = True
    m.unbounded = False
    m.defined = {}
    m.n = rng.randint(1, 4)
    unsupported = rng.random() < 0.25
    for _ in range(m.n):
        lo, hi = fn_bounds(rng)
        k = "C"
        if rng.random() < 0.15 and all(abs(v) <= 1e6 or abs(v) == INF for v in (lo, hi)):
            k = "I"
            lo = float(math.floor(lo)) if lo > -INF else lo
            hi = float(math.floor(hi)) if hi < INF else hi
            if hi < lo:
                hi = lo
        m.kind.append(k)
        m.lo.append(lo)
        m.hi.append(hi)
    obj = fn_term(rng, m.n, rng.randint(2, 3), unsupported)
    m.nl_rows = []
    for _ in range(rng.randint(0, 3)):
        t = fn_term(rng, m.n, rng.randint(1, 2), unsupported)
        m.nl_rows.append((t, rng.choice(("<=", ">=")), float(rng.choice((-3, -1, 0, 1, 2, 5, 100)))))
    if m.n >= 2 and m.kind[-1] == "C" and rng.random() < 0.2:
        # The last column defined by the others: X_n = f(X_1 .. X_n-1).
        c = m.n - 1
        f = fn_term(rng, c, 1, unsupported)
        m.nl_rows.append((Term("( X%d - %s)" % (c + 1, f.text),
                               lambda v, f=f, c=c: checked(lambda p: v[c] - p)(f.fn(v)), (f,)),
                          "=", 0.0))
        m.defined[c] = f
    m.sense = rng.choice(("MIN", "MAX"))
    m.text_obj = obj
    return m


def fn_axis_values(lo, hi, rng):
    """A value of [lo, hi] for the sampler: uniform, by magnitude, an end, near an end or
    near 0 and the domain edges (free ends reach 1e12)."""
    flo = lo if lo > -INF else -1e12
    fhi = hi if hi < INF else 1e12
    kind = rng.randrange(6)
    if kind == 0 or flo == fhi:
        return rng.uniform(flo, fhi)
    if kind == 1:
        top = max(abs(flo), abs(fhi), 1e-30)
        v = rng.choice((-1, 1)) * 10.0 ** rng.uniform(-32, math.log10(top))
    elif kind == 2:
        v = rng.choice((flo, fhi))
    elif kind == 3:
        end = rng.choice((flo, fhi))
        v = end + rng.choice((-1, 1)) * (fhi - flo) * 10.0 ** rng.uniform(-12, 0)
    elif kind == 4:
        v = rng.choice((0.0, 1e-30, 1.0, -1.0, 0.5, 2.0, LOG_INF, 706.0, 709.0, 710.4, 1020.0))
        v += rng.choice((0, 1)) * rng.uniform(-1, 1) * 10.0 ** rng.uniform(-9, 0)
    else:
        v = rng.uniform(max(flo, -1e3), min(fhi, 1e3)) if max(flo, -1e3) <= min(fhi, 1e3) else rng.uniform(flo, fhi)
    return min(max(v, flo), fhi)


def fn_point(m, x):
    """x with integer columns whole and defined columns set; None when one falls out."""
    x = [float(round(v)) if k != "C" else v for v, k in zip(x, m.kind)]
    for j, v in enumerate(x):
        if not m.lo[j] <= v <= m.hi[j]:
            return None
    return with_defined(m, x)


def fn_sample(m, rng, count=6000, tol=1e-9):
    """(best value in the minimisation sense, its point) over sampled points: those of
    fn_axis_values, then a compass search from the best few (steps from the box's width
    down, kept in the box and on points where every row holds). The inequality rows
    hold within tol, the equalities within 1e-9."""
    sign = 1 if m.sense == "MIN" else -1
    found = []
    for _ in range(count):
        x = fn_point(m, [fn_axis_values(lo, hi, rng) for lo, hi in zip(m.lo, m.hi)])
        if x is None:
            continue
        v = gop_value(m, x, tol, 1e-9)
        if v is not None:
            found.append((sign * v, x))
    if not found:
        return None
    found.sort(key=lambda p: p[0])
    best = found[0]
    for value, x in found[:3]:
        step = [max(min(hi, 1e12) - max(lo, -1e12), 0.0) / 4 or 0.0 for lo, hi in zip(m.lo, m.hi)]
        step = [s if s > 0 else 0.0 for s in step]
        for _ in range(60):
            moved = False
            for j in range(m.n):
                if j in m.defined or step[j] <= 0:
                    continue
                for d in (-1, 1):
                    y = list(x)
                    y[j] = min(max(x[j] + d * step[j], m.lo[j]), m.hi[j])
                    y = fn_point(m, y)
                    if y is None:
                        continue
                    v = gop_value(m, y, tol, 1e-9)
                    if v is not None and sign * v < value:
                        value, x, moved = sign * v, y, True
            if not moved:
                step = [s / 4 if m.kind[j] == "C" else (s / 2 if s >= 2 else 0.0) for j, s in enumerate(step)]
                if max(step + [0.0]) < 1e-12 * max([1.0] + [abs(v) for v in x]):
                    break
        if value < best[0]:
            best = (value, x)
    return best


def judge_gopfn(m, output, index):
    """(verdict, detail) of a gopfn solve: the claim checker with fn_sample."""
    status, objective, values = read_zolma(output)
    if status is None:
        return "wrong", "no status line"
    if status == "unb":
        if unbounded_probe(m, random.Random(index)):
            return "ok", status
        INFINITE_MODE[0] = True  # the evaluator's limits aside
        try:
            falls = unbounded_probe(m, random.Random(index))
        finally:
            INFINITE_MODE[0] = False
        if not falls:
            return "wrong", "unbounded, but no probe finds the objective falling without end"
        return "ok", status
    if status not in ("opt", "inf"):
        return "ok", status
    # Only a point that holds every inequality exactly refutes an infeasible claim.
    best = fn_sample(m, random.Random(index), tol=0.0 if status == "inf" else 1e-9)
    if status == "inf":
        if best is not None:
            return "wrong", "called infeasible, but the rows hold at %s" % best[1]
        return "ok", status
    if objective is None:
        return "ok", status
    sign = 1 if m.sense == "MIN" else -1
    claim = sign * objective
    if best is not None and best[0] < claim - max(1e-5 * abs(claim), 1e-5):
        return "wrong", "Global optimal %g, but %g at %s" % (objective, sign * best[0], best[1])
    return "ok", ""


def gop_text(m):
    out = ["MODEL:", "%s = %s;" % (m.sense, m.text_obj.text)]
    for i, (t, sense, rhs) in enumerate(m.nl_rows):
        out.append("[R%d] %s %s %s;" % (i + 1, t.text, sense, number(rhs)))
    for j in range(m.n):
        x, lo, hi, k = "X%d" % (j + 1), m.lo[j], m.hi[j], m.kind[j]
        if k == "B":
            out.append("@BIN( %s);" % x)
            continue
        if lo == -INF and hi == INF:
            out.append("@FREE( %s);" % x)
        else:
            out.append("@BND( %s, %s, %s);" % (number(lo), x, number(hi)))
        if k == "I":
            out.append("@GIN( %s);" % x)
    out += ["END", "SET GLOBAL 1", "GO", ""]
    return "\n".join(out)


def gop_value(m, x, tol=1e-9, eq_tol=None):
    """The objective at x when every row holds (exactly, up to tol; equalities up to
    eq_tol when given), else None."""
    eq_tol = tol if eq_tol is None else eq_tol
    for t, sense, rhs in m.nl_rows:
        v = safe(t.fn)(x)
        if v is None:
            return None
        d = v - rhs
        if (sense == "<=" and d > tol) or (sense == ">=" and d < -tol) or (sense == "=" and abs(d) > eq_tol):
            return None
    return safe(m.text_obj.fn)(x)


def gop_sample(m, rng, count=20000):
    """(best value in the minimisation sense, its point) over points of the box: a grid
    over small boxes, random points otherwise; integer columns at whole values."""
    sign = 1 if m.sense == "MIN" else -1
    axes = []
    for lo, hi, k in zip(m.lo, m.hi, m.kind):
        lo = lo if lo > -INF else min(hi, 0.0) - 1e3  # a free column: 1000 either side
        hi = hi if hi < INF else max(lo, 0.0) + 1e3
        if k != "C":
            axes.append([float(v) for v in range(math.ceil(lo), math.floor(hi) + 1)])
        else:
            per = {1: 4001, 2: 141, 3: 27, 4: 12}[len(m.lo)]
            axes.append([lo + (hi - lo) * i / (per - 1) for i in range(per)] if hi > lo else [lo])
    best = None
    if math.prod(len(a) for a in axes) <= 4 * count:
        points = itertools.product(*axes)
    else:
        points = ([rng.choice(a) if k != "C" else rng.uniform(a[0], a[-1])
                   for a, k in zip(axes, m.kind)] for _ in range(count))
    defined = getattr(m, "defined", {})
    for x in points:
        x = list(x)
        for c, f in defined.items():  # a column its equality row defines
            x[c] = safe(f.fn)(x)
            if x[c] is None or not m.lo[c] <= x[c] <= m.hi[c]:
                break
        else:
            v = gop_value(m, x)
            if v is not None and (best is None or sign * v < best[0]):
                best = (sign * v, x)
    return best


UNBOUNDED_VALUE = 1e12


def probe_bases(m, rng, count=60):
    """Points of the box to probe from: its middle, 0 and the ends put inside, then
    random points whose columns take an end, 0, a power of ten of either sign, a value
    spread evenly or by magnitude over the box, or a value near a column set before it
    (rows such as x2^2 / (x2 - x1) <= -3 hold only on a sliver x1 - x2 in (0, x2^2 / 3]);
    integer columns at whole values."""
    def inside(j, v):
        v = min(max(v, m.lo[j]), m.hi[j])
        if m.kind[j] == "C":
            return v
        lo = math.ceil(m.lo[j]) if m.lo[j] > -INF else -INF  # an integer column may be unbounded
        hi = math.floor(m.hi[j]) if m.hi[j] < INF else INF
        return float(min(max(round(v), lo), hi))

    def finite(v, other):
        return v if abs(v) < INF else other

    bases = [[inside(j, 0.0) for j in range(m.n)],
             [inside(j, 0.5 * (finite(m.lo[j], -1e3) + finite(m.hi[j], 1e3))) for j in range(m.n)]]
    for end in ("lo", "hi"):
        bases.append([inside(j, finite(getattr(m, end)[j], 0.0)) for j in range(m.n)])

    def pick(j, x, done):
        lo, hi = finite(m.lo[j], -1e3), finite(m.hi[j], 1e3)
        kind = rng.randrange(5)
        if kind == 0:
            return rng.choice((lo, hi, 0.5 * (lo + hi), 0.0, lo + 1, hi - 1, 1.0, -1.0, 2.0, -2.0))
        if kind == 1:
            return rng.choice((-1, 1)) * 10.0 ** rng.randint(-3, 3)
        if kind == 2:
            return rng.uniform(lo, hi)
        if kind == 3 or not done:
            return rng.choice((-1, 1)) * 10.0 ** rng.uniform(-6, math.log10(max(abs(lo), abs(hi), 1e-6)))
        return x[rng.choice(done)] + rng.choice((-1, 1)) * 10.0 ** rng.uniform(-6, 1)
    while len(bases) < count:
        order = list(range(m.n))
        rng.shuffle(order)
        x, done = [0.0] * m.n, []
        for j in order:
            x[j] = inside(j, pick(j, x, done))
            done.append(j)
        bases.append(x)
    return bases


def divisor_zeros(m, d, base, j):
    """Values of column j (the others at base) where the divisor d is 0 or changes sign,
    narrowed by bisection."""
    lo, hi = max(m.lo[j], -1e8), min(m.hi[j], 1e8)
    if not lo < hi:
        return []
    x = list(base)

    def at(v):
        x[j] = v
        return safe(d.fn)(x)
    grid = [lo + (hi - lo) * i / 400 for i in range(401)]
    zeros = []
    prev = None
    for a, b in zip(grid, grid[1:]):
        fa, fb = at(a), at(b)
        if fa == 0:
            zeros.append(a)
        if fa is None or fb is None or (fa > 0) == (fb > 0) or fb == 0:
            continue
        for _ in range(200):
            mid = 0.5 * (a + b)
            if mid in (a, b):
                break
            fm = at(mid)
            if fm is None:
                break
            if (fm > 0) == (fa > 0):
                a, fa = mid, fm
            else:
                b = mid
        zeros.append(a)
        zeros.append(b)
    return zeros


def with_defined(m, x):
    """x with the columns that equality rows define (goppool) set from the others; None
    when one falls outside its bounds."""
    for c, f in getattr(m, "defined", {}).items():
        x[c] = safe(f.fn)(x)
        if x[c] is None or not m.lo[c] <= x[c] <= m.hi[c]:
            return None
    return x


def held_equalities(m, x, moved):
    """x with its equality rows set to hold again after column moved was changed: each
    row that no longer holds moves one other continuous column it reads (Newton steps
    with a numeric slope), a few sweeps over the rows; None when they cannot be held.
    A model may run off only along a direction that moves several columns together
    (x2 = x1 + 3 beside a term falling in x1)."""
    rows = [(t, rhs) for t, sense, rhs in m.nl_rows if sense == "="]
    if not rows:
        return x
    x = list(x)

    def residual(t, rhs):
        v = safe(t.fn)(x)
        return None if v is None else v - rhs

    def slope(t, k):
        h = 1e-7 * max(1.0, abs(x[k]))
        keep = x[k]
        x[k] = keep + h
        up = safe(t.fn)(x)
        x[k] = keep - h
        down = safe(t.fn)(x)
        x[k] = keep
        return None if up is None or down is None else (up - down) / (2 * h)

    for _ in range(4):
        for t, rhs in rows:
            r = residual(t, rhs)
            if r is None:
                return None
            if abs(r) <= 1e-10 * max(1.0, abs(rhs)):
                continue
            for k in range(m.n):
                if k == moved or m.kind[k] != "C" or not slope(t, k):
                    continue
                for _ in range(60):
                    r, g = residual(t, rhs), slope(t, k)
                    if r is None or not g or abs(r) <= 1e-12 * max(1.0, abs(x[k])):
                        break
                    x[k] = min(max(x[k] - r / g, m.lo[k]), m.hi[k])
                break
    return x


def slow_growth(vals):
    """True when the objective's gains, taken at every fifth decade of a column out to
    1e300, rose at least as much between the last points as between the first ones, 40
    points in a row: a logarithm of the column (about 11.5 more every five decades) grows
    without end though no double takes it to 1e12; a gain that levels off (1 - 1 / x) or
    stalls does not pass."""
    tail = vals[-40:]
    if len(tail) < 40 or any(v is None for v in tail):
        return False
    steps = [b - a for a, b in zip(tail, tail[1:])]
    return all(d > 0 for d in steps) and min(steps[-5:]) >= 0.5 * max(steps[:5])


def unbounded_probe(m, rng):
    """True when a point holding every row gives an objective past 1e12 in the optimizing
    direction, or one growing without limit as a probe nears a pole: points near each
    divisor's zeros (and each column's 0 and ends) from both sides, out along free and
    huge columns, and random points. The inequality rows must hold exactly (a row's
    tolerance would let a probe cross a bound at the pole itself: x >= 0 as a row,
    x = -1e-13, 1 / x = -1e13), the equality rows within 1e-9."""
    sign = 1 if m.sense == "MIN" else -1
    divisors = list(m.text_obj.divs) + [d for t, _, _ in m.nl_rows for d in t.divs]
    defined = getattr(m, "defined", {})

    def falls(x):
        v = gop_value(m, x, 0.0, 1e-9)
        return v is not None and sign * v < -UNBOUNDED_VALUE, v

    def approach(base, j, t):
        """Column j towards t from either side, to 10^-k of the way: True when the point
        falls past the limit or the fall keeps growing tenfold to the last steps."""
        for side in (-1, 1):
            room = (m.hi[j] - t) if side > 0 else (t - m.lo[j])
            if not room > 0:
                continue
            x, seen = list(base), []
            for k in range(1, 41):
                x[j] = t + side * min(1.0, room) * 10.0 ** -k
                if x[j] == t:
                    break
                if defined and with_defined(m, x) is None:
                    seen.append(None)
                    continue
                hit, v = falls(x)
                if hit:
                    return True
                seen.append(None if v is None else -sign * v)
            tail = seen[-8:]
            if len(tail) == 8 and all(v is not None and v > 0 for v in tail) and \
                    all(b > 5 * a for a, b in zip(tail, tail[1:])):
                return True
        return False

    def targets(base, j):
        found = [t for t in (0.0, m.lo[j], m.hi[j]) if abs(t) < INF and m.lo[j] <= t <= m.hi[j]]
        for d in divisors:
            found += divisor_zeros(m, d, base, j)
        return found

    for base in probe_bases(m, rng):
        if falls(base)[0]:
            return True
        for j in range(m.n):
            if m.kind[j] == "C" and any(approach(base, j, t) for t in targets(base, j)):
                return True
        for j in range(m.n):  # out along free and huge columns, to 1e300 (a row may
            for direction in (-1, 1):  # hold only past 1e100: log10(x - 2) >= 100)
                x = list(base)
                far = []  # the objective's gain at 1e35, 1e40, .. 1e300
                for k in range(0, 61 + 54):
                    step = 0.5 * k if k <= 60 else 30.0 + 5 * (k - 60)
                    v = x[j] if k == 0 else base[j] + direction * 10.0 ** step
                    if not m.lo[j] <= v <= m.hi[j]:
                        break
                    x[j] = v if m.kind[j] == "C" else float(round(v))
                    hit, val = falls(x)
                    if hit:
                        return True
                    if k > 60:
                        far.append(None if val is None else -sign * val)
                    if slow_growth(far):
                        return True
                    held = held_equalities(m, x, j)
                    if held is not None and held != x and falls(held)[0]:
                        return True
    pool = probe_bases(m, rng, 4000)[4:]
    for x in pool:
        if falls(x)[0]:
            return True
    # One-sided poles: column j just off a pole (or an end or 0) on one side, the other
    # columns at sampled values where the rows hold there, then j moved on to the pole.
    # A pole is often reached only where the rows bound the others (x1 = -1.2 beside
    # x2 -> 0+): the random bases above seldom hold them.
    feasible = [x for x in pool if gop_value(m, x, 0.0, 1e-9) is not None][:10]
    for j in range(m.n):
        if m.kind[j] != "C" or j in defined:
            continue
        ends = set()
        for base in feasible[:5] + pool[:5]:
            ends.update(targets(base, j))
        for t in sorted(ends):
            for side in (-1, 1):
                room = (m.hi[j] - t) if side > 0 else (t - m.lo[j])
                if not room > 0:
                    continue
                near = t + side * min(1.0, room) * 1e-4
                held = 0
                for base in pool:
                    x = list(base)
                    x[j] = near
                    if defined and with_defined(m, x) is None:
                        continue
                    if gop_value(m, x, 0.0, 1e-9) is None:
                        continue
                    if approach(x, j, t):
                        return True
                    held += 1
                    if held >= 3:
                        break
    return False


def judge_gop(m, output, index):
    """(verdict, detail) of a global solve against the claim checker."""
    status, objective, values = read_zolma(output)
    if status is None:
        return "wrong", "no status line"
    if m.unbounded and status == "opt":
        return "wrong", "Global optimal %s on a model unbounded along a free column" % objective
    if status == "unb" and not m.unbounded:
        # No solution is printed for an unbounded model: the claim is checked from the
        # model itself, by probing for points that hold every row where it falls without end.
        if not unbounded_probe(m, random.Random(index)):
            return "wrong", "unbounded, but no probe finds the objective falling without end"
    best = gop_sample(m, random.Random(index))
    if status == "inf" and best is not None and gop_value(m, best[1], 0.0) is not None:
        # Only a point that holds every row exactly refutes it (exp(x) <= 0 holds within
        # any tolerance far enough out, yet no point holds it).
        return "wrong", "called infeasible, but the rows hold at %s" % best[1]
    if status != "opt" or best is None or objective is None:
        return "ok", status
    sign = 1 if m.sense == "MIN" else -1
    claim = sign * objective
    # Seven digits are printed: the claim is compared within them and the gaps.
    if best[0] < claim - max(1e-5 * abs(claim), 1e-5):
        return "wrong", "Global optimal %g, but %g at %s" % (objective, sign * best[0], best[1])
    return "ok", ""


# --- gopray: rays along several columns at once -------------------------------------

GOPRAY_NONLINEAR = (
    ("@SIN( X{w})", lambda w: math.sin(w)),
    ("@COS( X{w} * X{w})", lambda w: math.cos(w * w)),
    ("X{w}^2", lambda w: w * w),
    ("@EXP( X{w} / 4)", lambda w: math.exp(w / 4)),
)


def gopray_linear(coefs):
    return " + ".join("%d * X%d" % (c, j + 1) for j, c in enumerate(coefs) if c) or "0"


def gopray_model(rng):
    """Linear columns (some integer) along which a random integer direction d runs, and
    one or two bounded columns W read only in bounded terms added to the rows and the
    objective. The rows hold at an integer base point x0 (W at its box's middle) and are
    made to keep d (a rate of 0 may be an equality); the objective's linear part falls
    along d. Some models get a row that blocks d (an inequality or an equality whose rate
    along d has the wrong sign). Whether the model is unbounded is then decided by the
    direction LP of its linear part (glpsol, in gopray_unbounded): the W terms are bounded
    and the model is feasible at x0, so the model is unbounded exactly when the cone of
    the linear rows holds a falling direction."""
    m = Model()
    m.linear = False
    m.global_solver = True
    nlin = rng.randint(2, 3)  # at most 4 columns: the claim checker grids up to 4
    nw = rng.randint(1, 4 - nlin)
    m.n = nlin + nw
    while True:
        d = [rng.choice((-2, -1, 0, 0, 1, 1, 2, 3)) for _ in range(nlin)]
        if sum(1 for v in d if v) >= 2:
            break
    x0 = []
    for j in range(nlin):
        m.kind.append("I" if rng.random() < 0.25 else "C")
        v = float(rng.randint(-3, 3))
        if d[j] > 0:
            lo, hi = rng.choice((-INF, v, v - 2.0)), INF
        elif d[j] < 0:
            lo, hi = -INF, rng.choice((INF, v, v + 3.0))
        else:
            lo, hi = rng.choice(((-INF, INF), (v - 1.0, v + 2.0), (v, INF), (-INF, v)))
        m.lo.append(lo)
        m.hi.append(hi)
        x0.append(v)
    for _ in range(nw):
        m.kind.append("C")
        lo = float(rng.randint(-2, 1))
        m.lo.append(lo)
        m.hi.append(lo + float(rng.choice((1, 2, 3))))
        x0.append(lo + 0.5 * (m.hi[-1] - lo))

    def w_term(k):
        text, fn = GOPRAY_NONLINEAR[rng.randrange(len(GOPRAY_NONLINEAR))]
        w = nlin + rng.randrange(nw)
        return text.format(w=w + 1), (lambda x, w=w, fn=fn: fn(x[w]))

    def row(coefs, sense, nonlinear):
        lin = gopray_linear(coefs)
        value = sum(c * v for c, v in zip(coefs, x0))
        text, fn = lin, (lambda x, c=coefs: sum(a * b for a, b in zip(c, x)))
        if nonlinear:
            wt, wf = w_term(0)
            text = "%s + %s" % (lin, wt)
            fn = lambda x, c=coefs, wf=wf: sum(a * b for a, b in zip(c, x)) + wf(x)
            value += fn(x0) - sum(c * v for c, v in zip(coefs, x0))
        slack = rng.choice((0.0, 0.5, 2.0)) if sense != "=" else 0.0
        rhs = math.ceil(value + slack) if sense == "<=" else (math.floor(value - slack) if sense == ">=" else value)
        m.nl_rows.append((Term(text, fn), sense, float(rhs)))
        m.lin_rows.append((coefs, sense))

    m.nl_rows, m.lin_rows = [], []
    for _ in range(rng.randint(1, 4)):
        coefs = [rng.choice((-3, -2, -1, 0, 0, 1, 1, 2, 3)) for _ in range(nlin)]
        r = sum(a * b for a, b in zip(coefs, d))
        sense = ">=" if r > 0 else ("<=" if r < 0 else rng.choice(("<=", ">=", "=")))
        row(coefs, sense, sense != "=" and rng.random() < 0.7)
    if rng.random() < 0.4:
        # A look-alike: a row whose rate along d has the wrong sign.
        while True:
            coefs = [rng.choice((-2, -1, 0, 1, 2)) for _ in range(nlin)]
            r = sum(a * b for a, b in zip(coefs, d))
            if r:
                break
        sense = rng.choice(("=", "<=" if r > 0 else ">="))
        row(coefs, sense, sense != "=" and rng.random() < 0.5)
    m.sense = rng.choice(("MIN", "MAX"))
    sign = 1 if m.sense == "MIN" else -1
    while True:
        c = [rng.choice((-3, -2, -1, 0, 1, 2, 3)) for _ in range(nlin)]
        if sign * sum(a * b for a, b in zip(c, d)) < 0:
            break
    wt, wf = w_term(0)
    m.obj_lin = c
    m.text_obj = Term("%s + %s" % (gopray_linear(c), wt),
                      lambda x, c=c, wf=wf: sum(a * b for a, b in zip(c, x)) + wf(x))
    m.nlin = nlin
    m.global_off = rng.random() < 0.3
    m.unbounded = None  # decided by gopray_unbounded
    return m


def gopray_unbounded(m, folder):
    """Whether the linear part's cone holds a falling direction: glpsol on min c d over
    the rows' cone (rates of the rows' signs, 0 for equalities), d in [-1, 1] with the
    signs the bounds allow. None when glpsol gives no answer."""
    lp = Model()
    lp.n = m.nlin
    lp.kind = ["C"] * m.nlin
    lp.lo = [0.0 if m.lo[j] > -INF else -1.0 for j in range(m.nlin)]
    lp.hi = [0.0 if m.hi[j] < INF else 1.0 for j in range(m.nlin)]
    lp.rows = [(coefs, sense, 0.0) for coefs, sense in m.lin_rows]
    lp.obj = m.obj_lin
    lp.sense = m.sense
    status, value = glpsol(lp, folder)
    if status != "opt" or value is None:
        return None
    return abs(value) > 1e-9


def gopray_text(m):
    text = gop_text(m)
    return text.replace("SET GLOBAL 1", "SET GLOBAL 0") if m.global_off else text


def judge_gopray(m, output, index, folder):
    """(verdict, detail): an unbounded model must not get a "Global optimal" claim nor a
    local optimum past 1e15; a bounded one must not be called unbounded, and its claims
    go through the claim checker. An unbounded model left unproven is a weak answer."""
    m.unbounded = gopray_unbounded(m, folder)
    status, objective, values = read_zolma(output)
    unb = status in ("unb", "error 82")
    if m.unbounded is None:
        return "weak", "no reference from glpsol"
    if m.unbounded:
        if unb:
            return "ok", ""
        if status == "opt":
            return "wrong", "Global optimal %s on a model unbounded along a ray" % objective
        if status == "local" and objective is not None and abs(objective) >= 1e15:
            return "wrong", "Local optimal %s on a model unbounded along a ray" % objective
        return "weak", "unbounded, not proven: %s %s" % (status, objective)
    if unb:
        return "wrong", "called unbounded, but the linear part's cone has no falling direction"
    return judge_gop(m, output, index)


def number(v):
    if v == INF:
        return "1E30"
    if v == -INF:
        return "-1E30"
    return repr(int(v)) if float(v).is_integer() and abs(v) < 1e15 else repr(v)


def wrapped(terms, width=200):
    """Terms joined by " + " over lines of at most width characters: a model line may
    not pass 800."""
    lines, line = [], ""
    for t in terms:
        if line and len(line) + len(t) + 3 > width:
            lines.append(line + " +")
            line = t
        else:
            line = t if not line else line + " + " + t
    lines.append(line)
    return "\n".join(lines)


def zolma_text(m):
    names = ["X%d" % (j + 1) for j in range(m.n)]
    out = ["MODEL:"]
    if m.text_obj is not None:
        obj = " + ".join(t for t, _ in m.text_obj)
    else:
        parts = ["%d * %s" % (c, x) for c, x in zip(m.obj, names)]
        for (q, a), x in zip(m.quad, names):
            if q:
                parts.append("%d * ( %s - %d)^2" % (q, x, a))
        obj = wrapped(parts)
    out.append("%s = %s;" % (m.sense, obj))
    for i, (coefs, sense, rhs) in enumerate(m.rows):
        lhs = wrapped(["%d * %s" % (c, x) for c, x in zip(coefs, names)])
        op = {"<=": "<=", ">=": ">=", "=": "="}[sense]
        out.append("[R%d] %s %s %s;" % (i + 1, lhs, op, number(rhs)))
    for j, x in enumerate(names):
        lo, hi, k = m.lo[j], m.hi[j], m.kind[j]
        if k == "B":
            out.append("@BIN( %s);" % x)
            if (lo, hi) != (0.0, 1.0):
                out.append("@BND( %s, %s, %s);" % (number(lo), x, number(hi)))
            continue
        if k == "S":
            out.append("@GIN( %s); @SEMIC( %s, %s, %s);" % (x, number(lo), x, number(hi)))
            continue
        if lo == -INF and hi == INF:
            out.append("@FREE( %s);" % x)
        elif not (lo == 0.0 and hi == INF):
            out.append("@BND( %s, %s, %s);" % (number(lo), x, number(hi)))
        if k == "I":
            out.append("@GIN( %s);" % x)
    if m.start is not None:
        out.append("INIT:")
        out += ["%s = %s;" % (x, number(v)) for x, v in zip(names, m.start)]
        out.append("ENDINIT")
    out += ["END", "GO", ""]
    if m.ipstrt:
        out.insert(0, "SET IPSTRT %d" % m.ipstrt)
    return "\n".join(out)


def lp_text(m, objective=True):
    """The model in CPLEX LP format for glpsol (linear models only)."""
    names = ["x%d" % (j + 1) for j in range(m.n)]

    def terms(coefs):
        s = " ".join("%+d %s" % (c, x) for c, x in zip(coefs, names) if c)
        return s or "0 %s" % names[0]

    out = ["Minimize" if m.sense == "MIN" else "Maximize"]
    out.append(" obj: " + (terms(m.obj) if objective else "0 %s" % names[0]))
    out.append("Subject To")
    for i, (coefs, sense, rhs) in enumerate(m.rows):
        out.append(" r%d: %s %s %s" % (i + 1, terms(coefs), sense, number(rhs)))
    if not m.rows:
        out.append(" r0: 0 %s >= -1" % names[0])
    out.append("Bounds")
    for j, x in enumerate(names):
        lo, hi = m.lo[j], m.hi[j]
        out.append(" %s <= %s <= %s" % ("-inf" if lo == -INF else number(lo), x,
                                         "+inf" if hi == INF else number(hi)))
    ints = [x for x, k in zip(names, m.kind) if k != "C"]
    if ints:
        out.append("General")
        out.append(" " + " ".join(ints))
    out.append("End")
    return "\n".join(out) + "\n"


def glpsol(m, folder, objective=True):
    path = os.path.join(folder, "model.lp" if objective else "feasibility.lp")
    with open(path, "w") as f:
        f.write(lp_text(m, objective))
    sol = path + ".out"
    try:
        run = subprocess.run(["glpsol", "--lp", path, "-o", sol], capture_output=True, text=True,
                             timeout=GLPSOL_SECONDS)
    except subprocess.TimeoutExpired:
        return ("unknown", None)  # glpsol's search of an unbounded integer ray goes on
    log = run.stdout
    integer = any(k != "C" for k in m.kind)
    if "LP HAS NO PRIMAL FEASIBLE SOLUTION" in log or "NO INTEGER FEASIBLE" in log:
        return ("inf", None)
    if "LP HAS UNBOUNDED PRIMAL SOLUTION" in log:
        if not integer:
            return ("unb", None)
        feasible = glpsol(m, folder, objective=False)[0]
        return ("unb", None) if feasible == "opt" else (feasible, None)
    if "OPTIMAL" in log and "SOLUTION FOUND" in log:
        with open(sol) as f:
            text = f.read()
        found = re.search(r"^Objective:\s+\w+ = (\S+)", text, re.M)
        return ("opt", float(found.group(1)) if found else 0.0)
    return ("unknown", None)


def enumerate_integers(m):
    """The optimum of a pure integer model with small finite bounds, or None."""
    if any(k == "C" for k in m.kind) or any(math.isinf(b) for b in m.lo + m.hi):
        return None
    ranges = [range(math.ceil(lo), math.floor(hi) + 1) for lo, hi in zip(m.lo, m.hi)]
    if math.prod(len(r) for r in ranges) > ENUMERATION_LIMIT:
        return None
    return enumerated_optimum(m, ranges)


def enumerated_optimum(m, ranges):
    """The optimum over every point of the ranges' product that keeps the rows."""
    best = None
    for x in itertools.product(*ranges):
        if all(row_holds(coefs, sense, rhs, x, 0.0) for coefs, sense, rhs in m.rows):
            v = sum(c * xi for c, xi in zip(m.obj, x))
            if best is None or (v < best if m.sense == "MIN" else v > best):
                best = v
    return ("inf", None) if best is None else ("opt", float(best))


def row_holds(coefs, sense, rhs, x, tol):
    a = sum(c * xi for c, xi in zip(coefs, x))
    # Values are read back with 7 significant digits: the tolerance follows the terms.
    t = tol * max([1.0, abs(rhs)] + [abs(c * xi) for c, xi in zip(coefs, x)])
    return a <= rhs + t if sense == "<=" else a >= rhs - t if sense == ">=" else abs(a - rhs) <= t


def read_zolma(output):
    status = None
    for line, name in STATUS_LINES:
        if line in output:
            status = name
            break
    if status is None and re.search(r"infeasible or unbounded", output, re.I):
        status = "inforunb"
    error = re.search(r"\[Error Code:\s+(\d+)\]", output)
    if status is None and error:
        status = "error %s" % error.group(1)
    found = re.search(r"^  Objective value:\s+(\S+)", output, re.M)
    objective = float(found.group(1)) if found else None
    values = {}
    for name, value in re.findall(r"^\s+(X\d+)\s+(-?[\d.]+(?:E[-+]\d+)?)\b", output, re.M):
        values.setdefault(name, float(value))
    return status, objective, values


def same(a, b):
    return abs(a - b) <= 1e-5 * max(1.0, abs(a), abs(b))


def judge(m, output, reference):
    """(verdict, detail): verdict is ok, weak or wrong."""
    status, objective, values = read_zolma(output)
    if status in ("opt", "feas", "local"):
        x = [values.get("X%d" % (j + 1), 0.0) for j in range(m.n)]
        for j, v in enumerate(x):
            tol = 1e-5 * max(1.0, abs(v))
            if m.kind[j] == "S" and v == 0.0:
                continue
            if v < m.lo[j] - tol or v > m.hi[j] + tol:
                return "wrong", "X%d = %g outside [%g, %g]" % (j + 1, v, m.lo[j], m.hi[j])
            if m.kind[j] != "C" and abs(v - round(v)) > tol:
                return "wrong", "integer X%d = %g" % (j + 1, v)
        for i, (coefs, sense, rhs) in enumerate(m.rows):
            if not row_holds(coefs, sense, rhs, x, 1e-6):
                return "wrong", "row R%d violated at %s" % (i + 1, x)
    if reference is None:
        return ("ok", status) if status else ("wrong", "no status line")
    want, value = reference
    if want == "unknown":
        return "ok", "no reference"
    if want == "opt":
        if status == "opt" and objective is not None and same(objective, value):
            return "ok", ""
        if status in ("feas", "local") and objective is not None and same(objective, value):
            return "weak", "%s, reference optimal" % status
        return "wrong", "zolma %s %s, reference optimal %g" % (status, objective, value)
    if status == want:
        return "ok", ""
    if want == "inf" and status and status.startswith("error ") and int(status[6:]) in INFEASIBLE_ERRORS:
        return "ok", ""
    if status == "inforunb":
        return "weak", "infeasible or unbounded, reference %s" % want
    return "wrong", "zolma %s %s, reference %s" % (status, objective, want)


def make_case(seed, index, families, huge):
    rng = random.Random(seed * 1000003 + index)
    family = families[index % len(families)]
    if family == "qp":
        m = quadratic_model(rng, huge)
    elif family == "nlp":
        m = nonlinear_model(rng)
    elif family == "big":
        m = big_model(rng, huge)
    elif family == "minlp":
        m = minlp_model(rng)
    elif family == "intbounds":
        m = intbounds_model(rng)
    elif family == "gopfn":
        m = gopfn_model(rng)
    elif family == "gopray":
        m = gopray_model(rng)
    elif family in GOP_FAMILIES[4:]:
        m = gop_extra_model(rng, family)
    elif family in GOP_FAMILIES:
        m = gop_model(rng, family)
    else:
        m = linear_model(rng, family, huge)
    return family, m


def run_case(args, index, timeout=None):
    timeout = timeout or args.timeout
    family, m = make_case(args.seed, index, args.family, args.huge)
    folder = tempfile.mkdtemp(prefix="fuzzsolve-")
    text = gopray_text(m) if family == "gopray" else gop_text(m) if family in GOP_FAMILIES else zolma_text(m)
    with open(os.path.join(folder, "model.zm"), "w") as f:
        f.write(text)
    env = run_env.run_environment(folder, args.mxmemb)
    try:
        run = run_env.run([args.zolma], timeout, input=text, capture_output=True, text=True,
                          cwd=folder, env=env, errors="replace")
        output, rc = run.stdout + run.stderr, run.returncode
    except subprocess.TimeoutExpired:
        output, rc = "(timeout)", None
    with open(os.path.join(folder, "output"), "w") as f:
        f.write(output)
    finding = None
    verdict, detail = "ok", ""
    if rc is None and m.linear and glpsol(m, folder)[0] == "unknown":
        # Branch and bound may not end on an infeasible model of integer columns unbounded
        # both ways (4 (x1 + x2) = 18, x1 free): glpsol runs on as well.
        verdict, detail = "weak", "no end, nor glpsol's"
    elif rc is None:
        finding = "hang (over %d s of CPU)" % timeout
    elif rc < 0:
        finding = "signal %d" % -rc
    elif SANITIZER.search(output):
        finding = "sanitizer report"
    elif UNEXPECTED.search(output):
        finding = "internal failure"
    if finding is None and rc is not None and family in GOP_FAMILIES:
        if family == "gopray":
            verdict, detail = judge_gopray(m, output, index, folder)
        else:
            judge_of = judge_gopfn if family == "gopfn" else judge_gop
            verdict, detail = judge_of(m, output, index)
        if verdict == "wrong":
            finding = "wrong answer: " + detail
    elif finding is None and rc is not None:
        reference = None
        if family == "intbounds":
            reference = intbounds_reference(m, folder)
        elif m.linear:
            reference = enumerate_integers(m) or glpsol(m, folder)
        verdict, detail = judge(m, output, reference)
        if verdict == "ok" and family in ("nlp", "minlp"):
            verdict, detail = judge_nonlinear(m, output, grid_reference(m))
        if verdict == "ok" and family == "qp":
            verdict, detail = judge_quadratic(m, output, glpsol(m, folder, objective=False)[0])
        if verdict == "wrong":
            finding = "wrong answer: " + detail
    return index, family, finding, verdict, detail, folder


def run_task(task):
    """One case in a worker process (the checkers are Python: threads would take turns)."""
    args, budget, index, timeout = task
    return None if budget.spent() else run_case(args, index, timeout)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--zolma", default=os.path.join(TOP, "build", "src", "zolma"))
    p.add_argument("--count", type=int, default=2000)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--timeout", type=int, default=20)
    p.add_argument("--keep", default=os.path.join(TOP, "build", "fuzz-solvers"))
    p.add_argument("--only", type=int, nargs="*")
    p.add_argument("--family", nargs="*", choices=FAMILIES, default=list(DEFAULT_FAMILIES))
    p.add_argument("--huge", type=float, nargs="*", default=[1e6, 1e9],
                   help="finite bounds of the 'huge' kind (zolma's 1e30 is no bound)")
    run_env.add_option(p)
    args = p.parse_args()
    args.zolma = os.path.abspath(args.zolma)  # each run's folder is its working folder
    if shutil.which("glpsol") is None:
        sys.exit("glpsol is needed (Debian package glpk-utils)")
    cases = args.only if args.only else range(args.count)
    counts = {}
    findings = []
    weak = []
    hangs = []
    budget = run_env.Budget(args.minutes)

    with concurrent.futures.ProcessPoolExecutor(args.jobs) as pool:
        for result in pool.map(run_task, [(args, budget, i, None) for i in cases]):
            if result is None:
                continue
            index, family, finding, verdict, detail, folder = result
            counts[family] = counts.get(family, 0) + 1
            if sum(counts.values()) % 250 == 0:
                print("... %d run" % sum(counts.values()), flush=True)
            if finding and finding.startswith("hang"):
                hangs.append(index)
                shutil.rmtree(folder, ignore_errors=True)
            elif finding:
                run_env.record_finding(args.keep, findings, index, family, finding, folder)
            else:
                if verdict == "weak":
                    weak.append((index, family, detail))
                shutil.rmtree(folder, ignore_errors=True)
        # A run that outlived its time among the others' load may only be slow: each is
        # run again with four times as long.
        budget.end = None  # what was started is finished
        slow = 0
        for index, family, finding, verdict, detail, folder in pool.map(
                run_task, [(args, budget, i, 4 * args.timeout) for i in hangs]):
            if finding:
                run_env.record_finding(args.keep, findings, index, family, finding, folder)
                continue
            slow += 1
            if verdict == "weak":
                weak.append((index, family, detail))
            shutil.rmtree(folder, ignore_errors=True)
            print("case %d (%s): ended when run again (slow)" % (index, family), flush=True)
    total = sum(counts.values())
    print("%d cases (%s): %d findings, %d weak answers, %d slow runs" % (
        total, ", ".join("%s %d" % kv for kv in sorted(counts.items())), len(findings), len(weak),
        slow))
    for index, family, detail in weak[:20]:
        print("  weak: case %d (%s): %s" % (index, family, detail))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
