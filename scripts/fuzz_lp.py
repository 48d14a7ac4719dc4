#!/usr/bin/env python3
"""LP-file mutation run: damaged LP files read by RLPF, many to one zolma session.

The seeds are the LP files of the transcripts (their "--- file NAME.lp" blocks and
tests/transcripts/**/*.lp) and a few written here. A mutant is a seed with one to
three changes: a token deleted, duplicated, swapped with its neighbour or replaced (by
a relation, sign, keyword, number at the edge of the range, long name, bracket or odd
byte), the blanks between two tokens removed, a line joined to the next or cut short,
a word's case changed. Everything comes from one seed, so that mutant N is the same
on every run.

    scripts/fuzz_lp.py --zolma build-asan/src/zolma [--count 3000] [--seed 1]
                       [--batch 100] [--jobs 4] [--glpsol] [--keep DIR]

Each batch of mutants is read by one session (RLPF of each file, then GO after the
files read); a finding is a session that dies, meets a sanitizer report, or prints a
reader's own text ("CoinLpIO", "###", "Coin" message numbers) on the console. A batch
with a finding is run again file by file to name the mutant, which is kept in DIR
(default build-asan/lp-mutants/). With --glpsol each mutant is also given to glpsol
and the files one reader takes and the other refuses are counted (glpsol reads no
objective constant, SOS or semicontinuous section, so those are not counted); a file
both read whose optima differ is a finding. With
--qorda LIB every mutant is also read by the library's KXreadLPFile in this process: a
finding is then a file the grammar took that CoinLpIO threw on or misread (error 2013
with a "###" text or none), or a read that printed to standard output or error. Exit
status 1 when there is a finding.
"""
import argparse
import concurrent.futures
import ctypes
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

EXTRA_SEEDS = [
    "\\ seed\nMaximize\n obj: 3 x + 5 y\nSubject To\n c1: x <= 4\n c2: 2 y <= 12\n"
    " c3: 3 x + 2 y <= 18\nBounds\n x >= 0\n y >= 0\nEnd\n",
    "Minimize\n cost: 2 a + 3 b - c + 4\nSubject To\n r1: a + b + c >= 2\n r2: a - b = 0\n"
    " r3: -1 <= c\nBounds\n -inf <= a <= 10\n b free\n 1 <= c <= 5\nGenerals\n c\nEnd\n",
    "Min\n obj: x1 + x2 + x3 + [ 2 x1 ^ 2 + 2 x1 * x2 ] / 2\nst\n c: x1 + x2 + x3 >= 1\n"
    "Bounds\n x3 <= 4\nSemi-continuous\n x3\nSOS\n s1: S1:: x1:1 x2:2\nEnd\n",
    "MAXIMIZE\n z: 4 x + 3 y\nSUBJECT TO\n a: x + y <= 4\n b: x + 3 y <= 6\nBINARIES\n x\nEND\n",
]

TOKENS = ["<=", ">=", "=", "<", ">", "=<", "=>", "==", "+", "-", "*", "^", "[", "]", "/", "2",
          ":", "::", "\\", "free", "inf", "-inf", "+inf", "infinity", "End", "Bounds",
          "Subject", "To", "st", "Generals", "Binaries", "Semis", "SOS", "S1::", "S2::",
          "Minimize", "Maximize", "1e308", "1e309", "-1e999", "1e-400", "0", "-0", "nan",
          "3x", "x+y", "x:1", "c1:", "obj:", ".5", "5.", "1.2.3", "e5", "x", "y", "zz",
          "a" * 95, "b" * 600, "c" * 999, "\x00", "\t", "\r", "\xe9", "\x7f", "'", '"', "|"]


def transcript_seeds():
    seeds = []
    for path in sorted(glob.glob(os.path.join(TOP, "tests", "transcripts", "**", "*.lp"),
                                 recursive=True)):
        with open(path, encoding="latin-1") as f:
            seeds.append(f.read())
    for path in sorted(glob.glob(os.path.join(TOP, "tests", "transcripts", "*.t"))):
        with open(path, encoding="latin-1") as f:
            lines = f.read().split("\n")
        for k, line in enumerate(lines):
            if re.match(r"^--- file \S+\.lp$", line):
                body = []
                for rest in lines[k + 1:]:
                    if rest.startswith("--- ") or rest.startswith("=== "):
                        break
                    body.append(rest)
                seeds.append("\n".join(body) + "\n")
    return [s for s in seeds if re.search(r"(?im)^\s*end\s*$", s)] + EXTRA_SEEDS


def mutate(text, rng):
    for _ in range(rng.randint(1, 3)):
        parts = re.split(r"(\s+)", text)
        words = [k for k, p in enumerate(parts) if p and not p.isspace()]
        if not words:
            break
        k = rng.choice(words)
        kind = rng.randrange(9)
        if kind == 0:
            parts[k] = ""
        elif kind == 1:
            parts[k] = parts[k] + " " + parts[k]
        elif kind == 2:
            other = rng.choice(words)
            parts[k], parts[other] = parts[other], parts[k]
        elif kind in (3, 4):
            parts[k] = rng.choice(TOKENS)
        elif kind == 5 and k + 1 < len(parts):
            parts[k + 1] = ""  # glue to the next token
        elif kind == 6:
            parts[k] = parts[k].swapcase()
        elif kind == 7:
            at = rng.randrange(len(parts[k]) + 1)
            parts[k] = parts[k][:at] + rng.choice(TOKENS) + parts[k][at:]
        text = "".join(parts)
        if kind == 8:
            lines = text.split("\n")
            j = rng.randrange(len(lines))
            if rng.random() < 0.5 and j + 1 < len(lines):
                lines[j] += " " + lines.pop(j + 1)
            else:
                lines[j] = lines[j][:rng.randrange(len(lines[j]) + 1)]
            text = "\n".join(lines)
    return text


FORBIDDEN = re.compile(r"CoinLpIO|###|Coin\d{4}|Now using default|AddressSanitizer|"
                       r"LeakSanitizer|runtime error")


def run_session(zolma, folder, names, timeout):
    script = "".join(f"RLPF {n}\nGO\n" for n in names) + "QUIT\n"
    env = dict(os.environ, ZOLMA_14_HOME=folder)
    try:
        r = subprocess.run([zolma], input=script.encode(), cwd=folder, env=env,
                           capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "timeout", ""
    out = (r.stdout + r.stderr).decode("latin-1")
    bad = FORBIDDEN.search(out)
    if r.returncode < 0 or r.returncode > 1 or bad:
        return f"exit {r.returncode}" + (f", printed {bad.group(0)!r}" if bad else ""), out
    return None, out


def glpsol_verdict(path):
    """Whether glpsol reads the file, and its optimum (None when it finds none)."""
    out = path + ".out"
    r = subprocess.run(["glpsol", "--lp", path, "--tmlim", "20", "-o", out], capture_output=True,
                       timeout=60)
    if r.returncode != 0 or not os.path.exists(out):
        return r.returncode == 0 and b"processing error" not in r.stdout, None
    with open(out, encoding="latin-1") as f:
        text = f.read()
    status = re.search(r"^Status:\s+(.*)$", text, re.M)
    value = re.search(r"^Objective:.*= (\S+)", text, re.M)
    optimal = status and "OPTIMAL" in status.group(1) and "UNDEFINED" not in status.group(1)
    return True, float(value.group(1)) if optimal and value else None


def zolma_verdicts(out, count):
    """Per file read in a session: whether it was read (from the messages after each
    load; 179 tells of patched names) and the optimum GO found (None when none)."""
    verdicts = []
    for piece in out.split("Loading LP format file")[1:count + 1]:
        code = re.search(r"\[Error Code:\s*(\d+)\]", piece[:120])
        value = re.search(r"optimal solution found\.\s*\n\s*Objective value:\s*(\S+)", piece)
        verdicts.append((not code or code.group(1) == "179", float(value.group(1)) if value else None))
    return verdicts


def run_batch(args, first, texts):
    folder = tempfile.mkdtemp(prefix="fuzz_lp_")
    try:
        names = []
        for k, text in enumerate(texts):
            name = f"m{first + k}.lp"
            with open(os.path.join(folder, name), "wb") as f:
                f.write(text.encode("latin-1"))
            names.append(name)
        fault, out = run_session(args.zolma, folder, names, args.timeout)
        findings = []
        if fault:
            for k, name in enumerate(names):
                one, out1 = run_session(args.zolma, folder, [name], args.timeout)
                if one:
                    findings.append((first + k, one, texts[k], out1))
        stats = {}
        if args.glpsol and not fault:
            ours = zolma_verdicts(out, len(names))
            for k, name in enumerate(names):
                if k >= len(ours) or re.search(r"(?i)\bsos\b|semi|\[", texts[k]):
                    continue
                (read, value), (theirs, their_value) = ours[k], glpsol_verdict(os.path.join(folder, name))
                key = ("read" if read else "refused") + "/" + ("read" if theirs else "refused")
                stats[key] = stats.get(key, 0) + 1
                if read != theirs:
                    stats.setdefault("examples", []).append((key, texts[k]))
                elif read and (value is None) != (their_value is None):
                    stats["optimum found by one only"] = stats.get("optimum found by one only", 0) + 1
                    stats.setdefault("examples", []).append(("optimum by one only", texts[k]))
                elif read and value is not None:
                    same = abs(value - their_value) <= 1e-5 * max(1.0, abs(value))
                    key = "same optimum" if same else "different optimum"
                    stats[key] = stats.get(key, 0) + 1
                    if not same:
                        findings.append((first + k, f"optimum {value} where glpsol finds {their_value}",
                                         texts[k], out))
        return findings, stats
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def library_findings(path, mutants):
    """Mutants read by libqorda itself; those CoinLpIO refused after the grammar took
    them, or whose reading printed anything."""
    lib = ctypes.CDLL(path)
    lib.KXcreateEnvProdCode.restype = ctypes.c_void_p
    lib.KXcreateModel.restype = ctypes.c_void_p
    err = ctypes.c_int(0)
    env = ctypes.c_void_p(lib.KXcreateEnvProdCode(ctypes.byref(err), 0))
    model = ctypes.c_void_p(lib.KXcreateModel(env, ctypes.byref(err)))
    folder = tempfile.mkdtemp(prefix="fuzz_lp_lib_")
    console = os.path.join(folder, "console.txt")
    findings = []
    try:
        for number, text in enumerate(mutants):
            name = os.path.join(folder, "m.lp")
            with open(name, "wb") as f:
                f.write(text.encode("latin-1"))
            saved = [os.dup(1), os.dup(2)]
            sink = os.open(console, os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
            os.dup2(sink, 1)
            os.dup2(sink, 2)
            rc = lib.KXreadLPFile(model, name.encode())
            os.dup2(saved[0], 1)
            os.dup2(saved[1], 2)
            for fd in saved + [sink]:
                os.close(fd)
            line, note = ctypes.c_int(0), ctypes.create_string_buffer(1000)
            lib.KXgetFileError(model, ctypes.byref(line), note)
            note = note.value.decode("latin-1")
            printed = open(console, encoding="latin-1").read()
            if printed:
                findings.append((number, f"library printed {printed[:60]!r}", text, printed))
            elif rc == 2013 and (note.startswith("###") or (line.value == 0 and not note)):
                findings.append((number, f"CoinLpIO refused after the grammar: {note!r}", text, note))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return findings


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--zolma", default=os.path.join(TOP, "build-asan", "src", "zolma"))
    ap.add_argument("--count", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--batch", type=int, default=100)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--timeout", type=float, default=600)
    ap.add_argument("--glpsol", action="store_true")
    ap.add_argument("--qorda", help="libqorda to read every mutant with in this process")
    ap.add_argument("--examples", type=int, default=5, help="disagreements shown")
    ap.add_argument("--keep", default=os.path.join(TOP, "build-asan", "lp-mutants"))
    args = ap.parse_args()
    os.environ.setdefault("ASAN_OPTIONS", "detect_leaks=0:allocator_may_return_null=1")
    seeds = transcript_seeds()
    rng = random.Random(args.seed)
    mutants = [mutate(rng.choice(seeds), rng) for _ in range(args.count)]
    findings = library_findings(args.qorda, mutants) if args.qorda else []
    stats = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(run_batch, args, k, mutants[k:k + args.batch])
                for k in range(0, len(mutants), args.batch)]
        for done, job in enumerate(jobs, 1):
            found, counts = job.result()
            findings += found
            print(f"batch {done}/{len(jobs)}: {len(found)} findings", flush=True)
            for key, v in counts.items():
                stats[key] = stats.get(key, []) + v if key == "examples" else stats.get(key, 0) + v
    for number, why, text, out in findings:
        folder = os.path.join(args.keep, f"mutant-{number}")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "m.lp"), "wb") as f:
            f.write(text.encode("latin-1"))
        with open(os.path.join(folder, "output.log"), "w") as f:
            f.write(out)
        print(f"mutant {number}: {why}")
    print(f"{len(mutants)} mutants of {len(seeds)} seeds, {len(findings)} findings")
    for key in sorted(k for k in stats if k != "examples"):
        print(f"  zolma/glpsol {key}: {stats[key]}")
    for key, text in stats.get("examples", [])[:args.examples]:
        print(f"  zolma/glpsol {key}:\n    " + text.replace("\n", "\n    "))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
