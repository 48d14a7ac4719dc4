#!/usr/bin/env python3
"""Records, or compares against a record, everything zolma prints and writes for MPS
files read as a user would: the session's output of RMPS, LOOK ALL, GO and SOLU, the
model text SAVE writes and the MPS file SMPS writes of the generated model. A change
to the reader, the model-text translation, the compiler or the generator that must
not change any result is checked by recording before and comparing after.

    scripts/mps_outputs.py record DIR [--zolma PATH] [FILE.mps[.gz] ...]
    scripts/mps_outputs.py compare DIR [--zolma PATH] [FILE.mps[.gz] ...]

Without files it takes the Netlib models of the bench-data folder and the MPS
fixtures under tests/. Lines that carry a time, and the solver's progress lines, are left out. compare
exits 1 and names each model whose output differs.
"""
import argparse
import difflib
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The bench-data folder sits beside the checkout, or beside the folder of worktrees.
DATA = next((d for d in (os.path.join(REPO, "..", "shared", "bench-data", "netlib"),
                         os.path.join(REPO, "..", "..", "shared", "bench-data", "netlib"))
             if os.path.isdir(d)), "")
# Lines that carry a time, and the solver's progress lines, printed by the clock.
# A progress line (iterations, status, objective, infeasibility) appears once or twice
# at the end of a solve, depending on the clock.
TIMED = re.compile(r"(seconds|[Rr]untime|Elapsed|^\s+\d+\s+[A-Z]+\s+\S+\s+\S+\s*$)")


def timed(line):
    return TIMED.search(line.decode("latin-1")) is not None


def default_files():
    files = sorted(glob.glob(os.path.join(DATA, "*.mps.gz")))
    files += sorted(glob.glob(os.path.join(REPO, "tests", "**", "*.mps"), recursive=True))
    return files


def model_name(path):
    base = os.path.basename(path)
    for ext in (".gz", ".mps"):
        if base.endswith(ext):
            base = base[: -len(ext)]
    return base


def run_model(zolma, path, work):
    """The record of one model: its session output, then the files it wrote."""
    name = model_name(path)
    mps = os.path.join(work, name + ".mps")
    if path.endswith(".gz"):
        with gzip.open(path, "rb") as src, open(mps, "wb") as dst:
            shutil.copyfileobj(src, dst)
    else:
        shutil.copyfile(path, mps)
    script = (f"WIDTH 800\nRMPS {name}.mps\nLOOK ALL\nGO\nSOLU\nSAVE out.zm\n"
              f"SMPS out.mps\nQUIT\n")
    for f in ("out.zm", "out.mps"):
        if os.path.exists(os.path.join(work, f)):
            os.remove(os.path.join(work, f))
    p = subprocess.run([zolma], input=script.encode(), cwd=work, capture_output=True,
                       timeout=1200)
    parts = [b"== session\n"]
    parts += [ln + b"\n" for ln in p.stdout.split(b"\n") if not timed(ln)]
    for f in ("out.zm", "out.mps"):
        parts.append(f"== {f}\n".encode())
        full = os.path.join(work, f)
        if os.path.exists(full):
            with open(full, "rb") as fh:
                parts.append(fh.read())
    os.remove(mps)
    return name, b"".join(parts)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("mode", choices=("record", "compare"))
    ap.add_argument("dir")
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("files", nargs="*")
    a = ap.parse_args()
    files = a.files or default_files()
    os.makedirs(a.dir, exist_ok=True)
    differing = []
    with tempfile.TemporaryDirectory() as work:
        for path in files:
            name, data = run_model(os.path.abspath(a.zolma), path, work)
            target = os.path.join(a.dir, name + ".out")
            if a.mode == "record":
                with open(target, "wb") as fh:
                    fh.write(data)
                print(f"{name}: {len(data)} bytes")
                continue
            with open(target, "rb") as fh:
                old = b"".join(ln for ln in fh.readlines() if not timed(ln))
            data = b"".join(ln for ln in data.splitlines(keepends=True) if not timed(ln))
            if old == data:
                print(f"{name}: same")
                continue
            differing.append(name)
            print(f"{name}: DIFFERS")
            diff = difflib.unified_diff(old.decode("latin-1").splitlines(),
                                        data.decode("latin-1").splitlines(), lineterm="", n=1)
            for k, line in enumerate(diff):
                if k >= 20:
                    break
                print("   " + line[:160])
    if differing:
        print("differing:", " ".join(differing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
