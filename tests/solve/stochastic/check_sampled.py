#!/usr/bin/env python3
"""Sampled stochastic models as users write them (normal, triangular, uniform and
Poisson distributions, a correlated pair, sample sizes per stage): zolma's expected
objective must equal the optimum found here by enumeration over the scenarios that
zolma's own scenario reports list (probability and random-variable values), so the
sampling is taken as given and the recourse optimum is checked on its own; the
wait-and-see figure is checked the same way where the model has one.
Usage: check_sampled.py ZOLMA"""
import math
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
import zolma_run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def scenarios(out, names):
    """[(probability, {name: value})] from the per-scenario reports."""
    found = []
    for part in re.split(r"\n Scenario: ", out)[1:]:
        p = float(re.search(r"Probability: (\S+)", part).group(1))
        values = {}
        for n in names:
            values[n] = float(re.search(r"^\s+%s\s+(\S+)$" % re.escape(n), part, re.M).group(1))
        found.append((p, values))
    return found


def newsvendor2(sc):
    """Two independent newsvendors (price, cost, salvage); the best order of each is
    one of the sampled demands since the expected profit is piecewise linear."""
    total = 0.0
    for item, (price, cost, salv) in {"D( PAPER)": (9, 5, 1), "D( MAG)": (12, 4, 0.5)}.items():
        total += max(sum(p * (price * min(q, v[item]) + salv * max(q - v[item], 0)) for p, v in sc) - cost * q
                     for q in [v[item] for _, v in sc])
    return total, None


def staffing(sc):
    """Whole agents a (30 each, 10 calls a shift), outside calls at 5."""
    def cost(a, v):
        return 30 * a + 5 * sum(max(0, v[s] - 10 * a) for s in ("CALLS( DAY)", "CALLS( EVE)"))
    ev = min(sum(p * cost(a, v) for p, v in sc) for a in range(0, 20))
    ws = sum(p * min(cost(a, v) for a in range(0, 20)) for p, v in sc)
    return ev, ws


def correlated(sc):
    """Capacity K at 5; product A earns 10, B 8 from what A leaves."""
    def value(k, v):
        return 10 * min(k, v["DA"]) + 8 * min(max(k - v["DA"], 0), v["DB"]) - 5 * k
    points = sorted({v["DA"] for _, v in sc} | {v["DA"] + v["DB"] for _, v in sc} | {0.0})
    return max(sum(p * value(k, v) for p, v in sc) for k in points), None


def irrigation(sc):
    """Canal capacity K at 8; each season's need 100 - rain is met by canal water at 2
    (at most K) and shortage at 20. The seasons are separate given K, so the equivalent
    is 8 K plus the expected season costs; the optimum lies at a need value."""
    def season(k, rain):
        need = max(0.0, 100 - rain)
        return 2 * min(k, need) + 20 * max(0.0, need - k)
    def cost(k, group):
        return 8 * k + sum(p * sum(season(k, v[r]) for r in ("RAIN( 1)", "RAIN( 2)")) for p, v in group)
    needs = {max(0.0, 100 - v[r]) for _, v in sc for r in ("RAIN( 1)", "RAIN( 2)")} | {0.0}
    ev = min(cost(k, sc) for k in needs)
    ws = sum(p * min(cost(k, [(1.0, v)]) for k in needs) for p, v in sc)
    return ev, ws


CASES = [("newsvendor2_sampled.zm", ["D( PAPER)", "D( MAG)"], newsvendor2),
         ("staffing_sampled.zm", ["CALLS( DAY)", "CALLS( EVE)"], staffing),
         ("correlated_sampled.zm", ["DA", "DB"], correlated),
         ("irrigation_sampled.zm", ["RAIN( 1)", "RAIN( 2)"], irrigation)]


def figure(out, label):
    m = re.search(r"%s\s+(\S+)" % re.escape(label), out)
    return float(m.group(1)) if m else None


def main():
    zolma = os.path.abspath(sys.argv[1])
    bad = 0
    for model, names, best in CASES:
        with open(os.path.join(HERE, model)) as f:
            out = zolma_run.run_zolma(zolma, f.read())
        sc = scenarios(out, names)
        ev, ws = best(sc) if sc else (None, None)
        zev, zws = figure(out, "Objective (EV):"), figure(out, "objective (WS):")
        probability = sum(p for p, _ in sc)
        same = len(sc) > 1 and math.isclose(probability, 1.0, abs_tol=1e-5)
        same = same and zolma_run.close(zev, ev) and (ws is None or zolma_run.close(zws, ws))
        print("%-24s %d scenarios  zolma EV %s WS %s  enumeration EV %s WS %s  %s"
              % (model, len(sc), zev, zws, ev, ws, "ok" if same else "DIFFERS"))
        bad |= not same
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
