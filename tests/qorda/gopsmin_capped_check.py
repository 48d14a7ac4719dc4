#!/usr/bin/env python3
"""Capped fits written with @SMIN, @SMAX, @IF and @ABS under GLOBAL 1, against their exact
optima found by enumeration over the pieces between the break points (fractions, exact).

One location B: the sum over the observations of min((Y - B)^2, C^2) is a quadratic in B
on each piece between the break points Y +- C, so its least value is the least over the
pieces of the piece's quadratic minimised over the closed piece. Written as
  smin   MIN = sum @SMIN( ( Y - B)^2, C^2)
  smax   MAX = sum @SMAX( -1 * ( Y - B)^2, -1 * C^2)  (the same fit, maximised)
  negmax MIN = -sum @SMAX( -1 * ( Y - B)^2, -1 * C^2)
  if     MIN = sum @IF( @ABS( Y - B) #LE# C, ( Y - B)^2, C^2)
  abs    MIN = sum @SMIN( @ABS( Y - B), C)            (piecewise linear: least at a break
                                                       point or an observation)
  sminc  smin with the residuals R = Y - B in columns of their own
Two locations B1 <= B2 (one-dimensional 2-means): MIN = sum @SMIN( ( Y - B1)^2, ( Y - B2)^2)
takes its least where the sorted observations split into two runs, each about its mean.
Data of sizes 1e-6 .. 1e6 (a cluster and outliers). No run may claim "Global optimal"
away from the optimum by more than 1e-7 of its size (or 1e-12 of C^2 times the
observations), print a bound past it or a point better than it; and at least MIN_CLAIMED runs
must claim.
Usage: gopsmin_capped_check.py ZOLMA [FILTER]. Exits 1 on any failure.
"""
import concurrent.futures
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

SCALES = ["1E-6", "1E-3", "1", "1E3", "1E6"]
FORMS = ["smin", "smax", "negmax", "if", "abs"]
SHARE = 1e-7
# Claimed now: 25 of 35 (4 before MIN and MAX were searched, every other run "Local").
# Left "Local" at the right value: fits of data 1e-6, where the search stops at its split
# floor; 2-means with two locations at once, and one residual-column fit.
MIN_CLAIMED = 25


def capped(r, c, form):
    return min(abs(r), c) if form == "abs" else min(r * r, c * c)  # sminc as smin


def capped_min(ys, c, form):
    """The exact least value of sum capped(y - B) over B."""
    breaks = sorted({y - c for y in ys} | {y + c for y in ys} | set(ys))
    candidates = list(breaks)
    if form != "abs":
        for lo, hi in zip(breaks, breaks[1:]):
            mid = (lo + hi) / 2
            inliers = [y for y in ys if abs(y - mid) <= c]
            if inliers:
                candidates.append(min(max(sum(inliers) / len(inliers), lo), hi))
    return min(sum(capped(y - b, c, form) for y in ys) for b in candidates)


def two_means_min(ys):
    s = sorted(ys)
    best = None
    for k in range(1, len(s)):
        total = Fraction(0)
        for part in (s[:k], s[k:]):
            mean = sum(part) / len(part)
            total += sum((y - mean) ** 2 for y in part)
        best = total if best is None or total < best else best
    return best


def data(seed, n, scale, cap):
    rnd = random.Random(seed)
    s, c = Fraction(scale), Fraction(cap)
    centre = s * rnd.randint(1, 9)
    inliers = max(2, n - rnd.randint(1, max(1, n // 2)))
    ys = []
    for i in range(n):
        if i < inliers:
            ys.append(centre + c * Fraction(rnd.randint(-1500, 1500), 1000))
        else:
            ys.append(s * Fraction(rnd.randint(-10000, 10000), 1000))
    rnd.shuffle(ys)
    texts = [f"{float(y):.12g}" for y in ys]  # the model's numbers are these exactly
    return texts, [Fraction(t) for t in texts]


OBJECTIVES = {
    "smin": "MIN = @SUM( OBS( I): @SMIN( ( Y( I) - B)^2, C^2));",
    "smax": "MAX = @SUM( OBS( I): @SMAX( -1 * ( Y( I) - B)^2, -1 * C^2));",
    "negmax": "MIN = -@SUM( OBS( I): @SMAX( -1 * ( Y( I) - B)^2, -1 * C^2));",
    "if": "MIN = @SUM( OBS( I): @IF( @ABS( Y( I) - B) #LE# C, ( Y( I) - B)^2, C^2));",
    "abs": "MIN = @SUM( OBS( I): @SMIN( @ABS( Y( I) - B), C));",
    "sminc": "MIN = @SUM( OBS( I): @SMIN( R( I)^2, C^2));\n@FOR( OBS( I): R( I) = Y( I) - B; @FREE( R( I)));",
    "means": "MIN = @SUM( OBS( I): @SMIN( ( Y( I) - B1)^2, ( Y( I) - B2)^2));\nB1 <= B2;\n@FREE( B1);",
}


def model(texts, cap, form):
    rows = "\n".join(" ".join(texts[i:i + 6]) for i in range(0, len(texts), 6))
    free = "@FREE( B2);" if form == "means" else "@FREE( B);"
    attributes = "Y, R" if form == "sminc" else "Y"
    return (f"SETS:\n OBS /1..{len(texts)}/: {attributes};\nENDSETS\nDATA:\n Y = {rows};\n C = {cap};\nENDDATA\n"
            f"{OBJECTIVES[form]}\n{free}\n")


def run(zolma, text):
    script = f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL 1\nMODEL:\n{text}END\nGO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="gopsmin-") as work:
        out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=600,
                             cwd=work).stdout
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|error|Error).*)$",
                       out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    bounds = re.findall(r"Objective bound:\s+(\S+)", out)
    return ((words[-1].strip() if words else "(no verdict)"), (float(values[-1]) if values else None),
            (float(bounds[-1]) if bounds else None))


def judge(case, zolma):
    name, texts, ys, cap, form = case
    c = Fraction(cap)
    best = two_means_min(ys) if form == "means" else capped_min(ys, c, form)
    sense = -1 if form == "smax" else 1  # the model's optimum is sense times the least value
    word, value, bound = run(zolma, model(texts, cap, form))
    opt = float(best)
    size = float(c) if form == "abs" else float(c) ** 2
    tol = max(SHARE * abs(opt), 1e-12 * size * len(ys))
    claimed = word.startswith("Global optimal")
    faults = []
    if value is not None and sense * value < opt - tol:
        faults.append("point better than the optimum")
    if bound is not None and sense * bound > opt + tol:
        faults.append("bound past the optimum")
    if claimed and (value is None or abs(sense * value - opt) > tol):
        faults.append("false claim")
    return name, word, value, sense * opt, faults, claimed


def cases(pick):
    out, seed = [], 0
    for scale in SCALES:
        for form in FORMS + ["means"]:
            seed += 1
            n = 5 + seed % 8
            cap = f"{2 * float(scale):g}"
            texts, ys = data(seed, n, scale, cap)
            name = f"{form}_data{scale}_n{n}"
            if pick in name:
                out.append((name, texts, ys, cap, form))
    # Residuals in columns of their own, caps far below the data (a location of 1e6 held
    # to 1e-3): rows that hold only within their tolerance must not pass for a better fit.
    for scale, cap in (("1", "1E-3"), ("1E3", "1E-3"), ("1E6", "1E-3"), ("1E6", "1"), ("1E-3", "1")):
        seed += 1
        n = 5 + seed % 8
        texts, ys = data(seed, n, scale, cap)
        name = f"sminc_data{scale}_C{cap}_n{n}"
        if pick in name:
            out.append((name, texts, ys, cap, "sminc"))
    return out


def main():
    zolma = sys.argv[1]
    pick = sys.argv[2] if len(sys.argv) > 2 else ""
    todo = cases(pick)
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda c: judge(c, zolma), todo))
    failed = unclaimed = 0
    for name, word, value, opt, faults, claimed in results:
        print(f"{name}: {word} {value} (optimum {opt:.16g}){' ' + '; '.join(faults) if faults else ''}")
        failed += bool(faults)
        unclaimed += not claimed
    print(f"claimed {len(results) - unclaimed}, unclaimed {unclaimed}, faults {failed}, of {len(results)}")
    return 1 if failed or len(results) - unclaimed < min(MIN_CLAIMED, len(results)) else 0


if __name__ == "__main__":
    sys.exit(main())
