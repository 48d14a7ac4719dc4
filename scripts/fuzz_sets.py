#!/usr/bin/env python3
"""Sets run: random small models with SOS1, SOS2, SOS3, cardinality sets and
semicontinuous columns over integer, free, fixed and bounded columns, sent through GO
and DEBUG. A run that dies of a signal (a solver assertion ends the process with
SIGABRT) or outlives its time is a finding: the time is CPU seconds (the machine's
load makes no false hangs), and a run that outlives it is run again with four times as
long; one that then ends counts as slow, not as a finding. Models whose columns are all integers in a
small box (family "int") are checked by enumeration here: a reported optimum must be
the best point of the box that keeps the rows and sets, and a model with such a point
must not be called infeasible.

    scripts/fuzz_sets.py [--zolma build/src/zolma] [--count 400] [--seed 1]
                         [--timeout 30] [--minutes M] [--keep DIR]

Findings are kept in DIR (default build/fuzz-sets/) as case-N.in. --minutes M starts
no case after M minutes. Exit status 1 on a finding.
"""
import argparse
import itertools
import os
import random
import re
import subprocess
import sys
import time

import run_env

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def make_case(rng, family):
    n = rng.randint(2, 4 if family == "int" else 5)
    cols = [{"name": f"X{i + 1}", "lo": 0, "up": None, "int": family == "int", "free": False}
            for i in range(n)]
    sets, semic = [], {}
    for c in cols:
        r = rng.random()
        if family == "int":
            c["lo"], c["up"] = rng.randint(-2, 1), rng.randint(1, 4)
        elif r < 0.3:
            c["free"], c["lo"] = True, None
        elif r < 0.45:
            c["lo"] = c["up"] = rng.randint(0, 3)  # fixed by its bounds
        elif r < 0.7:
            c["lo"], c["up"] = rng.randint(-3, 1), rng.randint(1, 6)
        if family != "int" and rng.random() < 0.4:
            c["int"] = True
    for kind in rng.sample(["SOS1", "SOS2", "SOS3", "CARD", "SEMIC"], rng.randint(1, 3)):
        members = rng.sample(range(n), rng.randint(2, n))
        if kind == "SEMIC":
            j = members[0]
            lo = rng.randint(1, 2)
            semic[j] = (lo, lo + rng.randint(0, 3))
        else:
            sets.append((kind, members, rng.randint(1, len(members) - 1)))
    rows = []
    for _ in range(rng.randint(1, 3)):
        coefs = [rng.randint(-3, 4) for _ in range(n)]
        rows.append((coefs, rng.choice(["<=", ">=", "="]), rng.randint(-2, 8) + rng.choice([0, 0, 0.5])))
    obj = [rng.randint(-5, 5) for _ in range(n)]
    return {"cols": cols, "sets": sets, "semic": semic, "rows": rows, "obj": obj,
            "sense": rng.choice(["MIN", "MAX"])}


def model_text(case):
    cols = case["cols"]
    names = [c["name"] for c in cols]
    lines = [f"{case['sense']} = " + " + ".join(f"{a} * {v}" for a, v in zip(case["obj"], names)) + ";"]
    for coefs, rel, rhs in case["rows"]:
        lines.append(" + ".join(f"{a} * {v}" for a, v in zip(coefs, names)) + f" {rel} {rhs};")
    for j, c in enumerate(cols):
        if j in case["semic"]:
            lo, up = case["semic"][j]
            lines.append(f"@SEMIC( {lo}, {c['name']}, {up});")
        elif c["free"]:
            lines.append(f"@FREE( {c['name']});")
        elif c["up"] is not None:
            lines.append(f"@BND( {c['lo']}, {c['name']}, {c['up']});")
        if c["int"]:
            lines.append(f"@GIN( {c['name']});")
    for k, (kind, members, card) in enumerate(case["sets"]):
        tag = f"S{k}"
        fn = "CARD" if kind == "CARD" else kind
        lines += [f"@{fn}( '{tag}', {names[j]});" for j in members]
        if kind == "CARD":
            lines.append(f"@CARD( '{tag}', {card});")
    return "MODEL:\n" + "\n".join(lines) + "\nEND\n"


def keeps_sets(case, x):
    for kind, members, card in case["sets"]:
        nz = [k for k, j in enumerate(members) if x[j] != 0]
        if kind == "SOS1" and len(nz) > 1:
            return False
        if kind == "SOS2" and nz and nz[-1] - nz[0] > 1:
            return False
        if kind == "SOS3" and (any(x[j] not in (0, 1) for j in members) or sum(x[j] for j in members) != 1):
            return False
        if kind == "CARD" and len(nz) > card:
            return False
    return True


def enumerate_best(case):
    """The best objective over the integer box, or None when no point keeps everything."""
    ranges = []
    for j, c in enumerate(case["cols"]):
        if j in case["semic"]:
            lo, up = case["semic"][j]
            ranges.append([0] + list(range(lo, up + 1)))
        else:
            ranges.append(range(c["lo"], c["up"] + 1))
    best = None
    sign = 1 if case["sense"] == "MIN" else -1
    for x in itertools.product(*ranges):
        ok = True
        for coefs, rel, rhs in case["rows"]:
            act = sum(a * v for a, v in zip(coefs, x))
            if (rel == "<=" and act > rhs + 1e-9) or (rel == ">=" and act < rhs - 1e-9) or \
               (rel == "=" and abs(act - rhs) > 1e-9):
                ok = False
                break
        if not ok or not keeps_sets(case, x):
            continue
        value = sum(a * v for a, v in zip(case["obj"], x))
        if best is None or sign * value < sign * best:
            best = value
    return best


def run(zolma, text, timeout):
    try:
        p = run_env.run([zolma], timeout, input=text.encode(), capture_output=True)
    except subprocess.TimeoutExpired:
        return "timeout", ""
    return p.returncode, p.stdout.decode(errors="replace")


def judge(case, family, out):
    """A finding's description, or None."""
    if family != "int":
        return None
    best = enumerate_best(case)
    if "No feasible solution found" in out:
        return None if best is None else f"called infeasible, enumeration {best}"
    m = re.search(r"Global optimal solution found\.\s+Objective value:\s+(\S+)", out)
    if not m:
        return None
    value = float(m.group(1))
    if best is None:
        return f"optimum {value} claimed, enumeration finds no point"
    if abs(value - best) > 1e-6 * max(1.0, abs(best)):
        return f"optimum {value} claimed, enumeration {best}"
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zolma", default=os.path.join(TOP, "build", "src", "zolma"))
    ap.add_argument("--count", type=int, default=400)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=30)
    ap.add_argument("--minutes", type=float, default=None)
    ap.add_argument("--keep", default=os.path.join(TOP, "build", "fuzz-sets"))
    args = ap.parse_args()
    os.makedirs(args.keep, exist_ok=True)
    start, findings, runs, slow, cases = time.time(), 0, 0, 0, 0
    for n in range(args.count):
        if args.minutes is not None and time.time() - start > 60 * args.minutes:
            break
        rng = random.Random(args.seed * 1000003 + n)
        family = "int" if n % 2 == 0 else "mixed"
        case = make_case(rng, family)
        cases += 1
        for command in ("TERSE\nGO\n", "DEBUG\n"):
            text = model_text(case) + command + "QUIT\n"
            rc, out = run(args.zolma, text, args.timeout)
            if rc == "timeout":
                rc, out = run(args.zolma, text, 4 * args.timeout)
                if rc != "timeout":
                    slow += 1
                    print(f"case {n} ({family}, {command.split()[-1]}): ended when run again (slow)",
                          flush=True)
            runs += 1
            problem = None
            if rc != 0:
                problem = f"exit {rc}"
            elif command.endswith("GO\n"):
                problem = judge(case, family, out)
            if problem:
                findings += 1
                with open(os.path.join(args.keep, f"case-{n}.in"), "w") as f:
                    f.write(text)
                print(f"case {n} ({family}, {command.split()[-1]}): {problem}", flush=True)
    print(f"{runs} runs of {cases} cases, {findings} findings, {slow} slow runs")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
