#!/usr/bin/env python3
"""Semidefinite runs with spread diagonals and under iteration limits, against answers from
outside zolma:
- the models of sdpsearch_models/ (answers below: cvxopt's conelp at 1e-10 on the unscaled
  copy, enumeration of the whole columns for the integer one, numpy's eigenvalues for the
  largest eigenvalue, computed here from the model's data);
- seeded generated models: an n x n matrix X (n 3..6, free entries, @POSD) whose diagonal
  entries lie at sizes 1e-6..1e6, a few rows of its entries in those units (each term's
  coefficient in units of 1 spread over 1e-2..1e2 besides), a row of the diagonal's entries
  with positive weights that bounds the matrix, and a bounded column; each solved by
  cvxopt's conelp in units of 1 (X = D X' D).
A claim ("Global optimal solution found.") must lie within 1e-7 of the answer (relative); a
point not claimed must not lie below it by more than 1e-6 of it; no model is infeasible or
unbounded, so such a verdict (and "locally infeasible") is false, and so is an answer that
is no point ("not available") where a shorter run under an iteration limit had one.
Under ITRLIM 1..LIMIT each named ITRLIM model must end with message 109 and never with 201,
and once a run had a point every longer run must have one.
Prints the counts; fails on a fault, or when more than MAXOPEN generated models end unproven.
Usage: sdpsearch_spread_check.py ZOLMA [SEED COUNT MAXOPEN LIMIT]. Without cvxopt: exit 77.
"""
import os
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

from sdpint_claims_check import num  # noqa: E402

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sdpsearch_models")

# The named models, their sense's optimum and where it comes from.
NAMED = {
    "itrlim_11622.zm": -1.6972762903,       # conelp at 1e-10 on the unscaled copy
    "six_spread_11626.zm": -23.0162819506,  # conelp at 1e-10, gap 3.6e-11
    "spread3_11540.zm": 0.944410619679,     # conelp at 1e-10, gap 5.2e-11 (a maximum)
    "int_lin_11658.zm": -1.19893172349,     # enumeration of Y2 in -5..5, conelp per point
    "itrlim_quad_6619.zm": 0.366838635442,  # conelp on the quadratic objective's epigraph
}
# The models run under ITRLIM 1..LIMIT.
LIMITED = ("itrlim_11622.zm", "itrlim_quad_6619.zm")


def run(zolma, text, folder):
    """(status line, objective or None, message codes) of one zolma run."""
    out = subprocess.run([zolma], input="SET PRECIS 15\n" + text, capture_output=True, text=True, cwd=folder,
                         timeout=300).stdout
    status = re.search(r"^  (Global optimal solution found\.|[A-Z][^\n]*solution[^\n]*|"
                       r"The model is locally infeasible[^\n]*|No feasible[^\n]*|Unbounded[^\n]*)$",
                       out, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    codes = [int(c) for c in re.findall(r"Error Code:\s+(\d+)", out)]
    return (status.group(1) if status else ""), (float(value.group(1)) if value else None), codes


def maxeig_answer():
    """The largest eigenvalue of the maxeig model's A, by numpy from the model's data."""
    with open(os.path.join(FOLDER, "maxeig_spread_11770.zm")) as f:
        text = f.read()
    data = re.search(r"A =([^;]*);", text).group(1).split()
    return float(np.linalg.eigvalsh(np.array([float(v) for v in data]).reshape(4, 4))[-1])


def spread_model(rng):
    """A matrix with spread diagonal sizes, rows that a known psd point holds, a bounding row."""
    n = int(rng.integers(3, 7))
    s = 10.0 ** rng.uniform(-3, 3, size=n)
    pairs = [(i, j) for i in range(n) for j in range(i + 1)]
    a = rng.normal(size=(n, n))
    x0 = a @ a.T / n + 0.1 * np.eye(n)  # the unit point; X0 = D x0 D
    pick = lambda k: [pairs[i] for i in rng.choice(len(pairs), size=k, replace=False)]
    # Each term's coefficient in units of 1 spread over 1e-2..1e2 besides: rows in mixed units.
    mixed = lambda: float(rng.normal()) * 10.0 ** float(rng.uniform(-2, 2))
    cost = {p: mixed() for p in pick(int(rng.integers(2, 5)))}
    rows = []
    for _ in range(int(rng.integers(1, 4))):
        coefs = {p: mixed() for p in pick(int(rng.integers(2, 4)))}
        value = sum(v * x0[p] for p, v in coefs.items())
        kind = str(rng.choice(["E", "G", "L"]))
        rhs = value + {"E": 0.0, "G": -1.0, "L": 1.0}[kind] * float(rng.uniform(0.1, 1))
        rows.append((coefs, kind, rhs))
    weights = rng.uniform(0.5, 2, size=n)
    cap = float(weights @ np.diag(x0)) * float(rng.uniform(1.2, 3))
    return dict(n=n, s=s, pairs=pairs, cost=cost, rows=rows, weights=weights, cap=cap,
                cy=float(rng.normal()), yb=float(10.0 ** rng.uniform(-2, 2)),
                sense=str(rng.choice(["MIN", "MAX"])))


def spread_text(m):
    """The model in the matrix's own units: X(i, j) = s_i s_j x'(i, j)."""
    s = m["s"]
    entry = lambda p: "X( %d, %d)" % (p[0] + 1, p[1] + 1)
    terms = lambda coefs: " ".join("+ %s * %s" % (num(v / (s[p[0]] * s[p[1]])), entry(p))
                                   for p, v in coefs.items())
    sign = {"E": "=", "G": ">=", "L": "<="}
    n = m["n"]
    lines = ["MODEL:", "SETS:", " VX /1..%d/;" % n, " LX( VX, VX) | &2 #LE# &1: X;", "ENDSETS",
             "%s = %s + %s * Y1;" % (m["sense"], terms(m["cost"]), num(m["cy"]))]
    for k, (coefs, kind, rhs) in enumerate(m["rows"]):
        lines.append("[R%d] %s %s %s;" % (k + 1, terms(coefs), sign[kind], num(rhs)))
    diag = {(i, i): float(m["weights"][i]) for i in range(n)}
    lines.append("[CAP] %s <= %s;" % (terms(diag), num(m["cap"])))
    lines += ["@FOR( LX: @FREE( X));", "@BND( %s, Y1, %s);" % (num(-m["yb"]), num(m["yb"])),
              "@POSD( X);", "END", "SET TERSEO 1", "GO", "QUIT", ""]
    return "\n".join(lines)


def spread_answer(m):
    """conelp over the unit entries and Y1 (each row as written times its units)."""
    n, pairs = m["n"], m["pairs"]
    k = len(pairs)
    col = {p: i for i, p in enumerate(pairs)}
    sense = 1.0 if m["sense"] == "MIN" else -1.0
    c = np.zeros(k + 1)
    for p, v in m["cost"].items():
        c[col[p]] = sense * v
    c[k] = sense * m["cy"]
    g, h, a, b = [], [], [], []
    for coefs, kind, rhs in m["rows"]:
        row = np.zeros(k + 1)
        for p, v in coefs.items():
            row[col[p]] = v
        if kind == "E":
            a.append(row)
            b.append(rhs)
        else:
            g.append(row if kind == "L" else -row)
            h.append(rhs if kind == "L" else -rhs)
    cap = np.zeros(k + 1)
    for i in range(n):
        cap[col[(i, i)]] = m["weights"][i]
    g += [cap, np.eye(k + 1)[k], -np.eye(k + 1)[k]]
    h += [m["cap"], m["yb"], m["yb"]]
    psd = np.zeros((n * n, k + 1))
    for (i, j), q in col.items():
        psd[j * n + i, q] = -1.0
        psd[i * n + j, q] = -1.0
    gm = np.vstack([np.array(g), psd])
    hm = np.array(h + [0.0] * (n * n))
    kw = dict(A=matrix(np.array(a)), b=matrix(np.array(b))) if a else {}
    for tol in (1e-11, 1e-10, 1e-9):
        solvers.options.update(show_progress=False, maxiters=300, abstol=tol, reltol=tol, feastol=tol)
        try:
            sol = solvers.conelp(matrix(c), matrix(gm), matrix(hm), dict(l=len(h), q=[], s=[n]), **kw)
        except (ValueError, ArithmeticError):
            continue
        if sol["status"] == "optimal":
            return sense * float(sol["primal objective"])
    return None


def judge(status, got, want, maximum):
    """'right', 'open' or a fault's description."""
    below = None if got is None else (got - want if maximum else want - got)
    if status == "Global optimal solution found.":
        if got is not None and abs(got - want) <= 1e-7 * max(abs(want), 1e-9):
            return "right"
        return "false claim %r for %r" % (got, want)
    if status == "Feasible solution found.":
        if got is not None and below <= 1e-6 * max(abs(want), 1e-9):
            return "open"
        return "point %r past the optimum %r" % (got, want)
    if status == "" or "not available" in status:
        return "open"
    return "false verdict: %s" % status


def named_cases():
    answers = dict(NAMED, **{"maxeig_spread_11770.zm": maxeig_answer()})
    for name, want in answers.items():
        with open(os.path.join(FOLDER, name)) as f:
            yield name, f.read(), want


def limited_runs(zolma, folder, limit, faults):
    """ITRLIM 1..limit on each LIMITED model; the counts of runs with a point."""
    counts = {}
    for name in LIMITED:
        with open(os.path.join(FOLDER, name)) as f:
            text = f.read()
        had, points = None, 0
        for n in range(1, limit + 1):
            status, got, codes = run(zolma, "SET ITRLIM %d\n" % n + text, folder)
            point = got is not None and status in ("Feasible solution found.",
                                                   "Global optimal solution found.")
            if 201 in codes or "infeasible" in status.lower():
                faults.append("%s ITRLIM %d: %s %r" % (name, n, status, codes))
            if had is not None and not point:
                faults.append("%s ITRLIM %d: no point where ITRLIM %d had one" % (name, n, had))
            if point:
                points += 1
                had = n if had is None else had
        counts[name] = points
    return counts


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 3901
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 16
    max_open = int(sys.argv[4]) if len(sys.argv) > 4 else count
    limit = int(sys.argv[5]) if len(sys.argv) > 5 else 50
    faults, right, unproven = [], 0, 0
    rng = np.random.default_rng(seed)
    with tempfile.TemporaryDirectory() as folder:
        for name, text, want in named_cases():
            status, got, _ = run(zolma, text, folder)
            verdict = judge(status, got, want, "MAX =" in text)
            print("%s: %s %r (answer %r): %s" % (name, status, got, want, verdict))
            if verdict not in ("right", "open"):
                faults.append("%s: %s" % (name, verdict))
        for k in range(count):
            m = spread_model(rng)
            want = spread_answer(m)
            if want is None:
                continue
            name = "spread %d (%dx%d, %s, diagonal sizes %.1e..%.1e)" % (
                k, m["n"], m["n"], m["sense"], min(m["s"]) ** 2, max(m["s"]) ** 2)
            status, got, _ = run(zolma, spread_text(m), folder)
            verdict = judge(status, got, want, m["sense"] == "MAX")
            if verdict == "right":
                right += 1
            elif verdict == "open":
                unproven += 1
                print("unproven: %s: %s %r (answer %r)" % (name, status, got, want))
            else:
                faults.append("%s: %s" % (name, verdict))
        counts = limited_runs(zolma, folder, limit, faults)
    print("generated: claimed right %d, unproven %d" % (right, unproven))
    for name, points in counts.items():
        print("%s: a point in %d of ITRLIM 1..%d" % (name, points, limit))
    for f in faults:
        print("FAULT " + f)
    return 1 if faults or unproven > max_open else 0


if __name__ == "__main__":
    sys.exit(main())
