#!/usr/bin/env python3
"""Writes models beyond linear rows with zolma's SMPS and SLPF and solves the files with
Clp's and Cbc's own programs: a quadratic objective (the MPS file's QUADOBJ section) in
clp, SOS1 and SOS2 sets and semicontinuous columns (SOS sections and SC bounds, the LP
file's SOS and Semi-continuous sections) in cbc. Each optimum must equal the one worked
out by hand in the table and the one zolma reports; then zolma reads each file back
(FRMPS, RLPF) and solves it to the same optimum.

    tests/reports/structured_files_check.py path/to/zolma

clp and cbc skip an OBJSENSE section, so a maximisation is solved with the section
removed and their own "-max" option. Neither program reads the quadratic bracket of an
LP file; the QP's LP file is checked by zolma reading it back.
Prints one line per model and file and exits 1 on the first disagreement.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOL = 1e-5

# (name, model text, programs for the MPS file, programs for the LP file, optimum by hand)
MODELS = [
    # The free minimum of x^2 + xy + 2y^2 - x - 2y is (2/7, 3/7), where x + y = 5/7 < 1;
    # on x + y = 1 the objective is 2x^2 - 2x + 3, least at x = 1/2: 2.5.
    ("convex QP", """MODEL:
MIN = X ^ 2 + X * Y + 2 * Y ^ 2 - X - 2 * Y + 3;
[R1] X + Y >= 1;
@BND( 0, X, 10);
END
""", ["clp"], [], 2.5),
    # Ten assets, variances and neighbouring covariances less returns (portfolio()): no
    # optimum by hand; zolma's must be the one clp finds on the MPS file.
    ("portfolio QP of 10 assets", None, ["clp"], [], None),
    # max x + 2y + 3z, x + y + z <= 10, x, y <= 5, at most one nonzero, z 0 or in 2..4:
    # z alone gives 12, y alone 10: 12.
    ("SOS1 and a semicontinuous column", """MODEL:
MAX = X + 2 * Y + 3 * Z;
[CAP] X + Y + Z <= 10;
@BND( 0, X, 5); @BND( 0, Y, 5);
@SEMIC( 2, Z, 4);
@SOS1( 'S', X); @SOS1( 'S', Y); @SOS1( 'S', Z);
END
""", ["cbc"], ["cbc"], 12),
    # The cost through (0,0) (10,20) (20,30) (30,60) with X at most 10: only neighbouring
    # weights, so C = 20 at X = 10 and 2.5 x 10 - 20 = 5 (mixing (0,0) and (20,30) would
    # give 10).
    ("SOS2 piecewise-linear cost", """MODEL:
SETS: K /1..4/: BX, BY, W; ENDSETS
DATA: BX = 0 10 20 30; BY = 0 20 30 60; ENDDATA
MAX = 2.5 * X - C;
X = @SUM( K: W * BX);
C = @SUM( K: W * BY);
@SUM( K: W) = 1;
X <= 10;
@FOR( K: @SOS2( 'PW', W));
END
""", ["cbc"], ["cbc"], 5),
    # min x + 2y + 3z, x + y + z >= 1.5, x <= 1, y 0 or in 2..5, z <= 8: y = 0.5 is not
    # allowed; y = 0 and z = 0.5 cost 2.5, y = 2 costs 4: 2.5.
    ("semicontinuous column", """MODEL:
MIN = X + 2 * Y + 3 * Z;
[DEM] X + Y + Z >= 1.5;
@BND( 0, X, 1); @BND( 0, Z, 8);
@SEMIC( 2, Y, 5);
END
""", ["cbc"], ["cbc"], 2.5),
]


def portfolio():
    """min sum(v_i x_i^2) + sum(0.1 x_i x_(i+1)) - sum(r_i x_i), sum x = 1, x in [0, 0.4]."""
    n = 10
    v = [0.05 + 0.01 * i for i in range(n)]
    r = [0.02 + 0.015 * i for i in range(n)]
    terms = " + ".join(f"{v[i]} * X{i + 1} ^ 2" for i in range(n))
    cross = " + ".join(f"0.01 * X{i + 1} * X{i + 2}" for i in range(n - 1))
    ret = " - ".join(f"{r[i]} * X{i + 1}" for i in range(n))
    text = (f"MODEL:\nMIN = {terms} + {cross} - {ret};\n[BUDGET] " +
            " + ".join(f"X{i + 1}" for i in range(n)) + " = 1;\n" +
            "".join(f"@BND( 0, X{i + 1}, 0.4);\n" for i in range(n)) + "END\n")
    return text


def zolma_run(zolma, commands, work):
    return subprocess.run([zolma], input=commands, text=True, capture_output=True, cwd=work,
                          env=dict(os.environ, ZOLMA_14_HOME=work), timeout=300).stdout


def objective(out, what):
    found = re.findall(r"Objective value:\s+(\S+)", out)
    if not found:
        sys.exit(f"zolma did not solve {what}:\n{out}")
    return [float(x) for x in found]


def coin(program, path, work, maximise):
    options = ["-preprocess", "off"] if program == "cbc" else []
    out = subprocess.run([program, path, *(["-max"] if maximise else []), *options, "-solve"],
                         text=True, capture_output=True, cwd=work, timeout=300).stdout
    # clp reports the linear start first and the quadratic optimum last.
    found = re.findall(r"(?:Optimal - objective value|Objective value:)\s+(\S+)", out)
    if not found:
        sys.exit(f"{program} did not solve {path}:\n{out}")
    return float(found[-1])


def without_sense(path, work):
    with open(path) as f:
        lines = f.readlines()
    if lines[1:3] == ["OBJSENSE\n", "    MAX\n"]:
        lines[1:3] = []
    stripped = os.path.join(work, "nosense_" + os.path.basename(path))
    with open(stripped, "w") as f:
        f.writelines(lines)
    return stripped


def check(name, got, expected):
    ok = abs(got - expected) <= TOL * max(1.0, abs(expected))
    print(f"{'ok  ' if ok else 'FAIL'} {name}: {got:.10g} (expected {expected:.10g})")
    if not ok:
        sys.exit(1)


def check_model(zolma, name, text, mps_programs, lp_programs, expected, work):
    print(f"== {name}")
    out = zolma_run(zolma, "SET TERSEO 1\n" + text + "SMPS m.mps\nSLPF m.lp\nGO\nQUIT\n", work)
    got = objective(out, name)[0]
    if expected is None:
        expected = got  # checked against clp below
    else:
        check("zolma", got, expected)
    maximise = "MAX =" in text
    for program in mps_programs:
        check(f"{program} (MPS file)", coin(program, without_sense(os.path.join(work, "m.mps"), work),
                                            work, maximise), expected)
    for program in lp_programs:
        check(f"{program} (LP file)", coin(program, os.path.join(work, "m.lp"), work, False), expected)
    back = zolma_run(zolma, "SET TERSEO 1\nFRMPS m.mps\nGO\nRLPF m.lp\nGO\nQUIT\n", work)
    mps_back, lp_back = objective(back, name + " read back")
    check("zolma, the MPS file read back", mps_back, expected)
    check("zolma, the LP file read back", lp_back, expected)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for program in ("clp", "cbc"):
        if not shutil.which(program):
            print(f"{program} is not installed: nothing checked")
            return 0
    zolma = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        for name, text, mps_programs, lp_programs, expected in MODELS:
            check_model(zolma, name, text or portfolio(), mps_programs, lp_programs, expected, work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
