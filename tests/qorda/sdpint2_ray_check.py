#!/usr/bin/env python3
"""Integer semidefinite models with and without a straight ray, checked by hand.

Ray models (20, seeded): a matrix X of free entries (@POSD), 2 x 2 to 4 x 4, a whole
column Y in -5..5 and one to three rows over entries of X and Y that a whole point holds:
X0 = B B' + I / 2, Y0 whole (an equality's right-hand side is its value there, an
inequality's that value with a slack). One diagonal entry X(k, k) is in no row and its
cost falls under the model's sense (a slope of 1e-6 to 1). Half are written in plain
units, half with the matrix spread (X = D X' D, D's diagonal from 1e-3 to 1e3). The
answer "Unbounded solution." is checked here without zolma: the ray X' + t e_k e_k' moves
no row (X'(k, k)'s coefficient in each row is 0), keeps the matrix semidefinite (a
diagonal direction of positive entries) and lowers the objective, from the whole point
X0', Y0, whose rows hold to rounding and whose matrix's least eigenvalue is at least 1/2
(numpy), so that a point of the model lies beside it.

Bounded models (10): X 2 x 2, rows X11 + p Y <= A and X22 - q Y <= C, Y whole in -3..3,
MIN -w X21 - e X11 + c Y (w, e > 0: costs that fall along X11 and X21, capped by the
rows and the cone). For each Y the optimum is X11 = A - p Y, X22 = C + q Y,
X21 = sqrt(X11 X22), so the model's optimum is the least over Y of
-w sqrt((A - p Y)(C + q Y)) - e (A - p Y) + c Y (enumeration), written in plain or
spread units too. A claim "Global optimal solution found." must lie within 1e-7 of it
(relative); "Unbounded" or "No feasible" is a false verdict.
Usage: sdpint2_ray_check.py ZOLMA [SEED].
"""
import math
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")


def num(v):
    return "%.17g" % v


def xname(i, j):
    return "X( %d, %d)" % (max(i, j) + 1, min(i, j) + 1)


def header(n):
    return ["MODEL:", "SETS:", " V /1..%d/;" % n, " L( V, V) | &2 #LE# &1: X;", "ENDSETS"]


def footer(bounds):
    return ["@FOR( L: @FREE( X));"] + bounds + ["@POSD( X);", "END", "TERSE", "SET PRECIS 15", "GO", "QUIT", ""]


def terms(coefs):
    return " ".join("%s %s * %s" % ("-" if c < 0 else "+", num(abs(c)), name) for name, c in coefs)


def ray_model(rng, whole=True):
    """The model's text and the hand check's verdict (True: the ray and point hold); Y is
    a whole column (and the point's Y whole) unless whole is False."""
    n = int(rng.integers(2, 5))
    k = int(rng.integers(0, n))
    spread = bool(rng.random() < 0.5)
    d = 10.0 ** rng.uniform(-3, 3, size=n) if spread else np.ones(n)
    b = rng.normal(size=(n, n))
    x0 = b @ b.T + 0.5 * np.eye(n)
    y0 = int(rng.integers(-3, 4)) if whole else float(rng.uniform(-3, 3))
    x0s = x0 / np.outer(d, d)  # the point in the model's units: X' = D^-1 X D^-1
    pairs = [(i, j) for i in range(n) for j in range(i + 1) if (i, j) != (k, k)]
    rows = []
    for r in range(int(rng.integers(1, 4))):
        pick = rng.choice(len(pairs), size=min(len(pairs), int(rng.integers(1, 4))), replace=False)
        coefs = [(pairs[p], float(rng.integers(-5, 6)) or 1.0) for p in pick]
        ycoef = float(rng.integers(-3, 4))
        # In the model's units an entry's coefficient carries d_i d_j.
        written = [(xname(i, j), c * d[i] * d[j]) for (i, j), c in coefs] + [("Y", ycoef)]
        value = sum(c * x0s[max(i, j), min(i, j)] * d[i] * d[j] for (i, j), c in coefs) + ycoef * y0
        kind = ["=", "<=", ">="][r % 3]
        rhs = value + {"=": 0.0, "<=": 1.0, ">=": -1.0}[kind] * float(rng.uniform(0, 1))
        rows.append((written, kind, rhs))
    sense = "MIN" if rng.random() < 0.5 else "MAX"
    sg = 1.0 if sense == "MIN" else -1.0
    slope = 10.0 ** rng.uniform(-6, 0)
    cost = [(xname(i, j), float(rng.normal()) * d[i] * d[j]) for i, j in pairs[:2]]
    cost += [("Y", float(rng.normal())), (xname(k, k), -sg * slope * d[k] * d[k])]
    lines = header(n) + ["%s = %s;" % (sense, terms(cost))]
    for r, (written, kind, rhs) in enumerate(rows):
        lines.append("[R%d] %s %s %s;" % (r + 1, terms(written), kind, num(rhs)))
    text = "\n".join(lines + footer(["@BND( -5, Y, 5);"] + (["@GIN( Y);"] if whole else [])))
    # The hand check: X'(k, k) in no row, its cost falling, the whole point holding.
    ray = all(name != xname(k, k) for written, _, _ in rows for name, _ in written)
    ray = ray and sg * cost[-1][1] < 0.0
    values = {xname(i, j): x0s[i, j] for i in range(n) for j in range(i + 1)}
    values["Y"] = y0
    for written, kind, rhs in rows:
        lhs = sum(c * values[name] for name, c in written)
        size = sum(abs(c * values[name]) for name, c in written) + abs(rhs)
        miss = {"=": abs(lhs - rhs), "<=": lhs - rhs, ">=": rhs - lhs}[kind]
        ray = ray and miss <= 1e-12 * size
    ray = ray and np.linalg.eigvalsh(x0).min() >= 0.5 - 1e-9
    return text, ray


def bounded_model(rng):
    """The model's text and its optimum by enumeration over Y."""
    big_a, big_c = float(rng.uniform(2, 6)), float(rng.uniform(2, 6))
    p, q = int(rng.integers(1, 3)), int(rng.integers(1, 3))
    w, e, c = float(rng.uniform(0.5, 3)), float(10.0 ** rng.uniform(-4, 0)), float(rng.normal())
    best = None
    for y in range(-3, 4):
        a, z = big_a - p * y, big_c + q * y
        if a < 0 or z < 0:
            continue
        v = -w * math.sqrt(a * z) - e * a + c * y
        best = v if best is None else min(best, v)
    d = 10.0 ** rng.uniform(-3, 3, size=2) if rng.random() < 0.5 else np.ones(2)
    lines = header(2)
    lines.append("MIN = %s;" % terms([("X( 2, 1)", -w * d[0] * d[1]), ("X( 1, 1)", -e * d[0] ** 2),
                                       ("Y", c)]))
    lines.append("[R1] %s <= %s;" % (terms([("X( 1, 1)", d[0] ** 2), ("Y", float(p))]), num(big_a)))
    lines.append("[R2] %s <= %s;" % (terms([("X( 2, 2)", d[1] ** 2), ("Y", -float(q))]), num(big_c)))
    return "\n".join(lines + footer(["@BND( -3, Y, 3);", "@GIN( Y);"])), best


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder,
                         timeout=300).stdout
    status = re.search(r"^  ((?:Global optimal|Feasible|Unbounded|No feasible)[^\n]*)$", out, re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def main():
    zolma = sys.argv[1]
    rng = np.random.default_rng(int(sys.argv[2]) if len(sys.argv) > 2 else 3707)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        made = 0
        while made < 20:
            text, ray = ray_model(rng)
            if not ray:  # a row the whole point misses: drawn again
                continue
            made += 1
            status, _ = run_zolma(zolma, text, folder)
            if status != "Unbounded solution.":
                failures += 1
                print("ray model %d: zolma %s\n%s" % (made, status, text))
        for k in range(10):
            text, want = bounded_model(rng)
            status, got = run_zolma(zolma, text, folder)
            ok = got is not None and (
                (status == "Global optimal solution found." and abs(got - want) <= 1e-7 * max(abs(want), 1e-9))
                or (status == "Feasible solution found." and got >= want - 1e-7 * max(abs(want), 1e-9)))
            if not ok:
                failures += 1
                print("bounded model %d: zolma %s %s, enumeration %.12g\n%s" % (k, status, got, want, text))
    print("%d of 30 models off" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
