#!/usr/bin/env python3
"""Solves models with @ABS, @SMAX, @SMIN and @IF through zolma (which linearizes them in
libqorda) and the same models linearized by hand in GLPK MathProg through glpsol, and
compares the optimal objectives. Prints one line per model and exits 1 on the first
disagreement or when zolma does not report a global optimum.

    examples/check/linearize_check.py [path/to/zolma]

The hand linearizations use the textbook forms: |e| as u + v with e = u - v, u, v >= 0
(exact when |e| is minimised); max(a, b) minimised as t >= a, t >= b; a maximised
min(a, b) as t <= a, t <= b; IF(x > 2, a, b) with a binary and bounds on x. (glpsol leaves a constant term out of
the objective value it prints, so the constant 3 rides on a column fixed at 1.)
"""
import re
import subprocess
import sys
import tempfile
import os

CASES = [
    ("sum of absolute deviations", """MODEL:
SETS:
  S /1..4/: X, P;
ENDSETS
DATA:
  P = 3 -1 4 2;
ENDDATA
MIN = @SUM( S( I): @ABS( X( I) - P( I)));
@SUM( S( I): X( I)) = 4;
@FOR( S( I): @FREE( X( I)));
END
""", """set S := 1..4;
param P{S}; var X{S}; var U{S} >= 0; var V{S} >= 0;
minimize OBJ: sum{i in S} (U[i] + V[i]);
s.t. DEV{i in S}: X[i] - P[i] = U[i] - V[i];
s.t. TOTAL: sum{i in S} X[i] = 4;
data; param P := 1 3 2 -1 3 4 4 2; end;
"""),
    ("abs plus a free Y", """MODEL:
MIN = @ABS( X) + Y;
X <= 5;
Y >= -10;
@FREE( X);
@FREE( Y);
END
""", """var X <= 5; var Y >= -10; var U >= 0; var V >= 0;
minimize OBJ: U + V + Y;
s.t. A: X = U - V;
end;
"""),
    ("abs plus Y at its default bound 0", """MODEL:
MIN = @ABS( X) + Y;
X <= 5;
Y >= -10;
@FREE( X);
END
""", """var X <= 5; var Y >= 0; var U >= 0; var V >= 0;
minimize OBJ: U + V + Y;
s.t. A: X = U - V;
s.t. B: Y >= -10;
end;
"""),
    ("abs of a free X alone", """MODEL:
MIN = @ABS( X);
@FREE( X);
END
""", """var X; var U >= 0; var V >= 0;
minimize OBJ: U + V;
s.t. A: X = U - V;
end;
"""),
    ("@SMAX, @SMIN and @IF", """MODEL:
MIN = @SMAX( X - 3, 2 - X, 0.5 * Y) - @SMIN( Y, 4 - Y) + @IF( X #GT# 2, 1, 3);
X <= 10;
Y <= 10;
END
""", """var X >= 0, <= 10; var Y >= 0, <= 10; var T; var M; var Z binary; var ONE >= 1, <= 1;
minimize OBJ: T - M + 3 * ONE - 2 * Z;
s.t. T1: T >= X - 3;
s.t. T2: T >= 2 - X;
s.t. T3: T >= 0.5 * Y;
s.t. M1: M <= Y;
s.t. M2: M <= 4 - Y;
s.t. IF1: X - 2 >= 1e-6 - 20 * (1 - Z);
s.t. IF2: X - 2 <= 10 * Z;
end;
"""),
]


def zolma_objective(zolma, model):
    script = "SET TERSEO 1\n" + model + "GO\nQUIT\n"
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, check=True,
                         timeout=120).stdout
    status = "Global optimal solution found." in out
    m = re.search(r"Objective value:\s+(\S+)", out)
    return (float(m.group(1)) if m else None), status


def glpk_objective(mod):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "m.mod")
        cut = mod.index("data;") if "data;" in mod else mod.rindex("end;")
        with open(path, "w") as f:
            f.write(mod[:cut] + 'solve;\nprintf "OBJECTIVE %.12g\\n", OBJ;\n' + mod[cut:])
        out = subprocess.run(["glpsol", "--math", path], capture_output=True, text=True,
                             check=True).stdout
    m = re.search(r"^OBJECTIVE (\S+)", out, re.M)
    return float(m.group(1))


def main():
    zolma = sys.argv[1] if len(sys.argv) > 1 else "build/src/zolma"
    failed = False
    for title, zm, mod in CASES:
        ours, glob = zolma_objective(zolma, zm)
        theirs = glpk_objective(mod)
        ok = ours is not None and glob and abs(ours - theirs) <= 1e-6 * max(1.0, abs(theirs))
        print(f"{title:36s} zolma {ours} glpsol {theirs} {'agree' if ok else 'DISAGREE'}")
        failed = failed or not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
