#!/usr/bin/env python3
"""Linear models whose equality rows hold a pair parallel to within rounding: in unit
sizes one row is k times another, and written in other units (columns measured in units
from 1e-6 to 1e6, rows times factors from 1e-6 to 1e6) each coefficient is rounded once,
so that in fractions of the doubles as written the pair meets at one vertex that only
the rounding places. With n columns and n - 1 equality rows the rows fix one line of
directions; the columns are held at least 0 (up to two free).

The reference is exact, in fractions of the written doubles: the line's direction
decides "unbounded" (lpunits_table_check.exact_ray_verdict), and a bounded model's
optimum is the best of its vertices (the rows with one bound held at 0), each solved by
Gaussian elimination in fractions; a model without a vertex has no reference. glpsol --exact is run too and printed where it
differs: it reads the numbers into fractions of its own, which such rows do not forgive.

What must hold: no claim ("Global optimal") off the exact optimum by more than 1e-7
(relative, with 1e-9 of the cost terms' size), no "Unbounded" of a bounded model, no
"No feasible" (every model has a point), and at most KNOWN_NO_VERDICT models without a verdict.
Usage: lpparallel_table_check.py ZOLMA [SEED [COUNT]] (exit 77 when glpsol is missing).
"""
import os
import random
import shutil
import sys
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lpunits_table_check as base  # noqa: E402

KNOWN_NO_VERDICT = 0


def unit_model(rng):
    """n columns, n - 1 equality rows of small integers whose last is k times the one
    before (k = p / q, both rounded once when written), a point u0 of the rows, costs."""
    n = rng.randint(3, 6)
    free = set(rng.sample(range(n), rng.randint(0, min(2, n - 2))))
    u0 = [rng.uniform(0.5, 3.0) if j not in free else rng.uniform(-2, 2) for j in range(n)]
    rows = []
    for _ in range(n - 2):
        a = [rng.randint(-5, 5) for _ in range(n)]
        rows.append((a, "E", sum(x * y for x, y in zip(a, u0))))
    k = rng.uniform(0.1, 20.0)
    a, _, b = rows[-1]
    rows.append(([k * x for x in a], "E", k * b))
    c = [rng.uniform(-5, 5) for _ in range(n)]
    return n, free, rows, c, k


def written(unit, rng, sense):
    n, free, rows, c, k = unit
    return base.written((n, free, rows, c, k), rng, sense)


def solve_exact(a, b):
    """x with a x = b in fractions (a square), or None when a is singular."""
    n = len(a)
    t = [row[:] + [bi] for row, bi in zip(a, b)]
    for k in range(n):
        pick = next((i for i in range(k, n) if t[i][k] != 0), None)
        if pick is None:
            return None
        t[k], t[pick] = t[pick], t[k]
        for i in range(n):
            if i != k and t[i][k] != 0:
                f = t[i][k] / t[k][k]
                t[i] = [x - f * y for x, y in zip(t[i], t[k])]
    return [t[i][n] / t[i][i] for i in range(n)]


def exact_reference(m):
    """('unbounded', None), ('optimal', value) or ('infeasible', None) in fractions of
    the written doubles; None when the rows do not fix one line."""
    verdict = base.exact_ray_verdict(m)
    if verdict is None:
        return None
    n = m["n"]
    rows = [[Fraction(v) for v in coefs] for coefs, _, _ in m["rows"]]
    rhs = [Fraction(side) for _, _, side in m["rows"]]
    cost = [Fraction(v) for v in m["cost"]]
    sense = 1 if m["sense"] == "MIN" else -1
    best, feasible = None, False
    for j in range(n):
        if j in m["free"]:
            continue
        unit = [Fraction(1) if i == j else Fraction(0) for i in range(n)]
        x = solve_exact(rows + [unit], rhs + [Fraction(0)])
        if x is None or any(x[i] < 0 for i in range(n) if i not in m["free"]):
            continue
        feasible = True
        value = sum(ci * xi for ci, xi in zip(cost, x))
        best = value if best is None or sense * value < sense * best else best
    # A model without a vertex (the line never meets a bound) is left without a reference.
    if not feasible:
        return None
    return ("unbounded", None) if verdict == "unbounded" else ("optimal", float(best))


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 7201
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    rng = random.Random(seed)
    counts = {"right": 0, "wrong": 0, "none": 0, "noref": 0}
    with tempfile.TemporaryDirectory() as work:
        for case in range(count):
            m = written(unit_model(rng), rng, rng.choice(["MIN", "MAX"]))
            ref = exact_reference(m)
            if ref is None:
                counts["noref"] += 1
                continue
            glp = base.glpsol(m, work)
            if glp[0] != ref[0] or (ref[0] == "optimal" and base.judge(glp, ref, m) != "right"):
                print(f"case {case}: glpsol --exact {glp[0]} {glp[1]}, fractions {ref[0]} {ref[1]}")
            ours = base.zolma_answer(zolma, m, work)
            kind = base.judge(ours, ref, m)
            counts[kind] += 1
            if kind != "right":
                print(f"{kind}: case {case} (seed {seed}): zolma {ours}, fractions {ref}")
                print(base.zolma_text(m))
    print(f"{count} models: {counts['right']} right, {counts['wrong']} wrong, {counts['none']} without a "
          f"verdict, {counts['noref']} without a reference")
    return 1 if counts["wrong"] or counts["none"] > KNOWN_NO_VERDICT else 0


if __name__ == "__main__":
    sys.exit(main())
