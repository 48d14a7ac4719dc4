#!/usr/bin/env python3
"""Generates the benchmark's model shapes (bench/shapes_models.py) at a small size
twice, with zolma (SMPS) and with glpsol (--check --wfreemps from the MathProg
form), and compares the two models: every row, as its sense, right-hand side and
coefficients, and the objective, with columns named by attribute and member
numbers and numbers to the seven digits glpsol writes. Rows are compared as a multiset, since the two forms may order them
differently. Prints one line per shape and exits 1 on the first disagreement.

    tests/generator/shapes_check.py path/to/zolma [--scale F]
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts

import argparse
import collections
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))
import shapes_models as sm  # noqa: E402


def column_key(name):
    """X(J1,T3) and X[1,3] both as ('X', (1, 3)): members by their trailing numbers."""
    m = re.fullmatch(r"([A-Za-z_]\w*)[(\[](.*)[)\]]", name)
    if not m:
        return (name, ())
    members = tuple(int(re.search(r"(\d+)$", p.strip()).group(1)) for p in m.group(2).split(","))
    return (m.group(1), members)


def number(v):
    """A value as glpsol writes it, to seven significant digits, for comparing."""
    return float(f"{v:.7g}")


def read_mps(path):
    """(objective {column: coefficient}, Counter of rows) of a free MPS file."""
    sense, coef, rhs, objective = {}, collections.defaultdict(dict), {}, None
    section = None
    with open(path) as f:
        for line in f:
            if line.startswith("*") or not line.strip():
                continue
            if not line[0].isspace():
                section = line.split()[0]
                continue
            w = line.split()
            if section == "ROWS":
                sense[w[1]] = w[0]
                if w[0] == "N" and objective is None:
                    objective = w[1]
            elif section == "COLUMNS":
                if "MARKER" in w:
                    continue
                for r, v in zip(w[1::2], w[2::2]):
                    coef[r][column_key(w[0])] = float(v)
            elif section == "RHS":
                for r, v in zip(w[1::2], w[2::2]):
                    rhs[r] = float(v)
            elif section in ("RANGES", "BOUNDS"):
                raise ValueError(f"{path}: {section} not expected in these shapes")
    rows = collections.Counter()
    for r, s in sense.items():
        if r == objective:
            continue
        terms = sorted(coef[r].items())
        b = rhs.get(r, 0.0)
        if s == "E" and terms and terms[0][1] < 0:  # one sign for equality rows
            terms, b = [(k, -v) for k, v in terms], -b
        rows[(s, number(b), tuple((k, number(v)) for k, v in terms))] += 1
    return {k: number(v) for k, v in coef[objective].items()}, rows


def run(cmd, stdin=None, cwd=None, env=None):
    r = subprocess.run(cmd, stdin=stdin, cwd=cwd, env=env, capture_output=True, text=True,
                       timeout=600)
    if r.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {r.stdout[-400:]} {r.stderr[-400:]}")


def check(shape, zolma, scale, work):
    model = sm.SHAPES[shape](scale, 1)
    for name, text in model.files.items():
        if name == model.stats:
            text = text.replace("\nSTATS\n", f"\nSMPS {shape}.mps\n")
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
    cnf = os.path.join(work, "ZOLMA.CNF")
    with open(cnf, "w") as f:
        f.write("ZOLMA configuration for the shapes check\n")
    env = dict(os.environ, ZOLMA_14_CNF_FILE=cnf, ZOLMA_14_HOME=work)
    with open(os.path.join(work, model.stats)) as f:
        run([zolma], f, work, env)
    run(["glpsol", "--check", "-m", model.glpk, "--wfreemps", f"{shape}_glpk.mps"], cwd=work)
    zobj, zrows = read_mps(os.path.join(work, f"{shape}.mps"))
    gobj, grows = read_mps(os.path.join(work, f"{shape}_glpk.mps"))
    if zobj != gobj:
        return "objectives differ"
    if zrows != grows:
        extra = zrows - grows
        return f"rows differ ({sum(extra.values())} of zolma's {sum(zrows.values())} not in glpsol's)"
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("zolma")
    ap.add_argument("--scale", type=float, default=0.01)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="zolma-shapes-check-") as work:
        for shape in sm.SHAPES:
            problem = check(shape, os.path.abspath(args.zolma), args.scale, work)
            print(f"{shape:10s} {problem or 'same model'}", flush=True)
            if problem:
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
