#!/usr/bin/env python3
"""The global optima of the models of tests/transcripts/global.t found without zolma:
enumeration on grids (a coarse grid over the box, then finer grids around its best
points), whole enumeration of the integer model, and Haverly's published optimum,
checked by hand below. Each line is a model, the optimum found here and the figure the
transcript prints after "Global optimal solution found."; the exit status is 1 when one
differs by more than the transcript's seven digits allow."""
import itertools
import math
import os
import re
import sys


def zoom(f, box, points=400, rounds=6, keep=8):
    """Least value of f over a box: a grid of points per side, then grids of the same
    size around the best few points, each a tenth of the size of the last."""
    best = []
    dims = len(box)
    steps = [(hi - lo) / (points - 1) for lo, hi in box]
    grid = [[lo + k * s for k in range(points)] for (lo, hi), s in zip(box, steps)]
    for x in itertools.product(*grid):
        v = f(x)
        if v is not None:
            best.append((v, x))
    best = sorted(best)[:keep]
    for _ in range(rounds):
        steps = [s / 10 for s in steps]
        found = []
        for v0, x0 in best:
            axes = [[min(hi, max(lo, c + (k - 20) * s)) for k in range(41)]
                    for c, s, (lo, hi) in zip(x0, steps, box)]
            for x in itertools.product(*axes):
                v = f(x)
                if v is not None:
                    found.append((v, x))
        best = sorted(found)[:keep]
    return best[0][0]


def camel(x):
    a, b = x
    return (4 - 2.1 * a * a + a ** 4 / 3) * a * a + a * b + (-4 + 4 * b * b) * b * b


def bilinear(x):
    # max x + y with x y <= 4 on [0, 6] x [0, 4]: y at its largest for each x.
    (a,) = x
    return -(a + min(4.0, 4.0 / a if a > 0 else 4.0))


def trig(x):
    (a,) = x
    return math.sin(a) + math.sin(10 * a / 3)


def integer():
    return min(x * math.sin(x) + y * math.cos(y) for x in range(21) for y in range(11))


# Haverly (1978): the best blend sends 100 of crude B (1% sulfur, cost 16) through the
# pool and 100 of crude C (2%, cost 10) straight to product Y (price 15, at most 1.5%):
# (100 * 1 + 100 * 2) / 200 = 1.5%, profit 15 * 200 - 16 * 100 - 10 * 100 = 400.
HAVERLY = 400.0

CASES = [
    ("six-hump camel", zoom(camel, [(-3, 3), (-2, 2)], points=121)),
    ("Haverly's pooling", HAVERLY),
    ("a bilinear row", -zoom(bilinear, [(0, 6)], points=601)),
    ("a trigonometric", zoom(trig, [(2.7, 7.5)], points=481)),
    ("integer columns", integer()),
]


def transcript_figures(path):
    """Per case name, the objective printed after the global solver's proof."""
    figures = {}
    name = None
    lines = open(path).read().splitlines()
    for i, line in enumerate(lines):
        if line.startswith("=== "):
            name = line[4:]
        if line.strip().endswith("Global optimal solution found.") and i + 1 < len(lines):
            m = re.match(r"\s*Objective value:\s+(\S+)", lines[i + 1])
            if m:
                figures[name] = float(m.group(1))
    return figures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    figures = transcript_figures(os.path.join(here, "..", "transcripts", "global.t"))
    bad = 0
    for prefix, want in CASES:
        got = [v for k, v in figures.items() if k.startswith(prefix)]
        shown = got[0] if got else float("nan")
        ok = bool(got) and abs(shown - want) <= 1e-6 * max(1.0, abs(want))
        bad |= not ok
        print("%-22s %-16.8f %-16.8f %s" % (prefix, want, shown, "ok" if ok else "DIFFERS"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
