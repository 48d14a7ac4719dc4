#!/usr/bin/env python3
"""Writes a table of models with zolma's SMPS, SLPF and SMPI and solves the files with
programs that are not zolma: the free MPS file in glpsol (--freemps) and in Clp's or
Cbc's own program, the same model as a fixed MPS file (written by libqorda from the free
one) in glpsol (--mps), and the LP file in glpsol (--cpxlp) or, for a model with an
objective constant, which GLPK's LP reader does not take, in cbc. Each optimum must
equal the one worked out by hand in the table (and the one zolma reports). Then each
file is read back by libqorda and written again, which must give the same text.

    examples/check/model_files_check.py path/to/zolma path/to/libqorda.so

Two conventions of the other programs: glpsol, clp and cbc ignore the OBJSENSE section
(or refuse it), so a maximisation is checked with the section removed and their own
"maximise" option, after checking that the file holds the section; and glpsol takes the
objective row's right-hand side as the objective constant itself, where the MPS
convention (CPLEX, CoinMpsIO, zolma) takes it with its sign changed, so glpsol's MPS
optimum of a model with constant c is compared with the optimum less 2c.
Prints one line per model and file and exits 1 on the first disagreement.
"""
import ctypes
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

TOL = 1e-6


def wrapped(items):
    """Items separated by blanks, 20 to a line (a command line holds 800 characters)."""
    items = list(map(str, items))
    return "\n  ".join(" ".join(items[k:k + 20]) for k in range(0, len(items), 20))


def transport(n_plants, n_markets, seed):
    """A transportation LP with seeded data; its optimum comes from glpsol on a
    MathProg form of the same data, written here and solved independently."""
    rnd = random.Random(seed)
    cap = [rnd.randint(40, 90) for _ in range(n_plants)]
    dem = [rnd.randint(10, 40) for _ in range(n_markets)]
    while sum(dem) > sum(cap):
        dem[dem.index(max(dem))] -= 5
    cost = [[rnd.randint(1, 30) for _ in range(n_markets)] for _ in range(n_plants)]
    plants = wrapped(f"P{i + 1}" for i in range(n_plants))
    markets = wrapped(f"M{j + 1}" for j in range(n_markets))
    text = f"""MODEL:
SETS:
 PLANT /{plants}/: CAP;
 MARKET /{markets}/: DEM;
 ROUTE( PLANT, MARKET): COST, FLOW;
ENDSETS
DATA:
 CAP = {wrapped(cap)};
 DEM = {wrapped(dem)};
 COST = {wrapped(c for row in cost for c in row)};
ENDDATA
MIN = @SUM( ROUTE( I, J): COST( I, J) * FLOW( I, J));
@FOR( PLANT( I): [SUPPLY] @SUM( MARKET( J): FLOW( I, J)) <= CAP( I));
@FOR( MARKET( J): [DEMAND] @SUM( PLANT( I): FLOW( I, J)) = DEM( J));
END
"""
    mathprog = (f"set P := 1..{n_plants}; set M := 1..{n_markets};\n"
                "param cap{P}; param dem{M}; param cost{P, M};\n"
                "var x{P, M} >= 0;\n"
                "minimize z: sum{i in P, j in M} cost[i, j] * x[i, j];\n"
                "s.t. s{i in P}: sum{j in M} x[i, j] <= cap[i];\n"
                "s.t. d{j in M}: sum{i in P} x[i, j] = dem[j];\n"
                "data;\nparam cap := " + " ".join(f"{i + 1} {c}" for i, c in enumerate(cap)) +
                ";\nparam dem := " + " ".join(f"{j + 1} {d}" for j, d in enumerate(dem)) +
                ";\nparam cost : " + " ".join(str(j + 1) for j in range(n_markets)) + " :=\n" +
                "\n".join(f"{i + 1} " + " ".join(map(str, row)) for i, row in enumerate(cost)) +
                ";\nend;\n")
    return text, mathprog


def knapsack(n, seed):
    """A knapsack MIP with general integer counts (at most 3 of each) and seeded data;
    its optimum comes from dynamic programming below."""
    rnd = random.Random(seed)
    w = [rnd.randint(3, 20) for _ in range(n)]
    v = [rnd.randint(5, 40) for _ in range(n)]
    cap = sum(w) // 2
    best = [0] * (cap + 1)
    for i in range(n):
        for _ in range(3):
            for c in range(cap, w[i] - 1, -1):
                best[c] = max(best[c], best[c - w[i]] + v[i])
    items = wrapped(f"I{i + 1}" for i in range(n))
    text = f"""MODEL:
SETS:
 ITEM /{items}/: W, V, N;
ENDSETS
DATA:
 W = {wrapped(w)};
 V = {wrapped(v)};
ENDDATA
MAX = @SUM( ITEM( I): V( I) * N( I));
[ROOM] @SUM( ITEM( I): W( I) * N( I)) <= {cap};
@FOR( ITEM( I): @GIN( N( I)); @BND( 0, N( I), 3));
END
"""
    return text, best[cap]


# Small models: (name, model text, objective constant, optimum by hand).
SMALL = [
    # min 2A + 3B - C, A free, B integer >= 0, C in [-3, 10]: C <= 4 gives C = 4;
    # A - B = 1 and A + B + C >= 5.5 give B = 1, A = 2: 4 + 3 - 4 = 3.
    ("MIP with a free and a negatively bounded column", """MODEL:
SETS:
 P /A B C/: X, COST;
ENDSETS
DATA:
 COST = 2 3 -1;
ENDDATA
MIN = @SUM( P( I): COST( I) * X( I));
[DEMAND] @SUM( P( I): X( I)) >= 5.5;
[BAL] X( 1) - X( 2) = 1;
[CAPC] X( 3) <= 4;
@GIN( X( 2)); @FREE( X( 1)); @BND( -3, X( 3), 10);
END
""", 0, 3),
    # max 3x + 2y + 10 with 1 <= x + y <= 4 (a ranged pair), x - y = 1, y >= -2:
    # x = y + 1, x + y = 2y + 1 <= 4 gives y = 1.5, x = 2.5: 7.5 + 3 + 10 = 20.5.
    ("LP with a ranged pair, an equality and a constant", """MODEL:
MAX = 3 * X + 2 * Y + 10;
[LO] X + Y >= 1;
[HI] X + Y <= 4;
[EQ] X - Y = 1;
@BND( -2, Y, 100);
END
""", 10, 20.5),
    # min -x - 2y + 0.5z, x binary, y in [-1.5, 2.25], z in [-4, 1e6]: x + y + z >= -1
    # and y - z <= 5; take x = 1, y = 2.25; z >= -1 - 3.25 = -4.25, z >= y - 5 = -2.75
    # and z >= -4 give z = -2.75: -1 - 4.5 - 1.375 = -6.875.
    ("MIP with a binary and negative bounds", """MODEL:
MIN = -X - 2 * Y + 0.5 * Z;
[R1] X + Y + Z >= -1;
[R2] Y - Z <= 5;
@BIN( X); @BND( -1.5, Y, 2.25); @BND( -4, Z, 1E6);
END
""", 0, -6.875),
    # Under NONNEG 0 every variable is free unless bounded: W a free integer <= 2.5 gives
    # -W = -2; V >= -2 - 2Z makes Z + V = -2 - Z, least at Z = 4; X + 2Y is least where
    # X + Y = -5 meets X - Y = 3 (X = -1, Y = -4): -9; U >= 0 by its bound (R5 alone
    # allows -2) and B = 0 add nothing: -2 - 6 - 9 = -17.
    ("MIP of free variables by default (NONNEG 0)", """SET NONNEG 0
MODEL:
MIN = X + 2 * Y + Z + V - W + U + 0.5 * B;
[R1] X + Y >= -5;
[R2] X - Y <= 3;
[R3] Y >= -10;
[R4] B + X >= -20;
[R5] U - Y >= 2;
[R6] V + 2 * Z >= -2;
@BND( 0, Z, 4); @GIN( W); W <= 2.5; @BIN( B); @BND( 0, U, 1E30);
END
""", 0, -17),
    # max 20x + 30y with x + 2y <= 120 and x + y <= 90, solved in its own CALC section
    # (SMPS, SLPF and SMPI then write the model the section generated): both rows bind
    # at x = 60, y = 30: 1200 + 900 = 2100.
    ("LP solved in its CALC section", """MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
CALC:
 @SOLVE();
ENDCALC
END
""", 0, 2100),
]


def zolma_files(zolma, text, work):
    """Runs zolma on the model; writes m.mps, m.lp and m.mpi; returns its optimum."""
    commands = text + "SMPS m.mps\nSLPF m.lp\nSMPI m.mpi\nSET TERSEO 1\nGO\nQUIT\n"
    out = subprocess.run([zolma], input=commands, text=True, capture_output=True, cwd=work,
                         env=dict(os.environ, ZOLMA_14_HOME=work), timeout=300).stdout
    found = re.search(r"Objective value:\s+(\S+)", out)
    if not found or not all(os.path.exists(os.path.join(work, f)) for f in ("m.mps", "m.lp", "m.mpi")):
        sys.exit("zolma did not solve or write the model:\n" + out)
    return float(found.group(1))


def run(args, work):
    return subprocess.run(args, text=True, capture_output=True, cwd=work, timeout=300).stdout


def glpsol(args, work, maximise):
    out_file = os.path.join(work, "glpsol.out")
    run(["glpsol", *args, *(["--max"] if maximise else []), "-o", out_file], work)
    with open(out_file) as f:
        return float(re.search(r"Objective:\s+\S+ = (\S+)", f.read()).group(1))


def coin(program, path, work, maximise):
    # Cbc's preprocessing reports 499994.5 for the binary model below, while its own
    # postprocessing finds -6.875 ("possible tolerance issue"): it is left off.
    options = ["-preprocess", "off"] if program == "cbc" else []
    out = run([program, path, *(["-max"] if maximise else []), *options, "-solve"], work)
    found = re.search(r"(?:Optimal - objective value|Objective value:)\s+(\S+)", out)
    if not found:
        sys.exit(f"{program} did not solve {path}:\n{out}")
    return float(found.group(1))


def without_sense(path, work):
    """The MPS file without its OBJSENSE section (present exactly when maximising)."""
    with open(path) as f:
        lines = f.readlines()
    if lines[1:3] == ["OBJSENSE\n", "    MAX\n"]:
        lines[1:3] = []
    stripped = os.path.join(work, "nosense_" + os.path.basename(path))
    with open(stripped, "w") as f:
        f.writelines(lines)
    return stripped


class Qorda:
    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        self.lib.KXcreateEnvProdCode.restype = ctypes.c_void_p
        self.lib.KXcreateModel.restype = ctypes.c_void_p
        err = ctypes.c_int(0)
        self.env = ctypes.c_void_p(self.lib.KXcreateEnvProdCode(ctypes.byref(err), 0))

    def model(self):
        err = ctypes.c_int(0)
        return ctypes.c_void_p(self.lib.KXcreateModel(self.env, ctypes.byref(err)))

    def convert(self, src, dst, read, write):
        """Reads src with read(model, name), writes dst with write(model, name)."""
        m = self.model()
        if read(m, src.encode()) != 0:
            sys.exit(f"libqorda cannot read {src}")
        if write(m, dst.encode()) != 0:
            sys.exit(f"libqorda cannot write {dst}")
        self.lib.KXdeleteModel(ctypes.byref(m))


def same_text(a, b):
    with open(a) as f, open(b) as g:
        return f.read() == g.read()


def check(name, got, expected):
    ok = abs(got - expected) <= TOL * max(1.0, abs(expected))
    print(f"{'ok  ' if ok else 'FAIL'} {name}: {got:.10g} (expected {expected:.10g})")
    if not ok:
        sys.exit(1)


def check_model(name, text, constant, expected, zolma, q, work):
    print(f"== {name}")
    maximise = "MAX =" in text.upper()
    integer = "@GIN" in text or "@BIN" in text
    check("zolma", zolma_files(zolma, text, work), expected)
    mps, lp = os.path.join(work, "m.mps"), os.path.join(work, "m.lp")
    with open(mps) as f:
        if (f.read().split("\n")[1] == "OBJSENSE") != maximise:
            sys.exit("the OBJSENSE section does not match the model's sense")
    # The fixed file, written by libqorda from zolma's free file.
    fixed = os.path.join(work, "fixed.mps")
    q.convert(mps, fixed, lambda m, f: q.lib.KXreadMPSFile(m, f, 0),
              lambda m, f: q.lib.KXwriteMPSFile(m, f, 1))
    for label, path, option in (("free", mps, "--freemps"), ("fixed", fixed, "--mps")):
        plain = without_sense(path, work)
        check(f"glpsol {option} ({label} MPS)", glpsol([option, plain], work, maximise) + 2 * constant,
              expected)
        check(f"{'cbc' if integer else 'clp'} ({label} MPS)",
              coin("cbc" if integer else "clp", plain, work, maximise), expected)
    if constant == 0:
        check("glpsol --cpxlp (LP file)", glpsol(["--cpxlp", lp], work, False), expected)
    check("cbc (LP file)", coin("cbc", lp, work, False), expected)
    # Written, read back and written again: the same text.
    lib = q.lib
    formats = (("free MPS", mps, lambda m, f: lib.KXreadMPSFile(m, f, 0), lambda m, f: lib.KXwriteMPSFile(m, f, 0)),
               ("fixed MPS", fixed, lambda m, f: lib.KXreadMPSFile(m, f, 1), lambda m, f: lib.KXwriteMPSFile(m, f, 1)),
               ("LP", lp, lib.KXreadLPFile, lib.KXwriteLPFile),
               ("MPI", os.path.join(work, "m.mpi"), lib.KXreadMPIFile, lib.KXwriteMPIFile))
    for label, path, read, write in formats:
        again = path + ".again"
        q.convert(path, again, read, write)
        ok = same_text(path, again)
        print(f"{'ok  ' if ok else 'FAIL'} {label} written, read and written again: "
              f"{'same text' if ok else 'texts differ'}")
        if not ok:
            sys.exit(1)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    for program in ("glpsol", "clp", "cbc"):
        if not shutil.which(program):
            print(f"{program} is not installed: nothing checked")
            return 0
    zolma, q = os.path.abspath(sys.argv[1]), Qorda(os.path.abspath(sys.argv[2]))
    with tempfile.TemporaryDirectory() as work:
        for name, text, constant, expected in SMALL:
            check_model(name, text, constant, expected, zolma, q, work)
        text, mathprog = transport(12, 18, seed=7)
        with open(os.path.join(work, "t.mod"), "w") as f:
            f.write(mathprog)
        optimum = glpsol(["--math", "t.mod"], work, False)
        check_model("transportation 12 x 18 (optimum from glpsol on MathProg)", text, 0, optimum,
                    zolma, q, work)
        text, optimum = knapsack(25, seed=3)
        check_model("knapsack of 25 items (optimum by dynamic programming)", text, 0, optimum,
                    zolma, q, work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
