#!/usr/bin/env python3
"""The optimum of the plant model of tests/transcripts/nonlinear_kinks.t found without
zolma: a grid over the two free quantities (the third takes the rest of the demand),
then finer grids around the best points. The exit status is 1 when the objective or a
quantity differs from the transcript's figures by more than their printed digits allow."""
import os
import re
import sys

A = (2.0, 3.0, 30.0)
B = (0.5, 0.2, 0.8)
CAP = (40.0, 50.0, 30.0)
DEMAND = 60.0


def cost(q1, q2):
    """Cost of the plan, None when it breaks a capacity or a lower bound of 0."""
    q = (q1, q2, DEMAND - q1 - q2)
    if any(v < 0 or v > c for v, c in zip(q, CAP)):
        return None
    return sum(a * v + b * v ** 1.5 for a, b, v in zip(A, B, q)), q


def search(points=201, rounds=7):
    box = [(0.0, CAP[0]), (0.0, CAP[1])]
    best = None
    for _ in range(rounds):
        (l1, h1), (l2, h2) = box
        for i in range(points):
            for j in range(points):
                found = cost(l1 + (h1 - l1) * i / (points - 1), l2 + (h2 - l2) * j / (points - 1))
                if found and (best is None or found[0] < best[0]):
                    best = found
        w1, w2 = (h1 - l1) / 20, (h2 - l2) / 20
        q = best[1]
        box = [(max(0.0, q[0] - w1), min(CAP[0], q[0] + w1)),
               (max(0.0, q[1] - w2), min(CAP[1], q[1] + w2))]
    return best


def transcript_figures(path):
    text = open(path).read()
    case = text[text.index("=== Plant costs"):]
    objective = float(re.search(r"Objective value:\s+(\S+)", case).group(1))
    q = [float(v) for v in re.findall(r"^\s+Q\( \d\)\s+(\S+)", case, re.M)]
    return objective, q


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    objective, q = transcript_figures(os.path.join(here, "..", "transcripts", "nonlinear_kinks.t"))
    value, plan = search()
    print("grid: %.7g at %s; transcript: %.7g at %s" % (value, plan, objective, q))
    ok = abs(value - objective) <= 5e-4 and len(q) == 3
    ok = ok and all(abs(a - b) <= 1e-4 * max(1.0, abs(a)) for a, b in zip(plan, q))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
