#!/usr/bin/env python3
"""Compares zolma's RANGE report with GLPK's sensitivity report (glpsol --ranges) on
small LPs, each written once as a zolma model and once in GLPK MathProg. Prints one
line per LP and exits 1 on the first disagreement.

    examples/check/ranges_check.py [path/to/zolma]

A model that the solver library linearizes is ranged as its linear model: GLPK gets
that model written by hand.

GLPK reports ranges as intervals, zolma as allowable increase and decrease:
- a column: increase = upper end of GLPK's "Obj coef range" - the coefficient,
  decrease = the coefficient - its lower end (the same in both senses);
- a row that is not basic (bound active): increase = upper end of its "Activity
  range" - the right-hand side, decrease = right-hand side - the lower end;
- a basic row (slack in the basis): its right-hand side may move away from the
  activity without limit and towards it by the slack: a <= row has increase
  INFINITY and decrease rhs - activity, a >= row increase activity - rhs and
  decrease INFINITY.
"""
import os
import re
import subprocess
import sys
import tempfile

INF = float("inf")

PRODUCTMIX_ZM = open(os.path.join(os.path.dirname(__file__), "..", "productmix.zm")).read()
PRODUCTMIX_MOD = open(os.path.join(os.path.dirname(__file__), "productmix.mod")).read()

DIET_ZM = """MODEL:
MIN = 2 * X + 3 * Y + 4 * Z;
[DEM] X + Y + Z >= 10;
[BAL] X - Y = 2;
[CAPZ] Z <= 6;
[MIXY] Y + 2 * Z >= 9;
END
"""
DIET_MOD = """var X >= 0; var Y >= 0; var Z >= 0;
minimize OBJ: 2 * X + 3 * Y + 4 * Z;
s.t. DEM: X + Y + Z >= 10;
s.t. BAL: X - Y = 2;
s.t. CAPZ: Z <= 6;
s.t. MIXY: Y + 2 * Z >= 9;
end;
"""

TRANSPORT_ZM = """MODEL:
SETS:
  PLANTS: CAPACITY;
  MARKETS: DEMAND;
  ROUTES( PLANTS, MARKETS): COST, FLOW;
ENDSETS
DATA:
  PLANTS = P1 P2;
  CAPACITY = 35 50;
  MARKETS = C1 C2 C3;
  DEMAND = 20 30 25;
  COST = 4 6 9
         5 3 8;
ENDDATA
MIN = @SUM( ROUTES: COST * FLOW);
@FOR( MARKETS( J): [NEED] @SUM( PLANTS( I): FLOW( I, J)) >= DEMAND( J));
@FOR( PLANTS( I): [SUPPLY] @SUM( MARKETS( J): FLOW( I, J)) <= CAPACITY( I));
END
"""
TRANSPORT_MOD = """set PLANTS; set MARKETS;
param CAPACITY{PLANTS}; param DEMAND{MARKETS}; param COST{PLANTS, MARKETS};
var FLOW{PLANTS, MARKETS} >= 0;
minimize TOTAL: sum{i in PLANTS, j in MARKETS} COST[i,j] * FLOW[i,j];
s.t. NEED{j in MARKETS}: sum{i in PLANTS} FLOW[i,j] >= DEMAND[j];
s.t. SUPPLY{i in PLANTS}: sum{j in MARKETS} FLOW[i,j] <= CAPACITY[i];
data;
set PLANTS := P1 P2; set MARKETS := C1 C2 C3;
param CAPACITY := P1 35 P2 50;
param DEMAND := C1 20 C2 30 C3 25;
param COST: C1 C2 C3 := P1 4 6 9 P2 5 3 8;
end;
"""

# @ABS is linearized by the solver library; GLPK gets the same model linearized by hand
# (T >= X - 3, T >= 3 - X). The ranges of X, Y, R1 and R2 are those of that linear model.
ABS_ZM = """MODEL:
MIN = @ABS( X - 3) + 2 * Y;
[R1] X + Y >= 5;
[R2] X <= 4;
@FREE( X);
END
"""
ABS_MOD = """var X; var Y >= 0; var T;
minimize OBJ: T + 2 * Y;
s.t. A1: T >= X - 3;
s.t. A2: T >= 3 - X;
s.t. R1: X + Y >= 5;
s.t. R2: X <= 4;
end;
"""


def number(text):
    if text == ".":
        return 0.0
    if text in ("+Inf", "INFINITY"):
        return INF
    if text == "-Inf":
        return -INF
    if text == "NONLINEAR":
        return None
    return float(text)


def zolma_ranges(zolma, model):
    """{name: (current, increase, decrease)} from the RANGE report."""
    model = model[: model.index("\nEND\n") + 5]
    script = model + "\nSET DUALCO 2\nSET TERSEO 2\nGO\nRANGE\nQUIT\n"
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, check=True).stdout
    result = {}
    for line in out.splitlines():
        m = re.match(r"^\s+(\S.*?\S|\S)\s+(\S+)\s+(\S+)\s+(\S+)$", line)
        if not m or m.group(2) in ("Coefficient", "RHS", "Allowable"):
            continue
        name = re.sub(r"\(\s*(.*)\)", lambda g: "[" + g.group(1).replace(" ", "") + "]", m.group(1))
        try:
            result[name] = tuple(number(m.group(k)) for k in (2, 3, 4))
        except ValueError:
            pass
    return result


def glpk_ranges(model):
    """{name: (increase, decrease)} translated from glpsol's sensitivity report."""
    with tempfile.TemporaryDirectory() as tmp:
        mod, rng = os.path.join(tmp, "m.mod"), os.path.join(tmp, "m.rng")
        with open(mod, "w") as f:
            f.write(model.split("solve;")[0] + ("data;" + model.split("data;")[1] if "data;" in model else "end;\n"))
        subprocess.run(["glpsol", "--math", mod, "--ranges", rng], capture_output=True, check=True)
        lines = open(rng).read().splitlines()
    result, section = {}, None
    for k, line in enumerate(lines):
        if "Row name" in line:
            section = "row"
        elif "Column name" in line:
            section = "col"
        m = re.match(r"^\s+\d+\s+(\S+)\s+(\S\S)\s+(.*)$", line)
        if not m or section is None:
            continue
        name, status, first = m.group(1), m.group(2), m.group(3).split()
        second = lines[k + 1].split()
        if section == "row":
            activity, lower_bound = number(first[0]), number(first[2])
            upper_bound = number(second[1])
            if status == "BS":
                if upper_bound < INF:
                    result[name] = (INF, upper_bound - activity)
                elif lower_bound > -INF:
                    result[name] = (activity - lower_bound, INF)
                continue
            rhs = upper_bound if status == "NU" else lower_bound
            result[name] = (number(second[2]) - rhs, rhs - number(first[3]))
        else:
            coef = number(first[1])
            result[name] = (number(second[3]) - coef, coef - number(first[4]))
    return result


def close(a, b):
    return (a == b == INF) or (a < INF and b < INF and abs(a - b) <= 1e-5 * max(1.0, abs(b)))


def main():
    zolma = sys.argv[1] if len(sys.argv) > 1 else "build/src/zolma"
    failed = False
    for title, zm, mod in (("productmix", PRODUCTMIX_ZM, PRODUCTMIX_MOD), ("diet", DIET_ZM, DIET_MOD),
                           ("transport", TRANSPORT_ZM, TRANSPORT_MOD),
                           ("abs", ABS_ZM, ABS_MOD)):
        ours, theirs = zolma_ranges(zolma, zm), glpk_ranges(mod)
        compared, ok = 0, True
        for name, (inc, dec) in theirs.items():
            if name not in ours:
                continue
            compared += 1
            if not (close(ours[name][1], inc) and close(ours[name][2], dec)):
                print(f"{title}: {name}: zolma {ours[name][1:]} glpsol {(inc, dec)}")
                ok = False
        missing = [n for n in ours if n not in theirs]
        if missing or compared == 0:
            print(f"{title}: not compared: {missing or 'everything'}")
            ok = False
        print(f"{title:12s} {compared} ranges agree" if ok else f"{title:12s} DISAGREES")
        failed = failed or not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
