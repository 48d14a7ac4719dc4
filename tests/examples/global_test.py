#!/usr/bin/env python3
"""The published nonconvex problems of examples/global solved as a user would, with
SET GLOBAL 1, and checked against the global optimum each file names in its opening
comment ("Global optimum: V", found again without zolma by examples/global/optima.py).

A "Global optimal" claim must reach that optimum within the global solver's gaps, no
answer may beat it (a better value means an infeasible point or a wrong table), and an
"Objective bound" must not lie beyond it (else it is no bound); a local or
feasible answer is allowed and listed with its gap to the optimum. The same model with
GLOBAL 0 must never be called "Global optimal" (the models here are nonconvex but those
listed in CONVEX) unless the solver printed that the model is convex (an integer program whose relaxation is convex)
or that it made the model linear (a mixed-integer program), and then the claim is judged
as above; no GLOBAL 0 answer may beat the optimum either. A
crash, a run past its time limit, a feasible problem called infeasible or a model that does
not compile fails the test. A model whose optimum is "unbounded" must be told unbounded by
GLOBAL 1 and called neither "Global optimal" nor infeasible by GLOBAL 0. Known faults
(KNOWN below) are reported but do not fail it; a known fault that no longer shows fails
it, so that the entry is taken out once mended.

usage: global_test.py ZOLMA EXAMPLES_DIR [--shard K/N] [NAME ...]

--shard K/N takes every N-th model from the K-th (K from 1), so that the suite can run
the list as N tests side by side."""
import os
import re
import subprocess
import sys
import tempfile
import time

# Seconds of TIMLIM: one for most models (those the search proves take well under
# it), more where a few seconds turn a local answer into a proof. The whole test stays
# within a few minutes of one core.
DEFAULT_LIMIT = 1
LIMITS = {"hartmann3": 5, "haverly2": 3, "hs056_box": 3, "welded_beam": 3}
# The unbounded models are told unbounded in a tenth of a second; their limit leaves a
# busy machine room for that (the answer must be "unbounded", not a point at the limit).
UNBOUNDED_LIMIT = 10

# Faults found by this test and not yet mended: name -> the fault. Each shows on every run
# (not only at a time limit), so its absence means it was mended.
KNOWN = {
    "hs013": "GLOBAL 0: 'Local optimal' 0.9945785 at a point 2e-8 outside the cusp row; the minimum is 1 "
             "(GLOBAL 1 proves 1)",
    "kuhn_tucker_cusp": "GLOBAL 0: 'Local optimal' -1.002714 at a point 2e-8 outside the cusp row; the minimum is -1 "
                        "(GLOBAL 1 proves -1)",
    "hs114_free": "GLOBAL 1: 'Feasible' at a point found with the objective set aside, not 'unbounded': "
                  "the search refuses the free columns, and no ray of one column or of all proves the "
                  "rows (the ray scales X1 .. X5 together, read nonlinearly)",
}

# Models here that are convex after all, each by hand (every function convex where the
# bounds keep its argument, each row convex in its sense): GLOBAL 0 may prove them, and
# its claim is judged as the convex ones are.
CONVEX = {
    "hjl13": "-X^(2/3) and -(1 - X^2)^(1/3) over 0.001 <= X <= 0.99 are convex",
    "hs004": "(X1 + 1)^3 over X1 >= 0 is convex",
    "hs032": "a convex quadratic objective; -X1^3 over X1 >= 0 is concave in a '>=' row",
    "hs034": "X2 - exp(X1) and X3 - exp(X2) are concave in '>=' rows",
    "hs050": "squares and a fourth power of linear forms",
    "cantilever": "a geometric program: in the logarithms of the columns the objective and the row are sums "
                  "of exponentials of affine forms, convex",
    "cantilever_pole": "the same geometric program, X = 0 a pole of the row",
    "st_e17": "a geometric program: the row is 6 / X1 + 0.2458 X1 / X2 <= 1, a linear objective with "
              "positive costs, convex in the logarithms of the columns",
    "hs064": "a / X over X > 0 is convex, in the objective and a '<=' row",
    "hs093": "a geometric program: a posynomial objective, the product row and the loss row (a "
             "posynomial at most 1) convex in the logarithms of the columns",
    "hs064_pole": "a / X over X >= 0 is convex where it has a value (X = 0 is a pole), in the objective "
                  "and a '<=' row",
    "hs066": "X2 - exp(X1) and X3 - exp(X2) are concave in '>=' rows",
    "hs072": "-a / X over X > 0 is concave in '>=' rows",
    "hs072_moved": "-a / (X - 1e6) over X - 1e6 > 0 is concave in '>=' rows",
    "hs086": "D X^3 over X >= 0 with D >= 0, and a quadratic form whose eigenvalues are >= 0",
    "jaynes_dice": "an entropy, maximised",
    "synthes1": "-log of affine forms (X2 + 1, X1 - X2 + 1) in the objective, log of them in '>=' rows: "
                "convex where they have a value",
    "g14_chem": "X (C + ln(X / sum X)) is a relative entropy, jointly convex in X and the sum; linear "
                "balances",
    "hs073": "a linear form less 1.645 times the square root of a positive diagonal form of the columns "
             "(a Euclidean norm) is concave in a '>=' row",
    "yuan": "squares of columns and -log(Y4 + 1) over Y4 >= 0, sums of squares in '<=' rows "
            "(its relaxation is convex)",
}

GLBOPT, GLBDLT = 1e-5, 1e-7


def read_model(path):
    """The model text (MODEL: to END), its published optimum and its sense."""
    text = open(path).read()
    found = re.search(r"Global optimum:\s*(\S+?);", text)
    if not found:
        raise ValueError(f"{path}: no 'Global optimum:' in the opening comment")
    opt = None if found.group(1) == "unbounded" else float(found.group(1))
    start = text.index("MODEL:")
    end = re.search(r"^END\s*$", text[start:], re.M).end() + start
    model = text[start:end] + "\n"
    sense = "MAX" if re.search(r"^\s*(\[\w+\]\s*)?MAX\s*=", model, re.M) else "MIN"
    return model, opt, sense


def run(zolma, model, glob, limit, folder, terse=1):
    """Solve once; returns (status, objective, bound, output). status is one of
    'global', 'local', 'feasible', 'infeasible', 'unbounded', 'none' or 'crash'."""
    script = model + f"SET TERSEO {terse}\nSET GLOBAL {glob}\nSET TIMLIM {limit}\nGO\nQUIT\n"
    try:
        done = subprocess.run([zolma], input=script, capture_output=True, text=True,
                              cwd=folder, timeout=limit + 60)
    except subprocess.TimeoutExpired:
        return "hang", None, None, ""
    out = done.stdout + done.stderr
    if done.returncode != 0:
        return "crash", None, None, out
    status = "none"
    for key, word in (("Global optimal solution found", "global"),
                      ("Local optimal solution found", "local"),
                      ("Feasible solution found", "feasible"),
                      ("No feasible solution found", "infeasible"),
                      ("locally infeasible", "infeasible"),
                      ("nbounded", "unbounded")):
        if key in out:
            status = word
            break
    if re.search(r"Error Code:\s*(11|12|13|14|15|16|17|18|19|2\d|3\d|4\d|5\d|6\d)\]", out):
        status = "compile"
    elif "Error Code:  191]" in out and not re.search(r"error code:\s*2081\b", out):
        # (code 2081 is a search's or the local solver's own step limit: its point is judged)
        status = "library error"      # the program asked its solver library for the wrong thing
    elif status == "none" and "Error Code:   90]" in out:
        status = "no point"           # the time limit came before any feasible point
    obj = re.search(r"Objective value:\s*(\S+)", out)
    bnd = re.search(r"Objective bound:\s*(\S+)", out)
    return (status, float(obj.group(1)) if obj else None,
            float(bnd.group(1)) if bnd else None, out)


def gap(opt):
    """What a proof may leave open, plus the seven digits the summary prints."""
    return max(GLBDLT, GLBOPT * abs(opt), 1e-7 * max(1, abs(opt))) + 5e-7 * max(1, abs(opt))


def judge(status, obj, bound, opt, sense):
    """'' when the answer is acceptable, else what is wrong with it (opt None: the
    objective is unbounded, which only "unbounded" states; a local or feasible value
    is allowed, as a search that did not find the ray)."""
    if status in ("crash", "hang", "compile", "none", "library error"):
        return f"{status}"
    if status == "no point":
        return ""
    if opt is None:
        if status in ("unbounded", "local", "feasible"):
            return ""
        return f"an unbounded problem called {status}" + (f" ({obj})" if obj is not None else "")
    if status == "infeasible":
        return "a feasible problem called infeasible"
    if status == "unbounded":
        return "a bounded problem called unbounded"
    if obj is None:
        return f"{status} without an objective value"
    short = (obj - opt) if sense == "MIN" else (opt - obj)   # > 0: worse than the optimum
    if short < -gap(opt):
        return f"{obj:.10g} beats the optimum {opt:.10g}: the point cannot be feasible"
    if status == "global" and short > gap(opt):
        return f"'Global optimal' at {obj:.10g}, but {opt:.10g} is feasible"
    if bound is not None and ((bound - opt) if sense == "MIN" else (opt - bound)) > gap(opt):
        return f"'Objective bound' {bound:.10g} excludes the optimum {opt:.10g}"
    return ""


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    zolma, folder = os.path.abspath(sys.argv[1]), sys.argv[2]
    rest = sys.argv[3:]
    shard, count = 1, 1
    if rest and rest[0] == "--shard":
        shard, count = (int(part) for part in rest[1].split("/"))
        rest = rest[2:]
    names = rest or sorted(f[:-3] for f in os.listdir(folder) if f.endswith(".zm"))
    names = names[shard - 1::count]
    faults, local = [], []
    with tempfile.TemporaryDirectory() as temp:
        for name in names:
            model, opt, sense = read_model(os.path.join(folder, name + ".zm"))
            limit = LIMITS.get(name, UNBOUNDED_LIMIT if opt is None else DEFAULT_LIMIT)
            began = time.monotonic()
            status, obj, bound, out = run(zolma, model, 1, limit, temp)
            took = time.monotonic() - began
            wrong = judge(status, obj, bound, opt, sense)
            if opt is None and status in ("local", "feasible"):
                wrong = f"an unbounded problem called {status} ({obj}) by the global search"
            shown = (f"{name:20} {took:5.1f}s {status:10} "
                     f"{obj if obj is not None else '-':>14} opt "
                     + ("unbounded" if opt is None else f"{opt:.10g}"))
            if bound is not None:
                shown += f" bound {bound:.7g}"
            status0, obj0, bound0, out0 = run(zolma, model, 0, limit, temp)
            wrong0 = judge(status0, obj0, bound0, opt, sense) if status0 == "global" else ""
            if opt is None and status0 == "infeasible":
                wrong0 = judge(status0, obj0, bound0, opt, sense)
            if status0 in ("local", "feasible") and "beats" in judge(status0, obj0, None, opt, sense):
                wrong0 = judge(status0, obj0, None, opt, sense)
            # A model GLOBAL 0 made linear (absolute values of linear terms and the like, exact
            # with integer switches) is a mixed-integer program its solver proves: its claim
            # is judged as the convex ones are.
            proven0 = "Model is convex" in out0 or name in CONVEX
            if status0 == "global" and not proven0:   # the full report tells of a linearization
                full = run(zolma, model, 0, limit, temp, terse=0)[3]
                proven0 = "Linearization components added" in full
            if status0 == "global" and not proven0:
                wrong += f"; GLOBAL 0 prints 'Global optimal' ({obj0}) for a nonconvex model"
                wrong += f": {wrong0}" if wrong0 else ""
            elif wrong0:
                wrong += "; GLOBAL 0: " + wrong0
            elif status0 in ("crash", "hang", "compile", "library error"):
                wrong += f"; GLOBAL 0: {status0}"
            if wrong.startswith("; "):
                wrong = wrong[2:]
            if wrong:
                tag = "KNOWN" if name in KNOWN else "WRONG"
                shown += f"  {tag}: {wrong}"
                if name not in KNOWN:
                    faults.append(name)
                    print("\n".join(out.splitlines()[-30:]))
            elif name in KNOWN:
                shown += f"  MENDED: the known fault is gone, take {name} out of KNOWN"
                faults.append(name)
            elif status != "global" and not (opt is None and status == "unbounded"):
                local.append(name)
            print(shown, flush=True)
    print(f"{len(names)} models, {len(names) - len(local) - len(faults)} proven or known, "
          f"{len(local)} left local: {' '.join(local) or '-'}")
    if faults:
        print("wrong answers or mended known faults: " + " ".join(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
