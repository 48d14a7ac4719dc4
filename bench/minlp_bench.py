#!/usr/bin/env python3
"""Benchmark: integer searches over nonlinear and convex quadratic models, each a whole
zolma process, with its wall time, user and system CPU seconds and peak memory.

  hub         hub location with whole trip counts (tests/qorda/minlp5_table_check.py's
              model at --customers customers, 3 by default, trips 0..3): a search of many
              small Ipopt solves, where the per-solve cost of Ipopt and MUMPS decides
  portfolio   binary portfolios with a cardinality row (the same check's model) at
              budgets 1e-6, 1 and 1e6

With --reference each model's optimum is found outside zolma as the check finds it
(enumeration with cvxopt; numpy and cvxopt under /usr/bin/python3) and printed beside it.

    bench/minlp_bench.py [--zolma PATH] [--models hub portfolio] [--customers N]
                         [--seed K] [--timeout S] [--reference]

Measured on the 5-customer hub of unit data (trips 0..3, 1,024 trip vectors, reference
65.3683193155519), s47: with Ipopt's clocks read by getrusage, past 300 s (144 s user and
53 s system CPU in 300 s, no answer); with the module's clocks, 294 s wall, 123.5 s user,
0.6 s system, "Feasible" 66.3434785398937 (its node solves end at Weber kinks, unsettled,
so no node is pruned). It is a benchmark, not a test.
"""
import sys

sys.dont_write_bytecode = True

import argparse
import os
import re
import resource
import subprocess
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(REPO, "tests", "qorda"))


def load_models():
    """The check's model classes (they import numpy and cvxopt, re-running this script
    under /usr/bin/python3 where those are missing)."""
    import minlp5_table_check as check
    return check


def run(zolma, text, timeout):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t0 = time.monotonic()
    try:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        out = ""
    wall = time.monotonic() - t0
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    status = next((v for v in ("Global optimal", "Local optimal", "Feasible", "No feasible", "Unbounded")
                   if v + " solution" in out), "none")
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status, value.group(1) if value else "-", wall, after.ru_utime - before.ru_utime,
            after.ru_stime - before.ru_stime, after.ru_maxrss / 1024.0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--models", nargs="*", default=["hub", "portfolio"])
    ap.add_argument("--customers", type=int, default=3)
    ap.add_argument("--seed", type=int, default=7102)
    ap.add_argument("--timeout", type=float, default=600)
    ap.add_argument("--reference", action="store_true")
    args = ap.parse_args()
    check = load_models()
    cases = []
    if "hub" in args.models:
        hub = check.Hub(args.seed)
        if args.customers != hub.n:  # the same data drawn for more customers
            import numpy as np
            nr = np.random.default_rng(args.seed)
            hub.n = args.customers
            hub.px = np.round(nr.uniform(0, 10, size=hub.n), 3)
            hub.py = np.round(nr.uniform(0, 10, size=hub.n), 3)
            hub.dem = nr.integers(5, 28, size=hub.n).astype(float)
            hub.co = np.round(nr.uniform(0.5, 3.0, size=hub.n), 2)
            hub.top = 3
        cases.append(("hub %d customers (%s)" % (hub.n, "rows" if hub.rows else "inline"), hub))
    if "portfolio" in args.models:
        for budget in (1e-6, 1.0, 1e6):
            cases.append(("portfolio budget %g" % budget, check.Portfolio(args.seed, budget)))
    print("%-32s %-15s %-22s %-20s %8s %8s %8s %8s" % ("model", "status", "objective", "reference", "wall s",
                                                       "user s", "sys s", "peak MB"))
    for name, case in cases:
        status, value, wall, user, system, peak = run(args.zolma, case.model(), args.timeout)
        ref = "%.15g" % case.reference() if args.reference else "-"
        print("%-32s %-15s %-22s %-20s %8.2f %8.2f %8.2f %8.1f" % (name, status, value, ref, wall, user, system, peak),
              flush=True)


if __name__ == "__main__":
    main()
