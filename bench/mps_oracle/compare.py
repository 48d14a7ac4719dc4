#!/usr/bin/env python3
"""MPS reader comparison: reads every MPS file of the tests and of the public models
with two builds of libqorda, in both formats, and reports every file whose result
differs (the status, the file error's line and text, or the whole loaded model: lists,
numbers to the last bit, bounds, kinds, names, semicontinuous columns, sets).

    bench/mps_oracle/compare.py --old LIBDIR --new LIBDIR [--mutants N] [--seed S]
                                [--keep DIR] [--jobs 4]

LIBDIR holds a libqorda.so (a build's build/qorda, or a copy of one). The files are
the MPS files the transcripts write ("--- file NAME.mps"), tests/transcripts/models12,
the hand-made cases beside this script (cases/), the gzipped models of
../shared/bench-data (netlib, miplib3), and N damaged copies of each small file (a
line dropped, doubled, cut or swapped with its neighbour, a word dropped, doubled or
replaced, a character changed; all from one seed). A reader that dies is recorded as
such. The exit status is 1 when a file differs.
"""
import argparse
import concurrent.futures
import glob
import gzip
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests"))
import run_transcripts  # noqa: E402  (its case reader)

BENCH_DATA = os.path.join(os.path.dirname(TOP), "shared", "bench-data")
if not os.path.isdir(BENCH_DATA):
    BENCH_DATA = "/work/shared/bench-data"


def build_dump(libdir, out):
    subprocess.run(["g++", "-std=c++20", "-O1", "-I", os.path.join(TOP, "qorda", "include"),
                    os.path.join(HERE, "mps_dump.cpp"), "-o", out, "-L", libdir, "-lqorda",
                    "-Wl,-rpath," + os.path.abspath(libdir)], check=True)


def sources(work):
    """(label, path) of every file compared, written into work where needed."""
    files = []
    for t in sorted(glob.glob(os.path.join(TOP, "tests", "transcripts", "*.t"))):
        for n, case in enumerate(run_transcripts.parse(t)):
            for name, lines in case["files"].items():
                if not name.lower().endswith(".mps"):
                    continue
                label = "%s#%d/%s" % (os.path.basename(t), n, name)
                path = os.path.join(work, "t%05d.mps" % len(files))
                with open(path, "w", encoding="utf-8") as f:
                    f.writelines(lines)
                files.append((label, path))
    for pattern in (os.path.join(TOP, "tests", "transcripts", "models12", "*.mps"),
                    os.path.join(HERE, "cases", "*.mps")):
        files += [(os.path.relpath(p, TOP), p) for p in sorted(glob.glob(pattern))]
    for gz in sorted(glob.glob(os.path.join(BENCH_DATA, "*", "*.mps.gz"))):
        path = os.path.join(work, os.path.basename(gz)[:-3])
        with gzip.open(gz, "rb") as f, open(path, "wb") as out:
            out.write(f.read())
        files.append((os.path.relpath(gz, BENCH_DATA), path))
    return files


def mutate(data, rng):
    lines = data.split(b"\n")
    k = rng.randrange(len(lines))
    kind = rng.randrange(9)
    words = lines[k].split()
    if kind == 0:
        del lines[k]
    elif kind == 1:
        lines.insert(k, lines[k])
    elif kind == 2:
        lines[k] = lines[k][:rng.randrange(len(lines[k]) + 1)]
    elif kind == 3 and k + 1 < len(lines):
        lines[k], lines[k + 1] = lines[k + 1], lines[k]
    elif kind == 4 and words:
        del words[rng.randrange(len(words))]
        lines[k] = b" " + b"  ".join(words)
    elif kind == 5 and words:
        w = rng.randrange(len(words))
        words.insert(w, words[w])
        lines[k] = b" " + b" ".join(words)
    elif kind == 6 and words:
        words[rng.randrange(len(words))] = rng.choice(
            [b"X", b"1e400", b"-1", b"nan", b"1.5.2", b"'MARKER'", b"UP", b"FR", b"BV", b"SC",
             b"MI", b"LI", b"UI", b"PL", b"FX", b"LO", b"N", b"E", b"RHS", b"-1e30", b"1e31",
             b"0", b"*", b"$x", b"+3", b"1d2", b".5", b"-.5e-3", b"inf", b"Infinity"])
        lines[k] = b"    " + b"  ".join(words)
    elif lines[k]:
        c = rng.randrange(len(lines[k]))
        lines[k] = lines[k][:c] + bytes([rng.choice(b" \tX1.-*$'\r")]) + lines[k][c + 1:]
    return b"\n".join(lines)


def mutants(files, work, count, seed):
    out = []
    for label, path in files:
        if os.path.getsize(path) > 20000:
            continue
        with open(path, "rb") as f:
            data = f.read()
        rng = random.Random("%s:%s" % (seed, label))
        for n in range(count):
            text = data
            for _ in range(rng.randrange(1, 4)):
                text = mutate(text, rng)
            m = os.path.join(work, "m%06d.mps" % len(out))
            with open(m, "wb") as f:
                f.write(text)
            out.append(("%s~%d" % (label, n), m))
    return out


def dump(binary, path, fmt):
    try:
        r = subprocess.run([binary, path, str(fmt)], capture_output=True, timeout=300)
    except subprocess.TimeoutExpired:
        return b"timeout"
    # The old reader printed "** duplicate name X" to standard output; that is not compared.
    out = b"".join(l for l in r.stdout.splitlines(True) if not l.startswith(b"** duplicate name"))
    return out if r.returncode == 0 else b"died %d\n%s" % (r.returncode, out[-300:])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--old", required=True)
    ap.add_argument("--new", required=True)
    ap.add_argument("--mutants", type=int, default=30)
    ap.add_argument("--seed", default="1")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--keep", help="folder for the differing files and both dumps")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        old, new = os.path.join(work, "dump_old"), os.path.join(work, "dump_new")
        build_dump(args.old, old)
        build_dump(args.new, new)
        files = sources(work)
        files += mutants(files, work, args.mutants, args.seed)
        jobs = [(label, path, fmt) for label, path in files for fmt in (0, 1)]

        def one(job):
            label, path, fmt = job
            return job, dump(old, path, fmt), dump(new, path, fmt)

        differ = 0
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for (label, path, fmt), a, b in pool.map(one, jobs):
                if a == b:
                    continue
                differ += 1
                print("DIFFERS %s format %d: old %s | new %s" % (
                    label, fmt, a.split(b"\n")[0:3], b.split(b"\n")[0:3]))
                if args.keep:
                    os.makedirs(args.keep, exist_ok=True)
                    stem = os.path.join(args.keep, "%04d" % differ)
                    with open(path, "rb") as f, open(stem + ".mps", "wb") as o:
                        o.write(f.read())
                    for tag, text in (("old", a), ("new", b)):
                        with open("%s.%d.%s" % (stem, fmt, tag), "wb") as o:
                            o.write(text)
        print("%d files, %d readings, %d differ" % (len(files), len(jobs), differ))
        return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
