#!/usr/bin/env python3
"""Checks zolma's nonlinear stochastic programs against answers found without zolma:
the quadratic-cost newsvendor and the log utility by a numeric search over their
deterministic equivalents written out here (golden sections over the stage-0
decision, each scenario's recourse by its own golden section), the absolute-value
order by glpsol on the equivalent linearized by hand. The equivalent zolma lists
(XDETEQ), typed back in as an ordinary model, must solve to the same objective.
Usage: check_nonlinear.py ZOLMA"""
import math
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolma_run import close, run_zolma, xdeteq_answer  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def golden_max(f, lo, hi, steps=200):
    """The maximizer of a unimodal f on [lo, hi] and its value."""
    r = (math.sqrt(5) - 1) / 2
    a, b = lo, hi
    c, d = b - r * (b - a), a + r * (b - a)
    for _ in range(steps):
        if f(c) >= f(d):
            b, d = d, c
            c = b - r * (b - a)
        else:
            a, c = c, d
            d = a + r * (b - a)
    x = (a + b) / 2
    return x, f(x)


def newsvendor_quad():
    """max 10 S - 4 Q - 0.25 L^2, S <= D, S + L = Q, D = 60/100/140 (0.25/0.5/0.25)."""
    outcomes = [(0.25, 60.0), (0.5, 100.0), (0.25, 140.0)]

    def expected(q):
        total = -4 * q
        for p, d in outcomes:
            _, best = golden_max(lambda s: 10 * s - 0.25 * (q - s) ** 2, 0.0, min(d, q))
            total += p * best
        return total
    return golden_max(expected, 0.0, 300.0)


def log_utility():
    """max E[ln(1 + F (R - 1))], 0 <= F <= 1, R = 2/1/0 (0.5/0.2/0.3)."""
    outcomes = [(0.5, 2.0), (0.2, 1.0), (0.3, 0.0)]
    return golden_max(lambda f: sum(p * math.log(1 + f * (r - 1)) for p, r in outcomes),
                      0.0, 1.0 - 1e-12)


def glpsol(mod):
    def answer():
        out = subprocess.run(["glpsol", "-m", os.path.join(HERE, mod)], capture_output=True,
                             text=True, timeout=120).stdout
        ev = re.search(r"^OBJECTIVE (\S+)", out, re.M)
        x = re.search(r"^STAGE0 (\S+)", out, re.M)
        return float(x.group(1)), float(ev.group(1))
    return answer


CASES = [("newsvendor_quad.zm", "Q", newsvendor_quad),
         ("log_utility.zm", "F", log_utility),
         ("abs_order.zm", "Q", glpsol("abs_order_de.mod"))]


def zolma_answer(zolma, text, stage0):
    out = run_zolma(zolma, text)
    ev = re.search(r"Objective \(EV\):\s+(\S+)", out)
    x = re.search(r"^\s+%s\s+(\S+)" % re.escape(stage0), out, re.M)
    return (float(x.group(1)) if x else None, float(ev.group(1)) if ev else None)


def main():
    zolma = os.path.abspath(sys.argv[1])
    bad = False
    for model, stage0, independent in CASES:
        with open(os.path.join(HERE, model)) as f:
            text = f.read()
        z = zolma_answer(zolma, text, stage0)
        x = xdeteq_answer(zolma, text)
        ref = independent()
        same = close(z[0], ref[0]) and close(z[1], ref[1]) and close(x, ref[1])
        print("%-20s zolma %s  XDETEQ %s  independent %s  %s"
              % (model, z, x, ref, "ok" if same else "DIFFERS"))
        bad |= not same
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
