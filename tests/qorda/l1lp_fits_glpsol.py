#!/usr/bin/env python3
"""Least-absolute-deviations (L1) and minimax (Chebyshev) fits of generated data, 8x3 to
30x4 with data of size 1e-6 to 1e6, each written four ways: the kinked objective over free
residual rows (@ABS, @SMAX) and the user's own linear program with the residuals as free
columns. zolma must prove each optimum ("Global optimal"), within 1e-6 of glpsol --exact on
an LP file written here from the same decimal data; no error, no other status.
l1lp_fits_glpsol.py ZOLMA [FIRST_SEED COUNT [SCALE,...]] (exit 77 when glpsol is not installed)"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

SHAPES = [(8, 3), (10, 3), (15, 3), (30, 4)]
SCALES = [1e-6, 1e-3, 1.0, 1e6]
KINDS = ["l1abs", "l1lp", "chebabs", "cheblp"]


def fit_data(seed, rows, cols, scale):
    """Regressors and observations as 10-digit decimals: y = A b + heavy-tailed noise."""
    rng = random.Random(seed)
    a = [[rng.gauss(0, 1) * scale for _ in range(cols)] for _ in range(rows)]
    b = [rng.uniform(-2, 2) for _ in range(cols)]
    y = [sum(a[i][j] * b[j] for j in range(cols)) + rng.gauss(0, 1) ** 3 * scale for i in range(rows)]
    text = lambda v: f"{v:.10g}"
    return [[text(v) for v in r] for r in a], [text(v) for v in y]


def zolma_model(kind, a, y):
    rows, cols = len(a), len(a[0])
    extra = ", E" if kind == "l1lp" else ""
    lines = ["MODEL:", "SETS:", f" OBS /1..{rows}/: Y, R{extra};", f" REG /1..{cols}/: B;",
             " D( OBS, REG): A;", "ENDSETS", "DATA:", " Y = " + " ".join(y) + ";",
             " A = " + " ".join(v for r in a for v in r) + ";", "ENDDATA",
             "@FOR( OBS( I): [FIT] R( I) = Y( I) - @SUM( REG( J): A( I, J) * B( J)); @FREE( R( I)));",
             "@FOR( REG( J): @FREE( B( J)));"]
    if kind == "l1abs":
        lines.append("MIN = @SUM( OBS( I): @ABS( R( I)));")
    elif kind == "l1lp":
        lines.append("MIN = @SUM( OBS( I): E( I)); @FOR( OBS( I): R( I) <= E( I); -E( I) <= R( I));")
    elif kind == "chebabs":
        lines.append("MIN = @SMAX( " + ", ".join(f"@ABS( R( {i + 1}))" for i in range(rows)) + ");")
    else:
        lines.append("MIN = T; @FOR( OBS( I): R( I) <= T; -T <= R( I));")
    return "\n".join(lines + ["END", "GO", "QUIT", ""])


def lp_file(kind, a, y):
    """min sum e (or t) over -e <= y - A b <= e, written without the residual columns."""
    rows, cols = len(a), len(a[0])
    l1 = kind.startswith("l1")
    out = ["Minimize", " obj: " + (" + ".join(f"e{i}" for i in range(rows)) if l1 else "t"), "Subject To"]
    terms = lambda i, sign: " ".join(
        f"{'-' if (v.startswith('-')) != (sign < 0) else '+'} {v.lstrip('-')} b{j}" for j, v in enumerate(a[i]))
    for i in range(rows):
        dev = f"e{i}" if l1 else "t"
        minus_y = y[i][1:] if y[i].startswith("-") else "-" + y[i]
        out.append(f" up{i}: {dev} {terms(i, 1)} >= {y[i]}")
        out.append(f" lo{i}: {dev} {terms(i, -1)} >= {minus_y}")
    out += ["Bounds"] + [f" b{j} free" for j in range(cols)] + ["End", ""]
    return "\n".join(out)


def glpsol_optimum(path):
    out = subprocess.run(["glpsol", "--exact", "--lp", path, "-o", "/dev/stdout"],
                         capture_output=True, text=True, timeout=120).stdout
    if not re.search(r"^Status:\s+OPTIMAL", out, re.M):
        return None
    return float(re.search(r"^Objective:\s+\S+ = (\S+)", out, re.M).group(1))


def zolma_answer(zolma, model, work):
    out = subprocess.run([zolma], input=model, capture_output=True, text=True, cwd=work, timeout=300).stdout
    if "Global optimal solution found." not in out or "Error Code" in out:
        return None, out
    return float(re.search(r"Objective value:\s+(\S+)", out).group(1)), out


def check(zolma, seed, shape, scale, kind, work):
    """None when zolma proves glpsol's optimum, else what went wrong."""
    a, y = fit_data(seed, shape[0], shape[1], scale)
    path = os.path.join(work, "fit.lp")
    with open(path, "w") as f:
        f.write(lp_file(kind, a, y))
    theirs = glpsol_optimum(path)
    ours, out = zolma_answer(zolma, zolma_model(kind, a, y), work)
    if theirs is None:
        return f"glpsol finds no optimum"
    if ours is None:
        tail = "\n".join(l for l in out.splitlines() if l.strip())[-600:]
        return f"no proven optimum (glpsol --exact {theirs:.10g}):\n{tail}"
    if abs(ours - theirs) > 1e-6 * abs(theirs):
        return f"claims {ours:.16g}, glpsol --exact {theirs:.10g}"
    return None


def main():
    if shutil.which("glpsol") is None:
        print("glpsol is not installed")
        return 77
    zolma = os.path.abspath(sys.argv[1])
    first = int(sys.argv[2]) if len(sys.argv) > 2 else 3701
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    scales = [float(v) for v in sys.argv[4].split(",")] if len(sys.argv) > 4 else SCALES
    failures = total = 0
    with tempfile.TemporaryDirectory() as work:
        for seed in range(first, first + count):
            for shape in SHAPES:
                for scale in scales:
                    for kind in KINDS:
                        total += 1
                        fault = check(zolma, seed, shape, scale, kind, work)
                        if fault:
                            failures += 1
                            print(f"seed {seed} {shape[0]}x{shape[1]} data {scale:g} {kind}: {fault}\n")
    print(f"{total - failures} of {total} fits proved at glpsol --exact's optimum")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
