#!/usr/bin/env python3
"""DEBUG's full listing reads back as model text with the same infeasible core: for each
infeasible model below, the listing typed back as a model is infeasible, and dropping any
one of its rows or bound statements makes it feasible. The answers come from zolma's own
GO on the pasted text, a different road from the search (generation of new text, one
solve, no set search). debug_readback.py ZOLMA"""
import os
import re
import subprocess
import sys
import tempfile

MODELS = {
    "two rows": """MAX = 3 * X + 5 * Y;
[CAP] X + Y <= 4;
[DEM] X + Y >= 6;
[LIM] X <= 10;""",
    "set rows and bounds": """SETS:
 P /1..3/: X;
ENDSETS
MIN = @SUM( P( I): X( I));
@FOR( P( I): @BND( -5, X( I), 2));
[TOT] @SUM( P( I): X( I)) >= 10;
[R2] X( 1) - X( 2) <= 100;""",
    "negative lower bounds": """MIN = X + Y;
@BND( -3, X, 10); @BND( -4, Y, 10);
[SUM] X + Y <= -8;
[OTHER] X - Y <= 30;""",
    "chain of free variables": """SETS:
 S /1..6/: Z;
ENDSETS
@FOR( S: @FREE( Z));
@FOR( S( I) | I #GT# 1: [STEP] Z( I) >= Z( I - 1) + 1);
[BACK] Z( 6) <= Z( 1) + 2;
[FAR] Z( 3) <= 1000;""",
    "binaries": """MAX = X1 + X2 + X3;
[NEED] X1 + X2 + X3 >= 2.5;
[ONE] X1 + X2 <= 1.2;
[OTHER] X1 - X3 <= 4;
@BIN( X1); @BIN( X2); @BIN( X3);""",
    # Y met first: the search once called R, K, U infeasible alone and dropped Y >= 0.
    "bound of the column met first": """MIN = X + Y;
[R] Y + X - 3 * Z <= -1;
[K] X >= 13;
[U] Z <= 2;""",
    "binary upper bound and @BND": """MIN = 0;
[R] Y + B + 2 * W - V <= -1;
[K] B + W >= 4;
@BIN( B); @BND( -5, Y, 3); @BND( 0, V, 2); @FREE( W);""",
}


def run(zolma, text, work):
    return subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=work,
                          timeout=60).stdout


def listing(out):
    """The lines DEBUG printed after its status text, up to the next prompt."""
    lines = out.split("Debugging ...", 1)[1].split("\n")[1:]
    taken = []
    for line in lines:
        if line.startswith(":"):
            break
        taken.append(line)
    return taken


def members(lines):
    """Indexes (first, last) of each row statement and each bound statement."""
    found, k = [], 0
    while k < len(lines):
        line = lines[k]
        if line.startswith("  ["):
            first = k
            while not lines[k].rstrip().endswith(";"):
                k += 1
            found.append((first, k))
        elif re.match(r"^  [A-Z_][A-Z0-9_]* [<>]= ", line):
            found.append((k, k))
        k += 1
    return found


def infeasible(zolma, lines, work):
    out = run(zolma, "MODEL:\n" + "\n".join(lines) + "\nEND\nGO\nQUIT\n", work)
    if "Compiling model" not in out or "Error Code" in out.split("Solving...", 1)[0]:
        raise RuntimeError("the listing does not read back:\n" + out)
    return "No feasible solution found" in out


def main():
    zolma = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory(prefix="zolma-test-") as work:
        for name, model in MODELS.items():
            out = run(zolma, "MODEL:\n" + model + "\nEND\nDEBUG\nQUIT\n", work)
            lines = listing(out)
            parts = members(lines)
            problems = []
            if not parts:
                problems.append("no rows or bounds listed")
            elif not infeasible(zolma, lines, work):
                problems.append("the pasted listing is feasible")
            for first, last in parts:
                rest = lines[:first] + lines[last + 1:]
                # A lower bound of 0 or more comes without @FREE: dropping it frees the
                # variable, else the default lower bound 0 stands in for it.
                lower = re.match(r"^  ([A-Z_][A-Z0-9_]*) >= ", lines[first])
                if lower:
                    rest.append(f"  @FREE( {lower.group(1)});")
                if infeasible(zolma, rest, work):
                    problems.append("still infeasible without: " + " ".join(lines[first:last + 1]).strip())
            status = "ok" if not problems else "FAILED"
            print(f"{name}: {len(parts)} members, {status}")
            for p in problems:
                print("   ", p)
            if problems:
                print("\n".join(lines))
                failures += 1
    print(f"{len(MODELS) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
