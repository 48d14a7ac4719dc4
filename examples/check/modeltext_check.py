#!/usr/bin/env python3
"""Checks the model text zolma writes and reads against GLPK's glpsol:

1. Minimisation models in GLPK MathProg are written by glpsol as fixed and free MPS
   files; zolma reads them (RMPS, FRMPS), solves them, and must find glpsol's optimum.
2. Models typed into zolma are listed with GEN; the listing, typed back in as a new
   model, must solve to the optimum glpsol finds for the same model in MathProg.

Prints one line per check and exits 1 on the first disagreement.

    examples/check/modeltext_check.py [path/to/zolma]
"""
import os
import re
import subprocess
import sys
import tempfile

# (name, MathProg model); every objective is minimised, since an MPS file carries no sense.
MPS_CASES = [
    ("transport LP", """set I := 1..3; set J := 1..4;
param s{I}; param d{J}; param c{I, J};
var x{I, J} >= 0;
minimize cost: sum{i in I, j in J} c[i, j] * x[i, j];
s.t. supply{i in I}: sum{j in J} x[i, j] <= s[i];
s.t. demand{j in J}: sum{i in I} x[i, j] >= d[j];
data;
param s := 1 30 2 25 3 45;
param d := 1 20 2 30 3 25 4 15;
param c : 1 2 3 4 := 1 8 6 10 9  2 9 12 13 7  3 14 9 16 5;
end;
"""),
    ("MIP with bounds, a free column and a negative right-hand side", """var x >= 0, <= 7;
var y integer >= 0, <= 10;
var z binary;
var w;
var v >= -3, <= 4.5;
minimize obj: -3*x - 2*y - 4*z + w + 0.5*v;
s.t. c1: x + y + 2*z <= 12.5;
s.t. c2: x - y >= -2;
s.t. c3: 3*x + 0.1*y - v <= 15.5;
s.t. c4: w - x >= -7;
s.t. c5: w + v = 1;
end;
"""),
    ("knapsack of binaries as a minimum", """set K := 1..8;
param v{K}; param w{K};
var b{K} binary;
minimize loss: -sum{k in K} v[k] * b[k];
s.t. cap: sum{k in K} w[k] * b[k] <= 26;
data;
param v := 1 15 2 10 3 9 4 5 5 12 6 7 7 3 8 11;
param w := 1 8 2 5 3 4 4 3 5 9 6 6 7 2 8 7;
end;
"""),
]

# (name, zolma model, MathProg model of the same problem).
GEN_CASES = [
    ("LP with named and unnamed rows", """MODEL:
SETS:
 P /A B C/: X, COST, USE;
ENDSETS
DATA:
 COST = 2.5 3 -1;
 USE = 1 2 0.5;
ENDDATA
MAX = @SUM( P( I): COST( I) * X( I)) - Y + 7;
[CAP] @SUM( P( I): USE( I) * X( I)) <= 10;
X( 1) - ( X( 2) + X( 3)) >= -4;
Y >= 0.1;
X( 3) <= 4;
END
""", """var xa >= 0; var xb >= 0; var xc >= 0, <= 4; var y >= 0.1;
maximize obj: 2.5*xa + 3*xb - xc - y + 7;
s.t. cap: xa + 2*xb + 0.5*xc <= 10;
s.t. r2: xa - (xb + xc) >= -4;
end;
"""),
    ("MIP with integers, binaries and a priority", """MODEL:
MAX = 5 * X + 4 * Y + 3 * Z + 2 * B;
2 * X + 3 * Y + Z <= 5.5;
4 * X + Y + 2 * Z <= 11;
3 * X + 4 * Y + 2 * Z + 3 * B <= 8;
@GIN( X); @GIN( Y); @BIN( B); @BND( 0, Z, 1.5);
@PRIORITY( X, 2);
END
""", """var x integer >= 0; var y integer >= 0; var z >= 0, <= 1.5; var b binary;
maximize obj: 5*x + 4*y + 3*z + 2*b;
s.t. a: 2*x + 3*y + z <= 5.5;
s.t. c: 4*x + y + 2*z <= 11;
s.t. d: 3*x + 4*y + 2*z + 3*b <= 8;
end;
"""),
    ("free and bounded variables", """MODEL:
MIN = X + 2 * Y - W + 0.25 * V;
X + Y >= 3;
X - Y <= 1;
@BND( -1, W, 2); @FREE( V); @BND( -2, Y, 5);
V - X >= -10;
V + W >= -3.5;
END
""", """var x >= 0; var y >= -2, <= 5; var w >= -1, <= 2; var v;
minimize obj: x + 2*y - w + 0.25*v;
s.t. a: x + y >= 3;
s.t. b: x - y <= 1;
s.t. c: v - x >= -10;
s.t. d: v + w >= -3.5;
end;
"""),
]

OBJECTIVE = re.compile(r"Objective value:\s+(\S+)")
LISTING = re.compile(r"^ MODEL:\n.*?^ END$", re.M | re.S)


def glpsol(folder, mathprog, mps=False):
    model = os.path.join(folder, "m.mod")
    with open(model, "w") as f:
        f.write(mathprog)
    out = os.path.join(folder, "m.txt")
    args = ["glpsol", "--math", model, "-o", out]
    if mps:
        args += ["--wmps", os.path.join(folder, "fixed.mps"), "--wfreemps",
                 os.path.join(folder, "free.mps")]
    subprocess.run(args, check=True, capture_output=True)
    with open(out) as f:
        return float(re.search(r"Objective:\s+\S+ = (\S+)", f.read()).group(1))


def zolma(program, folder, script):
    run = subprocess.run([program], input=script, capture_output=True, text=True, cwd=folder,
                         timeout=120)
    return run.stdout


def objective(output):
    found = OBJECTIVE.findall(output)
    return float(found[-1]) if found else None


def close(a, b):
    return a is not None and abs(a - b) <= 1e-6 * max(1.0, abs(b))


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/src/zolma")
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for name, mathprog in MPS_CASES:
            expected = glpsol(folder, mathprog, mps=True)
            for command, file in (("RMPS", "fixed.mps"), ("FRMPS", "free.mps")):
                got = objective(zolma(program, folder, f"{command} {file}\nSET TERSEO 1\nGO\nQUIT\n"))
                ok = close(got, expected)
                failed |= not ok
                print(f"{'ok  ' if ok else 'FAIL'} {command} {name}: zolma {got}, glpsol {expected}")
        for name, model, mathprog in GEN_CASES:
            expected = glpsol(folder, mathprog)
            original = objective(zolma(program, folder, model + "SET TERSEO 1\nGO\nQUIT\n"))
            listing = LISTING.search(zolma(program, folder, model + "SET TERSEO 1\nGEN\nQUIT\n"))
            text = listing.group(0) if listing else ""
            again = objective(zolma(program, folder, text + "\nSET TERSEO 1\nGO\nQUIT\n"))
            ok = close(original, expected) and close(again, expected)
            failed |= not ok
            print(f"{'ok  ' if ok else 'FAIL'} GEN {name}: model {original}, listing read back "
                  f"{again}, glpsol {expected}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
