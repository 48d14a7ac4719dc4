#!/usr/bin/env python3
"""Piecewise-linear run: random models of two columns whose objective and rows hold
@ABS, @SMAX and @SMIN of affine arguments with either sign (so nonconvex), over boxes
from 1 wide to 1e9 wide, some columns fixed. zolma linearizes them by default
(GLOBAL 0) and reports a proven optimum; the reference here is exact: over a bounded
box of two columns, a piecewise-linear objective over a union of polygons has its
least value at a vertex, the crossing of two lines among the columns' bounds, the
rows' boundaries, the arguments' zeros and the lines where two arguments of @SMAX or
@SMIN meet. Every such crossing is evaluated; the least feasible value is the optimum,
and no feasible crossing means no feasible point.

A finding: a "Global optimal" claim away from that optimum (beyond 1e-6 of its size),
an answer better than it, an infeasible or unbounded claim on a model with a point,
a point claimed that breaks its rows, a crash or a hang. Findings are kept in DIR
(default build/fuzz-pwl/) as case-N/ (model.zm, output). Exit status 1 on a finding.

    scripts/fuzz_pwl.py [--zolma build/src/zolma] [--count 500] [--seed 1] [--jobs 2]
"""
import argparse
import concurrent.futures
import itertools
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

import run_env

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = (1.0, 10.0, 1e3, 1e5, 3e5, 1e6, 1e8, 1e9)


def affine(rng, size):
    """(a, b, c): a X + b Y + c, small whole coefficients and a constant of the box's size."""
    while True:
        a, b = rng.choice((-2, -1, 0, 1, 3)), rng.choice((-1, 0, 1, 2))
        if a or b:
            return (a, b, round(rng.uniform(-size, size), 1))


def value(t, x, y):
    return t[0] * x + t[1] * y + t[2]


def text(t):
    a, b, c = t
    return "(%g*X + %g*Y + %r)" % (a, b, c)


def term(rng, size):
    """(kind, coefficient, argument(s))."""
    kind = rng.choice(("abs", "smax", "smin"))
    k = rng.choice((-3, -1, -0.5, 1, 2))
    args = [affine(rng, size)] + ([affine(rng, size)] if kind != "abs" else [])
    return (kind, k, args)


def term_value(tm, x, y):
    kind, k, args = tm
    v = [value(a, x, y) for a in args]
    return k * (abs(v[0]) if kind == "abs" else max(v) if kind == "smax" else min(v))


def term_text(tm):
    kind, k, args = tm
    name = {"abs": "@ABS", "smax": "@SMAX", "smin": "@SMIN"}[kind]
    return "%g*%s(%s)" % (k, name, ", ".join(text(a) for a in args))


def make_model(rng):
    size = rng.choice(SIZES)
    box = {}
    for name in ("X", "Y"):
        lo = round(-rng.choice(SIZES), 1) if rng.random() < 0.6 else 0.0
        hi = round(rng.choice(SIZES), 1)
        if rng.random() < 0.1:
            hi = lo
        box[name] = (lo, hi)
    objective = [term(rng, size) for _ in range(rng.randint(1, 3))]
    linear = (rng.choice((-1, 0, 1)), rng.choice((-1, 0, 2)))
    rows = []
    for _ in range(rng.randint(0, 2)):
        if rng.random() < 0.5:
            rows.append(("lin", affine(rng, size)))  # a X + b Y + c <= 0
        else:
            rows.append(("pwl", term(rng, size), rng.choice(("<=", ">=")), round(rng.uniform(-size, size), 1)))
    return {"box": box, "objective": objective, "linear": linear, "rows": rows}


def model_text(m):
    obj = " + ".join(term_text(t) for t in m["objective"])
    obj += " + %g*X + %g*Y" % m["linear"]
    lines = ["MODEL:", "MIN = %s;" % obj]
    for r in m["rows"]:
        if r[0] == "lin":
            lines.append("%s <= 0;" % text(r[1]))
        else:
            lines.append("%s %s %r;" % (term_text(r[1]), r[2], r[3]))
    for name, (lo, hi) in m["box"].items():
        lines.append("@BND( %r, %s, %r);" % (lo, name, hi))
    lines += ["END", "SET TIMLIM 20", "GO", "QUIT", ""]
    return "\n".join(lines)


def objective(m, x, y):
    return sum(term_value(t, x, y) for t in m["objective"]) + m["linear"][0] * x + m["linear"][1] * y


def violation(m, x, y, share=1.0):
    """The largest row violation at (x, y), each over 1 + share times the size of the
    row's terms (share 1 for a point printed by zolma, far less for the vertices, which
    double precision computes to within 1e-16 of their size)."""
    def size(t):
        return abs(t[0] * x) + abs(t[1] * y) + abs(t[2])

    worst = 0.0
    for r in m["rows"]:
        if r[0] == "lin":
            v, scale = value(r[1], x, y), size(r[1])
        else:
            t = term_value(r[1], x, y)
            v = (t - r[3]) if r[2] == "<=" else (r[3] - t)
            scale = abs(r[3]) + abs(r[1][1]) * max(size(a) for a in r[1][2])
        worst = max(worst, v / (1 + share * scale))
    for name, w in (("X", x), ("Y", y)):
        lo, hi = m["box"][name]
        worst = max(worst, (lo - w) / (1 + share * abs(lo)), (w - hi) / (1 + share * abs(hi)))
    return worst


def lines(m):
    """Lines a X + b Y = c where a vertex may lie."""
    out = []
    for name, (lo, hi) in m["box"].items():
        for v in (lo, hi):
            out.append((1, 0, v) if name == "X" else (0, 1, v))
    terms = list(m["objective"]) + [r[1] for r in m["rows"] if r[0] == "pwl"]
    for kind, _, args in terms:
        for a in args:
            out.append((a[0], a[1], -a[2]))
        if len(args) == 2:
            d = (args[0][0] - args[1][0], args[0][1] - args[1][1], args[0][2] - args[1][2])
            if d[0] or d[1]:
                out.append((d[0], d[1], -d[2]))
    for r in m["rows"]:
        if r[0] == "lin":
            out.append((r[1][0], r[1][1], -r[1][2]))
        elif r[1][1]:
            # k |a| = c, k max(a, b) = c, k min(a, b) = c: an argument at c / k (or -c / k)
            kind, k, args = r[1]
            for a in args:
                for level in ((r[3] / k, -r[3] / k) if kind == "abs" else (r[3] / k,)):
                    out.append((a[0], a[1], level - a[2]))
    return out


def reference(m):
    """(least value, point) over the vertices, or None when no vertex is feasible."""
    best = None
    ls = lines(m)
    for (a1, b1, c1), (a2, b2, c2) in itertools.combinations(ls, 2):
        det = a1 * b2 - a2 * b1
        if det == 0:
            continue
        x, y = (c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det
        if violation(m, x, y, 1e-3) > 1e-9:
            continue
        v = objective(m, x, y)
        if best is None or v < best[0]:
            best = (v, (x, y))
    return best


def parse(output):
    status = "none"
    for key, word in (("Global optimal solution found", "global"), ("Local optimal solution found", "local"),
                      ("Feasible solution found", "feasible"), ("No feasible solution found", "infeasible"),
                      ("Unbounded solution", "unbounded"), ("locally infeasible", "locinf")):
        if key in output:
            status = word
            break
    obj = re.search(r"Objective value:\s+(\S+)", output)
    xs = {k: float(v) for k, v in re.findall(r"^\s+([XY])\s+(\S+)\s+\S+$", output, re.M)}
    return status, float(obj.group(1)) if obj else None, xs


def judge(m, output):
    ref = reference(m)
    status, obj, xs = parse(output)
    if status == "none":
        return "no status"
    if ref is None:
        return None if status in ("infeasible", "locinf") else "answer %s on a model without a point" % status
    opt = ref[0]
    tol = 1e-6 * max(1.0, abs(opt))
    if status in ("infeasible", "unbounded"):
        return "%s, but %r at %r" % (status, opt, ref[1])
    if status == "locinf":
        return None
    if obj is None or "X" not in xs or "Y" not in xs:
        return None
    x, y = xs["X"], xs["Y"]
    if violation(m, x, y) > 1e-6:
        return "%s %r at a point breaking the rows (%r)" % (status, obj, violation(m, x, y))
    slack = max(tol, abs(opt) * 1e-6)  # seven digits printed: a few units in the last
    if obj < opt - slack:
        return "%s %r better than the optimum %r" % (status, obj, opt)
    if status == "global" and obj > opt + slack:
        return "Global optimal %r, but %r at %r" % (obj, opt, ref[1])
    return None


def run_case(args, index):
    rng = random.Random("%d-%d" % (args.seed, index))
    m = make_model(rng)
    src = model_text(m)
    folder = tempfile.mkdtemp(prefix="fuzzpwl-")
    env = run_env.run_environment(folder)
    try:
        run = run_env.run([args.zolma], args.timeout, input=src, capture_output=True, text=True,
                          cwd=folder, env=env, errors="replace")
        output, rc = run.stdout + run.stderr, run.returncode
    except subprocess.TimeoutExpired:
        output, rc = "(timeout)", None
    finding = ("hang" if rc is None else "signal %d" % -rc if rc < 0 else judge(m, output))
    if finding:
        keep = os.path.join(args.keep, "case-%d" % index)
        os.makedirs(keep, exist_ok=True)
        for name, content in (("model.zm", src), ("output", output)):
            with open(os.path.join(keep, name), "w") as f:
                f.write(content)
    shutil.rmtree(folder, ignore_errors=True)
    return index, finding


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--zolma", default=os.path.join(TOP, "build", "src", "zolma"))
    p.add_argument("--count", type=int, default=500)
    p.add_argument("--start", type=int, default=0)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=2)
    p.add_argument("--timeout", type=int, default=60)
    p.add_argument("--keep", default=os.path.join(TOP, "build", "fuzz-pwl"))
    args = p.parse_args()
    findings = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for index, finding in pool.map(lambda i: run_case(args, i), range(args.start, args.start + args.count)):
            if finding:
                findings += 1
                print("case %d: %s" % (index, finding), flush=True)
    print("%d cases: %d findings" % (args.count, findings))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
