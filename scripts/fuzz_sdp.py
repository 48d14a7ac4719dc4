#!/usr/bin/env python3
"""Semidefinite models solved by zolma against the sdpa program.

Two families, every case from one seed (case N is the same on every run):

- scaled: min c'x subject to X = sum x_k A_k - A_0 positive semidefinite (X a @POSD
  matrix tied to the x by equality rows), made strictly feasible (A_0 = sum x0_k A_k
  - P, P positive definite) and bounded (c_k = A_k . Y0, Y0 positive definite), of
  three kinds: dense random data, a covariance completion (some entries fixed, the
  others free) and a largest eigenvalue (min t, t I - A psd). A_0 is multiplied by a
  size s and c by a size sc, each from 1e-6 to 1e6; the optimum is then s sc times that
  of the unscaled problem, which the sdpa program solves (its own tests are absolute
  below 1, so it is given the problem at size 1).
- spread: the same problems with linear rows on the x beside the matrix, and every
  part at its own size from 1e-6 to 1e6: each column x_k written as XV_k = w_k x_k,
  the matrix as D X D (D diagonal), each row (the matrix's defining rows too) times a
  factor, and the objective times sc. The optimum is sc times that of the problem at
  size 1 (the sdpa program's). One case in five asks the objective below its optimum
  by a row (no point: the sdpa program must say so at size 1), one in five turns a
  largest-eigenvalue objective round (no bound: the same).
- integer: the same problems at size 1 with some x whole numbers in 0..3, and columns
  that run off without cost (Y1 - Y2 + a x_k = b, Y3 - 3 Y4 + Y5 = -3, a free Y6 with
  Y6 + x_k = b), a column Y8 >= 0 with Y8 + x_k = b that bounds x_k, and in one case of
  five a free column with cost 1 and only an upper bound (the model is then
  unbounded, since x0 is a point). The optimum is the least over the whole values of
  the sdpa program's optimum with them held.
- ispread: the integer problems with every part at its own size from 1e-6 to 1e6 as
  in spread (the whole columns keep their size; their coefficients, the other
  columns, the matrix, each row and the objective do not). The optimum is sc times
  the integer family's.

    scripts/fuzz_sdp.py --zolma build/src/zolma [--count 300] [--seed 1]
                        [--family scaled|spread|integer|ispread|both|all] [--jobs 3]
                        [--keep DIR [--keep-unanswered]]

A finding is a claim that the reference contradicts: "Global optimal" off the
reference by more than 1e-5 of the data's size (s sc max(1, |optimum at size 1|)) or
with a printed matrix X whose least eigenvalue, scaled to a diagonal of 1, is below
-1e-4 (the 7 printed digits move it by about 1e-6; a diagonal entry near 0 counted at
1e-2 of its size in the data, as the claim's test counts it),
"Unbounded" or "No feasible solution" of a model with an optimum, an optimum of an
unbounded model, or a bound past the optimum (printed with any claim, or none; any
bound of an unbounded model). A run that makes no claim (the
solver's numerical trouble, a feasible point only) is counted, not a finding. The
counts are printed at the end; exit status 1 when there is a finding. Findings are
kept in DIR (model and reference) when asked.
"""
import argparse
import concurrent.futures
import itertools
import math
import os
import random
import re
import subprocess
import sys
import tempfile

SIZES = [10.0 ** k for k in range(-6, 7)]
TOL = 1e-5


def num(v):
    return ("%.17g" % v).upper()


def sym(n, rng, spread=1.0):
    a = [[0.0] * n for _ in range(n)]
    for i in range(n):
        for j in range(i + 1):
            a[i][j] = a[j][i] = round(rng.uniform(-spread, spread), 3)
    return a


def posdef(n, rng):
    """B B' + I/2 with small whole-ish entries."""
    b = [[round(rng.uniform(-1, 1), 2) for _ in range(n)] for _ in range(n)]
    return [[sum(b[i][k] * b[j][k] for k in range(n)) + (0.5 if i == j else 0.0)
             for j in range(n)] for i in range(n)]


def dot(a, b):
    return sum(a[i][j] * b[i][j] for i in range(len(a)) for j in range(len(a)))


def lmi(rng, kind):
    """(n, A list, A0, c, x0) of a strictly feasible, bounded problem."""
    if kind == "eigen":
        n = rng.randint(2, 5)
        a = sym(n, rng)
        eye = [[1.0 if i == j else 0.0 for j in range(n)] for i in range(n)]
        # min t: t I - A psd, i.e. A_1 = I, A_0 = A; c = 1 = I . Y0 with trace Y0 = 1.
        return n, [eye], a, [1.0], None
    n = rng.randint(2, 4)
    if kind == "completion":
        places = [(i, j) for i in range(n) for j in range(i)]
        rng.shuffle(places)
        free = places[:rng.randint(1, len(places))]
        mats = []
        for (i, j) in free:
            e = [[0.0] * n for _ in range(n)]
            e[i][j] = e[j][i] = 1.0
            mats.append(e)
    else:
        mats = [sym(n, rng) for _ in range(rng.randint(1, 4))]
    x0 = [float(rng.randint(-2, 2)) for _ in mats]
    p = posdef(n, rng)
    a0 = [[sum(x0[k] * mats[k][i][j] for k in range(len(mats))) - p[i][j] for j in range(n)]
          for i in range(n)]
    y0 = posdef(n, rng)
    c = [round(dot(m, y0), 6) for m in mats]
    return n, mats, a0, c, x0


def sdpa_file(n, mats, a0, c, diag=()):
    """SDPA sparse text of min c'x s.t. sum x_k A_k - A_0 psd, and diagonal rows
    (coefs per k, constant) meaning sum coefs_k x_k - constant >= 0."""
    blocks = [str(n)] + ([str(-len(diag))] if diag else [])
    lines = [str(len(mats)), str(len(blocks)), " ".join(blocks), " ".join(num(v) for v in c)]
    for k, m in enumerate([a0] + mats):
        for i in range(n):
            for j in range(i, n):
                if m[i][j] != 0.0:
                    lines.append("%d 1 %d %d %s" % (k, i + 1, j + 1, num(m[i][j])))
        for r, (coefs, const) in enumerate(diag):
            v = const if k == 0 else coefs[k - 1]
            if v != 0.0:
                lines.append("%d 2 %d %d %s" % (k, r + 1, r + 1, num(v)))
    return "\n".join(lines) + "\n"


def run_sdpa(text, work):
    path = os.path.join(work, "p.dat-s")
    out = os.path.join(work, "p.out")
    with open(path, "w") as f:
        f.write(text)
    subprocess.run(["sdpa", "-ds", path, "-o", out, "-numThreads", "1"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    phase, primal, dual = None, None, None
    with open(out) as f:
        for line in f:
            if line.startswith("phase.value"):
                phase = line.split("=")[1].strip()
            elif line.startswith("objValPrimal"):
                primal = float(line.split("=")[1])
            elif line.startswith("objValDual"):
                dual = float(line.split("=")[1])
    return phase, (primal, dual)


def solved(phase, value):
    """sdpa proved the optimum, or stopped with both sides feasible and the gap closed
    to 1e-6 (its default test asks for 1e-7 and may stop just short)."""
    primal, dual = value
    if phase == "pdOPT":
        return True
    return (phase == "pdFEAS" and primal is not None and dual is not None and
            abs(primal - dual) <= 1e-6 * max(1.0, abs(primal)))


def zolma_model(n, mats, a0, c, s, sc, ints=(), extra_rows=(), extra_obj="", frees=()):
    k = len(mats)
    out = ["MODEL:", "SETS:", " V /1..%d/;" % n, " K /1..%d/: XV;" % k,
           " L( V, V) | &2 #LE# &1: X;", "ENDSETS"]
    obj = " + ".join("%s * XV( %d)" % (num(sc * c[q]), q + 1) for q in range(k))
    out.append("MIN = %s%s;" % (obj, extra_obj))
    for i in range(n):
        for j in range(i + 1):
            terms = " + ".join("%s * XV( %d)" % (num(mats[q][i][j]), q + 1)
                               for q in range(k) if mats[q][i][j] != 0.0)
            const = -s * a0[i][j]
            if not terms:
                rhs = num(const)
            else:
                rhs = terms + (" - " + num(-const) if const < 0 else " + " + num(const))
            out.append("X( %d, %d) = %s;" % (i + 1, j + 1, rhs))
    out.extend(extra_rows)
    out.append("@FOR( L: @FREE( X));")
    for q in range(k):
        if q in ints:
            out.append("@GIN( XV( %d)); @BND( 0, XV( %d), 3);" % (q + 1, q + 1))
        else:
            out.append("@FREE( XV( %d));" % (q + 1))
    for f in frees:
        out.append("@FREE( %s);" % f)
    out.append("@POSD( X);")
    out.append("END")
    return "\n".join(out) + "\n"


def run_zolma(zolma, text, work):
    path = os.path.join(work, "m.lng")
    with open(path, "w") as f:
        f.write(text)
    script = "TERSE\nTAKE %s\nGO\nSOLUTION XV\nSOLUTION X\nQUIT\n" % path
    r = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=300,
                       cwd=work)
    o = r.stdout
    value = bound = None
    m = re.search(r"Objective value:\s+(\S+)", o)
    if m:
        value = float(m.group(1))
    m = re.search(r"Objective bound:\s+(\S+)", o)
    if m:
        bound = float(m.group(1))
    xv = {int(k): float(v) for k, v in
          re.findall(r"^\s+XV\( (\d+)\)\s+(-?[0-9.]+(?:E[-+]?\d+)?)\s", o, re.M)}
    xm = {(int(i), int(j)): float(v) for i, j, v in
          re.findall(r"^\s+X\( (\d+), (\d+)\)\s+(-?[0-9.]+(?:E[-+]?\d+)?)\s", o, re.M)}
    if "Global optimal solution found." in o:
        claim = "optimal"
    elif "Unbounded solution." in o:
        claim = "unbounded"
    elif "No feasible solution found." in o:
        claim = "infeasible"
    else:
        claim = "none"
    return claim, value, bound, xv, xm, o


def jacobi(a):
    """The eigenvalues of the symmetric matrix a (cyclic Jacobi rotations)."""
    n = len(a)
    a = [r[:] for r in a]
    for _ in range(60):
        off = sum(a[i][j] ** 2 for i in range(n) for j in range(n) if i != j)
        if off <= 1e-30 * max(1e-300, sum(a[i][i] ** 2 for i in range(n))):
            break
        for p in range(n):
            for q in range(p + 1, n):
                if a[p][q] == 0.0:
                    continue
                th = (a[q][q] - a[p][p]) / (2 * a[p][q])
                t = (1.0 if th >= 0 else -1.0) / (abs(th) + math.sqrt(th * th + 1))
                c = 1 / math.sqrt(t * t + 1)
                s = t * c
                for k in range(n):
                    a[k][p], a[k][q] = c * a[k][p] - s * a[k][q], s * a[k][p] + c * a[k][q]
                for k in range(n):
                    a[p][k], a[q][k] = c * a[p][k] - s * a[q][k], s * a[p][k] + c * a[q][k]
    return [a[i][i] for i in range(n)]


def matrix_miss(xm, n, floors=None):
    """The least eigenvalue of the printed X scaled to a diagonal of 1 (each diagonal
    at least 1e-6 of the largest, and at least its floor when given), or None when X
    was not printed whole."""
    if len(xm) != n * (n + 1) // 2:
        return None
    a = [[xm[(max(i, j), min(i, j))] for j in range(1, n + 1)] for i in range(1, n + 1)]
    if any(a[i][i] == 0.0 and any(a[i][j] != 0.0 for j in range(n)) for i in range(n)):
        return None  # the report prints values below its zero tolerance as 0: no judging
    most = max(abs(a[i][i]) for i in range(n))
    if most == 0.0:
        return 0.0
    floors = floors or [0.0] * n
    d = [1 / math.sqrt(max(abs(a[i][i]), floors[i], 1e-6 * most)) for i in range(n)]
    return min(jacobi([[a[i][j] * d[i] * d[j] for j in range(n)] for i in range(n)]))


NUMBER = r"\d+(?:\.\d*)?(?:E[-+]?\d+)?"


def diagonal_floors(text, n, xv):
    """Each diagonal entry's floor in the claim's rule: 1e-2 of its size in the data,
    from the row that defines it (c X( i, i) beside terms a XV( q) and constants b: the
    sizes of the terms at the answer and of the constants, over |c|), so that an entry
    near 0 beside terms of 5e4 is held to its row's rounding and not to its own; None
    when a column of those rows was not printed."""
    floors = [0.0] * n
    for line in text.splitlines():
        entries = re.findall(r"X\( (\d+), (\d+)\)", line)
        if len(entries) != 1 or entries[0][0] != entries[0][1] or line.startswith("@"):
            continue
        head = re.search(r"(?:(%s)\s*\*\s*)?X\( \d+, \d+\)" % NUMBER, line)
        coef = abs(float(head.group(1))) if head.group(1) else 1.0
        rest = line[:head.start()] + line[head.end():]
        size = 0.0
        for c, q in re.findall(r"(%s)\s*\*\s*XV\( (\d+)\)" % NUMBER, rest):
            if int(q) not in xv:
                return None
            size += abs(float(c) * xv[int(q)])
        rest = re.sub(r"(%s)\s*\*\s*XV\( \d+\)" % NUMBER, "", rest)
        size += sum(abs(float(c)) for c in re.findall(NUMBER, rest))
        i = int(entries[0][0])
        if 1 <= i <= n and coef > 0.0:
            floors[i - 1] = 1e-2 * size / coef
    return floors


def spread_case(rng):
    """A problem of lmi() with rows and every part at its own size (see the head)."""
    mode = rng.choice(["optimal"] * 3 + ["infeasible", "unbounded"])
    kind = "eigen" if mode == "unbounded" else rng.choice(["dense", "completion", "eigen"])
    n, mats, a0, c, x0 = lmi(rng, kind)
    k = len(mats)
    if x0 is None:  # the eigenvalue problem: t = 1 + the largest row sum is inside
        x0 = [1.0 + max(sum(abs(v) for v in r) for r in a0)]
    rows = []  # (coefs, constant, sense): sum coefs x <= constant ('L') or >= ('G')
    for _ in range(rng.randint(0, 2)):
        a = [round(rng.uniform(-2, 2), 2) for _ in range(k)]
        at = sum(a[q] * x0[q] for q in range(k))
        rows.append((a, round(at + rng.uniform(0.5, 3), 2), "L"))
    if mode == "unbounded":
        c = [-v for v in c]
    return dict(kind="spread-" + mode, mode=mode, n=n, mats=mats, a0=a0, c=c, rows=rows,
                w=[rng.choice(SIZES) for _ in range(k)], d=[rng.choice(SIZES) for _ in range(n)],
                rho=[rng.choice(SIZES) for _ in range(n * (n + 1) // 2 + len(rows) + 1)],
                sc=rng.choice(SIZES), s=1.0)


def spread_diag(rows):
    """The rows as diagonal entries of sdpa's form: constant - a'x >= 0."""
    return [([-v for v in a], -b) for a, b, _ in rows]


def spread_reference(case, work):
    n, mats, a0, c, rows = case["n"], case["mats"], case["a0"], case["c"], list(case["rows"])
    if case["mode"] == "infeasible":
        phase, value = run_sdpa(sdpa_file(n, mats, a0, c, spread_diag(rows)), work)
        if not solved(phase, value):
            return "unsure", None, rows
        # the objective held 10% (at least 0.1) below its optimum
        rows.append((list(c), round(value[0] - max(0.1, 0.1 * abs(value[0])), 6), "L"))
    phase, value = run_sdpa(sdpa_file(n, mats, a0, c, spread_diag(rows)), work)
    if case["mode"] == "infeasible":
        return ("infeasible" if phase in ("dUNBD", "pINF_dFEAS") else "unsure"), None, rows
    if case["mode"] == "unbounded":
        return ("unbounded" if phase in ("pUNBD", "pFEAS_dINF") else "unsure"), None, rows
    if not solved(phase, value):
        return "unsure", None, rows
    return "optimal", value[0] * case["sc"], rows


def matrix_rows(case, out):
    """Appends the rows of the matrix D X D (each times its factor rho) to out; the
    number of factors they took."""
    n, mats, a0, w, d, rho = (case[key] for key in ("n", "mats", "a0", "w", "d", "rho"))
    r = 0
    for i in range(n):
        for j in range(i + 1):
            f = rho[r] * d[i] * d[j]
            terms = "".join(" - %s * XV( %d)" % (num(f * mats[q][i][j] / w[q]), q + 1)
                            for q in range(len(mats)) if mats[q][i][j] != 0.0)
            out.append("%s * X( %d, %d)%s = %s;" % (num(rho[r]), i + 1, j + 1, terms,
                                                    num(-f * a0[i][j])))
            r += 1
    return r


def spread_model(case, rows):
    """The zolma model: XV_k = w_k x_k, the matrix D X D, rows and objective scaled."""
    n, mats, a0, c, w, d, rho = (case[key] for key in ("n", "mats", "a0", "c", "w", "d", "rho"))
    k = len(mats)
    out = ["MODEL:", "SETS:", " V /1..%d/;" % n, " K /1..%d/: XV;" % k,
           " L( V, V) | &2 #LE# &1: X;", "ENDSETS"]
    out.append("MIN = %s;" % " + ".join("%s * XV( %d)" % (num(case["sc"] * c[q] / w[q]), q + 1)
                                         for q in range(k)))
    r = matrix_rows(case, out)
    for t, (a, b, _) in enumerate(rows):
        f = rho[r + t]
        lhs = " + ".join("%s * XV( %d)" % (num(f * a[q] / w[q]), q + 1) for q in range(k))
        out.append("%s <= %s;" % (lhs, num(f * b)))
    out.append("@FOR( L: @FREE( X));")
    out.extend("@FREE( XV( %d));" % (q + 1) for q in range(k))
    out.append("@POSD( X);")
    out.append("END")
    return "\n".join(out) + "\n"


def scaled_case(rng):
    kind = rng.choice(["dense", "completion", "eigen"])
    n, mats, a0, c, _ = lmi(rng, kind)
    s, sc = rng.choice(SIZES), rng.choice(SIZES)
    return dict(kind=kind, n=n, mats=mats, a0=a0, c=c, s=s, sc=sc)


def integer_case(rng):
    n, mats, a0, c, x0 = lmi(rng, rng.choice(["dense", "completion"]))
    k = len(mats)
    ints = set(rng.sample(range(k), rng.randint(1, min(2, k))))
    # x0 whole, within 0..3 on the integer columns: shift the problem so.
    for q in ints:
        shift = rng.randint(0, 3) - x0[q]
        for i in range(n):
            for j in range(n):
                a0[i][j] += shift * mats[q][i][j]
        x0[q] += shift
    q = rng.randrange(k)
    b = round(x0[q] + rng.uniform(0.5, 3), 2)
    # (name, terms as (coefficient, column), sense, right-hand side)
    rowdata = [("RY1", [(1.0, "Y1"), (-1.0, "Y2"),
                        (round(rng.uniform(-2, 2), 2), "XV( %d)" % (q + 1))],
                "=", round(rng.uniform(-3, 3), 2)),
               ("RY2", [(1.0, "Y3"), (-3.0, "Y4"), (1.0, "Y5")], "=", -3.0),
               ("RY3", [(1.0, "Y6"), (1.0, "XV( %d)" % (rng.randrange(k) + 1))], "=",
                round(rng.uniform(-3, 3), 2)),
               ("RY8", [(1.0, "Y8"), (1.0, "XV( %d)" % (q + 1))], "=", b)]
    diag = [([-1.0 if p == q else 0.0 for p in range(k)], -b)]  # b - x_q >= 0
    unbounded = rng.random() < 0.2
    extra_obj, frees = "", ["Y6"]
    if unbounded:
        extra_obj = " + Y7"
        rowdata.append(("RY7", [(1.0, "Y7")], "<=", 1.0))
        frees.append("Y7")
    return dict(kind="integer", n=n, mats=mats, a0=a0, c=c, s=1.0, sc=1.0, ints=ints,
                rows=row_texts(rowdata), rowdata=rowdata, diag=diag, unbounded=unbounded,
                frees=frees, extra_obj=extra_obj)


def row_texts(rowdata, scale=lambda name, col: 1.0, rho=None):
    """The rows as model text; a term's coefficient times scale(row, column), and row
    t times rho[t]."""
    out = []
    for t, (name, terms, sense, rhs) in enumerate(rowdata):
        f = 1.0 if rho is None else rho[t]
        lhs = " + ".join("%s * %s" % (num(f * a * scale(name, col)), col) for a, col in terms)
        out.append("[%s] %s %s %s;" % (name, lhs, sense, num(f * rhs)))
    return out


def ispread_case(rng):
    """An integer problem with its parts at their own sizes (see the head)."""
    case = integer_case(rng)
    n, k = case["n"], len(case["mats"])
    case.update(kind="ispread",
                w=[1.0 if q in case["ints"] else rng.choice(SIZES) for q in range(k)],
                d=[rng.choice(SIZES) for _ in range(n)],
                rho=[rng.choice(SIZES) for _ in range(n * (n + 1) // 2 + len(case["rowdata"]))],
                sc=rng.choice(SIZES))
    return case


def ispread_model(case):
    """The zolma model of an ispread case: XV_k = w_k x_k for the continuous columns,
    the matrix D X D, each row times its factor and the objective times sc."""
    n, mats, a0, c, w, d, rho, sc = (case[key] for key in
                                     ("n", "mats", "a0", "c", "w", "d", "rho", "sc"))
    k = len(mats)
    out = ["MODEL:", "SETS:", " V /1..%d/;" % n, " K /1..%d/: XV;" % k,
           " L( V, V) | &2 #LE# &1: X;", "ENDSETS"]
    obj = " + ".join("%s * XV( %d)" % (num(sc * c[q] / w[q]), q + 1) for q in range(k))
    out.append("MIN = %s%s;" % (obj, (" + %s * Y7" % num(sc)) if case["extra_obj"] else ""))
    r = matrix_rows(case, out)

    def scale(name, col):
        return 1.0 / w[int(col[4:-1]) - 1] if col.startswith("XV(") else 1.0
    out.extend(row_texts(case["rowdata"], scale, rho[r:]))
    out.append("@FOR( L: @FREE( X));")
    for q in range(k):
        if q in case["ints"]:
            out.append("@GIN( XV( %d)); @BND( 0, XV( %d), 3);" % (q + 1, q + 1))
        else:
            out.append("@FREE( XV( %d));" % (q + 1))
    out.extend("@FREE( %s);" % f for f in case["frees"])
    out.append("@POSD( X);")
    out.append("END")
    return "\n".join(out) + "\n"


def reference(case, work):
    """('optimal', value) or ('unbounded', None), or ('unsure', None)."""
    n, mats, a0, c = case["n"], case["mats"], case["a0"], case["c"]
    if case["kind"] not in ("integer", "ispread"):
        phase, value = run_sdpa(sdpa_file(n, mats, a0, c), work)
        if not solved(phase, value):
            return "unsure", None
        return "optimal", value[0] * case["s"] * case["sc"]
    ints = sorted(case["ints"])
    rest = [q for q in range(len(mats)) if q not in case["ints"]]
    best = None
    for values in itertools.product(range(4), repeat=len(ints)):
        held = dict(zip(ints, values))
        a0h = [[a0[i][j] - sum(v * mats[q][i][j] for q, v in held.items()) for j in range(n)]
               for i in range(n)]
        const = sum(c[q] * v for q, v in held.items())
        diag = []
        for coefs, cst in case["diag"]:
            diag.append(([coefs[q] for q in rest], cst - sum(coefs[q] * v for q, v in held.items())))
        if not rest:
            # Nothing left free: the point decides (eigenvalues by Cholesky with a shift).
            if all(-cst >= -1e-12 for _, cst in diag) and cholesky_ok([[-v for v in r] for r in a0h]):
                value = const
            else:
                continue
        else:
            phase, value = run_sdpa(sdpa_file(n, [mats[q] for q in rest], a0h,
                                              [c[q] for q in rest], diag), work)
            if phase in ("pFEAS_dINF", "pINF_dFEAS", "pdINF", "pUNBD", "dUNBD"):
                continue
            if not solved(phase, value):
                return "unsure", None
            value = value[0] + const
        best = value if best is None else min(best, value)
    if best is None:
        return "infeasible", None
    if case["unbounded"]:
        return "unbounded", None
    return "optimal", best * case["sc"]


def cholesky_ok(a, tol=1e-9):
    n = len(a)
    l = [[0.0] * n for _ in range(n)]
    for i in range(n):
        for j in range(i + 1):
            s = a[i][j] - sum(l[i][k] * l[j][k] for k in range(j))
            if i == j:
                if s < -tol:
                    return False
                l[i][i] = math.sqrt(max(s, 0.0))
            else:
                l[i][j] = s / l[j][j] if l[j][j] > tol else 0.0
    return True


def one(args, index):
    rng = random.Random("%d-%d" % (args.seed, index))
    family = args.family
    if family == "both":
        family = "scaled" if index % 2 else "integer"
    elif family == "all":
        family = ("integer", "scaled", "spread", "ispread")[index % 4]
    case = {"scaled": scaled_case, "spread": spread_case, "integer": integer_case,
            "ispread": ispread_case}[family](rng)
    with tempfile.TemporaryDirectory(prefix="fuzz_sdp_") as work:
        if family == "spread":
            want, ref, rows = spread_reference(case, work)
            text = spread_model(case, rows)
        elif family == "ispread":
            want, ref = reference(case, work)
            text = ispread_model(case)
        else:
            want, ref = reference(case, work)
            text = zolma_model(case["n"], case["mats"], case["a0"], case["c"], case["s"],
                               case["sc"], case.get("ints", ()), case.get("rows", ()),
                               case.get("extra_obj", ""), case.get("frees", ()))
        claim, value, bound, xv, xm, output = run_zolma(args.zolma, text, work)
    size = case["s"] * case["sc"]
    finding = None
    if want == "unsure":
        verdict = "unsure"
    elif claim == "none":
        verdict = "no claim"
        # A point without a proof may still print a bound: it must hold.
        if bound is not None and (want != "optimal" or bound > ref + TOL * max(size, abs(ref))):
            finding = "bound %s with no claim, reference %s %s" % (num(bound), want, ref)
    elif want == "optimal":
        tol = TOL * size * max(1.0, abs(ref) / size)
        if value == 0.0 and len(xv) == len(case["c"]) and not case.get("ints") and "w" not in case:
            # The summary prints values below its zero tolerance as 0: the objective
            # from the columns instead, to the 7 digits they are printed with.
            terms = [case["sc"] * case["c"][q] * xv[q + 1] for q in range(len(case["c"]))]
            value = sum(terms)
            tol += 1e-6 * sum(abs(t) for t in terms)
        if claim != "optimal":
            finding = "claims %s, sdpa %s" % (claim, num(ref))
        elif abs(value - ref) > tol:
            finding = "optimum %s, sdpa %s" % (num(value), num(ref))
        elif bound is not None and bound > ref + tol:
            finding = "bound %s past sdpa's %s" % (num(bound), num(ref))
        else:
            # The matrix printed with 7 digits: its rounding moves the least eigenvalue
            # of the unit-diagonal matrix by about 1e-6.
            miss = matrix_miss(xm, case["n"], diagonal_floors(text, case["n"], xv))
            if miss is not None and miss < -1e-4:
                finding = "matrix outside the cone by %s of its diagonal" % num(-miss)
        verdict = "optimal"
    else:
        if claim != want:
            finding = "claims %s (%s), reference %s" % (claim, value, want)
        verdict = want
    if args.keep and (finding or (args.keep_unanswered and verdict == "no claim")):
        os.makedirs(args.keep, exist_ok=True)
        with open(os.path.join(args.keep, "case%d.lng" % index), "w") as f:
            f.write(text)
        with open(os.path.join(args.keep, "case%d.txt" % index), "w") as f:
            f.write("%s\n%s %s\n%s" % (finding, want, ref, output))
    return index, family, case["kind"], verdict, finding


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zolma", required=True)
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--family", choices=["scaled", "spread", "integer", "ispread", "both", "all"],
                    default="both")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--keep")
    ap.add_argument("--keep-unanswered", action="store_true",
                    help="keep the cases without a claim too")
    args = ap.parse_args()
    args.zolma = os.path.abspath(args.zolma)
    counts, findings = {}, []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for index, family, kind, verdict, finding in pool.map(lambda i: one(args, i),
                                                               range(args.count)):
            key = (family, kind, verdict)
            counts[key] = counts.get(key, 0) + 1
            if finding:
                findings.append((index, family, kind, finding))
                print("case %d (%s, %s): %s" % (index, family, kind, finding), flush=True)
    for key in sorted(counts):
        print("%-8s %-11s %-11s %5d" % (key + (counts[key],)))
    print("%d cases, %d findings" % (args.count, len(findings)))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
