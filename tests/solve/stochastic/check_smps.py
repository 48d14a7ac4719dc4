#!/usr/bin/env python3
"""The stochastic file sets of the shipped stochastic examples (and of a model with a
distribution of two random variables, and of one with two correlated sampled random
variables), checked three ways:

1. zolma writes each model's SMPS and SMPI sets; libqorda reads every set back
   (KXreadSMPSFile / KXreadSMPIFile) and solves it as a stochastic program
   (KXsolveSP) to the model's expected objective (newsvendor 304, three-stage 458,
   both worked by hand in the example files; 428 and 859.817 for the others, below).
   The SMPI set keeps the correlation itself, the SMPS set the sample drawn with it.
2. The SMPS core file is an ordinary MPS file of the first scenario: glpsol solves it
   to that scenario's optimum, worked by hand below.
3. The deterministic equivalent is built from the SMPS files alone by this script (the
   scenario tree from the INDEP and BLOCKS lines, one copy of each stage's columns and
   rows per node) and solved by glpsol: the expected objective again.

Usage: check_smps.py ZOLMA LIBQORDA"""
import ctypes
import itertools
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

# A model whose two random variables come together (one BLOCKS factor): demand D and
# the capacity C of an emergency supply E at 2 a unit, (50, 30) with probability 0.4
# or (90, 60) with 0.6; the order Q costs 5. By hand: with Q = 0 the expected profit is
# 0.4 (9 x 30 - 60) + 0.6 (9 x 60 - 120) = 336; each unit of Q up to 20 adds 9 - 5 in
# both outcomes (+80), from 20 to 30 it saves 2 of E in the first and sells 9 more in
# the second: 0.4 x 2 + 0.6 x 9 - 5 = 1.2 a unit (+12); beyond 30 it only saves E
# (2 < 5). So Q = 30 and 428. Its first scenario alone: E = 30, Q = 20, 450 - 60 - 100.
PAIR = """MODEL:
MAX = 9 * S - 5 * Q - 2 * E;
S <= D;
S <= Q + E;
E <= C;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, C);
@SPTABLESHAPE( 'PAIR', 2, 2);
@SPTABLEOUTC( 'PAIR', 0.4, 50, 30, 0.6, 90, 60);
@SPTABLEINST( 'PAIR', 'PAIR_1');
@SPTABLERNDV( 'PAIR_1', D, C);
END
"""

# Two demands sampled together through a Gaussian copula (Pearson 0.8), six points at
# seed 1031. By hand (tests/transcripts/stochastic_correl.t, from the printed sample):
# the six sums DA + DB are 156.874, 246.646, 205.305, 243.932, 112.627 and 226.742;
# capacity at 3 a unit pays 8 a sold unit while at least 3 of the 6 sums lie above it,
# so C = 226.742 and -3 x 226.742 + 8/6 x (156.874 + 3 x 226.742 + 205.305 + 112.627)
# = 859.817. Independent sampling gives another sample and another objective. Its
# first scenario alone: C = S = 156.874, 5 x 156.874 = 784.369.
CORREL = """MODEL:
MAX = PROFIT;
PROFIT = 8 * S - 3 * C;
S <= DA + DB;
S <= C;
@FREE( PROFIT);
@SPSTGVAR( 0, C);
@SPSTGRNDV( 1, DA);
@SPSTGRNDV( 1, DB);
@SPDISTNORM( 100, 20, DA);
@SPDISTUNIF( 50, 150, DB);
@SPCORRPEARSON( DA, DB, 0.8);
@SPSAMPSIZE( 1, 6);
END
"""
INLINE = {"joint demand and capacity": PAIR, "correlated demands": CORREL}

# Model, expected objective, optimum of the first scenario (the core). Newsvendor
# with D = 60: order 60, sell 60: 9 x 60 - 5 x 60 = 240. Three-stage with D1 = 50,
# D2 = 40: produce 90 at 2, sell 50 and 40: 250 + 240 - 180 = 310.
CASES = [("examples/newsvendor_sp.zm", 304.0, 240.0),
         ("examples/threestage_sp.zm", 458.0, 310.0),
         ("joint demand and capacity", 428.0, 290.0),
         ("correlated demands", 859.817, 784.369)]


def model_text(model):
    if not model.startswith("examples/"):
        return INLINE[model]
    with open(os.path.join(TOP, model)) as f:
        return re.sub(r"^(GO|QUIT)\s*$", "", f.read(), flags=re.M)


def write_sets(zolma, model, work):
    text = model_text(model)
    for sub in ("s", "i"):
        os.makedirs(os.path.join(work, sub), exist_ok=True)
    # Both sets share the names of their data files: each is written in a folder.
    for sub, command in (("s", "SMPS set.mps"), ("i", "SMPI set.mpi")):
        subprocess.run([zolma], input="SET TERSEO 1\n" + text + "\n" + command + "\nQUIT\n",
                       capture_output=True, text=True, cwd=os.path.join(work, sub),
                       env=dict(os.environ, ZOLMA_14_HOME=work), timeout=120)
    return os.path.join(work, "s"), os.path.join(work, "i")


class Qorda:
    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        self.lib.KXcreateEnvProdCode.restype = ctypes.c_void_p
        self.lib.KXcreateModel.restype = ctypes.c_void_p
        err = ctypes.c_int(0)
        self.env = ctypes.c_void_p(self.lib.KXcreateEnvProdCode(ctypes.byref(err), 0))

    def solve_set(self, folder, smps):
        err = ctypes.c_int(0)
        m = ctypes.c_void_p(self.lib.KXcreateModel(self.env, ctypes.byref(err)))
        names = [os.path.join(folder, "set." + e).encode() for e in ("CORE", "TIME", "STOC")]
        rc = (self.lib.KXreadSMPSFile(m, *names, 0) if smps else self.lib.KXreadSMPIFile(m, *names))
        objective = None
        if rc == 0:
            status = ctypes.c_int(0)
            rc = self.lib.KXsolveSP(m, ctypes.byref(status))
            value = ctypes.c_double(0)
            if rc == 0 and self.lib.KXgetStocDInfo(m, 13201, 0, ctypes.byref(value)) == 0:
                objective = value.value
        self.lib.KXdeleteModel(ctypes.byref(m))
        return rc, objective


def cards(path):
    """(header, fields) of every line that is not blank or a comment."""
    out = []
    with open(path) as f:
        for line in f:
            if line.strip() and not line.startswith("*"):
                out.append((not line[0].isspace(), line.split()))
    return out


def read_core(path):
    """The free MPS core: sense, objective name, rows, column entries, rhs, bounds."""
    core = {"max": False, "rows": {}, "order": [], "cols": {}, "corder": [], "rhs": {},
            "bounds": {}, "obj": None}
    section = None
    for header, f in cards(path):
        if header:
            section = f[0]
            continue
        if section == "OBJSENSE":
            core["max"] = f[0] == "MAX"
        elif section == "ROWS":
            if f[0] == "N" and core["obj"] is None:
                core["obj"] = f[1]
            else:
                core["rows"][f[1]] = f[0]
                core["order"].append(f[1])
        elif section == "COLUMNS" and f[1] != "'MARKER'":
            if f[0] not in core["cols"]:
                core["cols"][f[0]] = {}
                core["corder"].append(f[0])
            for name, value in zip(f[1::2], f[2::2]):
                core["cols"][f[0]][name] = float(value)
        elif section == "RHS":
            for name, value in zip(f[1::2], f[2::2]):
                core["rhs"][name] = float(value)
        elif section == "BOUNDS":
            core["bounds"].setdefault(f[2], []).append((f[0], float(f[3]) if len(f) > 3 else None))
    return core


def read_time(path):
    stages, cols, rows, section = [], {}, {}, None
    for header, f in cards(path):
        if header:
            section = f[0]
        elif section == "PERIODS":
            stages.append(f[-1])
        elif section == "COLUMNS":
            cols[f[0]] = stages.index(f[1])
        elif section == "ROWS":
            rows[f[0]] = stages.index(f[1])
    return len(stages), cols, rows


def read_stoc(path, stages):
    """Per stage, the independent factors: lists of (probability, {(col, row): value})."""
    factors = [[] for _ in stages]
    section, key, blocks = None, None, {}
    for header, f in cards(path):
        if header:
            section, key = f[0], None
        elif section == "INDEP":
            if (f[0], f[1]) != key:
                key = (f[0], f[1])
                factors[stages.index(f[3])].append([])
            factors[stages.index(f[3])][-1].append((float(f[4]), {key: float(f[2])}))
        elif section == "BLOCKS" and f[0] == "BL":
            if f[1] not in blocks:
                blocks[f[1]] = []
                factors[stages.index(f[2])].append(blocks[f[1]])
            blocks[f[1]].append((float(f[3]), {}))
            current = blocks[f[1]][-1][1]
        elif section == "BLOCKS":
            current[(f[0], f[1])] = float(f[2])
    return factors


def deterministic_equivalent(folder):
    """The equivalent as a CPLEX LP text, from the SMPS set alone."""
    core = read_core(os.path.join(folder, "set.CORE"))
    n, cstage, rstage = read_time(os.path.join(folder, "set.TIME"))
    names = ["STAGE%d" % s for s in range(n)]
    factors = read_stoc(os.path.join(folder, "set.STOC"), names)
    # The outcomes of each stage: the product of its factors.
    outcomes = []
    for s in range(n):
        stage = [(1.0, {})]
        for factor in factors[s]:
            stage = [(p * q, {**a, **b}) for (p, a), (q, b) in itertools.product(stage, factor)]
        outcomes.append(stage)

    def var(col, path):
        return "%s_%s" % (re.sub(r"\W", "_", col), "_".join(map(str, path[:cstage[col] + 1])))

    objective, rows, copies = {}, {}, {}
    for path in itertools.product(*[range(len(o)) for o in outcomes]):
        prob, values = 1.0, {}
        for s, k in enumerate(path):
            prob *= outcomes[s][k][0]
            values.update(outcomes[s][k][1])
        for col in core["corder"]:
            copies.setdefault(col, set()).add(var(col, path))
            for row, a in core["cols"][col].items():
                a = values.get((col, row), a)
                if row == core["obj"]:
                    objective[var(col, path)] = objective.get(var(col, path), 0) + prob * a
                else:
                    key = "%s_%s" % (row, "_".join(map(str, path[:rstage[row] + 1])))
                    terms = rows.setdefault(key, [core["rows"][row], {}, 0.0])[1]
                    terms[var(col, path)] = a
        for row in core["order"]:
            key = "%s_%s" % (row, "_".join(map(str, path[:rstage[row] + 1])))
            rows.setdefault(key, [core["rows"][row], {}, 0.0])[2] = values.get(("RHS", row), core["rhs"].get(row, 0.0))
    sense = {"L": "<=", "G": ">=", "E": "="}

    def linear(terms):
        return " ".join("%s %r %s" % ("-" if a < 0 else "+", abs(a), v) for v, a in terms.items())

    lp = ["Maximize" if core["max"] else "Minimize",
          " obj: " + linear(objective), "Subject To"]
    for key, (t, terms, rhs) in rows.items():
        lp.append(" r%s: %s %s %r" % (re.sub(r"\W", "_", key),
                                      linear(terms), sense[t], rhs))
    lp.append("Bounds")
    for col in core["corder"]:
        for kind, value in core["bounds"].get(col, []):
            for v in sorted(copies[col]):
                lp.append({"FR": " %s free" % v, "MI": " %s >= -inf" % v, "UP": " %s <= %r" % (v, value),
                           "LO": " %s >= %r" % (v, value), "FX": " %s = %r" % (v, value)}[kind])
    lp.append("End")
    return "\n".join(lp) + "\n"


def glpsol(args, work):
    out = subprocess.run(["glpsol"] + args + ["-o", os.path.join(work, "out.txt")],
                         capture_output=True, text=True, cwd=work, timeout=120).stdout
    m = re.search(r"^Objective:\s+\S+ = (\S+)", open(os.path.join(work, "out.txt")).read(), re.M)
    return float(m.group(1)) if m else None


def core_without_sense(folder, work):
    """glpsol reads no OBJSENSE section: the core without it, and the sense."""
    with open(os.path.join(folder, "set.CORE")) as f:
        text = f.read()
    maximise = "OBJSENSE\n    MAX\n" in text
    path = os.path.join(work, "core.mps")
    with open(path, "w") as f:
        f.write(text.replace("OBJSENSE\n    MAX\n", ""))
    return path, maximise


def close(a, b):
    return a is not None and abs(a - b) <= 1e-6 * max(1.0, abs(b))


def main():
    zolma, q = os.path.abspath(sys.argv[1]), Qorda(os.path.abspath(sys.argv[2]))
    bad = 0
    for model, expected, first in CASES:
        with tempfile.TemporaryDirectory() as work:
            smps, smpi = write_sets(zolma, model, work)
            results = {"SMPS read": q.solve_set(smps, True), "SMPI read": q.solve_set(smpi, False)}
            core, maximise = core_without_sense(smps, work)
            core_value = glpsol(["--freemps", core] + (["--max"] if maximise else []), work)
            with open(os.path.join(work, "de.lp"), "w") as f:
                f.write(deterministic_equivalent(smps))
            de_value = glpsol(["--lp", "de.lp"], work)
            for name, (rc, objective) in results.items():
                ok = rc == 0 and close(objective, expected)
                print("%-28s %-10s rc %d objective %s (expected %s) %s" %
                      (model, name, rc, objective, expected, "ok" if ok else "DIFFERS"))
                bad |= not ok
            for name, value, want in (("glpsol core", core_value, first), ("glpsol DE", de_value, expected)):
                ok = close(value, want)
                print("%-28s %-10s objective %s (expected %s) %s" %
                      (model, name, value, want, "ok" if ok else "DIFFERS"))
                bad |= not ok
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
