#!/usr/bin/env python3
"""Generated convex compositions of affine forms over free columns, bounded and
unbounded, and zolma's verdicts on them judged by glpsol on each model's recession LP.

Each model is MIN kind(A x + b) + c'x over 2..4 free columns and 3..8 forms, its
coefficients printed to 4 decimals (the model as written is the one judged), under
GLOBAL 0 or 1 in turn, some with integer columns. Kinds and their recession LPs
(|d| <= 1; the model is unbounded exactly when the LP's least value is below 0):
  lse       LOG( sum EXP( a_i x + b_i)):      min t + c'd,       t >= a_i d
  expsum    sum EXP( a_i x + b_i) + c'x:      min c'd,           a_i d <= 0
  softplus  sum LOG( 1 + EXP( a_i x + b_i)) + c'x:  min sum t_i + c'd,  t_i >= a_i d, t_i >= 0
A bounded model's value is least where 0 lies in the hull (lse) or -c in the cone (the
others) of the forms' slopes (Gordan's and Farkas' alternatives of the same LP). Some
lse and softplus cases have integer columns: the LP's falling directions are open, so
one is rational, and scaled by its denominators it moves them by whole steps.
Verdicts: an unbounded model must print "Unbounded solution."; a bounded one may not
print that or "No feasible". Usage: fuzz_recession.py ZOLMA [SEED COUNT]
Exit 1 on a wrong verdict; 77 (skipped) without glpsol.
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

KINDS = ("lse", "expsum", "softplus")


def fmt(v):
    return repr(round(v, 4))


def shifted(rng, A, d, low, high):
    """Each row of A moved along d so that its rate along d lies in -[low, high]."""
    nd = sum(z * z for z in d)
    for a in A:
        s = sum(x * z for x, z in zip(a, d))
        shift = (s + rng.uniform(low, high)) / nd
        for j in range(len(a)):
            a[j] -= shift * d[j]


def generate(rng, kind, unbounded, integer):
    n, m = rng.randint(2, 4), rng.randint(3, 8)
    scale = rng.choice([1, 1, 10, 100])
    A = [[rng.uniform(-3, 3) * (scale if j == n - 1 else 1) for j in range(n)] for _ in range(m)]
    b = [rng.uniform(-1.5, 1.5) for _ in range(m)]
    c = [0.0] * n
    d = [rng.randint(-3, 3) or 1 for _ in range(n)] if integer else [rng.uniform(-1, 1) for _ in range(n)]
    if kind == "lse":
        if unbounded:
            shifted(rng, A, d, 0.05, 1.0)
        else:
            y = [rng.uniform(0.1, 1) for _ in range(m - 1)]
            A[-1] = [-sum(y[i] * A[i][j] for i in range(m - 1)) / sum(y) for j in range(n)]
    elif kind == "expsum":
        if unbounded:
            shifted(rng, A, d, 0.0, 1.0)
            c = [rng.uniform(0.01, 0.5) * -z for z in d]
        else:
            y = [rng.uniform(0, 1) for _ in range(m)]
            c = [-sum(y[i] * A[i][j] for i in range(m)) for j in range(n)]
    else:
        if unbounded:
            slope = sum(max(0.0, sum(x * z for x, z in zip(a, d))) for a in A)
            k = (slope + rng.uniform(0.05, 1.0)) / sum(z * z for z in d)
            c = [-k * z for z in d]
        else:
            y = [rng.uniform(0.05, 0.95) for _ in range(m)]
            c = [-sum(y[i] * A[i][j] for i in range(m)) for j in range(n)]
    rnd = lambda v: float(fmt(v))
    return n, [[rnd(v) for v in a] for a in A], [rnd(v) for v in b], [rnd(v) for v in c]


def model_text(kind, n, A, b, c, glob, integer):
    form = lambda a, bi: " + ".join("%s * X%d" % (fmt(v), j) for j, v in enumerate(a)) + " + " + fmt(bi)
    if kind == "lse":
        body = "@LOG( " + " +\n ".join("@EXP( %s)" % form(a, bi) for a, bi in zip(A, b)) + ")"
    elif kind == "expsum":
        body = " +\n ".join("@EXP( %s)" % form(a, bi) for a, bi in zip(A, b))
    else:
        body = " +\n ".join("@LOG( 1 + @EXP( %s))" % form(a, bi) for a, bi in zip(A, b))
    lin = "".join(" + %s * X%d" % (fmt(v), j) for j, v in enumerate(c) if v != 0)
    cols = " ".join("@FREE( X%d);" % j for j in range(n))
    if integer:
        cols += " " + " ".join("@GIN( X%d);" % j for j in range(n))
    return "SET TERSEO 1\nSET GLOBAL %d\nMODEL:\nMIN = %s%s;\n%s\nEND\nGO\nQUIT\n" % (glob, body, lin, cols)


def lp_terms(coefs, name):
    out = "".join(" %s %r %s%d" % ("-" if v < 0 else "+", abs(v), name, j) for j, v in enumerate(coefs) if v != 0)
    return out or " 0 %s0" % name


def recession_lp(kind, n, A, c):
    rows, extra = [], []
    obj = lp_terms(c, "d")
    if kind == "lse":
        obj += " + t"
        rows = ["r%d:%s - t <= 0" % (i, lp_terms(a, "d")) for i, a in enumerate(A)]
        extra = ["t free"]
    elif kind == "expsum":
        rows = ["r%d:%s <= 0" % (i, lp_terms(a, "d")) for i, a in enumerate(A)]
    else:
        obj += "".join(" + t%d" % i for i in range(len(A)))
        rows = ["r%d:%s - t%d <= 0" % (i, lp_terms(a, "d"), i) for i, a in enumerate(A)]
    bounds = ["-1 <= d%d <= 1" % j for j in range(n)] + extra
    return "Minimize\n obj:%s\nSubject To\n %s\nBounds\n %s\nEnd\n" % (obj, "\n ".join(rows), "\n ".join(bounds))


def glpsol_least(text, folder):
    path = os.path.join(folder, "recession.lp")
    with open(path, "w") as f:
        f.write(text)
    subprocess.run(["glpsol", "--exact", "--lp", path, "-o", path + ".out"], capture_output=True, text=True)
    got = re.search(r"Objective:\s+obj = (\S+)", open(path + ".out").read()) if os.path.exists(path + ".out") else None
    return float(got.group(1)) if got else None


def run_zolma(zolma, text, folder):
    try:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder, timeout=60).stdout
    except subprocess.TimeoutExpired:
        return "no answer in 60 s"
    status = re.search(r"^  ((?:Global optimal|Local optimal|Feasible|Unbounded|No feasible)[^\n]*)$", out, re.M)
    return status.group(1) if status else "no status"


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if shutil.which("glpsol") is None:
        print("glpsol not found: skipped")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 20261216
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    rng = random.Random(seed)
    tally, wrong = {}, []
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            kind = KINDS[k % 3]
            unbounded = (k // 3) % 2 == 0
            integer = kind != "expsum" and k % 5 == 0
            n, A, b, c = generate(rng, kind, unbounded, integer)
            least = glpsol_least(recession_lp(kind, n, A, c), folder)
            if least is None:
                tally["skipped"] = tally.get("skipped", 0) + 1
                continue
            truth = "unbounded" if least < 0 else "bounded"
            text = model_text(kind, n, A, b, c, k % 2, integer)
            status = run_zolma(zolma, text, folder)
            key = "%s%s %s %s" % (kind, " integer" if integer else "", truth, status.split(" ")[0])
            tally[key] = tally.get(key, 0) + 1
            says_unbounded = status.startswith("Unbounded")
            if (truth == "unbounded") != says_unbounded or status.startswith("No feasible"):
                wrong.append("case %d (%s, recession LP %.4g): %s\n%s" % (k, kind, least, status, text))
    for key in sorted(tally):
        print("%-40s %d" % (key, tally[key]))
    for w in wrong:
        print("WRONG " + w)
    print("%d wrong of %d" % (len(wrong), count))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
