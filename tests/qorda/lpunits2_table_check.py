#!/usr/bin/env python3
"""Linear models with free columns whose data lie far below 1, judged against glpsol on a
CPLEX LP file this script writes of the same doubles.

Two families. A cart's discretized dynamics (position and velocity free, force within
+-UM, P(k+1) = P(k) + H V(k), V(k+1) = V(k) + H U(k), fixed start, end at rest) in units
of 1e-7 to 1e-3 over 20 to 150 steps, with a linear cost (the first force, a weighted sum
of forces, the largest position reached); some have a force limit too small to stop the
cart, which no point meets. And random LPs written in a unit s of 1e-8 to 1e-3 (every
column X = s x, so every side is of size s) with free columns, equality and inequality
rows, feasible around a known point, and their infeasible twins (one row's side moved
past what the columns' bounds allow).

What must hold: "No feasible" only where glpsol finds no point, "Unbounded" only where it
finds the objective unbounded, and "Global optimal" only of a model glpsol solves, within
1e-7 of its optimum (relative, with an absolute 1e-9 of the cost terms' size at the
optimum). The check fails on any wrong verdict or claim and on more models left without
a verdict than KNOWN_NO_VERDICT; it prints every one of them.
Usage: lpunits2_table_check.py ZOLMA [SEED [COUNT]] (exit 77 when glpsol is missing)."""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

KNOWN_NO_VERDICT = 0


def cart_model(rng):
    """The cart in unit s: rows as (terms {column: coefficient}, sense, side), bounds."""
    n = rng.randint(20, 150)
    s = 10 ** rng.uniform(-7, -3)
    h = rng.choice([0.01, 0.02, 0.05])
    p0, v0 = s * rng.uniform(0.3, 1.0), s * rng.uniform(-1.0, 1.0)
    # The least force limit that stops the cart is of size (|v0| + p0 / T) / T over the
    # horizon T = n h; a factor below about 1 of it leaves no point.
    horizon = n * h
    need = (abs(v0) + p0 / horizon) / horizon
    um = need * rng.choice([0.5, 2.0, 4.0, 8.0, 20.0])
    cols = {}
    for k in range(1, n + 2):
        cols[f"P{k}"] = (None, None)
        cols[f"V{k}"] = (None, None)
    for k in range(1, n + 1):
        cols[f"U{k}"] = (-um, um)
    rows = []
    for k in range(1, n + 1):
        rows.append((f"DP{k}", {f"P{k + 1}": 1.0, f"P{k}": -1.0, f"V{k}": -h}, "E", 0.0))
        rows.append((f"DV{k}", {f"V{k + 1}": 1.0, f"V{k}": -1.0, f"U{k}": -h}, "E", 0.0))
    rows += [("IP", {"P1": 1.0}, "E", p0), ("IV", {"V1": 1.0}, "E", v0),
             ("EP", {f"P{n + 1}": 1.0}, "E", 0.0), ("EV", {f"V{n + 1}": 1.0}, "E", 0.0)]
    kind = rng.choice(["first", "weighted", "reach"])
    if kind == "first":
        sense, cost = "MIN", {"U1": 1.0}
    elif kind == "weighted":
        sense, cost = "MIN", {f"U{k}": rng.uniform(-1, 1) for k in range(1, n + 1)}
    else:
        sense, cost = "MAX", {f"P{rng.randint(2, n)}": 1.0}
    return {"name": f"cart n{n} s{s:.0e} {kind}", "cols": cols, "rows": rows, "cost": cost,
            "sense": sense, "unit": s}


def random_model(rng):
    """A random LP around a point x0 in unit sizes, written in unit s (X = s x)."""
    n = rng.randint(4, 12)
    s = 10 ** rng.uniform(-8, -3)
    free = set(rng.sample(range(n), rng.randint(1, n // 2)))
    lo = [None if j in free else 0.0 for j in range(n)]
    up = [None if j in free or rng.random() < 0.5 else rng.uniform(1.0, 4.0) for j in range(n)]
    x0 = [rng.uniform(-2, 2) if j in free else rng.uniform(0.0, up[j] if up[j] else 3.0) for j in range(n)]
    rows = []
    for i in range(rng.randint(n // 2, n + 2)):
        a = {j: float(rng.randint(-6, 6)) for j in rng.sample(range(n), rng.randint(2, min(n, 5)))}
        a = {j: v for j, v in a.items() if v != 0.0} or {0: 1.0}
        act = sum(v * x0[j] for j, v in a.items())
        sense = rng.choice(["E", "L", "G"])
        side = act if sense == "E" else act + rng.uniform(0, 1.5) * (1 if sense == "L" else -1)
        rows.append((f"R{i + 1}", a, sense, side))
    # Every free column bounded through the rows: a box row on each keeps the model bounded.
    for j in sorted(free):
        rows.append((f"B{j + 1}", {j: 1.0}, "L", x0[j] + rng.uniform(0.5, 3)))
        rows.append((f"C{j + 1}", {j: 1.0}, "G", x0[j] - rng.uniform(0.5, 3)))
    infeasible = rng.random() < 0.3
    if infeasible:
        # A row made to exceed what its columns' values can reach at the box rows.
        j = rng.choice(sorted(free))
        far = [r for r in rows if r[0] == f"B{j + 1}"][0][3]
        rows.append(("X", {j: 1.0}, "G", far + rng.uniform(1e-3, 1.0)))
    cost = {j: float(rng.randint(-9, 9)) + rng.uniform(-1, 1) for j in range(n)}
    name = {j: f"X{j + 1}" for j in range(n)}
    cols = {name[j]: (None if lo[j] is None else s * lo[j], None if up[j] is None else s * up[j])
            for j in range(n)}
    wrows = [(r, {name[j]: v for j, v in a.items()}, sense, s * side) for r, a, sense, side in rows]
    return {"name": f"random n{n} s{s:.0e}{' infeasible' if infeasible else ''}", "cols": cols,
            "rows": wrows, "cost": {name[j]: c for j, c in cost.items()},
            "sense": rng.choice(["MIN", "MAX"]), "unit": s}


def linear(terms, times=" * "):
    text = " + ".join(f"{v!r}{times}{c}" for c, v in terms.items())
    return text.replace("+ -", "- ")


def zolma_text(m):
    rel = dict(L="<=", G=">=", E="=")
    lines = [f"{m['sense']} = {linear(m['cost'])};"]
    lines += [f"[{r}] {linear(a)} {rel[sense]} {side!r};" for r, a, sense, side in m["rows"]]
    for c, (lo, up) in m["cols"].items():
        if lo is None and up is None:
            lines.append(f"@FREE( {c});")
        elif lo is None:
            lines.append(f"@BND( -1e30, {c}, {up!r});")
        else:
            lines.append(f"@BND( {lo!r}, {c}, {up!r});" if up is not None else f"@BND( {lo!r}, {c}, 1e30);")
    return "SET TERSEO 1\nSET PRECIS 16\nMODEL:\n" + "\n".join(lines) + "\nEND\nGO\nQUIT\n"


def lp_file(m):
    rel = dict(L="<=", G=">=", E="=")
    out = ["Minimize" if m["sense"] == "MIN" else "Maximize", " obj: " + linear(m["cost"], " "),
           "Subject To"]
    out += [f" {r}: {linear(a, ' ')} {rel[sense]} {side!r}" for r, a, sense, side in m["rows"]]
    out.append("Bounds")
    for c, (lo, up) in m["cols"].items():
        if lo is None and up is None:
            out.append(f" {c} free")
        else:
            out.append(f" {'-inf' if lo is None else repr(lo)} <= {c} <= {'+inf' if up is None else repr(up)}")
    return "\n".join(out) + "\nEnd\n"


def glpsol(m, work):
    """('optimal', value), ('unbounded', None), ('infeasible', None) or ('other', text)."""
    path, out_path = os.path.join(work, "m.lp"), os.path.join(work, "m.out")
    with open(path, "w") as f:
        f.write(lp_file(m))
    if os.path.exists(out_path):
        os.remove(out_path)
    run = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", out_path], capture_output=True,
                         text=True, timeout=300)
    if "PROBLEM HAS UNBOUNDED SOLUTION" in run.stdout:
        return "unbounded", None
    if re.search(r"PROBLEM HAS NO (PRIMAL )?FEASIBLE SOLUTION", run.stdout):
        return "infeasible", None
    if not os.path.exists(out_path):
        return "other", run.stdout
    with open(out_path) as f:
        out = f.read()
    if re.search(r"^Status:\s+OPTIMAL", out, re.M):
        return "optimal", float(re.search(r"^Objective:\s+\S+ = (\S+)", out, re.M).group(1))
    return "other", run.stdout + out


def zolma_answer(zolma, m, work):
    out = subprocess.run([zolma], input=zolma_text(m), capture_output=True, text=True, cwd=work,
                         timeout=300).stdout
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
    if ours[0] != ref[0] or (ref[0] == "optimal" and ours[1] is None):
        return "wrong"
    if ref[0] != "optimal":
        return "right"
    # Near an optimum of 0 the cost terms' size counts: a cost of size 1 times the unit.
    allowed = 1e-7 * max(abs(ref[1]), max(abs(v) for v in m["cost"].values()) * m["unit"])
    return "right" if abs(ours[1] - ref[1]) <= allowed else "wrong"


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4701
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    rng = random.Random(seed)
    counts = {"right": 0, "wrong": 0, "none": 0, "noref": 0}
    refs = {}
    with tempfile.TemporaryDirectory() as work:
        for case in range(count):
            m = cart_model(rng) if case % 2 == 0 else random_model(rng)
            ref = glpsol(m, work)
            refs[ref[0]] = refs.get(ref[0], 0) + 1
            if ref[0] == "other":
                counts["noref"] += 1
                print(f"case {case} {m['name']}: no reference ({ref[1][:80]})")
                continue
            ours = zolma_answer(zolma, m, work)
            kind = judge(ours, ref, m)
            counts[kind] += 1
            if kind != "right" or os.environ.get("LPUNITS2_VERBOSE"):
                print(f"{kind}: case {case} {m['name']} (seed {seed}): zolma {ours}, glpsol {ref}")
    print(f"{count} models ({refs}): {counts['right']} right, {counts['wrong']} wrong, "
          f"{counts['none']} without a verdict, {counts['noref']} without a reference")
    return 1 if counts["wrong"] or counts["none"] > KNOWN_NO_VERDICT else 0


if __name__ == "__main__":
    sys.exit(main())
