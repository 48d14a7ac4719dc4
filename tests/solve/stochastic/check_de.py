#!/usr/bin/env python3
"""Solves the shipped stochastic examples with zolma and their deterministic
equivalents, written by hand in MathProg, with glpsol (and a capacity model with two
independent random demands, and models written the way users write them); the expected objective and
the stage-0 decision must agree. The equivalent zolma lists (XDETEQ), typed back in
as an ordinary model, must solve to glpsol's objective as well. Usage: check_de.py ZOLMA"""
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
import zolma_run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
# The shipped examples' equivalents are shipped beside them, in examples/check.
SHIPPED = os.path.join(TOP, "examples", "check")
CASES = [("examples/newsvendor_sp.zm", os.path.join(SHIPPED, "newsvendor_de.mod"), "Q"),
         ("examples/threestage_sp.zm", os.path.join(SHIPPED, "threestage_de.mod"), "P0"),
         ("tests/solve/stochastic/capacity_sp.zm", "capacity_de.mod", "X"),
         # Models written as users would: stages from @FOR over periods, integer
         # first-stage modules, random coefficients, scenarios in a derived set.
         ("tests/solve/stochastic/inventory3_sp.zm", "inventory3_de.mod", "ORD( 1)"),
         ("tests/solve/stochastic/capexpand_sp.zm", "capexpand_de.mod", "MODS( P1)"),
         ("tests/solve/stochastic/hydro_sp.zm", "hydro_de.mod", "C"),
         ("tests/solve/stochastic/portfolio_sp.zm", "portfolio_de.mod", "AMT( STOCK)"),
         ("tests/solve/stochastic/scenarios_sp.zm", "scenarios_de.mod", "MAKE( A)")]


def zolma_answer(zolma, model, stage0):
    with open(os.path.join(TOP, model)) as f:
        out = zolma_run.run_zolma(zolma, f.read())
    ev = re.search(r"Objective \(EV\):\s+(\S+)", out)
    x = re.search(r"^\s+%s\s+(\S+)" % re.escape(stage0), out, re.M)
    return float(ev.group(1)) if ev else None, float(x.group(1)) if x else None


def xdeteq_answer(zolma, model):
    """The objective of the listed deterministic equivalent, solved as a model."""
    with open(os.path.join(TOP, model)) as f:
        return zolma_run.xdeteq_answer(zolma, f.read())


def glpsol_answer(mod):
    out = subprocess.run(["glpsol", "-m", os.path.join(HERE, mod)], capture_output=True,
                         text=True, timeout=120).stdout
    ev = re.search(r"^OBJECTIVE (\S+)", out, re.M)
    x = re.search(r"^STAGE0 (\S+)", out, re.M)
    return float(ev.group(1)), float(x.group(1))


def main():
    bad = 0
    for model, mod, stage0 in CASES:
        z = zolma_answer(os.path.abspath(sys.argv[1]), model, stage0)
        g = glpsol_answer(mod)
        x = xdeteq_answer(os.path.abspath(sys.argv[1]), model)
        same = None not in z and all(abs(a - b) <= 1e-4 * max(1.0, abs(b)) for a, b in zip(z, g))
        same = same and x is not None and abs(x - g[0]) <= 1e-4 * max(1.0, abs(g[0]))
        print("%-28s zolma %s  XDETEQ %s  glpsol %s  %s" % (model, z, x, g, "ok" if same else "DIFFERS"))
        bad |= not same
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
