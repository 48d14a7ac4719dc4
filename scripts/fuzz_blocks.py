#!/usr/bin/env python3
"""Branch-and-price run: random block-structured integer and mixed models solved by
zolma with BNPBLK set, their answers checked against Cbc's program on the MPS file
zolma writes of the same model (SMPS), against glpsol on an LP file written here from
the model itself, and against enumeration for small integer boxes.

Each model has k blocks of columns and rows, a few linking rows (inequalities and
equalities) over the blocks' columns and some master columns of their own. Families,
all from one seed so that case N is the same on every run:
  user   blocks given by @BLOCKROW (BNPBLK 1) with labels of any value: small, huge
         (up to 2147483640), repeated (two blocks under one label), 0 (linking), rows
         left without a label, a row labelled twice, a block split over two labels
  auto   the same models with blocks found by zolma (BNPBLK -1 from the row names, or
         a block count 2 to 6), @BLOCKROW given or not
  bad    labels zolma must refuse (negative, fractional, beyond 2147483640): the run
         reports message 358 and claims no solution
  hard   blocks that do not solve: infeasible blocks, blocks with an unbounded column
         (the model unbounded or not), empty blocks (rows whose columns are fixed or
         that hold no column), knapsack rows of huge capacity
  time   generalized assignment and bin packing with blocks, large enough to need
         the time limit (TIMLIM 1 to 3): the run keeps it in CPU seconds (with a
         margin), and what it reports is never better than the optimum

A status that differs from the reference, an objective that differs from the
reference optimum (a "Global optimal" claim must be the optimum), printed values that
break a row or bound, a run that dies of a signal, outlives its CPU time, passes the
memory bound (its peak resident size, default 1024 MB: these models are small), or
prints an internal failure, is a finding.

    scripts/fuzz_blocks.py [--zolma build/src/zolma] [--count 1000] [--seed 1]
                           [--jobs 4] [--timeout 30] [--keep DIR] [--only N ...]
                           [--family user|auto|bad|hard|time ...] [--max-rss MB]

Findings are kept in DIR (default build/fuzz-blocks/) as case-N/ (model.zm, the
script zolma ran, model.mps, model.lp, output). A run that outlives its time is run
again with four times as long; one that then ends counts as slow, not as a finding.
Exit status 1 on a finding.
"""
import argparse
import concurrent.futures
import itertools
import math
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import run_env

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INF = math.inf
FAMILIES = ("user", "auto", "bad", "hard", "time")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|AddressSanitizer:DEADLYSIGNAL")
UNEXPECTED = re.compile(r"An unexpected error occurred|Assertion .* failed|std::bad_alloc|"
                        r"terminate called")
STATUS_LINES = (("  Global optimal solution found.", "opt"),
                ("  Local optimal solution found.", "local"),
                ("  Feasible solution found.", "feas"),
                ("  No feasible solution found.", "inf"),
                ("  Model is unbounded", "unb"))
ENUMERATION_LIMIT = 40000
REFERENCE_SECONDS = 60
TIME_REFERENCE_SECONDS = 20  # the time family's models: a reference is not always had
INFEASIBLE_ERRORS = {72}   # the structural analysis proves the model infeasible
BLOCKROW_ERROR = 358       # "Improper use of @BLOCKROW( BLOCKID, ROWNAME) function."
NO_PARTITION = 359        # " Unable to find a block partitioning. "
LARGEST_LABEL = 2147483640
# The time limit holds when the run's CPU time stays within this factor of TIMLIM plus
# the seconds of compiling, generating and writing around the solve.
TIME_FACTOR, TIME_MARGIN = 1.5, 3.0


class Model:
    """Columns (lo, hi, kind "C", "I" or "B"), rows (coefs dict, sense, rhs, name, labels),
    an objective; the blocks' settings."""

    def __init__(self):
        self.lo, self.hi, self.kind = [], [], []
        self.rows = []        # dicts: coefs {col: a}, sense, rhs, name, labels [..]
        self.obj = []
        self.sense = "MIN"
        self.bnpblk = 1
        self.timlim = 0
        self.bad_label = False  # a label zolma must refuse

    @property
    def n(self):
        return len(self.lo)

    def column(self, kind, lo, hi):
        self.kind.append(kind)
        self.lo.append(lo)
        self.hi.append(hi)
        return self.n - 1


def random_column(rng, m, hard):
    r = rng.random()
    if r < 0.5:
        return m.column("B", 0, 1)
    if r < 0.8:
        lo = rng.choice([0, 0, -2, 1])
        return m.column("I", lo, lo + rng.randint(0, 5))
    if hard and r < 0.86:
        return m.column(rng.choice("CI"), 0, INF)  # a block column without an upper bound
    lo = rng.choice([0, 0, -3])
    return m.column("C", lo, lo + rng.choice([1, 2.5, 10]))


def random_row(rng, cols, name, hard):
    size = rng.randint(min(2, len(cols)), len(cols)) if rng.random() < 0.9 else 1
    coefs = {j: rng.choice([-3, -2, -1, 1, 1, 2, 3, 4, 5]) for j in rng.sample(cols, size)}
    act_lo = sum(min(0, a) for a in coefs.values())
    act_hi = sum(max(0, a) * 3 for a in coefs.values())
    sense = rng.choice(["<=", "<=", ">=", "="])
    rhs = rng.randint(int(act_lo), int(act_hi) + 1) + rng.choice([0, 0, 0, 0.5])
    if hard and rng.random() < 0.15:
        sense, rhs = ">=", act_hi * 4 + 7  # no point of the block keeps it
    return {"coefs": coefs, "sense": sense, "rhs": rhs, "name": name, "labels": []}


def knapsack_row(rng, cols, m, name, huge):
    for j in cols:
        m.kind[j], m.lo[j], m.hi[j] = "B", 0, 1
    coefs = {j: rng.randint(1, 20) * (1000 if huge else 1) for j in cols}
    cap = rng.randint(1, max(1, sum(coefs.values())))
    if huge and rng.random() < 0.5:
        cap = rng.choice([10 ** 8, 999999999, 5 * 10 ** 7 + 3])
    return {"coefs": coefs, "sense": "<=", "rhs": cap, "name": name, "labels": []}


def block_model(rng, family):
    """k blocks of columns and rows, linking rows over them, master columns."""
    m = Model()
    hard = family == "hard"
    k = rng.randint(1, 5)
    blocks = []  # per block: (columns, rows)
    for b in range(k):
        cols = [random_column(rng, m, hard) for _ in range(rng.randint(2, 6))]
        rows = []
        if rng.random() < 0.25:
            rows.append(knapsack_row(rng, cols, m, "K%d" % (b + 1), hard and rng.random() < 0.5))
        for r in range(rng.randint(0 if rows else 1, 2)):
            rows.append(random_row(rng, cols, "B%d_%d" % (b + 1, r + 1), hard))
        if hard and rng.random() < 0.2:
            # An empty block: a row over a column fixed by its bounds, or over no column.
            j = m.column("I", 2, 2)
            cols.append(j)
            rows.append({"coefs": {j: 1}, "sense": ">=", "rhs": 1, "name": "E%d" % (b + 1),
                         "labels": []})
        if hard and rng.random() < 0.15:
            # A row that holds no column (zero coefficients), kept or broken by its constant.
            rows.append({"coefs": {rng.choice(cols): 0}, "sense": ">=",
                         "rhs": rng.choice([-1, -1, 0, 1]), "name": "Z%d" % (b + 1), "labels": []})
        blocks.append((cols, rows))
        m.rows += rows
    master = []
    for _ in range(rng.randint(0, 2)):
        kind = rng.choice("CIB")
        lo, hi = (0, 1) if kind == "B" else (rng.choice([0, -1]), rng.choice([1, 4, INF]))
        master.append(m.column(kind, lo, hi))
    everything = [j for cols, _ in blocks for j in cols] + master
    for r in range(rng.randint(0 if k > 1 else 1, 3)):
        cols = rng.sample(everything, rng.randint(1, min(len(everything), 8)))
        row = random_row(rng, cols, "L%d" % (r + 1), False)
        if rng.random() < 0.3:
            row["sense"] = "="
        m.rows.append(row)
    m.obj = [rng.randint(-6, 8) for _ in range(m.n)]
    m.sense = rng.choice(["MIN", "MIN", "MAX"])
    if hard and rng.random() < 0.3:
        # A column that improves the objective without end, within a block or the master.
        j = rng.choice(everything)
        if m.hi[j] == INF:
            m.obj[j] = -5 if m.sense == "MIN" else 5
    return m, blocks


def label_blocks(rng, m, blocks, family):
    """@BLOCKROW labels on the block rows."""
    used = set()
    for cols, rows in blocks:
        r = rng.random()
        if r < 0.35:
            label = rng.randint(1, 6)
        elif r < 0.55:
            label = rng.choice([LARGEST_LABEL, 10 ** 9, 2 ** 31 - 8, 123456789, 1e9])
        elif r < 0.65 and used:
            label = rng.choice(sorted(used))  # two blocks under one label
        elif r < 0.72:
            label = 0  # the block's rows link
        elif r < 0.78:
            label = None  # no @BLOCKROW: the rows link
        else:
            label = rng.randint(7, 1000)
        if label is not None:
            used.add(label)
        for row in rows:
            if label is None:
                continue
            row["labels"] = [label]
            if rng.random() < 0.1:
                row["labels"] = []  # one row of the block left out
            elif rng.random() < 0.08:
                row["labels"].append(rng.randint(1, 9))  # labelled twice: the last holds
    for row in m.rows:
        if row["name"].startswith("L") and rng.random() < 0.1:
            row["labels"] = [rng.choice([0, 1])]
    if family == "bad":
        row = rng.choice(m.rows)
        row["labels"].append(rng.choice([-1, -1e9, 2.5, 3e9, LARGEST_LABEL + 1, 1e-3 + 4]))
        m.bad_label = True


def time_model(rng):
    """A generalized assignment or bin packing large enough to need its time limit."""
    m = Model()
    if rng.random() < 0.5:
        agents, jobs = rng.randint(5, 10), rng.randint(25, 60)
        x = [[m.column("B", 0, 1) for _ in range(jobs)] for _ in range(agents)]
        w = [[rng.randint(5, 25) for _ in range(jobs)] for _ in range(agents)]
        for i in range(agents):
            cap = int(0.8 * sum(w[i]) / agents) + rng.randint(0, 5)
            m.rows.append({"coefs": {x[i][j]: w[i][j] for j in range(jobs)}, "sense": "<=",
                           "rhs": cap, "name": "CAP%d" % (i + 1), "labels": [i + 1]})
        for j in range(jobs):
            m.rows.append({"coefs": {x[i][j]: 1 for i in range(agents)}, "sense": "=",
                           "rhs": 1, "name": "ONE%d" % (j + 1), "labels": []})
        m.obj = [rng.randint(10, 50) for _ in range(m.n)]
    else:
        items = rng.randint(15, 35)
        size = [rng.randint(20, 60) for _ in range(items)]
        cap = 100
        bins = max(2, int(sum(size) / cap * 1.3) + 1)
        y = [m.column("B", 0, 1) for _ in range(bins)]
        x = [[m.column("B", 0, 1) for _ in range(items)] for _ in range(bins)]
        for b in range(bins):
            coefs = {x[b][i]: size[i] for i in range(items)}
            coefs[y[b]] = -cap
            m.rows.append({"coefs": coefs, "sense": "<=", "rhs": 0, "name": "BIN%d" % (b + 1),
                           "labels": [b + 1]})
        for i in range(items):
            m.rows.append({"coefs": {x[b][i]: 1 for b in range(bins)}, "sense": "=", "rhs": 1,
                           "name": "PACK%d" % (i + 1), "labels": []})
        m.obj = [1] * bins + [0] * (bins * items)
    m.bnpblk = rng.choice([1, 1, -1, 4])
    m.timlim = rng.randint(1, 3)
    return m


def make_case(seed, index, families):
    rng = random.Random(seed * 1000003 + index)
    family = families[index % len(families)]
    if family == "time":
        return family, time_model(rng)
    m, blocks = block_model(rng, family)
    if family in ("user", "bad", "hard") or rng.random() < 0.3:
        label_blocks(rng, m, blocks, family)
    if family == "auto":
        m.bnpblk = rng.choice([-1, -1, 2, 3, 4, 6, 1])
    elif family == "hard":
        m.bnpblk = rng.choice([1, 1, -1, 3])
    if rng.random() < 0.1:
        m.timlim = rng.randint(1, 5)
    return family, m


def number(v):
    if v == INF:
        return "1E30"
    if v == -INF:
        return "-1E30"
    return repr(int(v)) if float(v).is_integer() and abs(v) < 1e15 else repr(v)


def wrapped(terms, width=200):
    lines, line = [], ""
    for t in terms:
        if line and len(line) + len(t) + 3 > width:
            lines.append(line + " +")
            line = t
        else:
            line = t if not line else line + " + " + t
    lines.append(line or "0")
    return "\n".join(lines)


def zolma_model(m):
    names = ["X%d" % (j + 1) for j in range(m.n)]
    out = ["MODEL:", "%s = %s;" % (m.sense, wrapped(["%d * %s" % (c, x) for c, x in zip(m.obj, names)]))]
    for row in m.rows:
        lhs = wrapped(["%d * %s" % (a, names[j]) for j, a in sorted(row["coefs"].items())])
        out.append("[%s] %s %s %s;" % (row["name"], lhs, row["sense"], number(row["rhs"])))
    for j, x in enumerate(names):
        lo, hi, k = m.lo[j], m.hi[j], m.kind[j]
        if k == "B":
            out.append("@BIN( %s);" % x)
            continue
        if not (lo == 0 and hi == INF):
            out.append("@BND( %s, %s, %s);" % (number(lo), x, number(hi)))
        if k == "I":
            out.append("@GIN( %s);" % x)
    for row in m.rows:
        for label in row["labels"]:
            out.append("@BLOCKROW( %s, %s);" % (number(label), row["name"]))
    out.append("END")
    return "\n".join(out) + "\n"


def zolma_script(m):
    lines = ["TAKE model.zm", "SET BNPBLK %d" % m.bnpblk]
    if m.timlim:
        lines.append("SET TIMLIM %d" % m.timlim)
    lines += ["GO", "SMPS model.mps", "QUIT", ""]
    return "\n".join(lines)


def lp_text(m, objective=True):
    """The model in CPLEX LP format for glpsol."""
    names = ["x%d" % (j + 1) for j in range(m.n)]

    def terms(coefs):
        s = " ".join("%+d %s" % (c, names[j]) for j, c in sorted(coefs.items()) if c)
        return s or "0 %s" % names[0]

    out = ["Minimize" if m.sense == "MIN" else "Maximize"]
    out.append(" obj: " + (terms(dict(enumerate(m.obj))) if objective else "0 %s" % names[0]))
    out.append("Subject To")
    for i, row in enumerate(m.rows):
        out.append(" r%d: %s %s %s" % (i + 1, terms(row["coefs"]), row["sense"], number(row["rhs"])))
    out.append("Bounds")
    for j, x in enumerate(names):
        lo, hi = m.lo[j], m.hi[j]
        out.append(" %s <= %s <= %s" % ("-inf" if lo == -INF else number(lo), x,
                                         "+inf" if hi == INF else number(hi)))
    ints = [x for x, k in zip(names, m.kind) if k != "C"]
    if ints:
        out += ["General", " " + " ".join(ints)]
    out.append("End")
    return "\n".join(out) + "\n"


def glpsol(m, folder, objective=True):
    path = os.path.join(folder, "model.lp" if objective else "feasibility.lp")
    with open(path, "w") as f:
        f.write(lp_text(m, objective))
    try:
        run = subprocess.run(["glpsol", "--lp", path, "-o", path + ".out"], capture_output=True,
                             text=True, timeout=REFERENCE_SECONDS)
    except subprocess.TimeoutExpired:
        return ("unknown", None)
    log = run.stdout
    if re.search(r"(LP|PROBLEM) HAS NO PRIMAL FEASIBLE SOLUTION|NO INTEGER FEASIBLE", log):
        return ("inf", None)
    if re.search(r"(LP|PROBLEM) HAS UNBOUNDED (PRIMAL )?SOLUTION|HAS NO DUAL FEASIBLE", log):
        if any(k != "C" for k in m.kind):
            feasible = glpsol(m, folder, objective=False)[0]
            return ("unb", None) if feasible == "opt" else (feasible, None)
        return ("unb", None)
    if "OPTIMAL" in log and "SOLUTION FOUND" in log:
        with open(path + ".out") as f:
            found = re.search(r"^Objective:\s+\w+ = (\S+)", f.read(), re.M)
        return ("opt", float(found.group(1)) if found else 0.0)
    return ("unknown", None)


def cbc(m, folder):
    """Cbc's program on the MPS file zolma wrote: (status, objective) in the model's sense
    as far as Cbc tells; None without a file. Debian's Cbc skips an OBJSENSE section:
    it is taken out of a copy and the sense given on the command line."""
    written = os.path.join(folder, "model.mps")
    if not os.path.exists(written):
        return None
    with open(written) as f:
        text = re.sub(r"^OBJSENSE\n\s+MAX\w*\n", "", f.read(), flags=re.M)
    path = os.path.join(folder, "cbc.mps")
    with open(path, "w") as f:
        f.write(text)
    sense = ["-max"] if m.sense == "MAX" else []
    try:
        seconds = TIME_REFERENCE_SECONDS if m.timlim else REFERENCE_SECONDS
        run = subprocess.run(["cbc", path] + sense + ["-sec", str(seconds), "-solve", "-quit"],
                             capture_output=True, text=True, timeout=REFERENCE_SECONDS + 30)
    except subprocess.TimeoutExpired:
        return ("unknown", None)
    log = run.stdout
    if "Result - Optimal solution found" in log:
        found = re.search(r"^Objective value:\s+(\S+)", log, re.M)
        return ("opt", float(found.group(1))) if found else ("unknown", None)
    if "Result - Problem proven infeasible" in log or "Problem is infeasible" in log:
        return ("inf", None)
    if "unbounded" in log.lower():
        return ("unbounded relaxation", None)
    return ("unknown", None)


def row_holds(row, x, tol):
    a = sum(c * x[j] for j, c in row["coefs"].items())
    t = tol * max([1.0, abs(row["rhs"])] + [abs(c * x[j]) for j, c in row["coefs"].items()])
    s, rhs = row["sense"], row["rhs"]
    return a <= rhs + t if s == "<=" else a >= rhs - t if s == ">=" else abs(a - rhs) <= t


def enumerate_integers(m):
    """The optimum of a pure integer model with small finite bounds, or None."""
    if any(k == "C" for k in m.kind) or any(math.isinf(b) for b in m.lo + m.hi):
        return None
    ranges = [range(math.ceil(lo), math.floor(hi) + 1) for lo, hi in zip(m.lo, m.hi)]
    if math.prod(len(r) for r in ranges) > ENUMERATION_LIMIT:
        return None
    best = None
    for x in itertools.product(*ranges):
        if all(row_holds(row, x, 0.0) for row in m.rows):
            v = sum(c * xi for c, xi in zip(m.obj, x))
            if best is None or (v < best if m.sense == "MIN" else v > best):
                best = v
    return ("inf", None) if best is None else ("opt", float(best))


def read_zolma(output):
    status = None
    for line, name in STATUS_LINES:
        if line in output:
            status = name
            break
    if status is None and re.search(r"infeasible or unbounded", output, re.I):
        status = "inforunb"
    error = re.search(r"\[Error Code:\s+(\d+)\]", output)
    if status is None and error:
        status = "error %s" % error.group(1)
    found = re.search(r"^  Objective value:\s+(\S+)", output, re.M)
    objective = float(found.group(1)) if found else None
    values = {}
    for name, value in re.findall(r"^\s+(X\d+)\s+(-?[\d.]+(?:E[-+]\d+)?)\b", output, re.M):
        values.setdefault(name, float(value))
    return status, objective, values, error.group(1) if error else None


def same(a, b):
    return abs(a - b) <= 1e-5 * max(1.0, abs(a), abs(b))


def reference_of(m, folder):
    """The reference answer: enumeration, else Cbc's program on zolma's MPS file, else
    glpsol on the model written here (also when Cbc cannot tell an unbounded relaxation
    from an unbounded model)."""
    ref = enumerate_integers(m)
    if ref:
        return ref, "enumeration"
    ref = cbc(m, folder)
    if ref and ref[0] in ("opt", "inf"):
        return ref, "cbc"
    ref = glpsol(m, folder)
    return ref, "glpsol"


def judge(m, output, folder):
    """(verdict, detail): verdict ok, weak or wrong."""
    status, objective, values, error = read_zolma(output)
    if m.bad_label:
        if error == str(BLOCKROW_ERROR) and status not in ("opt", "feas", "inf", "unb"):
            return "ok", ""
        return "wrong", "a refused label gave %s (error %s)" % (status, error)
    if error == str(BLOCKROW_ERROR):
        return "wrong", "a valid label refused"
    if error == str(NO_PARTITION) and m.bnpblk >= 2:
        return "weak", "no block partitioning found"
    if status in ("opt", "feas", "local"):
        x = [values.get("X%d" % (j + 1), 0.0) for j in range(m.n)]
        for j, v in enumerate(x):
            tol = 1e-5 * max(1.0, abs(v))
            if v < m.lo[j] - tol or v > m.hi[j] + tol:
                return "wrong", "X%d = %g outside [%g, %g]" % (j + 1, v, m.lo[j], m.hi[j])
            if m.kind[j] != "C" and abs(v - round(v)) > 1e-5:
                return "wrong", "X%d = %g not integral" % (j + 1, v)
        for row in m.rows:
            if not row_holds(row, x, 1e-6):
                return "wrong", "row %s violated" % row["name"]
        if objective is not None:
            value = sum(c * xi for c, xi in zip(m.obj, x))
            if not same(value, objective):
                return "wrong", "objective %g, the values printed give %g" % (objective, value)
    (want, value), source = reference_of(m, folder)
    verdict, detail = against(m, status, objective, error, want, value, source)
    if verdict == "wrong" and source == "cbc":
        # Cbc's program takes some unbounded integer models for infeasible: glpsol on
        # the model written here decides.
        (want, value) = glpsol(m, folder)
        if against(m, status, objective, error, want, value, "glpsol")[0] == "ok":
            return "weak", "Cbc's program differs (%s), glpsol agrees" % detail
    return verdict, detail


def against(m, status, objective, error, want, value, source):
    """(verdict, detail) of zolma's status and objective against a reference."""
    if want == "unknown":
        return "weak", "no reference"
    if status == "feas" and want == "opt" and objective is not None:
        # Stopped by a limit: what it found is no better than the optimum.
        better = objective < value if m.sense == "MIN" else objective > value
        if better and not same(objective, value):
            return "wrong", "feasible %g beats the optimum %g (%s)" % (objective, value, source)
        if m.timlim:
            return "ok", ""
        return "weak", "feasible %g, %s optimal %g" % (objective, source, value)
    if m.timlim and (status is None or status.startswith("error")):
        return "ok", "stopped without a solution: %s" % status
    if want == "opt":
        if status == "opt" and objective is not None and same(objective, value):
            return "ok", ""
        return "wrong", "zolma %s %s, %s optimal %g" % (status, objective, source, value)
    if status == want:
        return "ok", ""
    if want == "inf" and error and int(error) in INFEASIBLE_ERRORS:
        return "ok", ""
    if status == "inforunb":
        return "weak", "infeasible or unbounded, %s %s" % (source, want)
    return "wrong", "zolma %s %s, %s %s" % (status, objective, source, want)


def run_zolma(args, folder, script, timeout):
    """Runs zolma in folder: (return code or None on a hang, output, CPU seconds, peak
    resident megabytes)."""
    env = run_env.run_environment(folder, args.mxmemb)
    whole = max(1, int(timeout + 0.5))

    def limits():
        resource.setrlimit(resource.RLIMIT_CPU, (whole, whole + 5))
        if args.max_as > 0:
            size = args.max_as * 1024 * 1024
            resource.setrlimit(resource.RLIMIT_AS, (size, size))

    with open(os.path.join(folder, "output"), "w+") as out:
        p = subprocess.Popen([args.zolma], stdin=subprocess.PIPE, stdout=out, stderr=subprocess.STDOUT,
                             cwd=folder, env=env, preexec_fn=limits)
        timer = threading.Timer(run_env.WALL_FACTOR * timeout, p.kill)
        timer.start()
        try:
            p.stdin.write(script.encode())
            p.stdin.close()
        except BrokenPipeError:
            pass
        _, code, usage = os.wait4(p.pid, 0)
        timer.cancel()
        p.returncode = os.waitstatus_to_exitcode(code)
        out.seek(0)
        output = out.read()
    rc = p.returncode
    if rc in (-run_env.HANG_SIGNAL, -signal.SIGKILL):
        rc = None
    return rc, output, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def run_case(args, index, timeout=None):
    timeout = timeout or args.timeout
    family, m = make_case(args.seed, index, args.family)
    if m.timlim:
        timeout = max(timeout, m.timlim * 4 + 10)
    folder = tempfile.mkdtemp(prefix="fuzzblocks-")
    with open(os.path.join(folder, "model.zm"), "w") as f:
        f.write(zolma_model(m))
    script = zolma_script(m)
    with open(os.path.join(folder, "input"), "w") as f:
        f.write(script)
    rc, output, cpu, rss = run_zolma(args, folder, script, timeout)
    finding = None
    verdict, detail = "ok", ""
    if rc is None:
        finding = "hang (over %d s of CPU)" % timeout
    elif rc < 0:
        finding = "signal %d" % -rc
    elif SANITIZER.search(output):
        finding = "sanitizer report"
    elif UNEXPECTED.search(output):
        finding = "internal failure"
    elif rss > args.max_rss:
        finding = "memory: %.0f MB resident" % rss
    elif m.timlim and cpu > TIME_FACTOR * m.timlim + TIME_MARGIN:
        finding = "time limit %d s, %.1f s of CPU" % (m.timlim, cpu)
    if finding is None:
        verdict, detail = judge(m, output, folder)
        if verdict == "wrong":
            finding = "wrong answer: " + detail
    bnp = "Number of branch-and-price blocks:" in output
    return index, family, finding, verdict, detail, folder, bnp


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--zolma", default=os.path.join(TOP, "build", "src", "zolma"))
    p.add_argument("--count", type=int, default=1000)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--timeout", type=int, default=30)
    p.add_argument("--keep", default=os.path.join(TOP, "build", "fuzz-blocks"))
    p.add_argument("--only", type=int, nargs="*")
    p.add_argument("--family", nargs="*", choices=FAMILIES, default=list(FAMILIES))
    p.add_argument("--max-rss", type=float, default=1024, help="peak resident megabytes allowed")
    p.add_argument("--max-as", type=int, default=4096,
                   help="address space of a run in megabytes (0: no limit)")
    run_env.add_option(p)
    args = p.parse_args()
    args.zolma = os.path.abspath(args.zolma)
    for program in ("glpsol", "cbc"):
        if shutil.which(program) is None:
            sys.exit("%s is needed (Debian packages glpk-utils, coinor-cbc)" % program)
    cases = args.only if args.only else range(args.count)
    counts, findings, weak, hangs = {}, [], [], []
    priced = 0  # cases solved by branch-and-price (the others by the ordinary search)
    budget = run_env.Budget(args.minutes)

    def run(index, timeout=None):
        return None if budget.spent() else run_case(args, index, timeout)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for result in pool.map(run, cases):
            if result is None:
                continue
            index, family, finding, verdict, detail, folder, bnp = result
            counts[family] = counts.get(family, 0) + 1
            priced += bnp
            if sum(counts.values()) % 250 == 0:
                print("... %d run" % sum(counts.values()), flush=True)
            if finding and finding.startswith("hang"):
                hangs.append(index)
                shutil.rmtree(folder, ignore_errors=True)
            elif finding:
                run_env.record_finding(args.keep, findings, index, family, finding, folder)
            else:
                if verdict == "weak":
                    weak.append((index, family, detail))
                shutil.rmtree(folder, ignore_errors=True)
        budget.end = None
        slow = 0
        for index, family, finding, verdict, detail, folder, _ in pool.map(
                lambda i: run(i, 4 * args.timeout), hangs):
            if finding:
                run_env.record_finding(args.keep, findings, index, family, finding, folder)
                continue
            slow += 1
            shutil.rmtree(folder, ignore_errors=True)
            print("case %d (%s): ended when run again (slow)" % (index, family), flush=True)
    total = sum(counts.values())
    print("%d cases (%s; %d by branch-and-price): %d findings, %d weak answers, %d slow runs" % (
        total, ", ".join("%s %d" % kv for kv in sorted(counts.items())), priced, len(findings),
        len(weak), slow))
    for index, family, detail in weak[:20]:
        print("  weak: case %d (%s): %s" % (index, family, detail))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
