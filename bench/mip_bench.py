#!/usr/bin/env python3
"""Benchmark: zolma's integer solves beside Cbc's own program and PuLP with CBC.

Three families of seeded integer programs, each instance written from the same
data as a zolma command file and as a free MPS file (and, when PuLP is
importable, solved through PuLP's CBC):

  facility  capacitated facility location, m sites x n customers: open a site
            (binary, fixed cost), serve each customer's demand from open sites
            (fractions), within capacities;
  knapsack  multi-dimensional 0-1 knapsack, n items x m rows: weights 1..1000,
            capacities half the row sums, profits correlated with the weights;
  assign    generalized assignment, m agents x n jobs: each job to one agent,
            agent capacities 80% of an even share of the resource.

Each process runs whole (reading, generating, solving); the script measures its
wall-clock time, CPU time (user + system, from the child's resource usage: less
sensitive than wall time to other programs running on the machine) and peak memory
(maximum resident set), checks that the optimal objectives agree, and prints times,
ratios of CPU times (zolma / Cbc's program) and memory.
It is a benchmark, not a test.

    bench/mip_bench.py [--zolma PATH] [--cbc PATH] [--only NAME,...]
                       [--keep DIR] [--timeout S] [--seed K] [--no-pulp]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from transport_bench import Lcg  # noqa: E402  the generator the benchmarks share
PER_LINE = 20  # values per data line: zolma reads lines of at most 800 characters

# (name, family, first size, second size)
INSTANCES = [
    ("facility30x120", "facility", 30, 120),
    ("facility40x150", "facility", 40, 150),
    ("knapsack80x5", "knapsack", 80, 5),
    ("knapsack100x10", "knapsack", 100, 10),
    ("knapsack250x5", "knapsack", 250, 5),
    ("assign10x80", "assign", 10, 80),
    ("assign8x80", "assign", 8, 80),
]


# ---- The model of each family as rows over named columns -------------------------
# A model is (sense, objective {col: coef}, rows [(name, {col: coef}, type, rhs)],
# binaries [col], bounds {col: (lo, up)}); every column is >= 0.

def facility(m, n, rng):
    fixed = [5000 + rng.below(10000) for _ in range(m)]
    demand = [10 + rng.below(90) for _ in range(n)]
    cap = [int(3.0 * sum(demand) / m) + rng.below(200) for _ in range(m)]
    cost = [[1 + rng.below(100) for _ in range(n)] for _ in range(m)]
    obj = {f"Y{i}": fixed[i] for i in range(m)}
    obj.update({f"X{i}_{j}": cost[i][j] * demand[j] for i in range(m) for j in range(n)})
    rows = [(f"SERVE{j}", {f"X{i}_{j}": 1 for i in range(m)}, "E", 1) for j in range(n)]
    for i in range(m):
        r = {f"X{i}_{j}": demand[j] for j in range(n)}
        r[f"Y{i}"] = -cap[i]
        rows.append((f"CAP{i}", r, "L", 0))
    data = {"FIXED": fixed, "CAP": cap, "DEMAND": demand, "COST": cost}
    return ("MIN", obj, rows, [f"Y{i}" for i in range(m)], {}), data


def knapsack(n, m, rng):
    w = [[1 + rng.below(1000) for _ in range(n)] for _ in range(m)]
    cap = [sum(w[i]) // 2 for i in range(m)]
    profit = [sum(w[i][j] for i in range(m)) // m + rng.below(500) for j in range(n)]
    obj = {f"X{j}": profit[j] for j in range(n)}
    rows = [(f"ROW{i}", {f"X{j}": w[i][j] for j in range(n)}, "L", cap[i]) for i in range(m)]
    data = {"PROFIT": profit, "CAP": cap, "W": w}
    return ("MAX", obj, rows, [f"X{j}" for j in range(n)], {}), data


def assign(m, n, rng):
    r = [[5 + rng.below(21) for _ in range(n)] for _ in range(m)]
    cost = [[10 + rng.below(41) for _ in range(n)] for _ in range(m)]
    cap = [int(0.8 * sum(r[i]) / m) for i in range(m)]
    obj = {f"X{i}_{j}": cost[i][j] for i in range(m) for j in range(n)}
    rows = [(f"JOB{j}", {f"X{i}_{j}": 1 for i in range(m)}, "E", 1) for j in range(n)]
    rows += [(f"CAP{i}", {f"X{i}_{j}": r[i][j] for j in range(n)}, "L", cap[i])
             for i in range(m)]
    data = {"COST": cost, "R": r, "CAP": cap}
    return ("MIN", obj, rows, list(obj), {}), data


def wrapped(values, indent="    "):
    items = [str(v) for v in values]
    return "\n".join(indent + " ".join(items[i:i + PER_LINE])
                     for i in range(0, len(items), PER_LINE))


def zolma_text(family, a, b, data):
    """The instance in zolma's own form: sets, data, objective and rows."""
    flat = lambda t: [v for row in t for v in row]
    if family == "facility":
        body = [
            "SETS:", "  SITES: FIXED, CAP, OPEN;", "  CUSTOMERS: DEMAND;",
            "  LINKS( SITES, CUSTOMERS): COST, SERVE;", "ENDSETS", "DATA:",
            f"  SITES = S1..S{a};", f"  CUSTOMERS = C1..C{b};",
            "  FIXED =", wrapped(data["FIXED"]) + ";", "  CAP =", wrapped(data["CAP"]) + ";",
            "  DEMAND =", wrapped(data["DEMAND"]) + ";",
            "  COST =", wrapped(flat(data["COST"])) + ";", "ENDDATA",
            "MIN = @SUM( SITES( I): FIXED( I) * OPEN( I)) +",
            "  @SUM( LINKS( I, J): COST( I, J) * DEMAND( J) * SERVE( I, J));",
            "@FOR( CUSTOMERS( J): @SUM( SITES( I): SERVE( I, J)) = 1);",
            "@FOR( SITES( I): @SUM( CUSTOMERS( J): DEMAND( J) * SERVE( I, J)) <= CAP( I) * OPEN( I));",
            "@FOR( SITES( I): @BIN( OPEN( I)));"]
    elif family == "knapsack":
        body = [
            "SETS:", "  ITEMS: PROFIT, TAKE;", "  ROWS: CAP;", "  USE( ROWS, ITEMS): W;",
            "ENDSETS", "DATA:", f"  ITEMS = I1..I{a};", f"  ROWS = R1..R{b};",
            "  PROFIT =", wrapped(data["PROFIT"]) + ";", "  CAP =", wrapped(data["CAP"]) + ";",
            "  W =", wrapped(flat(data["W"])) + ";", "ENDDATA",
            "MAX = @SUM( ITEMS( J): PROFIT( J) * TAKE( J));",
            "@FOR( ROWS( I): @SUM( ITEMS( J): W( I, J) * TAKE( J)) <= CAP( I));",
            "@FOR( ITEMS( J): @BIN( TAKE( J)));"]
    else:
        body = [
            "SETS:", "  AGENTS: CAP;", "  JOBS;", "  PAIRS( AGENTS, JOBS): COST, R, X;",
            "ENDSETS", "DATA:", f"  AGENTS = A1..A{a};", f"  JOBS = J1..J{b};",
            "  CAP =", wrapped(data["CAP"]) + ";", "  COST =", wrapped(flat(data["COST"])) + ";",
            "  R =", wrapped(flat(data["R"])) + ";", "ENDDATA",
            "MIN = @SUM( PAIRS: COST * X);",
            "@FOR( JOBS( J): @SUM( AGENTS( I): X( I, J)) = 1);",
            "@FOR( AGENTS( I): @SUM( JOBS( J): R( I, J) * X( I, J)) <= CAP( I));",
            "@FOR( PAIRS: @BIN( X));"]
    return "\n".join(["TERSE", "MODEL:"] + body + ["END", "GO", "QUIT", ""])


def mps_text(name, model):
    """The instance as a fixed-format MPS file; a maximisation is written as the minimisation
    of the negated objective (the runners turn the sign back)."""
    sense, obj, rows, binaries, _ = model
    sign = -1 if sense == "MAX" else 1  # written as a minimisation
    cols = {}
    for c, v in obj.items():
        cols.setdefault(c, []).append(("OBJ", sign * v))
    for rname, coefs, _, _ in rows:
        for c, v in coefs.items():
            cols.setdefault(c, []).append((rname, v))
    binset = set(binaries)
    field = lambda t, n1, n2="", v="": f" {t:<2} {n1:<8}  {n2:<8}  {v}".rstrip()
    out = [f"NAME          {name}", "ROWS", field("N", "OBJ")]
    out += [field(t, rname) for rname, _, t, _ in rows]
    out.append("COLUMNS")
    marker = False
    for c, entries in cols.items():
        if (c in binset) != marker:
            marker = not marker
            out.append(field("", f"M{len(out)}", "'MARKER'", "") +
                       f"{'':12}'{'INTORG' if marker else 'INTEND'}'")
        out += [field("", c, r, f"{v:>12}") for r, v in entries]
    if marker:
        out.append(field("", f"M{len(out)}", "'MARKER'") + f"{'':15}'INTEND'")
    out.append("RHS")
    out += [field("", "RHS", rname, f"{rhs:>12}") for rname, _, _, rhs in rows if rhs != 0]
    out.append("BOUNDS")
    out += [field("UP", "BND", c, f"{1:>12}") for c in cols if c in binset]
    out.append("ENDATA")
    return "\n".join(out) + "\n"


def pulp_text(name, mps_path):
    """A PuLP script that reads the MPS file and solves it with PuLP's CBC."""
    return "\n".join([
        "import pulp",
        f"_, prob = pulp.LpProblem.fromMPS({mps_path!r})",
        "prob.solve(pulp.PULP_CBC_CMD(msg=False))",
        "print('STATUS', pulp.LpStatus[prob.status])",
        "print('OBJECTIVE %.15g' % pulp.value(prob.objective))", ""])


# ---- Running ----------------------------------------------------------------------

def run_measured(cmd, stdin_path, log_path, env, timeout):
    """Runs one process; returns ((wall seconds, CPU seconds), peak MB, output, failure text
    or None)."""
    start = time.perf_counter()
    with open(stdin_path) if stdin_path else open(os.devnull) as inp, \
            open(log_path, "w") as log:
        try:
            p = subprocess.Popen(cmd, stdin=inp, stdout=log, stderr=subprocess.STDOUT, env=env)
        except OSError as e:
            return None, None, "", str(e)
        deadline = start + timeout
        while True:
            pid, status, usage = os.wait4(p.pid, os.WNOHANG)
            if pid:
                break
            if time.perf_counter() > deadline:
                p.kill()
                _, _, usage = os.wait4(p.pid, 0)
                return ((time.perf_counter() - start, usage.ru_utime + usage.ru_stime), None, "",
                        f"timeout after {timeout:g} s")
            time.sleep(0.02)
    seconds = (time.perf_counter() - start, usage.ru_utime + usage.ru_stime)
    with open(log_path, errors="replace") as f:
        out = f.read()
    code = os.waitstatus_to_exitcode(status)
    return seconds, usage.ru_maxrss / 1024.0, out, None if code == 0 else f"exit status {code}"


def objective(pattern, text):
    m = re.search(pattern, text, re.MULTILINE)
    return float(m.group(1)) if m else None


def run_zolma(args, work, name):
    env = dict(os.environ, ZOLMA_14_HOME=work)
    secs, mem, out, fail = run_measured([args.zolma], os.path.join(work, name + ".zm"),
                                        os.path.join(work, name + ".zolma.log"), env,
                                        args.timeout)
    obj = objective(r"^\s*Objective value:\s*(\S+)", out)
    if fail is None and not re.search(r"Global optimal solution found", out):
        fail = "not reported optimal"
    return secs, mem, obj, fail


def run_cbc(args, work, name):
    mps = os.path.join(work, name + ".mps")
    secs, mem, out, fail = run_measured([args.cbc, mps, "solve", "quit"], None,
                                        os.path.join(work, name + ".cbc.log"),
                                        dict(os.environ), args.timeout)
    obj = objective(r"^Objective value:\s*(\S+)", out)
    if obj is not None and name.startswith("knapsack"):
        obj = -obj  # the maximisation was written negated
    if fail is None and "Optimal solution found" not in out:
        fail = "not reported optimal"
    return secs, mem, obj, fail


def run_pulp(args, work, name):
    script = os.path.join(work, name + ".pulp.py")
    with open(script, "w") as f:
        f.write(pulp_text(name, os.path.join(work, name + ".mps")))
    secs, mem, out, fail = run_measured([sys.executable, script], None,
                                        os.path.join(work, name + ".pulp.log"),
                                        dict(os.environ), args.timeout)
    obj = objective(r"^OBJECTIVE\s+(\S+)", out)
    if obj is not None and name.startswith("knapsack"):
        obj = -obj
    if fail is None and "STATUS Optimal" not in out:
        fail = "not reported optimal"
    return secs, mem, obj, fail


def same(a, b):
    return a is not None and b is not None and abs(a - b) <= 1e-6 * max(1.0, abs(a), abs(b))


def fmt(result):
    secs, mem, _, fail = result
    if fail:
        return f"{'failed':>8} {'':>8} {'':>6}"
    return f"{secs[0]:8.2f} {secs[1]:8.2f} {mem:6.0f}"


NO_PULP = f"{'-':>8} {'':>8} {'':>6}"


def pulp_available():
    return subprocess.run([sys.executable, "-c", "import pulp"],
                          capture_output=True).returncode == 0


def write_instance(work, name, family, a, b, seed):
    rng = Lcg(seed * 1000003 + sum(map(ord, family)) * 1009 + a * 101 + b)
    make = {"facility": facility, "knapsack": knapsack, "assign": assign}[family]
    model, data = make(a, b, rng)
    with open(os.path.join(work, name + ".zm"), "w") as f:
        f.write(zolma_text(family, a, b, data))
    with open(os.path.join(work, name + ".mps"), "w") as f:
        f.write(mps_text(name, model))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--cbc", default=shutil.which("cbc") or "cbc")
    ap.add_argument("--only", help="comma-separated instance names (default: all)")
    ap.add_argument("--keep", metavar="DIR", help="write models and logs into DIR and keep them")
    ap.add_argument("--timeout", type=float, default=600.0, help="seconds per process")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--no-pulp", action="store_true", help="skip PuLP even when importable")
    args = ap.parse_args()

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="zolma-mip-")
    os.makedirs(work, exist_ok=True)
    chosen = [i for i in INSTANCES if not args.only or i[0] in args.only.split(",")]
    use_pulp = not args.no_pulp and pulp_available()
    print(f"MIP families, seed {args.seed}; files and logs in {work}")
    if not use_pulp:
        print("PuLP is not importable here (or --no-pulp): its column is skipped")
    print(f"{'instance':>15} {'zolma s':>8} {'cpu s':>8} {'MB':>6} {'cbc s':>8} {'cpu s':>8}"
          f" {'MB':>6} {'pulp s':>8} {'cpu s':>8} {'MB':>6} {'z/cbc':>6} {'objective':>14}"
          "  check")
    bad = 0
    try:
        for name, family, a, b in chosen:
            write_instance(work, name, family, a, b, args.seed)
            z = run_zolma(args, work, name)
            c = run_cbc(args, work, name)
            p = run_pulp(args, work, name) if use_pulp else (None, None, None, "-")
            ratio = (f"{z[0][1] / c[0][1]:6.2f}" if not z[3] and not c[3] and c[0][1] > 0
                     else "     -")
            notes = [f"{who}: {r[3]}" for who, r in (("zolma", z), ("cbc", c), ("pulp", p))
                     if r[3] and r[3] != "-"]
            if not notes:
                notes = ["same objective" if same(z[2], c[2]) else f"DIFFERENT: zolma {z[2]}"]
                if use_pulp and not same(p[2], c[2]):
                    notes.append(f"DIFFERENT: pulp {p[2]}")
            if notes != ["same objective"]:
                bad += 1
            obj = c[2] if c[2] is not None else z[2]
            print(f"{name:>15} {fmt(z)} {fmt(c)} {fmt(p) if use_pulp else NO_PULP}"
                  f" {ratio} {'' if obj is None else f'{obj:14.10g}':>14}  {'; '.join(notes)}",
                  flush=True)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
