#!/usr/bin/env python3
"""Small linear models (2 to 8 columns) written in unlike units: each column measured in a
unit from 1e-6 to 1e6, each row times a factor from 1e-6 to 1e6. Half of them fall without
end along a ray whose objective slope is 1e-9 to 1e-3 of the size of its cost terms (rows
that fix the ray exactly, beside rows the ray moves toward their open side); the other half
are their twins with the slope's sign turned, which the same rows bound. Each model is
judged against glpsol --exact on a CPLEX LP file this script writes of the same doubles,
its verdict checked in fractions of those doubles where the equality rows fix the only
line of directions (there the fractions decide).

What must hold: "Unbounded" only where the reference finds the model unbounded and every
such model called so or left without a verdict; a claim ("Global optimal") only of a model
the reference solves, within 1e-7 of its optimum (relative, with an absolute 1e-9 of the
cost terms' size). The check fails on any wrong verdict or claim and on more models left
without a verdict than KNOWN_NO_VERDICT; it prints every one of them.
Usage: lpunits_table_check.py ZOLMA [SEED [COUNT]] (exit 77 when glpsol is missing)."""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

KNOWN_NO_VERDICT = 0


def unit_model(rng, unbounded):
    """A model in unit sizes: columns u (the first one or two may be free), rows as
    (coefficients, sense, side), costs, and the ray r with c.r = -/+ eps * sum |c_j r_j|."""
    n = rng.randint(2, 8)
    free = set(rng.sample(range(n), rng.randint(0, min(2, n - 1))))
    r = [rng.choice([1, 2, 3]) for _ in range(n)]
    for j in free:
        r[j] *= rng.choice([1, -1])
    u0 = [rng.uniform(0.5, 3.0) if j not in free else rng.uniform(-2, 2) for j in range(n)]
    rows = []
    for i in range(n - 1):  # rows the ray keeps at their side (a.r = 0): they fix it
        a = [rng.randint(-5, 5) for _ in range(n)]
        k = rng.randrange(n)  # one coefficient set so that a.r = 0 exactly
        rest = sum(a[j] * r[j] for j in range(n) if j != k)
        a[k] = -rest / r[k]
        act = sum(x * y for x, y in zip(a, u0))
        sense = "E" if i < n - 2 or rng.random() < 0.7 else "G"
        rows.append((a, sense, act if sense == "E" else act - rng.uniform(0, 2)))
    for _ in range(rng.randint(0, 2)):  # rows the ray leaves toward their open side
        a = [rng.randint(-5, 5) for _ in range(n)]
        rate = sum(x * y for x, y in zip(a, r))
        if rate == 0:
            continue
        act = sum(x * y for x, y in zip(a, u0))
        rows.append((a, "G", act - rng.uniform(0, 2)) if rate > 0 else (a, "L", act + rng.uniform(0, 2)))
    c = [rng.uniform(-5, 5) for _ in range(n)]
    eps = 10 ** rng.uniform(-9, -3)
    size = sum(abs(x * y) for x, y in zip(c, r))
    k = rng.randrange(n)
    target = (-1 if unbounded else 1) * eps * size
    c[k] += (target - sum(x * y for x, y in zip(c, r))) / r[k]
    return n, free, rows, c, eps


def written(unit, rng, sense):
    """The model in other units: column j is X_j = s_j u_j, row i is times k_i."""
    n, free, rows, c, eps = unit
    s = [10 ** rng.uniform(-6, 6) for _ in range(n)]
    k = [10 ** rng.uniform(-6, 6) for _ in rows]
    wrows = [([ki * a / sj for a, sj in zip(coefs, s)], rel, ki * side) for (coefs, rel, side), ki in zip(rows, k)]
    sign = 1.0 if sense == "MIN" else -1.0
    wc = [sign * cj / sj for cj, sj in zip(c, s)]
    return {"n": n, "free": free, "rows": wrows, "cost": wc, "sense": sense, "eps": eps}


def term(v, j):
    return f"{v!r} * X{j + 1}"


def zolma_text(m):
    lines = [f"{m['sense']} = " + " + ".join(term(v, j) for j, v in enumerate(m["cost"])) + ";"]
    for i, (coefs, rel, side) in enumerate(m["rows"]):
        terms = " + ".join(term(v, j) for j, v in enumerate(coefs) if v != 0.0) or "0 * X1"
        lines.append(f"[R{i + 1}] {terms} {dict(L='<=', G='>=', E='=')[rel]} {side!r};")
    lines += [f"@FREE( X{j + 1});" for j in sorted(m["free"])]
    text = "MODEL:\n" + "\n".join(lines) + "\nEND\nSET TERSEO 1\nSET PRECIS 16\nGO\nQUIT\n"
    return text.replace("+ -", "- ")


def lp_file(m):
    out = ["Minimize" if m["sense"] == "MIN" else "Maximize",
           " obj: " + " + ".join(f"{v!r} X{j + 1}" for j, v in enumerate(m["cost"])), "Subject To"]
    for i, (coefs, rel, side) in enumerate(m["rows"]):
        terms = " + ".join(f"{v!r} X{j + 1}" for j, v in enumerate(coefs) if v != 0.0)
        out.append(f" R{i + 1}: {terms} {dict(L='<=', G='>=', E='=')[rel]} {side!r}")
    out.append("Bounds")
    out += [f" X{j + 1} free" for j in sorted(m["free"])]
    return "\n".join(out).replace("+ -", "- ") + "\nEnd\n"


def glpsol(m, work):
    """('optimal', value), ('unbounded', None), ('infeasible', None) or ('other', text)."""
    path = os.path.join(work, "m.lp")
    with open(path, "w") as f:
        f.write(lp_file(m))
    run = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", os.path.join(work, "m.out")],
                         capture_output=True, text=True, timeout=60)
    if "PROBLEM HAS UNBOUNDED SOLUTION" in run.stdout:
        return "unbounded", None
    if "PROBLEM HAS NO PRIMAL FEASIBLE SOLUTION" in run.stdout:
        return "infeasible", None
    if not os.path.exists(os.path.join(work, "m.out")):
        return "other", run.stdout
    with open(os.path.join(work, "m.out")) as f:
        out = f.read()
    if re.search(r"^Status:\s+OPTIMAL", out, re.M):
        return "optimal", float(re.search(r"^Objective:\s+\S+ = (\S+)", out, re.M).group(1))
    return "other", run.stdout + out


def null_vector(rows, n):
    """The direction, in fractions, that keeps n - 1 equality rows exactly; None when
    they do not fix one."""
    a = [[Fraction(v) for v in coefs] for coefs, _, _ in rows]
    for fixed in range(n):
        cols = [j for j in range(n) if j != fixed]
        t = [[r[j] for j in cols] + [-r[fixed]] for r in a]
        ok = True
        for k in range(n - 1):
            pick = next((i for i in range(k, n - 1) if t[i][k] != 0), None)
            if pick is None:
                ok = False
                break
            t[k], t[pick] = t[pick], t[k]
            for i in range(n - 1):
                if i != k and t[i][k] != 0:
                    f = t[i][k] / t[k][k]
                    t[i] = [x - f * y for x, y in zip(t[i], t[k])]
        if ok:
            v = [t[i][n - 1] / t[i][i] for i in range(n - 1)]
            return v[:fixed] + [Fraction(1)] + v[fixed:]
    return None


def exact_ray_verdict(m):
    """'unbounded' or 'bounded' of a feasible model whose equality rows fix one line of
    directions, by that line in exact fractions of the written doubles; None otherwise.
    glpsol --exact has called such a bounded model (exact slope -1.65e-8 along its only
    line) unbounded."""
    n = m["n"]
    eq = [r for r in m["rows"] if r[1] == "E"]
    if len(eq) != n - 1:
        return None
    v = null_vector(eq, n)
    if v is None:
        return None
    sense = 1 if m["sense"] == "MIN" else -1
    for d in (v, [-x for x in v]):
        if any(x < 0 and j not in m["free"] for j, x in enumerate(d)):
            continue
        rates = [sum(Fraction(c) * x for c, x in zip(coefs, d)) for coefs, rel, _ in m["rows"] if rel != "E"]
        rels = [rel for _, rel, _ in m["rows"] if rel != "E"]
        if any((rel == "G" and r < 0) or (rel == "L" and r > 0) for r, rel in zip(rates, rels)):
            continue
        if sense * sum(Fraction(c) * x for c, x in zip(m["cost"], d)) < 0:
            return "unbounded"
    return "bounded"


def reference(m, work):
    """glpsol --exact's answer, its verdict checked in fractions where the equality rows
    fix the only line of directions: ('other', ...) when the two disagree on a bounded
    model (no value to compare with)."""
    ref = glpsol(m, work)
    if ref[0] not in ("optimal", "unbounded"):
        return ref
    exact = exact_ray_verdict(m)
    if exact == "unbounded":
        return "unbounded", None
    if exact == "bounded" and ref[0] == "unbounded":
        return "other", "glpsol --exact calls unbounded a model bounded in fractions"
    return ref


def zolma_answer(zolma, m, work):
    out = subprocess.run([zolma], input=zolma_text(m), capture_output=True, text=True, cwd=work,
                         timeout=120).stdout
    if "Global optimal solution found." in out:
        g = re.search(r"Objective value:\s+(\S+)", out)
        return "optimal", float(g.group(1)) if g else None
    if "Unbounded solution." in out:
        return "unbounded", None
    if "No feasible solution found." in out:
        return "infeasible", None
    return "none", None


def judge(ours, ref, m):
    """'right', 'wrong' or 'none' (no verdict)."""
    if ours[0] == "none":
        return "none"
    if ours[0] != ref[0]:
        return "wrong"
    if ref[0] != "optimal":
        return "right"
    size = max(1.0, max(abs(v) for v in m["cost"]))
    return "right" if abs(ours[1] - ref[1]) <= 1e-7 * abs(ref[1]) + 1e-9 * size else "wrong"


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4501
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    rng = random.Random(seed)
    counts = {"right": 0, "wrong": 0, "none": 0, "noref": 0}
    refs = {}
    with tempfile.TemporaryDirectory() as work:
        for case in range(count):
            unbounded = case % 2 == 0
            m = written(unit_model(rng, unbounded), rng, rng.choice(["MIN", "MAX"]))
            ref = reference(m, work)
            refs[ref[0]] = refs.get(ref[0], 0) + 1
            if ref[0] == "other":
                counts["noref"] += 1
                print(f"case {case}: no reference ({ref[1][:80]})")
                continue
            ours = zolma_answer(zolma, m, work)
            kind = judge(ours, ref, m)
            counts[kind] += 1
            if kind != "right":
                print(f"{kind}: case {case} (seed {seed}, slope {m['eps']:.1e}): zolma {ours}, glpsol {ref}")
                print(zolma_text(m))
    print(f"{count} models ({refs}): {counts['right']} right, {counts['wrong']} wrong, "
          f"{counts['none']} without a verdict, {counts['noref']} without a reference")
    return 1 if counts["wrong"] or counts["none"] > KNOWN_NO_VERDICT else 0


if __name__ == "__main__":
    sys.exit(main())
