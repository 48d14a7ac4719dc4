#!/usr/bin/env python3
"""Small linear and convex quadratic models whose rows are written in other units (each
row times a factor from 1e-13 to 1e13, as "K * ( terms) <= K * ( side)"), some beside
bounds or rows of one column with sides from 1e-30 to 1e-20. Each is judged against an
answer from outside zolma: glpsol --exact on an LP file this script writes of the linear
ones (with the factors' products as Python rounds them); for the quadratic ones, in their
own units, the KKT point of an enumeration of active sets in exact arithmetic.

What must hold: a claim ("Global optimal") within 1e-7 of the reference, relative (an
absolute 1e-9 of the terms' size for an optimum near 0); no bound on the wrong side of
the claim by more than that; "No feasible" only for a model the reference finds
infeasible, and such a model never claimed. Every model is counted: right, false,
unproven (Feasible, Local, an error without an answer); the check fails on any false
answer and on more unproven ones than the known (KNOWN_UNPROVEN).
Usage: lptiny_table_check.py ZOLMA (exit 77 when glpsol is missing)."""
import os
import itertools
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction


FACTORS = [1e-13, 1e-6, 1e6, 1e13]
TINY = [1e-30, 1e-25, 1e-20]
# The dispatch with every row times 1E13 (sides to 5E18) ends "Feasible" above its optimum.
KNOWN_UNPROVEN = 1


class Model:
    """min (or max) c.x + sum q_j (x_j - s_j)^2 over rows (coefs, sense, side) and bounds."""

    def __init__(self, name, cost, rows, bounds=None, quad=None, sense="MIN", cols=None):
        self.name, self.cost, self.rows, self.sense = name, cost, rows, sense
        self.bounds = bounds or {}
        self.quad = quad or {}
        self.cols = cols or sorted(set(cost) | {j for r in rows for j in r[0]} | set(self.quad))

    def text(self, factors):
        """The model in zolma's language, row i written times factors[i] (None: as it is)."""
        obj = " + ".join([f"{c!r} * {j}" for j, c in self.cost.items()] +
                         [f"{q!r} * ( {j} - {s!r})^2" for j, (q, s) in self.quad.items()]) or "0"
        lines = [f"{self.sense} = {obj};"]
        for i, ((coefs, rel, side), k) in enumerate(zip(self.rows, factors)):
            terms = " + ".join(f"{c!r} * {j}" for j, c in coefs.items())
            op = {"L": "<=", "G": ">=", "E": "="}[rel]
            if k is None:
                lines.append(f"[R{i}] {terms} {op} {side!r};")
            else:
                lines.append(f"[R{i}] {k!r} * ( {terms}) {op} {k!r} * ( {side!r});")
        for j, (lo, up) in self.bounds.items():
            lines.append(f"@BND( {lo!r}, {j}, {up!r});" if up is not None else f"@BND( {lo!r}, {j}, 1E30);")
        return "MODEL:\n" + "\n".join(lines) + "\nEND\nSET TERSEO 1\nSET PRECIS 16\nGO\nQUIT\n"


def lp_file(m, factors):
    """The linear model in CPLEX LP form with each row's factor applied in doubles."""
    out = ["Minimize" if m.sense == "MIN" else "Maximize",
           " obj: " + (" + ".join(f"{c!r} {j}" for j, c in m.cost.items()) or "0 " + m.cols[0]), "Subject To"]
    for i, ((coefs, rel, side), k) in enumerate(zip(m.rows, factors)):
        k = 1.0 if k is None else k
        terms = " + ".join(f"{k * c!r} {j}" for j, c in coefs.items())
        out.append(f" R{i}: {terms} {dict(L='<=', G='>=', E='=')[rel]} {k * side!r}")
    out.append("Bounds")
    for j in m.cols:
        lo, up = m.bounds.get(j, (0.0, None))
        out.append(f" {lo!r} <= {j} <= {up!r}" if up is not None else f" {j} >= {lo!r}")
    return "\n".join(out).replace("+ -", "- ") + "\nEnd\n"


def glpsol(m, factors, work):
    """('optimal', value) or ('infeasible', None) by glpsol --exact."""
    path = os.path.join(work, "m.lp")
    with open(path, "w") as f:
        f.write(lp_file(m, factors))
    out = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", "/dev/stdout"],
                         capture_output=True, text=True, timeout=60).stdout
    if re.search(r"^Status:\s+INFEASIBLE", out, re.M):
        return "infeasible", None
    if re.search(r"^Status:\s+OPTIMAL", out, re.M):
        return "optimal", float(re.search(r"^Objective:\s+\S+ = (\S+)", out, re.M).group(1))
    return "other", out


def solve_exact(a, rhs):
    """The solution of a square system in fractions; None when it is singular."""
    n = len(a)
    t = [row[:] + [r] for row, r in zip(a, rhs)]
    for c in range(n):
        pick = next((r for r in range(c, n) if t[r][c] != 0), None)
        if pick is None:
            return None
        t[c], t[pick] = t[pick], t[c]
        for r in range(n):
            if r != c and t[r][c] != 0:
                f = t[r][c] / t[c][c]
                t[r] = [x - f * y for x, y in zip(t[r], t[c])]
    return [t[i][n] / t[i][i] for i in range(n)]


def qp_exact(m):
    """('optimal', value) of a convex quadratic model by enumeration of its active sets in
    exact arithmetic: the first set whose KKT point is feasible with multipliers of the
    right signs (every such point of a convex model is its optimum)."""
    n, F = len(m.cols), Fraction
    idx = {j: k for k, j in enumerate(m.cols)}
    P, q = [[F(0)] * n for _ in range(n)], [F(0)] * n
    const = F(0)
    for j, c in m.cost.items():
        q[idx[j]] += F(c)
    for j, (w, s) in m.quad.items():
        P[idx[j]][idx[j]] += 2 * F(w)
        q[idx[j]] -= 2 * F(w) * F(s)
        const += F(w) * F(s) * F(s)
    eqs, ins = [], []  # (coefficient vector, side): a.x = b, a.x <= b
    for coefs, rel, side in m.rows:
        v = [F(0)] * n
        for j, c in coefs.items():
            v[idx[j]] = F(c)
        if rel == "E":
            eqs.append((v, F(side)))
        else:
            sign = 1 if rel == "L" else -1
            ins.append(([sign * x for x in v], sign * F(side)))
    for j in m.cols:
        lo, up = m.bounds.get(j, (0.0, None))
        e = [F(0)] * n
        e[idx[j]] = F(1)
        ins.append(([-x for x in e], -F(lo)))
        if up is not None:
            ins.append((e, F(up)))
    for size in range(0, n - len(eqs) + 1):
        for chosen in itertools.combinations(range(len(ins)), size):
            rows = eqs + [ins[i] for i in chosen]
            k = len(rows)
            kkt = [P[i] + [r[0][i] for r in rows] for i in range(n)] + [r[0] + [F(0)] * k for r in rows]
            z = solve_exact(kkt, [-x for x in q] + [r[1] for r in rows])
            if z is None:
                continue
            x, lam = z[:n], z[n:]
            if any(l < 0 for l in lam[len(eqs):]):
                continue
            if any(sum(a * v for a, v in zip(g, x)) > b for g, b in ins):
                continue
            value = sum(P[i][j] * x[i] * x[j] for i in range(n) for j in range(n)) / 2
            return "optimal", float(value + sum(a * v for a, v in zip(q, x)) + const)
    return "infeasible", None


def zolma_answer(zolma, text, work):
    """(verdict, objective, bound): verdict 'optimal', 'infeasible' or 'unproven'."""
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=work, timeout=120).stdout
    value = lambda label: (lambda g: float(g.group(1)) if g else None)(re.search(label + r":\s+(\S+)", out))
    if "Global optimal solution found." in out:
        return "optimal", value("Objective value"), value("Objective bound"), out
    if "No feasible solution found." in out:
        return "infeasible", None, None, out
    return "unproven", value("Objective value"), None, out


def base_models():
    """The models in their own units."""
    G, L, E = "G", "L", "E"
    ms = [
        Model("split", {"X": 1, "Y": 1}, [({"X": 1, "Y": 2}, E, 2e6)]),
        Model("product", {"X": 3, "Y": 5}, [({"X": 1}, L, 4), ({"Y": 2}, L, 12), ({"X": 3, "Y": 2}, L, 18)],
              sense="MAX"),
        Model("diet", {"X": 2, "Y": 3, "Z": 1}, [({"X": 1, "Y": 1}, G, 4), ({"X": 1, "Y": 3, "Z": 2}, G, 6),
                                                ({"Y": 1, "Z": 1}, L, 5), ({"X": 1, "Z": -1}, L, 1.5)]),
        Model("transport", {"A1": 4, "A2": 6, "A3": 9, "B1": 5, "B2": 3, "B3": 8},
              [({"A1": 1, "A2": 1, "A3": 1}, L, 250), ({"B1": 1, "B2": 1, "B3": 1}, L, 300),
               ({"A1": 1, "B1": 1}, E, 150), ({"A2": 1, "B2": 1}, E, 175), ({"A3": 1, "B3": 1}, E, 125)]),
        Model("small data", {"X": 2.5e-4, "Y": 1.5e-4},
              [({"X": 3e-6, "Y": 1e-6}, G, 2e-6), ({"X": 1e-6, "Y": 2e-6}, G, 1.5e-6)]),
        Model("large data", {"X": 7.0, "Y": 4.0},
              [({"X": 2.5e5, "Y": 4e5}, G, 3.1e9), ({"X": 6e5, "Y": 1e5}, G, 2.2e9)]),
        Model("infeasible", {"X": 1, "Y": 1}, [({"X": 1, "Y": 1}, L, 1), ({"X": 1, "Y": 1}, G, 2)]),
        Model("projection", {}, [({"X": 1, "Y": 1}, L, 1)], quad={"X": (1.0, 1.0), "Y": (1.0, 2.0)}),
        Model("weighted", {"Z": 0.5}, [({"X": 1, "Y": 1, "Z": 1}, E, 3), ({"X": 1, "Y": -1}, G, 0.25)],
              quad={"X": (2.0, 2.0), "Y": (1.0, 3.0)}),
        Model("dispatch", {"P11": 0.0107919, "P12": 0.0107919, "P21": 0.0289848, "P22": 0.0289848},
              [({"P11": 1, "P21": 1}, E, 221719.0), ({"P12": 1, "P22": 1}, E, 256149.0),
               ({"P12": 1, "P11": -1}, L, 39987.3), ({"P11": 1, "P12": -1}, L, 39987.3),
               ({"P22": 1, "P21": -1}, L, 32962.8), ({"P21": 1, "P22": -1}, L, 32962.8)],
              bounds={"P11": (35630.7, 162185.0), "P12": (35630.7, 162185.0),
                      "P21": (11331.9, 384083.0), "P22": (11331.9, 384083.0)},
              quad={"P11": (3.01209e-08, 0.0), "P12": (3.01209e-08, 0.0),
                    "P21": (3.8354e-08, 0.0), "P22": (3.8354e-08, 0.0)}),
    ]
    return ms


def tiny_models():
    """Rows and bounds of one column with sides 1e-30..1e-20, beside a row in units of K."""
    out = []
    for t in TINY:
        out.append((Model(f"row X >= {t}", {"X": 1}, [({"X": 1}, "G", t)]), [None]))
        split = Model(f"split, row X >= {t}", {"X": 1, "Y": 1},
                      [({"X": 1, "Y": 2}, "E", 2e6), ({"X": 1}, "G", t)])
        out.append((split, [1e-13, None]))
        bound = Model(f"split, bound X >= {t}", {"X": 1, "Y": 1}, [({"X": 1, "Y": 2}, "E", 2e6)],
                      bounds={"X": (t, None)})
        out.append((bound, [1e-13]))
        mx = Model(f"max, row X <= {t}", {"X": 1, "Y": 1e-3}, [({"X": 1}, "L", t), ({"X": 1, "Y": 1}, "L", 1)],
                   sense="MAX")
        out.append((mx, [None, 1e6]))
        out.append((Model(f"quadratic, row X >= {t}", {}, [({"X": 1}, "G", t)], quad={"X": (1.0, -1.0)}),
                    [None]))
    return out


def cases():
    """(model, factors) pairs: each base model with every row at each factor, and one
    with its rows at factors spread over 1e-6..1e6; the tiny models."""
    out = []
    for m in base_models():
        for k in FACTORS:
            out.append((m, [k] * len(m.rows)))
        out.append((m, [10.0 ** (6 - 12 * i / max(1, len(m.rows) - 1)) for i in range(len(m.rows))]))
    return out + tiny_models()


def judge(ours, ref, size, sense):
    """'right', 'false' or 'unproven'."""
    verdict, value, bound, _ = ours
    if ref[0] == "infeasible":
        return "right" if verdict == "infeasible" else "false" if verdict == "optimal" else "unproven"
    if verdict == "infeasible":
        return "false"
    if verdict != "optimal":
        return "unproven"
    tol = 1e-7 * abs(ref[1]) + 1e-9 * size
    if abs(value - ref[1]) > tol:
        return "false"
    past = bound is not None and (bound - value if sense == "MIN" else value - bound) > tol
    return "false" if past else "right"


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    counts = {"right": 0, "false": 0, "unproven": 0}
    with tempfile.TemporaryDirectory() as work:
        for m, factors in cases():
            ref = qp_exact(m) if m.quad else glpsol(m, factors, work)
            if ref[0] == "other":
                print(f"{m.name} {factors}: no reference ({ref[1]})")
                counts["unproven"] += 1
                continue
            ours = zolma_answer(zolma, m.text(factors), work)
            size = max([1.0] + [abs(c) for c in m.cost.values()])
            kind = judge(ours, ref, size if ref[1] is None else max(size, abs(ref[1])), m.sense)
            counts[kind] += 1
            if kind != "right":
                print(f"{kind}: {m.name} factors {factors}: zolma {ours[:3]}, reference {ref}")
    print(f"{sum(counts.values())} models: {counts['right']} right, {counts['false']} false, "
          f"{counts['unproven']} unproven")
    return 1 if counts["false"] or counts["unproven"] > KNOWN_UNPROVEN else 0


if __name__ == "__main__":
    sys.exit(main())
