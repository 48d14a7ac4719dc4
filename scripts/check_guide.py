#!/usr/bin/env python3
"""Runs the examples of the documentation and compares what they print.

In a Markdown file, a code block whose info string is `zolma` is a command file:
it is fed to the program on standard input in a fresh folder, and the code block
after it, whose info string must be `output`, is what the program prints. A
`python` block followed by an `output` block is run by python3 the same way, with
ZOLMA_LIBRARY naming the shared library, and a `c` block is compiled against
include/zolma.h and that library, then run. A block preceded by the line
`<!-- file NAME -->` is written to NAME in the folder of the next run instead, and
one preceded by `<!-- database NAME -->` is SQL that makes the SQLite database
NAME there. Each run has ODBCSYSINI and ODBCINI pointing into its folder.

Before comparing, the start-up banner is dropped, the prompts (": " and "? ")
that open a line are removed, and the elapsed-time figure is not compared. A
block whose info string is `session` instead of `output` is compared with the
output as printed, banner and prompts included (the guide shows one such session
and explains them). In an expected output, a line "..." stands for any number of
lines.

    scripts/check_guide.py ZOLMA LIBZOLMA FILE.md...          check, exit 1 on a difference
    scripts/check_guide.py --show N ZOLMA LIBZOLMA FILE.md    print what example N prints
    scripts/check_guide.py --fill ZOLMA LIBZOLMA FILE.md      write the printed output into
                                                             output blocks holding only FILL
    scripts/check_guide.py --optima ZOLMA LIBZOLMA examples/NAME.md...
        runs each examples/NAME.zm and checks that the first objective it prints is
        the "Optimal objective:" its NAME.md states (a decimal, or the decimal after
        "= "); files without a single stated optimum are skipped
"""
import argparse
import difflib
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```(\S*)\s*$")
FILE_MARK = re.compile(r"^<!-- (file|database) (\S+) -->\s*$")
ELAPSED = re.compile(r"^(  Elapsed runtime seconds:)\s+\S+$")
PROMPTS = re.compile(r"^(?:[:?] )+")
TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BANNER_END = "  Type HELP for a list of commands."


def blocks(path):
    """(info, text, line number, (kind, file name) or None) of each fenced block."""
    out, pending_file = [], None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        mark = FILE_MARK.match(lines[i])
        if mark:
            pending_file = (mark.group(1), mark.group(2))
        m = FENCE.match(lines[i])
        if m:
            start, body = i + 1, []
            i += 1
            while i < len(lines) and lines[i].rstrip() != "```":
                body.append(lines[i])
                i += 1
            out.append((m.group(1), "\n".join(body) + "\n", start, pending_file))
            pending_file = None
        i += 1
    return out


def examples(path):
    """Each runnable example: kind, input, expected output lines, files, line number."""
    found, files = [], {}
    bl = blocks(path)
    for k, (info, text, line, fname) in enumerate(bl):
        if fname:
            files[fname] = text
            continue
        if info not in ("zolma", "python", "c"):
            continue
        if k + 1 >= len(bl) or bl[k + 1][0] not in ("output", "session"):
            sys.exit(f"{path}:{line}: a {info} block must be followed by an output block")
        found.append({"kind": info, "input": text, "expect": bl[k + 1][1].split("\n")[:-1],
                      "raw": bl[k + 1][0] == "session",
                      "files": dict(files), "line": line, "path": path,
                      "output_line": bl[k + 1][2]})
        files = {}
    return found


def normalize(text, raw=False):
    """The lines compared. Raw: as printed, banner and prompts included (only the
    elapsed-time figure is masked); else without the banner and the prompts."""
    lines = text.split("\n")
    if raw:
        out = [ELAPSED.sub(r"\1 #", line.rstrip()) for line in lines]
        while out and out[-1] == "":
            out.pop()
        return out
    if BANNER_END in lines:
        lines = lines[lines.index(BANNER_END) + 1:]
    out = []
    for line in lines:
        line = PROMPTS.sub("", line.rstrip())
        if re.fullmatch(r"[:?]", line):
            line = ""
        line = ELAPSED.sub(r"\1 #", line)
        out.append(line)
    while out and out[-1] == "":
        out.pop()
    while out and out[0] == "":
        out.pop(0)
    return out


def run(example, zolma, library):
    with tempfile.TemporaryDirectory(prefix="zolma_guide_") as folder:
        for (kind, name), text in example["files"].items():
            if kind == "database":
                db = sqlite3.connect(os.path.join(folder, name))
                db.executescript(text)
                db.commit()
                db.close()
                continue
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(text)
        env = dict(os.environ, ZOLMA_14_HOME=folder, ZOLMA_LIBRARY=library,
                   ODBCSYSINI=folder, ODBCINI=os.path.join(folder, "odbc.ini"))
        env.pop("ZOLMA_14_CNF_FILE", None)
        if example["kind"] == "zolma":
            cmd, stdin = [zolma], example["input"]
        elif example["kind"] == "python":
            script = os.path.join(folder, "example.py")
            with open(script, "w", encoding="utf-8") as f:
                f.write(example["input"])
            cmd, stdin = [sys.executable, "-B", script], ""
        else:
            source = os.path.join(folder, "example.c")
            with open(source, "w", encoding="utf-8") as f:
                f.write(example["input"])
            program = os.path.join(folder, "example")
            build = subprocess.run(
                [os.environ.get("CC", "cc"), "-Wall", "-I", os.path.join(TOP, "include"),
                 source, library, "-Wl,-rpath," + os.path.dirname(os.path.abspath(library)),
                 "-o", program], capture_output=True, text=True)
            if build.returncode != 0:
                return normalize(build.stdout + build.stderr)
            cmd, stdin = [program], ""
        p = subprocess.run(cmd, input=stdin, cwd=folder, env=env, capture_output=True,
                           text=True, timeout=300)
        return normalize(p.stdout + p.stderr, example.get("raw", False))


def matches(expect, actual):
    """Expected lines against actual ones; "..." matches any run of lines."""
    expect = [ELAPSED.sub(r"\1 #", e.rstrip()) for e in expect]

    # ok[j]: the expected lines so far match actual[:j].
    ok = [True] + [False] * len(actual)
    for e in expect:
        if e == "...":
            for j in range(1, len(ok)):
                ok[j] = ok[j] or ok[j - 1]
        else:
            ok = [False] + [ok[j] and actual[j] == e for j in range(len(actual))]
    return ok[len(actual)]


def fill(all_examples, zolma, library):
    by_path = {}
    for e in all_examples:
        if e["expect"] == ["FILL"]:
            by_path.setdefault(e["path"], []).append(e)
    for path, todo in by_path.items():
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for e in sorted(todo, key=lambda e: -e["output_line"]):
            k = e["output_line"]
            lines[k:k + 1] = [x.replace("seconds: #", "seconds:" + " " * 26 + "0.01")
                              for x in run(e, zolma, library)]
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        print(f"{path}: filled {len(todo)} output block(s)")
    return 0


OPTIMUM = re.compile(r"^Optimal objective: (?:[\d/]+ = )?(-?[\d.]+)", re.M)
PRINTED = re.compile(r"Objective value:\s+(\S+)")


def check_optima(pages, zolma):
    """Each example's first printed objective against its page's stated optimum. The
    example runs in a temporary folder holding a copy of examples/, since some read
    data files beside them and some write charts."""
    import shutil
    failed = checked = 0
    for page in pages:
        with open(page, encoding="utf-8") as f:
            stated = OPTIMUM.search(f.read())
        model = os.path.splitext(page)[0] + ".zm"
        if not stated or not os.path.exists(model):
            continue
        checked += 1
        with tempfile.TemporaryDirectory(prefix="zolma_optima_") as folder:
            shutil.copytree(os.path.dirname(os.path.abspath(model)),
                            os.path.join(folder, "examples"))
            with open(model, encoding="utf-8") as f:
                text = f.read()
            env = dict(os.environ, ZOLMA_14_HOME=folder)
            env.pop("ZOLMA_14_CNF_FILE", None)
            p = subprocess.run([zolma], input=text, cwd=folder, env=env, capture_output=True,
                               text=True, timeout=300)
        printed = PRINTED.search(p.stdout)
        want = float(stated.group(1).rstrip("."))
        close = lambda x: abs(x - want) <= 1e-6 * max(1.0, abs(want))  # noqa: E731
        if printed:
            got = float(printed.group(1))
        else:
            # An example that reports through its own writes (TERSEO 2): the stated
            # optimum must be among the numbers it prints.
            numbers = [float(x) for x in re.findall(r"-?\d+(?:\.\d+)?", p.stdout)]
            got = next((x for x in numbers if close(x)), None)
        if got is None or not close(got):
            failed += 1
            print(f"FAIL {page}: states {want}, {os.path.basename(model)} printed {got}")
    print(f"{checked - failed} of {checked} stated optima agree")
    return 1 if failed or not checked else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--show", type=int, help="print the output of example N (1-based)")
    ap.add_argument("--optima", action="store_true",
                    help="check the optima that examples/NAME.md pages state")
    ap.add_argument("--fill", action="store_true",
                    help="fill output blocks that hold only FILL with the printed output")
    ap.add_argument("zolma")
    ap.add_argument("library")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    args.zolma, args.library = os.path.abspath(args.zolma), os.path.abspath(args.library)
    if args.optima:
        return check_optima(args.files, args.zolma)
    all_examples = [e for path in args.files for e in examples(path)]
    if args.show:
        print("\n".join(run(all_examples[args.show - 1], args.zolma, args.library)))
        return 0
    if args.fill:
        return fill(all_examples, args.zolma, args.library)
    failed = 0
    for n, e in enumerate(all_examples, 1):
        actual = run(e, args.zolma, args.library)
        if matches(e["expect"], actual):
            continue
        failed += 1
        print(f"FAIL example {n} at {e['path']}:{e['line']}")
        sys.stdout.writelines(difflib.unified_diff(
            [x + "\n" for x in e["expect"]], [x + "\n" for x in actual],
            "documented", "printed"))
    print(f"{len(all_examples) - failed} of {len(all_examples)} examples agree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
