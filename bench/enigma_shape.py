#!/usr/bin/env python3
"""Writes 0-1 models of enigma's shape as MPS files: a cryptarithm (letters to digits,
each letter one digit and each digit at most one letter) of ten letters, 100 binaries,
twenty assignment rows and one equality row of place values, every row an equality.
MIPLIB 3's enigma (21 rows, 100 binaries, optimum 0) is such a puzzle; the bench-data
folder does not hold it, and these stand in for it.

    bench/enigma_shape.py OUTDIR [--check]

OUTDIR is laid out as a bench-data folder (miplib3/NAME.mps.gz and a README.md of
optima), so that public_bench.py measures the puzzles against Cbc's program:

    bench/enigma_shape.py /tmp/puzzles && bench/public_bench.py --data /tmp/puzzles --cpu

Each model minimises the number of leading letters at digit 0, so a solution of the
puzzle is an optimum of 0; the puzzles' solutions are known (`--check` enumerates them),
so the optimum is 0 for each.
"""
import gzip
import itertools
import os
import sys

# (words added, their sum), ten distinct letters each.
PUZZLES = {
    "donald": (["DONALD", "GERALD"], "ROBERT"),
    "forty": (["FORTY", "TEN", "TEN"], "SIXTY"),
    "crossroads": (["CROSS", "ROADS"], "DANGER"),
}


def letters_of(words, total):
    seen = []
    for w in words + [total]:
        for c in w:
            if c not in seen:
                seen.append(c)
    return seen


def weights(words, total):
    w = {}
    for word, sign in [(x, 1) for x in words] + [(total, -1)]:
        for k, c in enumerate(reversed(word)):
            w[c] = w.get(c, 0) + sign * 10 ** k
    return w


def write(name, words, total, path):
    letters = letters_of(words, total)
    w = weights(words, total)
    lead = {x[0] for x in words + [total]}
    digits = range(10)
    cols = [(c, d) for c in letters for d in digits]
    # Each letter one digit (=1); each digit at most one letter: with ten letters the
    # rows are equalities; with nine a slack letter "_" takes the spare digit.
    if len(letters) < 10:
        letters = letters + ["_"]
        w["_"] = 0
        cols = [(c, d) for c in letters for d in digits]
    with open(path, "w") as f:
        f.write(f"NAME          {name.upper()}\nROWS\n N  OBJ\n")
        for c in letters:
            f.write(f" E  L{c}\n")
        for d in digits:
            f.write(f" E  D{d}\n")
        f.write(" E  SUM\n")
        f.write("COLUMNS\n    MARKER                 'MARKER'                 'INTORG'\n")
        for c, d in cols:
            col = f"X{c}{d}"
            if c in lead and d == 0:
                f.write(f"    {col:<8}  OBJ       1\n")
            f.write(f"    {col:<8}  L{c:<8} 1\n")
            f.write(f"    {col:<8}  D{d:<8} 1\n")
            if w[c] * d:
                f.write(f"    {col:<8}  SUM       {w[c] * d}\n")
        f.write("    MARKER                 'MARKER'                 'INTEND'\n")
        f.write("RHS\n")
        for c in letters:
            f.write(f"    RHS       L{c:<8} 1\n")
        for d in digits:
            f.write(f"    RHS       D{d:<8} 1\n")
        f.write("BOUNDS\n")
        for c, d in cols:
            f.write(f" UP BND       X{c}{d:<8} 1\n")
        f.write("ENDATA\n")


def check(words, total):
    """The puzzle's solutions with no leading zero, by enumeration."""
    letters = letters_of(words, total)
    w = weights(words, total)
    lead = {x[0] for x in words + [total]}
    found = []
    for perm in itertools.permutations(range(10), len(letters)):
        a = dict(zip(letters, perm))
        if sum(w[c] * a[c] for c in letters) == 0 and all(a[c] for c in lead):
            found.append("".join(f"{c}={a[c]} " for c in letters).strip())
    return found


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(os.path.join(out, "miplib3"), exist_ok=True)
    for name, (words, total) in PUZZLES.items():
        path = os.path.join(out, name + ".mps")
        write(name, words, total, path)
        with open(path, "rb") as fi, gzip.open(os.path.join(out, "miplib3", name + ".mps.gz"), "wb") as fo:
            fo.write(fi.read())
    with open(os.path.join(out, "README.md"), "w") as f:
        f.write("Cryptarithms of enigma's shape (bench/enigma_shape.py).\n\n")
        f.write("| MIPLIB 3 | optimum | Cbc s |\n|---|---|---|\n")
        for name in PUZZLES:
            f.write(f"| {name} | 0 | - |\n")
    if "--check" in sys.argv:
        for name, (words, total) in PUZZLES.items():
            print(name, check(words, total))


if __name__ == "__main__":
    main()
