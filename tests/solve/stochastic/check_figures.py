#!/usr/bin/env python3
"""Finds the expected-value figures of stochastic programs again with glpsol and compares
them with zolma's solution summary. Each scenario is written as a MathProg model of its
own: the wait-and-see objective is the probability-weighted sum of their optima; for a
two-stage program the model with the demand at its mean gives the stage-0 decision, and
the scenarios solved with that decision fixed give the mean-value policy's result (EM).
EV comes from the deterministic equivalents in MathProg (the examples' beside this file).

By hand, for the newsvendor (profit 4 a unit sold when the order meets demand): the
scenario optima are 4 x 60, 4 x 100 and 4 x 140, so WS = 0.3 x 240 + 0.5 x 400 + 0.2 x 560
= 384 and EVPI = 384 - 304 = 80; the mean demand is 96, and the order 96 earns
8 x (0.3 x 60 + 0.7 x 96) - 4 x 96 = 297.6, so EVMU = 6.4.
Usage: check_figures.py ZOLMA"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

NEWSVENDOR = """
param d;
param fix default -1;
var q >= 0{integer};
var s >= 0;
var l >= 0;
maximize z: 9 * s + l - 5 * q;
sold: s <= d;
split: s + l = q;
fixed{{t in 1..1: fix >= 0}}: q = fix;
solve;
printf "OBJECTIVE %.9f\\nSTAGE0 %.9f\\n", z, q;
data;
param d := {d};
param fix := {fix};
end;
"""

THREESTAGE = """
param d1;
param d2;
var p0 >= 0, <= 150;
var s1 >= 0;
var i1 >= 0;
var x1 >= 0;
var s2 >= 0;
var i2 >= 0;
maximize z: 5 * s1 - 3 * x1 + 6 * s2 + 0.5 * i2 - 2 * p0;
sold1: s1 <= d1;
keep1: i1 = p0 - s1;
sold2: s2 <= d2;
keep2: i2 = i1 + x1 - s2;
solve;
printf "OBJECTIVE %.9f\\nSTAGE0 %.9f\\n", z, p0;
data;
param d1 := {d1};
param d2 := {d2};
end;
"""

NEWSVENDOR_DE = """
set K;
param p{{K}};
param d{{K}};
var q >= 0, integer;
var s{{K}} >= 0;
var l{{K}} >= 0;
maximize z: sum{{k in K}} p[k] * (9 * s[k] + l[k]) - 5 * q;
sold{{k in K}}: s[k] <= d[k];
split{{k in K}}: s[k] + l[k] = q;
solve;
printf "OBJECTIVE %.9f\\nSTAGE0 %.9f\\n", z, q;
data;
param: K: p d := {data};
end;
"""

# The newsvendor with a whole-unit order and other demands: its scenarios are integer
# programs, and the mean demand (93.9) is not a whole number.
INTEGER_NEWSVENDOR = """MODEL:
MAX = PROFIT;
PROFIT = 9 * S + 1 * L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@GIN( Q);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 55, 0.5, 100, 0.2, 137);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
GO
QUIT
"""


def newsvendor(integer):
    def scenario(values, fix=None):
        return NEWSVENDOR.format(d=values[0], fix=-1 if fix is None else fix,
                                 integer=", integer" if integer else "")
    return scenario


def newsvendor_de(scenarios):
    """The integer newsvendor's deterministic equivalent: one order for all outcomes."""
    data = "  ".join("%d %g %g" % (k + 1, p, v[0]) for k, (p, v) in enumerate(scenarios))
    return NEWSVENDOR_DE.format(data=data)


def threestage(values, fix=None):
    return THREESTAGE.format(d1=values[0], d2=values[1])


def example(name):
    with open(os.path.join(TOP, "examples", name)) as f:
        return f.read()


INTEGER_SCENARIOS = [(0.3, [55]), (0.5, [100]), (0.2, [137])]
CASES = [
    # (name, zolma input, scenario model, scenarios as (probability, values), the
    #  deterministic equivalent in MathProg, two-stage)
    ("newsvendor", example("newsvendor_sp.zm"), newsvendor(False),
     [(0.3, [60]), (0.5, [100]), (0.2, [140])], example("check/newsvendor_de.mod"), True),
    ("threestage", example("threestage_sp.zm"), threestage,
     [(0.5 * q, [a, b]) for a in (50, 90) for q, b in ((0.4, 40), (0.6, 100))],
     example("check/threestage_de.mod"), False),
    ("integer newsvendor", INTEGER_NEWSVENDOR, newsvendor(True), INTEGER_SCENARIOS,
     newsvendor_de(INTEGER_SCENARIOS), True),
]


def glpsol(text):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "m.mod")
        with open(path, "w") as f:
            f.write(text)
        out = subprocess.run(["glpsol", "-m", path], capture_output=True, text=True,
                             timeout=120).stdout
    z = re.search(r"^OBJECTIVE (\S+)", out, re.M)
    x = re.search(r"^STAGE0 (\S+)", out, re.M)
    return float(z.group(1)), float(x.group(1))


def expected_figures(scenario, scenarios, ev, two_stage):
    ws = sum(p * glpsol(scenario(v))[0] for p, v in scenarios)
    figures = {"EV": ev, "WS": ws, "EVPI": abs(ev - ws)}
    if two_stage:
        mean = [sum(p * v[k] for p, v in scenarios) for k in range(len(scenarios[0][1]))]
        order = glpsol(scenario(mean))[1]
        em = sum(p * glpsol(scenario(v, order))[0] for p, v in scenarios)
        figures.update({"EM": em, "EVMU": abs(em - ev)})
    return figures


def zolma_figures(zolma, text):
    with tempfile.TemporaryDirectory() as d:
        out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=d,
                             env=dict(os.environ, ZOLMA_14_HOME=d), timeout=120).stdout
    found = {}
    for key in ("EV", "WS", "EVPI", "EM", "EVMU"):
        m = re.search(r"\(%s[ =)].*?:\s+(\S+)" % key, out)
        if m and m.group(1) != "N/A":
            found[key] = float(m.group(1))
    return found


def main():
    zolma = os.path.abspath(sys.argv[1])
    bad = 0
    for name, text, scenario, scenarios, de_model, two_stage in CASES:
        got = zolma_figures(zolma, text)
        ev = glpsol(de_model)[0]
        want = expected_figures(scenario, scenarios, ev, two_stage)
        same = set(got) == set(want) and all(
            abs(got[k] - want[k]) <= 1e-4 * max(1.0, abs(want[k])) for k in want)
        print("%-20s zolma %s  glpsol %s  %s" % (name, got, want, "ok" if same else "DIFFERS"))
        bad |= not same
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
