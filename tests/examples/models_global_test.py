#!/usr/bin/env python3
"""The application models of examples/models_global (sets, data tables with zeros
and blanks, bounds set in loops, integer, binary and semicontinuous columns,
cardinality and SOS sets) solved with GLOBAL 1 and GLOBAL 0 and judged as
global_test.py judges the published problems: against the optimum each file
names ("Global optimum: V", found again without zolma by
examples/models_global/optima.py). The judging is global_test.py's own.

A model that is linear apart from its SOS sets is solved exactly by the branch
and bound of GLOBAL 0 as well; a "Global optimal" claim of GLOBAL 0 is allowed
there and judged like one of GLOBAL 1.

The point GLOBAL 1 reports is checked too: no row's slack may be negative, the
integer and binary columns must be whole, and each semicontinuous column, SOS and
cardinality set must hold (DOMAINS below, read from the solution report, which
lists the data beside the columns).

usage: models_global_test.py ZOLMA EXAMPLES_DIR [NAME ...]"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import global_test  # noqa: E402

DEFAULT_LIMIT = 2
# Where a few seconds more turn a local answer into a proof.
LIMITS = {"blend_bilinear": 10, "dispatch_valve": 5, "water_network": 15}
# Linear models whose only discrete structure is an SOS set.
LINEAR = {"transport_sos2", "warehouse_sos1"}
# Models convex after all, by hand: GLOBAL 0 may prove them (each x ln(x / total) is a
# relative entropy, jointly convex in x and the total; the balances are linear).
CONVEX = {"gibbs_water"}
HARD_FAULTS = ("crash", "hang", "compile", "none", "library error")
TOL = 1e-6   # on the report's seven digits


def whole(*names):
    """Every column of these attributes is a whole number."""
    def check(v):
        return [f"{k} = {x:g} is not whole" for k, x in v.items()
                if k.split("(")[0] in names and abs(x - round(x)) > TOL * max(1, abs(x))]
    return check


def semicontinuous(name, low, up):
    """Each NAME( I, ...) is 0 or within [LOW( I), UP( I)] (LOW, UP: attribute
    names or numbers)."""
    def check(v):
        out = []
        for k, x in v.items():
            if k.startswith(name + "("):
                first = k[k.index("(") + 1:].split(",")[0].strip(" )")
                lo, hi = (v[f"{b}( {first})"] if isinstance(b, str) else b for b in (low, up))
                if abs(x) > TOL and not (lo - TOL * max(1, lo) <= x <= hi + TOL * max(1, hi)):
                    out.append(f"{k} = {x:g} is neither 0 nor within [{lo:g}, {hi:g}]")
        return out
    return check


def at_most(name, count):
    """No more than COUNT of the columns NAME(...) are nonzero."""
    def check(v):
        held = [k for k, x in v.items() if k.startswith(name + "(") and abs(x) > TOL]
        return [f"{len(held)} of {name} nonzero: {held}"] if len(held) > count else []
    return check


def adjacent(name, first):
    """NAME( FIRST, K): at most two nonzero, and those next to each other (SOS2)."""
    def check(v):
        keys = [k for k in v if k.startswith(f"{name}( {first},")]
        held = [i for i, k in enumerate(keys) if abs(v[k]) > TOL]
        return [f"{name}( {first}, .) nonzero at {held}"] if len(held) > 2 or \
            (len(held) == 2 and held[1] != held[0] + 1) else []
    return check


DOMAINS = {
    "dispatch_commit": [whole("ON")],
    "dispatch_semic": [semicontinuous("P", "PMIN", "PMAX"), at_most("P", 2)],
    "facility_semic": [semicontinuous("LOAD", "MINLOAD", "CAP")],
    "gear_train": [whole("TEETH")],
    "portfolio_card": [semicontinuous("W", 0.05, 0.6), at_most("W", 3)],
    "quadratic_knapsack": [whole("TAKE")],
    "tank_design": [whole("RINGS", "PICK")],
    "transport_sos2": [adjacent("WEIGHT", "PA"), adjacent("WEIGHT", "PB")],
    "trim_loss": [whole("RUNS", "USED", "PIECES")],
    "unit_commitment": [semicontinuous("OUTPUT", "PMIN", "PMAX")],
    "warehouse_sos1": [at_most("SHARE", 1)],
    "water_loop": [whole("PICK")],
    "water_network": [whole("PICK")],
}


def reported_point(out):
    """The columns' values and the rows' slacks of a solution report."""
    values, slacks, part = {}, {}, None
    for line in out.splitlines():
        if re.match(r"\s+Variable\s+Value", line):
            part = values
        elif re.match(r"\s+Row\s+Slack", line):
            part = slacks
        elif part is not None:
            found = re.match(r"\s+(\S.*?)\s+(-?[0-9.]+(?:E[-+]?\d+)?)\s+(-?[0-9.]+(?:E[-+]?\d+)?)$", line)
            if found:
                part[found.group(1)] = float(found.group(2))
    return values, slacks


def point_faults(name, report):
    """What the point of a solution report breaks: rows (a slack below -1e-5,
    beyond what the solvers' feasibility tolerances leave on these rows' scales)
    and the domains of DOMAINS."""
    values, slacks = reported_point(report)
    if not values:
        return ["no solution report"]
    out = [f"row {k} slack {x:g}" for k, x in slacks.items() if k != "1" and x < -1e-5]
    for check in DOMAINS.get(name, []):
        out += check(values)
    return out


def check(zolma, folder, name, temp):
    """What is wrong with the two answers to one model ('' when nothing) and a
    line describing them."""
    model, opt, sense = global_test.read_model(os.path.join(folder, name + ".zm"))
    limit = LIMITS.get(name, DEFAULT_LIMIT)
    # GLOBAL 1 with the full report: the answer judged and the point checked are one run's.
    status, obj, bound, out = global_test.run(zolma, model, 1, limit, temp, terse=0)
    wrong = [global_test.judge(status, obj, bound, opt, sense)]
    status0, obj0, bound0, out0 = global_test.run(zolma, model, 0, limit, temp)
    if status0 == "global" and name not in LINEAR | CONVEX and "Model is convex" not in out0:
        wrong.append(f"GLOBAL 0 prints 'Global optimal' ({obj0}) for a nonconvex model")
    elif status0 == "global" or status0 in HARD_FAULTS or status0 in ("infeasible", "unbounded"):
        wrong.append(global_test.judge(status0, obj0, bound0, opt, sense))
    else:
        # a local or feasible answer may fall short, but never beat the optimum
        wrong.append(global_test.judge(status0, obj0, None, opt, sense) if obj0 is not None else "")
    wrong = [f"GLOBAL {g}: {w}" for g, w in zip((1, 0), wrong) if w]
    if status in ("global", "local", "feasible"):
        wrong += point_faults(name, out)
    shown = f"{name:20} {status:9} {obj if obj is not None else '-':>14}  GLOBAL 0 {status0:9} " \
            f"{obj0 if obj0 is not None else '-':>14}  opt {opt:.10g}"
    return "; ".join(wrong), shown


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    zolma, folder = os.path.abspath(sys.argv[1]), sys.argv[2]
    names = sys.argv[3:] or sorted(f[:-3] for f in os.listdir(folder) if f.endswith(".zm"))
    faults = []
    with tempfile.TemporaryDirectory() as temp:
        for name in names:
            wrong, shown = check(zolma, folder, name, temp)
            print(shown + (f"  WRONG: {wrong}" if wrong else ""), flush=True)
            if wrong:
                faults.append(name)
    print(f"{len(names)} models, {len(faults)} wrong: {' '.join(faults) or '-'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
