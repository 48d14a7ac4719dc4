#!/usr/bin/env python3
"""Seeded tables of fits with a repeated column, solved as a user would (GO, SOLUTION at
PRECIS 16), each claim measured against an answer zolma does not give.

Least absolute deviations written by hand as a linear program: weighted residuals held by
E >= r, E >= -r ("epi") or split as r = P - N with P, N >= 0 ("split"), the intercept
column entered twice, data in units 1e-6..1e6. Reference: glpsol --exact on an LP file
written here from the same decimals. Every fit must be claimed.

Least squares with residual rows R = Y - A B, 3..200 observations, each regressor in a
unit of its own (1e-6..1e6) and the last one entered again in another unit, every number
rounded to 12 decimal places: the copy is proportional to its column only as far as its
digits go (to 1e-6 in units of 1e-6, to the doubles' last digits in units of 1e6).
References: the exact rational least squares (Python fractions, the normal equations
solved with a rank-revealing pivot search) of the decimals as written and of the doubles
they are read as; a claim may stand at either (along a dependence broken in the last
digits they differ by parts in 1e5, and the model the solver is given is the one read).
A fit whose point cannot reach the optimum to 1e-7 may end "Feasible" with a message.

A claim off its references by more than 1e-7 (relative), a "Feasible" without a message
or below the references, and any other end are faults. Prints the counts of claims,
honest non-claims and faults per family.
qpdup_table_check.py ZOLMA [SEED [FOLDER]] (FOLDER keeps the models at fault; exit 77
without glpsol)."""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

TOLERANCE = 1e-7
GLOBAL = "Global optimal solution found."
L1_SIZES = [(12, 4), (30, 5), (80, 8)]
L1_UNITS = [1e-6, 1e-3, 1.0, 1e3, 1e6]
LSQ_SIZES = [(3, 1), (6, 2), (12, 3), (30, 5), (60, 8), (200, 14)]
LSQ_UNITS = [-6, -4, -3, 0, 2, 4, 6]
LSQ_CASES = 8  # per size


def text(v, digits=10):
    return f"{v:.{digits}g}"


# ---- least absolute deviations, by hand --------------------------------------------------

def l1_data(rng, m, n, unit):
    a = [[rng.gauss(0, 1) * unit for _ in range(n)] for _ in range(m)]
    for r in a:
        r[0] = r[1] = unit  # the intercept entered twice
    beta = [rng.uniform(-2, 2) for _ in range(n)]
    y = [sum(a[i][j] * beta[j] for j in range(n)) + rng.gauss(0, 1) ** 3 * unit for i in range(m)]
    w = [10 ** rng.uniform(-3, 3) for _ in range(m)]
    return [[text(v) for v in r] for r in a], [text(v) for v in y], [text(v) for v in w]


def l1_model(form, a, y, w):
    m, n = len(a), len(a[0])
    r = "( @SUM( REG( J): A( I, J) * X( J)) - Y( I))"
    if form == "epi":
        body = [f"MIN = @SUM( OBS( I): W( I) * E( I)); @FOR( OBS( I): E( I) >= {r}; E( I) >= -{r});"]
        cols = "Y, W, E"
    else:
        body = [f"MIN = @SUM( OBS( I): W( I) * ( P( I) + N( I))); @FOR( OBS( I): {r} = P( I) - N( I));"]
        cols = "Y, W, P, N"
    lines = ["MODEL:", "SETS:", f" OBS /1..{m}/: {cols};", f" REG /1..{n}/: X;", " D( OBS, REG): A;", "ENDSETS",
             "DATA:", " Y = " + " ".join(y) + ";", " W = " + " ".join(w) + ";",
             " A = " + " ".join(v for row in a for v in row) + ";", "ENDDATA"] + body
    return "\n".join(lines + ["@FOR( REG( J): @FREE( X( J)));", "END"])


def glpsol_l1(a, y, w, folder):
    m = len(a)
    sign = lambda v, s: ("-" if v.startswith("-") != (s < 0) else "+") + " " + v.lstrip("-")
    out = ["Minimize", " obj: " + " + ".join(f"{w[i]} e{i}" for i in range(m)), "Subject To"]
    for i in range(m):
        minus_y = y[i][1:] if y[i].startswith("-") else "-" + y[i]
        out.append(f" u{i}: e{i} " + " ".join(f"{sign(v, -1)} b{j}" for j, v in enumerate(a[i])) + f" >= {minus_y}")
        out.append(f" l{i}: e{i} " + " ".join(f"{sign(v, 1)} b{j}" for j, v in enumerate(a[i])) + f" >= {y[i]}")
    out += ["Bounds"] + [f" b{j} free" for j in range(len(a[0]))] + ["End", ""]
    path = os.path.join(folder, "fit.lp")
    with open(path, "w") as f:
        f.write("\n".join(out))
    res = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", "/dev/stdout"], capture_output=True, text=True,
                         timeout=300).stdout
    if not re.search(r"^Status:\s+OPTIMAL", res, re.M):
        return None
    return float(re.search(r"^Objective:\s+\S+ = (\S+)", res, re.M).group(1))


# ---- least squares, a regressor repeated in other units -----------------------------------

def decimals12(v):
    """v rounded to 12 decimal places, as the shortest decimal that reads back to it."""
    return repr(round(v, 12))


def lsq_data(rng, m, n):
    """n regressors (the first an intercept), each in a unit of its own (1e-6..1e6), and
    the last one entered again in another unit; every number rounded to 12 decimal
    places, so that the copy is proportional to its column only as far as its digits go
    (to 1e-6 in units of 1e-6, past the doubles' rounding in units of 1e6)."""
    units = [10.0 ** rng.choice(LSQ_UNITS) for _ in range(n + 1)]
    base = [[1.0 if j == 0 else rng.gauss(0, 1) for j in range(n)] for _ in range(m)]
    beta = [rng.gauss(0, 1) for _ in range(n)]
    noise = rng.choice([1e-3, 0.3, 1.0])
    y_unit = 10.0 ** rng.choice(LSQ_UNITS)
    y = [(sum(r[j] * beta[j] for j in range(n)) + rng.gauss(0, noise)) * y_unit for r in base]
    factor = rng.choice([1.0, 3.0, -2.0, 0.5])
    rows = [[decimals12(r[j] * units[j]) for j in range(n)] + [decimals12(r[-1] * factor * units[n])] for r in base]
    return rows, [decimals12(v) for v in y], units[n] * factor / units[n - 1]


def lsq_model(a, y):
    m, n = len(a), len(a[0])
    return "\n".join(["MODEL:", "SETS:", f" OBS /1..{m}/: Y, R;", f" REG /1..{n}/: B;", " D( OBS, REG): A;",
                      "ENDSETS", "DATA:", " Y = " + " ".join(y) + ";",
                      " A = " + " ".join(v for r in a for v in r) + ";", "ENDDATA",
                      "MIN = @SUM( OBS( I): R( I) ^ 2);",
                      "@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));",
                      "@FOR( REG( J): @FREE( B( J)));", "END"])


def exact_lsq(a, y, read=False):
    """The least sum of squares of the decimals as written (read: of the doubles they are
    read as): the normal equations solved in rationals, a pivot sought in each column (a
    column with none is dependent)."""
    number = (lambda v: Fraction(float(v))) if read else Fraction
    A = [[number(v) for v in r] for r in a]
    Y = [number(v) for v in y]
    m, n = len(A), len(A[0])
    M = [[sum(A[k][i] * A[k][j] for k in range(m)) for j in range(n)] + [sum(A[k][i] * Y[k] for k in range(m))]
         for i in range(n)]
    at, pivots = 0, []
    for c in range(n):
        p = next((i for i in range(at, n) if M[i][c] != 0), None)
        if p is None:
            continue
        M[at], M[p] = M[p], M[at]
        for i in range(n):
            if i != at and M[i][c] != 0:
                f = M[i][c] / M[at][c]
                M[i] = [u - f * v for u, v in zip(M[i], M[at])]
        pivots.append(c)
        at += 1
    b = [Fraction(0)] * n
    for i, c in enumerate(pivots):
        b[c] = M[i][n] / M[i][c]
    return float(sum((Y[i] - sum(A[i][j] * b[j] for j in range(n))) ** 2 for i in range(m)))


# ---- running zolma ----------------------------------------------------------------------

def zolma_run(zolma, model, folder):
    script = model + "\nTERSE\nSET PRECIS 16\nSET CUTOFF 0\nGO\nSOLUTION\nQUIT\n"
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, cwd=folder, timeout=300).stdout
    value = re.search(r"Objective value:\s+(\S+)", out)
    status = re.search(r"^  (\S[^\n]*found\.|No feasible[^\n]*|Unbounded[^\n]*)$", out, re.M)
    messages = re.findall(r"Error Code:\s+(\d+)", out)
    return (GLOBAL in out, float(value.group(1)) if value else None,
            status.group(1) if status else "no status: " + " ".join(out.split()[-12:]), messages)


def judge(name, run, references):
    """(class, fault or None): a claim within the tolerance of a reference (the optimum
    of the decimals as written, or, for a fit, of the doubles they are read as: along a
    dependence broken only in the last digits the two differ by parts in 1e5, and the
    model the solver is given is the one read), an honest non-claim (a feasible point
    with a message, not below the references), or a fault."""
    claimed, value, status, messages = run
    references = [r for r in (references if isinstance(references, tuple) else (references,)) if r is not None]
    if not references:
        return "noref", f"{name}: no reference answer"
    near = lambda r: abs(value - r) <= TOLERANCE * max(abs(r), 1e-300)
    shown = " / ".join(f"{r:.12g}" for r in references)
    if value is None:
        return "fault", f"{name}: {status} (reference {shown})"
    if claimed:
        if not any(near(r) for r in references):
            off = min(abs(value - r) / max(abs(r), 1e-300) for r in references)
            return "fault", f"{name}: claims {value:.16g}, reference {shown} ({off:.1e} off)"
        return "claim", None
    if status.startswith("Feasible") and messages and any(value >= r or near(r) for r in references):
        return "honest", None
    return "fault", f"{name}: {status} {value:.16g} messages {messages} (reference {shown})"


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4401
    rng = random.Random(seed)
    keep = sys.argv[3] if len(sys.argv) > 3 else None  # a folder for the faulty models
    faults, counts, model = [], {}, [""]

    def count(family, name, run, reference):
        kind, fault = judge(name, run, reference)
        if fault and keep:
            with open(os.path.join(keep, name.replace(" ", "_") + ".zm"), "w") as f:
                f.write(model[0] + "\n")
        counts.setdefault(family, {})
        counts[family][kind] = counts[family].get(kind, 0) + 1
        if fault:
            faults.append(fault)

    with tempfile.TemporaryDirectory() as folder:
        for form in ("epi", "split"):
            for m, n in L1_SIZES:
                for unit in L1_UNITS:
                    a, y, w = l1_data(rng, m, n, unit)
                    model[0] = l1_model(form, a, y, w)
                    count("l1 " + form, f"l1 {form} {m}x{n} data {unit:g}", zolma_run(zolma, model[0], folder),
                          glpsol_l1(a, y, w, folder))
        for m, n in LSQ_SIZES:
            for k in range(LSQ_CASES):
                a, y, factor = lsq_data(rng, m, n)
                model[0] = lsq_model(a, y)
                count("lsq", f"lsq {m}x{n + 1} copy x{factor:.3g} case {k}", zolma_run(zolma, model[0], folder),
                      (exact_lsq(a, y), exact_lsq(a, y, read=True)))
    for fault in faults:
        print(fault)
    for family, c in counts.items():
        print(f"{family}: " + ", ".join(f"{k} {v}" for k, v in sorted(c.items())))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
