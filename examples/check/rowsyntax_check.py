#!/usr/bin/env python3
"""Solves the same models written three ways: in zolma's older row syntax, in zolma's
model language, and for GLPK's glpsol (MathProg .mod or CPLEX .lp form), and compares
the optimal objectives and, between the two zolma forms, every variable's value.
Prints one line per model and exits 1 on the first disagreement.

    examples/check/rowsyntax_check.py [path/to/zolma]

The row-syntax forms use the names STEEL (read after MAX, where "ST" may follow) and
ENDX (at the start of a row, where "END" may follow), labelled and numbered rows, a
right-hand side with a variable, comments, and INTEGER, INT, GIN, SUB and SLB lines.
"""
import os
import re
import subprocess
import sys
import tempfile

CASES = [
    ("product-mix LP", """MAX STEEL + 4ALLOY + 3ENDX  ! profit per ton
ST
ORE) 2STEEL + 3ALLOY + ENDX <= 40
HEAT) STEEL + 2ALLOY + 2ENDX <= 30
3) STEEL - ALLOY >= -5
ENDX <= -ALLOY + 12       ! mill capacity
LABOR) 0.5STEEL + ALLOY + 0.25ENDX <= 12
END
SUB ENDX 8
SLB STEEL 2
""", """MODEL:
MAX = STEEL + 4*ALLOY + 3*ENDX;
[ORE] 2*STEEL + 3*ALLOY + ENDX <= 40;
[HEAT] STEEL + 2*ALLOY + 2*ENDX <= 30;
STEEL - ALLOY >= -5;
ENDX + ALLOY <= 12;
[LABOR] 0.5*STEEL + ALLOY + 0.25*ENDX <= 12;
@BND( 2, STEEL, 1000);
@BND( 0, ENDX, 8);
END
""", "mod", """var STEEL >= 2; var ALLOY >= 0; var ENDX >= 0, <= 8;
maximize OBJ: STEEL + 4 * ALLOY + 3 * ENDX;
s.t. ORE: 2 * STEEL + 3 * ALLOY + ENDX <= 40;
s.t. HEAT: STEEL + 2 * ALLOY + 2 * ENDX <= 30;
s.t. R3: STEEL - ALLOY >= -5;
s.t. R4: ENDX + ALLOY <= 12;
s.t. LABOR: 0.5 * STEEL + ALLOY + 0.25 * ENDX <= 12;
end;
"""),
    ("MIP with INT and GIN", """MAX 5X + 4Y + 3Z + 2W + 6V
ST
CAP) 2X + 3Y + Z + W + 4V <= 9.5
4X + Y + 2Z + 3W + V <= 11
3X + 4Y + 2Z + W + 2V <= 10.5
Y + W - V >= 1
END
GIN 5
INTEGER X
INT V
SUB W 2
""", """MODEL:
MAX = 5*X + 4*Y + 3*Z + 2*W + 6*V;
[CAP] 2*X + 3*Y + Z + W + 4*V <= 9.5;
4*X + Y + 2*Z + 3*W + V <= 11;
3*X + 4*Y + 2*Z + W + 2*V <= 10.5;
Y + W - V >= 1;
@BIN( X); @GIN( Y); @GIN( Z); @GIN( W); @BIN( V);
@BND( 0, W, 2);
END
""", "lp", """Maximize
 obj: 5 X + 4 Y + 3 Z + 2 W + 6 V
Subject To
 CAP: 2 X + 3 Y + Z + W + 4 V <= 9.5
 R2: 4 X + Y + 2 Z + 3 W + V <= 11
 R3: 3 X + 4 Y + 2 Z + W + 2 V <= 10.5
 R4: Y + W - V >= 1
Bounds
 W <= 2
General
 Y Z W
Binary
 X V
End
"""),
]

VALUE = re.compile(r"^\s+([A-Z][A-Z0-9_]*)\s+(-?[0-9.]+(?:E[-+]?[0-9]+)?)\s+\S+\s*$", re.M)


def zolma_solve(zolma, script):
    """The objective, whether a global optimum was reported, and the variable values."""
    out = subprocess.run([zolma], input=script + "GO\nQUIT\n", capture_output=True,
                         text=True, check=True, timeout=120).stdout
    m = re.search(r"Objective value:\s+(\S+)", out)
    report = out[out.find("Variable           Value"):out.find("Row    Slack")]
    values = {name: float(v) for name, v in VALUE.findall(report)}
    return (float(m.group(1)) if m else None), "Global optimal solution found." in out, values


def glpk_objective(kind, text):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "m." + kind)
        report = os.path.join(tmp, "out.txt")
        with open(path, "w") as f:
            f.write(text)
        option = "--math" if kind == "mod" else "--lp"
        subprocess.run(["glpsol", option, path, "-o", report], capture_output=True, text=True,
                       check=True)
        with open(report) as f:
            m = re.search(r"^Objective:\s+\S+ = (\S+)", f.read(), re.M)
    return float(m.group(1))


def close(a, b):
    return a is not None and b is not None and abs(a - b) <= 1e-6 * max(1.0, abs(b))


def main():
    zolma = sys.argv[1] if len(sys.argv) > 1 else "build/src/zolma"
    failed = False
    for title, rows, model, kind, glpk in CASES:
        row_obj, row_global, row_values = zolma_solve(zolma, rows)
        model_obj, model_global, model_values = zolma_solve(zolma, model)
        theirs = glpk_objective(kind, glpk)
        same_values = row_values.keys() == model_values.keys() and all(
            close(row_values[k], model_values[k]) for k in row_values)
        ok = (row_global and model_global and close(row_obj, theirs) and close(model_obj, theirs)
              and len(row_values) > 0 and same_values)
        print(f"{title:24s} row syntax {row_obj} model {model_obj} glpsol {theirs} "
              f"values {'same' if same_values else 'DIFFER'} {'agree' if ok else 'DISAGREE'}")
        failed = failed or not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
