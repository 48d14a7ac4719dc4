#!/usr/bin/env python3
"""Dual prices of rows solved out before the solve, checked against glpsol: each model
is written twice, as zolma model text (rows that fix variables one after another, in
varied expression forms) and as the same LP in an MPS file with the coefficients
expanded, which glpsol solves. zolma shows a MIN model's duals negated. A linear
fixing row is differentiated exactly, so the duals agree to 1e-10 (forward differences
of the rows would miss by about 1e-9).

- a small LP by hand, and seeded random LPs with chains of fixing rows and a long
  objective, read from the MPS file (RMPS) and from the model text;
- a fixing row that is quadratic in a variable fixed before it: the MPS file holds its
  tangent at the fixed point, whose duals are the same (checked to 1e-4: zolma
  differentiates such a row by forward differences).

    solvedout_duals_check.py path/to/zolma
"""
import os
import random
import re
import subprocess
import sys
import tempfile


def mps_text(name, objective, rows):
    """Fixed-format MPS: objective {var: coef}; rows [(name, sense, {var: coef}, rhs)]."""
    columns = {}
    for v, a in objective.items():
        columns.setdefault(v, []).append(("COST", a))
    for r, _, coefs, _ in rows:
        for v, a in coefs.items():
            columns.setdefault(v, []).append((r, a))
    out = [f"NAME          {name}", "ROWS", " N  COST"]
    out += [f" {s}  {r}" for r, s, _, _ in rows]
    out.append("COLUMNS")
    for v in sorted(columns, key=lambda v: (v[0], int(v[1:]))):
        for r, a in columns[v]:
            out.append(f"    {v:<8}  {r:<8}  {a!r:>12}")
    out.append("RHS")
    out += [f"    RHS       {r:<8}  {b!r:>12}" for r, _, _, b in rows if b != 0.0]
    out.append("BOUNDS")
    out += [f" FR BND       {v:<8}" for v in sorted(columns, key=lambda v: (v[0], int(v[1:])))
            if v.startswith("Y")]
    out.append("ENDATA")
    return "\n".join(out) + "\n"


def glpsol_duals(mps, row_names):
    with tempfile.TemporaryDirectory() as tmp:
        path, out = os.path.join(tmp, "m.mps"), os.path.join(tmp, "m.w")
        with open(path, "w") as f:
            f.write(mps)
        subprocess.run(["glpsol", "--mps", path, "-w", out], capture_output=True, check=True)
        lines = open(out).read().splitlines()
    assert any(l.startswith("s bas") and " f f " in l for l in lines), "glpsol: not optimal"
    duals = {}
    for line in lines:
        p = line.split()
        if p[0] == "i":  # the free objective row is not among them
            duals[row_names[int(p[1]) - 1]] = float(p[4])
    return duals


def zolma_duals(zolma, script):
    out = subprocess.run([zolma], input=script + "SET PRECIS 15\nSET TERSEO 2\nGO\nSET TERSEO 0\n"
                         "SOLUTION\nQUIT\n", capture_output=True, text=True, check=True).stdout
    duals, on = {}, False
    for line in out.splitlines():
        if re.search(r"Row\s+Slack or Surplus\s+Dual Price", line):
            on = True
        elif on and len(line.split()) == 3:
            name, _, dual = line.split()
            duals[name] = float(dual)
    return duals


def compare(label, ours, theirs, tolerance):
    bad = 0
    for name, y in theirs.items():
        z = ours.get(name)
        if z is None or abs(-z - y) > tolerance * max(1.0, abs(y)):
            print(f"{label}: dual of {name}: zolma {z}, glpsol {-y if y else 0.0} (zolma's sign)")
            bad += 1
    return bad


def term(a, v):
    return f"{'-' if a < 0 else '+'} {abs(a)!r} * {v}"


def random_lp(seed, chain, free, remaining):
    """Rows F1..Fchain fix Y1..Ychain in order (each with earlier Y's); rows R1.. over
    the X's and some Y's; a MIN objective over everything."""
    rnd = random.Random(seed)
    coef = lambda: round(rnd.uniform(0.5, 4.0) * rnd.choice((-1, 1)), 3)
    rows, text = [], []
    for i in range(1, chain + 1):
        coefs = {f"Y{i}": coef()}
        for j in rnd.sample(range(1, i), min(i - 1, 3)):
            coefs[f"Y{j}"] = coef()
        rhs = round(rnd.uniform(-5, 5), 2)
        rows.append((f"F{i}", "E", coefs, rhs))
        # Alternate forms of the same row: scaled and divided, negated, grouped.
        items = list(coefs.items())
        if i % 3 == 0:
            body = " ".join(term(2 * a, v) for v, a in items)
            text.append(f"[F{i}] ({body}) / 2 = {rhs!r};")
        elif i % 3 == 1:
            body = " ".join(term(-a, v) for v, a in items)
            text.append(f"[F{i}] -({body}) = {rhs!r};")
        else:
            first, rest = items[0], items[1:]
            rest_text = " ".join(term(a, v) for v, a in rest) or "+ 0"
            text.append(f"[F{i}] {first[1]!r} * {first[0]} + 1 * (0 {rest_text}) = {rhs!r};")
    for k in range(1, remaining + 1):
        coefs = {f"X{j}": round(rnd.uniform(0.5, 3.0), 3) for j in rnd.sample(range(1, free + 1), 4)}
        for j in rnd.sample(range(1, chain + 1), 3):
            coefs[f"Y{j}"] = coef()
        rhs = round(rnd.uniform(20, 40), 2)
        rows.append((f"R{k}", "G", coefs, rhs))
        text.append(f"[R{k}] " + " ".join(term(a, v) for v, a in coefs.items()) + f" >= {rhs!r};")
    objective = {f"X{j}": round(rnd.uniform(1, 9), 3) for j in range(1, free + 1)}
    objective.update({f"Y{i}": coef() for i in range(1, chain + 1)})
    text.insert(0, "[COST] MIN = " + " ".join(term(a, v) for v, a in objective.items()) + ";")
    text += [f"@FREE( Y{i});" for i in range(1, chain + 1)]
    return objective, rows, "MODEL:\n" + "\n".join(text) + "\nEND\n"


def check_lp(zolma, label, objective, rows, model, tolerance=1e-10):
    mps = mps_text("DUALS", objective, rows)
    theirs = glpsol_duals(mps, [r for r, _, _, _ in rows])
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "m.mps")
        with open(path, "w") as f:
            f.write(mps)
        bad = compare(label + " (RMPS)", zolma_duals(zolma, f"RMPS {path}\n"), theirs, tolerance)
    return bad + compare(label + " (model text)", zolma_duals(zolma, model), theirs, tolerance)


def hand_lp():
    # X1 = 3; X2 = 2.5 X1 + 0.7 = 8.2; X3 = (2 + X1 - 0.4 X2) / 1.3 = 1.3231; at the
    # optimum X4 - X5 >= 1 - 0.3 X1 binds with X4 = 0.1, X5 = 0 and CAP is slack.
    objective = {"X1": 1.1, "X2": 0.6, "X3": -0.8, "X4": 3.0, "X5": 2.0}
    rows = [("FIX", "E", {"X1": 1.0}, 3.0),
            ("DEF2", "E", {"X2": 1.0, "X1": -2.5}, 0.7),
            ("DEF3", "E", {"X3": 1.3, "X2": 0.4, "X1": -1.0}, 2.0),
            ("CAP", "L", {"X4": 1.0, "X5": 1.0, "X3": 0.9, "X2": 1.7}, 40.0),
            ("C2", "G", {"X4": 1.0, "X5": -1.0, "X1": 0.3}, 1.0)]
    model = """MODEL:
[COST] MIN = 1.1 * X1 + 0.6 * X2 - 0.8 * X3 + 3 * X4 + 2 * X5;
[FIX] X1 = 3;
[DEF2] X2 - 2.5 * X1 = 0.7;
[DEF3] 1.3 * X3 + 0.4 * X2 - X1 = 2;
[CAP] X4 + X5 + 0.9 * X3 + 1.7 * X2 <= 40;
[C2] X4 - X5 + 0.3 * X1 >= 1;
END
"""
    return objective, rows, model


def quadratic_lp():
    # [SQ] X2 = X1 ^ 2 / 4 + 1 with X1 = 3 fixed first: X2 = 3.25, and its tangent at
    # X1 = 3 is X2 - 1.5 X1 = -3.5 (slope 2 X1 / 4), which the MPS file holds.
    objective = {"X1": 1.0, "X2": 2.0, "X3": 1.5, "X4": 4.0}
    rows = [("FIX", "E", {"X1": 1.0}, 3.0),
            ("SQ", "E", {"X2": 1.0, "X1": -1.5}, -3.5),
            ("C1", "G", {"X3": 1.0, "X4": 2.0, "X2": 2.0, "X1": -1.0}, 10.0),
            ("C2", "L", {"X3": 1.0, "X2": 1.0}, 50.0)]
    model = """MODEL:
[COST] MIN = X1 + 2 * X2 + 1.5 * X3 + 4 * X4;
[FIX] X1 = 3;
[SQ] X2 = X1 ^ 2 / 4 + 1;
[C1] X3 + 2 * X4 + 2 * X2 - X1 >= 10;
[C2] X3 + X2 <= 50;
END
"""
    theirs = glpsol_duals(mps_text("QUAD", objective, rows), [r for r, _, _, _ in rows])
    return theirs, model


def main():
    zolma = sys.argv[1]
    bad = check_lp(zolma, "hand", *hand_lp())
    for seed in (1, 2, 3):
        bad += check_lp(zolma, f"random {seed}", *random_lp(seed, 25, 12, 6))
    theirs, model = quadratic_lp()
    bad += compare("quadratic fixing row", zolma_duals(zolma, model), theirs, 1e-4)
    print("solved-out duals: " + ("all agree with glpsol" if bad == 0 else f"{bad} differences"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
