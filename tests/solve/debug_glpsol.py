#!/usr/bin/env python3
"""DEBUG's listing judged by glpsol: each listing below is read back as a model of its own
(its rows, bound statements, @FREE, @GIN and set statements; a listed variable is 0 or
more unless @FREE), written as LP files (one per choice of its sets' nonzero members)
and solved by glpsol. It must have no point, and dropping any one row or bound must
leave one. Models that differ only in the order in which their columns first appear
(and in the objective, which plays no part) must give the same set.
debug_glpsol.py ZOLMA (exit 77 when glpsol is not installed)"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import fuzz_sets  # noqa: E402  (the listing reader and the LP files per set pattern)

# R: X + Y - 3 Z <= -1 with X >= 13 (K), Z <= 2 (U) and Y >= 0: X + Y - 3 Z >= 13 - 6 = 7.
# Without Y >= 0, X = 13, Y = -100, Z = 0 keeps R, K and U; the search once lost Y >= 0
# when Y came first. The set is the only one: without R, K or U the model has a point.
ISSUE_ROWS = {"R": "X + Y - 3 * Z <= -1", "K": "X >= 13", "U": "Z <= 2"}
ISSUE_ORDERS = [
    ("MIN = X + Y;", ["R", "K", "U"], "Y + X - 3 * Z <= -1"),
    ("MIN = X + Y;", ["R", "K", "U"], "X + Y - 3 * Z <= -1"),
    ("MIN = 0;", ["R", "K", "U"], "Y + X - 3 * Z <= -1"),
    ("MIN = Z;", ["R", "K", "U"], "- 3 * Z + Y + X <= -1"),
    ("MAX = Y;", ["U", "K", "R"], "Y - 3 * Z + X <= -1"),
    ("MIN = 0;", ["K", "U", "R"], "X - 3 * Z + Y <= -1"),
]
# R: Y + B + 2 W - V <= -1 with K: B + W >= 4 gives Y + 8 - B - V <= Y + B + 2 W - V, and
# with Y >= -5 (@BND), B <= 1 (binary) and V <= 2 (@BND) that is at least 0: no point.
# Without B <= 1, B = 4 and W = 0 (Y = -5, V = 0: -1 <= -1); without Y >= -5 or V <= 2
# the row is met by Y or V alone; W is free.
BINARY_ORDERS = [
    "MIN = 0;\n[R] Y + B + 2 * W - V <= -1;\n[K] B + W >= 4;",
    "MIN = W + V;\n[R] 2 * W - V + Y + B <= -1;\n[K] W + B >= 4;",
    "MAX = V;\n[K] W + B >= 4;\n[R] - V + B + Y + 2 * W <= -1;",
]
BINARY_DOMAINS = "@BIN( B); @BND( -5, Y, 3); @BND( 0, V, 2); @FREE( W);"
# F: X3 >= 1 puts X3 on, so the SOS1 S2 holds X4 and X5 at 0, and the SOS3 S1 needs one
# of them at 1: no point. Without F, X3 = X5 = 0, X4 = 1. S1 reaches F only through the
# members of S2, and was once left out of the listing (X3 = 1, X4 = X5 = 0 kept that).
SETS_MODEL = """MIN = X3;
@BIN( X4); @BIN( X5);
@SOS3( 'S1', X4); @SOS3( 'S1', X5); @SOS1( 'S2', X3); @SOS1( 'S2', X4); @SOS1( 'S2', X5);
[F] X3 >= 1;"""


def debug(zolma, model, work):
    return subprocess.run([zolma], input="MODEL:\n" + model + "\nEND\nDEBUG\nQUIT\n", capture_output=True,
                          text=True, cwd=work, timeout=60).stdout


def members(case):
    """The listing's rows by index and its bounds as (column, side) in force."""
    bounds = [(j, -1) for j, c in enumerate(case["cols"]) if c["lo"] is not None]
    bounds += [(j, 1) for j, c in enumerate(case["cols"]) if c["up"] is not None]
    return list(range(len(case["rows"]))), bounds


def has_point(case, rows, bounds, work):
    """glpsol's word on the rebuilt model with only these rows and bounds."""
    domain = [(c["lo"] if (j, -1) in bounds else None, c["up"] if (j, 1) in bounds else None)
              for j, c in enumerate(case["cols"])]
    return fuzz_sets.reference(case, domain, rows, False, work)[0]


def judge(name, out, work):
    """Problems of one listing; its members as names for the order check."""
    case = fuzz_sets.listing_model(out)
    if case is None:
        return ["nothing listed"], None
    rows, bounds = members(case)
    problems = []
    if has_point(case, rows, bounds, work) != "inf":
        problems.append("the listing has a point")
    for k in rows:
        if has_point(case, rows[:k] + rows[k + 1:], bounds, work) != "opt":
            problems.append(f"row {k + 1} is not needed")
    for b in bounds:
        # A listed lower bound of 0 may be the default one: dropped, the column is free.
        if has_point(case, rows, [x for x in bounds if x != b], work) != "opt":
            side = "lower" if b[1] < 0 else "upper"
            problems.append(f"the {side} bound of {case['cols'][b[0]]['name']} is not needed")
    names = sorted(line.split("]")[0].strip() + "]" for line in out.split("\n") if line.startswith("  ["))
    named = names + sorted(f"{case['cols'][j]['name']}{'>=' if s < 0 else '<='}"
                           f"{case['cols'][j]['lo'] if s < 0 else case['cols'][j]['up']}" for j, s in bounds)
    sets = sorted(kind for kind, _, _ in case["sets"])
    return problems, (named, sets)


def main():
    zolma = os.path.abspath(sys.argv[1])
    if not shutil.which("glpsol"):
        print("glpsol is not installed")
        return 77
    groups = {
        "issue model": [objective + "\n" + "\n".join(
            f"[{r}] {first if r == 'R' else ISSUE_ROWS[r]};" for r in order)
            for objective, order, first in ISSUE_ORDERS],
        "binary and @BND": [rows + "\n" + BINARY_DOMAINS for rows in BINARY_ORDERS],
        "SOS3 reached through an SOS1": [SETS_MODEL],
    }
    failures = 0
    with tempfile.TemporaryDirectory(prefix="zolma-test-") as work:
        for group, models in groups.items():
            sets = set()
            for k, model in enumerate(models):
                problems, found = judge(group, debug(zolma, model, work), work)
                if found is not None:
                    sets.add(repr(found))
                status = "ok" if not problems else "FAILED"
                print(f"{group}, order {k + 1}: {found[0] if found else None} {found[1] if found else ''} {status}")
                for p in problems:
                    print("   ", p)
                failures += bool(problems)
            if len(sets) > 1:
                print(f"{group}: the orders give {len(sets)} different sets FAILED")
                failures += 1
    print(f"{sum(len(m) for m in groups.values()) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
