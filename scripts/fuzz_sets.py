#!/usr/bin/env python3
"""Sets run: random small models with SOS1, SOS2, SOS3, cardinality sets and
semicontinuous columns over integer, free, fixed and bounded columns, sent through GO
and DEBUG. A run that dies of a signal (a solver assertion ends the process with
SIGABRT) or outlives its time is a finding: the time is CPU seconds (the machine's
load makes no false hangs), and a run that outlives it is run again with four times as
long; one that then ends counts as slow, not as a finding.

Every answer is checked against one that does not come from zolma. Models whose
columns are all integers in a small box (family "int") are enumerated. The others are
split into the patterns their sets allow (which members may be nonzero, a
semicontinuous column off or on, the SOS3 member at 1): each pattern is a linear or
integer program without sets, written as an LP file and solved by glpsol (integer
columns without a bound kept within +-1e5, or ten times the case's largest number, as
glpsol cannot prove that free integers have no point). The best pattern is the model's optimum; no feasible pattern, no
point; a feasible pattern whose relaxation runs off, an unbounded model.

Each point glpsol gives is checked against its pattern (a wrong one makes the pattern
unknown); over integer boxes past 1e5, and when its point failed, an integer pattern is
solved again without glpsol's presolver and cuts, whose rounding at 1e11 lost optima.

GO: a "Global optimal" value must be the reference optimum, a local or feasible one
no better than it, "No feasible solution" needs a reference without a point,
"unbounded" one that runs off; the point SOLUTION prints must keep every bound,
integrality, set and row and give the objective printed. A library error (other than
2056, numbers too large) is a finding. DEBUG of an
infeasible model: the listed rows and bounds (with every integrality, set and
semicontinuous column, other bounds dropped) must have no point, and dropping any one
of them must leave a point, unless DEBUG said its results are incomplete; a model
with no point must not be called feasible. Code 2080 (the sets have no point by
themselves) needs sets without a point with no row or bound. Family nlint's DEBUG set
is enumerated with the bounds it drops widened to +-WIDE: it must have no point there
(a nonlinear set is irreducible only as far as the local solver tells).

Families (case n takes family n mod the number given):
  int      integer columns in small boxes, enumerated
  mixed    free, fixed, bounded, integer and continuous columns
  unbmem   set members without a finite bound (free or unbounded above)
  genint   sets over general integer columns with wide or no bounds
  sos12    an SOS1 and an SOS2 over the same columns
  semibig  semicontinuous columns with huge bounds (up to 1e12)
  allsets  every kind of set in one model, rows that often leave no point
  infunb   infeasible and unbounded models (free columns, clashing rows)
  semiint  integer semicontinuous columns with fractional lower ends and huge upper
           ends (1e9 to 1e14), rows with fractional right-hand sides just past them
  nlint    integer columns in small boxes with products and squares in the rows and the
           objective, under sets, half the time with SET GLOBAL 1; enumerated
  edges    cardinality 0 (or at least the members' count), sets whose members are all
           fixed, SOS2 over general integers, semicontinuous ranges reaching 0 or below
  nlcont   continuous columns in small boxes with products and squares in inequality
           rows and the objective, under sets, half with SET GLOBAL 1: a claim must not
           be beaten by a point of a grid over the box (each grid point checked exactly)
  wideunb  (only when named) 8 or 9 mostly free columns under a cardinality set over all
           of them and an SOS1 or SOS2 beside it: 257 to 400 choices, more than zolma
           searches one by one, so its search cuts free members to a cap and must tell
           an unbounded model from the point it finds there; GO only (DEBUG over that
           many choices outlives the time limit)
  debugmix (only when named) every kind of set in one model over general integers in wide
           boxes, members without a finite bound, members fixed by a zero-width box (at 0
           or away from it, so a set may be broken by its bounds alone) and semicontinuous
           ranges of width 0; rows that often clash (two rows pulling apart, a row that
           needs two members of an SOS1 on): mostly infeasible, for DEBUG
  debuglp  (only when named) DEBUG alone of linear and integer models, half of them with
           sets: free, boxed, binary and general integer columns, rows that clash (two
           rows pulling apart, a row against one-column rows that hold its columns), the
           terms of each row in a random order and the objective often 0, so that the
           search meets its columns in every order. The listing printed is read back as a
           model of its own (its rows, bound statements, @FREE, @GIN, @SEMIC and set
           statements; a listed column is 0 or more unless @FREE) and must have no point:
           glpsol on it written as an LP file (per pattern of its sets), or enumeration
           when its columns are integers in a small box. When its rows are the model's
           as written (generation substitutes a column that a row fixes out of the
           others), it must also be irreducible as the other families' DEBUG sets are.

    scripts/fuzz_sets.py [--zolma build/src/zolma] [--count 400] [--seed 1]
                         [--family F ...] [--jobs N] [--timeout 30] [--minutes M]
                         [--keep DIR]

Findings are kept in DIR (default build/fuzz-sets/) as case-N.in. --minutes M starts
no case after M minutes. Case N is the same model whatever --jobs is. Exit status 1
on a finding.
"""
import argparse
import itertools
import math
import multiprocessing
import os
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction
import time

import run_env

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FAMILIES = ["int", "mixed", "unbmem", "genint", "sos12", "semibig", "allsets", "infunb", "semiint",
            "nlint", "edges", "nlcont"]
# Families run only when named: the default list stays as it was, so that a case number
# of a run without --family names the same model as before.
NAMED_FAMILIES = ["wideunb", "debugmix", "debuglp"]
# Library codes a case may meet: numbers beyond what the solvers separate (2056).
EXPECTED_CODES = {"2056"}
SETS_ALONE = "2080"  # DEBUG: the sets have no point by themselves
WIDE = 12  # the box a DEBUG set of family nlint is looked through for a point
BOX = 1e5  # integer columns without a bound, for glpsol
GLPSOL_SECONDS = 20
PATTERN_LIMIT = 400


# ---------------------------------------------------------------- the cases

def new_cols(n, integer=False):
    return [{"name": f"X{i + 1}", "lo": 0, "up": None, "int": integer, "free": False}
            for i in range(n)]


def shape_col(rng, c, free=0.3, fixed=0.15, bounded=0.25, integer=0.4):
    r = rng.random()
    if r < free:
        c["free"], c["lo"] = True, None
    elif r < free + fixed:
        c["lo"] = c["up"] = rng.randint(0, 3)  # fixed by its bounds
    elif r < free + fixed + bounded:
        c["lo"], c["up"] = rng.randint(-3, 1), rng.randint(1, 6)
    if rng.random() < integer:
        c["int"] = True


def random_sets(rng, n, kinds, count, semic_range):
    sets, semic = [], {}
    for kind in rng.sample(kinds, min(len(kinds), count)):
        members = rng.sample(range(n), rng.randint(2, n))
        if kind == "SEMIC":
            lo, up = semic_range(rng)
            semic[members[0]] = (lo, up)
        else:
            sets.append((kind, members, rng.randint(1, len(members) - 1)))
    return sets, semic


def small_semic(rng):
    lo = rng.randint(1, 2)
    return lo, lo + rng.randint(0, 3)


def huge_semic(rng):
    lo = rng.choice([1, 2.5, 1e3, 1e6, 1e9])
    return lo, lo * rng.choice([1, 10, 1e3, 1e6]) + rng.choice([0, 1e7, 1e10])


def semiint_case(rng):
    """An integer semicontinuous column X1 = 0 or in [lo, up] with lo fractional and up
    huge, beside small bounded columns: a row X1 + ... >= lo + a fraction needs X1 past
    an integer the small columns cannot make up, so the answer turns on X1's rounding."""
    n = rng.randint(2, 4)
    cols = new_cols(n)
    for c in cols[1:]:
        c["lo"], c["up"] = 0, rng.choice([0.5, 0.5, 1, 2])
        if rng.random() < 0.3:
            c["int"] = True
    cols[0]["int"] = True
    lo = rng.choice([0.5, 2.5, 3, 7.25, 1000, 1000.5, 1e6 + 0.5])
    up = rng.choice([1e9, 1.5e9, 2 ** 31, 1e10, 1e11, 1e12, 1e13, 1e14])
    semic = {0: (lo, up)}
    sets = []
    if n > 2 and rng.random() < 0.3:
        members = rng.sample(range(n), rng.randint(2, n))
        sets = [(rng.choice(["SOS1", "CARD"]), members, 1)]
    lead = [1] + [rng.choice([1, 1, 2, -1]) for _ in range(n - 1)]
    rows = [(lead, rng.choice([">=", ">=", "="]), lo + rng.choice([0.2, 0.7, 1.2, 2.6]))]
    if rng.random() < 0.4:
        rows.append(([rng.randint(-2, 3) for _ in range(n)], "<=", rng.choice([1e3, 1e9, 5e11])))
    obj = [1] + [rng.randint(0, 3) for _ in range(n - 1)]
    sense = "MIN"
    if rng.random() < 0.25:  # run X1 to its top
        obj, sense = [1] + [rng.randint(-2, 2) for _ in range(n - 1)], "MAX"
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows, "obj": obj, "sense": sense}


def random_rows(rng, n, count, coefs=(-3, 4), rhs=(-2, 8)):
    rows = []
    for _ in range(count):
        a = [rng.randint(*coefs) for _ in range(n)]
        rows.append((a, rng.choice(["<=", ">=", "="]), rng.randint(*rhs) + rng.choice([0, 0, 0.5])))
    return rows


def quad_terms(rng, n, count):
    """count products a * Xi * Xj (a square when i = j)."""
    return [(rng.choice([-3, -2, -1, 1, 2, 3]), rng.randrange(n), rng.randrange(n)) for _ in range(count)]


def nlint_case(rng):
    """Integer columns in small boxes (some semicontinuous) under sets, with products and
    squares in the rows and the objective, solved by the integer nonlinear search (and
    half the time with the global solver asked for): enumerated."""
    n = rng.randint(2, 4)
    cols = new_cols(n, True)
    for c in cols:
        c["lo"], c["up"] = rng.randint(-2, 1), rng.randint(1, 4)
    sets, semic = random_sets(rng, n, ["SOS1", "SOS2", "SOS3", "CARD", "SEMIC"], rng.randint(1, 3),
                              small_semic)
    rows = random_rows(rng, n, rng.randint(1, 3))
    quad = {i: quad_terms(rng, n, rng.randint(1, 2)) for i in range(len(rows)) if rng.random() < 0.6}
    if rng.random() < 0.7 or not quad:
        quad["obj"] = quad_terms(rng, n, rng.randint(1, 3))
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows, "quad": quad,
            "obj": [rng.randint(-5, 5) for _ in range(n)], "sense": rng.choice(["MIN", "MAX"]),
            "global": rng.random() < 0.5}


def nlcont_case(rng):
    """Continuous columns in small boxes under sets, products and squares in inequality
    rows and the objective (half the time with the global solver): no reference optimum,
    but a grid of points, each checked exactly, that a claim must not be beaten by."""
    n = rng.randint(2, 3)
    cols = new_cols(n)
    for c in cols:
        c["lo"], c["up"] = rng.randint(-3, 0), rng.randint(1, 3)
    sets, semic = random_sets(rng, n, ["SOS1", "SOS2", "CARD", "SEMIC"], rng.randint(1, 2), small_semic)
    rows = [(a, rng.choice(["<=", ">="]), rhs) for a, _, rhs in random_rows(rng, n, rng.randint(1, 2))]
    quad = {i: quad_terms(rng, n, rng.randint(1, 2)) for i in range(len(rows)) if rng.random() < 0.7}
    quad["obj"] = quad_terms(rng, n, rng.randint(1, 2))
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows, "quad": quad, "grid": True,
            "obj": [rng.randint(-5, 5) for _ in range(n)], "sense": rng.choice(["MIN", "MAX"]),
            "global": rng.random() < 0.5}


GRID = 24  # steps of a column's box in family nlcont's grid


def grid_best(case, rows=None, bounds=None):
    """The best objective over a grid of the box (bounds: (lo, up) per column, by
    default its own; 0 always among the values), or None when no grid point keeps the
    rows and the sets."""
    rows = range(len(case["rows"])) if rows is None else rows
    bounds = bounds or [(c["lo"], c["up"]) for c in case["cols"]]
    values = []
    for j, (lo, up) in enumerate(bounds):
        lo, up = case["semic"].get(j, (lo, up))
        values.append(sorted({0.0} | {lo + (up - lo) * k / GRID for k in range(GRID + 1)}))
    best, sign = None, 1 if case["sense"] == "MIN" else -1
    for x in itertools.product(*values):
        if keeps_sets(case, x) and all(holds(case["rows"][i][1], activity(case, i, x), case["rows"][i][2])
                                       for i in rows):
            value = activity(case, "obj", x)
            if best is None or sign * value < sign * best:
                best = value
    return best


def judge_grid(out, case):
    """A claim that a grid point beats: a proven optimum worse than a point, or "no
    point" where there is one."""
    status, value = claimed(out)
    best = grid_best(case)
    if best is None or status not in ("opt", "inf", "unb"):
        return None
    if status != "opt":
        return f"called {status}, but a grid point with objective {best} keeps everything"
    sign = 1 if case["sense"] == "MIN" else -1
    if value is not None and sign * (best - value) < -1e-6 * max(1.0, abs(value)):
        return f"optimum {value} claimed, a grid point gives {best}"
    return None


def edge_semic(rng):
    """Ranges that reach 0 or lie below it: 0 or [-3, -1] differs from [-3, -1]'s hull."""
    return rng.choice([(0, 3), (0, 0), (-3, -1), (-2, 5), (-4, 0), (-1.5, 2.5), (1, 1), (2, 6)])


def edges_case(rng):
    """Sets at their edges: cardinality 0 or at least the members' count, a set whose
    members are all fixed by their bounds, SOS2 over general integer columns,
    semicontinuous ranges reaching 0 or below it."""
    n = rng.randint(2, 5)
    cols = new_cols(n)
    for c in cols:
        shape_col(rng, c, free=0.25, fixed=0.1, bounded=0.35, integer=0.5)
    sets, semic = random_sets(rng, n, ["SOS1", "SOS2", "SOS3", "CARD", "SEMIC"], rng.randint(1, 3),
                              edge_semic)
    sets = [(k, m, rng.choice([0, 0, len(m), len(m) + 1, card]) if k == "CARD" else card)
            for k, m, card in sets]
    if rng.random() < 0.3:  # every member of one set fixed
        kind, members, card = sets[0] if sets else ("SOS1", rng.sample(range(n), 2), 1)
        for j in members:
            if j not in semic:
                cols[j].update(free=False, lo=rng.choice([0, 0, 1, 2]))
                cols[j]["up"] = cols[j]["lo"]
        sets = sets or [(kind, members, card)]
    if rng.random() < 0.3:  # an SOS2 over general integers
        members = rng.sample(range(n), rng.randint(2, n))
        for j in members:
            cols[j]["int"] = True
            if not cols[j]["free"] and cols[j]["lo"] != cols[j]["up"]:
                cols[j]["lo"], cols[j]["up"] = rng.randint(-6, 0), rng.choice([3, 9, 40])
        sets.append(("SOS2", members, 1))
    rows = random_rows(rng, n, rng.randint(1, 3), rhs=(-6, 8))
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows,
            "obj": [rng.randint(-5, 5) for _ in range(n)], "sense": rng.choice(["MIN", "MAX"])}


# (columns, cardinality, kind and members of the second set): each gives 257 to 400 choices.
WIDE_SHAPES = [(9, 4, "SOS1", 3), (8, 3, "SOS1", 5), (8, 4, "SOS1", 5), (8, 4, "SOS2", 5),
               (9, 4, "SOS2", 4), (8, 3, "SOS2", 6)]


def wide_case(rng):
    """Many choices over free members (family wideunb)."""
    n, card, kind, size = rng.choice(WIDE_SHAPES)
    cols = new_cols(n)
    for c in cols:
        shape_col(rng, c, free=0.55, fixed=0.05, bounded=0.15, integer=0.4)
        if not c["free"]:
            c["lo"] = min(c["lo"], 0)  # every column is a member: 0 within its bounds
    members = list(range(n))
    rng.shuffle(members)
    sets = [("CARD", members, card), (kind, rng.sample(range(n), size), 1)]
    rows = random_rows(rng, n, rng.randint(1, 3), rhs=(-6, 8))
    for a, _, _ in rows:  # sparser rows: rays along a few members
        for j in range(n):
            if rng.random() < 0.4:
                a[j] = 0
    obj = [rng.randint(-5, 5) if rng.random() < 0.6 else 0 for _ in range(n)]
    return {"cols": cols, "sets": sets, "semic": {}, "rows": rows, "obj": obj,
            "sense": rng.choice(["MIN", "MAX"]), "go_only": True}


def mix_semic(rng):
    """Semicontinuous ranges, some of width 0 (the column is 0 or that one value)."""
    lo = rng.choice([1, 2, 0.5, 3])
    return lo, lo + rng.choice([0, 0, 1, 4])


def debugmix_case(rng):
    """Every kind of set in one model (family debugmix): general integer columns in wide
    boxes, members without a finite bound, members fixed by a zero-width box, and rows
    that often leave no point."""
    n = rng.randint(3, 6)
    cols = new_cols(n)
    for c in cols:
        # Set members need 0 within their bounds (an SOS3 member 1 as well), else the
        # model is refused (message 277): bounds away from 0 come now and then only.
        shape = rng.choice(["free", "above", "wideint", "zero", "box", "box"] + ["fixed"] * (rng.random() < 0.2))
        if shape == "free":
            c["free"], c["lo"] = True, None
        elif shape == "above":
            c["lo"] = rng.choice([-2, 0, 0])  # no upper bound
        elif shape == "wideint":
            c["lo"], c["up"], c["int"] = rng.randint(-30, 0), rng.randint(5, 60), True
        elif shape in ("zero", "fixed"):
            c["lo"] = c["up"] = 0 if shape == "zero" else rng.choice([-2, 1, 1, 3])
        else:
            c["lo"], c["up"] = rng.randint(-3, 0), rng.randint(1, 6)
        if shape != "wideint" and rng.random() < 0.4:
            c["int"] = True
    sets, semic = random_sets(rng, n, ["SOS1", "SOS2", "SOS3", "CARD", "SEMIC"], rng.randint(3, 5),
                              mix_semic)
    for kind, members, _ in sets:
        for j in members:
            up = cols[j]["up"]
            if kind == "SOS3" and up is not None and up < 1 and rng.random() < 0.75:
                cols[j]["up"] = 1  # most SOS3 members may take 1
    rows = random_rows(rng, n, rng.randint(1, 3), rhs=(-4, 10))
    pull = rng.random()
    if pull < 0.4:  # two rows that pull apart
        a = rows[0][0]
        rows[0] = (a, ">=", rows[0][2])
        rows.append(([-v for v in a], ">=", -rows[0][2] + rng.randint(1, 3)))
    elif pull < 0.7:
        sos1 = [m for k, m, _ in sets if k in ("SOS1", "SOS3")]
        if sos1:  # two members of one SOS1 (or SOS3) held away from 0
            i, j = rng.sample(sos1[0], 2)
            for k in (i, j):
                a = [0] * n
                a[k] = rng.choice([1, -1])
                rows.append((a, ">=" if a[k] > 0 else "<=", a[k] * rng.choice([0.5, 1, 2])))
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows,
            "obj": [rng.randint(-5, 5) for _ in range(n)], "sense": rng.choice(["MIN", "MAX"])}


def debuglp_col(rng, c):
    shape = rng.choice(["plain", "plain", "free", "free", "box", "lower", "bin", "gin"])
    if shape == "free":
        c["free"], c["lo"] = True, None
    elif shape == "box":
        c["lo"], c["up"] = rng.randint(-4, 2), rng.randint(2, 8)
    elif shape == "lower":
        c["lo"] = rng.randint(-5, 3)
    elif shape == "bin":
        c["lo"], c["up"], c["int"], c["bin"] = 0, 1, True, True
    elif shape == "gin":
        c["lo"], c["up"], c["int"] = rng.randint(-6, 0), rng.randint(3, 12), True
    if shape in ("plain", "free", "lower") and rng.random() < 0.3:
        c["int"] = True


def debuglp_case(rng):
    """Family debuglp: a linear or integer model, half of them with sets, whose rows
    often clash, with the terms of each row in a random order."""
    n = rng.randint(3, 6)
    cols = new_cols(n)
    for c in cols:
        debuglp_col(rng, c)
    sets, semic = [], {}
    if rng.random() < 0.5:
        sets, semic = random_sets(rng, n, ["SOS1", "SOS2", "SOS3", "CARD", "SEMIC"], rng.randint(1, 3),
                                  small_semic)
        for kind, members, _ in sets:  # members must allow 0 (an SOS3 member 1 too)
            for j in members:
                c = cols[j]
                if c["lo"] is not None and c["lo"] > 0:
                    c["lo"] = 0
                if kind == "SOS3" and c["up"] is not None and c["up"] < 1:
                    c["up"] = 1
    rows = random_rows(rng, n, rng.randint(1, 3), rhs=(-6, 10))
    rows = [(a if any(a) else [1] + a[1:], rel, rhs) for a, rel, rhs in rows]
    pull = rng.random()
    if pull < 0.4:  # two rows that pull apart
        a = rows[0][0]
        rows[0] = (a, ">=", rows[0][2])
        rows.append(([-v for v in a], ">=", -rows[0][2] + rng.randint(1, 3)))
    elif pull < 0.8:  # a row against one-column rows that hold its columns
        some = rng.sample(range(n), rng.randint(1, n))
        a = [rng.choice([1, 1, 2, -3]) if j in some else 0 for j in range(n)]
        rows.append((a, "<=", rng.randint(-3, 2)))
        for j in some:
            b = [0] * n
            b[j] = 1
            rows.append((b, ">=", rng.randint(1, 14)) if a[j] > 0 else (b, "<=", rng.randint(0, 3)))
    rng.shuffle(rows)
    order = [rng.sample(range(n), n) for _ in range(len(rows) + 1)]
    obj = [rng.randint(-5, 5) for _ in range(n)] if rng.random() < 0.6 else [0] * n
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows, "obj": obj, "order": order,
            "sense": rng.choice(["MIN", "MAX"]), "debug_only": True}


def make_case(rng, family):
    if family == "debuglp":
        return debuglp_case(rng)
    if family == "wideunb":
        return wide_case(rng)
    if family == "debugmix":
        return debugmix_case(rng)
    if family == "semiint":
        return semiint_case(rng)
    if family == "nlint":
        return nlint_case(rng)
    if family == "edges":
        return edges_case(rng)
    if family == "nlcont":
        return nlcont_case(rng)
    n = rng.randint(2, 4 if family == "int" else 5)
    kinds = ["SOS1", "SOS2", "SOS3", "CARD", "SEMIC"]
    cols = new_cols(n, family == "int")
    semic_range = huge_semic if family == "semibig" else small_semic
    for c in cols:
        if family == "int":
            rng.random()  # drawn as for the other families, so older case numbers hold
            c["lo"], c["up"] = rng.randint(-2, 1), rng.randint(1, 4)
        elif family == "unbmem":
            shape_col(rng, c, free=0.5, fixed=0.05, bounded=0.1)
        elif family == "genint":
            shape_col(rng, c, free=0.3, fixed=0.05, bounded=0.0, integer=1.0)
            if not c["free"] and c["lo"] != c["up"] and rng.random() < 0.5:
                c["lo"], c["up"] = rng.randint(-30, 0), rng.randint(5, 60)
        elif family == "infunb":
            shape_col(rng, c, free=0.6, fixed=0.05, bounded=0.1)
        else:
            shape_col(rng, c)
    if family == "sos12":
        members = rng.sample(range(n), rng.randint(2, n))
        other = members[:] if rng.random() < 0.5 else rng.sample(members, len(members))
        sets = [("SOS1", members, 1), ("SOS2", other, 1)]
        semic = {}
        if rng.random() < 0.4:
            more, semic = random_sets(rng, n, ["CARD", "SEMIC"], 1, semic_range)
            sets += more
    elif family == "allsets":
        sets, semic = random_sets(rng, n, kinds, 5, semic_range)
    elif family in ("unbmem", "genint"):
        sets, semic = random_sets(rng, n, ["SOS1", "SOS2", "CARD", "SEMIC"], rng.randint(1, 3),
                                  semic_range)
    else:
        sets, semic = random_sets(rng, n, kinds, rng.randint(1, 3), semic_range)
    if family == "genint":
        rows = random_rows(rng, n, rng.randint(1, 3), coefs=(-6, 7), rhs=(-10, 30))
    elif family == "allsets":
        rows = random_rows(rng, n, rng.randint(2, 4), rhs=(0, 12))
    elif family == "infunb":
        rows = random_rows(rng, n, rng.randint(1, 3))
        if rng.random() < 0.5:  # two rows that pull apart
            a = rows[0][0]
            rows.append(([-v for v in a], ">=", -rows[0][2] + rng.randint(1, 3)))
            rows[0] = (a, ">=", rows[0][2])
    elif family == "semibig":
        rows = random_rows(rng, n, rng.randint(1, 3), rhs=(-2, 8))
        j = next(iter(semic), 0)
        if rng.random() < 0.5:  # a row that needs the column on
            rows.append(([1 if k == j else 0 for k in range(n)], ">=", rng.choice([0.5, 1, 1e3, 1e8])))
    else:
        rows = random_rows(rng, n, rng.randint(1, 3))
    obj = [rng.randint(-5, 5) for _ in range(n)]
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows, "obj": obj,
            "sense": rng.choice(["MIN", "MAX"])}


def num(v):
    return repr(v) if isinstance(v, int) or v != int(v) or abs(v) >= 1e15 else str(int(v))


def model_text(case):
    cols = case["cols"]
    names = [c["name"] for c in cols]
    quad = case.get("quad", {})

    def products(key):
        return "".join(f" + {a} * {names[i]} * {names[j]}" if i != j else f" + {a} * {names[i]} ^ 2"
                       for a, i, j in quad.get(key, []))

    lines = [f"{case['sense']} = " + " + ".join(f"{a} * {v}" for a, v in zip(case["obj"], names))
             + products("obj") + ";"]
    for i, (coefs, rel, rhs) in enumerate(case["rows"]):
        lines.append(f"[R{i + 1}] " + " + ".join(f"{a} * {v}" for a, v in zip(coefs, names))
                     + products(i) + f" {rel} {num(rhs)};")
    for j, c in enumerate(cols):
        if j in case["semic"]:
            lo, up = case["semic"][j]
            lines.append(f"@SEMIC( {num(lo)}, {c['name']}, {num(up)});")
        elif c["free"]:
            lines.append(f"@FREE( {c['name']});")
        elif c["up"] is not None:
            lines.append(f"@BND( {c['lo']}, {c['name']}, {c['up']});")
        elif c["lo"] != 0:  # a lower bound only (1e30 is no bound)
            lines.append(f"@BND( {c['lo']}, {c['name']}, 1e30);")
        if c["int"]:
            lines.append(f"@GIN( {c['name']});")
    for k, (kind, members, card) in enumerate(case["sets"]):
        tag = f"S{k}"
        fn = "CARD" if kind == "CARD" else kind
        lines += [f"@{fn}( '{tag}', {names[j]});" for j in members]
        if kind == "CARD":
            lines.append(f"@CARD( '{tag}', {card});")
    return "MODEL:\n" + "\n".join(lines) + "\nEND\n"


def debuglp_text(case):
    """Family debuglp's model: terms in each row's own order, zero terms left out."""
    names = [c["name"] for c in case["cols"]]

    def terms(coefs, order):
        parts = [f"{a} * {names[j]}" for j in order for a in [coefs[j]] if a]
        return " + ".join(parts) if parts else "0"

    lines = [f"{case['sense']} = {terms(case['obj'], case['order'][-1])};"]
    for i, (coefs, rel, rhs) in enumerate(case["rows"]):
        lines.append(f"[R{i + 1}] {terms(coefs, case['order'][i])} {rel} {num(rhs)};")
    for j, c in enumerate(case["cols"]):
        if j in case["semic"]:
            lo, up = case["semic"][j]
            lines.append(f"@SEMIC( {num(lo)}, {c['name']}, {num(up)});")
        elif c.get("bin"):
            lines.append(f"@BIN( {c['name']});")
            continue
        elif c["free"]:
            lines.append(f"@FREE( {c['name']});")
        elif c["up"] is not None:
            lines.append(f"@BND( {c['lo']}, {c['name']}, {c['up']});")
        elif c["lo"] != 0:
            lines.append(f"@BND( {c['lo']}, {c['name']}, 1e30);")
        if c["int"]:
            lines.append(f"@GIN( {c['name']});")
    for k, (kind, members, card) in enumerate(case["sets"]):
        lines += [f"@{kind}( 'S{k}', {names[j]});" for j in members]
        if kind == "CARD":
            lines.append(f"@CARD( 'S{k}', {card});")
    return "MODEL:\n" + "\n".join(lines) + "\nEND\n"


NUMBER = r"-?\d+(?:\.\d*)?(?:[eE][+-]?\d+)?"


def listing_model(out):
    """The DEBUG listing read back as a model of its own (a case), or None when nothing
    was listed. Each listed column is 0 or more unless @FREE; a bound statement narrows
    it; @GIN, @SEMIC and the set statements as in a model."""
    at = out.find("Constraints and bounds that cause an infeasibility")
    if at < 0:
        return None
    text = out[at:].split("\n: ", 1)[0]
    statements, current = [], ""
    for line in text.split("\n"):
        body = line.strip()
        if body.startswith("[Error Code"):
            continue
        if current or body.startswith("[") or body.startswith("@") or re.match(r"^[A-Z_][A-Z0-9_]* [<>]=", body):
            current += " " + body
            if current.rstrip().endswith(";"):
                statements.append(current.replace(" ", "").rstrip(";"))
                current = ""
    names, cols = {}, []

    def col(name):
        if name not in names:
            names[name] = len(cols)
            cols.append({"name": name, "lo": 0, "up": None, "int": False, "free": False})
        return names[name]

    rows, bounds, sets, semic, cards, row_names = [], [], {}, {}, {}, []
    for st in statements:
        if st.startswith("["):
            body = st[st.index("]") + 1:]
            lhs, rel, rhs = re.match(r"^(.*?)(<=|>=|=)(%s)$" % NUMBER, body).groups()
            terms = {}
            for sign, coef, name in re.findall(r"([+-]?)(?:(\d+(?:\.\d*)?(?:[eE][+-]?\d+)?)\*)?([A-Z_][A-Z0-9_]*)", lhs):
                v = float(coef) if coef else 1.0
                j = col(name)
                terms[j] = terms.get(j, 0.0) + (-v if sign == "-" else v)
            rows.append((terms, rel, float(rhs)))
            row_names.append(st[1:st.index("]")])
        elif st.startswith("@FREE("):
            j = col(st[6:-1])
            cols[j]["free"] = True
        elif st.startswith("@GIN("):
            cols[col(st[5:-1])]["int"] = True
        elif st.startswith("@SEMIC("):
            lo, name, up = st[7:-1].split(",")
            semic[col(name)] = (float(lo), float(up))
        elif re.match(r"^@(SOS[123]|CARD)\(", st):
            kind, label, member = re.match(r"^@(\w+)\('([^']*)',(.*)\)$", st).groups()
            if re.fullmatch(NUMBER, member):
                cards[label] = int(float(member))
            else:
                sets.setdefault(label, (kind, []))[1].append(col(member))
        else:
            name, op, v = re.match(r"^([A-Z_][A-Z0-9_]*)(>=|<=)(%s)$" % NUMBER, st).groups()
            bounds.append((col(name), op, float(v)))
    for c in cols:
        if c["free"]:
            c["lo"] = None
    for j, op, v in bounds:
        c = cols[j]
        if op == ">=":
            c["lo"] = v if c["lo"] is None else max(c["lo"], v)
        else:
            c["up"] = v if c["up"] is None else min(c["up"], v)
    for c in cols:
        c["free"] = c["lo"] is None
        for key in ("lo", "up"):
            if c[key] is not None and c[key] == int(c[key]):
                c[key] = int(c[key])
    dense = [([terms.get(j, 0) for j in range(len(cols))], rel, rhs) for terms, rel, rhs in rows]
    dense = [([int(a) if a == int(a) else a for a in coefs], rel, int(rhs) if rhs == int(rhs) else rhs)
             for coefs, rel, rhs in dense]
    set_list = [(kind, members, cards.get(label, len(members))) for label, (kind, members) in sets.items()]
    return {"cols": cols, "rows": dense, "sets": set_list, "semic": semic, "obj": [0] * len(cols),
            "sense": "MIN", "row_names": row_names}


def rows_as_written(case, out):
    """Whether every listed row is the case's row of its name, term for term (a row
    that generation changed, a fixed column substituted out of it, is not)."""
    rebuilt = listing_model(out)
    if rebuilt is None:
        return True
    names = [c["name"] for c in case["cols"]]
    for name, (coefs, rel, rhs) in zip(rebuilt["row_names"], rebuilt["rows"]):
        k = int(name[1:]) - 1 if re.fullmatch(r"R\d+", name) else -1
        if not 0 <= k < len(case["rows"]):
            return False
        own, own_rel, own_rhs = case["rows"][k]
        listed = {c["name"]: a for c, a in zip(rebuilt["cols"], coefs) if a}
        if listed != {x: a for x, a in zip(names, own) if a} or rel != own_rel or rhs != own_rhs:
            return False
    return True


def small_box(case):
    """The columns' whole-number ranges when all are integers in a box of at most 2e5
    points (an SOS3 member within 0 and 1), else None."""
    sos3 = {j for kind, members, _ in case["sets"] if kind == "SOS3" for j in members}
    bounds = []
    for j, c in enumerate(case["cols"]):
        lo, up = c["lo"], c["up"]
        if j in sos3:
            lo, up = max(0, lo if lo is not None else 0), min(1, up if up is not None else 1)
        if j in case["semic"]:
            lo, up = case["semic"][j]
        if not c["int"] or lo is None or up is None:
            return None
        bounds.append((math.ceil(lo - 1e-9), math.floor(up + 1e-9)))
    size = math.prod(max(0, up - lo + 1) for lo, up in bounds)
    return bounds if size <= 2e5 else None


def judge_listing(out, folder):
    """The listing read back as a model must have no point: a finding or None, and
    whether the listing went unjudged (glpsol gave no answer)."""
    rebuilt = listing_model(out)
    if rebuilt is None or not rebuilt["cols"]:
        return None, False
    if any(isinstance(a, float) for coefs, _, _ in rebuilt["rows"] for a in coefs):
        return "a listed row has a fractional coefficient, which no case has", False
    box = small_box(rebuilt)
    if box is not None:
        answer = "inf" if enumerate_best(rebuilt, bounds=box, first=True) is None else "opt"
        how = "enumeration"
    else:
        answer = reference(rebuilt, own_bounds(rebuilt), range(len(rebuilt["rows"])), False, folder)[0]
        how = "glpsol"
    if answer in ("opt", "unb"):
        return f"the listing read back as a model has a point ({how})", False
    return None, answer == "unknown"


# ---------------------------------------------------------------- enumeration

def keeps_sets(case, x):
    for kind, members, card in case["sets"]:
        nz = [k for k, j in enumerate(members) if x[j] != 0]
        if kind == "SOS1" and len(nz) > 1:
            return False
        if kind == "SOS2" and nz and nz[-1] - nz[0] > 1:
            return False
        if kind == "SOS3" and (any(x[j] not in (0, 1) for j in members) or sum(x[j] for j in members) != 1):
            return False
        if kind == "CARD" and len(nz) > card:
            return False
    return True


def activity(case, key, x):
    """Row key's (or the objective's, key "obj") value at x."""
    coefs = case["obj"] if key == "obj" else case["rows"][key][0]
    return sum(a * v for a, v in zip(coefs, x)) + \
        sum(a * x[i] * x[j] for a, i, j in case.get("quad", {}).get(key, []))


def holds(rel, act, rhs, tol=1e-9):
    return act <= rhs + tol if rel == "<=" else act >= rhs - tol if rel == ">=" else abs(act - rhs) <= tol


def enumerate_best(case, rows=None, bounds=None, first=False):
    """The best objective over the integer box (bounds: each column's (lo, up), by
    default its own), or None when no point keeps the rows (by default all) and the
    sets; first: any point's objective."""
    rows = range(len(case["rows"])) if rows is None else rows
    bounds = bounds or [(c["lo"], c["up"]) for c in case["cols"]]
    ranges = []
    for j, (lo, up) in enumerate(bounds):
        if j in case["semic"]:
            lo, up = case["semic"][j]
            ranges.append(sorted(set([0] + list(range(math.ceil(lo), math.floor(up) + 1)))))
        else:
            ranges.append(range(lo, up + 1))
    best = None
    sign = 1 if case["sense"] == "MIN" else -1
    for x in itertools.product(*ranges):
        if not all(holds(case["rows"][i][1], activity(case, i, x), case["rows"][i][2]) for i in rows):
            continue
        if not keeps_sets(case, x):
            continue
        value = activity(case, "obj", x)
        if first:
            return value
        if best is None or sign * value < sign * best:
            best = value
    return best


# ---------------------------------------------------------------- patterns and glpsol

def own_bounds(case):
    """Each column's lower and upper bound (None: none) as the model gives them."""
    out = []
    for c in case["cols"]:
        out.append((None if c["free"] else c["lo"], c["up"]))
    return out


def set_options(kind, members, card):
    """The member sets a set lets be nonzero (SOS3: the member at 1)."""
    if kind == "SOS1":
        return [frozenset([j]) for j in members]
    if kind == "SOS2":
        if len(members) == 1:
            return [frozenset(members)]
        return [frozenset(members[k:k + 2]) for k in range(len(members) - 1)]
    if kind == "CARD":
        return [frozenset(s) for s in itertools.combinations(members, min(card, len(members)))]
    return [frozenset([j]) for j in members]  # SOS3


def patterns(case, bounds):
    """Each pattern as a list of column domains (lo, up, None for none), or None for a
    column with no value; at most PATTERN_LIMIT patterns (else None)."""
    n = len(case["cols"])
    choices = [set_options(kind, members, card) for kind, members, card in case["sets"]]
    semic = sorted(case["semic"])
    count = math.prod(len(c) for c in choices) * 2 ** len(semic)
    if count > PATTERN_LIMIT:
        return None
    out, seen = [], set()
    for pick in itertools.product(*choices):
        for on in itertools.product([False, True], repeat=len(semic)):
            dom = [list(b) for b in bounds]
            empty = False
            for j, s in zip(semic, on):
                lo, up = case["semic"][j]
                dom[j] = [lo, up] if s else [0, 0]  # own bounds play no part
            for (kind, members, _), allowed in zip(case["sets"], pick):
                for j in members:
                    if kind == "SOS3":
                        v = 1 if j in allowed else 0
                        lo, up = dom[j]
                        if (lo is not None and lo > v) or (up is not None and up < v):
                            empty = True
                        dom[j] = [v, v]
                    elif j not in allowed:
                        lo, up = dom[j]
                        if (lo is not None and lo > 0) or (up is not None and up < 0):
                            empty = True
                        dom[j] = [0, 0]
            key = tuple(tuple(d) for d in dom)
            if empty or key in seen:
                continue
            seen.add(key)
            out.append(dom)
    return out


def lp_file(case, dom, rows, objective, box):
    names = [c["name"] for c in case["cols"]]

    def terms(coefs):
        s = " ".join("%+d %s" % (a, x) for a, x in zip(coefs, names) if a)
        return s or "0 %s" % names[0]

    out = ["Minimize" if case["sense"] == "MIN" else "Maximize"]
    # Every column in the objective, in order (zero terms too), so that glpsol numbers
    # the columns as the case does, whatever order the rows first name them in.
    out.append(" obj: " + " ".join("%+d %s" % (a if objective else 0, x) for a, x in zip(case["obj"], names)))
    out.append("Subject To")
    for i in rows:
        coefs, rel, rhs = case["rows"][i]
        out.append(" r%d: %s %s %r" % (i + 1, terms(coefs), rel, float(rhs)))
    out.append(" zero: 0 %s >= -1" % names[0])
    out.append("Bounds")
    integer = [c["int"] for c in case["cols"]]
    for j, x in enumerate(names):
        lo, up = dom[j]
        if integer[j]:
            lo = math.ceil(lo - 1e-9) if lo is not None else (-box if box else None)
            up = math.floor(up + 1e-9) if up is not None else (box if box else None)
        out.append(" %s <= %s <= %s" % ("-inf" if lo is None else repr(float(lo)), x,
                                         "+inf" if up is None else repr(float(up))))
    ints = [x for x, k in zip(names, integer) if k]
    if ints and box is not False:
        out.append("General")
        out.append(" " + " ".join(ints))
    out.append("End")
    return "\n".join(out) + "\n"


def glpsol(text, folder, check, wide=False, value_of=None):
    """glpsol's word on an LP file: inf, unb, ("opt", value) or unknown. Integer
    programs take its cuts (Gomory's settle 2 X + 2 Y = 3); linear ones its simplex
    without presolving, whose "no dual feasible solution" leaves the question open.
    Every point glpsol gives must pass check (its MIP presolver, over integer bounds of
    1e12, gave X3 = 0.6 for X3 <= 0.5); one that does not makes the answer unknown.
    Over a wide box (integer bounds past 1e6), or when its point failed, the integer
    program is solved again without presolver and cuts (the cuts cut off the optimum
    of 2 X2 - X5 = 5 with X2 in +-1e11); a checked point of either run stands against
    the other's "inf" or worse value."""
    if "\nGeneral\n" not in text:
        return checked(glpsol_run(text, folder, ["--nopresol"]), check, value_of)
    cut = checked(glpsol_run(text, folder, ["--cuts"]), check, value_of)
    if not wide and cut[0] != "unknown":
        return cut
    plain = checked(glpsol_run(text, folder, ["--nointopt"]), check, value_of)
    return best_of(case_sense(text), cut, plain)


def checked(answer, check, value_of=None):
    """glpsol's answer, with a point that fails check made unknown. With value_of the
    objective is taken at the point, exactly: glpsol prints it rounded, and at X3 = 2e10,
    X5 = -20000000002 its -18.5 is the rounding of -18."""
    status, value, x = answer
    if status == "opt" and (x is None or not check(x)):
        return "unknown", None
    if status == "opt" and value_of is not None:
        value = value_of(x)
    return status, value


def case_sense(text):
    return 1 if text.startswith("Minimize") else -1


def best_of(sign, cut, plain):
    """Two runs of one integer program: the better point; "inf" only when the run
    without cuts does not find a point and the run with cuts proves none (or the run
    without cuts proves none); "unb" from either run stands (both run the same
    relaxation)."""
    found = [r for r in (cut, plain) if r[0] == "opt"]
    if found:
        return min(found, key=lambda r: sign * r[1])
    if "unb" in (cut[0], plain[0]):
        return "unb", None
    if plain[0] == "inf" or (cut[0] == "inf" and plain[0] == "unknown"):
        return "inf", None
    return "unknown", None


def glpsol_run(text, folder, options):
    """One run of glpsol: (status, objective, point)."""
    path = os.path.join(folder, "pattern.lp")
    with open(path, "w") as f:
        f.write(text)
    sol, values = path + ".out", path + ".sol"
    for old in (sol, values):
        if os.path.exists(old):
            os.remove(old)
    try:
        run = subprocess.run(["glpsol"] + options + ["--tmlim", str(GLPSOL_SECONDS), "--lp", path,
                              "-o", sol, "-w", values], capture_output=True, text=True,
                             timeout=2 * GLPSOL_SECONDS)
    except subprocess.TimeoutExpired:
        return "unknown", None, None
    log = run.stdout
    if "TIME LIMIT EXCEEDED" in log:
        return "unknown", None, None
    if "NO PRIMAL FEASIBLE SOLUTION" in log or "NO INTEGER FEASIBLE" in log:
        return "inf", None, None
    if "UNBOUNDED" in log:
        return "unb", None, None
    if "OPTIMAL" in log and "SOLUTION FOUND" in log:
        if not os.path.exists(sol) or not os.path.exists(values):  # glpsol could not write
            return "unknown", None, None
        with open(sol) as f:
            found = re.search(r"^Objective:\s+\w+ = (\S+)", f.read(), re.M)
        with open(values) as f:
            # "j col value" from the integer solver, "j col status value dual" from the simplex
            point = {int(j): float(v) for j, v in
                     re.findall(r"^j (\d+) (?:[a-z]+ )?(\S+)", f.read(), re.M)}
        x = [point.get(j + 1) for j in range(len(point))]
        return "opt", float(found.group(1)) if found else 0.0, x
    return "unknown", None, None


def keeps_pattern(case, dom, rows, x):
    """Whether glpsol's point x keeps the pattern: its domains (integer columns whole),
    its rows within 1e-7 of their size (so a row that needs 0.1 more is broken however
    large its terms). The sum is taken exactly, and only the continuous columns' terms
    earn a margin for rounding: integer columns at whole values are exact, and X2 = 1e15,
    X3 = -999999999999992 make 8, not 7.95, however close a rounded sum comes."""
    if len(x) != len(case["cols"]) or None in x:
        return False
    for j, (lo, up) in enumerate(dom):
        v = x[j]
        if (lo is not None and v < lo - 1e-9 * (1 + abs(lo))) or \
           (up is not None and v > up + 1e-9 * (1 + abs(up))):
            return False
        if case["cols"][j]["int"] and abs(v - round(v)) > 1e-9:
            return False
    for i in rows:
        coefs, rel, rhs = case["rows"][i]
        terms = sum(abs(a * v) for j, (a, v) in enumerate(zip(coefs, x)) if not case["cols"][j]["int"])
        act = sum(Fraction(a) * Fraction(v) for a, v in zip(coefs, x))
        if not holds(rel, act, Fraction(rhs), Fraction(1e-7 * (1 + abs(rhs)) + 1e-14 * terms)):
            return False
    return True


def rows_reachable(case, dom, rows):
    """False when a row over integer columns (those fixed by the pattern moved to its
    right-hand side) has no multiple of its coefficients' greatest common divisor within
    its range: 2 X2 + 2 X3 = 3, which no branching over free columns proves."""
    for i in rows:
        coefs, rel, rhs = case["rows"][i]
        g, rest = 0, float(rhs)
        for j, a in enumerate(coefs):
            lo, up = dom[j]
            if a == 0:
                continue
            if lo is not None and lo == up:
                rest -= a * lo
            elif case["cols"][j]["int"]:
                g = math.gcd(g, abs(a))
            else:
                g = None
                break
        if g is None:
            continue
        if g == 0:
            ok = rest >= -1e-9 if rel == "<=" else rest <= 1e-9 if rel == ">=" else abs(rest) <= 1e-9
        else:
            ok = rel != "=" or abs(rest / g - round(rest / g)) <= 1e-9
        if not ok:
            return False
    return True


def box_of(case):
    """The box of integer columns without a bound: well beyond every number of the case
    (a row X1 >= 1e8 moves the integer points out that far)."""
    numbers = [abs(r[2]) for r in case["rows"]] + [abs(v) for lu in case["semic"].values() for v in lu]
    return max(BOX, 10 * max(numbers, default=0))


def pattern_answer(case, dom, rows, objective, folder):
    """One pattern: inf, unb (a point and a relaxation that runs off), ("opt", v) or unknown."""
    if any(lo is not None and up is not None and lo > up + 1e-9 for lo, up in dom):
        return "inf", None
    integer = any(c["int"] for c in case["cols"])
    if integer and not rows_reachable(case, dom, rows):
        return "inf", None
    def check(x):
        return keeps_pattern(case, dom, rows, x)

    value_of = objective_at(case) if objective else None
    relaxed = glpsol(lp_file(case, dom, rows, objective, False), folder, relaxed_point(case, dom, rows), False,
                     value_of)
    if relaxed[0] in ("inf", "unknown") or not integer:
        return relaxed
    box = box_of(case)
    if relaxed[0] == "unb":
        point = glpsol(lp_file(case, dom, rows, False, box), folder, check, box > BOX)
        return ("unb", None) if point[0] == "opt" else point
    return glpsol(lp_file(case, dom, rows, objective, box), folder, check, box > BOX, value_of)


def objective_at(case):
    """The objective at a point, summed exactly."""
    return lambda x: float(sum(Fraction(a) * Fraction(v) for a, v in zip(case["obj"], x)))


def relaxed_point(case, dom, rows):
    """The check of a point of the pattern's relaxation: its integer columns may be
    fractional."""
    relaxed = dict(case, cols=[dict(c, int=False) for c in case["cols"]])
    return lambda x: keeps_pattern(relaxed, dom, rows, x)


def reference(case, bounds, rows, objective, folder):
    """The model (rows and bounds given) by its patterns: inf, unb, ("opt", v), unknown."""
    pats = patterns(case, bounds)
    if pats is None:
        return "unknown", None
    sign = 1 if case["sense"] == "MIN" else -1
    best, unknown = None, False
    for dom in pats:
        status, value = pattern_answer(case, dom, rows, objective, folder)
        if status == "unb" or (status == "opt" and not objective):
            return status, value
        if status == "unknown":
            unknown = True
        elif status == "opt" and (best is None or sign * value < sign * best):
            best = value
    if unknown:
        return "unknown", None
    return ("inf", None) if best is None else ("opt", best)


# ---------------------------------------------------------------- judging

def claimed(out):
    """What the GO report claims: opt (proven), local (a point, optimal or not), inf,
    unb, with the objective value of a point."""
    for text, status in (("Global optimal solution found.", "opt"), ("Local optimal solution found.", "local"),
                         ("Feasible solution found.", "local")):
        if text in out:
            m = re.search(r"Objective value:\s+(\S+)", out)
            return status, float(m.group(1)) if m else None
    if "No feasible solution found" in out:
        return "inf", None
    if "Model is unbounded" in out:
        return "unb", None
    return None, None


def same(a, b):
    return abs(a - b) <= 1e-5 * max(1.0, abs(a), abs(b))


def reference_go(case, family, folder):
    if case.get("grid"):
        return "unknown", None  # judged by judge_grid
    if family in ("int", "nlint"):
        best = enumerate_best(case)
        return ("inf", None) if best is None else ("opt", best)
    return reference(case, own_bounds(case), range(len(case["rows"])), True, folder)


def judge_go(out, want, sense):
    status, value = claimed(out)
    if status is None or want[0] == "unknown":
        return None
    if status == "local" and want[0] == "opt" and value is not None:
        sign = 1 if sense == "MIN" else -1
        if sign * (value - want[1]) < 0 and not same(value, want[1]):
            return f"point with objective {value} claimed, reference optimum {want[1]}"
        return None
    if status == "local" and want[0] != "opt":
        return f"point with objective {value} claimed, reference {want[0]}"
    if status == "opt" and want[0] != "opt":
        return f"optimum {value} claimed, reference {want[0]}"
    if status == "opt" and not same(value, want[1]):
        return f"optimum {value} claimed, reference {want[1]}"
    if status == "inf" and want[0] != "inf":
        return f"called infeasible, reference {want}"
    if status == "unb" and want[0] != "unb":
        return f"called unbounded, reference {want}"
    return None


def printed_point(case, out):
    """The values SOLUTION printed, by column, or None when it printed none."""
    index = {c["name"]: j for j, c in enumerate(case["cols"])}
    x = [None] * len(index)
    for name, value in re.findall(r"^\s+(X\d+)\s+(\S+)\s+\S+\s*$", out, re.M):
        if name in index and x[index[name]] is None:
            try:
                x[index[name]] = float(value)
            except ValueError:
                return None
    return None if None in x else x


def point_fault(case, out):
    """What the point a solved GO reports breaks (printed with 7 digits, so each value
    is known within 1e-6 of its size): a bound, integrality, a semicontinuous range, a
    set, a row, or the objective printed. None when it keeps them all."""
    status, value = claimed(out)
    if status not in ("opt", "local"):
        return None
    x = printed_point(case, out)
    if x is None:
        return "no point printed for a solved model"
    tol = [1e-6 * max(1.0, abs(v)) for v in x]
    for j, c in enumerate(case["cols"]):
        v, t = x[j], tol[j]
        if c["int"] and abs(v - round(v)) > t:
            return f"X{j + 1} = {v} is not a whole number"
        if j in case["semic"]:
            lo, up = case["semic"][j]
            if abs(v) > t and not lo - t <= v <= up + t:
                return f"X{j + 1} = {v} is neither 0 nor in [{lo}, {up}]"
        elif not c["free"] and (v < c["lo"] - t or (c["up"] is not None and v > c["up"] + t)):
            return f"X{j + 1} = {v} is outside its bounds"
    nz = [abs(v) > t for v, t in zip(x, tol)]
    for k, (kind, members, card) in enumerate(case["sets"]):
        on = [i for i, j in enumerate(members) if nz[j]]
        if kind == "SOS1" and len(on) > 1 or kind == "CARD" and len(on) > card or \
           kind == "SOS2" and on and on[-1] - on[0] > 1:
            return f"set S{k} ({kind}) has members {[members[i] + 1 for i in on]} nonzero"
        if kind == "SOS3" and (any(nz[j] and abs(x[j] - 1) > tol[j] for j in members) or len(on) != 1):
            return f"set S{k} (SOS3) is not one member at 1"
    for i, (coefs, rel, rhs) in enumerate(case["rows"]):
        size = 1 + abs(rhs) + sum(abs(a * v) for a, v in zip(coefs, x)) + \
            sum(abs(a * x[p] * x[q]) for a, p, q in case.get("quad", {}).get(i, []))
        if not holds(rel, activity(case, i, x), rhs, 2e-6 * size):
            return f"row R{i + 1} broken at the point printed"
    size = 1 + sum(abs(a * v) for a, v in zip(case["obj"], x)) + \
        sum(abs(a * x[p] * x[q]) for a, p, q in case.get("quad", {}).get("obj", []))
    if value is not None and abs(activity(case, "obj", x) - value) > 2e-6 * size + 1e-6 * abs(value):
        return f"objective {value} printed, {activity(case, 'obj', x)} at the point printed"
    return None


def listed_set(case, out):
    """The DEBUG listing: rows (indexes) and bounds ((column, -1 lower / 1 upper)), or
    None when nothing was listed."""
    marks = [out.find(t) for t in ("Constraints and bounds that cause", "Sufficient Rows:",
                                    "Necessary Rows:", "Sufficient Variable Bounds:",
                                    "Necessary Variable Bounds:")]
    marks = [k for k in marks if k >= 0]
    if not marks:
        return None
    at = min(marks)
    text = out[at:].split("\n: ", 1)[0]
    rows = [int(k) - 1 for k in re.findall(r"^\s+\[R(\d+)\]", text, re.M)]
    index = {c["name"]: j for j, c in enumerate(case["cols"])}
    bounds = []
    for name, op in re.findall(r"^\s+(X\d+) (>=|<=)\s+-?\s*[\d.eE+-]+;", text, re.M):
        bounds.append((index[name], -1 if op == ">=" else 1))
    return rows, bounds


def bounds_kept(case, kept):
    own = own_bounds(case)
    return [(own[j][0] if (j, -1) in kept else None, own[j][1] if (j, 1) in kept else None)
            for j in range(len(case["cols"]))]


def judge_debug(case, out, want, folder):
    found = listed_set(case, out)
    if found is None:
        if "found to be feasible" in out and want[0] == "inf":
            return "called feasible, reference has no point"
        return None
    rows, bounds = found
    if "quad" in case:
        return judge_debug_nl(case, rows, set(bounds))
    answer = reference(case, bounds_kept(case, set(bounds)), rows, False, folder)[0]
    if answer in ("opt", "unb"):
        return f"listed set has a point (rows {rows}, bounds {bounds})"
    if answer == "unknown" or "Results are incomplete" in out:
        return None
    for k in range(len(rows)):
        rest = rows[:k] + rows[k + 1:]
        if reference(case, bounds_kept(case, set(bounds)), rest, False, folder)[0] == "inf":
            return f"listed set is not irreducible: row R{rows[k] + 1} not needed"
    for k in range(len(bounds)):
        rest = set(bounds[:k] + bounds[k + 1:])
        if reference(case, bounds_kept(case, rest), rows, False, folder)[0] == "inf":
            j, kind = bounds[k]
            side = "lower" if kind < 0 else "upper"
            return f"listed set is not irreducible: {side} bound of X{j + 1} not needed"
    return None


def judge_debug_nl(case, rows, kept):
    """A nonlinear set is irreducible only as far as a local solver tells, but must have
    no point: its rows and bounds, other bounds widened to +-WIDE, are enumerated (or
    looked through on a grid)."""
    bounds = [(c["lo"] if (j, -1) in kept else -WIDE, c["up"] if (j, 1) in kept else WIDE)
              for j, c in enumerate(case["cols"])]
    if case.get("grid"):
        found = grid_best(case, rows, bounds) is not None
    else:
        found = enumerate_best(case, rows, bounds, first=True) is not None
    if found:
        return f"listed set has a point (rows {rows}, bounds {sorted(kept)})"
    return None


def judge_sets_alone(case, folder):
    """DEBUG said the sets (with integrality) have no point without any row or bound."""
    if "quad" in case:
        free = [(-WIDE, WIDE)] * len(case["cols"])
        search = grid_best if case.get("grid") else lambda *a: enumerate_best(*a, first=True)
        found = search(case, [], free) is not None
    else:
        found = reference(case, [(None, None)] * len(case["cols"]), [], False, folder)[0] == "opt"
    return "sets alone called infeasible, but they have a point" if found else None


# ---------------------------------------------------------------- runs

def run(zolma, text, timeout):
    try:
        p = run_env.run([zolma], timeout, input=text.encode(), capture_output=True)
    except subprocess.TimeoutExpired:
        return "timeout", ""
    return p.returncode, p.stdout.decode(errors="replace")


def case_of(seed, n, families):
    rng = random.Random(seed * 1000003 + n)
    family = families[n % len(families)]
    return family, make_case(rng, family)


def word(command):
    return "DEBUG" if command.startswith("DEBUG") else "GO"


def one_case(job):
    """Runs case n through GO and DEBUG: its lines of report and its findings."""
    zolma, seed, n, families, timeout, deadline = job
    if deadline is not None and time.time() > deadline:
        return n, None, [], [], 0, False, 0  # past --minutes: the pool had taken it early
    family, case = case_of(seed, n, families)
    lines, findings, slow = [], [], 0
    unjudged = False
    with tempfile.TemporaryDirectory(prefix="fuzz-sets-") as folder:
        debug_only = case.get("debug_only")
        want = ("unknown", None) if debug_only else reference_go(case, family, folder)
        go = ("SET GLOBAL 1\n" if case.get("global") else "") + "TERSE\nGO\nSOLUTION\n"
        commands = ("DEBUG\n",) if debug_only else (go,) if case.get("go_only") else (go, "DEBUG\n")
        for command in commands:
            text = (debuglp_text(case) if debug_only else model_text(case)) + command + "QUIT\n"
            rc, out = run(zolma, text, timeout)
            if rc == "timeout":
                rc, out = run(zolma, text, 4 * timeout)
                if rc != "timeout":
                    slow += 1
                    lines.append(f"case {n} ({family}, {word(command)}): ended when run again (slow)")
            problem = None
            failed = re.search(r"returned the following error code:\s+(\d+)\s+QORDA API routine: (\S+)", out)
            if rc != 0:
                problem = f"exit {rc}"
            elif failed and failed.group(1) == SETS_ALONE and command == "DEBUG\n":
                problem = judge_sets_alone(case, folder)
            elif failed and failed.group(1) not in EXPECTED_CODES:
                problem = f"library error {failed.group(1)} from {failed.group(2)}"
            elif command != "DEBUG\n":
                problem = judge_go(out, want, case["sense"]) or point_fault(case, out)
                if case.get("grid"):
                    problem = problem or judge_grid(out, case)
            elif debug_only:
                # The listing read back has no point; when its rows are the model's as
                # written, it is also irreducible within the model.
                problem, unjudged = judge_listing(out, folder)
                if not problem and rows_as_written(case, out):
                    problem = judge_debug(case, out, want, folder)
                if not problem and listed_set(case, out) is None and "infeasible or unbounded" in out \
                        and reference(case, own_bounds(case), range(len(case["rows"])), False, folder)[0] == "inf":
                    problem = "called feasible, reference has no point"
            else:
                problem = judge_debug(case, out, want, folder)
            if problem:
                findings.append((text, f"case {n} ({family}, {word(command)}): {problem}"))
    return n, family, lines, findings, slow, unjudged if debug_only else want[0] == "unknown", len(commands)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", default=os.path.join(TOP, "build", "src", "zolma"))
    ap.add_argument("--count", type=int, default=400)
    ap.add_argument("--start", type=int, default=0, help="first case number")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--family", nargs="+", default=FAMILIES, choices=FAMILIES + NAMED_FAMILIES)
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=30)
    ap.add_argument("--minutes", type=float, default=None)
    ap.add_argument("--keep", default=os.path.join(TOP, "build", "fuzz-sets"))
    args = ap.parse_args()
    os.makedirs(args.keep, exist_ok=True)
    start = time.time()

    # The pool takes jobs ahead of its workers (hundreds of slow cases), so each case
    # also checks the time when it starts.
    deadline = None if args.minutes is None else start + 60 * args.minutes

    def jobs():
        for n in range(args.start, args.start + args.count):
            if args.minutes is not None and time.time() - start > 60 * args.minutes:
                return
            yield args.zolma, args.seed, n, args.family, args.timeout, deadline

    findings, slow, cases, runs, per_family = 0, 0, 0, 0, {}
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for n, family, lines, found, s, unknown, ran in pool.imap(one_case, jobs()):
            if family is None:
                continue
            cases += 1
            runs += ran
            slow += s
            counts = per_family.setdefault(family, [0, 0, 0])
            counts[0] += 1
            counts[1] += len(found)
            counts[2] += unknown
            for line in lines:
                print(line, flush=True)
            for text, line in found:
                findings += 1
                with open(os.path.join(args.keep, f"case-{n}.in"), "w") as f:
                    f.write(text)
                print(line, flush=True)
    for family in args.family:
        if family in per_family:
            count, found, unknown = per_family[family]
            print(f"  {family}: {count} cases, {found} findings, {unknown} without a reference")
    print(f"{runs} runs of {cases} cases, {findings} findings, {slow} slow runs")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
