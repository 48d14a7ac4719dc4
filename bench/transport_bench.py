#!/usr/bin/env python3
"""Benchmark: zolma beside GLPK's glpsol on transportation models of growing size.

For each size n (10, 30, 100, 300, 1000, up to --max) the script writes one
transportation model with n plants and n markets twice, as a zolma command file
and as a GLPK MathProg file, from the same seeded data. It then runs each as a
whole process (reading, generating and solving), measures the wall-clock time,
checks that both report the same optimal objective, and prints a table of times
and ratios. It is a benchmark, not a test.

    bench/transport_bench.py [--zolma PATH] [--glpsol PATH] [--max N]
                             [--only zolma|glpsol] [--keep DIR] [--memory MB]
                             [--timeout S] [--seed K]

zolma takes its commands on standard input. It runs with a configuration file
of its own (ZOLMA_14_CNF_FILE) that raises its Workspace to --memory megabytes,
and in terse mode, so that it prints the solution summary but not the solution
report of a million variables.
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the script

import argparse
import os
import re
import shutil
import subprocess
import tempfile
import time

SIZES = [10, 30, 100, 300, 1000]
PER_LINE = 20          # values per data line: zolma reads lines of at most 800 characters
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Lcg:
    """A 64-bit linear congruential generator: the same numbers on every machine."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) % 2**64

    def below(self, k):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % 2**64
        return (self.state >> 33) % k


def make_data(n, seed):
    """Integer costs 1..99, demands 20..119, capacities 25% above total demand."""
    rng = Lcg(seed * 100003 + n)
    cost = [[1 + rng.below(99) for _ in range(n)] for _ in range(n)]
    demand = [20 + rng.below(100) for _ in range(n)]
    raw = [20 + rng.below(100) for _ in range(n)]
    scale = 1.25 * sum(demand) / sum(raw)
    capacity = [int(r * scale) + 1 for r in raw]
    return cost, capacity, demand


def wrapped(values, indent="  "):
    """Values as text lines of PER_LINE items each."""
    items = [str(v) for v in values]
    return "\n".join(indent + " ".join(items[i:i + PER_LINE])
                     for i in range(0, len(items), PER_LINE))


def zolma_text(n, cost, capacity, demand):
    plants = [f"P{i + 1}" for i in range(n)]
    markets = [f"M{j + 1}" for j in range(n)]
    flat = [c for row in cost for c in row]
    return "\n".join([
        "TERSE",
        "MODEL:",
        "SETS:",
        "  PLANTS: CAPACITY;",
        "  MARKETS: DEMAND;",
        "  ROUTES( PLANTS, MARKETS): COST, FLOW;",
        "ENDSETS",
        "DATA:",
        "  PLANTS =", wrapped(plants, "    ") + ";",
        "  MARKETS =", wrapped(markets, "    ") + ";",
        "  CAPACITY =", wrapped(capacity, "    ") + ";",
        "  DEMAND =", wrapped(demand, "    ") + ";",
        "  COST =", wrapped(flat, "    ") + ";",
        "ENDDATA",
        "MIN = @SUM( ROUTES: COST * FLOW);",
        "@FOR( MARKETS( J): @SUM( PLANTS( I): FLOW( I, J)) >= DEMAND( J));",
        "@FOR( PLANTS( I): @SUM( MARKETS( J): FLOW( I, J)) <= CAPACITY( I));",
        "END",
        "GO",
        "QUIT",
        ""])


def glpk_text(n, cost, capacity, demand):
    plants = [f"P{i + 1}" for i in range(n)]
    markets = [f"M{j + 1}" for j in range(n)]
    rows = "\n".join(f"  {plants[i]}\n" + wrapped(cost[i], "    ") for i in range(n))
    return "\n".join([
        "set PLANTS;",
        "set MARKETS;",
        "param CAPACITY{PLANTS};",
        "param DEMAND{MARKETS};",
        "param COST{PLANTS, MARKETS};",
        "var FLOW{PLANTS, MARKETS} >= 0;",
        "minimize TOTAL: sum{i in PLANTS, j in MARKETS} COST[i,j] * FLOW[i,j];",
        "s.t. NEED{j in MARKETS}: sum{i in PLANTS} FLOW[i,j] >= DEMAND[j];",
        "s.t. SUPPLY{i in PLANTS}: sum{j in MARKETS} FLOW[i,j] <= CAPACITY[i];",
        "solve;",
        'printf "OBJECTIVE %.15g\\n", TOTAL;',
        "data;",
        "set PLANTS :=", wrapped(plants, "    ") + ";",
        "set MARKETS :=", wrapped(markets, "    ") + ";",
        "param CAPACITY :=", wrapped([f"{p} {c}" for p, c in zip(plants, capacity)], "    ") + ";",
        "param DEMAND :=", wrapped([f"{m} {d}" for m, d in zip(markets, demand)], "    ") + ";",
        "param COST :", wrapped(markets, "    ") + " :=",
        rows + ";",
        "end;",
        ""])


def run_timed(cmd, stdin_path, log_path, env, timeout):
    """Runs one process in the folder of its log, so that whatever files it writes
    stay there; returns (seconds, output text, failure text or None)."""
    start = time.perf_counter()
    try:
        with open(stdin_path) if stdin_path else open(os.devnull) as inp, \
                open(log_path, "w") as log:
            p = subprocess.run(cmd, stdin=inp, stdout=log, stderr=subprocess.STDOUT,
                               env=env, timeout=timeout, cwd=os.path.dirname(log_path))
    except subprocess.TimeoutExpired:
        return time.perf_counter() - start, "", f"timeout after {timeout} s"
    except OSError as e:
        return None, "", str(e)
    seconds = time.perf_counter() - start
    with open(log_path, errors="replace") as f:
        out = f.read()
    return seconds, out, None if p.returncode == 0 else f"exit status {p.returncode}"


def objective(pattern, text):
    m = re.search(pattern, text, re.MULTILINE)
    return float(m.group(1)) if m else None


def run_zolma(args, work, n):
    cnf = os.path.join(work, "ZOLMA.CNF")
    with open(cnf, "w") as f:
        f.write("ZOLMA configuration for the transport benchmark\n")
        f.write(f"MXMEMB=  {args.memory}\n")
    env = dict(os.environ, ZOLMA_14_CNF_FILE=cnf, ZOLMA_14_HOME=work)
    secs, out, fail = run_timed([args.zolma], os.path.join(work, f"transport{n}.zm"),
                                os.path.join(work, f"transport{n}.zolma.log"), env,
                                args.timeout)
    obj = objective(r"^\s*Objective value:\s*(\S+)", out)
    if fail is None and obj is None:
        fail = "no objective in the output"
    elif fail is None and not re.search(r"optimal solution found", out, re.IGNORECASE):
        fail = "not reported optimal"
    return secs, obj, fail


def run_glpsol(args, work, n):
    secs, out, fail = run_timed([args.glpsol, "-m", os.path.join(work, f"transport{n}.mod")],
                                None, os.path.join(work, f"transport{n}.glpsol.log"),
                                dict(os.environ), args.timeout)
    obj = objective(r"^OBJECTIVE\s+(\S+)", out)
    if fail is None and obj is None:
        fail = "no objective in the output"
    elif fail is None and "OPTIMAL LP SOLUTION FOUND" not in out:
        fail = "not reported optimal"
    return secs, obj, fail


def same(a, b):
    return a is not None and b is not None and abs(a - b) <= 1e-7 * max(1.0, abs(a), abs(b))


def cell(secs, fail):
    if fail:
        return "failed"
    return f"{secs:9.2f}"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--glpsol", default=shutil.which("glpsol") or "glpsol")
    ap.add_argument("--max", type=int, default=1000,
                    help="largest n (n plants x n markets); the sizes below it come first")
    ap.add_argument("--only", choices=["zolma", "glpsol"], help="run one side only")
    ap.add_argument("--keep", metavar="DIR", help="write the models and logs into DIR and keep them")
    ap.add_argument("--memory", type=int, default=3072, help="zolma Workspace in megabytes")
    ap.add_argument("--timeout", type=float, default=3600.0, help="seconds per process")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    # The programs run inside the work folder: a path given relative to here stays valid.
    args.zolma, args.glpsol = (os.path.abspath(p) if os.sep in p else p
                               for p in (args.zolma, args.glpsol))

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="zolma-bench-")
    os.makedirs(work, exist_ok=True)
    sizes = [n for n in SIZES if n < args.max] + [args.max]
    print(f"transportation models, seed {args.seed}; files and logs in {work}")
    print(f"{'n x n':>11} {'columns':>9} {'zolma s':>9} {'glpsol s':>9} {'ratio':>7}"
          f" {'objective':>14}  check")
    bad = 0
    try:
        for n in sizes:
            cost, capacity, demand = make_data(n, args.seed)
            with open(os.path.join(work, f"transport{n}.zm"), "w") as f:
                f.write(zolma_text(n, cost, capacity, demand))
            with open(os.path.join(work, f"transport{n}.mod"), "w") as f:
                f.write(glpk_text(n, cost, capacity, demand))
            zs, zo, zf = run_zolma(args, work, n) if args.only != "glpsol" else (None, None, "-")
            gs, go, gf = run_glpsol(args, work, n) if args.only != "zolma" else (None, None, "-")
            ratio = f"{zs / gs:7.2f}" if not zf and not gf and gs > 0 else "      -"
            obj = go if go is not None else zo
            if args.only:
                why = zf if args.only == "zolma" else gf
                check = f"{args.only}: {why}" if why else f"{args.only} only"
            elif zf or gf:
                check = "; ".join(f"{who}: {why}" for who, why in (("zolma", zf), ("glpsol", gf))
                                  if why)
            else:
                check = "same objective" if same(zo, go) else f"DIFFERENT: zolma {zo}"
            if not args.only and check != "same objective":
                bad += 1
            print(f"{n:>5} x{n:>5} {n * n:>9} {'-' if zs is None else cell(zs, zf):>9}"
                  f" {'-' if gs is None else cell(gs, gf):>9} {ratio}"
                  f" {'' if obj is None else f'{obj:14.10g}':>14}  {check}", flush=True)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
