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

usage: models_global_test.py ZOLMA EXAMPLES_DIR [NAME ...]"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import global_test  # noqa: E402

DEFAULT_LIMIT = 2
# Where a few seconds more turn a local answer into a proof.
LIMITS = {"blend_bilinear": 10, "dispatch_valve": 5}
# Linear models whose only discrete structure is an SOS set.
LINEAR = {"transport_sos2", "warehouse_sos1"}
HARD_FAULTS = ("crash", "hang", "compile", "none", "library error")


def check(zolma, folder, name, temp):
    """What is wrong with the two answers to one model ('' when nothing) and a
    line describing them."""
    model, opt, sense = global_test.read_model(os.path.join(folder, name + ".zm"))
    limit = LIMITS.get(name, DEFAULT_LIMIT)
    status, obj, bound, _ = global_test.run(zolma, model, 1, limit, temp)
    wrong = [global_test.judge(status, obj, bound, opt, sense)]
    status0, obj0, bound0, out0 = global_test.run(zolma, model, 0, limit, temp)
    if status0 == "global" and name not in LINEAR and "Model is convex" not in out0:
        wrong.append(f"GLOBAL 0 prints 'Global optimal' ({obj0}) for a nonconvex model")
    elif status0 == "global" or status0 in HARD_FAULTS or status0 in ("infeasible", "unbounded"):
        wrong.append(global_test.judge(status0, obj0, bound0, opt, sense))
    else:
        # a local or feasible answer may fall short, but never beat the optimum
        wrong.append(global_test.judge(status0, obj0, None, opt, sense) if obj0 is not None else "")
    wrong = [f"GLOBAL {g}: {w}" for g, w in zip((1, 0), wrong) if w]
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
