#!/usr/bin/env python3
"""Numbers at the edges: small models whose data reach the limits of doubles (1e15 to
1e30 and beyond in coefficients, bounds and right-hand sides, 1e-300, NaN and Inf made
by @LOG( -1), 0/0 and huge powers, in data and in CALC) run through every solver family
(LP, MIP, QP, NLP) and the reports (SOLUTION, RANGE, GEN, STATS, PICTURE, SLPF). Each run is
checked: nothing may end the process or meet a sanitizer report, no internal failure
("unexpected error", message 9) may be told, no report may print "nan" or "inf" or
bytes that are not text, and a solve told "optimal" must give a finite objective.

    scripts/fuzz_numbers.py [--zolma build-asan/src/zolma] [--count 300] [--seed 1]
                            [--jobs 4] [--timeout 60] [--keep DIR]

Case N is the same on every run of a seed. Findings are kept in DIR (default
build-asan/fuzz-numbers/) as case-N/ (input, output). Exit status 1 on a finding.
Under the sanitizers: build with scripts/sanitize.sh, then run this with its --zolma.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_env  # noqa: E402

EDGES = ["1e15", "-1e15", "1e20", "1e29", "1e30", "-1e30", "1e31", "1e300", "1e-300",
         "-1e-300", "0", "1", "-1", "@LOG( -1)", "(0 / 0)", "(1 / 0)", "10 ^ 400",
         "(-8) ^ 0.5", "@EXP( 1000)", "2.5", "1e-9", "123456789012345"]
FAMILIES = ["LP", "MIP", "QP", "NLP"]
REPORTS = ["SOLUTION", "RANGE", "GEN", "STATS", "PICTURE", "SLPF out.lp", "LOOK ALL"]
NUMBER = re.compile(r"^-?[\d.]+(e-?\d+)?$")
GARBAGE = re.compile(r"(?<![A-Za-z])(-?nan|-?inf)(?![A-Za-z])", re.I)


def model(rng):
    """The text of one case: a model of 2 to 4 columns and its commands."""
    n = rng.randint(2, 4)
    fam = rng.choice(FAMILIES)
    pick = lambda: rng.choice(EDGES) if rng.random() < 0.4 else str(rng.randint(-9, 9))
    literals = [e for e in EDGES if NUMBER.match(e)]
    lines = ["MODEL:", "SETS: S /1..%d/: X, C, U; ENDSETS" % n, "DATA:",
             "C = %s;" % " ".join(rng.choice(literals + ["1", "2", "3"]) for _ in range(n)),
             "U = %s;" % " ".join(rng.choice(literals + ["10", "20"]) for _ in range(n)),
             "ENDDATA", "CALC:"]
    for _ in range(rng.randint(0, 3)):
        lines.append("%s( %d) = %s;" % (rng.choice("CU"), rng.randint(1, n), rng.choice(EDGES)))
    if rng.random() < 0.4:
        lines.append("@FOR( S( I): C( I) = C( I) * %s);" % pick())
    lines.append("ENDCALC")
    sense = rng.choice(["MIN", "MAX"])
    if fam == "QP":
        lines.append("%s = @SUM( S: C * X + X * X);" % sense)
    elif fam == "NLP":
        lines.append("%s = @SUM( S: C * @EXP( X / 10) + @ABS( X - 1));" % sense)
    else:
        lines.append("%s = @SUM( S: C * X);" % sense)
    for r in range(rng.randint(1, 3)):
        coeff = " + ".join("%s * X( %d)" % (pick(), j + 1) for j in range(n))
        lines.append("[R%d] %s %s %s;" % (r + 1, coeff, rng.choice(["<=", ">=", "="]), pick()))
    lines.append("@FOR( S: @BND( -%s, X, U));" % rng.choice(["1e30", "1e15", "0", "5"]))
    if fam == "MIP":
        lines.append("@FOR( S: @GIN( X));")
    lines.append("END")
    cmds = ["SET TERSEO 1", "GO"] + rng.sample(REPORTS, 3) + ["QUIT"]
    return "\n".join(lines + cmds) + "\n"


def judge(p):
    out = (p.stdout or "") + (p.stderr or "")
    faults = []
    if p.returncode != 0:
        faults.append("exit status %d" % p.returncode)
    for sign in ("AddressSanitizer", "runtime error:", "terminate called", "unexpected error",
                 "Error Code:    9]"):
        if sign in out:
            faults.append("output holds %r" % sign)
    for line in out.splitlines():
        if GARBAGE.search(line):
            faults.append("report line %r" % line.strip()[:100])
            break
        if any(ord(c) < 9 or 13 < ord(c) < 32 or ord(c) == 127 for c in line):
            faults.append("control bytes in %r" % line[:60])
            break
    m = re.search(r"optimal solution found\.\s*\n\s*Objective value:\s*(\S+)", out)
    if m and not re.match(r"^-?\d", m.group(1)):
        faults.append("optimal with objective %s" % m.group(1))
    return faults


def run_case(zolma, seed, n, timeout, keep):
    rng = random.Random("%d-%d" % (seed, n))
    text = model(rng)
    folder = tempfile.mkdtemp(prefix="zolma-num-")
    try:
        env = run_env.run_environment(folder, 64)
        try:
            p = run_env.run([zolma], timeout, input=text, cwd=folder, env=env, text=True,
                            capture_output=True, errors="replace")
            faults = judge(p)
            output = p.stdout + p.stderr
        except subprocess.TimeoutExpired:
            faults, output = ["ran out of time"], ""
        if faults and keep:
            run_env.keep_case(os.path.join(keep, "case-%d" % n), text, output)
        return faults
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zolma", default=os.path.join(TOP, "build-asan", "src", "zolma"))
    ap.add_argument("--keep", default=os.path.join(TOP, "build-asan", "fuzz-numbers"))
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--timeout", type=float, default=60)
    args = ap.parse_args()
    findings = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(run_case, args.zolma, args.seed, n, args.timeout, args.keep)
                for n in range(args.count)]
        for n, job in enumerate(jobs):
            faults = job.result()
            if faults:
                findings += 1
                print("case %d: %s" % (n, "; ".join(faults)), flush=True)
    print("%d cases, %d findings" % (args.count, findings))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
