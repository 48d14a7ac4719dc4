#!/usr/bin/env python3
"""Random models written with sets, solved by zolma's global and local solvers, judged here.

Each case is a model as a user writes one: primitive sets of 1 to 6 members, a derived
set (dense, or filtered on data or on member order), data attributes with zeros,
negatives, huge and tiny values, data computed in a CALC section, a nonconvex objective
(bilinear sums over pairs, squares of sums, @EXP/@LOG/@SIN/@COS/@ABS, powers, quotients),
@FOR rows (linear, bilinear, curved), equality rows that fix or define columns, bounds
from data (boxes, huge, zero-width, one-sided, free), integer and binary columns and now
and then semicontinuous columns, SOS1/SOS2 and cardinality sets.

Four cases in five get data that a witness point (drawn in the boxes first) holds, so
that most models are feasible; the rest take raw random data.  Every case is solved with
GLOBAL 1, every third also with GLOBAL 0, each with TIMLIM (--timlim) seconds.

The same model is rebuilt here as scalar rows and columns from the generator's own data
(the values are never read back from zolma).  Feasible points are searched by
enumeration of integer columns, random points in the box, and a compass search from the
best of them; columns that equality rows define are computed from the others, so that
points found hold every equality to rounding, and every inequality, bound, integrality
and set condition exactly, with a margin of 1e-14 of the row's terms against
cancellation.  The answer zolma prints is judged:
  - the process must end normally, within its CPU limit (a slow run is run again with
    four times the time before it counts);
  - a reported point (values written with 17 digits by an output operation) must hold
    every row, bound, integrality and set condition within 1e-6 relative;
  - "Global optimal" must not be beaten by a feasible point found here beyond the gaps;
  - "No feasible solution found." must not meet a feasible point found here;
  - "Unbounded solution." must not be said of a model whose columns all lie in finite
    boxes with no pole in its functions (nor an exponential past the range of doubles);
  - a run must end with a status: message 193 alone, messages 72, 86 and the like that
    refuse the model are findings when a feasible point with a finite objective is found
    here (a model whose every point overflows an exponential gets 193 alone); 69
    (undefined arithmetic), 90 (time limit without a point) and 173 (numbers of 1e15 or
    more) are accepted.
A case's verdict is ok, or a finding with the model kept under --keep; the exit status
is 1 when there is a finding.
"""

import argparse
import concurrent.futures
import math
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

INF = float("inf")
HUGE_BOUND = 1e20          # a bound at least this large counts as no bound here
FEAS_TOL = 1e-12           # how well a point found here must hold equality rows (relative)
ROUND_MARGIN = 1e-14       # an inequality must hold by this much of its terms' size
REPORT_TOL = 1e-6          # how well zolma's reported point must hold them (relative)


# ----------------------------------------------------------------------------------------
# Numbers and text


def num(v):
    """A number as model text (no unary minus inside expressions: callers place data)."""
    if v == int(v) and abs(v) < 1e15:
        return str(int(v))
    return repr(float(v))


def data_value(rng, kind="any"):
    """A data value: zeros, small integers, decimals, negatives, huge and tiny ones."""
    r = rng.random()
    if kind == "mild":          # arguments of curved functions: keep them finite
        if r < 0.2:
            return 0.0
        if r < 0.6:
            return float(rng.randint(-3, 3))
        return round(rng.uniform(-2, 2), 3)
    if r < 0.15:
        return 0.0
    if r < 0.55:
        return float(rng.randint(-5, 9))
    if r < 0.82:
        return round(rng.uniform(-10, 10), 3)
    if r < 0.91:
        return rng.choice([1, -1]) * float(rng.choice([1e6, 2.5e7, 1e8, 1e9]))
    return rng.choice([1, -1]) * rng.choice([1e-9, 3e-7, 1e-5, 2.5e-4])


def data_lines(values):
    vals = [num(v) for v in values]
    return "\n    ".join(" ".join(vals[k:k + 8]) for k in range(0, len(vals), 8))


# ----------------------------------------------------------------------------------------
# The scalar model


class Scalar:
    """The model as columns and rows, evaluated on a point (a list of floats)."""

    def __init__(self):
        self.names = []        # column names as (attribute, member indexes)
        self.lo = []
        self.up = []
        self.integer = []
        self.bstate = []       # bound state per column while declarations are applied
        self.rows = []         # (name, func(x) -> (lhs, rhs, magnitude), sense)
        self.obj = None        # func(x) -> value
        self.sense = "MIN"
        self.defs = []         # (column, func(x) -> value): equality rows defining columns
        self.fixed_by_row = {}
        self.semic = []        # (column, L, U)
        self.sos = []          # (type 1/2, [columns])
        self.card = []         # ([columns], N)
        self.pole = False      # a function with a pole or an unbounded end inside the box
        # Whether a term with a zero coefficient is evaluated (and undefined where its
        # function is): so for points found here, not for the point zolma reports,
        # since zolma's solvers may take such a term for 0 or not.
        self.strict = [True]

    def add_col(self, name):
        self.names.append(name)
        self.lo.append(0.0)
        self.up.append(INF)
        self.integer.append(False)
        self.bstate.append("default")
        return len(self.names) - 1

    def request(self, j, lo, up):
        """A bound request as the declarations make it: the default pair is replaced,
        any other pair is intersected with the request."""
        if self.bstate[j] == "default" or (self.lo[j] == 0.0 and self.up[j] >= 1e307):
            self.lo[j], self.up[j] = lo, up
        else:
            self.lo[j], self.up[j] = max(self.lo[j], lo), min(self.up[j], up)
        self.bstate[j] = "set"

    def evaluate(self, x):
        """(objective, largest scaled violation) or None where a function is undefined."""
        try:
            f = self.obj(x)
            if not math.isfinite(f):
                return None
            # Inequalities, bounds and integrality must hold exactly, equalities to
            # rounding: a point that leans on a tolerance can beat an optimum by the
            # square root of that tolerance where a row is tight.
            viol = 0.0
            for _, row, sense in self.rows:
                lhs, rhs, mag = row(x)
                if not (math.isfinite(lhs) and math.isfinite(rhs)):
                    return None
                d = lhs - rhs
                if sense == "=":
                    v = abs(d) / max(1.0, mag)
                    v = 0.0 if v <= FEAS_TOL else v
                else:
                    # Held with a margin above the rounding of the row's terms, so that a
                    # point does not win by cancellation in a row of large terms.
                    d = d + ROUND_MARGIN * mag if sense == "<=" else d - ROUND_MARGIN * mag
                    v = max(0.0, d) if sense == "<=" else max(0.0, -d)
                    v = v / max(1.0, mag) + (2 * FEAS_TOL if v > 0 else 0.0)
                viol = max(viol, v)
            for j, xv in enumerate(x):
                scale = max(1.0, abs(xv))
                v = max(0.0, (self.lo[j] - xv) / scale, (xv - self.up[j]) / scale)
                if self.integer[j] and xv != round(xv):
                    v = max(v, abs(xv - round(xv)))
                viol = max(viol, v + (2 * FEAS_TOL if v > 0 else 0.0))
            viol = max(viol, self.set_violation(x))
            return f, viol
        except (ValueError, ZeroDivisionError, OverflowError):
            return None

    def set_violation(self, x):
        viol = 0.0
        for j, lo, up in self.semic:
            v = x[j]
            if abs(v) > 0:
                viol = max(viol, min(abs(v), max(0.0, lo - v, v - up)) / max(1.0, lo))
        for kind, cols in self.sos:
            nz = [k for k, j in enumerate(cols) if abs(x[j]) > 0]
            if kind == 1 and len(nz) > 1:
                viol = max(viol, sorted(abs(x[cols[k]]) for k in nz)[-2])
            if kind == 2 and (len(nz) > 2 or (len(nz) == 2 and nz[1] - nz[0] != 1)):
                # What must go to zero for the best adjacent pair to be the only nonzeros.
                rest = [max([abs(x[cols[i]]) for i in range(len(cols)) if i not in (k, k + 1)], default=0.0)
                        for k in range(max(1, len(cols) - 1))]
                viol = max(viol, min(rest))
        for cols, n in self.card:
            mags = sorted((abs(x[j]) for j in cols), reverse=True)
            if len(mags) > n and mags[n] > 0:
                viol = max(viol, mags[n])
        return viol


# ----------------------------------------------------------------------------------------
# The generator


class Gen:
    def __init__(self, seed, case):
        self.rng = random.Random(seed * 1000003 + case)
        self.case = case
        self.sc = Scalar()
        self.sets = {}         # name -> list of member tuples (indexes 0-based)
        self.primitive = {}    # name -> member names
        self.setdecl = []      # lines of the SETS section
        self.attrs = {}        # set name -> list of attribute names
        self.data = {}         # attribute name -> list of values
        self.datasets = {}     # attribute name -> set name
        self.calc = []         # CALC lines
        self.vars = {}         # attribute name -> (set name, {member tuple: column})
        self.body = []         # objective, rows and declarations
        self.decls = []        # declarations, applied after the rows in model order
        self.outputs = []
        self.families = []
        self.uniq = 0

    # -- sets, data, columns

    def new_name(self, base):
        self.uniq += 1
        return "%s%d" % (base, self.uniq)

    def primitive_set(self, name, prefix, size):
        members = ["%s%d" % (prefix, k + 1) for k in range(size)]
        self.primitive[name] = members
        self.sets[name] = [(k,) for k in range(size)]
        self.attrs[name] = []
        return name

    def derived_set(self, name, parents, members, condition):
        self.sets[name] = members
        self.attrs[name] = []
        self.setdecl.append((name, "%s( %s)%s" % (name, ", ".join(parents), condition)))
        return name

    def add_data(self, setname, values, base="D"):
        name = self.new_name(base)
        self.attrs[setname].append(name)
        self.data[name] = values
        self.datasets[name] = setname
        return name

    def rand_data(self, setname, kind="any", base="D"):
        return self.add_data(setname, [data_value(self.rng, kind) for _ in self.sets[setname]],
                             base)

    def add_var(self, setname, base):
        name = self.new_name(base)
        self.attrs[setname].append(name)
        cols = {}
        for m in self.sets[setname]:
            cols[m] = self.sc.add_col((name, m))
        self.vars[name] = (setname, cols)
        self.outputs.append(name)
        return name

    def ref(self, attr, idx):
        return "%s( %s)" % (attr, ", ".join(idx))

    # -- terms: (text over loop indexes, func(x, member) -> value)

    def objective(self):
        g = self.rng
        terms = []
        kinds = g.sample(["lin", "bilin", "sqsum", "fn", "quad", "pow", "quot"], g.randint(1, 3))
        for kind in kinds:
            terms.append(getattr(self, "term_" + kind)())
        self.families.extend("obj_" + k for k in kinds)
        text = " + ".join(t for t, _ in terms)
        funcs = [f for _, f in terms]
        self.sc.obj = lambda x: sum(f(x) for f in funcs)
        self.sc.sense = g.choice(["MIN", "MIN", "MAX"])
        if self.sc.sense == "MAX":
            inner = self.sc.obj
            self.sc.obj = lambda x: -inner(x)
        return "%s = %s;" % (self.sc.sense, text)

    def term_lin(self):
        x = self.X
        c = self.rand_data(self.S)
        cols = [(self.data[c][k], self.vars[x][1][m]) for k, m in enumerate(self.sets[self.S])]
        return ("@SUM( %s( I): %s( I) * %s( I))" % (self.S, c, x),
                lambda v: sum(a * v[j] for a, j in cols))

    def term_bilin(self):
        q = self.rand_data(self.P)
        cx, cy = self.vars[self.X][1], self.vars[self.Y][1]
        trip = [(self.data[q][k], cx[(m[0],)], cy[(m[1],)]) for k, m in enumerate(self.sets[self.P])]
        return ("@SUM( %s( I, J): %s( I, J) * %s( I) * %s( J))" % (self.P, q, self.X, self.Y),
                lambda v: sum(a * v[i] * v[j] for a, i, j in trip))

    def term_sqsum(self):
        a = self.rand_data(self.S)
        w = self.rng.choice([1.0, 0.5, -1.0, -2.0, 1e-3])
        b = self.new_name("K")
        self.calc.append("%s = @SUM( %s( I): %s( I)) / 2;" % (b, self.S, a))
        bval = sum(self.data[a]) / 2
        wname = self.add_scalar(w)
        cols = [(self.data[a][k], self.vars[self.X][1][m]) for k, m in enumerate(self.sets[self.S])]
        return ("%s * (@SUM( %s( I): %s( I) * %s( I)) - %s)^2" % (wname, self.S, a, self.X, b),
                lambda v: w * (sum(c * v[j] for c, j in cols) - bval) ** 2)

    def add_scalar(self, value):
        name = self.new_name("W")
        self.scalars.append((name, value))
        return name

    def term_fn(self):
        st = self.sc.strict
        g = self.rng
        fn = g.choice(["EXP", "LOG", "SIN", "COS", "ABS"])
        c = self.rand_data(self.S)
        d = self.rand_data(self.S, "mild")
        cs, ds = self.data[c], self.data[d]
        cols = [self.vars[self.X][1][m] for m in self.sets[self.S]]
        if fn == "LOG":
            # The argument stays positive where the column is not negative.
            text = "@SUM( %s( I): %s( I) * @LOG( %s( I) * %s( I) + 1 + %s( I) * %s( I)))" % (
                self.S, c, d, d, self.X, self.X)
            f = lambda v: sum(cs[k] * math.log(ds[k] * ds[k] + 1 + v[j] * v[j]) for k, j in enumerate(cols))
        elif fn == "EXP":
            text = "@SUM( %s( I): %s( I) * @EXP( %s( I) * %s( I)))" % (self.S, c, d, self.X)
            self.exp_args.extend((ds[k], j) for k, j in enumerate(cols))
            f = lambda v: sum(cs[k] * math.exp(ds[k] * v[j]) for k, j in enumerate(cols) if cs[k] != 0 or st[0])
        elif fn == "ABS":
            text = "@SUM( %s( I): %s( I) * @ABS( %s( I) - %s( I)))" % (self.S, c, self.X, d)
            f = lambda v: sum(cs[k] * abs(v[j] - ds[k]) for k, j in enumerate(cols))
        else:
            py = math.sin if fn == "SIN" else math.cos
            text = "@SUM( %s( I): %s( I) * @%s( %s( I) * %s( I)))" % (self.S, c, fn, d, self.X)
            f = lambda v: sum(cs[k] * py(ds[k] * v[j]) for k, j in enumerate(cols))
        self.families.append("fn_" + fn)
        return text, f

    def term_quad(self):
        h = self.rand_data(self.R)
        cx = self.vars[self.X][1]
        trip = [(self.data[h][k], cx[(m[0],)], cx[(m[1],)]) for k, m in enumerate(self.sets[self.R])]
        return ("@SUM( %s( I, K): %s( I, K) * %s( I) * %s( K))" % (self.R, h, self.X, self.X),
                lambda v: sum(a * v[i] * v[j] for a, i, j in trip))

    def term_pow(self):
        st = self.sc.strict
        p = self.rng.choice([2, 3, 4, 0.5, 1.5])
        c = self.rand_data(self.T)
        cs = self.data[c]
        cols = [self.vars[self.Y][1][m] for m in self.sets[self.T]]
        if p == int(p):
            f = lambda v: sum(cs[k] * v[j] ** int(p) for k, j in enumerate(cols) if cs[k] != 0 or st[0])
        else:
            # A fractional power of a column that may not be negative.
            f = lambda v: sum(cs[k] * _fpow(v[j], p) for k, j in enumerate(cols) if cs[k] != 0 or st[0])
        return ("@SUM( %s( J): %s( J) * %s( J) ^ %s)" % (self.T, c, self.Y, num(p)), f)

    def term_quot(self):
        st = self.sc.strict
        c = self.rand_data(self.T)
        d = self.add_data(self.T, [self.rng.choice([0.5, 1.0, 2.0, 1e-3]) for _ in self.sets[self.T]])
        cs, ds = self.data[c], self.data[d]
        cols = [self.vars[self.Y][1][m] for m in self.sets[self.T]]
        for j in cols:
            self.quot_cols.add(j)
        return ("@SUM( %s( J): %s( J) / (%s( J) + %s( J)))" % (self.T, c, self.Y, d),
                lambda v: sum(cs[k] / (v[j] + ds[k]) for k, j in enumerate(cols) if cs[k] != 0 or st[0]))

    # -- a witness: a point that biased rows are made to hold

    def witness(self):
        """A point in the columns' boxes (whole where the column is integer)."""
        g = self.rng
        self.w = {}
        for j in range(len(self.sc.names)):
            lo = max(self.sc.lo[j], self.row_lo.get(j, -INF))
            up = min(self.sc.up[j], self.row_up.get(j, INF))
            a = lo if lo > -HUGE_BOUND else min(up, 0.0) - 5
            b = up if up < HUGE_BOUND else max(a, 0.0) + 5
            b = min(b, a + 10) if g.random() < 0.7 else b
            r = g.random()
            v = a if r < 0.2 else b if r < 0.35 else g.uniform(a, b)
            if self.sc.integer[j]:
                v = float(round(v))
                if v < lo or v > up:
                    v = float(math.ceil(lo)) if lo > -HUGE_BOUND else float(math.floor(up))
            self.w[j] = v

    def witness_sets(self):
        """The witness made to hold the set conditions; the totals the sets must reach."""
        for cell, kind, cols in self.need_cells:
            u = [self.w[j] for j in cols]
            if kind == "SEMIC":
                for k, j in enumerate(cols):
                    lo, up = self.sc.semic[[c for c, _, _ in self.sc.semic].index(j)][1:]
                    if 0 < u[k] < lo:
                        u[k] = lo if lo <= up else 0.0
                    u[k] = min(u[k], up) if u[k] > 0 else u[k]
            elif kind == "SOS1":
                u = [u[0]] + [0.0] * (len(u) - 1)
            elif kind == "SOS2":
                k = self.rng.randrange(len(u))
                u = [v if i in (k, k + 1) else 0.0 for i, v in enumerate(u)]
            else:
                n = self.sc.card[[c for c, _ in self.sc.card].index(cols)][1]
                u = [v if i < n else 0.0 for i, v in enumerate(u)]
            for j, v in zip(cols, u):
                self.w[j] = v
            if self.bias:
                cell[0] = max(0.0, sum(u) - self.slack())

    def slack(self):
        return self.rng.choice([0.0, 0.0, 0.5, 1.0, 3.0])

    def rhs_at(self, lhs, sense):
        """A right-hand side that the witness holds, or a random one for the others."""
        if not self.bias:
            return data_value(self.rng)
        return lhs + self.slack() if sense == "<=" else lhs - self.slack()

    # -- rows

    def add_row(self, name, func, sense):
        self.sc.rows.append((name, func, sense))

    def row_cap(self):
        """@FOR( T( J): @SUM( P( I, J): A( I, J) * X( I)) <= CAP( J))."""
        a = self.rand_data(self.P)
        sense = self.rng.choice(["<=", "<=", ">="])
        cx = self.vars[self.X][1]
        caps = []
        for jm in range(len(self.sets[self.T])):
            lhs = sum(self.data[a][k] * self.w[cx[(m[0],)]] for k, m in enumerate(self.sets[self.P]) if m[1] == jm)
            caps.append(self.rhs_at(lhs, sense))
        cap = self.add_data(self.T, caps)
        name = self.new_name("CAP")
        self.body.append("@FOR( %s( J): [%s] @SUM( %s( I, J) : %s( I, J) * %s( I)) %s %s( J));" % (
            self.T, name, self.P, a, self.X, sense, cap))
        cx = self.vars[self.X][1]
        for t, (jm,) in enumerate(self.sets[self.T]):
            terms = [(self.data[a][k], cx[(m[0],)]) for k, m in enumerate(self.sets[self.P]) if m[1] == jm]
            rhs = self.data[cap][t]
            self.add_row("%s(%d)" % (name, t), _lin_row(terms, rhs), sense)

    def row_bilin(self):
        """@FOR( P( I, J): X( I) * Y( J) >= or <= D( I, J))."""
        sense = self.rng.choice(["<=", ">="])
        cx, cy = self.vars[self.X][1], self.vars[self.Y][1]
        d = self.add_data(self.P, [self.rhs_at(self.w[cx[(m[0],)]] * self.w[cy[(m[1],)]], sense)
                                   for m in self.sets[self.P]])
        name = self.new_name("PROD")
        self.body.append("@FOR( %s( I, J): [%s] %s( I) * %s( J) %s %s( I, J));" % (
            self.P, name, self.X, self.Y, sense, d))
        cx, cy = self.vars[self.X][1], self.vars[self.Y][1]
        for k, m in enumerate(self.sets[self.P]):
            i, j, r = cx[(m[0],)], cy[(m[1],)], self.data[d][k]
            self.add_row("%s(%d)" % (name, k),
                         lambda v, i=i, j=j, r=r: (v[i] * v[j], r, abs(v[i] * v[j]) + abs(r)), sense)

    def row_circle(self):
        """@SUM( S( I): X( I)^2) + @SUM( T( J): Y( J)^2) <= RAD, or >= (a nonconvex ring)."""
        rad = self.new_name("RAD")
        sense = self.rng.choice(["<=", ">="])
        cols = list(self.vars[self.X][1].values()) + list(self.vars[self.Y][1].values())
        val = self.rng.choice([1.0, 4.0, 25.0, 0.0, 1e6])
        if self.bias:
            val = max(0.0, self.rhs_at(sum(self.w[j] ** 2 for j in cols), sense))
        self.scalars.append((rad, val))
        name = self.new_name("RING")
        self.body.append("[%s] @SUM( %s( I): %s( I)^2) + @SUM( %s( J): %s( J)^2) %s %s;" % (
            name, self.S, self.X, self.T, self.Y, sense, rad))
        cols = list(self.vars[self.X][1].values()) + list(self.vars[self.Y][1].values())

        def row(v):
            s = sum(v[j] * v[j] for j in cols)
            return s, val, s + val
        self.add_row(name, row, sense)

    def row_curve(self):
        """@FOR( S( I): @SIN( X( I)) + A( I) * @EXP( B( I) * X( I)) <= C( I))."""
        a = self.rand_data(self.S, "mild")
        b = self.rand_data(self.S, "mild")
        cvals = []
        for k, m in enumerate(self.sets[self.S]):
            xv = self.w[self.vars[self.X][1][m]]
            try:
                lhs = math.sin(xv) + self.data[a][k] * math.exp(self.data[b][k] * xv)
            except OverflowError:
                lhs = 1e9
            cvals.append(round(self.rhs_at(lhs, "<="), 6) + (1e-6 if self.bias else 0.0))
        c = self.add_data(self.S, cvals)
        name = self.new_name("CURVE")
        self.body.append("@FOR( %s( I): [%s] @SIN( %s( I)) + %s( I) * @EXP( %s( I) * %s( I)) <= %s( I));" % (
            self.S, name, self.X, a, b, self.X, c))
        for k, m in enumerate(self.sets[self.S]):
            j = self.vars[self.X][1][m]
            av, bv, cv = self.data[a][k], self.data[b][k], self.data[c][k]
            self.exp_args.append((bv, j))

            def row(v, j=j, av=av, bv=bv, cv=cv, st=self.sc.strict):
                lhs = math.sin(v[j]) + (av * math.exp(bv * v[j]) if av != 0 or st[0] else 0.0)
                return lhs, cv, abs(lhs) + abs(cv)
            self.add_row("%s(%d)" % (name, k), row, "<=")

    def row_define(self):
        """W( I) = A( I) * X( I) + B( I), or W( I) = X( I) * Y( 1): columns defined by rows."""
        w = self.add_var(self.S, "V")
        a = self.rand_data(self.S)
        b = self.rand_data(self.S)
        bil = self.rng.random() < 0.4
        name = self.new_name("DEF")
        if bil:
            self.body.append("@FOR( %s( I): [%s] %s( I) = %s( I) * %s( 1));" % (self.S, name, w, self.X, self.Y))
        else:
            self.body.append("@FOR( %s( I): [%s] %s( I) = %s( I) * %s( I) + %s( I));" % (
                self.S, name, w, a, self.X, b))
        y1 = self.vars[self.Y][1][(0,)]
        for k, m in enumerate(self.sets[self.S]):
            wj, xj = self.vars[w][1][m], self.vars[self.X][1][m]
            av, bv = self.data[a][k], self.data[b][k]
            if bil:
                f = lambda v, xj=xj: v[xj] * v[y1]
            else:
                f = lambda v, xj=xj, av=av, bv=bv: av * v[xj] + bv
            self.sc.defs.append((2, wj, f))

            def row(v, wj=wj, f=f):
                r = f(v)
                return v[wj], r, abs(v[wj]) + abs(r)
            self.add_row("%s(%d)" % (name, k), row, "=")
        # The defined column: free, bounded, or not negative (the default).
        wv = []
        for k, m in enumerate(self.sets[self.S]):
            xv = self.w[self.vars[self.X][1][m]]
            wv.append(xv * self.w[y1] if bil else self.data[a][k] * xv + self.data[b][k])
            self.w[self.vars[w][1][m]] = wv[-1]
        r = self.rng.random()
        if r < 0.35 or (self.bias and r < 0.7 and min(wv) < 0):
            self.decls.append(("@FOR( %s( I): @FREE( %s( I)));" % (self.S, w), [("free", w)]))
        elif r < 0.7:
            if self.bias:
                lows = [math.floor(v) - self.rng.randint(0, 3) for v in wv]
                ups = [math.ceil(v) + self.rng.randint(0, 3) for v in wv]
            else:
                lows = [self.rng.randint(-6, 0) for _ in wv]
                ups = [self.rng.randint(0, 8) for _ in wv]
            lo = self.add_data(self.S, [float(v) for v in lows])
            up = self.add_data(self.S, [float(v) for v in ups])
            self.decls.append(("@FOR( %s( I): @BND( %s( I), %s( I), %s( I)));" % (self.S, lo, w, up),
                               [("bnd", w, lo, up)]))
        # The objective reads the defined columns.
        c = self.rand_data(self.S)
        cs = self.data[c]
        cols = [self.vars[w][1][m] for m in self.sets[self.S]]
        self.extra_obj.append(("@SUM( %s( I): %s( I) * %s( I))" % (self.S, c, w),
                               lambda v: sum(cs[k] * v[j] for k, j in enumerate(cols))))

    def row_fix(self):
        """[FIXn] X( member) = value, the value perhaps outside the column's bounds."""
        open_ = [k for k in range(len(self.sets[self.S]))
                 if self.vars[self.X][1][(k,)] not in self.fixed_cols]
        if not open_:
            return
        k = self.rng.choice(open_)
        val = self.rng.choice([0.0, 1.0, 2.5, 3.0, -1.0, 7.0, 1e6, 0.5])
        if self.bias:
            val = self.w[self.vars[self.X][1][(k,)]]
        name = self.new_name("FIX")
        mem = self.primitive[self.S][k]
        self.body.append("[%s] %s( %s) = %s;" % (name, self.X, mem, num(val) if val >= 0 else "0 - " + num(-val)))
        j = self.vars[self.X][1][(k,)]
        self.sc.defs.append((0, j, lambda v, val=val: val))
        self.fixed_cols.add(j)
        self.add_row(name, lambda v, j=j, val=val: (v[j], val, abs(v[j]) + abs(val)), "=")

    def row_total(self):
        """[TOTAL] @SUM( S( I): X( I)) = TOT, TOT computed in CALC from data."""
        free = [m for m in self.sets[self.S] if self.vars[self.X][1][m] not in self.fixed_cols
                and self.vars[self.X][1][m] not in self.set_cols]
        if not free:
            return
        cols = [self.vars[self.X][1][m] for m in self.sets[self.S]]
        if self.bias:
            a = self.add_data(self.S, [self.w[j] for j in cols], "WIT")
            self.calc.append("%s = @SUM( %s( I): %s( I));" % (tot_name := self.new_name("TOT"), self.S, a))
            tv = sum(self.data[a])
        else:
            a = self.rand_data(self.S, "mild")
            self.calc.append("%s = @SUM( %s( I): @ABS( %s( I))) + 1;" % (tot_name := self.new_name("TOT"), self.S, a))
            tv = sum(abs(v) for v in self.data[a]) + 1
        tot = tot_name
        name = self.new_name("TOTAL")
        self.body.append("[%s] @SUM( %s( I): %s( I)) = %s;" % (name, self.S, self.X, tot))
        cols = [self.vars[self.X][1][m] for m in self.sets[self.S]]
        dep = self.vars[self.X][1][free[-1]]
        others = [j for j in cols if j != dep]
        self.sc.defs.append((1, dep, lambda v: tv - sum(v[j] for j in others)))
        self.fixed_cols.add(dep)
        self.add_row(name, lambda v: (sum(v[j] for j in cols), tv,
                                      sum(abs(v[j]) for j in cols) + tv), "=")

    # -- domains

    def bounds_x(self):
        """Bounds of X from data: boxes, huge, zero-width, one-sided, free."""
        g = self.rng
        style = g.choice(["box", "box", "huge", "zero", "lower", "upper", "free", "none"])
        self.families.append("bnd_" + style)
        n = len(self.sets[self.S])
        if style in ("box", "huge", "zero"):
            los, ups = [], []
            for _ in range(n):
                if style == "huge":
                    big = g.choice([1e6, 1e7, 1e9])
                    lo, up = g.choice([(-big, big), (0.0, big), (-big, 0.0), (-5.0, big)])
                else:
                    lo = float(g.randint(-6, 3))
                    up = lo + g.choice([0, 0.5, 1, 2, 5, 10]) if style == "box" else lo
                    if style == "zero" and g.random() < 0.5:
                        up = lo + g.choice([0.5, 3])
                los.append(lo)
                ups.append(up)
            lo, up = self.add_data(self.S, los, "LO"), self.add_data(self.S, ups, "UP")
            self.decls.append(("@FOR( %s( I): @BND( %s( I), %s( I), %s( I)));" % (self.S, lo, self.X, up),
                               [("bnd", self.X, lo, up)]))
        elif style == "lower":
            lo = self.add_data(self.S, [float(g.randint(-8, 2)) for _ in range(n)], "LO")
            self.decls.append(("@FOR( %s( I): @FREE( %s( I)));" % (self.S, self.X), [("free", self.X)]))
            name = self.new_name("LOW")
            self.body.append("@FOR( %s( I): [%s] %s( I) >= %s( I));" % (self.S, name, self.X, lo))
            for k, m in enumerate(self.sets[self.S]):
                j, b = self.vars[self.X][1][m], self.data[lo][k]
                self.row_lo[j] = b
                self.add_row("%s(%d)" % (name, k), lambda v, j=j, b=b: (v[j], b, abs(v[j]) + abs(b)), ">=")
        elif style == "upper":
            up = self.add_data(self.S, [float(g.randint(-1, 9)) for _ in range(n)], "UP")
            name = self.new_name("HIGH")
            self.body.append("@FOR( %s( I): [%s] %s( I) <= %s( I));" % (self.S, name, self.X, up))
            for k, m in enumerate(self.sets[self.S]):
                j, b = self.vars[self.X][1][m], self.data[up][k]
                self.row_up[j] = b
                self.add_row("%s(%d)" % (name, k), lambda v, j=j, b=b: (v[j], b, abs(v[j]) + abs(b)), "<=")
        elif style == "free":
            self.decls.append(("@FOR( %s( I): @FREE( %s( I)));" % (self.S, self.X), [("free", self.X)]))
        # Y: always a box (bilinear terms need it to be bounded often), sometimes wide.
        ups = [float(g.choice([0, 1, 2, 3, 10, 1e4])) for _ in self.sets[self.T]]
        los = [0.0 if g.random() < 0.7 else min(u, float(g.randint(-3, 1))) for u in ups]
        lo, up = self.add_data(self.T, los, "LO"), self.add_data(self.T, ups, "UP")
        self.decls.append(("@FOR( %s( J): @BND( %s( J), %s( J), %s( J)));" % (self.T, lo, self.Y, up),
                           [("bnd", self.Y, lo, up)]))

    def integers(self):
        g = self.rng
        r = g.random()
        if r < 0.25:
            self.decls.append(("@FOR( %s( I): @GIN( %s( I)));" % (self.S, self.X), [("gin", self.X)]))
            self.families.append("gin")
        elif r < 0.4:
            # Integer columns picked by data.
            pick = self.add_data(self.S, [float(g.randint(0, 1)) for _ in self.sets[self.S]], "G")
            self.decls.append(("@FOR( %s( I) | %s( I) #EQ# 1: @GIN( %s( I)));" % (self.S, pick, self.X),
                               [("ginif", self.X, pick)]))
            self.families.append("gin_filtered")
        if g.random() < 0.25:
            self.decls.append(("@FOR( %s( J): @BIN( %s( J)));" % (self.T, self.Y), [("bin", self.Y)]))
            self.families.append("bin")

    def special_sets(self):
        """Now and then: semicontinuous, SOS1, SOS2 or cardinality over a column family."""
        g = self.rng
        if g.random() > 0.3:
            return
        kind = g.choice(["SEMIC", "SOS1", "SOS2", "CARD"])
        self.families.append("set_" + kind)
        u = self.add_var(self.S, "U")
        cols = [self.vars[u][1][m] for m in self.sets[self.S]]
        self.set_cols.update(cols)
        if kind == "SEMIC":
            lo = self.add_data(self.S, [float(g.choice([0, 1, 2, 5])) for _ in cols], "SL")
            up = self.add_data(self.S, [self.data[lo][k] + g.choice([0, 1, 4, 20]) for k in range(len(cols))], "SU")
            self.body.append("@FOR( %s( I): @SEMIC( %s( I), %s( I), %s( I)));" % (self.S, lo, u, up))
            for k, j in enumerate(cols):
                self.sc.semic.append((j, self.data[lo][k], self.data[up][k]))
        else:
            up = self.add_data(self.S, [float(g.choice([1, 3, 10])) for _ in cols], "SU")
            self.decls.append(("@FOR( %s( I): @BND( 0, %s( I), %s( I)));" % (self.S, u, up),
                               [("bndc", u, 0.0, up)]))
            label = self.new_name("L")
            if kind == "CARD":
                n = g.randint(1, max(1, len(cols) - 1))
                self.body.append("@FOR( %s( I): @CARD( '%s', %s( I)));" % (self.S, label, u))
                self.body.append("@CARD( '%s', %d);" % (label, n))
                self.sc.card.append((cols, n))
            else:
                self.body.append("@FOR( %s( I): @%s( '%s', %s( I)));" % (self.S, kind, label, u))
                self.sc.sos.append((1 if kind == "SOS1" else 2, cols))
        # The set columns meet the rest: a total they must reach and a price each.
        need = self.new_name("NEED")
        cell = [float(g.choice([0, 1, 2.5, 4, 30]))]
        self.scalars.append((need, cell))
        self.need_cells.append((cell, kind, cols))
        name = self.new_name("REACH")
        self.body.append("[%s] @SUM( %s( I): %s( I)) >= %s;" % (name, self.S, u, need))
        self.add_row(name, lambda v: (sum(v[j] for j in cols), cell[0],
                                      sum(abs(v[j]) for j in cols) + cell[0]), ">=")
        c = self.rand_data(self.S)
        cs = self.data[c]
        curved = g.random() < 0.5
        if curved:
            text = "@SUM( %s( I): %s( I) * %s( I) * %s( I))" % (self.S, c, u, u)
            f = lambda v: sum(cs[k] * v[j] * v[j] for k, j in enumerate(cols))
        else:
            text = "@SUM( %s( I): %s( I) * %s( I))" % (self.S, c, u)
            f = lambda v: sum(cs[k] * v[j] for k, j in enumerate(cols))
        self.extra_obj.append((text, f))

    # -- the whole model

    def build(self):
        g = self.rng
        self.scalars = []
        self.extra_obj = []
        self.fixed_cols = set()
        self.set_cols = set()
        self.quot_cols = set()
        self.need_cells = []
        self.exp_args = []
        self.row_lo, self.row_up = {}, {}
        self.S = self.primitive_set("S", "A", g.choice([1, 2, 2, 3, 3, 4, 5, 6]))
        self.T = self.primitive_set("T", "B", g.choice([1, 2, 3, 4]))
        ns, nt = len(self.sets[self.S]), len(self.sets[self.T])
        # A derived set over S x T: dense, filtered by data, or listed by a condition on order.
        style = g.choice(["dense", "data", "order"])
        self.families.append("pairs_" + style)
        if style == "dense":
            members = [(i, j) for i in range(ns) for j in range(nt)]
            cond = ""
        elif style == "data":
            gate = self.rand_data(self.S, base="GATE")
            if all(v <= 0 for v in self.data[gate]):
                self.data[gate][0] = 1.0
            members = [(i, j) for i in range(ns) for j in range(nt) if self.data[gate][i] > 0]
            cond = " | %s( &1) #GT# 0" % gate
        else:
            members = [(i, j) for i in range(ns) for j in range(nt) if i >= j]
            cond = " | &1 #GE# &2"
            if not members:
                members, cond = [(i, j) for i in range(ns) for j in range(nt)], ""
        self.P = self.derived_set("P", ["S", "T"], members, cond)
        rmem = [(i, k) for i in range(ns) for k in range(ns) if i <= k]
        self.R = self.derived_set("R", ["S", "S"], rmem, " | &1 #LE# &2")
        self.X = self.add_var(self.S, "X")
        self.Y = self.add_var(self.T, "Y")
        self.bias = g.random() < 0.8
        self.bounds_x()
        self.integers()
        self.special_sets()
        self.apply_decls()
        self.witness()
        self.witness_sets()
        # Rows: two or three families.
        for kind in g.sample(["cap", "bilin", "circle", "curve", "define", "fix", "total", "cap"],
                             g.randint(1, 3)):
            self.families.append("row_" + kind)
            getattr(self, "row_" + kind)()
        obj = self.objective()
        if self.extra_obj:
            # Defined and set columns join the objective on the same side as its sense.
            extra = " + ".join(t for t, _ in self.extra_obj)
            funcs = [f for _, f in self.extra_obj]
            base = self.sc.obj
            sign = -1.0 if self.sc.sense == "MAX" else 1.0
            self.sc.obj = lambda v: base(v) + sign * sum(f(v) for f in funcs)
            obj = obj[:-1] + " + " + extra + ";"
        self.apply_decls()
        # Fixed columns first, then totals, then the columns defined from them.
        self.sc.defs = [(j, f) for _, j, f in sorted(self.sc.defs, key=lambda d: d[0])]
        self.sc.pole = bool(self.quot_cols) and any(
            self.sc.lo[j] <= -0.5e-3 or self.sc.lo[j] == -INF for j in self.quot_cols)
        # An exponential whose argument can pass 700 leaves the range of doubles: its
        # values are finite in exact arithmetic, but a solver may rightly call it unbounded.
        self.sc.pole = self.sc.pole or any(
            abs(d) * max(abs(self.sc.lo[j]), abs(self.sc.up[j])) > 700 for d, j in self.exp_args)
        return obj

    def apply_decls(self):
        """Bounds and types in declaration order, as zolma takes them."""
        for _, acts in self.decls:
            for act in acts:
                kind, attr = act[0], act[1]
                setname, cols = self.vars[attr]
                for k, m in enumerate(self.sets[setname]):
                    j = cols[m]
                    if kind == "free":
                        self.sc.request(j, -INF, INF)
                    elif kind == "bnd":
                        self.sc.request(j, self.data[act[2]][k], self.data[act[3]][k])
                    elif kind == "bndc":
                        self.sc.request(j, act[2], self.data[act[3]][k])
                    elif kind == "gin":
                        self.sc.integer[j] = True
                    elif kind == "ginif":
                        if self.data[act[2]][k] == 1:
                            self.sc.integer[j] = True
                    elif kind == "bin":
                        self.sc.integer[j] = True
                        self.sc.request(j, 0.0, 1.0)

    def text(self, obj, glob, timlim):
        out = ["! setglobal case %d, families %s;" % (self.case, " ".join(self.families)), "MODEL:", "SETS:"]
        for name in self.primitive:
            attrs = self.attrs[name]
            out.append("  %s%s;" % (name, (": " + ", ".join(attrs)) if attrs else ""))
        for name, decl in self.setdecl:
            attrs = self.attrs[name]
            out.append("  %s%s;" % (decl, (": " + ", ".join(attrs)) if attrs else ""))
        out.append("ENDSETS")
        out.append("DATA:")
        for name, members in self.primitive.items():
            out.append("  %s = %s;" % (name, " ".join(members)))
        for name, vals in self.data.items():
            out.append("  %s = %s;" % (name, data_lines(vals)))
        for name, val in self.scalars:
            out.append("  %s = %s;" % (name, num(val[0] if isinstance(val, list) else val)))
        out.append("ENDDATA")
        if self.calc:
            out.append("CALC:")
            out.extend("  " + line for line in self.calc)
            out.append("ENDCALC")
        out.append(obj)
        out.extend(self.body)
        out.extend(t for t, _ in self.decls)
        out.append("DATA:")
        for name in self.outputs:
            setname = self.vars[name][0]
            out.append("  @TEXT() = @WRITEFOR( %s( I): 'V %s ', I, ' ', @FORMAT( %s( I), '.17g'), @NEWLINE( 1));"
                       % (setname, name, name))
        out.append("ENDDATA")
        out.append("END")
        out.append("SET TERSEO 1")
        out.append("SET TIMLIM %d" % timlim)
        if glob:
            out.append("SET GLOBAL 1")
        out.append("GO")
        out.append("QUIT")
        return "\n".join(out) + "\n"


def _fpow(a, p):
    if a < 0:
        raise ValueError("fractional power of a negative number")
    return a ** p


def _lin_row(terms, rhs):
    def row(v):
        s = sum(a * v[j] for a, j in terms)
        return s, rhs, sum(abs(a * v[j]) for a, j in terms) + abs(rhs)
    return row


# ----------------------------------------------------------------------------------------
# The search for feasible points


class Search:
    def __init__(self, sc, rng, budget):
        self.sc = sc
        self.rng = rng
        self.budget = budget
        defined = {j for j, _ in sc.defs}
        self.free = [j for j in range(len(sc.names)) if j not in defined]
        self.best = None        # (objective, point)
        self.evals = 0

    def box(self, j):
        lo, up = self.sc.lo[j], self.sc.up[j]
        span = self.rng.choice([3.0, 10.0, 1e3, 1e6])
        lo = lo if lo > -HUGE_BOUND else (min(up, 0.0) - span if up < HUGE_BOUND else -span)
        up = up if up < HUGE_BOUND else max(lo, 0.0) + span
        return lo, up

    def complete(self, free_vals):
        """The full point: free columns as given (set conditions made to hold), then the
        columns that equality rows define, in the order the rows define them."""
        x = [0.0] * len(self.sc.names)
        for j, v in zip(self.free, free_vals):
            x[j] = v
        self.project(x)
        try:
            for j, f in self.sc.defs:
                x[j] = f(x)
        except (ValueError, ZeroDivisionError, OverflowError):
            return None
        return x

    def project(self, x):
        rng = self.rng
        for j, lo, up in self.sc.semic:
            if 0 < x[j] < lo:
                x[j] = lo if x[j] > lo / 2 else 0.0
        for kind, cols in self.sc.sos:
            nz = [k for k, j in enumerate(cols) if x[j] != 0]
            if kind == 1 and len(nz) > 1:
                keep = max(nz, key=lambda k: abs(x[cols[k]]))
                for k in nz:
                    if k != keep:
                        x[cols[k]] = 0.0
            if kind == 2 and len(nz) > 2 or (kind == 2 and len(nz) == 2 and nz[1] - nz[0] != 1):
                keep = max(nz, key=lambda k: abs(x[cols[k]]))
                pair = {keep, keep + 1 if keep + 1 < len(cols) and (keep == 0 or rng.random() < 0.5) else keep - 1}
                for k in nz:
                    if k not in pair:
                        x[cols[k]] = 0.0
        for cols, n in self.sc.card:
            order = sorted(cols, key=lambda j: -abs(x[j]))
            for j in order[n:]:
                x[j] = 0.0

    def value(self, free_vals):
        """(merit, objective, violation, point)."""
        self.evals += 1
        x = self.complete(free_vals)
        if x is None:
            return None
        r = self.sc.evaluate(x)
        if r is None:
            return None
        f, viol = r
        if viol == 0.0 and (self.best is None or f < self.best[0]):
            self.best = (f, x)
        return f, viol, x

    def snap(self, j, v):
        lo, up = self.sc.lo[j], self.sc.up[j]
        if self.sc.integer[j]:
            v = round(v)
            if v < lo:
                v = math.ceil(lo - 1e-9)
            if v > up:
                v = math.floor(up + 1e-9)
        return min(max(v, lo), up)

    def random_point(self):
        vals = []
        for j in self.free:
            lo, up = self.box(j)
            r = self.rng.random()
            if r < 0.15:
                v = lo
            elif r < 0.3:
                v = up
            elif r < 0.4:
                v = 0.0
            else:
                v = self.rng.uniform(lo, up)
            vals.append(self.snap(j, v))
        return vals

    def enumerate_ints(self):
        """Every combination of the free integer columns when there are few."""
        ints = [k for k, j in enumerate(self.free) if self.sc.integer[j]]
        ranges = []
        total = 1
        for k in ints:
            j = self.free[k]
            lo, up = self.sc.lo[j], self.sc.up[j]
            if lo < -50 or up > 50:
                return []
            r = list(range(math.ceil(lo - 1e-9), math.floor(up + 1e-9) + 1))
            total *= max(1, len(r))
            ranges.append(r)
            if total > 3000:
                return []
        combos = [[]]
        for r in ranges:
            combos = [c + [v] for c in combos for v in r]
        points = []
        for c in combos:
            base = self.random_point()
            for k, v in zip(ints, c):
                base[k] = float(v)
            points.append(base)
        return points

    def merit(self, r):
        f, viol, _ = r
        return (0 if viol == 0.0 else 1, viol if viol > 0.0 else f)

    def compass(self, start):
        """A compass search: feasible points move to lower objectives, infeasible ones to
        smaller violations; integer columns step by whole units."""
        cur = list(start)
        rc = self.value(cur)
        if rc is None:
            return
        step = [max(1.0, abs(v)) * 0.25 for v in cur]
        for _ in range(60):
            if self.evals > self.budget:
                return
            improved = False
            for k, j in enumerate(self.free):
                for sgn in (1, -1):
                    trial = list(cur)
                    d = step[k] if not self.sc.integer[j] else max(1.0, round(step[k]))
                    trial[k] = self.snap(j, cur[k] + sgn * d)
                    if trial[k] == cur[k]:
                        continue
                    rt = self.value(trial)
                    if rt is not None and self.merit(rt) < self.merit(rc):
                        cur, rc = trial, rt
                        improved = True
                        break
            if not improved:
                step = [s * 0.3 for s in step]
                if max(step, default=0) < 1e-9:
                    return

    def run(self):
        pool = []
        for p in self.enumerate_ints():
            r = self.value(p)
            if r is not None:
                pool.append((self.merit(r), p))
        n_rand = max(300, self.budget // 3 - len(pool))
        for _ in range(n_rand):
            p = self.random_point()
            r = self.value(p)
            if r is not None:
                pool.append((self.merit(r), p))
        pool.sort(key=lambda t: t[0])
        starts = [p for _, p in pool[:8]] + [p for _, p in self.rng.sample(pool, min(4, len(pool)))]
        for p in starts:
            if self.evals > self.budget:
                break
            self.compass(p)
        if self.best is not None:
            # Polish the best point found once more.
            self.compass([self.best[1][j] for j in self.free])
        return self.best


# ----------------------------------------------------------------------------------------
# Running zolma and reading its answer


def run_zolma(zolma, text, cpu_limit, workdir):
    path = os.path.join(workdir, "model.zm")
    with open(path, "w") as fh:
        fh.write(text)

    def limit():
        resource.setrlimit(resource.RLIMIT_CPU, (cpu_limit, cpu_limit + 1))
        os.setsid()
    with open(path) as fin:
        proc = subprocess.Popen([zolma], stdin=fin, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                cwd=workdir, preexec_fn=limit)
    # A stuck process that uses no CPU is stopped by wall time, generously.
    timer = threading.Timer(cpu_limit * 8 + 60, lambda: os.killpg(proc.pid, signal.SIGKILL))
    timer.start()
    try:
        out = proc.stdout.read()
        _, status, usage = os.wait4(proc.pid, 0)
    finally:
        timer.cancel()
        proc.stdout.close()
    proc.returncode = 0
    rc = -os.WTERMSIG(status) if os.WIFSIGNALED(status) else os.WEXITSTATUS(status)
    return rc, out.decode("latin-1"), usage.ru_utime + usage.ru_stime


STATUS = [("Global optimal solution found.", "global"),
          ("Local optimal solution found.", "local"),
          ("Feasible solution found.", "feasible"),
          ("No feasible solution found.", "infeasible"),
          ("Unbounded solution.", "unbounded"),
          ("Solution is locally infeasible", "localinf")]


def parse(out):
    status = None
    for text, key in STATUS:
        if text in out:
            status = key
            break
    m = re.search(r"Objective value:\s+(\S+)", out)
    obj = float(m.group(1)) if m else None
    values = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[0] == "V":
            try:
                values[(parts[1], int(parts[2]))] = float(parts[3])
            except ValueError:
                pass
    errors = re.findall(r"\[Error Code:\s*(\d+)\]", out)
    return status, obj, values, errors


# ----------------------------------------------------------------------------------------
# Judging one case


def point_from(gen, values):
    x = []
    for name in gen.sc.names:
        attr, m = name
        key = (attr, m[0] + 1)
        if key not in values:
            return None
        x.append(values[key])
    return x


def report_violation(sc, x):
    """The largest violation of zolma's point, relative (rows to their terms' size)."""
    worst, where = 0.0, ""
    for name, row, sense in sc.rows:
        try:
            lhs, rhs, mag = row(x)
        except (ValueError, ZeroDivisionError, OverflowError):
            return INF, name + " undefined"
        d = lhs - rhs
        v = max(0.0, d) if sense == "<=" else max(0.0, -d) if sense == ">=" else abs(d)
        v /= max(1.0, mag, max(abs(t) for t in x) if x else 1.0)
        if v > worst:
            worst, where = v, "row %s: %.17g %s %.17g" % (name, lhs, sense, rhs)
    for j, xv in enumerate(x):
        scale = max(1.0, abs(xv))
        v = max((sc.lo[j] - xv) / scale, (xv - sc.up[j]) / scale)
        if v > worst:
            worst, where = v, "bound of %s%s: %.17g not in [%g, %g]" % (sc.names[j][0], sc.names[j][1], xv, sc.lo[j], sc.up[j])
        if sc.integer[j] and abs(xv - round(xv)) > worst:
            worst, where = abs(xv - round(xv)), "integer %s%s = %.17g" % (sc.names[j][0], sc.names[j][1], xv)
    sv = sc.set_violation([v if abs(v) > 1e-6 else 0.0 for v in x])
    if sv > worst:
        worst, where = sv, "set condition"
    return worst, where


def finite_box(sc, search):
    return all(sc.lo[j] > -HUGE_BOUND and sc.up[j] < HUGE_BOUND for j in search.free)


CPU_SEEN = [0.0]            # the most CPU seconds one run took (in this process)


def judge(args, case, glob, workdir):
    gen = Gen(args.seed, case)
    obj = gen.build()
    text = gen.text(obj, glob, args.timlim)
    sc = gen.sc
    rc, out, cpu = run_zolma(args.zolma, text, args.timeout, workdir)
    if rc in (-signal.SIGXCPU, -signal.SIGKILL) or cpu > args.timeout:
        # The machine is loaded: run again with four times the time before it counts.
        rc, out, cpu = run_zolma(args.zolma, text, args.timeout * 4, workdir)
        if rc in (-signal.SIGXCPU, -signal.SIGKILL) or cpu > args.timeout * 4:
            return "finding", "no answer within %d CPU seconds (TIMLIM %d)" % (args.timeout * 4, args.timlim), text, out
    CPU_SEEN[0] = max(CPU_SEEN[0], cpu)
    if rc != 0:
        return "finding", "zolma ended with code %d" % rc, text, out
    status, zobj, values, errors = parse(out)
    search = Search(sc, random.Random(case * 7 + 1), args.budget)
    if status is None:
        if "90" in errors:
            return "ok", "time limit without a point GLOBAL %d" % glob, text, out
        if "69" in errors:
            # A function evaluated outside its domain (a fractional power of a negative
            # number, a pole) where the solver stepped: an error, not a claim about the model.
            return "ok", "message 69 (undefined arithmetic) GLOBAL %d" % glob, text, out
        if "173" in errors:
            # Numbers of 1e15 or more (data times fixed columns) are refused by design.
            return "ok", "message 173 (numbers too large) GLOBAL %d" % glob, text, out
        if not errors:
            return "finding", "no solver status in the output", text, out
        if set(errors) - {"205"} == {"193"}:
            # No status at all is a finding when the model has a point whose objective is
            # a number; when every point found overflows an exponential it is the answer
            # such models get (no claim is made).
            best = search.run()
            if best is not None:
                pt = " ".join("%s%s=%.17g" % (n[0], n[1], v) for n, v in zip(sc.names, best[1]))
                return "finding", "no solver status, only message 193 GLOBAL %d, a feasible point (objective %.10g): %s" % (
                    glob, best[0] * (-1 if sc.sense == "MAX" else 1), pt), text, out
            return "ok", "message 193 alone GLOBAL %d, no feasible point with a finite objective seen" % glob, text, out
        best = search.run()
        if best is not None:
            pt = " ".join("%s%s=%.17g" % (n[0], n[1], v) for n, v in zip(sc.names, best[1]))
            return "finding", "message %s refuses a model with a feasible point (objective %.10g): %s" % (
                ",".join(errors), best[0] * (-1 if sc.sense == "MAX" else 1), pt), text, out
        return "ok", "message %s GLOBAL %d, no feasible point seen" % (",".join(errors), glob), text, out
    best = search.run()
    tag = "%s GLOBAL %d" % (status, glob)
    sign = -1.0 if sc.sense == "MAX" else 1.0
    if status in ("global", "local", "feasible"):
        x = point_from(gen, values)
        sc.strict[0] = False
        if x is None:
            return "finding", tag + ": no point written by the output operations", text, out
        worst, where = report_violation(sc, x)
        if worst > REPORT_TOL:
            return "finding", "%s: the point breaks %s (%.3g relative)" % (tag, where, worst), text, out
        try:
            fx = sc.obj(x)
        except (ValueError, ZeroDivisionError, OverflowError):
            return "finding", tag + ": the objective is undefined at the point", text, out
        finally:
            sc.strict[0] = True
        if zobj is not None and abs(sign * zobj - fx) > 1e-5 * max(1.0, abs(fx)) + 1e-6:
            return "finding", "%s: objective printed %.10g, at the point %.10g" % (tag, zobj, sign * fx), text, out
        if status == "global" and best is not None:
            gap = fx - best[0]
            if gap > 2e-5 * max(1.0, abs(fx)) + 1e-6:
                pt = " ".join("%s%s=%.17g" % (n[0], n[1], v) for n, v in zip(sc.names, best[1]))
                return "finding", "%s: objective %.10g, a feasible point gives %.10g: %s" % (
                    tag, sign * fx, sign * best[0], pt), text, out
        return "ok", tag, text, out
    if status == "infeasible":
        if best is not None:
            pt = " ".join("%s%s=%.17g" % (n[0], n[1], v) for n, v in zip(sc.names, best[1]))
            return "finding", "%s: a feasible point (objective %.10g): %s" % (tag, sign * best[0], pt), text, out
        return "ok", tag, text, out
    if status == "unbounded":
        if finite_box(sc, search) and not sc.pole:
            return "finding", tag + ": every column lies in a finite box", text, out
        return "ok", tag, text, out
    return "ok", tag, text, out


def run_case(args, case):
    verdicts = []
    workdir = tempfile.mkdtemp(prefix="setglobal-")
    try:
        globs = [1] if case % 3 else [1, 0]
        for glob in globs:
            try:
                verdict, why, text, out = judge(args, case, glob, workdir)
            except Exception as exc:  # a fault of this script is reported, not hidden
                verdict, why, text, out = "script", "%s: %s" % (type(exc).__name__, exc), "", ""
            verdicts.append((case, glob, verdict, why, text, out, CPU_SEEN[0]))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    return verdicts


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--zolma", default="build/src/zolma")
    ap.add_argument("--count", type=int, default=100)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--first", type=int, default=0, help="number of the first case")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--timeout", type=int, default=20, help="CPU seconds a run may take")
    ap.add_argument("--timlim", type=int, default=3, help="TIMLIM given to zolma")
    ap.add_argument("--budget", type=int, default=6000, help="points evaluated per search")
    ap.add_argument("--keep", default=None, help="folder for the models of findings")
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    args.zolma = os.path.abspath(args.zolma)
    jobs = max(1, min(3, args.jobs))
    counts = {}
    findings = []
    most_cpu = 0.0
    cases = range(args.first, args.first + args.count)
    with concurrent.futures.ProcessPoolExecutor(jobs) as ex:
        for verdicts in ex.map(run_case, [args] * len(cases), cases):
            for case, glob, verdict, why, text, out, cpu in verdicts:
                most_cpu = max(most_cpu, cpu)
                key = verdict if verdict != "ok" else why
                counts[key] = counts.get(key, 0) + 1
                if args.verbose or verdict != "ok":
                    print("case %d GLOBAL %d: %s: %s" % (case, glob, verdict, why), flush=True)
                if verdict in ("finding", "script", "error"):
                    findings.append((case, glob, verdict))
                    if args.keep:
                        os.makedirs(args.keep, exist_ok=True)
                        base = os.path.join(args.keep, "case%d_g%d" % (case, glob))
                        with open(base + ".zm", "w") as fh:
                            fh.write(text)
                        with open(base + ".out", "w") as fh:
                            fh.write(why + "\n\n" + out)
    for key in sorted(counts):
        print("%6d  %s" % (counts[key], key))
    bad = [f for f in findings if f[2] != "error"]
    print("%d cases, %d findings; the longest run took %.1f CPU seconds (TIMLIM %d)" % (
        args.count, len(bad), most_cpu, args.timlim))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
