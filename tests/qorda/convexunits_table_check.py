#!/usr/bin/env python3
"""Quadratic models of 2..5 columns whose columns are written in units from 1e-6 to 1e6,
seeded: MIN or MAX over a box and 0..2 rows, half convex (the Hessian L L' in unit
columns, some of rank below the columns) and half indefinite (a negative eigenvalue of
at least 0.5 in unit columns). Whether a model is convex is a claim, judged in each
column's own units, so the units must not change it:

- an indefinite model must never be classed convex, and with GLOBAL 0 never be called
  "Global optimal"; with GLOBAL 1 a claim must lie within 1e-5 of the optimum (relative,
  the global solver's own tolerance);
- a convex model must be classed convex and claimed, within 1e-7 of the optimum;
- an answer not claimed must not lie past the optimum.
The optimum comes from enumerating the KKT faces of the box and rows in unit columns
(numpy), the classes from numpy's eigenvalues in unit columns. Prints a line per run;
exits 1 on any failure. Usage: convexunits_table_check.py ZOLMA [COUNT [SEED]]. Needs
numpy (Debian's python3-numpy); without it the check is skipped (exit 77).
"""
import concurrent.futures
import itertools
import math
import os
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

LIMIT = 60
CONVEX_SHARE = 1e-7
GLOBAL_SHARE = 1e-5
CONVEX_WORDS = ("Model is convex", "Model is a convex")


def num(v):
    return "%.17g" % v


def kkt_enum(q, c, lo, hi, a, b):
    """Least 0.5 x'Qx + c'x over lo <= x <= hi, A x <= b: every face (each column at a
    bound or free, each row active or not) whose reduced KKT matrix is nonsingular, its
    stationary point kept when it is feasible. A minimizer lies on such a face (on a
    face with a singular one the objective is constant or unbounded along a null
    direction, which reaches a smaller face within the box)."""
    n, m = len(c), len(b)
    best = math.inf
    for state in itertools.product((0, 1, 2), repeat=n):
        free = [j for j in range(n) if state[j] == 2]
        fixed = [j for j in range(n) if state[j] != 2]
        for act in itertools.product((0, 1), repeat=m):
            rows = [i for i in range(m) if act[i]]
            if len(rows) > len(free):
                continue
            x = np.array([lo[j] if state[j] == 0 else hi[j] if state[j] == 1 else 0.0 for j in range(n)])
            if free:
                rhs = -(c[free] + q[np.ix_(free, fixed)] @ x[fixed])
                k = q[np.ix_(free, free)]
                if rows:
                    af = a[np.ix_(rows, free)]
                    k = np.block([[k, af.T], [af, np.zeros((len(rows), len(rows)))]])
                    rhs = np.concatenate([rhs, b[rows] - a[np.ix_(rows, fixed)] @ x[fixed]])
                if abs(np.linalg.det(k)) < 1e-9 * max(1.0, np.abs(k).max()) ** k.shape[0]:
                    continue
                x[free] = np.linalg.solve(k, rhs)[:len(free)]
            elif rows and np.abs(a[rows] @ x - b[rows]).max() > 1e-9:
                continue
            if (x < lo - 1e-9).any() or (x > hi + 1e-9).any() or (m and (a @ x - b > 1e-9).any()):
                continue
            best = min(best, float(0.5 * x @ q @ x + c @ x))
    return best


def indefinite(rng, n, kind, units):
    """An integer Hessian in unit columns with an eigenvalue below -0.5. Kind 0: random
    entries; kind 1: a convex form whose column of smallest units has a negative square;
    kind 2: a convex form whose column of smallest units has no square but a product
    with the column of largest units. Kinds 1 and 2 put the negative curvature where
    the columns' sizes hide it beside the largest eigenvalue."""
    small, large = int(np.argmin(units)), int(np.argmax(units))
    el = rng.integers(-3, 4, size=(n, n)).astype(float)
    q = el @ el.T + np.eye(n)
    if kind == 0:
        q = rng.integers(-4, 5, size=(n, n)).astype(float)
        q = q + q.T
    elif kind == 1:
        q[small, small] = -float(rng.integers(1, 9))
    else:
        q[small, :] = q[:, small] = 0.0
        q[small, large] = q[large, small] = float(rng.choice([-3.0, -1.0, 1.0, 2.0]))
    while np.linalg.eigvalsh(q).min() > -0.5:
        if kind == 2:
            q[small, large] *= 2.0
            q[large, small] *= 2.0
        else:
            q[small, small] -= 2.0
    return q


def make_case(seed):
    """A case in unit columns (Q, c, box, rows) and its columns' units."""
    rng = np.random.default_rng(seed)
    n, m = int(rng.integers(2, 6)), int(rng.choice([0, 0, 1, 2]))
    convex = seed % 2 == 0
    units = 10.0 ** rng.integers(-6, 7, size=n)
    if units.max() == units.min():
        units[0] *= 1e6
    if convex:
        rank = int(rng.integers(1, n + 1)) if rng.random() < 0.5 else n
        el = rng.integers(-3, 4, size=(n, rank)).astype(float)
        q = el @ el.T
    else:
        q = indefinite(rng, n, seed // 2 % 3, units)
    c = np.round(rng.normal(scale=3.0, size=n), 2)
    lo = rng.integers(-3, 1, size=n).astype(float)
    hi = lo + rng.integers(1, 5, size=n)
    a = rng.integers(-2, 3, size=(m, n)).astype(float)
    b = np.round(a @ ((lo + hi) / 2) + rng.uniform(0.0, 1.0), 2) if m else np.zeros(0)
    sense = 1 if rng.random() < 0.5 else -1  # MIN or MAX (of the negated objective)
    return dict(n=n, m=m, q=q, c=c, lo=lo, hi=hi, a=a, b=b, units=units, sense=sense, convex=convex)


# A maximum over a box called "convex quadratic" and "Global optimal" 4.768 where the
# maximum is 28.98 (at Z = 0, Y = 2: 16 + 12.98 by hand): MAX -3 Z^2 - 2 Z Y + 4 Y^2 +
# 0.58 Z + 6.49 Y, Z in [0, 3], Y in [-2, 2], written in X1 = 1e-4 Z, X2 = 1e6 Y.
FIXTURE = dict(n=2, m=0, q=np.array([[6.0, 2.0], [2.0, -8.0]]), c=np.array([-0.58, -6.49]),
               lo=np.array([0.0, -2.0]), hi=np.array([3.0, 2.0]), a=np.zeros((0, 2)), b=np.zeros(0),
               units=np.array([1e4, 1e-6]), sense=-1, convex=False)


def model_text(k):
    """The model in columns x = unit * X: MIN f or MAX -f."""
    n, u, s = k["n"], k["units"], k["sense"]
    terms = []
    for i in range(n):
        for j in range(i, n):
            v = (0.5 * k["q"][i, i] if i == j else k["q"][i, j]) * u[i] * u[j] * s
            if v:
                terms.append(f"{num(v)} * X{i + 1} ^ 2" if i == j else f"{num(v)} * X{i + 1} * X{j + 1}")
    terms += [f"{num(s * k['c'][j] * u[j])} * X{j + 1}" for j in range(n) if k["c"][j]]
    lines = [("MIN = " if s == 1 else "MAX = ") + (" + ".join(terms) or "0") + ";"]
    for i in range(k["m"]):
        row = " + ".join(f"{num(k['a'][i, j] * u[j])} * X{j + 1}" for j in range(n) if k["a"][i, j]) or "0"
        lines.append(f"[R{i + 1}] {row} <= {num(k['b'][i])};")
    for j in range(n):
        lines.append(f"@BND( {num(k['lo'][j] / u[j])}, X{j + 1}, {num(k['hi'][j] / u[j])});")
    return "\n".join(lines).replace("+ -", "- ")


def run(zolma, model, glob):
    text = f"SET TERSEO 1\nSET PRECIS 16\nSET GLOBAL {glob}\nMODEL:\n{model}\nEND\nGO\nSOLUTION\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="convexunits-") as work:
        done = subprocess.run(["timeout", str(LIMIT), zolma], input=text, capture_output=True, text=True, cwd=work)
    out = done.stdout
    words = re.findall(r"^[: ]*(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|rror).*)$", out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    word = "(over %d s)" % LIMIT if done.returncode == 124 else (words[-1].strip() if words else "(no verdict)")
    return word, (float(values[-1]) if values else None), any(w in out for w in CONVEX_WORDS), out


def judge(zolma, seed, glob):
    k = make_case(seed) if seed >= 0 else FIXTURE
    least = np.linalg.eigvalsh(k["q"]).min()
    assert (least >= -1e-9) == k["convex"], seed
    want = k["sense"] * kkt_enum(k["q"], k["c"], k["lo"], k["hi"], k["a"], k["b"])
    word, value, classed, out = run(zolma, model_text(k), glob)
    claimed = word.startswith("Global optimal")
    share = CONVEX_SHARE if k["convex"] else GLOBAL_SHARE
    tol = share * max(abs(want), 1.0)
    near = value is not None and abs(value - want) <= tol
    past = value is not None and k["sense"] * (want - value) > tol
    if k["convex"]:
        ok = classed and claimed and near
    else:
        ok = not classed and (near if claimed else not past) and not (claimed and glob == 0)
    kind = "convex" if k["convex"] else "indef."
    line = (f"{'ok  ' if ok else 'FAIL'} seed {seed:5d} {kind} n{k['n']} m{k['m']} G{glob} "
            f"{'class' if classed else '     '} {word[:32]:32s} {value!s:24s} want {want:.12g}")
    if not ok and "-v" in sys.argv:
        line += "\n" + model_text(k) + "\n" + out[-1200:]
    return ok, line


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    zolma = os.path.abspath(args[0])
    count = int(args[1]) if len(args) > 1 else 60
    first = int(args[2]) if len(args) > 2 else 7100
    jobs = [(-1, 0), (-1, 1)] + [(s, 0) for s in range(first, first + count)]
    jobs += [(s, 1) for s in range(first, first + count) if s % 2 == 1]
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        results = list(pool.map(lambda j: judge(zolma, *j), jobs))
    for _, line in results:
        print(line)
    failed = sum(not ok for ok, _ in results)
    print(f"convexunits: {len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
