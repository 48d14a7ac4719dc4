#!/usr/bin/env python3
"""Checks the answers of user_models14.t against GLPK and enumeration, not against zolma:
- RANGE of the LPs furniture, adverts and overtime against glpsol --ranges;
- dual prices and reduced costs of the same LPs against glpsol's marginals: zolma shows
  a MAX model's duals as they are and its reduced costs negated, a MIN model's duals
  negated and its reduced costs as they are;
- every set DEBUG lists is infeasible as a whole and feasible after dropping any member;
- the K-best lists of the binary models against all 0/1 points.

    check.py path/to/zolma
"""
import itertools
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "examples", "check"))
import ranges_check  # noqa: E402

LPS = ("furniture", "adverts", "overtime")


def read(name):
    with open(os.path.join(HERE, name)) as f:
        return f.read()


def glpsol_status(mod):
    """'OPTIMAL', 'INFEASIBLE (FINAL)', ... and the marginals {name: value} of a MathProg model."""
    with tempfile.TemporaryDirectory() as tmp:
        path, out = os.path.join(tmp, "m.mod"), os.path.join(tmp, "m.out")
        with open(path, "w") as f:
            f.write(mod)
        said = subprocess.run(["glpsol", "--math", path, "-o", out], capture_output=True, text=True,
                              check=False).stdout
        text = open(out).read() if os.path.exists(out) else ""
    if "NO PRIMAL FEASIBLE" in said or "NO INTEGER FEASIBLE" in said:
        return "INFEASIBLE", {}
    status = re.search(r"Status:\s+(.*)", text)
    marginals = {}
    for line in text.splitlines():
        m = re.match(r"^\s+\d+\s+(\S+)\s+(B|NL|NU|NS|NF)\s+(.*)$", line)
        if m:
            field = line[65:78].strip()
            marginals[m.group(1)] = float(field) if re.match(r"^-?\d", field) else 0.0
    return (status.group(1).strip() if status else "NONE"), marginals


def zolma_solution(zolma, model):
    script = model + "SET TERSEO 1\nGO\nSOLUTION\nQUIT\n"
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, check=True).stdout
    values = {}
    out = out[out.index("  Variable "):]
    for line in out.splitlines():
        m = re.match(r"^\s+(\S.*?\S|\S)\s+(-?\d[\d.]*(?:E[-+]\d+)?)\s+(-?\d[\d.]*(?:E[-+]\d+)?)$", line)
        if m:
            name = re.sub(r"\(\s*(.*)\)", lambda g: "[" + g.group(1).replace(" ", "") + "]", m.group(1))
            values[name] = float(m.group(3))
    return values


def check_lps(zolma):
    ok = True
    for lp in LPS:
        zm, mod = read(lp + ".zm"), read(lp + ".mod")
        ours, theirs = ranges_check.zolma_ranges(zolma, zm), ranges_check.glpk_ranges(mod)
        for name, (inc, dec) in theirs.items():
            if name in ours and not (ranges_check.close(ours[name][1], inc) and ranges_check.close(ours[name][2], dec)):
                print(f"{lp}: range of {name}: zolma {ours[name][1:]} glpsol {(inc, dec)}")
                ok = False
        sense = -1.0 if "maximize" not in mod else 1.0
        _, marginals = glpsol_status(mod)
        duals = zolma_solution(zolma, zm)
        rows = set(re.findall(r"s\.t\. (\w+)", mod))
        compared = [name for name in marginals if name in duals]
        ok = ok and len(compared) == len(marginals) - 1  # all but the objective row
        for name in compared:
            value = marginals[name]
            flip = sense if name in rows else -sense
            if abs(duals[name] - flip * value) > 1e-6:
                print(f"{lp}: {name}: zolma {duals[name]} glpsol {value}")
                ok = False
        print(f"{lp:12s} ranges and signs {'agree' if ok else 'DISAGREE'}")
    return ok


# Each DEBUG set as MathProg: the model's variables, then one entry per member.
SHORTFALL_VARS = "var S{1..2, 1..3};\nminimize z: 0;\n"
SHORTFALL = ["s.t. SUP1: sum{j in 1..3} S[1,j] <= 30;", "s.t. SUP2: sum{j in 1..3} S[2,j] <= 25;",
             "s.t. N1: S[1,1] + S[2,1] >= 20;", "s.t. N2: S[1,2] + S[2,2] >= 25;",
             "s.t. N3: S[1,3] + S[2,3] >= 15;"]
BLEND_VARS = "var C; var S; var O;\nminimize z: 0;\n"
BLEND = ["s.t. BATCH: C + S + O = 120;", "s.t. UC: C <= 40;", "s.t. US: S <= 25;", "s.t. UO: O <= 30;"]
# 4A + 6B is even for any whole A and B; the box only keeps GLPK's search finite.
CRATES_VARS = "var A integer, >= -100, <= 100; var B integer, >= -100, <= 100;\nminimize z: 0;\n"
CRATES = ["s.t. FILL: 4 * A + 6 * B = 9;"]
SHORT_VARS = "var R; var I;\nminimize z: 0;\n"
SHORT = ["s.t. DEMAND: R - I >= 70;", "s.t. SHOP: R <= 65;", "s.t. LI: I >= 0;"]


def check_debug_sets():
    ok = True
    for title, head, members in (("shortfall", SHORTFALL_VARS, SHORTFALL), ("blend", BLEND_VARS, BLEND),
                                 ("crates", CRATES_VARS, CRATES), ("overtime", SHORT_VARS, SHORT)):
        whole, _ = glpsol_status(head + "\n".join(members) + "\nend;\n")
        good = whole == "INFEASIBLE"
        for k in range(len(members)):
            rest = members[:k] + members[k + 1:]
            status, _ = glpsol_status(head + "\n".join(rest) + "\nend;\n")
            good = good and (status.startswith("OPTIMAL") or status.startswith("INTEGER OPTIMAL"))
        print(f"{title:12s} DEBUG set {'irreducible' if good else 'NOT IRREDUCIBLE'}")
        ok = ok and good
    return ok


def kbest(gains, costs, rows, k, sense):
    """The k best objective values of a 0/1 model by enumeration."""
    values = []
    for x in itertools.product((0, 1), repeat=len(gains)):
        if all(fits(x) for fits in rows):
            values.append(sum(g * v for g, v in zip(gains, x)))
    return sorted(values, reverse=sense > 0)[:k]


def check_kbest():
    knap = kbest([8, 6, 5, 4], None, [lambda x: 6 * x[0] + 4 * x[1] + 3 * x[2] + 2 * x[3] <= 10], 4, 1)
    comm = kbest([3, 2, 4], None, [lambda x: sum(x) == 2, lambda x: x[0] + x[1] <= 1], 5, -1)
    cams = kbest([0, 0, 0], None, [lambda x: x[0] + x[1] >= 1, lambda x: x[1] + x[2] >= 1,
                                   lambda x: x[0] + x[2] >= 1], 5, -1)
    # The transcript lists 15 14 13 12, then 6 7 (two of five asked), then four covers.
    good = knap == [15, 14, 13, 12] and comm == [6, 7] and len(cams) == 4
    print(f"{'k-best':12s} {'agree' if good else 'DISAGREE'}: {knap} {comm} {len(cams)} covers")
    return good


def main():
    zolma = sys.argv[1]
    results = [check_lps(zolma), check_debug_sets(), check_kbest()]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
