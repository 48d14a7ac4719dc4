#!/usr/bin/env python3
"""Libraries loaded on first use, in the installed layout: a linear session maps none of
the chart, database, integer or nonlinear solver libraries; a chart is drawn through the
chart module found in the install library folder; an integer model is solved through
libqorda's integer module; without the integer module an integer search is refused (2012)
and a linear model still solves; and without the chart module a chart gets a message
naming the module while the session goes on.

installed_modules.py CMAKE BUILD_DIR"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

# Nothing a linear model needs: PLplot and its libraries, unixODBC, the integer stack
# (Cbc, Cgl, Osi) and Ipopt.
LAZY = ["libplplot", "libfreetype", "libodbc", "libltdl", "libCbc", "libCgl", "libOsi",
        "libipopt", "libzolma_chart", "libqorda_mip", "libqorda_ipopt"]

# max 3x + 2y, x + y <= 4, x + 3y <= 6: the optimum is at x = 4, y = 0, objective 12
# (hand arithmetic: the ratio 3/1 beats 2/1 on the binding row x + y <= 4).
LINEAR = "MODEL:\nMAX = 3 * X + 2 * Y;\nX + Y <= 4;\nX + 3 * Y <= 6;\nEND\nGO\nQUIT\n"
LINEAR_OBJECTIVE = 12.0
# max 5x + 4y, 6x + 4y <= 24, x + 2y <= 6, x and y integer: the relaxation's optimum is 21
# at (3, 1.5); enumeration over 0..4 x 0..3 gives 20 at (4, 0).
INTEGER = ("MODEL:\nMAX = 5 * X + 4 * Y;\n6 * X + 4 * Y <= 24;\nX + 2 * Y <= 6;\n"
           "@GIN( X); @GIN( Y);\nEND\nGO\nQUIT\n")
CHART = ("MODEL:\nSETS: S /1..3/: V; ENDSETS\nDATA: V = 1 2 3; ENDDATA\nCALC:\n"
         " @CHARTBAR( 'Bars', 'Member', 'Value', 'V legend', V);\nENDCALC\nEND\nGO\n"
         "MODEL:\nCALC:\n @WRITE( 'session goes on', @NEWLINE( 1));\nENDCALC\nEND\nGO\nQUIT\n")

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def clean_env(**extra):
    env = dict(os.environ)
    env.pop("LD_LIBRARY_PATH", None)
    env.update(extra)
    return env


def run(program, script, workdir, **extra):
    return subprocess.run([str(program)], input=script, capture_output=True, text=True,
                          cwd=workdir, env=clean_env(**extra), timeout=300)


def objective(out):
    found = re.search(r"Objective value:\s+(\S+)", out)
    return float(found.group(1)) if found else None


def enumerate_integer():
    best = max(5 * x + 4 * y for x in range(5) for y in range(4)
               if 6 * x + 4 * y <= 24 and x + 2 * y <= 6)
    return float(best)


def main():
    cmake, build = sys.argv[1:3]
    with tempfile.TemporaryDirectory(prefix="zolma-modules-") as tmp:
        work = pathlib.Path(tmp)
        prefix = work / "prefix"
        subprocess.run([cmake, "--install", build, "--prefix", str(prefix)], check=True,
                       capture_output=True)
        program = prefix / "bin" / "zolma"
        rundir = work / "run"
        rundir.mkdir()

        linear = run(program, LINEAR, rundir, LD_DEBUG="files")
        check(objective(linear.stdout) == LINEAR_OBJECTIVE, "the linear model's optimum 12")
        loaded = [name for name in LAZY if name in linear.stderr]
        check(not loaded, f"a linear session loaded {loaded}")

        integer = run(program, INTEGER, rundir)
        check(objective(integer.stdout) == enumerate_integer(),
              "the integer model's optimum found by enumeration")

        drawn = run(program, CHART, rundir)
        svg = rundir / "Bars.svg"
        check("Chart written to file: Bars.svg" in drawn.stdout and svg.exists() and
              "</svg>" in svg.read_text(), "the installed program draws a chart")

        for module in prefix.rglob("libqorda_mip.so"):
            module.unlink()
        refused = run(program, INTEGER.replace("QUIT\n", "") + LINEAR, rundir)
        check("KXsolveMIP" in refused.stdout and "2012" in refused.stdout,
              "without the integer module an integer search is refused with 2012")
        check(objective(refused.stdout) == LINEAR_OBJECTIVE,
              "without the integer module a linear model still solves")

        for module in prefix.rglob("libzolma_chart.so"):
            module.unlink()
        svg.unlink()
        missing = run(program, CHART, rundir)
        check("The chart module libzolma_chart.so cannot be loaded:" in missing.stdout,
              "a missing chart module is named")
        check("Error Code:  329" in missing.stdout and not svg.exists(),
              "a chart without its module is an error")
        check("session goes on" in missing.stdout and missing.returncode == 0,
              "the session goes on after the chart error")
    if failures:
        sys.exit(f"{len(failures)} failures")
    print("installed_modules: all checks passed")


main()
