#!/usr/bin/env python3
"""Benchmark: one transportation LP from text to optimum in zolma, glpsol, PuLP+CBC
and Clp's own program.

The model (n plants x n markets, seeded data; the generator of
transport_bench.py) is written as a zolma command file, a GLPK MathProg file and
a PuLP script. Each runs as a whole process; the script measures wall time and
peak memory (/usr/bin/time -v when present, else the children's rusage), checks
that every tool reports the same optimal objective, and prints a table with the
ratio of each time to zolma's. It also times zolma's generation alone (STATS in
place of GO) and runs Clp's program on the MPS file that zolma writes at TRACE 1
(the solver's own time is read from its last line), so that the goal can be
checked: zolma's text to optimum within 2x of its generation plus Clp's solve.

    bench/lp_bench.py [--n N] [--zolma PATH] [--memory MB] [--keep DIR]
                      [--timeout S] [--seed K] [--skip TOOL ...]

It is a benchmark, not a test. PuLP is looked for in this interpreter and in
/usr/bin/python3 (Debian's python3-pulp); without it that row is skipped.
"""
import argparse
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import transport_bench as tb  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GNU_TIME = "/usr/bin/time"


def pulp_text(n, seed, lp_path):
    """A PuLP script that rebuilds the same data and solves with Cbc."""
    return f'''import sys
sys.path.insert(0, {os.path.dirname(os.path.abspath(__file__))!r})
import pulp
import transport_bench as tb
n = {n}
cost, capacity, demand = tb.make_data(n, {seed})
prob = pulp.LpProblem("transport", pulp.LpMinimize)
flow = [[pulp.LpVariable(f"F_{{i}}_{{j}}", lowBound=0) for j in range(n)] for i in range(n)]
prob += pulp.lpSum(cost[i][j] * flow[i][j] for i in range(n) for j in range(n))
for j in range(n):
    prob += pulp.lpSum(flow[i][j] for i in range(n)) >= demand[j]
for i in range(n):
    prob += pulp.lpSum(flow[i][j] for j in range(n)) <= capacity[i]
solvers = pulp.listSolvers(onlyAvailable=True)
solver = pulp.PULP_CBC_CMD(msg=0) if "PULP_CBC_CMD" in solvers else pulp.COIN_CMD(msg=0)
status = prob.solve(solver)
print("STATUS", pulp.LpStatus[status])
print("OBJECTIVE %.15g" % pulp.value(prob.objective))
'''


def find_pulp_python():
    for exe in [sys.executable, "/usr/bin/python3"]:
        if exe and os.path.exists(exe) and subprocess.run(
                [exe, "-c", "import pulp"], stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL).returncode == 0:
            return exe
    return None


class Run:
    def __init__(self, secs=None, peak_mb=None, out="", fail=None):
        self.secs, self.peak_mb, self.out, self.fail = secs, peak_mb, out, fail


def run_measured(cmd, work, name, stdin_path=None, env=None, timeout=3600.0):
    """Runs one process in work; returns a Run with wall time, peak memory and output."""
    log = os.path.join(work, name + ".log")
    timed = os.path.exists(GNU_TIME)
    tfile = os.path.join(work, name + ".time")
    full = [GNU_TIME, "-v", "-o", tfile] + cmd if timed else cmd
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    start = time.perf_counter()
    try:
        with (open(stdin_path) if stdin_path else open(os.devnull)) as inp, open(log, "w") as out:
            p = subprocess.run(full, stdin=inp, stdout=out, stderr=subprocess.STDOUT, cwd=work,
                               env=env or dict(os.environ), timeout=timeout)
    except subprocess.TimeoutExpired:
        return Run(time.perf_counter() - start, None, "", f"timeout after {timeout} s")
    except OSError as e:
        return Run(None, None, "", str(e))
    secs = time.perf_counter() - start
    peak = None
    if timed and os.path.exists(tfile):
        with open(tfile) as f:
            m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", f.read())
        peak = int(m.group(1)) / 1024 if m else None
    else:
        after = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        peak = after / 1024 if after > before else None  # a lower bound when not the largest
    with open(log, errors="replace") as f:
        text = f.read()
    return Run(secs, peak, text, None if p.returncode == 0 else f"exit status {p.returncode}")


def objective(pattern, text):
    m = re.search(pattern, text, re.MULTILINE)
    return float(m.group(1)) if m else None


def zolma_env(work, memory):
    cnf = os.path.join(work, "ZOLMA.CNF")
    with open(cnf, "w") as f:
        f.write("ZOLMA configuration for the LP benchmark\n")
        f.write(f"MXMEMB=  {memory}\n")
    return dict(os.environ, ZOLMA_14_CNF_FILE=cnf, ZOLMA_14_HOME=work)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--n", type=int, default=1000, help="plants = markets (default 1000)")
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--memory", type=int, default=3072, help="zolma Workspace in megabytes")
    ap.add_argument("--keep", metavar="DIR", help="write models and logs into DIR and keep them")
    ap.add_argument("--timeout", type=float, default=3600.0, help="seconds per process")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--skip", nargs="*", default=[],
                    choices=["glpsol", "pulp", "clp", "generation"], help="rows to leave out")
    args = ap.parse_args()

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="zolma-lpbench-")
    os.makedirs(work, exist_ok=True)
    n = args.n
    cost, capacity, demand = tb.make_data(n, args.seed)
    solve_text = tb.zolma_text(n, cost, capacity, demand)
    files = {
        "transport.zm": solve_text,
        "transport_gen.zm": solve_text.replace("\nGO\n", "\nSTATS\n"),
        "transport_mps.zm": "TRACE\n1\n" + solve_text,
        "transport.mod": tb.glpk_text(n, cost, capacity, demand),
        "transport_pulp.py": pulp_text(n, args.seed, os.path.join(work, "pulp.lp")),
    }
    for name, text in files.items():
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
    env = zolma_env(work, args.memory)
    print(f"transportation LP {n} x {n} ({n * n} columns, {2 * n} rows), seed {args.seed};"
          f" files in {work}", flush=True)

    rows = []  # (label, Run, objective)
    try:
        z = run_measured([args.zolma], work, "zolma", os.path.join(work, "transport.zm"), env,
                         args.timeout)
        zobj = objective(r"^\s*Objective value:\s*(\S+)", z.out)
        zit = objective(r"^\s*Total solver iterations:\s*(\S+)", z.out)
        if not z.fail and not re.search(r"optimal solution found", z.out, re.IGNORECASE):
            z.fail = "not reported optimal"
        rows.append(("zolma (text to optimum)", z, zobj))

        gen = None
        if "generation" not in args.skip:
            gen = run_measured([args.zolma], work, "zolma_gen",
                               os.path.join(work, "transport_gen.zm"), env, args.timeout)
            rows.append(("zolma generation only (STATS)", gen, None))

        clp_solve = None
        if "clp" not in args.skip and shutil.which("clp"):
            mps_run = run_measured([args.zolma], work, "zolma_mps",
                                   os.path.join(work, "transport_mps.zm"), env, args.timeout)
            os.remove(os.path.join(work, "zolma_mps.log"))  # the trace listing is large
            mps = os.path.join(work, "ZOLMA.MPS")
            if mps_run.fail or not os.path.exists(mps):
                rows.append(("clp on zolma's MPS", Run(None, None, "", "no MPS file"), None))
            else:
                c = run_measured([shutil.which("clp"), mps, "-dualsimplex"], work, "clp",
                                 timeout=args.timeout)
                m = re.search(r"Optimal objective (\S+) - (\d+) iterations time (\S+)", c.out)
                cobj = float(m.group(1)) if m else None
                clp_solve = float(m.group(3)) if m else None
                if not c.fail and not m:
                    c.fail = "no optimal line"
                rows.append((f"clp -dualsimplex on its MPS ({m.group(2) if m else '?'} iters)",
                             c, cobj))
        elif "clp" not in args.skip:
            rows.append(("clp on zolma's MPS", Run(None, None, "", "clp not installed"), None))

        if "glpsol" not in args.skip and shutil.which("glpsol"):
            g = run_measured([shutil.which("glpsol"), "-m", "transport.mod"], work, "glpsol",
                             timeout=args.timeout)
            if not g.fail and "OPTIMAL LP SOLUTION FOUND" not in g.out:
                g.fail = "not reported optimal"
            rows.append(("glpsol", g, objective(r"^OBJECTIVE\s+(\S+)", g.out)))

        if "pulp" not in args.skip:
            py = find_pulp_python()
            if py:
                p = run_measured([py, "transport_pulp.py"], work, "pulp", timeout=args.timeout)
                if not p.fail and "STATUS Optimal" not in p.out:
                    p.fail = "not reported optimal"
                rows.append(("PuLP + CBC", p, objective(r"^OBJECTIVE\s+(\S+)", p.out)))
            else:
                print("PuLP is not importable here: its row is skipped")

        print(f"\n{'run':<44} {'wall s':>8} {'/zolma':>7} {'peak MB':>8} {'objective':>14}  check")
        for label, r, obj in rows:
            secs = "failed" if r.fail or r.secs is None else f"{r.secs:8.2f}"
            ratio = (f"{r.secs / z.secs:7.2f}" if not r.fail and not z.fail and r.secs and z.secs
                     else "      -")
            peak = f"{r.peak_mb:8.0f}" if r.peak_mb else "       -"
            o = f"{obj:14.10g}" if obj is not None else ""
            check = r.fail or ("" if obj is None else
                               "same objective" if tb.same(obj, zobj) else "DIFFERENT")
            print(f"{label:<44} {secs:>8} {ratio} {peak} {o:>14}  {check}")
        if zit is not None:
            print(f"\nzolma solver iterations: {zit:.0f}")
        if gen and not gen.fail and clp_solve is not None and not z.fail:
            bound = 2.0 * (gen.secs + clp_solve)
            print(f"goal: zolma {z.secs:.2f} s <= 2 x (generation {gen.secs:.2f} s + Clp's solve"
                  f" {clp_solve:.2f} s) = {bound:.2f} s: {'met' if z.secs <= bound else 'NOT met'}")
        pulp_row = [r for label, r, _ in rows if label == "PuLP + CBC"]
        if pulp_row and not pulp_row[0].fail and not z.fail:
            q = pulp_row[0].secs / 4.0
            print(f"goal: zolma {z.secs:.2f} s <= PuLP + CBC / 4 = {q:.2f} s:"
                  f" {'met' if z.secs <= q else 'NOT met'}")
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
