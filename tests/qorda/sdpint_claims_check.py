#!/usr/bin/env python3
"""Semidefinite models, continuous and integer, against cvxopt: seeded generated models
of a 2 x 2 to 5 x 5 matrix X (free entries, @POSD), MIN = <C, X> under a trace row and
up to two inequality rows, each row written scaled by a power of ten from 1e-6 to 1e6
and the objective by one from 1e-3 to 1e3. Half the models add a whole column K in
0..3 that the trace row takes up (trace = T + K) and the objective prices; their optimum
is the least over K of the continuous ones (enumeration).

The outside answer is cvxopt's sdp at tolerances 1e-11 (1e-10, 1e-9 where it stops
short), and for a claim it misses, the sdpa program's at tolerances 1e-12 (rows scaled
to a largest coefficient of 1). A claim ("Global optimal solution found.") must lie
within 1e-7 of one of them (relative, of at least 1e-9); a point not claimed must not
lie below the answer by more than 1e-6 of it, and at most a tenth of the models may end
so. Every model has a point and an optimum: any other status is a false verdict.
Usage: sdpint_claims_check.py ZOLMA [SEED COUNT]. cvxopt and numpy come from Debian's
python3-cvxopt and python3-numpy, the sdpa program from the sdpa package; without
cvxopt the check is skipped (exit 77).
"""
import os
import re
import shutil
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


def num(v):
    return "%.17g" % v


def entries(n):
    return [(i, j) for i in range(n) for j in range(i + 1)]


def coef_of(a, i, j):
    """An entry's coefficient in <A, X> over the lower triangle."""
    return a[i, i] if i == j else 2.0 * a[i, j]


def generate(rng):
    """n, C, T, rows [(A, b)], the rows' scales, integer, the whole column's price."""
    n = int(rng.integers(2, 6))
    c = rng.normal(size=(n, n))
    b = rng.normal(size=(n, n))
    x0 = b @ b.T + 0.5 * np.eye(n)
    rows = []
    for _ in range(int(rng.integers(0, 3))):
        a = rng.integers(-3, 4, size=(n, n)).astype(float)
        a = a + a.T
        rows.append((a, float(np.sum(a * x0)) + float(rng.uniform(0, 1))))
    scales = 10.0 ** rng.integers(-6, 7, size=1 + len(rows))
    cost = 10.0 ** int(rng.integers(-3, 4))
    integer = bool(rng.random() < 0.5)
    w = float(rng.normal()) * cost if integer else 0.0
    return n, (c + c.T) * cost, float(np.trace(x0)), rows, scales, integer, w


def zolma_model(model):
    n, c, t, rows, scales, integer, w = model
    pairs = entries(n)
    x = lambda i, j: "X( %d, %d)" % (i + 1, j + 1)
    obj = " + ".join("%s * %s" % (num(coef_of(c, i, j)), x(i, j)) for i, j in pairs)
    lines = ["MODEL:", "SETS:", " V /1..%d/;" % n, " L( V, V) | &2 #LE# &1: X;", "ENDSETS"]
    lines.append("MIN = %s%s;" % (obj, " + %s * K" % num(w) if integer else ""))
    s = scales[0]
    trace = " + ".join("%s * %s" % (num(s), x(i, i)) for i in range(n))
    if integer:
        lines.append("[TR] %s - %s * K = %s;" % (trace, num(s), num(s * t)))
        lines.append("@GIN( K); @BND( 0, K, 3);")
    else:
        lines.append("[TR] %s = %s;" % (trace, num(s * t)))
    for k, (a, b) in enumerate(rows):
        sk = scales[k + 1]
        terms = " + ".join("%s * %s" % (num(sk * coef_of(a, i, j)), x(i, j)) for i, j in pairs)
        lines.append("[R%d] %s <= %s;" % (k + 1, terms, num(sk * b)))
    lines += ["@FOR( L: @FREE( X));", "@POSD( X);", "END", "SET TERSEO 1", "SET PRECIS 15", "GO",
              "QUIT", ""]
    return "\n".join(lines)


def cvxopt_once(n, c, t, rows):
    pairs = entries(n)
    cost = np.array([coef_of(c, i, j) for i, j in pairs])
    g = np.zeros((n * n, len(pairs)))
    for k, (i, j) in enumerate(pairs):
        g[i * n + j, k] -= 1.0
        if i != j:
            g[j * n + i, k] -= 1.0
    args = dict(Gs=[matrix(g)], hs=[matrix(np.zeros((n, n)))],
                A=matrix(np.array([[1.0 if i == j else 0.0 for i, j in pairs]])), b=matrix([t]))
    if rows:
        args["Gl"] = matrix(np.array([[coef_of(a, i, j) for i, j in pairs] for a, _ in rows]))
        args["hl"] = matrix(np.array([b for _, b in rows]))
    try:
        sol = solvers.sdp(matrix(cost), **args)
    except (ValueError, ArithmeticError):
        return None
    return float(sol["primal objective"]) if sol["status"] == "optimal" else None


def cvxopt_optimum(n, c, t, rows):
    size = float(np.abs(c).max())
    for tol in (1e-11, 1e-10, 1e-9):
        solvers.options.update(dict(abstol=tol, reltol=tol, feastol=tol))
        v = cvxopt_once(n, c / size, t, rows)
        if v is not None:
            return v * size
    return None


SDPA_PARAMS = """300 unsigned int maxIteration;
1.0E-12 double 0.0 < epsilonStar;
1.0E2 double 0.0 < lambdaStar;
2.0 double 1.0 < omegaStar;
-1.0E5 double lowerBound;
1.0E5 double upperBound;
0.1 double 0.0 <= betaStar < 1.0;
0.2 double 0.0 <= betaBar < 1.0, betaStar <= betaBar;
0.9 double 0.0 < gammaStar < 1.0;
1.0E-12 double 0.0 < epsilonDash;
%+8.3e char* xPrint
%+8.3e char* XPrint
%+10.16e char* YPrint
%+10.16e char* infPrint
"""


def sdpa_optimum(n, c, t, rows, folder):
    """The sdpa program's optimum: min c'x with X = sum x_k E_k psd and the rows (the
    trace row as two) in a diagonal block of b - a'x >= 0, each scaled to a largest
    coefficient of 1."""
    if not shutil.which("sdpa"):
        return None
    pairs = entries(n)
    cost = [coef_of(c, i, j) for i, j in pairs]
    lines = []
    for a, b in rows + [(np.eye(n), t), (-np.eye(n), -t)]:
        v = np.array([coef_of(a, i, j) for i, j in pairs])
        s = np.abs(v).max()
        lines.append((-v / s, -b / s))
    data = ["%d" % len(pairs), "2", "%d -%d" % (n, len(lines)), " ".join(num(v) for v in cost)]
    for r, (_, b) in enumerate(lines):
        data.append("0 2 %d %d %s" % (r + 1, r + 1, num(b)))
    for k, (i, j) in enumerate(pairs):
        data.append("%d 1 %d %d 1" % (k + 1, j + 1, i + 1))
        for r, (a, _) in enumerate(lines):
            if a[k] != 0.0:
                data.append("%d 2 %d %d %s" % (k + 1, r + 1, r + 1, num(a[k])))
    for name, text in (("m.dat-s", "\n".join(data) + "\n"), ("param.sdpa", SDPA_PARAMS)):
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
    subprocess.run(["sdpa", "-ds", "m.dat-s", "-o", "m.out", "-p", "param.sdpa"], cwd=folder,
                   capture_output=True, timeout=60)
    try:
        out = open(os.path.join(folder, "m.out")).read()
    except OSError:
        return None
    if not re.search(r"phase.value\s*=\s*pdOPT", out):
        return None
    return float(re.search(r"objValPrimal\s*=\s*(\S+)", out).group(1))


def optimum(model, solve):
    """The model's optimum by solve over the continuous model, enumerating K."""
    n, c, t, rows, _, integer, w = model
    best = None
    for k in range(4) if integer else [0]:
        v = solve(n, c, t + k, rows)
        if v is None:
            return None
        best = v + w * k if best is None else min(best, v + w * k)
    return best


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                         timeout=300).stdout
    status = re.search(r"^  (Global optimal solution found\.|[A-Z][^\n]*solution[^\n]*)$", out, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def near(got, want):
    return want is not None and abs(got - want) <= 1e-7 * max(abs(want), 1e-9)


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 7001
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    rng = np.random.default_rng(seed)
    failures = checked = unclaimed = 0
    with tempfile.TemporaryDirectory() as folder:
        for k in range(count):
            model = generate(rng)
            want = optimum(model, cvxopt_optimum)
            if want is None:
                continue
            checked += 1
            status, got = run_zolma(zolma, zolma_model(model), folder)
            ok = False
            if got is not None and status == "Global optimal solution found.":
                ok = near(got, want) or near(got, optimum(
                    model, lambda n, c, t, rows: sdpa_optimum(n, c, t, rows, folder)))
            elif got is not None and status == "Feasible solution found.":
                unclaimed += 1
                ok = got >= want - 1e-6 * max(abs(want), 1e-9)
            if not ok:
                failures += 1
                print("model %d: zolma %s %s, cvxopt %.12g" % (k, status, got, want))
                print(zolma_model(model))
    print("%d of %d models off, %d not claimed optimal (%d generated)" %
          (failures, checked, unclaimed, count))
    return 1 if failures or checked < count // 2 or unclaimed > checked // 10 else 0


if __name__ == "__main__":
    sys.exit(main())
