#!/usr/bin/env python3
"""Writes that cannot succeed: every command and CALC function of zolma that writes a
file is run against each way a write fails, and each run is checked.

Writers: SAVE, DIVERT (with RVRT), SOLVERLOG, SOLVERPAR, SMPS, SMPI, SLPF, FREEZE (the
configuration file), @TEXT, @DIVERT with @WRITEFOR, @SMPS, @SMPI and a chart (@CHARTBAR,
which writes TITLE.svg in the working folder).
Ways (each case is one writer under one way):
  fsize N   a file size limit of N bytes (RLIMIT_FSIZE; SIGXFSZ ignored), for N in
            0, 1, 100, 1000 and 4097: the file is cut part way
  full      the name stands for /dev/full (directly, or through a link for the
            chart and the configuration file)
  denied    the folder of the file may not be written (the run is made as user
            nobody, so that root's rights do not hide it)
  folder    the name is an existing folder
  missing   the name lies in a folder that does not exist
  link      the name is a symbolic link to a file in another folder: this write must
            succeed, the link must stay a link and its target get the text
A failing way must end with a numbered message that names the file (FREEZE's own
message 131 stands for its configuration file, and FREEZE may instead write the next
place of its search, the working folder's ZOLMA.CNF, and name it; SOLVERPAR keeps no
name it cannot open and says nothing, as it is meant to), the session
must go on (the command after the write is run), no success may be told ("written")
and nothing may end the process or meet a sanitizer report.

    scripts/fuzz_writes.py [--zolma build-asan/src/zolma] [--keep DIR] [--jobs 4]
                           [--only WRITER ...]

Findings are kept in DIR (default build-asan/fuzz-writes/). Exit status 1 on a finding.
Under the sanitizers: scripts/sanitize.sh writes.
"""
import argparse
import concurrent.futures
import os
import pwd
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_env  # noqa: E402

# A model whose every written form passes 4 KB: 300 columns with long names.
MODEL = """MODEL:
SETS: S /1..300/: XLONGNAME_OF_A_COLUMN;
ENDSETS
MAX = @SUM( S: XLONGNAME_OF_A_COLUMN);
@FOR( S: XLONGNAME_OF_A_COLUMN <= 1);
{calc}END
"""
CALC = "CALC:\n{body}\nENDCALC\n"
MARK = "SET TERSEO 0\nQUIT\n"  # the session went on when TERSEO's change is shown
CHART_TITLE = "CHARTOUT"

# name, commands (or CALC body) with {f} for the file name, whether it is CALC
WRITERS = [
    ("SAVE", "SAVE {f}", False),
    ("DIVERT", "DIVERT {f}\nLOOK ALL\nRVRT", False),
    ("SOLVERLOG", "SOLVERLOG {f}\nGO", False),
    ("SOLVERPAR", "SOLVERPAR {f}\nGO", False),
    ("SMPS", "SMPS {f}", False),
    ("SMPI", "SMPI {f}", False),
    ("SLPF", "SLPF {f}", False),
    ("FREEZE", "FREEZE", False),
    ("@TEXT", "@TEXT( '{f}') = XLONGNAME_OF_A_COLUMN;", True),
    ("@DIVERT", "@DIVERT( '{f}');\n@WRITEFOR( S: XLONGNAME_OF_A_COLUMN, @NEWLINE( 1));\n"
                "@DIVERT();", True),
    ("@SMPS", "@SMPS( '{f}');", True),
    ("@SMPI", "@SMPI( '{f}');", True),
    ("CHART", "@CHARTBAR( '" + CHART_TITLE + "', 'x', 'y', 'V', XLONGNAME_OF_A_COLUMN);", True),
]
WAYS = ["fsize 0", "fsize 1", "fsize 100", "fsize 1000", "fsize 4097", "full", "denied",
        "folder", "missing", "link"]
NOBODY = pwd.getpwnam("nobody")


def fixed_name(writer):
    """The name a writer writes whatever it is told (None: the name it is given)."""
    return {"CHART": CHART_TITLE + ".svg", "FREEZE": run_env.CONFIG}.get(writer)


def prepare(folder, writer, way):
    """Makes the case's folders and returns (name given, path checked, preexec steps)."""
    work = os.path.join(folder, "work")
    os.makedirs(work)
    os.makedirs(os.path.join(folder, "elsewhere"))
    fixed = fixed_name(writer)
    steps = []
    if writer == "FREEZE":
        base = folder  # the configuration file lies in ZOLMA_14_HOME
    else:
        base = work
    name = fixed or "out.txt"
    path = os.path.join(base, name)
    if way.startswith("fsize"):
        limit = int(way.split()[1])
        steps.append(lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit)))
    elif way == "full":
        if fixed:
            if os.path.exists(path):
                os.remove(path)
            os.symlink("/dev/full", path)
        else:
            path = name = "/dev/full"
    elif way == "denied":
        if not fixed:
            path = os.path.join(work, "locked", name)
            name = "locked/" + name
            os.makedirs(os.path.dirname(path))
        for d in (folder, work):
            os.chown(d, NOBODY.pw_uid, NOBODY.pw_gid)
        os.chown(os.path.join(folder, run_env.CONFIG), NOBODY.pw_uid, NOBODY.pw_gid)
        os.chmod(os.path.dirname(path), 0o555)
        steps.append(lambda: (os.setgid(NOBODY.pw_gid), os.setuid(NOBODY.pw_uid)))
    elif way == "folder":
        if writer == "FREEZE":
            return None  # no session starts with a folder for its configuration file
        os.makedirs(path)
    elif way == "missing":
        if fixed:
            return None
        path = os.path.join(work, "nowhere", name)
        name = "nowhere/" + name
    elif way == "link":
        target = os.path.join(folder, "elsewhere", "target.txt")
        if writer == "FREEZE":
            shutil.copy(path, target)
            os.remove(path)
        os.symlink(target, path)
    return name, path, steps


def script(writer, text, calc, name):
    body = text.format(f=name)
    if calc:
        return MODEL.format(calc=CALC.format(body=body)) + "SET TERSEO 1\nGO\n" + MARK
    return MODEL.format(calc="") + "SET TERSEO 1\n" + body + "\n" + MARK


def freeze_moved_on(out, path):
    """Whether FREEZE, unable to write the configuration file it met first, wrote the
    next place in its search order whole (as it is meant to) and named that file."""
    m = re.search(r"Parameters successfully saved to file:\s*\n\s*(\S.*?)\s*\n", out)
    if not m:
        return False
    written = os.path.join(os.path.dirname(path), "work", m.group(1))
    if os.path.isabs(m.group(1)) or os.path.realpath(written) == os.path.realpath(path):
        return False
    try:
        with open(written) as f:
            return f.readline().startswith("! ZOLMA Custom Configuration Data:")
    except OSError:
        return False


def judge(writer, way, p, name, path):
    """The faults of one run (empty when it behaved)."""
    out = (p.stdout or "") + (p.stderr or "")
    faults = []
    if p.returncode != 0:
        faults.append("exit status %d" % p.returncode)
    for sign in ("AddressSanitizer", "runtime error:", "LeakSanitizer", "PLPLOT ERROR",
                 "terminate called", "unexpected error"):
        if sign in out:
            faults.append("output holds %r" % sign)
    shown = [ln for ln in out.splitlines() if re.match(r"\s*TERSEO\s+1\s+0\s*$", ln)]
    if not shown:
        faults.append("the session did not go on")
    told = "Error Code" in out
    if way == "link":
        if told:
            faults.append("a write through a link failed")
        if not os.path.islink(path):
            faults.append("the link was replaced")
        target = os.path.join(os.path.dirname(os.path.dirname(path)) if writer != "FREEZE"
                              else os.path.dirname(path), "elsewhere", "target.txt")
        if not os.path.isfile(target) or os.path.getsize(target) == 0:
            faults.append("the link's target did not get the text")
        return faults
    if way.startswith("fsize") and not told and os.path.isfile(path):
        if os.path.getsize(path) < int(way.split()[1]):
            return faults  # small enough to be written whole under this limit
    if writer == "SOLVERPAR" and way in ("denied", "folder", "missing"):
        # SOLVERPAR keeps no file it cannot open, and says nothing of it.
        return faults if not told else faults + ["a message for SOLVERPAR"]
    if writer == "FREEZE" and "Error Code:  131" in out:
        return faults  # message 131 is the configuration file's own
    if writer == "FREEZE" and freeze_moved_on(out, path):
        return faults
    if not told:
        faults.append("no failure told")
    elif os.path.basename(name) not in out:
        faults.append("the failure does not name the file")
    if "written" in out.lower() and "not written" not in out.lower():
        faults.append("success told")
    if way == "folder" and not os.path.isdir(path):
        faults.append("the folder was replaced")
    return faults


def run_case(zolma, writer, text, calc, way, keep):
    folder = tempfile.mkdtemp(prefix="zolma-write-")
    os.chmod(folder, 0o755)
    try:
        env = run_env.run_environment(folder)
        made = prepare(folder, writer, way)
        if made is None:
            return None
        name, path, steps = made

        def preexec():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            run_env.cpu_limit(60)()
            for step in steps:
                step()
        work = os.path.join(folder, "work")
        p = subprocess.run([zolma], input=script(writer, text, calc, name), cwd=work, env=env,
                           text=True, capture_output=True, preexec_fn=preexec, timeout=600,
                           errors="replace")
        faults = judge(writer, way, p, name, path)
        if faults and keep:
            dest = os.path.join(keep, "%s-%s" % (writer.strip("@"), way.replace(" ", "")))
            run_env.keep_case(dest, script(writer, text, calc, name), p.stdout + p.stderr)
        return faults
    finally:
        subprocess.run(["chmod", "-R", "u+rwx", folder])
        shutil.rmtree(folder, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zolma", default=os.path.join(TOP, "build-asan", "src", "zolma"))
    ap.add_argument("--keep", default=os.path.join(TOP, "build-asan", "fuzz-writes"))
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--only", nargs="*", help="writers to run (default: all)")
    args = ap.parse_args()
    if os.geteuid() != 0:
        print("run as root: the denied way runs zolma as nobody")
    cases = [(w, t, c, way) for w, t, c in WRITERS for way in WAYS
             if not (args.only and w not in args.only)
             and not (way == "denied" and os.geteuid() != 0)]
    runs = findings = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = pool.map(lambda c: run_case(args.zolma, *c, args.keep), cases)
        for (writer, _, _, way), faults in zip(cases, results):
            if faults is None:
                continue
            runs += 1
            if faults:
                findings += 1
                print("%-10s %-11s %s" % (writer, way, "; ".join(faults)), flush=True)
    print("%d cases, %d findings" % (runs, findings))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
