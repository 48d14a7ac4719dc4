#!/usr/bin/env python3
"""Mutation run: feeds zolma thousands of damaged models and reports every one that
makes it meet a memory error or undefined behaviour, die of a signal or hang.

The models are the example models (examples/*.zm, run beside a copy of
examples/) and the cases of the transcripts whose models have independent
answers (user_models.t, user_models_natural.t, classic_models.t), each with the
files the case puts beside it. A mutant is one of them with one to three
changes: a token deleted, duplicated or swapped with a neighbour, a number made
huge, tiny, negative or zero, a line cut short, or random characters put in.
Everything comes from one seed, so that mutant N is the same on every run.

    scripts/mutate.py [--zolma build-asan/src/zolma] [--count 3000] [--seed 1]
                      [--jobs 4] [--timeout 30] [--keep DIR] [--only N ...]

Each finding is kept in DIR (default build-asan/mutants/) as mutant-N/ (the
input, the case's files and the output) and listed with the first line of its
report. A run that outlives its time is run again with four times as long; one
that then ends counts as slow, not as a finding. --minutes M starts no mutant
after M minutes (for runs on a loaded machine) and reports the mutants run. The
exit status is 1 when there is a finding.
"""
import argparse
import concurrent.futures
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tests"))
import run_transcripts  # noqa: E402  (its case reader)
import run_env  # noqa: E402

TRANSCRIPTS = ("user_models.t", "user_models_natural.t", "classic_models.t")
TOKEN = re.compile(r"\d+\.?\d*(?:[eE][-+]?\d+)?|\.\d+(?:[eE][-+]?\d+)?|[A-Za-z_@#$][\w#$]*"
                   r"|\s+|.", re.S)
NUMBER = re.compile(r"^(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?$")
ODD_NUMBERS = ("1e308", "9.99e307", "1.7976931348623157e308", "1e-308", "4.9e-324", "1e-30",
               "0", "0.0", "-0", "-1", "-1e308", "-2147483648", "2147483647", "2147483648",
               "4294967296", "99999999999999999999999999", "1e999", "-1e999", "1e-999",
               "123456789012", "65536", "-65537")
ODD_CHARACTERS = "()[]{};:,.!@#$%^&*+-=/\\|<>?'\"`~_ \t\n0123456789eEAZaz\x00\x01\x7f\xe9\xff"
SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer"
                       r"|AddressSanitizer:DEADLYSIGNAL")


def seeds():
    """(name, input text, {file name: text}) of every model mutated."""
    found = []
    example_files = {}
    for path in sorted(glob.glob(os.path.join(TOP, "examples", "**", "*"), recursive=True)):
        if os.path.isfile(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                example_files[os.path.relpath(path, TOP)] = f.read()
    for path in sorted(glob.glob(os.path.join(TOP, "examples", "*.zm"))):
        name = os.path.relpath(path, TOP)
        found.append((name, example_files[name], example_files))
    for t in TRANSCRIPTS:
        for case in run_transcripts.parse(os.path.join(TOP, "tests", "transcripts", t)):
            files = {n: "".join(lines) for n, lines in case["files"].items()}
            found.append((f"{t}: {case['name']}", "".join(case["input"]), files))
    return found


def mutate(text, rng):
    """text with one to three random changes."""
    for _ in range(rng.randint(1, 3)):
        tokens = TOKEN.findall(text)
        if not tokens:
            tokens = [""]
        solid = [i for i, t in enumerate(tokens) if not t.isspace()] or [0]
        numbers = [i for i, t in enumerate(tokens) if NUMBER.match(t)]
        kind = rng.choice(("delete", "duplicate", "swap", "number", "number", "truncate",
                           "insert"))
        if kind == "number" and numbers:
            i = rng.choice(numbers)
            tokens[i] = rng.choice(ODD_NUMBERS)
        elif kind == "delete":
            del tokens[rng.choice(solid)]
        elif kind == "duplicate":
            i = rng.choice(solid)
            tokens.insert(i, tokens[i] * rng.choice((1, 1, 2, 50)))
        elif kind == "swap" and len(solid) > 1:
            k = rng.randrange(len(solid) - 1)
            i, j = solid[k], solid[k + 1]
            tokens[i], tokens[j] = tokens[j], tokens[i]
        elif kind == "truncate":
            lines = "".join(tokens).split("\n")
            k = rng.randrange(len(lines))
            lines[k] = lines[k][:rng.randint(0, len(lines[k]))]
            tokens = ["\n".join(lines)]
        else:
            i = rng.randint(0, len(tokens))
            n = rng.choice((1, 1, 2, 5, 300))
            tokens.insert(i, "".join(rng.choice(ODD_CHARACTERS) for _ in range(n)))
        text = "".join(tokens)
    return text


def run_one(zolma, timeout, number, name, text, files, mxmemb=run_env.DEFAULT_MXMEMB):
    """(number, name, verdict, detail, text, files, output); verdict None: clean."""
    with tempfile.TemporaryDirectory(prefix="zolma-mutant-") as work:
        for file_name, body in files.items():
            path = os.path.join(work, file_name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", errors="replace") as f:
                f.write(body)
        env = run_env.run_environment(work, mxmemb)
        start = time.monotonic()
        try:
            p = run_env.run([zolma], timeout, input=text.encode("utf-8", "surrogateescape"),
                            cwd=work, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode("utf-8", "replace")
            return number, name, "hang", f"no end after {timeout} s of CPU", text, files, out
        out = p.stdout.decode("utf-8", "replace")
        seconds = time.monotonic() - start
    report = SANITIZER.search(out)
    if report:
        line = out[report.start():].split("\n", 1)[0]
        frame = re.search(r"#\d+ 0x[0-9a-f]+ in (\S+) (\S*/src/\S+)", out[report.start():])
        where = f" at {frame.group(1)} {os.path.basename(frame.group(2))}" if frame else ""
        return number, name, "sanitizer", line.strip() + where, text, files, out
    if p.returncode < 0:
        return number, name, "signal", f"signal {-p.returncode}", text, files, out
    return number, name, None, f"{seconds:.1f} s", text, files, out


def keep(folder, result):
    number, name, verdict, detail, text, files, out = result
    dest = os.path.join(folder, f"mutant-{number}")
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(dest)
    for file_name, body in files.items():
        path = os.path.join(dest, file_name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", errors="replace") as f:
            f.write(body)
    with open(os.path.join(dest, "input"), "w", encoding="utf-8", errors="surrogateescape") as f:
        f.write(text)
    with open(os.path.join(dest, "output"), "w", encoding="utf-8") as f:
        f.write(f"# {name}: {verdict}: {detail}\n{out}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zolma", default=os.path.join(TOP, "build-asan", "src", "zolma"))
    ap.add_argument("--count", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--timeout", type=float, default=30)
    ap.add_argument("--keep", default=os.path.join(TOP, "build-asan", "mutants"))
    ap.add_argument("--only", type=int, nargs="*", help="run only these mutant numbers")
    run_env.add_option(ap)
    args = ap.parse_args()
    args.zolma = os.path.abspath(args.zolma)  # each run's folder is its working folder

    models = seeds()
    wanted = args.only if args.only else range(1, args.count + 1)
    mutants = []
    for n in wanted:
        rng = random.Random(args.seed * 1_000_003 + n)
        name, text, files = models[rng.randrange(len(models))]
        mutants.append((n, name, mutate(text, rng), files))
    print(f"{len(models)} models, {len(mutants)} mutants (seed {args.seed})", flush=True)

    counts = {"sanitizer": 0, "signal": 0, "hang": 0}
    findings = []
    budget = run_env.Budget(args.minutes)

    def run(n, name, text, files, timeout):
        if budget.spent():
            return None
        return run_one(args.zolma, timeout, n, name, text, files, args.mxmemb)

    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [pool.submit(run, n, name, text, files, args.timeout)
                for n, name, text, files in mutants]
        for job in concurrent.futures.as_completed(jobs):
            result = job.result()
            if result is None:
                continue
            done += 1
            if result[2]:
                counts[result[2]] += 1
                findings.append(result)
                keep(args.keep, result)
                print(f"mutant {result[0]} ({result[1]}): {result[2]}: {result[3]}", flush=True)
            if done % 250 == 0:
                print(f"... {done} run", flush=True)
    # A run that outlived its time among the others' load may only be slow: each
    # is run again with four times the time, as many at once as the jobs allow.
    texts = {n: (name, text, files) for n, name, text, files in mutants}
    counts["slow"] = 0
    hangs = [r for r in findings if r[2] == "hang"]
    budget.end = None  # what was started is finished
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        reruns = list(pool.map(lambda r: run(r[0], *texts[r[0]], 4 * args.timeout), hangs))
    for result, again in zip(hangs, reruns):
        if again[2] is None:
            counts["hang"] -= 1
            counts["slow"] += 1
            findings.remove(result)
            print(f"mutant {result[0]}: ended in {again[3]} when run again (slow, not hung)",
                  flush=True)
        elif again[2] != "hang":
            counts["hang"] -= 1
            counts[again[2]] += 1
            findings[findings.index(result)] = again
            keep(args.keep, again)
    print(f"{done} mutants run: {counts['sanitizer']} sanitizer reports, "
          f"{counts['signal']} signals, {counts['hang']} hangs, {counts['slow']} slow runs"
          + (f" (kept in {args.keep})" if findings else ""))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
