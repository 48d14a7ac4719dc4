#!/usr/bin/env python3
"""Capped (Tukey-like) least-squares fits of one location B under GLOBAL 1, against the
exact minimum found by enumeration: the objective sum over i of
@IF( @ABS( R) #LE# C, R^2, C^2) with R = Y(i) - B is a sum of quadratics in B on each
piece between the break points Y(i) +- C, so its least value is the least over the
pieces of the piece's quadratic minimised over the closed piece (fractions, exact).
Cases: 5..12 observations, caps 1e-3 .. 1e6, data 1e-3 .. 1e6 (a cluster and outliers),
the residual as a column of its own (R(i) = Y(i) - B) and written into the term.
No run may claim "Global optimal" away from the minimum by more than 1e-7 of its size
(or 1e-12 of C^2 times the observations, when the minimum is nearer 0), print a bound
above it, or report a point below it, and every run must claim (with data of 1e3 .. 1e6
and caps a thousandth of them or less, boxes of the location too narrow to split at its
size are searched on their own about it).
Usage: gopif_capped_check.py ZOLMA [FILTER]. Exits 1 on any failure.
"""
import concurrent.futures
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

CAPS = ["1E-3", "1", "1E3", "1E6"]
SCALES = ["1E-3", "1", "1E3", "1E6"]
SHARE = 1e-7
MIN_CLAIMED = 32


def capped(y, b, c):
    r = y - b
    return r * r if abs(r) <= c else c * c


def capped_min(ys, c):
    """The exact least value of sum capped(y - B) over B, and a B attaining it."""
    breaks = sorted({y - c for y in ys} | {y + c for y in ys})
    candidates = list(breaks) + [breaks[0] - 1, breaks[-1] + 1]
    for lo, hi in zip(breaks, breaks[1:]):
        mid = (lo + hi) / 2
        inliers = [y for y in ys if abs(y - mid) <= c]
        if inliers:
            candidates.append(min(max(sum(inliers) / len(inliers), lo), hi))
    best = min(candidates, key=lambda b: sum(capped(y, b, c) for y in ys))
    return sum(capped(y, best, c) for y in ys), best


def data(seed, n, scale, cap):
    """n observations: most in a cluster of about the cap's size around a centre of the
    data's size, the rest spread over ten times the data's size."""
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
    # Written with 12 significant digits: the model's numbers are these exactly.
    texts = [f"{float(y):.12g}" for y in ys]
    return texts, [Fraction(t) for t in texts]


def model(texts, cap, columns):
    rows = "\n".join(" ".join(texts[i:i + 6]) for i in range(0, len(texts), 6))
    head = f"SETS:\n OBS /1..{len(texts)}/: Y, R;\nENDSETS\nDATA:\n Y = {rows};\n C = {cap};\nENDDATA\n"
    if columns:
        return (head + "MIN = @SUM( OBS( I): @IF( @ABS( R( I)) #LE# C, R( I)^2, C^2));\n"
                "@FOR( OBS( I): R( I) = Y( I) - B; @FREE( R( I)));\n@FREE( B);\n")
    return (head + "MIN = @SUM( OBS( I): @IF( @ABS( Y( I) - B) #LE# C, ( Y( I) - B)^2, C^2));\n"
            "@FREE( B);\n")


def run(zolma, text):
    script = f"SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL 1\nMODEL:\n{text}END\nGO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="gopif-") as work:
        out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=600,
                             cwd=work).stdout
    words = re.findall(r"^\s+(.*(?:solution found\.|infeasible|unbounded|Unbounded|No feasible|error|Error).*)$",
                       out, re.M)
    values = re.findall(r"Objective value:\s+(\S+)", out)
    bounds = re.findall(r"Objective bound:\s+(\S+)", out)
    return ((words[-1].strip() if words else "(no verdict)"), (float(values[-1]) if values else None),
            (float(bounds[-1]) if bounds else None))


def judge(case, zolma):
    name, texts, ys, cap, columns = case
    best, _ = capped_min(ys, Fraction(cap))
    word, value, bound = run(zolma, model(texts, cap, columns))
    opt = float(best)
    tol = max(SHARE * abs(opt), 1e-12 * float(Fraction(cap)) ** 2 * len(ys))
    claimed = word.startswith("Global optimal")
    faults = []
    if value is not None and value < opt - tol:
        faults.append("point below the minimum")
    if bound is not None and bound > opt + tol:
        faults.append("bound above the minimum")
    if claimed and (value is None or abs(value - opt) > tol):
        faults.append("false claim")
    return name, word, value, opt, faults, claimed


def cases(pick):
    out, seed = [], 0
    for cap in CAPS:
        for scale in SCALES:
            for columns in (True, False):
                seed += 1
                n = 5 + seed % 8
                texts, ys = data(seed, n, scale, cap)
                name = f"C{cap}_data{scale}_n{n}_{'columns' if columns else 'direct'}"
                if pick in name:
                    out.append((name, texts, ys, cap, columns))
    return out


def main():
    zolma = sys.argv[1]
    pick = sys.argv[2] if len(sys.argv) > 2 else ""
    todo = cases(pick)
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda c: judge(c, zolma), todo))
    failed = unclaimed = 0
    for name, word, value, opt, faults, claimed in results:
        print(f"{name}: {word} {value} (minimum {opt:.16g}){' ' + '; '.join(faults) if faults else ''}")
        failed += bool(faults)
        unclaimed += not claimed
    print(f"claimed {len(results) - unclaimed}, unclaimed {unclaimed}, faults {failed}, of {len(results)}")
    return 1 if failed or len(results) - unclaimed < min(MIN_CLAIMED, len(results)) else 0


if __name__ == "__main__":
    sys.exit(main())
