#!/usr/bin/env python3
"""Benchmark: the global solver (SET GLOBAL 1) beside a single local solve (MULTIS 1)
on the models of tests/transcripts/global.t and on larger nonconvex models written from
seeded data:
  pooling   a pooling problem in the p-formulation: sources, pools, products and a
            number of quality attributes (--qualities, 10 by default), bilinear in the
            pool qualities times the flows
  qp        a nonconvex quadratic program over [0, 1]^n (--qp-size, 25 by default): a
            sparse indefinite matrix and two knapsack rows

Each solve is a whole zolma process; the script prints its status, objective, bound,
the global solver's boxes (extended solver steps), iterations and wall time. The global
solves run under the time limit --timlim (TIMLIM, 60 s by default).

    bench/gop_bench.py [--zolma PATH] [--models NAME ...] [--qualities K] [--qp-size N]
                       [--timlim S] [--seed K]

It is a benchmark, not a test.
"""
import sys

sys.dont_write_bytecode = True

import argparse
import os
import random
import re
import subprocess
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SMALL = {
    "camel": """MIN = (4 - 2.1*X^2 + X^4/3)*X^2 + X*Y + (-4 + 4*Y^2)*Y^2;
@BND(-3, X, 3); @BND(-2, Y, 2);
INIT: X = 1.7; Y = -0.8; ENDINIT""",
    "haverly": """MAX = 9*X + 15*Y - 6*A - 16*B - 10*CX - 10*CY;
PX + PY = A + B; X = PX + CX; Y = PY + CY;
P*PX + 2*CX <= 2.5*X; P*PY + 2*CY <= 1.5*Y; 3*A + B = P*(PX + PY);
@BND(0, X, 100); @BND(0, Y, 200); @BND(1, P, 3);
INIT: P = 3; ENDINIT""",
    "bilinear": """MAX = X + Y; X*Y <= 4; @BND(0, X, 6); @BND(0, Y, 4);
INIT: X = 0.5; Y = 3; ENDINIT""",
    "trig": """MIN = @SIN(X) + @SIN(10*X/3); @BND(2.7, X, 7.5);""",
    "integer": """MIN = X*@SIN(X) + Y*@COS(Y); @GIN(X); @GIN(Y);
@BND(0, X, 20); @BND(0, Y, 10);""",
}


def wrapped(text, width=200):
    """Model text with no line longer than width (the reader takes at most 800)."""
    out = []
    for line in text.split("\n"):
        while len(line) > width:
            cut = line.rfind(" ", 0, width)
            out.append(line[:cut])
            line = "  " + line[cut + 1:]
        out.append(line)
    return "\n".join(out)


def pooling(rng, qualities, sources=4, pools=2, products=3):
    """A pooling problem: source s feeds pool p (X) or product t directly (Z), pool p
    feeds product t (Y); Q(p, k) is the pool's quality k."""
    # Cleaner sources cost more: a cheap source must be blended to meet the limits.
    purity = [rng.uniform(0.0, 1.0) for _ in range(sources)]
    c = [[rng.uniform(0.5, 1.5) + 2.5 * (1 - purity[s]) for _ in range(qualities)]
         for s in range(sources)]
    cost = [6 + 10 * purity[s] for s in range(sources)]
    price = [rng.uniform(12, 18) for _ in range(products)]
    demand = [rng.choice([100, 150, 200]) for _ in range(products)]
    limit = [[rng.uniform(1.5, 3.0) for _ in range(qualities)] for _ in range(products)]
    lines = []
    inflow = {t: ["Y%d_%d" % (p, t) for p in range(pools)] + ["Z%d_%d" % (s, t) for s in range(sources)]
              for t in range(products)}
    outflow = {s: ["X%d_%d" % (s, p) for p in range(pools)] + ["Z%d_%d" % (s, t) for t in range(products)]
               for s in range(sources)}
    revenue = " + ".join("%.4f*(%s)" % (price[t], " + ".join(inflow[t])) for t in range(products))
    spend = " + ".join("%.4f*(%s)" % (cost[s], " + ".join(outflow[s])) for s in range(sources))
    lines.append("MAX = %s - %s;" % (revenue, spend))
    for p in range(pools):
        into = " + ".join("X%d_%d" % (s, p) for s in range(sources))
        out = " + ".join("Y%d_%d" % (p, t) for t in range(products))
        lines.append("%s = %s;" % (into, out))
        lines.append("%s <= 300;" % out)
        for k in range(qualities):
            mix = " + ".join("%.4f*X%d_%d" % (c[s][k], s, p) for s in range(sources))
            lines.append("%s = Q%d_%d*(%s);" % (mix, p, k, out))
            lo = min(c[s][k] for s in range(sources))
            hi = max(c[s][k] for s in range(sources))
            lines.append("@BND(%.4f, Q%d_%d, %.4f);" % (lo, p, k, hi))
    for t in range(products):
        total = " + ".join(inflow[t])
        lines.append("%s <= %d;" % (total, demand[t]))
        for k in range(qualities):
            mix = " + ".join(["Q%d_%d*Y%d_%d" % (p, k, p, t) for p in range(pools)] +
                             ["%.4f*Z%d_%d" % (c[s][k], s, t) for s in range(sources)])
            lines.append("%s <= %.4f*(%s);" % (mix, limit[t][k], total))
    for s in range(sources):
        for v in outflow[s]:
            lines.append("@BND(0, %s, 300);" % v)
    for p in range(pools):
        for t in range(products):
            lines.append("@BND(0, Y%d_%d, 300);" % (p, t))
    return wrapped("\n".join(lines))


def nonconvex_qp(rng, n, density=0.15):
    """min x'Qx + c'x over [0, 1]^n with two knapsack rows; Q sparse and indefinite."""
    terms = []
    for i in range(n):
        terms.append("%.4f*X%d^2" % (rng.uniform(-10, 10), i))
        for j in range(i + 1, n):
            if rng.random() < density:
                terms.append("%.4f*X%d*X%d" % (rng.uniform(-10, 10), i, j))
    terms += ["%.4f*X%d" % (rng.uniform(-5, 5), i) for i in range(n)]
    lines = ["MIN = %s;" % " + ".join(terms).replace("+ -", "- ")]
    for _ in range(2):
        w = [rng.uniform(1, 10) for _ in range(n)]
        lines.append("%s <= %.4f;" % (" + ".join("%.4f*X%d" % (w[i], i) for i in range(n)),
                                      0.4 * sum(w)))
    lines += ["@BND(0, X%d, 1);" % i for i in range(n)]
    return wrapped("\n".join(lines))


FIELDS = {
    "objective": r"Objective value:\s+(\S+)",
    "bound": r"Objective bound:\s+(\S+)",
    "boxes": r"Extended solver steps:\s+(\S+)",
    "iterations": r"Total solver iterations:\s+(\S+)",
}


def solve(zolma, model, global_, timlim):
    script = "MODEL:\n%s\nEND\nSET TERSEO 1\nSET MULTIS 1\nSET GLOBAL %d\nSET TIMLIM %d\nGO\nQUIT\n" % (
        model, 1 if global_ else 0, timlim if global_ else 0)
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, ZOLMA_14_HOME=work)
        t0 = time.time()
        out = subprocess.run([zolma], input=script.encode(), cwd=work, env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout.decode()
        seconds = time.time() - t0
    status = re.search(r"^\s*(Global optimal|Local optimal|Feasible|No feasible|Model is unbounded)[^\n]*",
                       out, re.M)
    row = {"status": status.group(1) if status else "?", "seconds": seconds}
    for k, pattern in FIELDS.items():
        m = re.search(pattern, out)
        row[k] = m.group(1) if m else "-"
    return row


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--models", nargs="*")
    ap.add_argument("--qualities", type=int, default=10)
    ap.add_argument("--qp-size", type=int, default=25)
    ap.add_argument("--timlim", type=int, default=60)
    ap.add_argument("--seed", type=int, default=7)
    a = ap.parse_args()
    a.zolma = os.path.abspath(a.zolma)
    rng = random.Random(a.seed)
    models = dict(SMALL)
    models["pooling%d" % a.qualities] = pooling(rng, a.qualities)
    models["qp%d" % a.qp_size] = nonconvex_qp(rng, a.qp_size)
    names = a.models or list(models)
    print("%-10s %-7s %-15s %14s %14s %7s %8s %8s" % ("model", "solver", "status", "objective",
                                                      "bound", "boxes", "iters", "seconds"))
    for name in names:
        for global_ in (False, True):
            r = solve(a.zolma, models[name], global_, a.timlim)
            print("%-10s %-7s %-15s %14s %14s %7s %8s %8.2f" % (
                name, "global" if global_ else "local", r["status"], r["objective"], r["bound"],
                r["boxes"], r["iterations"], r["seconds"]), flush=True)


if __name__ == "__main__":
    main()
