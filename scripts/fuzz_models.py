#!/usr/bin/env python3
"""Random models as users write them, solved by zolma's global and local solvers and judged
here against a search of their own.

Each case is drawn from a template of a well-known kind of model (--family):
  pool       pooling and blending, bilinear quality balances, closed pipes, 1e8 boxes
  gibbs      chemical equilibrium, sums of x (g + log(x / total)), lower ends of 0
  facloc     facility location, @MIN over sites of square-root distances, CALC weights
  portfolio  variance, cubic and @ABS terms, short sales, @SEMIC holdings, @CARD
  trig       placements by angles: cosines of differences, @ACOS, @ATAN rows
  ratio      a quotient whose divisor's box holds 0, guarded or not
  funcs      @IF, @SMAX, @SMIN, @ABS, @FLOOR, @MOD, @SIGN, @LOG10, @ACOS, @EXP, powers
             with a column exponent, over integer and binary columns
  bounds     equal bounds, 1e8 boxes, @FREE columns, a linear ray closed or not
  sets       SOS1, cardinality and semicontinuous columns with concave and convex terms
  circles    points spread in a rectangle (the square's optimum is known exactly)
  intpow     powers with a general integer exponent, binaries in exponentials and roots
  dispatch   valve-point costs @ABS( @SIN()), binary commitment or @SEMIC and @CARD
  setmix     two sets and their product, CALC data, bilinear, exp, log, sqrt terms
  edges      @SEMIC with ends 0, equal or 1e8, semicontinuous integers, SOS1 members
             that go negative, a cardinality of 0
  redund     redundancy allocation: @PROD of 1 - q^N with N a general integer
  kinks      funcs' expressions over fractional, 1e6, 1e9, one-sided and free boxes
  linnc      linear rows, a concave, convex-maximized, bilinear or trilinear objective
             over 1e6 to 1e9 boxes; every vertex enumerated here (the optimum when the
             objective is concave and the box bounded)
  nlsets     @SEMIC, @CARD or @SOS1 columns in logarithmic, square or exponential rows,
             a general integer buying capacity, a requirement now and then out of reach
  periods    production over periods, @FOR over two sets with conditions on the period,
             binary setups, a shared nonlinear capacity, demand now and then beyond reach
  pwlsos     a piecewise cost by @SOS2 weights (or a size picked by @SOS3) bounded only by
             their convexity row, breakpoint costs from CALC powers, a @SEMIC column in a
             product or a quotient, a general integer under @LOG, @EXP or ^ in an open box
  domain     columns without an upper bound that the objective wants large, bounded only
             by the domains of roots and logarithms of falling powers (@SQRT( A^X - B),
             @SQRT( X^(-P) - B), @LOG( A^X - B)); the optimum is known, "unbounded" is wrong
  hair       a requirement of logs, squares, roots or a product that the ranges, a set and
             a general integer reach up to a known amount: NEED beyond it by 1e-5 to 1e-3
             (no point: "Global optimal" is a finding) or within it by 1e-7 to 1e-4 (a
             point known here: "No feasible solution found." is a finding); members bounded
             by @BND, @SEMIC or by rows only
Models are written with SETS, DATA (zeros, negatives, 1e6, 1e-7), CALC sections, @FOR
rows and @SUM terms; the same model is rebuilt here as scalar rows from the generator's
own data, never from zolma's output. Everything follows --seed: case N is the same on
every run.

Every case is solved twice, with GLOBAL 1 and GLOBAL 0 (TIMLIM 5 to 10 s, or --timlim),
values printed with 16 digits. The judge:
  - the process must end by itself (no signal, no exit status other than 0), within
    TIMLIM plus 30 s (5 s makes a doubt when it also used more than TIMLIM plus 2 s of
    CPU; a late end on a loaded machine is only counted), without an internal-failure
    message;
  - values that DATA gives (read from the model text here) and that a CALC section
    computes (computed here) must print as such;
  - a point printed under "Global optimal" must hold the rows, bounds, integrality and
    sets (1e-5 of the row's size); one under "Local optimal" (without warning 92) that
    breaks them by 2e-5 is a doubt;
  - "Global optimal", and any printed objective bound, must not be beaten beyond 2e-5
    relative (1e-6 absolute) by a point feasible here to 1e-12 of the row's size: the
    other run's point, grid points (up to three continuous columns), every integer
    choice when they are few, each pattern of the set conditions with a grid over the
    columns it leaves free, random points and a Nelder-Mead and Gauss-Newton polish
    from the best of them; nor may it miss a known optimum;
  - "No feasible solution found." must not meet such a point, and the set DEBUG then
    lists (read back from zolma's listing) must have no point either;
  - "Unbounded" must be met by a feasible point beyond 1e10 in the objective's direction;
    when none is found the case is a doubt (a finding when every column has a finite box
    and the functions have no pole).
Verdicts: ok, finding (model and outputs kept under --keep), doubt (kept, for triage),
generr (the template wrote a model zolma refuses: a fault of this script). The exit
status is 1 when there is a finding or a generr.
"""
import argparse
import concurrent.futures as cf
import itertools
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
import time
from fractions import Fraction

INF = float('inf')
LEXP = 706.893623549172


class Undef(Exception):
    """An operation outside its domain: the point is not a point of the model."""


# ---- the functions of the model language, as the executor defines them ----------------

def zdiv(a, b):
    if b == 0 or (abs(b) < 1 and abs(a) > abs(b) * 1e307):
        raise Undef()
    return a / b


def zpow(a, b):
    if a == 0:
        if b > 0:
            return 0.0
        raise Undef()
    neg = False
    if a < 0:
        r = b - 2 * math.trunc(b / 2)
        if abs(r) == 1:
            neg = True
        elif r != 0:
            raise Undef()
        a = -a
    if abs(b) > 1:
        c = max(a, 1 / a)
        if (c / 4 + 1) * abs(b) / LEXP > 1 and abs(b) * math.log(c) / LEXP > 1:
            if (a > 1 and b > 0) or (a < 1 and b < 0):
                raise Undef()
            return 0.0
    r = a ** b
    return -r if neg else r


def zlog(x):
    if x < 1e-30:
        raise Undef()
    return math.log(x)


def zlog10(x):
    if x < 1e-30:
        raise Undef()
    return math.log10(x)


def zsqrt(x):
    if x < 0:
        raise Undef()
    return math.sqrt(x)


def zexp(x):
    if x >= LEXP:
        raise Undef()
    if x <= -LEXP:
        return 0.0
    return math.exp(x)


def zfloor(x):
    return float(math.trunc(x))


def zmod(a, b):
    if abs(b) < 1e-30:
        raise Undef()
    # fmod is exact; a - b trunc(a/b) loses every digit once a/b passes 2^53 and may
    # then reach any value (a "point" holding @MOD(...) >= 2.1 with a divisor of 0.7).
    return math.fmod(a, b)


def zsign(x):
    return 1.0 if x > 0 else (0.0 if x == 0 else -1.0)


def zacos(x):
    if x > 1 or x < -1:
        raise Undef()
    return math.acos(x)


def zif(c, a, b):
    return a if c != 0 else b


def zsmax(*a):
    return max(a)


def zsmin(*a):
    return min(a)


ENV = dict(zdiv=zdiv, zpow=zpow, zlog=zlog, zlog10=zlog10, zsqrt=zsqrt, zexp=zexp,
           zfloor=zfloor, zmod=zmod, zsign=zsign, zacos=zacos, zif=zif, zsmax=zsmax,
           zsmin=zsmin, sin=math.sin, cos=math.cos, atan=math.atan, abs=abs)


# ---- a case: the model text and its scalar rebuild --------------------------------------

class Case:
    def __init__(self, family):
        self.family = family
        self.text = ''            # model text from MODEL: to END
        self.cols = {}            # name -> [lo, hi, kind 'C'|'I'|'B', semic (l, u) or None]
        self.rows = []            # (label, lhs python, sense, rhs python)
        self.obj = '0'
        self.sense = 'MIN'
        self.sos1 = []            # lists of column names
        self.sos2 = []            # lists of column names, in their order: two neighbours nonzero at most
        self.sos3 = []            # lists of column names: exactly one member 1, the others 0
        self.card = []            # (names, k)
        self.pole = False         # some function has a pole or grows without bound in a box
        self.note = ''
        self.known = None         # an optimum known in closed form
        self.data = {}            # values a CALC section computes, as computed here
        self.points = []          # points the generator knows (vertices), searched from
        self.infeasible = False   # the generator proved that no point exists
        self.undefined = False    # the objective has no value anywhere (a divisor of 0)
        self.feasible = False     # the generator holds a point that meets the rows exactly
        self.unbounded = False    # the generator proved the model unbounded
        self.hair = None          # no point: a row misses its reach by this much of it
        self.bounded = False      # the generator proved the objective bounded

    def col(self, name, lo=0.0, hi=INF, kind='C', semic=None):
        self.cols[norm(name)] = [lo, hi, kind, semic]
        return "v['%s']" % norm(name)

    def row(self, lhs, sense, rhs, label=''):
        self.rows.append((label, lhs, sense, rhs))


def norm(name):
    return name.replace(' ', '').upper()


def fnum(x):
    """A number as a user types it."""
    if x == int(x) and abs(x) < 1e7:
        return str(int(x))
    return repr(float(x)).upper().replace('E+', 'E')


def pnum(x):
    return '(%r)' % float(x)


def box_lines(boxes, kinds):
    """The model lines giving columns X( 1..n) their boxes (lo, hi), INF for none, and
    @GIN for kind 'I' (a column with only a lower bound of 0 needs no line)."""
    lines = []
    for k, (lo, hi) in enumerate(boxes):
        if lo == -INF:
            lines.append('@FREE( X( %d));' % (k + 1))
        elif hi == INF:
            if lo != 0:
                lines.append('@BND( %s, X( %d), 1E30);' % (fnum(lo), k + 1))
        else:
            lines.append('@BND( %s, X( %d), %s);' % (fnum(lo), k + 1, fnum(hi)))
        if kinds[k] == 'I':
            lines.append('@GIN( X( %d));' % (k + 1))
    return lines


def pick_data(rng, lo, hi, special=0.25):
    """A data value; now and then 0, a negative, 1e6 or 1e-7."""
    if rng.random() < special:
        return rng.choice([0.0, 0.0, -abs(rng.uniform(lo, hi)), 1e6, 1e-7, 1.0])
    return round(rng.uniform(lo, hi), rng.choice([0, 1, 2]))


def names(prefix, n):
    return ['%s%d' % (prefix, i + 1) for i in range(n)]


def data_list(vals):
    return ' '.join(fnum(v) for v in vals)


# ---- families ----------------------------------------------------------------------------

def fam_pool(rng):
    c = Case('pool')
    cr = names('C', rng.randint(2, 4))
    pl = names('P', rng.randint(1, 2))
    pr = names('J', rng.randint(1, 3))
    cost = [pick_data(rng, 3, 16, 0.15) for _ in cr]
    qual = [round(rng.uniform(0.5, 4), 1) for _ in cr]
    price = [pick_data(rng, 6, 20, 0.15) for _ in pr]
    dem = [rng.choice([0, 50, 100, 200, 300, 1e6]) for _ in pr]
    lim = [round(rng.uniform(0.5, 3.5), 1) for _ in pr]
    pipe = [[1 if rng.random() < 0.75 else 0 for _ in pl] for _ in cr]
    route = [[1 if rng.random() < 0.35 else 0 for _ in pr] for _ in cr]
    qlo, qhi = sorted([round(rng.uniform(0.5, 4), 1) for _ in range(2)])
    if rng.random() < 0.15:
        qhi = qlo
    cap = rng.choice([1000, 1000, 1e8])
    t = ['MODEL:', 'SETS:', '  CRUDES: COST, QUAL;', '  POOLS: Q;',
         '  PRODUCTS: PRICE, DEMAND, LIMIT;', '  FEEDS( CRUDES, POOLS): PIPE, FEED;',
         '  DRAWS( POOLS, PRODUCTS): DRAW;', '  BYPASS( CRUDES, PRODUCTS): ROUTE, DIRECT;',
         'ENDSETS', 'DATA:',
         '  CRUDES = %s;' % ' '.join(cr), '  COST = %s;' % data_list(cost),
         '  QUAL = %s;' % data_list(qual), '  POOLS = %s;' % ' '.join(pl),
         '  PRODUCTS = %s;' % ' '.join(pr), '  PRICE = %s;' % data_list(price),
         '  DEMAND = %s;' % data_list(dem), '  LIMIT = %s;' % data_list(lim),
         '  PIPE = %s;' % data_list(sum(pipe, [])), '  ROUTE = %s;' % data_list(sum(route, [])),
         '  QLO = %s; QHI = %s; CAP = %s;' % (fnum(qlo), fnum(qhi), fnum(cap)),
         'ENDDATA',
         'MAX = @SUM( PRODUCTS( J): PRICE( J) * (@SUM( POOLS( P): DRAW( P, J)) + @SUM( CRUDES( I): DIRECT( I, J))))',
         '    - @SUM( CRUDES( I): COST( I) * (@SUM( POOLS( P): FEED( I, P)) + @SUM( PRODUCTS( J): DIRECT( I, J))));',
         '@FOR( POOLS( P):',
         '  [BALANCE] @SUM( CRUDES( I): FEED( I, P)) = @SUM( PRODUCTS( J): DRAW( P, J));',
         '  [MIXING] @SUM( CRUDES( I): QUAL( I) * FEED( I, P)) = Q( P) * @SUM( PRODUCTS( J): DRAW( P, J));',
         '  @BND( QLO, Q( P), QHI));',
         '@FOR( PRODUCTS( J):',
         '  [SOLD] @SUM( POOLS( P): DRAW( P, J)) + @SUM( CRUDES( I): DIRECT( I, J)) <= DEMAND( J);',
         '  [QCAP] @SUM( POOLS( P): Q( P) * DRAW( P, J)) + @SUM( CRUDES( I): QUAL( I) * DIRECT( I, J))',
         '       <= LIMIT( J) * (@SUM( POOLS( P): DRAW( P, J)) + @SUM( CRUDES( I): DIRECT( I, J))));',
         '@FOR( FEEDS( I, P): @BND( 0, FEED( I, P), CAP * PIPE( I, P)));',
         '@FOR( BYPASS( I, J): @BND( 0, DIRECT( I, J), CAP * ROUTE( I, J)));',
         'END']
    c.text = '\n'.join(t)
    F = {(i, p): c.col('FEED( %s, %s)' % (i, p), 0, cap * pipe[a][b])
         for a, i in enumerate(cr) for b, p in enumerate(pl)}
    D = {(i, j): c.col('DIRECT( %s, %s)' % (i, j), 0, cap * route[a][b])
         for a, i in enumerate(cr) for b, j in enumerate(pr)}
    W = {(p, j): c.col('DRAW( %s, %s)' % (p, j)) for p in pl for j in pr}
    Q = {p: c.col('Q( %s)' % p, qlo, qhi) for p in pl}
    sold = {j: '(%s)' % '+'.join([W[p, j] for p in pl] + [D[i, j] for i in cr]) for j in pr}
    bought = {i: '(%s)' % '+'.join([F[i, p] for p in pl] + [D[i, j] for j in pr]) for i in cr}
    c.obj = '+'.join('%s*%s' % (pnum(price[b]), sold[j]) for b, j in enumerate(pr)) + '-(' + \
        '+'.join('%s*%s' % (pnum(cost[a]), bought[i]) for a, i in enumerate(cr)) + ')'
    c.sense = 'MAX'
    for p in pl:
        drawn = '(%s)' % '+'.join(W[p, j] for j in pr)
        c.row('+'.join(F[i, p] for i in cr), '=', drawn, 'BALANCE')
        c.row('+'.join('%s*%s' % (pnum(qual[a]), F[i, p]) for a, i in enumerate(cr)), '=',
              '%s*%s' % (Q[p], drawn), 'MIXING')
    for b, j in enumerate(pr):
        c.row(sold[j], '<=', pnum(dem[b]), 'SOLD')
        c.row('+'.join(['%s*%s' % (Q[p], W[p, j]) for p in pl] +
                       ['%s*%s' % (pnum(qual[a]), D[i, j]) for a, i in enumerate(cr)]), '<=',
              '%s*%s' % (pnum(lim[b]), sold[j]), 'QCAP')
    return c


def fam_gibbs(rng):
    c = Case('gibbs')
    sp = names('S', rng.randint(3, 6))
    el = names('E', rng.randint(1, 3))
    g = [round(rng.uniform(-40, 0), 3) for _ in sp]
    if rng.random() < 0.3:
        g[rng.randrange(len(g))] = rng.choice([0.0, 1e6, -1e-7, 5.0])
    cnt = [[rng.choice([0, 0, 1, 1, 2, 3]) for _ in sp] for _ in el]
    for k in range(len(sp)):
        if all(cnt[e][k] == 0 for e in range(len(el))):
            cnt[rng.randrange(len(el))][k] = 1
    mix = [rng.uniform(0, 1) for _ in sp]
    atoms = [round(sum(cnt[e][k] * mix[k] for k in range(len(sp))), 3) for e in range(len(el))]
    if rng.random() < 0.15:
        atoms[rng.randrange(len(el))] = rng.choice([0.0, -1.0])
    lo = rng.choice([1e-12, 1e-7, 1e-3, 0.0])
    hi = rng.choice([2.0, 10.0, 1e6])
    tlo, thi = rng.choice([(0.5, 3), (0.01, 10), (1e-7, 1e6)])
    log_form = rng.choice(['ratio', 'diff'])
    t = ['MODEL:', 'SETS:', '  SPECIES: G, X;', '  ELEMENTS: ATOMS;',
         '  FORMULA( ELEMENTS, SPECIES): COUNT;', 'ENDSETS', 'DATA:',
         '  SPECIES = %s;' % ' '.join(sp), '  G = %s;' % data_list(g),
         '  ELEMENTS = %s;' % ' '.join(el), '  ATOMS = %s;' % data_list(atoms),
         '  COUNT = %s;' % data_list(sum(cnt, [])), 'ENDDATA']
    if log_form == 'ratio':
        t.append('MIN = @SUM( SPECIES( I): X( I) * (G( I) + @LOG( X( I) / TOTAL)));')
    else:
        t.append('MIN = @SUM( SPECIES( I): X( I) * (G( I) + @LOG( X( I)) - @LOG( TOTAL)));')
    t += ['[SUM] TOTAL = @SUM( SPECIES( I): X( I));',
          '@FOR( ELEMENTS( E): [BALANCE] @SUM( SPECIES( I): COUNT( E, I) * X( I)) = ATOMS( E));',
          '@FOR( SPECIES( I): @BND( %s, X( I), %s));' % (fnum(lo), fnum(hi)),
          '@BND( %s, TOTAL, %s);' % (fnum(tlo), fnum(thi)), 'END']
    c.text = '\n'.join(t)
    X = [c.col('X( %s)' % s, lo, hi) for s in sp]
    T = c.col('TOTAL', tlo, thi)
    if log_form == 'ratio':
        c.obj = '+'.join('%s*(%s+zlog(zdiv(%s,%s)))' % (x, pnum(g[k]), x, T) for k, x in enumerate(X))
    else:
        c.obj = '+'.join('%s*(%s+zlog(%s)-zlog(%s))' % (x, pnum(g[k]), x, T) for k, x in enumerate(X))
    c.row(T, '=', '+'.join(X), 'SUM')
    for e in range(len(el)):
        terms = ['%d*%s' % (cnt[e][k], X[k]) for k in range(len(sp)) if cnt[e][k]]
        c.row('+'.join(terms) or '0', '=', pnum(atoms[e]), 'BALANCE')
    c.pole = lo == 0.0
    return c


def fam_facloc(rng):
    c = Case('facloc')
    ku = names('K', rng.randint(3, 6))
    fa = names('F', rng.randint(1, 2))
    a = [pick_data(rng, -5, 10, 0.1) for _ in ku]
    b = [pick_data(rng, -5, 10, 0.1) for _ in ku]
    a = [min(max(x, -1e6), 1e6) for x in a]
    w = [rng.choice([0.0, 1.0, 2.5, 4.0, 1e-7, round(rng.uniform(0.1, 5), 2)]) for _ in ku]
    eps = rng.choice([0.0, 0.0, 1e-7, 0.01, 1.0])
    box = rng.choice(['box', 'box', 'free', 'huge'])
    sep = rng.random() < 0.4
    dsep = round(rng.uniform(0.5, 6), 1)
    calc = rng.random() < 0.5
    t = ['MODEL:', 'SETS:', '  CUST: A, B, W, WN;', '  FAC: X, Y;', 'ENDSETS', 'DATA:',
         '  CUST = %s;' % ' '.join(ku), '  A = %s;' % data_list(a), '  B = %s;' % data_list(b),
         '  W = %s;' % data_list(w), '  FAC = %s;' % ' '.join(fa), '  EPS = %s;' % fnum(eps),
         'ENDDATA']
    tw = sum(w)
    if calc:
        t += ['CALC:', '  TW = @SUM( CUST( K): W( K));',
              '  @FOR( CUST( K): WN( K) = @IF( TW #GT# 0, W( K) / TW, 0));', 'ENDCALC']
        wn = [x / tw if tw > 0 else 0.0 for x in w]
        c.data.update({norm('WN( %s)' % k): x for k, x in zip(ku, wn)})
    else:
        t.insert(t.index('ENDDATA'), '  WN = %s;' % data_list(w))
        wn = w
    t.append('MIN = @SUM( CUST( K): WN( K) * @MIN( FAC( F): @SQRT( (X( F) - A( K))^2 + (Y( F) - B( K))^2 + EPS)));')
    if sep and len(fa) == 2:
        t.append('[SEPARATE] (X( 1) - X( 2))^2 + (Y( 1) - Y( 2))^2 >= %s;' % fnum(dsep * dsep))
    if box == 'box':
        t.append('@FOR( FAC( F): @BND( -10, X( F), 10); @BND( -10, Y( F), 10));')
        lo, hi = -10.0, 10.0
    elif box == 'free':
        t.append('@FOR( FAC( F): @FREE( X( F)); @FREE( Y( F)));')
        lo, hi = -INF, INF
    else:
        t.append('@FOR( FAC( F): @BND( -1E8, X( F), 1E8); @BND( -1E8, Y( F), 1E8));')
        lo, hi = -1e8, 1e8
    t.append('END')
    c.text = '\n'.join(t)
    X = [c.col('X( %s)' % f, lo, hi) for f in fa]
    Y = [c.col('Y( %s)' % f, lo, hi) for f in fa]
    terms = []
    for k in range(len(ku)):
        ds = ['zsqrt((%s-%s)**2+(%s-%s)**2+%s)' % (X[f], pnum(a[k]), Y[f], pnum(b[k]), pnum(eps))
              for f in range(len(fa))]
        terms.append('%s*zsmin(%s)' % (pnum(wn[k]), ','.join(ds)))
    c.obj = '+'.join(terms)
    if sep and len(fa) == 2:
        c.row('(%s-%s)**2+(%s-%s)**2' % (X[0], X[1], Y[0], Y[1]), '>=', pnum(dsep * dsep), 'SEPARATE')
    return c


def fam_portfolio(rng):
    c = Case('portfolio')
    n = rng.randint(3, 6)
    an = names('A', n)
    ret = [pick_data(rng, -0.05, 0.2, 0.15) for _ in an]
    ret = [max(min(r, 1.0), -1.0) for r in ret]
    var = [round(rng.uniform(0.001, 0.09), 4) for _ in an]
    cub = round(rng.uniform(-2, 2), 2)
    tc = rng.choice([0.0, 0.01, 0.05, 0.3])
    w0 = [round(rng.uniform(0, 0.5), 2) for _ in an]
    target = round(rng.uniform(-0.02, max(ret) if rng.random() < 0.85 else 0.2), 3)
    short = rng.random() < 0.3
    semic = not short and rng.random() < 0.5
    card = rng.randint(1, n) if rng.random() < 0.5 else 0
    lo = -0.5 if short else 0.0
    slo, shi = round(rng.uniform(0.02, 0.2), 2), round(rng.uniform(0.3, 1.0), 2)
    t = ['MODEL:', 'SETS:', '  ASSETS: R, V, W0, W;', 'ENDSETS', 'DATA:',
         '  ASSETS = %s;' % ' '.join(an), '  R = %s;' % data_list(ret),
         '  V = %s;' % data_list(var), '  W0 = %s;' % data_list(w0),
         '  CUB = %s; TC = %s; TARGET = %s;' % (fnum(cub), fnum(tc), fnum(target)), 'ENDDATA',
         'MIN = @SUM( ASSETS( I): V( I) * W( I)^2 + CUB * W( I)^3 / 10 + TC * @ABS( W( I) - W0( I)));',
         '[BUDGET] @SUM( ASSETS( I): W( I)) = 1;',
         '[EARN] @SUM( ASSETS( I): R( I) * W( I)) >= TARGET;']
    if short:
        t.append('@FOR( ASSETS( I): @BND( -0.5, W( I), 1));')
    if semic:
        t.append('@FOR( ASSETS( I): @SEMIC( %s, W( I), %s));' % (fnum(slo), fnum(shi)))
    if card:
        t.append("@FOR( ASSETS( I): @CARD( 'HOLD', W( I)));")
        t.append("@CARD( 'HOLD', %d);" % card)
    t.append('END')
    c.text = '\n'.join(t)
    W = []
    for a in an:
        if semic:
            # a semicontinuous column keeps the box of @SEMIC (its bounds replace others)
            W.append(c.col('W( %s)' % a, 0.0, shi, 'C', (slo, shi)))
        else:
            W.append(c.col('W( %s)' % a, lo, 1.0 if short else INF))
    c.obj = '+'.join('%s*%s**2+%s*zpow(%s,3)/10+%s*abs(%s-%s)' % (pnum(var[k]), W[k], pnum(cub), W[k],
                     pnum(tc), W[k], pnum(w0[k])) for k in range(n))
    c.row('+'.join(W), '=', '1', 'BUDGET')
    c.row('+'.join('%s*%s' % (pnum(ret[k]), W[k]) for k in range(n)), '>=', pnum(target), 'EARN')
    if card:
        c.card.append(([norm('W( %s)' % a) for a in an], card))
    if semic and short:
        c.note = 'semic over short'
    return c


def fam_trig(rng):
    c = Case('trig')
    n = rng.randint(2, 4)
    pts = names('T', n)
    rad = [round(rng.uniform(0.5, 3), 2) for _ in pts]
    wt = [[0.0] * n for _ in pts]
    for i in range(n):
        for j in range(i + 1, n):
            wt[i][j] = rng.choice([0.0, 1.0, -1.0, round(rng.uniform(-3, 3), 2)])
    lin = [pick_data(rng, -2, 2, 0.2) for _ in pts]
    lin = [max(min(x, 10), -10) for x in lin]
    box = rng.choice(['2pi', 'free', 'wide'])
    ymin = round(rng.uniform(-3, 2), 2)
    use_acos = rng.random() < 0.4
    use_atan = rng.random() < 0.4
    t = ['MODEL:', 'SETS:', '  PTS: RAD, L, TH, U;', '  PAIRS( PTS, PTS)| &2 #GT# &1: WT;',
         'ENDSETS', 'DATA:', '  PTS = %s;' % ' '.join(pts), '  RAD = %s;' % data_list(rad),
         '  L = %s;' % data_list(lin)]
    pairs = [(i, j) for i in range(n) for j in range(i + 1, n)]
    t.append('  WT = %s;' % data_list([wt[i][j] for i, j in pairs]))
    t += ['  YMIN = %s;' % fnum(ymin), 'ENDDATA']
    obj = 'MIN = @SUM( PAIRS( I, J): WT( I, J) * RAD( I) * RAD( J) * @COS( TH( I) - TH( J))) + @SUM( PTS( I): L( I) * RAD( I) * @SIN( TH( I)))'
    if use_acos:
        obj += ' + @SUM( PTS( I): @ACOS( U( I)) / 4)'
    t.append(obj + ';')
    t.append('[HEIGHT] @SUM( PTS( I): RAD( I) * @SIN( TH( I))) >= YMIN;')
    if use_acos:
        t.append('@FOR( PTS( I): [LINK] U( I) = @COS( TH( I)) * 0.9; @FREE( U( I)));')
    if use_atan:
        t.append('[SLOPE] @ATAN( @SUM( PTS( I): TH( I)) - 3) <= 0.5;')
    if box == '2pi':
        t.append('@FOR( PTS( I): @BND( 0, TH( I), 6.283185307179586));')
        lo, hi = 0.0, 2 * math.pi
    elif box == 'free':
        t.append('@FOR( PTS( I): @FREE( TH( I)));')
        lo, hi = -INF, INF
    else:
        t.append('@FOR( PTS( I): @BND( -20, TH( I), 20));')
        lo, hi = -20.0, 20.0
    t.append('END')
    c.text = '\n'.join(t)
    TH = [c.col('TH( %s)' % p, lo, hi) for p in pts]
    U = [c.col('U( %s)' % p, -INF, INF) for p in pts] if use_acos else []
    terms = ['%s*cos(%s-%s)' % (pnum(wt[i][j] * rad[i] * rad[j]), TH[i], TH[j]) for i, j in pairs]
    terms += ['%s*sin(%s)' % (pnum(lin[i] * rad[i]), TH[i]) for i in range(n)]
    if use_acos:
        terms += ['zacos(%s)/4' % U[i] for i in range(n)]
        for i in range(n):
            c.row(U[i], '=', 'cos(%s)*0.9' % TH[i], 'LINK')
    c.obj = '+'.join(terms)
    c.row('+'.join('%s*sin(%s)' % (pnum(rad[i]), TH[i]) for i in range(n)), '>=', pnum(ymin), 'HEIGHT')
    if use_atan:
        c.row('atan(%s-3)' % '+'.join(TH), '<=', '0.5', 'SLOPE')
    return c


def fam_ratio(rng):
    c = Case('ratio')
    n = rng.randint(1, 3)
    cols = names('X', n)
    na = [pick_data(rng, -3, 3, 0.2) for _ in cols]
    da = [pick_data(rng, -3, 3, 0.2) for _ in cols]
    na = [max(min(x, 1e3), -1e3) for x in na]
    da = [max(min(x, 1e3), -1e3) for x in da]
    nb = round(rng.uniform(-5, 5), 1)
    db = round(rng.uniform(-5, 5), 1)
    lo = [round(rng.uniform(-4, 1), 1) for _ in cols]
    hi = [l + round(rng.uniform(0, 6), 1) for l in lo]
    guard = rng.choice(['none', 'none', 'pos', 'abs'])
    geps = rng.choice([0.0, 1e-7, 0.1, 1.0])
    sense = rng.choice(['MIN', 'MAX'])
    rowq = rng.random() < 0.3
    t = ['MODEL:', 'SETS:', '  V: NA, DA, LO, HI, X;', 'ENDSETS', 'DATA:',
         '  V = %s;' % ' '.join(cols), '  NA = %s;' % data_list(na), '  DA = %s;' % data_list(da),
         '  LO = %s;' % data_list(lo), '  HI = %s;' % data_list(hi),
         '  NB = %s; DB = %s;' % (fnum(nb), fnum(db)), 'ENDDATA',
         '%s = (@SUM( V( I): NA( I) * X( I)) + NB) / (@SUM( V( I): DA( I) * X( I)) + DB);' % sense,
         '@FOR( V( I): @BND( LO( I), X( I), HI( I)));']
    den = '(%s+%s)' % ('+'.join('%s*%s' % (pnum(da[k]), "v['%s']" % norm('X( %s)' % x)) for k, x in enumerate(cols)), pnum(db))
    if guard == 'pos':
        t.append('[GUARD] @SUM( V( I): DA( I) * X( I)) + DB >= %s;' % fnum(geps))
    elif guard == 'abs':
        t.append('[GUARD] @ABS( @SUM( V( I): DA( I) * X( I)) + DB) >= %s;' % fnum(geps))
    if rowq:
        t.append('[QROW] X( 1) / (X( 1) + 1) <= 0.5;')
    t.append('END')
    c.text = '\n'.join(t)
    X = [c.col('X( %s)' % x, lo[k], hi[k]) for k, x in enumerate(cols)]
    num = '(%s+%s)' % ('+'.join('%s*%s' % (pnum(na[k]), X[k]) for k in range(n)), pnum(nb))
    c.obj = 'zdiv(%s,%s)' % (num, den)
    c.sense = sense
    if guard == 'pos':
        c.row(den, '>=', pnum(geps), 'GUARD')
    elif guard == 'abs':
        c.row('abs(%s)' % den, '>=', pnum(geps), 'GUARD')
    if rowq:
        c.row('zdiv(%s,%s+1)' % (X[0], X[0]), '<=', '0.5', 'QROW')
    c.pole = guard == 'none' or geps == 0.0
    # a divisor whose data are all 0: zolma refuses the model (message 86), rightly
    c.undefined = db == 0 and all(x == 0 for x in da)
    return c


def rand_expr(rng, leaves, depth):
    """A random expression over leaves ((text, python) pairs) with the nonsmooth and
    integer-valued functions of the language; returns (text, python)."""
    if depth <= 0 or rng.random() < 0.25:
        if rng.random() < 0.2:
            k = rng.choice([0.0, 1.0, 2.0, -1.5, 0.5, 3.0, 1e-7])
            return fnum(k), pnum(k)
        return rng.choice(leaves)
    op = rng.choice(['add', 'mul', 'sub', 'abs', 'floor', 'mod', 'sign', 'smax', 'smin',
                     'if', 'log10', 'atan', 'pow', 'sq', 'acos', 'exp'])
    a = rand_expr(rng, leaves, depth - 1)
    if op in ('add', 'mul', 'sub'):
        b = rand_expr(rng, leaves, depth - 1)
        s = {'add': '+', 'mul': '*', 'sub': '-'}[op]
        return '(%s %s %s)' % (a[0], s, b[0]), '(%s%s%s)' % (a[1], s, b[1])
    if op == 'abs':
        return '@ABS( %s)' % a[0], 'abs(%s)' % a[1]
    if op == 'floor':
        return '@FLOOR( %s)' % a[0], 'zfloor(%s)' % a[1]
    if op == 'mod':
        m = rng.choice([2.0, 3.0, 0.7, 1.5])
        return '@MOD( %s, %s)' % (a[0], fnum(m)), 'zmod(%s,%s)' % (a[1], pnum(m))
    if op == 'sign':
        return '@SIGN( %s)' % a[0], 'zsign(%s)' % a[1]
    if op in ('smax', 'smin'):
        b = rand_expr(rng, leaves, depth - 1)
        return '@%s( %s, %s)' % (op.upper(), a[0], b[0]), 'z%s(%s,%s)' % (op, a[1], b[1])
    if op == 'if':
        b = rand_expr(rng, leaves, depth - 1)
        d = rand_expr(rng, leaves, depth - 1)
        rel = rng.choice([('#GT#', '>'), ('#LE#', '<='), ('#EQ#', '==')])
        k = rng.choice([0.0, 1.0, 2.5])
        return ('@IF( %s %s %s, %s, %s)' % (a[0], rel[0], fnum(k), b[0], d[0]),
                'zif(1.0 if %s %s %s else 0.0,%s,%s)' % (a[1], rel[1], pnum(k), b[1], d[1]))
    if op == 'log10':
        return '@LOG10( @ABS( %s) + 1)' % a[0], 'zlog10(abs(%s)+1)' % a[1]
    if op == 'atan':
        return '@ATAN( %s)' % a[0], 'atan(%s)' % a[1]
    if op == 'pow':
        k = rng.choice([2.0, 3.0, 0.5, 1.5])
        return '(@ABS( %s) + 1)^%s' % (a[0], fnum(k)), 'zpow(abs(%s)+1,%s)' % (a[1], pnum(k))
    if op == 'sq':
        return '(%s)^2' % a[0], 'zpow(%s,2)' % a[1]
    if op == 'acos':
        return '@ACOS( @SIN( %s))' % a[0], 'zacos(sin(%s))' % a[1]
    return '@EXP( -@ABS( %s))' % a[0], 'zexp(-abs(%s))' % a[1]


def fam_funcs(rng):
    c = Case('funcs')
    n = rng.randint(2, 4)
    cols = names('X', n)
    kinds = [rng.choice(['C', 'C', 'I', 'B']) for _ in cols]
    lo = [float(rng.randint(-4, 1)) for _ in cols]
    hi = [l + rng.choice([0, 1, 2, 3, 5]) for l in lo]
    for k in range(n):
        if kinds[k] == 'B':
            lo[k], hi[k] = 0.0, 1.0
    t = ['MODEL:', 'SETS:', '  V: LO, HI, X;', 'ENDSETS', 'DATA:',
         '  V = %s;' % ' '.join(cols), '  LO = %s;' % data_list(lo), '  HI = %s;' % data_list(hi),
         'ENDDATA']
    leaves = [('X( %d)' % (k + 1), "v['%s']" % norm('X( %s)' % cols[k])) for k in range(n)]
    expo = rng.random() < 0.4
    if expo:
        # a power whose exponent is a column: base kept positive by the data
        leaves.append(('(%s)^X( %d)' % (fnum(rng.choice([2.0, 0.5, 1.5])), 1), None))
    pl = []
    for tx, py in leaves:
        if py is None:
            base = float(tx[1:tx.index(')')])
            py = 'zpow(%s,%s)' % (pnum(base), "v['%s']" % norm('X( %s)' % cols[0]))
        pl.append((tx, py))
    obj = rand_expr(rng, pl, rng.randint(2, 4))
    sense = rng.choice(['MIN', 'MAX'])
    t.append('%s = %s;' % (sense, obj[0]))
    nrow = rng.randint(0, 2)
    rows = []
    for r in range(nrow):
        e = rand_expr(rng, pl, rng.randint(1, 3))
        rhs = round(rng.uniform(-2, 4), 1)
        s = rng.choice(['<=', '>='])
        t.append('[R%d] %s %s %s;' % (r + 1, e[0], s, fnum(rhs)))
        rows.append((e[1], s, pnum(rhs)))
    t.append('@FOR( V( I): @BND( LO( I), X( I), HI( I)));')
    for k in range(n):
        if kinds[k] == 'I':
            t.append('@GIN( X( %d));' % (k + 1))
        elif kinds[k] == 'B':
            t.append('@BIN( X( %d));' % (k + 1))
    t.append('END')
    c.text = '\n'.join(t)
    for k in range(n):
        c.col('X( %s)' % cols[k], lo[k], hi[k], kinds[k])
    c.obj = obj[1]
    c.sense = sense
    for i, (e, s, r) in enumerate(rows):
        c.row(e, s, r, 'R%d' % (i + 1))
    return c


def fam_bounds(rng):
    c = Case('bounds')
    n = rng.randint(2, 4)
    cols = names('X', n)
    kind = [rng.choice(['fix', 'huge', 'free', 'box', 'box', 'low']) for _ in cols]
    val = [pick_data(rng, -3, 3, 0.3) for _ in cols]
    val = [max(min(x, 1e6), -1e6) for x in val]
    q = [rng.choice([0.0, 1.0, -1.0, 0.5, 2.0]) for _ in cols]
    lin = [round(rng.uniform(-3, 3), 1) for _ in cols]
    ray = rng.random() < 0.5
    t = ['MODEL:', 'SETS:', '  V: Q, C, X;', 'ENDSETS', 'DATA:', '  V = %s;' % ' '.join(cols),
         '  Q = %s;' % data_list(q), '  C = %s;' % data_list(lin), 'ENDDATA']
    obj = 'MIN = @SUM( V( I): Q( I) * X( I)^2 + C( I) * X( I)) + X( 1) * X( 2)'
    pyobj = []
    X = []
    for k in range(n):
        nm = 'X( %s)' % cols[k]
        if kind[k] == 'fix':
            lo = hi = val[k]
            t.append('@BND( %s, X( %d), %s);' % (fnum(lo), k + 1, fnum(hi)))
        elif kind[k] == 'huge':
            lo, hi = -1e8, 1e8
            t.append('@BND( -1E8, X( %d), 1E8);' % (k + 1))
        elif kind[k] == 'free':
            lo, hi = -INF, INF
            t.append('@FREE( X( %d));' % (k + 1))
        elif kind[k] == 'low':
            lo, hi = 0.0, INF
        else:
            lo = round(rng.uniform(-5, 0), 1)
            hi = lo + round(rng.uniform(0, 5), 1)
            t.append('@BND( %s, X( %d), %s);' % (fnum(lo), k + 1, fnum(hi)))
        X.append(c.col(nm, lo, hi))
    for k in range(n):
        pyobj.append('%s*%s**2+%s*%s' % (pnum(q[k]), X[k], pnum(lin[k]), X[k]))
    pyobj.append('%s*%s' % (X[0], X[1]))
    if ray:
        # a linear column Z whose direction the rows may or may not close
        zk = rng.choice(['free', 'low', 'box'])
        zc = rng.choice([-1.0, 1.0, -0.5])
        obj += ' + %s * Z' % fnum(zc)
        pyobj.append('%s*%s' % (pnum(zc), "v['Z']"))
        cap = rng.choice([None, 5.0, 0.0])
        if zk == 'free':
            t.append('@FREE( Z);')
            zlo, zhi = -INF, INF
        elif zk == 'low':
            zlo, zhi = 0.0, INF
        else:
            zlo, zhi = -1e8, 1e8
            t.append('@BND( -1E8, Z, 1E8);')
        c.col('Z', zlo, zhi)
        if cap is not None:
            t.append('[ZCAP] Z - 2 * X( 1) <= %s;' % fnum(cap))
            c.row("v['Z']-2*%s" % X[0], '<=', pnum(cap), 'ZCAP')
        t.append('[ZLOW] Z + X( 2) >= -10;')
        c.row("v['Z']+%s" % X[1], '>=', '-10', 'ZLOW')
    t.insert(t.index('ENDDATA') + 1, obj + ';')
    if rng.random() < 0.5:
        t.append('[ROW] @SUM( V( I): X( I)) <= %s;' % fnum(round(rng.uniform(-2, 10), 1)))
        rv = float(t[-1].split('<=')[1].strip(' ;'))
        c.row('+'.join(X), '<=', pnum(rv), 'ROW')
    t.append('END')
    c.text = '\n'.join(t)
    c.obj = '+'.join(pyobj)
    return c


def fam_sets(rng):
    c = Case('sets')
    n = rng.randint(3, 6)
    it = names('M', n)
    cq = [round(rng.uniform(-1, 2), 2) for _ in it]
    cl = [round(rng.uniform(-6, 2), 1) for _ in it]
    lo = [round(rng.uniform(0.5, 2), 1) for _ in it]
    hi = [l + round(rng.uniform(0, 4), 1) for l in lo]
    if rng.random() < 0.2:
        hi[0] = lo[0]
    need = round(rng.uniform(0, 8), 1)
    mode = rng.choice(['sos1', 'card', 'semic', 'semiccard', 'sos1semic'])
    k = rng.randint(1, max(1, n - 1))
    curve = rng.choice(['sqrt', 'cube', 'log', 'exp'])
    t = ['MODEL:', 'SETS:', '  ITEMS: CQ, CL, LO, HI, X;', 'ENDSETS', 'DATA:',
         '  ITEMS = %s;' % ' '.join(it), '  CQ = %s;' % data_list(cq), '  CL = %s;' % data_list(cl),
         '  LO = %s;' % data_list(lo), '  HI = %s;' % data_list(hi),
         '  NEED = %s; K = %d;' % (fnum(need), k), 'ENDDATA']
    cz = {'sqrt': '@SQRT( X( I))', 'cube': 'X( I)^3 / 5', 'log': '@LOG( 1 + X( I))',
          'exp': '@EXP( X( I) / 3)'}[curve]
    t.append('MIN = @SUM( ITEMS( I): CQ( I) * X( I)^2 + CL( I) * X( I) + %s);' % cz)
    t.append('[DEMAND] @SUM( ITEMS( I): X( I)) >= NEED;')
    semic = 'semic' in mode
    if semic:
        t.append('@FOR( ITEMS( I): @SEMIC( LO( I), X( I), HI( I)));')
    else:
        t.append('@FOR( ITEMS( I): @BND( 0, X( I), HI( I)));')
    if 'sos1' in mode:
        t.append("@FOR( ITEMS( I): @SOS1( 'PICK', X( I)));")
    if 'card' in mode:
        t.append("@FOR( ITEMS( I): @CARD( 'FEW', X( I)));")
        t.append("@CARD( 'FEW', K);")
    t.append('END')
    c.text = '\n'.join(t)
    X = []
    for i in range(n):
        X.append(c.col('X( %s)' % it[i], 0.0, hi[i], 'C', (lo[i], hi[i]) if semic else None))
    pz = {'sqrt': 'zsqrt(%s)', 'cube': 'zpow(%s,3)/5', 'log': 'zlog(1+%s)', 'exp': 'zexp(%s/3)'}[curve]
    c.obj = '+'.join('%s*%s**2+%s*%s+%s' % (pnum(cq[i]), X[i], pnum(cl[i]), X[i], pz % X[i]) for i in range(n))
    c.row('+'.join(X), '>=', pnum(need), 'DEMAND')
    if 'sos1' in mode:
        c.sos1.append([norm('X( %s)' % m) for m in it])
    if 'card' in mode:
        c.card.append(([norm('X( %s)' % m) for m in it], k))
    return c


def fam_circles(rng):
    """Spreading points in a rectangle: the largest least squared distance T. For the
    square the optimum is known (2, 8 - 4 sqrt 3, 1, 1/2 for 2 to 5 points, times the
    side squared); the search here checks the others."""
    c = Case('circles')
    n = rng.randint(2, 5)
    side = rng.choice([1.0, 1.0, 2.0, 0.5, 10.0])
    wid = side if rng.random() < 0.7 else round(side * rng.uniform(0.3, 1.5), 2)
    tfix = rng.random() < 0.15
    tbox = rng.choice([2.0 * side * side + 2 * wid * wid, 1e8])
    t = ['MODEL:', 'SETS:', '  POINTS /1..%d/: X, Y;' % n, 'ENDSETS', 'DATA:',
         '  SIDE = %s; WID = %s;' % (fnum(side), fnum(wid)), 'ENDDATA', 'MAX = T;',
         '@FOR( POINTS( I): @FOR( POINTS( J) | J #GT# I:',
         '  [SPREAD] (X( I) - X( J))^2 + (Y( I) - Y( J))^2 >= T));',
         '@FOR( POINTS( I): @BND( 0, X( I), SIDE); @BND( 0, Y( I), WID));',
         '@BND( 0, T, %s);' % fnum(tbox)]
    if tfix:
        t.append('X( 1) = 0;')
    t.append('END')
    c.text = '\n'.join(t)
    X = [c.col('X( %d)' % (i + 1), 0, side) for i in range(n)]
    Y = [c.col('Y( %d)' % (i + 1), 0, wid) for i in range(n)]
    T = c.col('T', 0, tbox)
    c.obj = T
    c.sense = 'MAX'
    for i in range(n):
        for j in range(i + 1, n):
            c.row('(%s-%s)**2+(%s-%s)**2' % (X[i], X[j], Y[i], Y[j]), '>=', T, 'SPREAD')
    if tfix:
        c.row(X[0], '=', '0', 'FIX')
    if wid == side:
        c.known = side * side * {2: 2.0, 3: 8 - 4 * math.sqrt(3), 4: 1.0, 5: 0.5}[n]
    return c


def fam_intpow(rng):
    """Powers whose exponent is a general integer column, integer and binary columns
    read through exponentials, products and square roots."""
    c = Case('intpow')
    n = rng.randint(2, 4)
    it = names('I', n)
    cf = [pick_data(rng, -3, 3, 0.2) for _ in it]
    cf = [max(min(x, 1e6), -1e6) for x in cf]
    ylo = [round(rng.uniform(-2.5, 0.5), 1) for _ in it]
    yhi = [l + round(rng.uniform(0, 3), 1) for l in ylo]
    nlo = [rng.randint(0, 2) for _ in it]
    nhi = [l + rng.randint(0, 3) for l in nlo]
    need = round(rng.uniform(-2, 4), 1)
    form = rng.choice(['pow', 'powexp', 'binsqrt'])
    t = ['MODEL:', 'SETS:', '  ITEMS: CF, YLO, YHI, NLO, NHI, Y, N, B;', 'ENDSETS', 'DATA:',
         '  ITEMS = %s;' % ' '.join(it), '  CF = %s;' % data_list(cf),
         '  YLO = %s;' % data_list(ylo), '  YHI = %s;' % data_list(yhi),
         '  NLO = %s;' % data_list(nlo), '  NHI = %s;' % data_list(nhi),
         '  NEED = %s;' % fnum(need), 'ENDDATA']
    if form == 'pow':
        t.append('MIN = @SUM( ITEMS( I): CF( I) * Y( I)^N( I) + B( I));')
    elif form == 'powexp':
        t.append('MIN = @SUM( ITEMS( I): CF( I) * (Y( I) + 3)^N( I) - @EXP( N( I) - 2) * B( I));')
    else:
        t.append('MIN = @SUM( ITEMS( I): CF( I) * @SQRT( N( I) + Y( I)^2) * (1 - B( I)) + N( I) * B( I));')
    t += ['[LINK] @SUM( ITEMS( I): Y( I) + B( I)) >= NEED;',
          '@FOR( ITEMS( I): @BND( YLO( I), Y( I), YHI( I)); @GIN( N( I)); @BND( NLO( I), N( I), NHI( I)); @BIN( B( I)));',
          'END']
    c.text = '\n'.join(t)
    Y = [c.col('Y( %s)' % x, ylo[k], yhi[k]) for k, x in enumerate(it)]
    N = [c.col('N( %s)' % x, nlo[k], nhi[k], 'I') for k, x in enumerate(it)]
    B = [c.col('B( %s)' % x, 0, 1, 'B') for k, x in enumerate(it)]
    if form == 'pow':
        c.obj = '+'.join('%s*zpow(%s,%s)+%s' % (pnum(cf[k]), Y[k], N[k], B[k]) for k in range(n))
    elif form == 'powexp':
        c.obj = '+'.join('%s*zpow(%s+3,%s)-zexp(%s-2)*%s' % (pnum(cf[k]), Y[k], N[k], N[k], B[k]) for k in range(n))
    else:
        c.obj = '+'.join('%s*zsqrt(%s+%s**2)*(1-%s)+%s*%s' % (pnum(cf[k]), N[k], Y[k], B[k], N[k], B[k]) for k in range(n))
    c.row('+'.join('%s+%s' % (Y[k], B[k]) for k in range(n)), '>=', pnum(need), 'LINK')
    return c


def fam_dispatch(rng):
    """Units committed by binaries or semicontinuous outputs, costs with a valve-point
    ripple @ABS( @SIN()), a demand to meet, at most K units running."""
    c = Case('dispatch')
    n = rng.randint(2, 4)
    un = names('U', n)
    a = [round(rng.uniform(0.001, 0.01), 4) for _ in un]
    b = [round(rng.uniform(5, 12), 2) for _ in un]
    e = [rng.choice([0.0, 50.0, 150.0, 300.0]) for _ in un]
    f = [rng.choice([0.02, 0.04, 0.063]) for _ in un]
    pmin = [float(rng.choice([0, 10, 50, 100])) for _ in un]
    pmax = [p + float(rng.choice([0, 50, 150, 300])) for p in pmin]
    dem = round(rng.uniform(0.2, 1.05) * sum(pmax), 0)
    mode = rng.choice(['bin', 'semic', 'semiccard'])
    k = rng.randint(1, n)
    fixc = [rng.choice([0.0, 100.0, 500.0]) for _ in un]
    t = ['MODEL:', 'SETS:', '  UNITS: A, B, E, F, PMIN, PMAX, FIX, P, ON;', 'ENDSETS', 'DATA:',
         '  UNITS = %s;' % ' '.join(un), '  A = %s;' % data_list(a), '  B = %s;' % data_list(b),
         '  E = %s;' % data_list(e), '  F = %s;' % data_list(f), '  PMIN = %s;' % data_list(pmin),
         '  PMAX = %s;' % data_list(pmax), '  FIX = %s;' % data_list(fixc),
         '  DEM = %s; K = %d;' % (fnum(dem), k), 'ENDDATA']
    if mode == 'bin':
        t += ['MIN = @SUM( UNITS( U): A( U) * P( U)^2 + B( U) * P( U) + E( U) * @ABS( @SIN( F( U) * (PMIN( U) - P( U)))) + FIX( U) * ON( U));',
              '[DEMAND] @SUM( UNITS( U): P( U)) = DEM;',
              '@FOR( UNITS( U): [LOW] P( U) >= PMIN( U) * ON( U); [HIGH] P( U) <= PMAX( U) * ON( U); @BIN( ON( U)));']
    else:
        t += ['MIN = @SUM( UNITS( U): A( U) * P( U)^2 + B( U) * P( U) + E( U) * @ABS( @SIN( F( U) * (PMIN( U) - P( U)))));',
              '[DEMAND] @SUM( UNITS( U): P( U)) = DEM;',
              '@FOR( UNITS( U): @SEMIC( PMIN( U), P( U), PMAX( U)));']
        if mode == 'semiccard':
            t += ["@FOR( UNITS( U): @CARD( 'RUN', P( U)));", "@CARD( 'RUN', K);"]
    t.append('END')
    c.text = '\n'.join(t)
    if mode == 'bin':
        P = [c.col('P( %s)' % u) for u in un]
        ON = [c.col('ON( %s)' % u, 0, 1, 'B') for u in un]
        c.obj = '+'.join('%s*%s**2+%s*%s+%s*abs(sin(%s*(%s-%s)))+%s*%s' % (
            pnum(a[i]), P[i], pnum(b[i]), P[i], pnum(e[i]), pnum(f[i]), pnum(pmin[i]), P[i], pnum(fixc[i]), ON[i])
            for i in range(n))
        for i in range(n):
            c.row(P[i], '>=', '%s*%s' % (pnum(pmin[i]), ON[i]), 'LOW')
            c.row(P[i], '<=', '%s*%s' % (pnum(pmax[i]), ON[i]), 'HIGH')
    else:
        P = [c.col('P( %s)' % u, 0, pmax[i], 'C', (pmin[i], pmax[i])) for i, u in enumerate(un)]
        c.obj = '+'.join('%s*%s**2+%s*%s+%s*abs(sin(%s*(%s-%s)))' % (
            pnum(a[i]), P[i], pnum(b[i]), P[i], pnum(e[i]), pnum(f[i]), pnum(pmin[i]), P[i]) for i in range(n))
        if mode == 'semiccard':
            c.card.append(([norm('P( %s)' % u) for u in un], k))
    c.row('+'.join(P), '=', pnum(dem), 'DEMAND')
    return c


def fam_setmix(rng):
    """Two primitive sets and their product, data from a CALC section, a nonconvex
    objective of bilinear, exponential, logarithmic and square-root terms over set
    members, @FOR rows with curvature, integer and binary columns read nonlinearly,
    fixed, huge and free boxes."""
    c = Case('setmix')
    ni, nj = rng.randint(2, 3), rng.randint(1, 3)
    si, sj = names('I', ni), names('J', nj)
    a = [[pick_data(rng, -3, 3, 0.2) for _ in sj] for _ in si]
    a = [[max(min(x, 1e6), -1e6) for x in r] for r in a]
    cap = [round(rng.uniform(1, 6), 1) for _ in sj]
    xk = [rng.choice(['C', 'C', 'I', 'B']) for _ in si]
    xb = [rng.choice(['box', 'box', 'fix', 'huge', 'free']) for _ in si]
    xlo = [round(rng.uniform(-3, 1), 1) for _ in si]
    xhi = [l + rng.choice([0.0, 1.0, 2.5, 4.0]) for l in xlo]
    for k in range(ni):
        if xk[k] == 'B':
            # @BIN beside a box that leaves 0 or 1 in it
            xb[k], xlo[k], xhi[k] = 'box', rng.choice([0.0, -1.0]), rng.choice([1.0, 2.0, 0.0])
    curve = rng.choice(['exp', 'log', 'sqrt', 'sq'])
    t = ['MODEL:', 'SETS:', '  SI: XLO, XHI, X, S;', '  SJ: CAP, Y;', '  LINK( SI, SJ): A, AN;',
         'ENDSETS', 'DATA:', '  SI = %s;' % ' '.join(si), '  SJ = %s;' % ' '.join(sj),
         '  A = %s;' % data_list(sum(a, [])), '  CAP = %s;' % data_list(cap),
         '  XLO = %s;' % data_list(xlo), '  XHI = %s;' % data_list(xhi), 'ENDDATA',
         'CALC:', '  AMAX = @MAX( LINK( I, J): @ABS( A( I, J)));',
         '  @FOR( LINK( I, J): AN( I, J) = @IF( AMAX #GT# 0, A( I, J) / AMAX, 0));', 'ENDCALC']
    amax = max(abs(x) for r in a for x in r)
    an = [[(x / amax if amax > 0 else 0.0) for x in r] for r in a]
    c.data[norm('AMAX')] = amax
    c.data.update({norm('AN( %s, %s)' % (si[i], sj[j])): an[i][j] for i in range(ni) for j in range(nj)})
    cz = {'exp': '@EXP( Y( J) / 2)', 'log': '@LOG( 1 + Y( J))', 'sqrt': '@SQRT( Y( J))',
          'sq': '-(Y( J)^2) / 3'}[curve]
    t.append('MIN = @SUM( LINK( I, J): AN( I, J) * X( I) * Y( J)) - @SUM( SJ( J): %s) + @SUM( SI( I): S( I));' % cz)
    t.append('@FOR( SJ( J): [CAPJ] @SUM( SI( I): X( I)^2) + Y( J) <= CAP( J));')
    t.append('@FOR( SI( I): [SLACK] S( I) >= X( I) - 1; [SLACK2] S( I) >= -X( I) - 1);')
    for k in range(ni):
        if xb[k] == 'fix':
            t.append('@BND( %s, X( %d), %s);' % (fnum(xlo[k]), k + 1, fnum(xlo[k])))
        elif xb[k] == 'huge':
            t.append('@BND( -1E8, X( %d), 1E8);' % (k + 1))
        elif xb[k] == 'free':
            t.append('@FREE( X( %d));' % (k + 1))
        else:
            t.append('@BND( XLO( %d), X( %d), XHI( %d));' % (k + 1, k + 1, k + 1))
        if xk[k] == 'I':
            t.append('@GIN( X( %d));' % (k + 1))
        elif xk[k] == 'B':
            t.append('@BIN( X( %d));' % (k + 1))
    t.append('END')
    c.text = '\n'.join(t)
    X = []
    for k in range(ni):
        lo, hi = {'fix': (xlo[k], xlo[k]), 'huge': (-1e8, 1e8), 'free': (-INF, INF),
                  'box': (xlo[k], xhi[k])}[xb[k]]
        if xk[k] == 'B':
            # a binary column keeps the bounds given beside @BIN, within 0 and 1
            lo, hi = max(lo, 0.0), min(hi, 1.0)
        X.append(c.col('X( %s)' % si[k], lo, hi, xk[k]))
    Y = [c.col('Y( %s)' % j) for j in sj]
    S = [c.col('S( %s)' % i) for i in si]
    pz = {'exp': 'zexp(%s/2)', 'log': 'zlog(1+%s)', 'sqrt': 'zsqrt(%s)', 'sq': '-%s**2/3'}[curve]
    c.obj = '+'.join('%s*%s*%s' % (pnum(an[i][j]), X[i], Y[j]) for i in range(ni) for j in range(nj)) + \
        '-(' + '+'.join(pz % y for y in Y) + ')+' + '+'.join(S)
    for j in range(nj):
        c.row('+'.join('%s**2' % x for x in X) + '+' + Y[j], '<=', pnum(cap[j]), 'CAPJ')
    for i in range(ni):
        c.row(S[i], '>=', '%s-1' % X[i], 'SLACK')
        c.row(S[i], '>=', '-%s-1' % X[i], 'SLACK2')
    c.note = 'binary bounds' if any(xk[k] == 'B' and xb[k] != 'box' for k in range(ni)) else ''
    return c


def fam_edges(rng):
    """Set conditions at their edges: semicontinuous columns with a lower end of 0, equal
    ends or an upper end of 1e8, semicontinuous integers, SOS1 members that may go
    negative, a cardinality of 0, and a nonconvex objective over them."""
    c = Case('edges')
    n = rng.randint(3, 5)
    it = names('M', n)
    tgt = [round(rng.uniform(-2, 4), 1) for _ in it]
    cq = [rng.choice([1.0, -0.5, 0.2, 0.0]) for _ in it]
    cross = round(rng.uniform(-1, 1), 2)
    mode = rng.choice(['semic', 'semicint', 'sosneg', 'card0', 'cardsemic'])
    lo = [rng.choice([0.0, 0.5, 2.0]) for _ in it]
    hi = [l + rng.choice([0.0, 3.0, 3.0, 1e8]) for l in lo]
    blo = [rng.choice([0.0, -2.0, -1.0]) for _ in it]
    bhi = [rng.choice([1.0, 3.0]) for _ in it]
    k = 0 if mode == 'card0' else rng.randint(1, n - 1)
    need = round(rng.uniform(-1, 5), 1)
    rel = rng.choice(['>=', '=', '<='])
    t = ['MODEL:', 'SETS:', '  ITEMS: TGT, CQ, LO, HI, BLO, BHI, X;', 'ENDSETS', 'DATA:',
         '  ITEMS = %s;' % ' '.join(it), '  TGT = %s;' % data_list(tgt), '  CQ = %s;' % data_list(cq),
         '  LO = %s;' % data_list(lo), '  HI = %s;' % data_list(hi), '  BLO = %s;' % data_list(blo),
         '  BHI = %s;' % data_list(bhi), '  CROSS = %s; K = %d; NEED = %s;' % (fnum(cross), k, fnum(need)),
         'ENDDATA',
         'MIN = @SUM( ITEMS( I): CQ( I) * (X( I) - TGT( I))^2 - X( I)) + CROSS * X( 1) * X( 2);',
         '[TOTAL] @SUM( ITEMS( I): X( I)) %s NEED;' % rel]
    semic = mode in ('semic', 'semicint', 'cardsemic')
    if semic:
        t.append('@FOR( ITEMS( I): @SEMIC( LO( I), X( I), HI( I)));')
        if mode == 'semicint':
            t.append('@FOR( ITEMS( I): @GIN( X( I)));')
    elif mode == 'sosneg':
        t.append('@FOR( ITEMS( I): @BND( BLO( I), X( I), BHI( I)); @SOS1( \'ONE\', X( I)));')
    else:
        t.append('@FOR( ITEMS( I): @BND( BLO( I), X( I), BHI( I)));')
    if mode in ('card0', 'cardsemic'):
        t += ["@FOR( ITEMS( I): @CARD( 'FEW', X( I)));", "@CARD( 'FEW', K);"]
    t.append('END')
    c.text = '\n'.join(t)
    X = []
    for i in range(n):
        if semic:
            X.append(c.col('X( %s)' % it[i], 0.0, hi[i], 'I' if mode == 'semicint' else 'C', (lo[i], hi[i])))
        else:
            X.append(c.col('X( %s)' % it[i], blo[i], bhi[i]))
    c.obj = '+'.join('%s*(%s-%s)**2-%s' % (pnum(cq[i]), X[i], pnum(tgt[i]), X[i]) for i in range(n)) + \
        '+%s*%s*%s' % (pnum(cross), X[0], X[1])
    c.row('+'.join(X), rel, pnum(need), 'TOTAL')
    if mode == 'sosneg':
        c.sos1.append([norm('X( %s)' % m) for m in it])
    if mode in ('card0', 'cardsemic'):
        c.card.append(([norm('X( %s)' % m) for m in it], k))
    return c


def fam_redund(rng):
    """Redundancy allocation: the reliability of a series of stages, each with N parallel
    copies (a general integer read as an exponent, in @PROD), under cost and weight
    budgets; now and then a continuous effort column that raises a stage's reliability."""
    c = Case('redund')
    n = rng.randint(2, 4)
    st = names('S', n)
    r = [rng.choice([0.0, 0.5, 0.7, 0.8, 0.9, 0.95, 1.0, round(rng.uniform(0.3, 0.99), 2)]) for _ in st]
    cost = [float(rng.randint(1, 6)) for _ in st]
    wt = [float(rng.randint(1, 8)) for _ in st]
    nmax = [rng.randint(1, 5) for _ in st]
    nmin = [rng.choice([0, 1, 1, 1]) for _ in st]
    budget = float(rng.randint(n, 4 * n + 6))
    wbud = float(rng.randint(n, 6 * n + 8))
    effort = rng.random() < 0.4
    form = rng.choice(['prod', 'log'])
    t = ['MODEL:', 'SETS:', '  STAGE: R, COST, WT, NMIN, NMAX, N, E;', 'ENDSETS', 'DATA:',
         '  STAGE = %s;' % ' '.join(st), '  R = %s;' % data_list(r), '  COST = %s;' % data_list(cost),
         '  WT = %s;' % data_list(wt), '  NMIN = %s;' % data_list(nmin), '  NMAX = %s;' % data_list(nmax),
         '  BUDGET = %s; WBUD = %s;' % (fnum(budget), fnum(wbud)), 'ENDDATA']
    fail = '(1 - R( I)) * @EXP( -E( I))' if effort else '(1 - R( I))'
    if form == 'prod':
        t.append('MAX = @PROD( STAGE( I): 1 - (%s)^N( I));' % fail)
    else:
        t.append('MAX = @SUM( STAGE( I): @LOG( 1.000001 - (%s)^N( I)));' % fail)
    t.append('[MONEY] @SUM( STAGE( I): COST( I) * N( I)) + %s <= BUDGET;' %
             ('@SUM( STAGE( I): E( I))' if effort else '0'))
    t.append('[WEIGHT] @SUM( STAGE( I): WT( I) * N( I)) <= WBUD;')
    t.append('@FOR( STAGE( I): @GIN( N( I)); @BND( NMIN( I), N( I), NMAX( I)));')
    if effort:
        t.append('@FOR( STAGE( I): @BND( 0, E( I), 2));')
    t.append('END')
    c.text = '\n'.join(t)
    N = [c.col('N( %s)' % x, nmin[k], nmax[k], 'I') for k, x in enumerate(st)]
    E = [c.col('E( %s)' % x, 0, 2) for k, x in enumerate(st)] if effort else None
    fails = ['(%s*zexp(-%s))' % (pnum(1 - r[k]), E[k]) if effort else pnum(1 - r[k]) for k in range(n)]
    if form == 'prod':
        c.obj = '*'.join('(1-zpow(%s,%s))' % (fails[k], N[k]) for k in range(n))
    else:
        c.obj = '+'.join('zlog(1.000001-zpow(%s,%s))' % (fails[k], N[k]) for k in range(n))
    c.sense = 'MAX'
    c.row('+'.join('%s*%s' % (pnum(cost[k]), N[k]) for k in range(n)) + ('+' + '+'.join(E) if effort else ''),
          '<=', pnum(budget), 'MONEY')
    c.row('+'.join('%s*%s' % (pnum(wt[k]), N[k]) for k in range(n)), '<=', pnum(wbud), 'WEIGHT')
    return c


def fam_kinks(rng):
    """funcs' expressions over columns with fractional, huge (1e6, 1e9), one-sided and
    free boxes, where a linearization needs a finite box, and rows of them."""
    c = Case('kinks')
    n = rng.randint(2, 4)
    cols = names('X', n)
    boxes = []
    for _ in cols:
        k = rng.choice(['frac', 'frac', 'e6', 'e9', 'free', 'low'])
        if k == 'frac':
            lo = round(rng.uniform(-5, 2), 2)
            boxes.append((lo, lo + round(rng.uniform(0, 6), 2)))
        elif k == 'e6':
            boxes.append((-1e6, 1e6))
        elif k == 'e9':
            boxes.append((-1e9, 1e9))
        elif k == 'free':
            boxes.append((-INF, INF))
        else:
            boxes.append((round(rng.uniform(-3, 0), 1), INF))
    kinds = [rng.choice(['C', 'C', 'C', 'I']) for _ in cols]
    t = ['MODEL:', 'SETS:', '  V: X;', 'ENDSETS', 'DATA:', '  V = %s;' % ' '.join(cols), 'ENDDATA']
    leaves = [('X( %d)' % (k + 1), "v['%s']" % norm('X( %s)' % cols[k])) for k in range(n)]
    obj = rand_expr(rng, leaves, rng.randint(2, 5))
    # a pull toward a point keeps most models bounded
    w = rng.choice([0.0, 0.01, 1.0])
    sense = rng.choice(['MIN', 'MIN', 'MAX'])
    sgn = '+' if sense == 'MIN' else '-'
    ztxt = obj[0] + ' %s %s * @SUM( V( I): @ABS( X( I) - %s))' % (sgn, fnum(w), '0') if w else obj[0]
    t.append('%s = %s;' % (sense, ztxt))
    rows = []
    for r in range(rng.randint(1, 3)):
        e = rand_expr(rng, leaves, rng.randint(1, 4))
        rhs = round(rng.uniform(-3, 5), 2)
        rel = rng.choice(['<=', '>=', '<=', '='])
        t.append('[K%d] %s %s %s;' % (r + 1, e[0], rel, fnum(rhs)))
        rows.append((e[1], rel, pnum(rhs)))
    t.extend(box_lines(boxes, kinds))
    t.append('END')
    c.text = '\n'.join(t)
    X = [c.col('X( %s)' % cols[k], boxes[k][0], boxes[k][1], kinds[k]) for k in range(n)]
    pen = '+'.join('abs(%s)' % x for x in X)
    c.obj = obj[1] + ('%s%s*(%s)' % (sgn, pnum(w), pen) if w else '')
    c.sense = sense
    for i, (e, rel, r) in enumerate(rows):
        c.row(e, rel, r, 'K%d' % (i + 1))
    return c


def exact_solve(a, b):
    """Gaussian elimination over fractions; None when singular."""
    n = len(a)
    a = [[Fraction(x) for x in row] + [Fraction(b[i])] for i, row in enumerate(a)]
    for c in range(n):
        p = next((r for r in range(c, n) if a[r][c] != 0), None)
        if p is None:
            return None
        a[c], a[p] = a[p], a[c]
        for r in range(n):
            if r != c and a[r][c] != 0:
                f = a[r][c] / a[c][c]
                for k in range(c, n + 1):
                    a[r][k] -= f * a[c][k]
    return [a[r][n] / a[r][r] for r in range(n)]


def polytope_vertices(boxes, rows, fixed):
    """Vertices of {lo <= x <= hi, linear rows} with the columns in fixed held at their
    values, exactly: every choice of as many active rows and box ends as free columns.
    boxes: [(lo, hi)], rows: [(coefficients, sense, rhs)], fixed: {column: value}."""
    free = [j for j in range(len(boxes)) if j not in fixed]
    cands = []
    for coef, sense, rhs in rows:
        r = Fraction(rhs) - sum(Fraction(coef[j]) * Fraction(x) for j, x in fixed.items())
        cands.append(([coef[j] for j in free], r, sense == '='))
    for k, j in enumerate(free):
        for end in boxes[j]:
            if math.isfinite(end):
                cands.append(([1.0 if i == k else 0.0 for i in range(len(free))], Fraction(end), False))
    must = [c for c in cands if c[2]]
    opt = [c for c in cands if not c[2]]
    if len(must) > len(free):
        return []
    out = []
    for pick in itertools.combinations(opt, len(free) - len(must)):
        act = must + list(pick)
        x = exact_solve([c[0] for c in act], [c[1] for c in act]) if free else []
        if x is None:
            continue
        pt = dict(fixed)
        pt.update({j: x[k] for k, j in enumerate(free)})
        pt = [Fraction(pt[j]) for j in range(len(boxes))]
        if any(pt[j] < boxes[j][0] or pt[j] > boxes[j][1] for j in range(len(boxes))):
            continue
        ok = True
        for coef, sense, rhs in rows:
            s = sum(Fraction(coef[j]) * pt[j] for j in range(len(boxes)))
            if (sense == '<=' and s > Fraction(rhs)) or (sense == '>=' and s < Fraction(rhs)) or \
                    (sense == '=' and s != Fraction(rhs)):
                ok = False
                break
        if ok:
            out.append(pt)
    return out


def recession_rays(boxes, rows):
    """Directions d, exact, along which every point of {lo <= x <= hi, linear rows} may
    move without end: n - 1 independent rows or box ends held at 0, their null space.
    Columns of 2 or 3 only."""
    n = len(boxes)
    cons = []
    for coef, sense, _ in rows:
        cons.append(([Fraction(x) for x in coef], sense))
    for j, (lo, hi) in enumerate(boxes):
        e = [Fraction(int(i == j)) for i in range(n)]
        if math.isfinite(lo):
            cons.append((e, '>='))
        if math.isfinite(hi):
            cons.append((e, '<='))
    out = []
    for pick in itertools.combinations([c[0] for c in cons], n - 1):
        if n == 2:
            d = [-pick[0][1], pick[0][0]]
        else:
            a, b = pick
            d = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
        if all(x == 0 for x in d):
            continue
        for sg in (1, -1):
            dd = [sg * x for x in d]
            if all((sum(c * x for c, x in zip(coef, dd)) <= 0 if sense == '<=' else
                    sum(c * x for c, x in zip(coef, dd)) >= 0 if sense == '>=' else
                    sum(c * x for c, x in zip(coef, dd)) == 0) for coef, sense in cons):
                out.append(dd)
    return out


def fam_linnc(rng):
    """Linear rows and a nonconvex objective over huge boxes (1e6, 1e8, 1e9, one-sided,
    free): a concave quadratic or -@ABS to minimize, a convex quadratic to maximize, or a
    bilinear or trilinear product; now and then a general integer column with a small box.
    Every vertex of the rows is enumerated here (for each integer value) and handed to
    the search; with a concave objective over a bounded box the best vertex is the
    optimum, so a "Global optimal" worse than it is caught."""
    c = Case('linnc')
    n = rng.randint(2, 3)
    cols = names('X', n)
    boxes = []
    for _ in cols:
        k = rng.choice(['e6', 'e8', 'e9pos', 'frac', 'frac', 'low', 'free'])
        if k == 'e6':
            boxes.append((-1e6, 1e6))
        elif k == 'e8':
            boxes.append((-1e8, 1e8))
        elif k == 'e9pos':
            boxes.append((0.0, 1e9))
        elif k == 'frac':
            lo = round(rng.uniform(-5, 2), 1)
            boxes.append((lo, lo + round(rng.uniform(0.5, 8), 1)))
        elif k == 'low':
            boxes.append((round(rng.uniform(-3, 0), 1), INF))
        else:
            boxes.append((-INF, INF))
    kinds = ['C'] * n
    if rng.random() < 0.3:
        j = rng.randrange(n)
        lo = float(rng.randint(-3, 1))
        boxes[j], kinds[j] = (lo, lo + rng.randint(0, 6)), 'I'
    nr = rng.randint(1, 3)
    a = [[rng.choice([0.0, 1.0, -1.0, round(rng.uniform(-3, 3), 1), 1e-3, 1e3]) for _ in cols] for _ in range(nr)]
    for r in a:
        if all(x == 0 for x in r):
            r[rng.randrange(n)] = 1.0
    b = [round(rng.uniform(-5, 5), 1) * rng.choice([1.0, 1e3, 1e6, 1e8]) for _ in range(nr)]
    sense = [rng.choice(['<=', '<=', '>=', '=']) for _ in range(nr)]
    q = [rng.choice([1.0, 0.5, 1e-3, 0.0]) for _ in cols]
    cc = [pick_data(rng, -4, 4, 0.2) for _ in cols]
    tg = [round(rng.uniform(-3, 3), 1) for _ in cols]
    form = rng.choice(['concq', 'convmax', 'negabs', 'bilin', 'tri'] if n == 3 else ['concq', 'convmax', 'negabs', 'bilin'])
    t = ['MODEL:', 'SETS:', '  V: Q, C, T, X;', '  R: B;', '  RV( R, V): A;', 'ENDSETS', 'DATA:',
         '  V = %s;' % ' '.join(cols), '  R = %s;' % ' '.join(names('R', nr)),
         '  Q = %s;' % data_list(q), '  C = %s;' % data_list(cc), '  T = %s;' % data_list(tg),
         '  B = %s;' % data_list(b), '  A = %s;' % data_list(sum(a, [])), 'ENDDATA']
    X = [c.col('X( %s)' % cols[k], boxes[k][0], boxes[k][1], kinds[k]) for k in range(n)]
    lin = '@SUM( V( J): C( J) * X( J))'
    plin = '+'.join('%s*%s' % (pnum(cc[k]), X[k]) for k in range(n))
    if form == 'concq':
        t.append('MIN = @SUM( V( J): C( J) * X( J) - Q( J) * X( J)^2);')
        c.obj = plin + '-(' + '+'.join('%s*%s**2' % (pnum(q[k]), X[k]) for k in range(n)) + ')'
    elif form == 'convmax':
        t.append('MAX = @SUM( V( J): Q( J) * (X( J) - T( J))^2) + %s;' % lin)
        c.obj = '+'.join('%s*(%s-%s)**2' % (pnum(q[k]), X[k], pnum(tg[k])) for k in range(n)) + '+' + plin
        c.sense = 'MAX'
    elif form == 'negabs':
        t.append('MIN = %s - @ABS( X( 1) - X( 2));' % lin)
        c.obj = plin + '-abs(%s-%s)' % (X[0], X[1])
    elif form == 'bilin':
        t.append('MIN = X( 1) * X( 2) + %s;' % lin)
        c.obj = '%s*%s+%s' % (X[0], X[1], plin)
    else:
        t.append('MAX = X( 1) * X( 2) * X( 3) - %s;' % lin)
        c.obj = '%s*%s*%s-(%s)' % (X[0], X[1], X[2], plin)
        c.sense = 'MAX'
    for i in range(nr):
        t.append('[ROW%d] @SUM( V( J): A( %d, J) * X( J)) %s B( %d);' % (i + 1, i + 1, sense[i], i + 1))
        c.row('+'.join('%s*%s' % (pnum(a[i][k]), X[k]) for k in range(n)), sense[i], pnum(b[i]), 'ROW%d' % (i + 1))
    t.extend(box_lines(boxes, kinds))
    t.append('END')
    c.text = '\n'.join(t)
    # the vertices, for every value of the integer column
    ints = [k for k in range(n) if kinds[k] == 'I']
    choices = [{}] if not ints else [{ints[0]: float(v)} for v in
                                     range(int(boxes[ints[0]][0]), int(boxes[ints[0]][1]) + 1)]
    rows = [(a[i], sense[i], b[i]) for i in range(nr)]
    m = Model(c)
    best = None
    for fx in choices:
        for pt in polytope_vertices(boxes, rows, fx):
            v = {norm('X( %s)' % cols[k]): float(pt[k]) for k in range(n)}
            c.points.append(v)
            f = m.objective(v)
            if f is not None and (best is None or m.sign * f < m.sign * best):
                best = f
    bounded = all(math.isfinite(lo) and math.isfinite(hi) for lo, hi in boxes)
    concave = form in ('concq', 'negabs', 'convmax')
    if not c.points and not bounded:
        # no vertex (a column free of every row, say): vertices of the rows with the open
        # ends closed at 0 are points of the model all the same
        shut = [(lo if math.isfinite(lo) else min(0.0, hi), hi if math.isfinite(hi) else max(0.0, lo))
                for lo, hi in boxes]
        for fx in choices:
            for pt in polytope_vertices(shut, rows, fx):
                c.points.append({norm('X( %s)' % cols[k]): float(pt[k]) for k in range(n)})
    c.feasible = bool(c.points)
    # a vertex and a ray of the rows along which the objective falls past -1e10 (in the
    # model's sense) and keeps falling: the model is unbounded, proved here
    base = [v for v in c.points][:8]
    for d in (recession_rays(boxes, rows) if base and not bounded else []):
        for v in base:
            vals = []
            for t in (1e12, 1e15):
                w = {norm('X( %s)' % cols[k]): v[norm('X( %s)' % cols[k])] + t * float(d[k]) for k in range(n)}
                f = m.objective(w)
                vals.append(None if f is None else m.sign * f)
            if None not in vals and vals[0] < -1e10 and vals[1] < vals[0]:
                c.unbounded = True
                c.note = 'unbounded along %s' % [float(x) for x in d]
                break
        if c.unbounded:
            break
    if bounded and concave:
        c.known = best
        c.note = 'vertex optimum' if best is not None else 'no vertex: infeasible'
        c.infeasible = best is None
    return c


def set_members(c, t, rng, it, lo, hi, semic, mode):
    """The members X( I) of the set families (nlsets, hair): their boxes, as @SEMIC
    ranges, @BND or now and then rows only (the set's members then have no finite bound
    of their own), and their @SOS1 or @CARD set; the model's text ends here (c.text).
    Returns the members' column names."""
    rowbox = not semic and rng.random() < 0.4
    if semic:
        t.append('@FOR( ITEMS( I): @SEMIC( LO( I), X( I), HI( I)));')
    elif rowbox:
        t.append('@FOR( ITEMS( I): [UPTO] X( I) <= HI( I));')
    else:
        t.append('@FOR( ITEMS( I): @BND( 0, X( I), HI( I)));')
    if mode == 'sos1':
        t.append("@FOR( ITEMS( I): @SOS1( 'ONE', X( I)));")
    if 'card' in mode:
        t += ["@FOR( ITEMS( I): @CARD( 'PICK', X( I)));", "@CARD( 'PICK', K);"]
    t.append('END')
    c.text = '\n'.join(t)
    X = [c.col('X( %s)' % it[i], 0.0, INF if rowbox else hi[i], 'C', (lo[i], hi[i]) if semic else None)
         for i in range(len(it))]
    if rowbox:
        for x, h in zip(X, hi):
            c.row(x, '<=', pnum(h), 'UPTO')
    return X


def fam_nlsets(rng):
    """Sets with nonlinear rows: semicontinuous, cardinality or SOS1 columns, a general
    integer column that buys capacity, a requirement row of logarithms, squares or
    exponentials, and a concave cost; the requirement is now and then out of reach, so
    that DEBUG runs on nonlinear models with integer columns and sets together."""
    c = Case('nlsets')
    n = rng.randint(3, 4)
    it = names('M', n)
    mode = rng.choice(['semic', 'card', 'sos1', 'semiccard'])
    form = rng.choice(['log', 'sq', 'exp'])
    lo = [rng.choice([0.5, 1.0, 2.0]) for _ in it]
    hi = [l + rng.choice([1.0, 3.0, 5.0]) for l in lo]
    w = [rng.choice([1.0, 2.0, 0.5, round(rng.uniform(0.1, 3), 1)]) for _ in it]
    cost = [pick_data(rng, 0, 4, 0.15) for _ in it]
    fix = [rng.choice([0.0, 1.0, 2.5]) for _ in it]
    cap = float(rng.randint(1, 4))
    nmax = rng.randint(1, 4)
    g = round(rng.uniform(0, 3), 1)
    k = rng.randint(1, n - 1)
    semic = mode in ('semic', 'semiccard')
    top = sorted((w[i] * {'log': math.log(1 + hi[i]), 'sq': hi[i] ** 2, 'exp': hi[i]}[form] for i in range(n)),
                 reverse=True)
    reach = sum(top[:1 if mode == 'sos1' else (k if 'card' in mode else n)])
    need = round(reach * rng.choice([0.2, 0.5, 0.9, 1.05, 1.5]), 2)
    t = ['MODEL:', 'SETS:', '  ITEMS: LO, HI, W, COST, FIX, X;', 'ENDSETS', 'DATA:',
         '  ITEMS = %s;' % ' '.join(it), '  LO = %s;' % data_list(lo), '  HI = %s;' % data_list(hi),
         '  W = %s;' % data_list(w), '  COST = %s;' % data_list(cost), '  FIX = %s;' % data_list(fix),
         '  CAP = %s; NMAX = %d; G = %s; K = %d; NEED = %s;' % (fnum(cap), nmax, fnum(g), k, fnum(need)),
         'ENDDATA',
         'MIN = @SUM( ITEMS( I): COST( I) * X( I) + FIX( I) * @SQRT( X( I))) + G * N;']
    if form == 'log':
        t.append('[REQ] @SUM( ITEMS( I): W( I) * @LOG( 1 + X( I))) >= NEED;')
    elif form == 'sq':
        t.append('[REQ] @SUM( ITEMS( I): W( I) * X( I)^2) >= NEED;')
    else:
        # the exponential form asks for an amount (linear) under a convex budget
        t.append('[REQ] @SUM( ITEMS( I): W( I) * X( I)) >= NEED;')
        t.append('[BUDGET] @SUM( ITEMS( I): @EXP( X( I) / 4)) <= %d + 2 * N;' % n)
    t.append('[CAPN] @SUM( ITEMS( I): X( I)) <= CAP * N;')
    t.append('@GIN( N); @BND( 0, N, NMAX);')
    X = set_members(c, t, rng, it, lo, hi, semic, mode)
    N = c.col('N', 0.0, float(nmax), 'I')
    c.obj = '+'.join('%s*%s+%s*zsqrt(%s)' % (pnum(cost[i]), X[i], pnum(fix[i]), X[i]) for i in range(n)) + \
        '+%s*%s' % (pnum(g), N)
    if form == 'log':
        c.row('+'.join('%s*zlog(1+%s)' % (pnum(w[i]), X[i]) for i in range(n)), '>=', pnum(need), 'REQ')
    elif form == 'sq':
        c.row('+'.join('%s*%s**2' % (pnum(w[i]), X[i]) for i in range(n)), '>=', pnum(need), 'REQ')
    else:
        c.row('+'.join('%s*%s' % (pnum(w[i]), X[i]) for i in range(n)), '>=', pnum(need), 'REQ')
        c.row('+'.join('zexp(%s/4)' % x for x in X), '<=', '%d+2*%s' % (n, N), 'BUDGET')
    c.row('+'.join(X), '<=', '%s*%s' % (pnum(cap), N), 'CAPN')
    grp = [norm('X( %s)' % m) for m in it]
    if mode == 'sos1':
        c.sos1.append(grp)
    if 'card' in mode:
        c.card.append((grp, k))
    return c


def fam_periods(rng):
    """Production over periods: @FOR over a product of two sets with conditions on the
    period (the first balance reads the opening stock, later ones the stock before),
    binary setups, a concave or convex making cost, a shared nonlinear capacity per
    period; demand now and then beyond reach, so that DEBUG runs."""
    c = Case('periods')
    pr = names('P', 2)
    tm = names('T', rng.randint(2, 3))
    npr, nt = len(pr), len(tm)
    dem = [[rng.choice([0.0, 1.0, 2.0, 3.5, round(rng.uniform(0, 5), 1)]) for _ in tm] for _ in pr]
    inv0 = [rng.choice([0.0, 0.0, 1.0, 2.5]) for _ in pr]
    capp = [rng.choice([2.0, 4.0, 6.0, 1e6]) for _ in pr]
    setup = [round(rng.uniform(0, 5), 1) for _ in pr]
    hold = round(rng.uniform(0, 1), 2)
    capt = round(rng.uniform(1, 8), 1)
    curve = rng.choice(['sqrt', 'sq', 'pow'])
    t = ['MODEL:', 'SETS:', '  PROD: INV0, CAPP, SETUP;', '  TIME;',
         '  PT( PROD, TIME): DEM, MAKE, INV, Y;', 'ENDSETS', 'DATA:',
         '  PROD = %s;' % ' '.join(pr), '  TIME = %s;' % ' '.join(tm),
         '  DEM = %s;' % data_list(sum(dem, [])), '  INV0 = %s;' % data_list(inv0),
         '  CAPP = %s;' % data_list(capp), '  SETUP = %s;' % data_list(setup),
         '  HOLD = %s; CAPT = %s;' % (fnum(hold), fnum(capt)), 'ENDDATA']
    cz = {'sqrt': '@SQRT( MAKE( P, T))', 'sq': 'MAKE( P, T)^2 / 4', 'pow': 'MAKE( P, T)^1.5'}[curve]
    t.append('MIN = @SUM( PT( P, T): SETUP( P) * Y( P, T) + %s + HOLD * INV( P, T));' % cz)
    t.append('@FOR( PT( P, T) | T #EQ# 1: [OPEN] INV( P, T) = INV0( P) + MAKE( P, T) - DEM( P, T));')
    t.append('@FOR( PT( P, T) | T #GT# 1: [BAL] INV( P, T) = INV( P, T - 1) + MAKE( P, T) - DEM( P, T));')
    t.append('@FOR( PT( P, T): [SETON] MAKE( P, T) <= CAPP( P) * Y( P, T); @BIN( Y( P, T)));')
    t.append('@FOR( TIME( T): [SHARED] @SUM( PROD( P): MAKE( P, T)^2) <= CAPT^2);')
    t.append('END')
    c.text = '\n'.join(t)
    mk = [[c.col('MAKE( %s, %s)' % (p, s)) for s in tm] for p in pr]
    iv = [[c.col('INV( %s, %s)' % (p, s)) for s in tm] for p in pr]
    yy = [[c.col('Y( %s, %s)' % (p, s), 0.0, 1.0, 'B') for s in tm] for p in pr]
    pz = {'sqrt': 'zsqrt(%s)', 'sq': '%s**2/4', 'pow': 'zpow(%s,1.5)'}[curve]
    c.obj = '+'.join('%s*%s+%s+%s*%s' % (pnum(setup[i]), yy[i][j], pz % mk[i][j], pnum(hold), iv[i][j])
                     for i in range(npr) for j in range(nt))
    for i in range(npr):
        for j in range(nt):
            prev = pnum(inv0[i]) if j == 0 else iv[i][j - 1]
            c.row(iv[i][j], '=', '%s+%s-%s' % (prev, mk[i][j], pnum(dem[i][j])), 'OPEN' if j == 0 else 'BAL')
            c.row(mk[i][j], '<=', '%s*%s' % (pnum(capp[i]), yy[i][j]), 'SETON')
    for j in range(nt):
        c.row('+'.join('%s**2' % mk[i][j] for i in range(npr)), '<=', pnum(capt ** 2), 'SHARED')
    return c

def best_points(c, cands, keep=6):
    """The best of the candidate points that the case's own rows hold exactly (the
    generator's enumeration), kept as starts of the judge's search."""
    m = Model(c)
    scored = []
    for v in cands:
        if m.feasible(v, 1e-12, exact=True):
            f = m.objective(v)
            if f is not None:
                scored.append((m.sign * f, len(scored), v))
    scored.sort(key=lambda t: (t[0], t[1]))
    return [v for _, _, v in scored[:keep]]


def fam_pwlsos(rng):
    """A piecewise cost by SOS2 weights (or a size picked by SOS3) over breakpoints, the
    cost at each breakpoint computed in CALC from a power of it; the weights have no
    bounds but the convexity row. The amount they make meets a requirement with a
    semicontinuous column inside a product (X * Y) or a quotient (X / (1 + Y)), and a
    general integer N read by @LOG, @EXP or a power, whose box is open or 1e9 wide."""
    c = Case('pwlsos')
    nb = rng.randint(3, 6)
    br = names('K', nb)
    step = [rng.choice([0.5, 1.0, 2.0, 3.0, round(rng.uniform(0.2, 4), 1)]) for _ in range(nb - 1)]
    b = [rng.choice([0.0, 0.0, 0.5, 1.0])]
    for d in step:
        b.append(round(b[-1] + d, 2))
    a = round(rng.uniform(0.2, 3), 2)
    pw = rng.choice([0.5, 1.5, 2.0, 0.7, 3.0])
    fc = rng.choice([0.0, 0.0, 1.0, 4.0])
    kind = rng.choice(['sos2', 'sos2', 'sos2', 'sos3'])
    link = rng.choice(['prod', 'quot'])
    nform = rng.choice(['log', 'exp', 'pow'])
    nbox = rng.choice(['open', 'open', 'huge', 'inf'])
    ylo = rng.choice([0.0, 0.5, 1.0, 2.0])
    yhi = ylo + rng.choice([0.0, 1.0, 3.0, 8.0])
    py = pick_data(rng, 0.1, 3, 0.15)
    e = rng.choice([0.0, 1.0, 2.5, round(rng.uniform(0.1, 5), 1)])
    h = round(rng.uniform(0.05, 3), 2)
    q = round(rng.uniform(0, 4), 1)
    ncoef = {'log': lambda n: math.log(1 + n), 'exp': lambda n: 1 - math.exp(-n / 2),
             'pow': lambda n: 1 - 0.5 ** n}[nform]
    bmax = b[-1]
    if link == 'prod':
        reach = bmax * max(yhi, 0.0) + e * ncoef(40)
    else:
        reach = bmax + 2 * yhi + e * ncoef(40)
    need = round(reach * rng.choice([0.1, 0.3, 0.6, 0.9, 1.2]), 2)
    cost = [a * zpow(x, pw) + fc * (1.0 if x > 0 else 0.0) for x in b]
    t = ['MODEL:', 'SETS:', '  BRK: B, C, L;', 'ENDSETS', 'DATA:', '  BRK = %s;' % ' '.join(br),
         '  B = %s;' % data_list(b),
         '  A = %s; PW = %s; FC = %s;' % (fnum(a), fnum(pw), fnum(fc)),
         '  YLO = %s; YHI = %s; PY = %s; E = %s; H = %s; Q = %s; NEED = %s;'
         % (fnum(ylo), fnum(yhi), fnum(py), fnum(e), fnum(h), fnum(q), fnum(need)),
         'ENDDATA', 'CALC:',
         '  @FOR( BRK( K): C( K) = A * B( K)^PW + FC * @IF( B( K) #GT# 0, 1, 0));', 'ENDCALC']
    c.data.update({norm('C( %s)' % br[i]): cost[i] for i in range(nb)})
    nz = {'log': '@LOG( 1 + N)', 'exp': '(1 - @EXP( -N / 2))', 'pow': '(1 - 0.5^N)'}[nform]
    pz = {'log': 'zlog(1+%s)', 'exp': '(1-zexp(-%s/2))', 'pow': '(1-zpow(0.5,%s))'}[nform]
    if link == 'prod':
        t.append('MIN = @SUM( BRK( K): C( K) * L( K)) + PY * Y + H * N;')
        t.append('[MEET] X * Y + E * %s >= NEED;' % nz)
    else:
        t.append('MIN = @SUM( BRK( K): C( K) * L( K)) + PY * Y + Q * X / (1 + Y) + H * N;')
        t.append('[MEET] X + 2 * Y + E * %s >= NEED;' % nz)
    t.append('[CONV] @SUM( BRK( K): L( K)) = 1;')
    t.append('[AMT] X = @SUM( BRK( K): B( K) * L( K));')
    t.append("@FOR( BRK( K): @%s( 'SEG', L( K)));" % kind.upper())
    t.append('@SEMIC( YLO, Y, YHI);')
    t.append('@GIN( N);')
    if nbox == 'huge':
        t.append('@BND( 0, N, 1E9);')
    elif nbox == 'inf':
        t.append('@BND( 0, N, 1E30);')
    t.append('END')
    c.text = '\n'.join(t)
    L = [c.col('L( %s)' % k) for k in br]
    X = c.col('X')
    Y = c.col('Y', 0.0, yhi, 'C', (ylo, yhi))
    N = c.col('N', 0.0, 1e9 if nbox == 'huge' else INF, 'I')
    lin = '+'.join('%s*%s' % (pnum(cost[i]), L[i]) for i in range(nb))
    if link == 'prod':
        c.obj = '%s+%s*%s+%s*%s' % (lin, pnum(py), Y, pnum(h), N)
        c.row('%s*%s+%s*%s' % (X, Y, pnum(e), pz % N), '>=', pnum(need), 'MEET')
    else:
        c.obj = '%s+%s*%s+%s*zdiv(%s,1+%s)+%s*%s' % (lin, pnum(py), Y, pnum(q), X, Y, pnum(h), N)
        c.row('%s+2*%s+%s*%s' % (X, Y, pnum(e), pz % N), '>=', pnum(need), 'MEET')
    c.row('+'.join(L), '=', '1', 'CONV')
    c.row(X, '=', '+'.join('%s*%s' % (pnum(b[i]), L[i]) for i in range(nb)), 'AMT')
    grp = [norm('L( %s)' % k) for k in br]
    (c.sos2 if kind == 'sos2' else c.sos3).append(grp)
    # the generator's enumeration: each segment (or size), its share on a grid, N up to
    # 40, Y off or on a grid of its range with the least value that meets the row
    cands = []
    segs = [(i, i + 1) for i in range(nb - 1)] if kind == 'sos2' else [(i, i) for i in range(nb)]
    ts = [j / 50 for j in range(51)] if kind == 'sos2' else [0.0]
    for i, i2 in segs:
        for tt in ts:
            lam = [0.0] * nb
            lam[i] += 1 - tt
            lam[i2] += tt
            if kind == 'sos3':
                lam = [1.0 if j == i else 0.0 for j in range(nb)]
            x = sum(b[j] * lam[j] for j in range(nb))
            for n in range(0, 41):
                rest = need - e * ncoef(n)
                ys = {0.0, ylo, yhi, (ylo + yhi) / 2}
                if link == 'prod' and x > 0:
                    ys.add(min(max(rest / x, ylo), yhi))
                if link == 'quot':
                    ys.add(min(max(rest / 2 - x / 2, ylo), yhi))
                    if py > 0 and q * x > 0:
                        ys.add(min(max(math.sqrt(q * x / py) - 1, ylo), yhi))
                for y in ys:
                    v = {norm('L( %s)' % br[j]): lam[j] for j in range(nb)}
                    v.update({'X': x, 'Y': y, 'N': float(n)})
                    cands.append(v)
    c.points = best_points(c, cands)
    if not c.points and kind == 'sos2' and link == 'prod' and reach < need and e * 1.0 < need:
        pass
    return c

def fam_hair(rng):
    """A requirement of logarithms, squares, square roots or a product that the columns'
    ranges, their set (semicontinuous, cardinality, SOS1) and a general integer reach
    exactly up to a known amount; NEED is put beyond that amount by a hair (1e-5 to 1e-3
    of it: no point at all) or within it by a hair (1e-7 to 1e-4: the best points are
    packed against the ends of the ranges)."""
    c = Case('hair')
    n = rng.randint(2, 4)
    it = names('M', n)
    mode = rng.choice(['semic', 'card', 'sos1', 'semiccard', 'box'])
    form = rng.choice(['log', 'sq', 'sqrt', 'prod'])
    side = rng.choice(['out', 'in'])
    rel = rng.choice([1e-5, 3e-5, 1e-4, 1e-3] if side == 'out' else [1e-7, 1e-6, 1e-5, 1e-4])
    lo = [rng.choice([0.5, 1.0, 2.0]) for _ in it]
    hi = [round(l + rng.choice([0.5, 1.5, 3.0, rng.uniform(0.1, 4)]), 2) for l in lo]
    w = [rng.choice([1.0, 0.5, 2.0, round(rng.uniform(0.1, 3), 2)]) for _ in it]
    cost = [pick_data(rng, 0.1, 4, 0.15) for _ in it]
    fix = [rng.choice([0.0, 1.0, 2.5]) for _ in it]
    g = rng.choice([0.0, 0.5, 1.0, round(rng.uniform(0.1, 2), 2)])
    nmax = rng.randint(0, 5)
    hn = round(rng.uniform(0, 2), 2)
    k = rng.randint(1, n - 1)
    semic = mode in ('semic', 'semiccard')
    if form == 'prod':
        mode = rng.choice(['semic', 'box'])
        semic = mode == 'semic'
    f = {'log': lambda x: math.log(1 + x), 'sq': lambda x: x * x, 'sqrt': math.sqrt, 'prod': None}[form]
    if form == 'prod':
        reach = w[0] * hi[0] * hi[1]
    else:
        top = sorted((w[i] * f(hi[i]) for i in range(n)), reverse=True)
        reach = sum(top[:1 if mode == 'sos1' else (k if 'card' in mode else n)])
    reach += g * math.log(1 + nmax)
    gap = rel * (1 + reach)
    need = reach + gap if side == 'out' else reach - gap
    rowsense = '>=' if side == 'out' or rng.random() < 0.7 else '='
    t = ['MODEL:', 'SETS:', '  ITEMS: LO, HI, W, COST, FIX, X;', 'ENDSETS', 'DATA:',
         '  ITEMS = %s;' % ' '.join(it), '  LO = %s;' % data_list(lo), '  HI = %s;' % data_list(hi),
         '  W = %s;' % data_list(w), '  COST = %s;' % data_list(cost), '  FIX = %s;' % data_list(fix),
         '  G = %s; NMAX = %d; HN = %s; K = %d;' % (fnum(g), nmax, fnum(hn), k),
         '  NEED = %s;' % repr(need).upper().replace('E+', 'E'), 'ENDDATA',
         'MIN = @SUM( ITEMS( I): COST( I) * X( I) + FIX( I) * @SQRT( X( I))) + HN * N;']
    nterm = ' + G * @LOG( 1 + N)'
    if form == 'log':
        t.append('[REQ] @SUM( ITEMS( I): W( I) * @LOG( 1 + X( I)))%s %s NEED;' % (nterm, rowsense))
    elif form == 'sq':
        t.append('[REQ] @SUM( ITEMS( I): W( I) * X( I)^2)%s %s NEED;' % (nterm, rowsense))
    elif form == 'sqrt':
        t.append('[REQ] @SUM( ITEMS( I): W( I) * @SQRT( X( I)))%s %s NEED;' % (nterm, rowsense))
    else:
        t.append('[REQ] W( 1) * X( 1) * X( 2)%s %s NEED;' % (nterm, rowsense))
    t.append('@GIN( N); @BND( 0, N, NMAX);')
    X = set_members(c, t, rng, it, lo, hi, semic, mode)
    N = c.col('N', 0.0, float(nmax), 'I')
    c.obj = '+'.join('%s*%s+%s*zsqrt(%s)' % (pnum(cost[i]), X[i], pnum(fix[i]), X[i]) for i in range(n)) + \
        '+%s*%s' % (pnum(hn), N)
    nz = '+%s*zlog(1+%s)' % (pnum(g), N)
    pz = {'log': 'zlog(1+%s)', 'sq': '%s**2', 'sqrt': 'zsqrt(%s)'}.get(form)
    if form == 'prod':
        c.row('%s*%s*%s%s' % (pnum(w[0]), X[0], X[1], nz), rowsense, pnum(need), 'REQ')
    else:
        c.row('+'.join('%s*%s' % (pnum(w[i]), pz % X[i]) for i in range(n)) + nz, rowsense, pnum(need), 'REQ')
    grp = [norm('X( %s)' % m) for m in it]
    if mode == 'sos1':
        c.sos1.append(grp)
    if 'card' in mode:
        c.card.append((grp, k))
    c.note = 'REQ %s by %.0e of its reach %.10g' % ('out of reach' if side == 'out' else 'within reach', rel, reach)
    if side == 'out':
        c.infeasible = True
        c.hair = rel
    else:
        # the ends of the ranges of the members that reach most, N at its top; for an
        # equality the first of them moved down onto the row by bisection
        order = sorted(range(n), key=lambda i: -w[i] * f(hi[i])) if form != 'prod' else [0, 1]
        on = order[:1 if mode == 'sos1' else (k if 'card' in mode else n)] if form != 'prod' else order
        v = {norm('X( %s)' % it[i]): (hi[i] if i in on else 0.0) for i in range(n)}
        v['N'] = float(nmax)
        m = Model(c)
        if rowsense == '=':
            lhs = [r[1] for r in m.rows if r[0] == 'REQ'][0]
            key = norm('X( %s)' % it[on[0]])
            a, b = (lo[on[0]] if semic else 0.0), hi[on[0]]
            v[key] = a
            if lhs(v) < need:
                for _ in range(200):
                    v[key] = (a + b) / 2
                    if v[key] in (a, b):
                        break
                    if lhs(v) < need:
                        a = v[key]
                    else:
                        b = v[key]
                v[key] = min((a, b), key=lambda x: abs(lhs(dict(v, **{key: x})) - need))
        if m.feasible(v, 1e-12, exact=True):
            c.points = [v]
            c.feasible = True
    return c

def fam_domain(rng):
    """Columns with no upper bound, an objective that wants them large, and rows that
    hold wherever they are defined: a root or a logarithm of a power that falls as the
    column grows (@SQRT( A^X - B) >= 0, (X + S)^(-P) under a root, @LOG( A^X - B) >= -L,
    @SQRT( D - X^2)), so that the functions' domains alone bound the columns; now and
    then a shared capacity row. The optimum is known here (each column at the end of its
    domain, a capacity shared greedily), and "unbounded" is a finding."""
    c = Case('domain')
    n = rng.randint(1, 3)
    t = ['MODEL:']
    kinds, ends, objc, cols, los = [], [], [], [], []
    rows_txt = []
    for i in range(n):
        x = 'X%d' % (i + 1)
        kind = rng.choice(['sqrtpow', 'negpow', 'logpow', 'rootpow', 'circle', 'negpow'])
        a = rng.choice([0.5, 0.8, 0.25, 0.9])
        b = rng.choice([0.25, 0.5, 0.1, 0.05])
        sh = rng.choice([0.0, 1.0, 2.0])
        p = rng.choice([0.5, 1.0, 2.0, 1.5])
        lv = rng.choice([5.0, 30.0])
        d = rng.choice([4.0, 9.0, 2.0])
        lo = rng.choice([0.0, 0.0, -1.0, -INF]) if kind not in ('negpow',) else \
            rng.choice([0.0, 0.5]) - sh + 0.5
        if kind == 'sqrtpow':
            txt, py, end = '@SQRT( %s^%s - %s) >= 0' % (fnum(a), x, fnum(b)), \
                'zsqrt(zpow(%r,%%s)-%r)' % (a, b), math.log(b) / math.log(a)
            rhs = '0'
        elif kind == 'negpow':
            base = '(%s + %s)' % (x, fnum(sh)) if sh else x
            txt = '@SQRT( %s^(-%s) - %s) >= 0' % (base, fnum(p), fnum(b))
            py, end, rhs = 'zsqrt(zpow(%%s+%r,-%r)-%r)' % (sh, p, b), b ** (-1 / p) - sh, '0'
        elif kind == 'logpow':
            txt = '@LOG( %s^%s - %s) >= -%s' % (fnum(a), x, fnum(b), fnum(lv))
            py, end, rhs = 'zlog(zpow(%r,%%s)-%r)' % (a, b), math.log(b + math.exp(-lv)) / math.log(a), '-%r' % lv
        elif kind == 'rootpow':
            txt = '(%s^%s - %s)^0.5 >= 0' % (fnum(a), x, fnum(b))
            py, end, rhs = 'zpow(zpow(%r,%%s)-%r,0.5)' % (a, b), math.log(b) / math.log(a), '0'
        else:
            txt = '@SQRT( %s - %s^2) >= 0' % (fnum(d), x)
            py, end, rhs = 'zsqrt(%r-zpow(%%s,2))' % d, math.sqrt(d), '0'
            if lo == -INF:
                lo = -10.0
        if lo > end:
            lo = math.floor(end) - 1.0
        kinds.append(kind)
        ends.append(end)
        los.append(lo)
        cc = rng.choice([1.0, 2.0, 0.5, 3.0])
        objc.append(cc)
        rows_txt.append('[D%d] %s;' % (i + 1, txt))
        v = c.col(x, lo, INF)
        cols.append(v)
        c.row(py % v, '>=', rhs, 'D%d' % (i + 1))
    cap = None
    if rng.random() < 0.4:
        cap = round(sum(min(e, 3.0) for e in ends) * rng.choice([0.5, 0.8, 2.0]), 1)
    t.append('MAX = %s;' % ' + '.join('%s * X%d' % (fnum(objc[i]), i + 1) for i in range(n)))
    t += rows_txt
    if cap is not None:
        t.append('[CAP] %s <= %s;' % (' + '.join('X%d' % (i + 1) for i in range(n)), fnum(cap)))
        c.row('+'.join(cols), '<=', pnum(cap), 'CAP')
    for i in range(n):
        if los[i] == -INF:
            t.append('@FREE( X%d);' % (i + 1))
        elif los[i] != 0:
            t.append('@BND( %s, X%d, 1E30);' % (fnum(los[i]), i + 1))
    t.append('END')
    c.text = '\n'.join(t)
    c.sense = 'MAX'
    c.obj = '+'.join('%s*%s' % (pnum(objc[i]), cols[i]) for i in range(n))
    # the optimum: each column at its domain's end; a capacity they overrun is made up by
    # lowering the cheapest columns first, each down to its lower end (a free one as far
    # as it takes)
    x = list(ends)
    excess = sum(x) - cap if cap is not None else 0.0
    for i in sorted(range(n), key=lambda i: objc[i]):
        if excess <= 0:
            break
        cut = min(excess, x[i] - los[i])
        x[i] -= cut
        excess -= cut
    if excess > 1e-12:
        c.note = 'capacity below the lower ends'
        return c
    c.known = sum(objc[i] * x[i] for i in range(n))
    c.bounded = True
    c.note = 'domain ends %s' % ', '.join('%.6g' % e for e in ends)
    return c


FAMILIES = dict(pool=fam_pool, gibbs=fam_gibbs, facloc=fam_facloc, portfolio=fam_portfolio,
                trig=fam_trig, ratio=fam_ratio, funcs=fam_funcs, bounds=fam_bounds, sets=fam_sets,
                circles=fam_circles, intpow=fam_intpow, dispatch=fam_dispatch,
                setmix=fam_setmix, edges=fam_edges, redund=fam_redund,
                kinks=fam_kinks, linnc=fam_linnc, nlsets=fam_nlsets, periods=fam_periods,
                pwlsos=fam_pwlsos, hair=fam_hair, domain=fam_domain)


def text_data(text):
    """The values the DATA section of a generated model gives, read from its text here:
    attribute members named as the report names them."""
    sets, attr_of = {}, {}
    sec = re.search(r'\nSETS:\n(.*?)\nENDSETS', text, re.S)
    dat = re.search(r'\nDATA:\n(.*?)\nENDDATA', text, re.S)
    if not dat:
        return {}
    for line in (sec.group(1).splitlines() if sec else []):
        mo = re.match(r'\s*(\w+)(?:\s*/([^/]*)/)?(?:\(\s*([\w, ]+)\))?(?:\s*\|[^:]*)?\s*:\s*([\w, ]*);', line)
        if not mo:
            continue
        name, members, parents, attrs = mo.groups()
        if '|' in line:
            continue  # a filtered set: its members are left to zolma
        if members:
            if '..' in members:
                a, b = members.split('..')
                sets[name] = [str(i) for i in range(int(a), int(b) + 1)]
            else:
                sets[name] = members.split()
        elif parents:
            sets[name] = ('product', [x.strip() for x in parents.split(',')])
        else:
            sets[name] = None
        for a in attrs.split(','):
            if a.strip():
                attr_of[a.strip()] = name
    stmts = [st.strip() for st in dat.group(1).split(';') if st.strip()]
    for st in stmts:
        mo = re.match(r'(\w+)\s*=\s*(.*)$', st, re.S)
        if mo and mo.group(1) in sets and sets[mo.group(1)] is None:
            sets[mo.group(1)] = mo.group(2).split()

    def members(name):
        m = sets.get(name)
        if isinstance(m, tuple):
            out = [[]]
            for p in m[1]:
                out = [o + [x] for o in out for x in (members(p) or [])]
            return [', '.join(o) for o in out]
        return m

    vals = {}
    for st in stmts:
        mo = re.match(r'(\w+)\s*=\s*(.*)$', st, re.S)
        if not mo or mo.group(1) in sets:
            continue
        name, toks = mo.group(1), mo.group(2).split()
        try:
            nums = [float(x) for x in toks]
        except ValueError:
            continue
        if name not in attr_of:
            if len(nums) == 1:
                vals[norm(name)] = nums[0]
            continue
        mem = members(attr_of[name])
        if mem and len(mem) == len(nums):
            for m, x in zip(mem, nums):
                vals[norm('%s( %s)' % (name, m))] = x
    return vals


# ---- evaluation of a point ---------------------------------------------------------------

NUMBER = re.compile(r"(?<![\w.'])(\d+\.\d*(?:e[-+]?\d+)?|\d+e[-+]?\d+|\d+)(?![\w.'])")


def exact_row(l, s, r):
    """A row of sums, products and whole powers as functions of fractions: its two sides
    and the sum of its terms' sizes (every sign made +, every value its size); None when
    the row holds any other function."""
    if re.search(r'\b(?!v\b)[a-z_]\w*\s*\(', l + r) or '/' in l + r or re.search(r'\*\*\s*\(?-', l + r):
        return None

    def fn(e):
        return eval('lambda v: ' + NUMBER.sub(lambda mo: "F('%s')" % mo.group(1), e), {'F': Fraction})
    try:
        return fn(l), s, fn(r), fn(re.sub(r'(?<![eE])-', '+', '(%s)+(%s)' % (l, r)))
    except SyntaxError:
        return None


class Model:
    def __init__(self, case):
        self.case = case
        self.names = list(case.cols)
        self.obj = eval('lambda v: ' + case.obj, dict(ENV))
        self.rows = [(lab, eval('lambda v: ' + l, dict(ENV)), s, eval('lambda v: ' + r, dict(ENV)))
                     for lab, l, s, r in case.rows]
        self.sign = 1.0 if case.sense == 'MIN' else -1.0
        self.exact_rows = [exact_row(l, s, r) for _, l, s, r in case.rows]

    def objective(self, v):
        try:
            f = float(self.obj(v))
        except (Undef, OverflowError, ZeroDivisionError, ValueError, TypeError):
            return None
        return f if math.isfinite(f) else None

    def violation(self, v, exact=False):
        """Largest row violation relative to 1 + the row's size; None when undefined.
        With exact, an inequality that does not hold exactly counts as broken (1.0): near
        a pole any slack buys an arbitrary value."""
        worst = 0.0
        try:
            for _, l, s, r in self.rows:
                a, b = float(l(v)), float(r(v))
                if not (math.isfinite(a) and math.isfinite(b)):
                    return None
                d = a - b if s == '<=' else (b - a if s == '>=' else abs(a - b))
                if exact and s != '=' and d > 0:
                    return 1.0
                worst = max(worst, d / (1 + abs(a) + abs(b)))
        except (Undef, OverflowError, ZeroDivisionError, ValueError, TypeError):
            return None
        return worst

    def violation_exact(self, v):
        """violation() in exact arithmetic relative to 1 + the sum of the terms' sizes,
        for rows of sums and products only: a row whose terms reach 1e12 and cancel to 2.5
        loses 1e-4 to rounding, in floating point and in the 16 digits printed. None when
        some row has another function."""
        if any(r is None for r in self.exact_rows):
            return None
        q = {nm: Fraction(x) for nm, x in v.items()}
        qa = {nm: abs(x) for nm, x in q.items()}
        worst = Fraction(0)
        for l, s, r, size in self.exact_rows:
            a, b = l(q), r(q)
            d = a - b if s == '<=' else (b - a if s == '>=' else abs(a - b))
            worst = max(worst, d / (1 + size(qa)))
        return float(worst)

    def structure_ok(self, v, tol=1e-9):
        for nm, (lo, hi, kind, semic) in self.case.cols.items():
            x = v[nm]
            if semic:
                if abs(x) > tol and (x < semic[0] - tol * (1 + abs(semic[0])) or x > semic[1] + tol * (1 + abs(semic[1]))):
                    return False
            elif x < lo - tol * (1 + abs(lo)) or x > hi + tol * (1 + abs(hi)):
                return False
            if kind in 'IB' and abs(x - round(x)) > 1e-6:
                return False
        for grp in self.case.sos1:
            if sum(1 for nm in grp if abs(v[nm]) > tol) > 1:
                return False
        for grp in self.case.sos2:
            on = [i for i, nm in enumerate(grp) if abs(v[nm]) > tol]
            if len(on) > 2 or (len(on) == 2 and on[1] - on[0] != 1):
                return False
        for grp in self.case.sos3:
            if any(abs(v[nm]) > tol and abs(v[nm] - 1) > tol for nm in grp) or \
                    sum(1 for nm in grp if abs(v[nm] - 1) <= tol) != 1:
                return False
        for grp, k in self.case.card:
            if sum(1 for nm in grp if abs(v[nm]) > tol) > k:
                return False
        return True

    def feasible(self, v, tol, exact=False):
        if not self.structure_ok(v, max(tol, 1e-9)):
            return False
        w = self.violation(v, exact)
        return w is not None and w <= tol


# ---- search for feasible points ----------------------------------------------------------

def sample_range(lo, hi, rng):
    if math.isfinite(lo) and math.isfinite(hi):
        return rng.uniform(lo, hi)
    if math.isfinite(lo):
        return lo + (rng.uniform(0, 10) if rng.random() < 0.7 else 10 ** rng.uniform(0, 6))
    if math.isfinite(hi):
        return hi - (rng.uniform(0, 10) if rng.random() < 0.7 else 10 ** rng.uniform(0, 6))
    return rng.uniform(-10, 10) if rng.random() < 0.7 else rng.choice([-1, 1]) * 10 ** rng.uniform(0, 6)


def clip_point(m, v):
    """Bounds, integrality, semicontinuity, SOS1 and cardinality imposed on a point."""
    for nm, (lo, hi, kind, semic) in m.case.cols.items():
        x = v[nm]
        if semic:
            if x < semic[0] / 2:
                x = 0.0
            else:
                x = min(max(x, semic[0]), semic[1])
        else:
            x = min(max(x, lo), hi)
        if kind in 'IB' and math.isfinite(x):
            x = float(round(x))
            if not semic and math.isfinite(lo):
                x = max(x, math.ceil(lo - 1e-9))
            if not semic and math.isfinite(hi):
                x = min(x, math.floor(hi + 1e-9))
        v[nm] = x
    for grp in m.case.sos1:
        keep = max(grp, key=lambda nm: abs(v[nm]))
        for nm in grp:
            if nm != keep:
                v[nm] = 0.0
    for grp in m.case.sos2:
        # the two neighbours that carry the most stay
        i = max(range(max(1, len(grp) - 1)), key=lambda i: abs(v[grp[i]]) + abs(v[grp[min(i + 1, len(grp) - 1)]]))
        for j, nm in enumerate(grp):
            if j not in (i, i + 1):
                v[nm] = 0.0
    for grp in m.case.sos3:
        keep = max(grp, key=lambda nm: v[nm])
        for nm in grp:
            v[nm] = 1.0 if nm == keep else 0.0
    for grp, k in m.case.card:
        for nm in sorted(grp, key=lambda nm: -abs(v[nm]))[k:]:
            v[nm] = 0.0
    return v


def random_point(m, rng):
    v = {}
    for nm, (lo, hi, kind, semic) in m.case.cols.items():
        if semic:
            v[nm] = 0.0 if rng.random() < 0.35 else rng.uniform(semic[0], semic[1])
        else:
            v[nm] = sample_range(lo, hi, rng)
    for grp in m.case.sos1:
        keep = rng.choice(grp)
        for nm in grp:
            if nm != keep and rng.random() < 0.8:
                v[nm] = 0.0
    for grp in m.case.sos2:
        i = rng.randrange(len(grp))
        for j, nm in enumerate(grp):
            if j not in (i, i + 1):
                v[nm] = 0.0
    for grp in m.case.sos3:
        keep = rng.choice(grp)
        for nm in grp:
            v[nm] = 1.0 if nm == keep else 0.0
    for grp, k in m.case.card:
        on = set(rng.sample(grp, rng.randint(0, k)))
        for nm in grp:
            if nm not in on:
                v[nm] = 0.0
    return clip_point(m, v)


def merit(m, v, mu):
    f = m.objective(v)
    w = m.violation(v)
    if f is None or w is None:
        return INF
    return m.sign * f + mu * w


def free_names(m, v):
    """Continuous columns that may move: not at a forced 0 of a set."""
    out = []
    for nm, (lo, hi, kind, semic) in m.case.cols.items():
        if kind in 'IB' or (lo == hi and not semic):
            continue
        if semic and v[nm] == 0.0:
            continue
        if any(nm in g and v[nm] == 0.0 for g in m.case.sos1 + m.case.sos2) or \
           any(nm in g for g in m.case.sos3) or \
           any(nm in g and v[nm] == 0.0 for g, _ in m.case.card):
            continue
        out.append(nm)
    return out


def nelder_mead(m, v, mu, iters):
    nms = free_names(m, v)
    if not nms:
        return v
    n = len(nms)

    def at(x):
        w = dict(v)
        for nm, xi in zip(nms, x):
            w[nm] = xi
        return clip_point(m, w)

    def fx(x):
        return merit(m, at(x), mu)

    x0 = [v[nm] for nm in nms]
    simplex = [x0]
    for i in range(n):
        x = list(x0)
        x[i] += max(0.05 * abs(x[i]), 0.05)
        simplex.append(x)
    vals = [fx(x) for x in simplex]
    for _ in range(iters):
        order = sorted(range(n + 1), key=lambda i: vals[i])
        simplex = [simplex[i] for i in order]
        vals = [vals[i] for i in order]
        cen = [sum(simplex[i][j] for i in range(n)) / n for j in range(n)]
        xr = [cen[j] + (cen[j] - simplex[-1][j]) for j in range(n)]
        fr = fx(xr)
        if fr < vals[0]:
            xe = [cen[j] + 2 * (cen[j] - simplex[-1][j]) for j in range(n)]
            fe = fx(xe)
            simplex[-1], vals[-1] = (xe, fe) if fe < fr else (xr, fr)
        elif fr < vals[-2]:
            simplex[-1], vals[-1] = xr, fr
        else:
            xc = [cen[j] + 0.5 * (simplex[-1][j] - cen[j]) for j in range(n)]
            fc = fx(xc)
            if fc < vals[-1]:
                simplex[-1], vals[-1] = xc, fc
            else:
                for i in range(1, n + 1):
                    simplex[i] = [simplex[0][j] + 0.5 * (simplex[i][j] - simplex[0][j]) for j in range(n)]
                    vals[i] = fx(simplex[i])
    best = min(range(n + 1), key=lambda i: vals[i])
    return at(simplex[best])


def solve_lin(a, b):
    """Gaussian elimination with partial pivoting; None when singular."""
    n = len(a)
    a = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(a[r][c]))
        if abs(a[p][c]) < 1e-14:
            return None
        a[c], a[p] = a[p], a[c]
        for r in range(c + 1, n):
            f = a[r][c] / a[c][c]
            for k in range(c, n + 1):
                a[r][k] -= f * a[c][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (a[r][n] - sum(a[r][k] * x[k] for k in range(r + 1, n))) / a[r][r]
    return x


def project(m, v, steps=25):
    """Gauss-Newton moves of the free continuous columns onto the violated rows."""
    nms = free_names(m, v)
    if not nms:
        return v
    for _ in range(steps):
        res = []
        try:
            for _, l, s, r in m.rows:
                a, b = float(l(v)), float(r(v))
                d = a - b
                # inequalities are aimed a little inside, so that they hold exactly
                nudge = 1e-13 * (1 + abs(a) + abs(b))
                if s == '=':
                    res.append((l, r, d, 0.0))
                elif s == '<=' and d > 0:
                    res.append((l, r, d, -nudge))
                elif s == '>=' and d < 0:
                    res.append((l, r, d, nudge))
        except (Undef, OverflowError, ZeroDivisionError, ValueError, TypeError):
            return v
        if not res:
            return v
        jac = []
        for l, r, d, _ in res:
            g = []
            for nm in nms:
                h = 1e-7 * max(1.0, abs(v[nm]))
                w = dict(v)
                w[nm] += h
                try:
                    g.append((float(l(w)) - float(r(w)) - d) / h)
                except (Undef, OverflowError, ZeroDivisionError, ValueError, TypeError):
                    g.append(0.0)
            jac.append(g)
        k = len(res)
        act = list(range(len(nms)))
        w = None
        for _ in range(len(nms) + 1):
            # columns that the step would push through a bound stay where they are
            jjt = [[sum(jac[i][q] * jac[j][q] for q in act) + (1e-12 if i == j else 0.0)
                    for j in range(k)] for i in range(k)]
            y = solve_lin(jjt, [t - d for _, _, d, t in res])
            if y is None:
                return v
            w = dict(v)
            out = []
            for q in act:
                nm = nms[q]
                w[nm] += sum(jac[i][q] * y[i] for i in range(k))
                lo, hi = m.case.cols[nm][:2]
                if w[nm] < lo or w[nm] > hi:
                    out.append(q)
            if not out or len(out) == len(act):
                break
            act = [q for q in act if q not in out]
        w = clip_point(m, w)
        if any(not math.isfinite(w[nm]) for nm in nms):
            return v
        v = w
    return v


def grid_points(m, rng, budget, forced=None):
    """Grid over up to three continuous columns (integers enumerated when few). forced:
    columns held at a value, or 'on' for a semicontinuous column held within its range."""
    forced = forced or {}
    cont = [nm for nm, c in m.case.cols.items() if c[2] == 'C' and c[0] != c[1] and forced.get(nm, 'on') == 'on']
    ints = [nm for nm, c in m.case.cols.items() if c[2] in 'IB' and c[0] != c[1] and forced.get(nm, 'on') == 'on']
    if len(cont) > 3:
        return []
    axes = {}
    for nm in ints:
        lo, hi, kind, semic = m.case.cols[nm]
        if semic and forced.get(nm) == 'on':
            lo, hi = semic
        lo = math.ceil(lo) if math.isfinite(lo) else -20
        hi = math.floor(hi) if math.isfinite(hi) else lo + 40
        if hi - lo > 40:
            return []
        axes[nm] = [float(x) for x in range(int(lo), int(hi) + 1)]
    nint = 1
    for a in axes.values():
        nint *= len(a)
    if nint == 0 or nint > budget // 5:
        return []
    per = int((budget / nint) ** (1.0 / max(1, len(cont))))
    per = max(3, min(per, 801))
    for nm in cont:
        lo, hi, kind, semic = m.case.cols[nm]
        if semic:
            lo, hi = semic
        if not math.isfinite(lo) or not math.isfinite(hi):
            lo = lo if math.isfinite(lo) else -50.0
            hi = hi if math.isfinite(hi) else lo + 100.0
        pts = [lo + (hi - lo) * i / (per - 1) for i in range(per)]
        if semic and forced.get(nm) != 'on':
            pts.append(0.0)
        axes[nm] = pts
    fixed = {nm: c[0] for nm, c in m.case.cols.items() if nm not in axes}
    fixed.update({nm: x for nm, x in forced.items() if x != 'on'})
    keys = list(axes)
    out = []

    def rec(i, cur):
        if i == len(keys):
            v = dict(fixed)
            v.update(cur)
            out.append(v)
            return
        for x in axes[keys[i]]:
            cur[keys[i]] = x
            rec(i + 1, cur)
    rec(0, {})
    return out


def pattern_points(m, rng, budget):
    """The set conditions' patterns (which members may be nonzero: one SOS1 member, two
    SOS2 neighbours, the SOS3 member at 1, K members of a cardinality set, each
    semicontinuous column off or on), each with a grid over the columns left free when
    they are three or fewer: the optimum of a set model lies in one pattern, often in a
    corner of it that random points miss."""
    c = m.case
    semics = [nm for nm, col in c.cols.items() if col[3]]
    choices = []
    for grp in c.sos1:
        choices.append([{nm: 0.0 for nm in grp if nm != on} for on in grp])
    for grp in c.sos2:
        choices.append([{nm: 0.0 for j, nm in enumerate(grp) if j not in (i, i + 1)}
                        for i in range(max(1, len(grp) - 1))])
    for grp in c.sos3:
        choices.append([{nm: (1.0 if nm == on else 0.0) for nm in grp} for on in grp])
    for grp, k in c.card:
        choices.append([{nm: 0.0 for nm in grp if nm not in ons}
                        for ons in itertools.combinations(grp, min(k, len(grp)))])
    for nm in semics:
        choices.append([{nm: 0.0}, {nm: 'on'}])
    if not choices:
        return []
    total = 1
    for ch in choices:
        total *= len(ch)
    picks = itertools.product(*choices) if total <= 200 else \
        (tuple(rng.choice(ch) for ch in choices) for _ in range(200))
    out = []
    per = max(50, budget // min(total, 200))
    for pick in picks:
        forced = {}
        clash = False
        for part in pick:
            for nm, x in part.items():
                if nm in forced and forced[nm] != x:
                    # two sets disagree: 0 wins over 'on' (the member is then off)
                    if 0.0 in (forced[nm], x) and 'on' in (forced[nm], x):
                        forced[nm] = 0.0
                        continue
                    clash = True
                forced[nm] = x
        if not clash:
            out += grid_points(m, rng, per, forced)
        if len(out) > budget:
            break
    return out


def search(m, rng, starts, want_unb=False, deadline=20.0):
    """Best feasible point found (value in the model's sense), and its point."""
    t0 = time.time()
    best = [None, None]

    def consider(v):
        # equality rows held to 1e-12 of their size, inequalities exactly: a quotient near
        # its pole must not gain from the slack that the solvers' tolerances allow
        if m.feasible(v, 1e-12, exact=True):
            f = m.objective(v)
            if f is not None and (best[0] is None or m.sign * f < m.sign * best[0]):
                best[0], best[1] = f, dict(v)

    cands = []
    for v in starts:
        v = clip_point(m, dict(v))
        consider(v)
        cands.append(v)
    for v in grid_points(m, rng, int(min(60000, 4000 * deadline))) + \
            pattern_points(m, rng, int(min(60000, 4000 * deadline))):
        v = clip_point(m, v)
        consider(v)
        cands.append(v)
    for _ in range(int(min(8000, 800 * deadline))):
        v = random_point(m, rng)
        consider(v)
        cands.append(v)
        if time.time() - t0 > deadline / 3:
            break
    scored = sorted(cands, key=lambda v: merit(m, v, 1e3))
    pol = list(starts) + scored[:16] + rng.sample(cands, min(10, len(cands)))
    for v in pol:
        if time.time() - t0 > deadline:
            break
        v = clip_point(m, dict(v))
        for mu in (1e2, 1e4, 1e6):
            v = nelder_mead(m, v, mu, 150)
            v = project(m, v)
            consider(v)
        v = project(m, v)
        consider(v)
    return best


# ---- the set DEBUG lists: must be infeasible ----------------------------------------------

FUNCS = [('@EXP(', 'zexp('), ('@LOG10(', 'zlog10('), ('@LOG(', 'zlog('), ('@SQRT(', 'zsqrt('),
         ('@ABS(', 'abs('), ('@SIN(', 'sin('), ('@COS(', 'cos('), ('@ATAN(', 'atan('),
         ('@ACOS(', 'zacos('), ('@FLOOR(', 'zfloor('), ('@MOD(', 'zmod('), ('@SIGN(', 'zsign('),
         ('@SMAX(', 'zsmax('), ('@SMIN(', 'zsmin('), ('@IF(', 'zif('), ('@POW(', 'zpow('),
         ('#GT#', '>'), ('#GE#', '>='), ('#LT#', '<'), ('#LE#', '<='), ('#EQ#', '=='),
         ('#NE#', '!='), ('#AND#', ' and '), ('#OR#', ' or ')]


def zolma_expr(text, names_seen):
    e = text
    for a, b in FUNCS:
        e = e.replace(a, b)
    e = e.replace('^', '**')
    for nm in re.findall(r'\b[A-Z_][A-Z0-9_]*\b', e):
        names_seen.add(nm)
    if re.search(r'[^A-Za-z0-9_ .+\-*/(),<>=!\'"]', e):
        raise ValueError('unknown character in ' + text)
    e = re.sub(r'\b([A-Z_][A-Z0-9_]*)\b', lambda mo: "v['%s']" % mo.group(1), e)
    return '(lambda x: x.real if isinstance(x, complex) and x.imag == 0 else x)(%s)' % e


def parse_debug(out):
    """The scalar model of the set DEBUG printed, as a Case; None when there is none."""
    k = out.find('cause an infeasibility:')
    if k < 0 or 'Results are incomplete' in out:
        return None
    body = out[k + len('cause an infeasibility:'):]
    end = re.search(r'\n: ', body)
    body = body[:end.start()] if end else body
    body = re.sub(r'!.*?;', ' ', body, flags=re.S)
    c = Case('debug')
    seen = set()
    bounds, free, kinds, semic, cards = {}, set(), {}, {}, {}
    sos = {'SOS1': {}, 'SOS2': {}, 'SOS3': {}}
    rows = []
    for st in body.split(';'):
        st = ' '.join(st.split())
        if not st:
            continue
        mo = re.match(r'@(FREE|GIN|BIN)\( (\w+)\)$', st)
        if mo:
            seen.add(mo.group(2))
            if mo.group(1) == 'FREE':
                free.add(mo.group(2))
            else:
                kinds[mo.group(2)] = 'I' if mo.group(1) == 'GIN' else 'B'
            continue
        mo = re.match(r'@SEMIC\( (\S+), (\w+), (\S+)\)$', st)
        if mo:
            semic[mo.group(2)] = (float(mo.group(1)), float(mo.group(3)))
            seen.add(mo.group(2))
            continue
        mo = re.match(r'@BND\( (\S+), (\w+), (\S+)\)$', st)
        if mo:
            bounds.setdefault(mo.group(2), []).extend([('>=', float(mo.group(1))), ('<=', float(mo.group(3)))])
            seen.add(mo.group(2))
            continue
        mo = re.match(r"@(CARD|SOS1|SOS2|SOS3)\( '(\w+)', (\S+)\)$", st)
        if mo:
            grp = (cards if mo.group(1) == 'CARD' else sos[mo.group(1)]).setdefault(mo.group(2), [[], None])
            try:
                grp[1] = int(float(mo.group(3)))
            except ValueError:
                grp[0].append(mo.group(3))
                seen.add(mo.group(3))
            continue
        mo = re.match(r'(\w+) (<=|>=|=) (\S+)$', st)
        if mo and re.match(r'^-?[0-9.]+(E[-+]?[0-9]+)?$', mo.group(3)):
            bounds.setdefault(mo.group(1), []).append((mo.group(2), float(mo.group(3))))
            seen.add(mo.group(1))
            continue
        mo = re.match(r'(\[\w+\] )?(.*?) (<=|>=|=|<|>) (.*)$', st)
        if not mo:
            raise ValueError('statement not understood: ' + st)
        rows.append((mo.group(1) or '', zolma_expr(mo.group(2), seen), mo.group(3).replace('<', '<=').replace('>', '>=').replace('<==', '<=').replace('>==', '>='),
                     zolma_expr(mo.group(4), seen)))
    for nm in seen:
        lo, hi = (-INF, INF) if nm in free else (0.0, INF)
        for sense, val in bounds.get(nm, []):
            if sense in ('>=', '='):
                lo = max(lo, val)
            if sense in ('<=', '='):
                hi = min(hi, val)
        kind = kinds.get(nm, 'C')
        if kind == 'B':
            lo, hi = max(lo, 0.0), min(hi, 1.0)
        c.cols[nm] = [lo, hi, kind, semic.get(nm)]
    for lab, l, sense, r in rows:
        c.row(l, sense, r, lab)
    c.card = [(g, k) for g, k in cards.values() if k is not None]
    c.sos1 = [g for g, _ in sos['SOS1'].values()]
    c.sos2 = [g for g, _ in sos['SOS2'].values()]
    c.sos3 = [g for g, _ in sos['SOS3'].values()]
    return c


def debug_check(args, case, glob, timlim, wd, rng):
    """DEBUG after an infeasible answer: the set it lists must have no point."""
    out, err, rc, el = run_zolma(args.zolma, case.text, glob, timlim, wd, 'debug%d' % glob, extra='DEBUG\n')
    if rc != 0:
        return ['DEBUG (GLOBAL %d): exit status %s %s' % (glob, rc, err.strip()[-200:])], []
    try:
        dc = parse_debug(out)
    except ValueError as e:
        return [], ['DEBUG (GLOBAL %d): %s' % (glob, e)]
    if dc is None:
        return [], []
    for nm, col in dc.cols.items():
        if col[0] > col[1]:
            return [], []
    try:
        dm = Model(dc)
    except SyntaxError as e:
        return [], ['DEBUG (GLOBAL %d): row not understood (%s)' % (glob, e)]
    best = search(dm, rng, [], deadline=args.budget)
    if best[1] is not None:
        return ['DEBUG (GLOBAL %d): the listed set holds at %s' % (glob, short(best[1]))], []
    return [], ['debug set of %d rows checked' % len(dc.rows)]


# ---- running zolma -----------------------------------------------------------------------

def run_zolma(zolma, text, glob, timlim, wd, tag, extra=''):
    script = text + '\nSET GLOBAL %d\nSET PRECIS 16\nSET TIMLIM %d\nGO\n%sQUIT\n' % (glob, timlim, extra)
    path = os.path.join(wd, tag + '.zm')
    with open(path, 'w') as f:
        f.write(script)
    t0 = time.time()
    cpu0 = resource.getrusage(resource.RUSAGE_CHILDREN)
    try:
        with open(path) as inp:
            p = subprocess.run([zolma], stdin=inp, capture_output=True, cwd=wd,
                               timeout=timlim + 60)
        out, err, rc = p.stdout.decode('latin-1'), p.stderr.decode('latin-1'), p.returncode
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b'').decode('latin-1')
        err, rc = 'TIMEOUT', None
    cpu1 = resource.getrusage(resource.RUSAGE_CHILDREN)
    # wall and CPU seconds: a worker runs one zolma at a time, so the children's CPU time
    # gained meanwhile is this run's
    el = (time.time() - t0, cpu1.ru_utime + cpu1.ru_stime - cpu0.ru_utime - cpu0.ru_stime)
    with open(os.path.join(wd, tag + '.out'), 'w') as f:
        f.write(out + ('\n--- stderr\n' + err if err else ''))
    return out, err, rc, el


STATUS = [('Global optimal solution found.', 'global'), ('Local optimal solution found.', 'local'),
          ('Feasible solution found.', 'feasible'), ('No feasible solution found.', 'infeasible'),
          ('Solution is locally infeasible', 'locinf'), ('Model is unbounded', 'unbounded'),
          ('Unbounded solution.', 'unbounded')]


def parse(out):
    res = dict(status=None, obj=None, vals={}, codes=[], infeas=None)
    for key, st in STATUS:
        if key in out:
            res['status'] = st
            break
    res['codes'] = [int(x) for x in re.findall(r'\[Error Code:\s*(\d+)\]', out)]
    mo = re.search(r'Objective value:\s+(\S+)', out)
    if mo:
        res['obj'] = float(mo.group(1))
    mo = re.search(r'Objective bound:\s+(\S+)', out)
    res['bound'] = float(mo.group(1)) if mo else None
    mo = re.search(r'Infeasibilities:\s+(\S+)', out)
    if mo:
        res['infeas'] = float(mo.group(1))
    lines = out.splitlines()
    i = 0
    while i < len(lines):
        if re.match(r'\s+Variable\s+Value\s+Reduced Cost', lines[i]):
            i += 1
            while i < len(lines) and lines[i].strip():
                parts = lines[i].split()
                try:
                    val = float(parts[-2])
                    res['vals'][norm(' '.join(parts[:-2]))] = val
                except (ValueError, IndexError):
                    pass
                i += 1
        i += 1
    return res


# ---- one case ----------------------------------------------------------------------------

ACCEPTED_CODES = {66, 81, 82, 92, 193, 201, 69, 90, 109, 205}
REFUSALS = {72, 75, 135}


def judge_case(args, seed, idx):
    rng = random.Random('%d:%d' % (seed, idx))
    fam = args.family[idx % len(args.family)]
    case = FAMILIES[fam](rng)
    m = Model(case)
    timlim = rng.randint(5, 10)
    timlim = args.timlim or timlim
    wd = tempfile.mkdtemp(prefix='fm25_')
    runs = {}
    for g in (1, 0):
        out, err, rc, el = run_zolma(args.zolma, case.text, g, timlim, wd, 'g%d' % g)
        runs[g] = (parse(out), out, err, rc, el)
    verdicts = []
    doubts = []
    slow = []
    gen = False
    for g, (res, out, err, rc, el) in runs.items():
        tag = 'GLOBAL %d' % g
        if rc is None:
            verdicts.append('%s: no end within TIMLIM %d + 60 s' % (tag, timlim))
            continue
        if rc != 0:
            verdicts.append('%s: exit status %d %s' % (tag, rc, err.strip()[-200:]))
            continue
        wall, cpu = el
        if wall > timlim + 30:
            verdicts.append('%s: took %.0f s (CPU %.1f s) with TIMLIM %d' % (tag, wall, cpu, timlim))
        elif wall > timlim + 5 and cpu > timlim + 2:
            doubts.append('%s: took %.0f s (CPU %.1f s) with TIMLIM %d' % (tag, wall, cpu, timlim))
        elif wall > timlim + 5:
            # TIMLIM counts wall seconds, but the solvers look at the clock between steps of
            # work: on a loaded machine a step takes longer than its CPU time, so a late end
            # that used no more CPU than TIMLIM is the machine's, counted and not kept
            slow.append(g)
        if re.search(r'\n [A-Z][A-Z0-9 ]{3,}\n', out) and 'Error Code' not in out:
            pass
        codes = [c for c in res['codes'] if c not in ACCEPTED_CODES and not (case.undefined and c == 86)]
        if any(c in (172,) for c in codes):
            verdicts.append('%s: internal failure message %s' % (tag, codes))
        elif codes and res['status'] is None:
            if 'Compiling model' in out and 'Solving' not in out and not set(codes) <= REFUSALS:
                gen = True
            doubts.append('%s: messages %s without a status' % (tag, codes))
        elif codes:
            doubts.append('%s: messages %s' % (tag, codes))
    for g, (res, out, err, rc, el) in runs.items():
        # a model refused for a row that no value of its column meets (72), bounds that
        # conflict (75) or a fixed value outside its bounds (135) is a claim of no point
        if res['status'] is None and res['codes'] and set(res['codes']) <= REFUSALS | ACCEPTED_CODES \
                and set(res['codes']) & REFUSALS:
            res['status'] = 'infeasible'
            res['refused'] = True
            doubts = [d for d in doubts if not d.startswith('GLOBAL %d: messages' % g)]
    if gen:
        return fam, idx, 'generr', ['model refused: ' + '; '.join(doubts)], wd, case
    # values of DATA and CALC sections as the report prints them
    given = text_data(case.text)
    given.update(case.data)
    for g, (res, out, err, rc, el) in runs.items():
        for nm, x in given.items():
            if nm in res['vals'] and abs(res['vals'][nm] - x) > 1e-9 * (1 + abs(x)):
                verdicts.append('GLOBAL %d: %s printed as %.16g, computed here %.16g' % (g, nm, res['vals'][nm], x))
    # points zolma printed, checked here, and those the generator knows
    starts = list(case.points)
    for g, (res, out, err, rc, el) in runs.items():
        if not res['vals']:
            continue
        if not all(nm in res['vals'] for nm in m.names):
            missing = [nm for nm in m.names if nm not in res['vals']]
            doubts.append('GLOBAL %d: columns missing from the report: %s' % (g, missing[:5]))
            continue
        v = {nm: res['vals'][nm] for nm in m.names}
        starts.append(v)
        if res['status'] == 'local' and 92 not in res['codes']:
            # "Local optimal solution found." says the point holds the model
            w = m.violation(v)
            if w is not None and w > 2e-5:
                w = m.violation_exact(v) if m.violation_exact(v) is not None else w
            if not m.structure_ok(v, 1e-6) or w is None or w > 2e-5:
                doubts.append('GLOBAL %d: the "Local optimal" point breaks a row or set (violation %s, sets %s)'
                              % (g, w, 'ok' if m.structure_ok(v, 1e-6) else 'broken'))
        if res['status'] == 'global':
            ok_struct = m.structure_ok(v, 1e-6)
            w = m.violation(v)
            if w is not None and w > 1e-5:
                w = m.violation_exact(v) if m.violation_exact(v) is not None else w
            f = m.objective(v)
            if not ok_struct or w is None or w > 1e-5:
                verdicts.append('GLOBAL %d: the "Global optimal" point breaks a row or set (violation %s, sets %s)'
                                % (g, w, 'ok' if ok_struct else 'broken'))
            elif f is not None and res['obj'] is not None and \
                    abs(f - res['obj']) > 1e-5 * (1 + abs(f)):
                doubts.append('GLOBAL %d: printed objective %.12g, here %.12g at its point' % (g, res['obj'], f))
    claims = {g: r[0] for g, r in runs.items()}
    if case.hair is not None and case.hair >= 1e-5:
        # no point holds the requirement within 1e-5 of its reach: a point reported as a
        # solution fails it by more than ten times any tolerance of the solvers
        for g, c in claims.items():
            if c['status'] == 'global':
                verdicts.append('GLOBAL %d: "Global optimal" %s, but no point exists (%s)' % (g, c['obj'], case.note))
            elif c['status'] in ('local', 'feasible'):
                doubts.append('GLOBAL %d: status %s, but no point exists (%s)' % (g, c['status'], case.note))
    info = 'g1 %s %s, g0 %s %s' % (claims[1]['status'], claims[1]['obj'], claims[0]['status'], claims[0]['obj'])
    if slow:
        info += ', late under load (GLOBAL %s)' % ' '.join(map(str, slow))
    need = any(c['status'] in ('global', 'infeasible', 'unbounded') or
               (c['bound'] is not None and abs(c['bound']) < 1e30) for c in claims.values())
    if not need:
        verdict = 'finding' if verdicts else ('doubt' if doubts else 'ok')
        if verdict == 'ok':
            shutil.rmtree(wd, ignore_errors=True)
        return fam, idx, verdict, verdicts + doubts + [info], wd, case
    best = search(m, rng, starts, deadline=args.budget)
    info += ', best here %s' % best[0]
    for g, c in claims.items():
        tag = 'GLOBAL %d' % g
        if c['status'] == 'global' and best[0] is not None and c['obj'] is not None:
            gap = m.sign * (c['obj'] - best[0])
            if gap > max(1e-6, 2e-5 * abs(c['obj'])):
                verdicts.append('%s: "Global optimal" %.12g beaten by %.12g at %s' % (tag, c['obj'], best[0], short(best[1])))
        if c['bound'] is not None and abs(c['bound']) < 1e30 and best[0] is not None:
            # the bound says no feasible point is better than it
            gap = m.sign * (c['bound'] - best[0])
            if gap > max(1e-6, 2e-5 * abs(c['bound'])):
                verdicts.append('%s: objective bound %.12g (status %s) excludes %.12g at %s'
                                % (tag, c['bound'], c['status'], best[0], short(best[1])))
        if c['status'] == 'global' and case.known is not None and c['obj'] is not None:
            gap = m.sign * (c['obj'] - case.known)
            if gap > max(1e-6, 2e-5 * abs(case.known)):
                verdicts.append('%s: "Global optimal" %.12g, the known optimum is %.12g' % (tag, c['obj'], case.known))
        if c['status'] == 'infeasible' and best[0] is not None:
            what = 'refused with messages %s' % c['codes'] if c.get('refused') else '"No feasible solution found."'
            verdicts.append('%s: %s but %s is feasible (objective %.10g)' % (tag, what, short(best[1]), best[0]))
        elif c['status'] == 'infeasible' and not c.get('refused') and not args.no_debug and (g == 1 or claims[1]['status'] != 'infeasible'):
            v2, d2 = debug_check(args, case, g, timlim, wd, rng)
            verdicts += v2
            if d2 and d2[0].startswith('debug set'):
                info += ', ' + d2[0]
            else:
                doubts += d2
        if case.unbounded and c['status'] in ('global', 'infeasible'):
            verdicts.append('%s: status %s, but the model is unbounded (%s)' % (tag, c['status'], case.note))
        elif case.feasible and c['status'] == 'infeasible' and best[0] is None:
            verdicts.append('%s: "No feasible solution found." but a vertex of the rows holds' % tag)
        if c['status'] == 'unbounded' and case.unbounded:
            pass
        elif c['status'] == 'unbounded' and case.bounded:
            verdicts.append('%s: "unbounded", but the model is bounded (%s, optimum %.12g)' % (tag, case.note, case.known))
        elif c['status'] == 'unbounded' and case.infeasible:
            verdicts.append('%s: "unbounded" but no vertex holds the rows' % tag)
        elif c['status'] == 'unbounded':
            ok = best[0] is not None and m.sign * best[0] < -1e10
            if not ok:
                ub = unb_search(m, rng, best[1])
                ok = ub is not None
            if not ok:
                bounded = all(math.isfinite(x[0]) and math.isfinite(x[1]) for x in case.cols.values())
                if bounded and not case.pole:
                    verdicts.append('%s: "unbounded" with every column boxed and no pole' % tag)
                else:
                    doubts.append('%s: "unbounded" without a point past 1e10 found here (best %s)' % (tag, best[0]))
    verdict = 'finding' if verdicts else ('doubt' if doubts else 'ok')
    if verdict == 'ok':
        shutil.rmtree(wd, ignore_errors=True)
    return fam, idx, verdict, verdicts + doubts + [info], wd, case


def unb_search(m, rng, base=None, tries=600):
    """A feasible point past 1e10 in the objective's direction: columns with an open side
    sent far along it, the others moved onto the rows. Every other try starts from base
    (the best feasible point found), whose boxed columns then keep their values: random
    values in a box of 1e8 would swamp a ray that only an open column follows."""
    t0 = time.time()
    for i in range(tries):
        v = dict(base) if base is not None and i % 2 == 0 else random_point(m, rng)
        far = []
        for nm, (lo, hi, kind, semic) in m.case.cols.items():
            if semic or (math.isfinite(lo) and math.isfinite(hi)):
                continue
            if rng.random() < 0.6:
                mag = 10 ** rng.uniform(2, 12)
                if not math.isfinite(hi) and (math.isfinite(lo) or rng.random() < 0.5):
                    v[nm] = max(lo, 0) + mag
                else:
                    v[nm] = min(hi, 0) - mag
                far.append(nm)
        v = clip_point(m, v)
        if i % 3 == 0:
            v = project(m, v)
        if m.feasible(v, 1e-12, exact=True):
            f = m.objective(v)
            if f is not None and m.sign * f < -1e10:
                return v
        if time.time() - t0 > 10:
            break
    return None


def short(v):
    return '{' + ', '.join('%s=%.10g' % (k, x) for k, x in v.items()) + '}'


def stop_run(signum, frame):
    raise KeyboardInterrupt()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--zolma', default=os.path.join(os.path.dirname(__file__), '..', 'build', 'src', 'zolma'))
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--count', type=int, default=100)
    ap.add_argument('--first', type=int, default=0)
    ap.add_argument('--jobs', type=int, default=2)
    ap.add_argument('--timlim', type=int, default=0, help='TIMLIM of every solve (default 5 to 10 s, drawn)')
    ap.add_argument('--budget', type=float, default=15.0, help='seconds of search per case')
    ap.add_argument('--keep', default=None, help='folder for the cases that are not ok')
    ap.add_argument('--family', nargs='+', default=sorted(FAMILIES), choices=sorted(FAMILIES))
    ap.add_argument('--no-debug', action='store_true', help='no DEBUG run after an infeasible answer')
    ap.add_argument('--verbose', action='store_true', help='one line for every case')
    ap.add_argument('--minutes', type=float, default=0, help='stop starting cases after this')
    args = ap.parse_args()
    args.zolma = os.path.abspath(args.zolma)
    t0 = time.time()
    tally = {}
    bad = 0
    done = 0
    ex = cf.ProcessPoolExecutor(args.jobs, initializer=signal.signal, initargs=(signal.SIGTERM, signal.SIG_DFL))
    signal.signal(signal.SIGTERM, stop_run)
    try:
        futs = []
        for idx in range(args.first, args.first + args.count):
            futs.append(ex.submit(judge_case, args, args.seed, idx))
        for fu in cf.as_completed(futs):
            if args.minutes and time.time() - t0 > args.minutes * 60:
                for f2 in futs:
                    f2.cancel()
            try:
                fam, idx, verdict, notes, wd, case = fu.result()
            except cf.CancelledError:
                continue
            except Exception as e:  # a fault of this script: counted, shown, the run goes on
                bad += 1
                print('case %d: the judge failed: %r' % (futs.index(fu) + args.first, e), flush=True)
                tally.setdefault('judge', {}).setdefault('generr', 0)
                tally['judge']['generr'] += 1
                continue
            done += 1
            if done % 200 == 0:
                print('... %d cases, %.0f s' % (done, time.time() - t0), flush=True)
            tally.setdefault(fam, {}).setdefault(verdict, 0)
            tally[fam][verdict] += 1
            mo = re.match(r'g1 (\S+) \S+, g0 (\S+)', notes[-1]) if notes else None
            if mo:
                for key in ('g1:' + mo.group(1), 'g0:' + mo.group(2)):
                    tally[fam][key] = tally[fam].get(key, 0) + 1
            if notes and 'late under load' in notes[-1]:
                tally[fam]['lateload'] = tally[fam].get('lateload', 0) + 1
            if notes and 'debug set of' in notes[-1]:
                tally[fam]['debugsets'] = tally[fam].get('debugsets', 0) + 1
            if args.verbose and verdict == 'ok':
                print('seed %d case %d %s: ok: %s' % (args.seed, idx, fam, notes[-1]), flush=True)
            if verdict != 'ok':
                if verdict in ('finding', 'generr'):
                    bad += 1
                print('seed %d case %d %s: %s' % (args.seed, idx, fam, verdict.upper()), flush=True)
                for n in notes:
                    print('    ' + n, flush=True)
                if args.keep:
                    dest = os.path.join(args.keep, 's%d_c%d_%s_%s' % (args.seed, idx, fam, verdict))
                    os.makedirs(args.keep, exist_ok=True)
                    shutil.rmtree(dest, ignore_errors=True)
                    if os.path.isdir(wd):
                        shutil.copytree(wd, dest)
                        with open(os.path.join(dest, 'notes.txt'), 'w') as f:
                            f.write('\n'.join(notes) + '\n\nobjective (%s): %s\n' % (case.sense, case.obj))
                            for r in case.rows:
                                f.write('row %s: %s %s %s\n' % r)
                            f.write('columns: %r\nsos1 %r card %r\n' % (case.cols, case.sos1, case.card))
            if os.path.isdir(wd):
                shutil.rmtree(wd, ignore_errors=True)
    except KeyboardInterrupt:
        print('stopped after %d cases' % done, flush=True)
        stopped = True
        for proc in list((ex._processes or {}).values()):
            proc.terminate()
        ex.shutdown(wait=False, cancel_futures=True)
    else:
        stopped = False
        ex.shutdown()
    verdicts = ('ok', 'doubt', 'finding', 'generr')
    print('seed %d, %d cases in %.0f s' % (args.seed, sum(n for v in tally.values() for k, n in v.items() if k in verdicts),
                                          time.time() - t0))
    for fam in sorted(tally):
        print('  %-10s %s' % (fam, ' '.join('%s %d' % kv for kv in sorted(tally[fam].items()))))
    if stopped:
        sys.stdout.flush()
        os._exit(1 if bad else 0)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
