#!/usr/bin/env python3
"""Transcript tests: feed a command script to zolma on standard input and compare
its whole output with the expected text; a failure prints a unified diff.

A transcript file holds cases:

    === name of the case
    --- file NAME          (optional, any number: a file put in the case's folder)
    ...file text...
    --- input
    ...commands...
    --- output
    ...exact expected output...
    --- status 0           (optional: the expected exit status, default 0)

"--- input from PATH" and "--- file NAME from PATH" take the text of a file of
the source tree instead (PATH relative to its top folder), so that a case can run
an example model exactly as it is shipped.

A line "@banner" in an expected output stands for the start-up banner that
every session prints (BANNER below); session.t spells it out once. The figure
of the solution summary's elapsed-time line is not compared, nor its width,
since it depends on the machine (and on the build: a sanitized one is slow); nor are
the middle lines of a solve's progress table, printed every ten seconds of the run.
A file name may hold folders; they are made in the case's folder.
"--- result NAME" (any number) gives the exact text that file must hold after the
session, and "--- folder" the names of the files the case's folder must hold after it
(one a line, sorted, folders with "/"); both stand before "--- output".
"--- env NAME=VALUE" (any number) sets an environment variable of the run; a
"{dir}" in the value stands for the case's folder. "--- fsize N" limits every regular
file the run writes to N bytes (a write past it fails, as on a full disk), so that a
case needs no system device to see writes fail. "--- database NAME" is
followed by SQL that makes the SQLite database NAME in the case's folder.
With ZOLMA_TRANSCRIPT_UPDATE=1 in the environment, a failing case's expected
output is rewritten with what zolma printed (for writing new cases; review the
change before committing it).
An output that does not end with a line end is compared as if it did.
Each case runs in a fresh empty folder that is also ZOLMA_14_HOME, so no
configuration file or start-up file of the user leaks in. Lines starting with
"#" before the first case are comments.
"""
import difflib
import os
import re
import resource
import signal
import sqlite3
import subprocess
import sys
import tempfile

BANNER = ("  ZOLMA/LNX32 14.0.1.56 (15 Oct 13)\n \n"
          "  QORDA API 1.0.0 (zolma solver library, COIN-OR back ends)\n \n"
          "  Copyright (c) the zolma developers. All rights reserved.\n"
          "  zolma builds, solves and reports optimization models.\n"
          "  Type HELP for a list of commands.\n")


ELAPSED = re.compile(r"^(  Elapsed runtime seconds:)\s+\S+$", re.M)
# The generator's trace timings (TRACE listings) depend on the machine's load too.
TRACE_TIME = re.compile(r"^( SCALARIZATION LOOP \d+ TIME:| TIME TO SCALARIZE:)\s+\S+$", re.M)


# A solve's progress table prints its first and last lines, and between them a line at
# most every ten seconds of the run: those middle lines depend on the machine's speed
# and load, and only the first and the last are compared.
PROGRESS_HEAD = re.compile(r"^ +Iters +")
PROGRESS_ROW = re.compile(r"^ +\d+ +\S")


def thinned(text):
    lines, out, i = text.split("\n"), [], 0
    while i < len(lines):
        out.append(lines[i])
        i += 1
        if not PROGRESS_HEAD.match(out[-1]):
            continue
        rows = []
        while i < len(lines) and PROGRESS_ROW.match(lines[i]):
            rows.append(lines[i])
            i += 1
        out.extend(rows[:1] + rows[-1:] if len(rows) > 1 else rows)
    return "\n".join(out)


def masked(text):
    return thinned(TRACE_TIME.sub(r"\1 #", ELAPSED.sub(r"\1 #", text)))


TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def shipped(path):
    with open(os.path.join(TOP, path), encoding="utf-8") as f:
        return f.readlines()


def parse(path):
    cases, case, section = [], None, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("=== "):
                case = {"name": line[4:].strip(), "files": {}, "input": [], "output": [],
                        "status": 0, "results": {}, "folder": None, "env": {}, "databases": {},
                        "fsize": None}
                cases.append(case)
                section = None
            elif case is None:
                continue
            elif line.startswith("--- file ") and " from " in line:
                name, source = line[9:].strip().split(" from ")
                case["files"][name.strip()] = shipped(source.strip())
                section = None
            elif line.startswith("--- input from "):
                case["input"] = shipped(line[15:].strip())
                section = None
            elif line.startswith("--- env "):
                name, value = line[8:].rstrip("\n").split("=", 1)
                case["env"][name] = value
                section = None
            elif line.startswith("--- fsize "):
                case["fsize"] = int(line.split()[2])
                section = None
            elif line.startswith("--- database "):
                section = ("databases", line[13:].strip())
                case["databases"][section[1]] = []
            elif line.startswith("--- file "):
                section = ("files", line[9:].strip())
                case["files"][section[1]] = []
            elif line.startswith("--- result "):
                section = ("results", line[11:].strip())
                case["results"][section[1]] = []
            elif line.rstrip("\n") == "--- folder":
                section = "folder"
                case["folder"] = []
            elif line.rstrip("\n") in ("--- input", "--- output"):
                section = line.strip()[4:]
            elif line.startswith("--- status "):
                case["status"] = int(line.split()[2])
                section = None
            elif isinstance(section, tuple):
                case[section[0]][section[1]].append(line)
            elif section == "output" and line == "@banner\n":
                case["output"].append(BANNER)
            elif section:
                case[section].append(line)
    return cases


# A session that spins is stopped by its CPU time, not by the clock: on a loaded machine
# a search of 14 s of CPU took 139 s of wall time. The wall limit only catches a session
# that waits forever.
CPU_SECONDS = 120
WALL_SECONDS = 900


def limited(fsize):
    """The set-up of a run: at most CPU_SECONDS of CPU, and when fsize is given, regular
    files of at most fsize bytes, with SIGXFSZ ignored so that a write past it fails
    instead of ending the run."""
    def setup():
        resource.setrlimit(resource.RLIMIT_CPU, (CPU_SECONDS, CPU_SECONDS + 10))
        if fsize is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (fsize, fsize))
    return setup


def run(zolma, case):
    with tempfile.TemporaryDirectory() as work:
        for name, lines in case["files"].items():
            path = os.path.join(work, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write("".join(lines))
        for name, lines in case["databases"].items():
            with sqlite3.connect(os.path.join(work, name)) as db:
                db.executescript("".join(lines))
        env = dict(os.environ, ZOLMA_14_HOME=work)
        env.update({k: v.replace("{dir}", work) for k, v in case["env"].items()})
        env.pop("ZOLMA_14_CNF_FILE", None)
        p = subprocess.run([zolma], input="".join(case["input"]).encode(), cwd=work, env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=WALL_SECONDS,
                           preexec_fn=limited(case["fsize"]))
        out = p.stdout.decode("utf-8", "replace")
        # The session usually ends on a prompt without a line end; the case
        # file's last line always has one.
        if out and not out.endswith("\n"):
            out += "\n"
        return out, p.returncode, after(work, case)


def after(work, case):
    """What differs in the case's folder from its "--- result" and "--- folder" lines."""
    problems = []
    for name, lines in case["results"].items():
        path = os.path.join(work, name)
        if not os.path.isfile(path):
            problems.append(f"  {name}: missing after the session\n")
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        problems += [f"  {name}: " + d for d in difflib.unified_diff(
            lines, text.splitlines(True), "expected", "actual")]
    if case["folder"] is not None:
        found = sorted(os.path.relpath(os.path.join(d, n), work) + ("/" if n in subdirs else "")
                       for d, subdirs, files in os.walk(work) for n in subdirs + files)
        found = [n + "\n" for n in found]
        if found != case["folder"]:
            problems += ["  folder: " + d for d in difflib.unified_diff(
                case["folder"], found, "expected", "actual")]
    return problems


def rewrite(path, name, out):
    """Replaces the expected output of case `name` in `path` with `out`."""
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    start = lines.index(f"=== {name}\n")
    first = next(i for i in range(start, len(lines)) if lines[i] == "--- output\n") + 1
    last = next((i for i in range(first, len(lines))
                 if lines[i].startswith("=== ") or lines[i].startswith("--- status ")), len(lines))
    body = out.replace(BANNER, "@banner\n")
    lines[first:last] = [body]
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)
    print(f"UPDATED {os.path.basename(path)}: {name}")


def main():
    zolma, files = os.path.abspath(sys.argv[1]), sys.argv[2:]
    failed = 0
    for path in files:
        for case in parse(path):
            out, status, problems = run(zolma, case)
            expected = "".join(case["output"])
            if masked(out) == masked(expected) and status == case["status"] and not problems:
                continue
            if os.environ.get("ZOLMA_TRANSCRIPT_UPDATE") == "1":
                rewrite(path, case["name"], out)
                continue
            failed += 1
            print(f"FAIL {os.path.basename(path)}: {case['name']}")
            if status != case["status"]:
                print(f"  exit status {status}, expected {case['status']}")
            sys.stdout.writelines(problems)
            sys.stdout.writelines(difflib.unified_diff(
                expected.splitlines(True), out.splitlines(True), "expected", "actual"))
            print()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
