#!/usr/bin/env python3
"""Chance-constrained models solved by zolma and, independently, by enumeration:
for every subset of scenarios whose probability reaches the set's target (or, for an
at-most set, 1 - target), the rows of the set are enforced (broken) in exactly those
scenarios and the resulting linear program
is solved by glpsol; the best of them (with the weight times the probability of the
scenarios left out added in the objective's sense) is the optimum. zolma's objective
and first-stage values must agree, and so must those of its GEN listing typed back.

Figures of the cases (glpsol, by this enumeration):
  serve    MIN, target 0.75: scenarios {2,3,4} (p 0.9), X 110, Y 90, objective 710
  weighted MIN, target 0.5, weight 300: scenarios {2,4} (p 0.6), X 110, Y 60,
           620 + 300 x 0.4 = 740
  hit      MAX, an equality row, target 0.6: scenario {1} alone, X 55, Y 35, 235
  limit    MAX, a '<=' row, target 0.5, weight 100: holding X + Y <= 90 in scenarios 1,
           2 and 4 (p 0.9) gives X 55, Y 35, 235 - 100 x 0.1 = 225 (without scenario
           1 at most 0.4 is held; holding 3 too needs X + Y <= 60: 160)
  atmost   MIN, X + Y <= T held with probability at most 0.3: broken (X + Y > T) in
           scenarios 1 and 3 (p 0.7), X 0, Y 90 and a strictness, objective 180
  tenths   ten scenarios of 0.1 (D = 10 .. 100), target 0.7: the seven smallest
           demands, X 70, objective 140 (seven tenths must reach 0.7 in floating point)
Usage: check_chance.py ZOLMA"""
import itertools
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ beside the checks
from zolma_run import close, run_zolma  # noqa: E402

CASES = [
    dict(name="serve", sense="MIN", objective="4 * X + 3 * Y",
         bounds={"X": (0, 200), "Y": (0, 200)},
         rows={"CAP": "X + Y <= 260"},
         chance={"COVX": "X >= DX", "COVY": "Y >= DY"},
         random=["DX", "DY"],
         scenarios=[(0.1, [50, 120]), (0.2, [90, 60]), (0.3, [70, 90]), (0.4, [110, 40])],
         target=0.75, weight=0.0),
    dict(name="weighted", sense="MIN", objective="4 * X + 3 * Y",
         bounds={"X": (0, 200), "Y": (0, 200)},
         rows={"CAP": "X + Y <= 260"},
         chance={"COVX": "X >= DX", "COVY": "Y >= DY"},
         random=["DX", "DY"],
         scenarios=[(0.1, [50, 120]), (0.2, [90, 60]), (0.3, [70, 90]), (0.4, [110, 40])],
         target=0.5, weight=300.0),
    dict(name="hit", sense="MAX", objective="3 * X + 2 * Y",
         bounds={"X": (0, 100), "Y": (0, 100)},
         rows={"SPREAD": "X - Y <= 20"},
         chance={"TOTAL": "X + Y = T"},
         random=["T"],
         scenarios=[(0.6, [90]), (0.2, [120]), (0.1, [60]), (0.1, [150])],
         target=0.6, weight=0.0),
    dict(name="limit", sense="MAX", objective="3 * X + 2 * Y",
         bounds={"X": (0, 100), "Y": (0, 100)},
         rows={"SPREAD": "X - Y <= 20"},
         chance={"TOTAL": "X + Y <= T"},
         random=["T"],
         scenarios=[(0.6, [90]), (0.2, [120]), (0.1, [60]), (0.1, [150])],
         target=0.5, weight=100.0),
    dict(name="atmost", sense="MIN", objective="3 * X + 2 * Y",
         bounds={"X": (0, 100), "Y": (0, 100)},
         rows={"SPREAD": "X - Y <= 20"},
         chance={"TOTAL": "X + Y <= T"},
         broken={"TOTAL": "X + Y >= T"},
         random=["T"],
         scenarios=[(0.6, [90]), (0.2, [120]), (0.1, [60]), (0.1, [150])],
         target=0.3, weight=0.0),
    dict(name="tenths", sense="MIN", objective="2 * X",
         bounds={"X": (0, 500)},
         rows={},
         chance={"COVER": "X >= D"},
         random=["D"],
         scenarios=[(0.1, [10 * k]) for k in range(1, 11)],
         target=0.7, weight=0.0),
]


def substituted(row, names, values):
    for n, v in zip(names, values):
        row = re.sub(r"\b%s\b" % n, "(%s)" % repr(float(v)), row)
    return row


def mathprog(case, enforced):
    """The LP of the scenarios chosen: their rows enforced, or broken (an at-most set,
    without the strictness, which moves the optimum by less than the comparison's
    tolerance)."""
    lines = ["var %s >= %s, <= %s;" % (v, lo, up) for v, (lo, up) in case["bounds"].items()]
    lines.append("%s obj: %s;" % ("minimize" if case["sense"] == "MIN" else "maximize",
                                  case["objective"]))
    for name, row in case["rows"].items():
        lines.append("s.t. %s: %s;" % (name, row.replace(" = ", " == ")))
    for j in enforced:
        for name, row in case.get("broken", case["chance"]).items():
            text = substituted(row, case["random"], case["scenarios"][j][1])
            lines.append("s.t. %s_%d: %s;" % (name, j, text.replace(" = ", " == ")))
    lines.append("solve;")
    lines.append('printf "OBJECTIVE %.10g\\n", obj;')
    for v in case["bounds"]:
        lines.append('printf "VALUE %s %%.10g\\n", %s;' % (v, v))
    lines.append("end;")
    return "\n".join(lines) + "\n"


def glpsol(text):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "m.mod")
        with open(path, "w") as f:
            f.write(text)
        out = subprocess.run(["glpsol", "-m", path], capture_output=True, text=True,
                             timeout=120).stdout
    if "PROBLEM HAS NO PRIMAL FEASIBLE SOLUTION" in out or "OBJECTIVE" not in out:
        return None
    obj = float(re.search(r"^OBJECTIVE (\S+)", out, re.M).group(1))
    values = {m.group(1): float(m.group(2)) for m in re.finditer(r"^VALUE (\S+) (\S+)", out, re.M)}
    return obj, values


def enumerated(case):
    best = None
    n = len(case["scenarios"])
    for size in range(n + 1):
        for enforced in itertools.combinations(range(n), size):
            need = 1.0 - case["target"] if "broken" in case else case["target"]
            if sum(case["scenarios"][j][0] for j in enforced) < need - 1e-9:
                continue
            r = glpsol(mathprog(case, enforced))
            if r is None:
                continue
            # The weight charges the probability of the scenarios left out.
            left_out = 1.0 - sum(case["scenarios"][j][0] for j in enforced)
            r = (r[0] + case["weight"] * left_out * (1 if case["sense"] == "MIN" else -1), r[1])
            better = best is None or (r[0] < best[0] if case["sense"] == "MIN" else r[0] > best[0])
            if better:
                best = r
    return best


def zolma_model(case):
    lines = ["MODEL:", "%s = %s;" % (case["sense"], case["objective"])]
    for name, row in list(case["rows"].items()) + list(case["chance"].items()):
        lines.append("[%s] %s;" % (name, row))
    for v, (lo, up) in case["bounds"].items():
        lines.append("@BND( %s, %s, %s);" % (lo, v, up))
        lines.append("@SPSTGVAR( 0, %s);" % v)
    for r in case["random"]:
        lines.append("@SPSTGRNDV( 1, %s);" % r)
    lines.append("@SPTABLESHAPE( 'OUTCOMES', %d, %d);" % (len(case["scenarios"]), len(case["random"])))
    for p, values in case["scenarios"]:
        lines.append("@SPTABLEOUTC( 'OUTCOMES', %r, %s);" % (p, ", ".join(repr(float(v)) for v in values)))
    lines.append("@SPTABLEINST( 'OUTCOMES', 'DRAW');")
    lines.append("@SPTABLERNDV( 'DRAW', %s);" % ", ".join(case["random"]))
    weight = ", %r" % case["weight"] if case["weight"] else ""
    lines.append("@SPCHANCE( 'SET1', '%s', %r%s);" % ("<=" if "broken" in case else ">=",
                                                    case["target"], weight))
    for name in case["chance"]:
        lines.append("@SPCHANCE( 'SET1', %s);" % name)
    lines.append("END")
    return "\n".join(lines) + "\n"


def zolma_answer(zolma, model, variables):
    out = run_zolma(zolma, model + "GO\nQUIT\n")
    obj = re.search(r"Objective value:\s+(\S+)", out)
    stage0 = out.split("Stage 0 Solution", 1)[-1]
    values = {}
    for v in variables:
        m = re.search(r"^\s+%s\s+(\S+)\s*$" % re.escape(v), stage0, re.M)
        values[v] = float(m.group(1)) if m else None
    return (float(obj.group(1)) if obj else None), values


def listed_back(zolma, model):
    out = run_zolma(zolma, model + "GEN\nQUIT\n")
    m = re.search(r"^ MODEL:\n(.*?)^ END$", out, re.M | re.S)
    return "MODEL:\n" + m.group(1) + "END\n" if m else ""


def main():
    zolma = os.path.abspath(sys.argv[1])
    bad = 0
    for case in CASES:
        want = enumerated(case)
        model = zolma_model(case)
        for label, text in (("model", model), ("GEN", listed_back(zolma, model))):
            obj, values = zolma_answer(zolma, text, case["bounds"])
            same = want is not None and close(obj, want[0])
            same = same and all(close(values[v], want[1][v]) for v in case["bounds"])
            print("%-9s %-5s zolma %s %s  enumeration %s  %s" %
                  (case["name"], label, obj, values, want, "ok" if same else "DIFFERS"))
            bad |= not same
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
