#!/usr/bin/env python3
"""Seeded tables of convex nonlinear fits in unlike sizes and units, solved as a user would
(GO, SOLUTION at PRECIS 16), each answer measured against one zolma does not give.

Log-sum-exp: MIN = K * @LOG( @SUM( @EXP( a_i'x - b_i))) + a ridge C * @SUM( x_j^2), and the
same over a budget row (x >= 0, sum x = U), with exponents of 600..900 at the start (exp
overflows the double range there) and near the optimum. Columns in units 1e-6..1e6, the
objective times 1e-6..1e6. Reference: cvxopt's cp on the same decimal data in the columns'
own units, polished by Newton steps on its optimality conditions (numpy).

Least absolute deviations: MIN = @SUM( W_i * @ABS( a_i'x - y_i)) with the residual in
place, unweighted, weighted (1e-3..1e3) and weighted with the intercept entered twice,
and a mix with a square of each residual; data in units 1e-6..1e6. References: glpsol
--exact on the LP written here, cvxopt's qp for the mix.

Every model must end "Global optimal" within 1e-7 (relative) of the reference with its
"Objective bound" printed and no further off; a claim off by more, or no claim, is a
fault. nlpwide_table_check.py ZOLMA [SEED] (exit 77 without glpsol, numpy or cvxopt)."""
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, abstol=1e-13, reltol=1e-13, feastol=1e-13, maxiters=200))

TOLERANCE = 1e-7
GLOBAL = "Global optimal solution found."
LSE_SIZES = [(6, 3), (25, 5), (80, 10)]
LSE_UNITS = [(1.0, 1.0), (1e-6, 1e3), (1e6, 1e-3), (1e-3, 1e-6), (1e3, 1e6)]  # (K, column unit)
L1_SIZES = [(12, 4), (30, 5), (80, 8)]
L1_UNITS = [1e-6, 1e-3, 1.0, 1e3, 1e6]


def text(v):
    return "%.10g" % v


def values(strings):
    return np.array([float(s) for s in strings])


# ---- log-sum-exp ---------------------------------------------------------------------

def lse_data(rng, m, n, k, unit):
    """A (columns in `unit`), b with exponents of 600..900 at x = 0, the ridge C and the
    budget U, all as the decimals written into the model."""
    a = [[text(rng.gauss(0, 1) / unit) for _ in range(n)] for _ in range(m)]
    b = [text(-rng.uniform(600, 900)) for _ in range(m)]
    return a, b, text(k * 0.5 / (unit * unit)), text(k), text(3.0 * unit)


def lse_model(form, a, b, c, k, u):
    m, n = len(a), len(a[0])
    lines = ["MODEL:", "SETS:", f" T /1..{m}/: B;", f" V /1..{n}/: X;", " D( T, V): A;", "ENDSETS", "DATA:",
             " B = " + " ".join(b) + ";", " A = " + " ".join(v for r in a for v in r) + ";", "ENDDATA",
             f"MIN = {k} * @LOG( @SUM( T( I): @EXP( @SUM( V( J): A( I, J) * X( J)) - B( I))))"
             + (f" + {c} * @SUM( V( J): X( J) ^ 2);" if form == "ridge" else ";")]
    lines.append("@FOR( V( J): @FREE( X( J)));" if form == "ridge" else f"@SUM( V( J): X( J)) = {u};")
    return "\n".join(lines + ["END"])


def lse_reference(form, a, b, c, k, u):
    """The optimum in the model's units: cvxopt's cp in the columns' units, then Newton."""
    A, B = np.array([values(r) for r in a]), values(b)
    m, n = A.shape
    scale = 1.0 / np.max(np.abs(A))  # the columns' unit: z = x / scale is of size 1
    As = A * scale
    cs = float(c) * scale * scale / float(k)

    def parts(z):
        e = As @ z - B
        top = e.max()
        w = np.exp(e - top)
        s = w.sum()
        p = w / s
        f = top + math.log(s) + (cs * z @ z if form == "ridge" else 0.0)
        g = As.T @ p + (2 * cs * z if form == "ridge" else 0.0)
        h = As.T @ (np.diag(p) - np.outer(p, p)) @ As + (2 * cs * np.eye(n) if form == "ridge" else 0.0)
        return f, g, h

    def F(z=None, lam=None):
        if z is None:
            return 0, matrix(np.full(n, 1.0 / n if form == "budget" else 0.0) * (float(u) / scale if form == "budget" else 1.0))
        f, g, h = parts(np.array(z).ravel())
        if lam is None:
            return matrix(f), matrix(g.reshape(1, n))
        return matrix(f), matrix(g.reshape(1, n)), matrix(lam[0] * h)

    if form == "ridge":
        sol = solvers.cp(F)
    else:
        sol = solvers.cp(F, G=matrix(-np.eye(n)), h=matrix(np.zeros(n)), A=matrix(np.ones((1, n))),
                         b=matrix([float(u) / scale]))
    z = np.array(sol["x"]).ravel()
    if form == "ridge":
        for _ in range(30):
            f, g, h = parts(z)
            z = z - np.linalg.solve(h, g)
    else:  # Newton on the face the cp answer names (columns at 0 stay there)
        free = z > 1e-9 * float(u) / scale
        for _ in range(30):
            f, g, h = parts(z)
            idx = np.where(free)[0]
            kkt = np.zeros((len(idx) + 1, len(idx) + 1))
            kkt[:-1, :-1] = h[np.ix_(idx, idx)]
            kkt[:-1, -1] = kkt[-1, :-1] = 1.0
            rhs = np.concatenate([-g[idx], [float(u) / scale - z.sum()]])
            step = np.linalg.solve(kkt, rhs)
            z[idx] += step[:-1]
        z = np.maximum(z, 0.0)
    return float(k) * parts(z)[0]


# ---- least absolute deviations ---------------------------------------------------------

def l1_data(rng, m, n, unit, form):
    a = [[rng.gauss(0, 1) * unit for _ in range(n)] for _ in range(m)]
    if form == "wl1dup":
        for r in a:
            r[0] = r[1] = unit  # the intercept entered twice
    beta = [rng.uniform(-2, 2) for _ in range(n)]
    y = [sum(a[i][j] * beta[j] for j in range(n)) + rng.gauss(0, 1) ** 3 * unit for i in range(m)]
    w = [10 ** rng.uniform(-3, 3) if form in ("wl1", "wl1dup") else 1.0 for _ in range(m)]
    return [[text(v) for v in r] for r in a], [text(v) for v in y], [text(v) for v in w]


def l1_model(form, a, y, w, unit):
    m, n = len(a), len(a[0])
    r = "( @SUM( REG( J): A( I, J) * X( J)) - Y( I))"
    term = f"W( I) * @ABS( {r})" + (f" + {text(1.0 / unit)} * {r} ^ 2" if form == "mix" else "")
    lines = ["MODEL:", "SETS:", f" OBS /1..{m}/: Y, W;", f" REG /1..{n}/: X;", " D( OBS, REG): A;", "ENDSETS",
             "DATA:", " Y = " + " ".join(y) + ";", " W = " + " ".join(w) + ";",
             " A = " + " ".join(v for row in a for v in row) + ";", "ENDDATA",
             f"MIN = @SUM( OBS( I): {term});", "@FOR( REG( J): @FREE( X( J)));"]
    return "\n".join(lines + ["END"])


def glpsol_l1(a, y, w, folder):
    m, n = len(a), len(a[0])
    sign = lambda v, s: ("-" if v.startswith("-") != (s < 0) else "+") + " " + v.lstrip("-")
    out = ["Minimize", " obj: " + " + ".join(f"{w[i]} e{i}" for i in range(m)), "Subject To"]
    for i in range(m):
        minus_y = y[i][1:] if y[i].startswith("-") else "-" + y[i]
        out.append(f" u{i}: e{i} " + " ".join(f"{sign(v, -1)} b{j}" for j, v in enumerate(a[i])) + f" >= {minus_y}")
        out.append(f" l{i}: e{i} " + " ".join(f"{sign(v, 1)} b{j}" for j, v in enumerate(a[i])) + f" >= {y[i]}")
    out += ["Bounds"] + [f" b{j} free" for j in range(n)] + ["End", ""]
    path = os.path.join(folder, "fit.lp")
    with open(path, "w") as f:
        f.write("\n".join(out))
    res = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", "/dev/stdout"], capture_output=True, text=True,
                         timeout=120).stdout
    if not re.search(r"^Status:\s+OPTIMAL", res, re.M):
        return None
    return float(re.search(r"^Objective:\s+\S+ = (\S+)", res, re.M).group(1))


def cvxopt_mix(a, y, w, unit):
    """min sum w |r| + r^2 / unit over r = A x - y, in units of the data: a QP over x, t."""
    A, Y, W = np.array([values(r) for r in a]) / unit, values(y) / unit, values(w)
    m, n = A.shape
    N = n + m
    P = np.zeros((N, N))
    P[:n, :n] = 2 * A.T @ A
    q = np.concatenate([-2 * A.T @ Y, W])
    G = np.block([[A, -np.eye(m)], [-A, -np.eye(m)]])
    h = np.concatenate([Y, -Y])
    sol = solvers.qp(matrix(P), matrix(q), matrix(G), matrix(h))
    x = np.array(sol["x"]).ravel()[:n]
    r = A @ x - Y
    return unit * float(W @ np.abs(r)) + unit * float(r @ r)


# ---- running zolma ---------------------------------------------------------------------

def zolma_claim(zolma, model, folder):
    script = model + "\nTERSE\nSET PRECIS 16\nSET GLOBAL 1\nGO\nSOLUTION\nQUIT\n"
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, cwd=folder, timeout=300).stdout
    value = re.search(r"Objective value:\s+(\S+)", out)
    bound = re.search(r"Objective bound:\s+(\S+)", out)
    claimed = GLOBAL in out and "Error Code" not in out
    status = re.search(r"^  (\S[^\n]*found\.|No feasible[^\n]*|Unbounded[^\n]*)$", out, re.M)
    return (claimed, float(value.group(1)) if value else None, float(bound.group(1)) if bound else None,
            status.group(1) if status else "no status: " + " ".join(out.split()[-12:]))


def judge(name, claim, reference):
    """None when the claim stands at the reference, else what is wrong."""
    claimed, value, bound, status = claim
    if reference is None:
        return f"{name}: no reference answer"
    size = max(abs(reference), 1e-300)
    if not claimed or value is None:
        return f"{name}: {status} (reference {reference:.12g})"
    if abs(value - reference) > TOLERANCE * size:
        return f"{name}: claims {value:.16g}, reference {reference:.12g} ({abs(value - reference) / size:.1e} off)"
    if bound is None:
        return f"{name}: claims {value:.16g} with no bound printed"
    if bound > reference + TOLERANCE * size or reference - bound > TOLERANCE * size:
        return f"{name}: bound {bound:.16g}, reference {reference:.12g}"
    return None


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4301
    rng = random.Random(seed)
    faults, counts = [], {}
    with tempfile.TemporaryDirectory() as folder:
        for form in ("ridge", "budget"):
            for m, n in LSE_SIZES:
                for k, unit in LSE_UNITS:
                    a, b, c, kk, u = lse_data(rng, m, n, k, unit)
                    name = f"lse {form} {m}x{n} objective x{k:g} columns {unit:g}"
                    model = lse_model(form, a, b, c, kk, u)
                    fault = judge(name, zolma_claim(zolma, model, folder), lse_reference(form, a, b, c, kk, u))
                    counts.setdefault("lse " + form, [0, 0])[0] += fault is not None
                    counts["lse " + form][1] += 1
                    if fault:
                        faults.append(fault)
        for form in ("l1", "wl1", "wl1dup", "mix"):
            for m, n in L1_SIZES:
                for unit in L1_UNITS:
                    a, y, w = l1_data(rng, m, n, unit, form)
                    name = f"{form} {m}x{n} data {unit:g}"
                    ref = cvxopt_mix(a, y, w, unit) if form == "mix" else glpsol_l1(a, y, w, folder)
                    fault = judge(name, zolma_claim(zolma, l1_model(form, a, y, w, unit), folder), ref)
                    counts.setdefault(form, [0, 0])[0] += fault is not None
                    counts[form][1] += 1
                    if fault:
                        faults.append(fault)
    for fault in faults:
        print(fault)
    print("; ".join(f"{k}: {v[0]} of {v[1]} off" for k, v in counts.items()))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
