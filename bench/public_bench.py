#!/usr/bin/env python3
"""Benchmark: the public Netlib and MIPLIB 3 models, read and solved by zolma as a user
would (RMPS file, GO) beside Clp's program (`clp FILE -solve`) for the linear programs
and Cbc's program (`cbc FILE -threads 1 -solve`) for the integer ones.

The models are gzipped MPS files in the bench-data folder (netlib/, miplib3/), with the
reference optima in its README.md. Each is unpacked into a temporary folder. zolma and
the peer run as whole processes, pinned to the same core with taskset, one after the
other (zolma, peer, zolma, peer, ...); wall time of the whole process is measured, and
when a run of either takes under a second it is run three times and the least time
kept (--cpu compares CPU time instead, steadier on a busy machine). Every objective is checked against the README's optimum. The script prints a
table of times and ratios (zolma / peer) per set, with the geometric mean, median and
worst ratio, and the models whose objective differs.

    bench/public_bench.py [--data DIR] [--zolma PATH] [--clp PATH] [--cbc PATH]
                          [--set netlib|miplib3] [--only NAME,...] [--core K]
                          [--timeout S] [--repeat N] [--memory MB] [--keep DIR]

It is a benchmark, not a test. With --check it solves the named models with zolma
only, compares each optimum with the README's and exits 1 on a difference, 77 when
the data folder is absent (a test's "skipped").
"""
import argparse
import gzip
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA_CANDIDATES = [os.path.join(REPO, "..", "shared", "bench-data"),
                   os.path.join(REPO, "..", "..", "shared", "bench-data")]
SKIPPED = 77  # ctest's SKIP_RETURN_CODE of the check
REL_TOL = 1e-6  # the README's optima have ten significant digits
SHORT = 1.0  # seconds below which the least of several runs is kept


def find_data(given):
    for d in ([given] if given else DATA_CANDIDATES):
        if d and os.path.isfile(os.path.join(d, "README.md")):
            return os.path.abspath(d)
    return None


def read_optima(readme):
    """{set: {model: optimum}} from the README's two tables."""
    optima, current = {}, None
    with open(readme) as f:
        for line in f:
            head = re.match(r"^\|\s*(MIPLIB 3|Netlib)\s*\|", line)
            if head:
                current = "miplib3" if head.group(1) == "MIPLIB 3" else "netlib"
                optima[current] = {}
                continue
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if current is None or len(cells) < 2 or cells[0].startswith("---"):
                continue
            value = cells[1] if current == "miplib3" else cells[4]
            try:
                optima[current][cells[0]] = float(value)
            except ValueError:
                pass
    return optima


class Run:
    def __init__(self, secs=None, obj=None, fail=None, out="", cpu=None):
        self.secs, self.obj, self.fail, self.out, self.cpu = secs, obj, fail, out, cpu

    def time(self, use_cpu):
        return self.cpu if use_cpu else self.secs


def run_once(cmd, work, log, stdin_text=None, env=None, timeout=600.0):
    """One whole process: wall seconds, CPU seconds (user + system) and its output."""
    start = time.perf_counter()
    try:
        with open(log, "w") as out:
            p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=out,
                                 stderr=subprocess.STDOUT, cwd=work, env=env, text=True)
    except OSError as e:
        return Run(None, None, str(e))
    try:
        p.stdin.write(stdin_text or "")
        p.stdin.close()
    except BrokenPipeError:
        pass
    deadline = start + timeout
    while True:
        pid, status, usage = os.wait4(p.pid, os.WNOHANG)
        if pid:
            break
        if time.perf_counter() > deadline:
            p.kill()
            os.wait4(p.pid, 0)
            return Run(timeout, None, f"timeout after {timeout:g} s", cpu=timeout)
        time.sleep(0.002)
    secs = time.perf_counter() - start
    p.returncode = os.waitstatus_to_exitcode(status)
    with open(log, errors="replace") as f:
        text = f.read()
    return Run(secs, None, None if p.returncode == 0 else f"exit status {p.returncode}", text,
               usage.ru_utime + usage.ru_stime)


def last_number(pattern, text):
    found = re.findall(pattern, text, re.MULTILINE)
    try:
        return float(found[-1]) if found else None
    except ValueError:
        return None


def zolma_objective(text):
    return last_number(r"^\s*Objective value:\s*(\S+)", text)


def peer_objective(text):
    obj = last_number(r"Optimal objective\s+(\S+)", text)  # Clp
    if obj is None:
        obj = last_number(r"^Objective value:\s+(\S+)", text)  # Cbc
    return obj


class Tools:
    def __init__(self, args, work):
        self.args, self.work = args, work
        self.pin = ["taskset", "-c", str(args.core)] if shutil.which("taskset") else []
        self.env = dict(os.environ)
        if args.memory:
            cnf = os.path.join(work, "ZOLMA.CNF")
            with open(cnf, "w") as f:
                f.write("ZOLMA configuration for the public benchmark\n")
                f.write(f"MXMEMB=  {args.memory}\n")
            self.env.update(ZOLMA_14_CNF_FILE=cnf, ZOLMA_14_HOME=work)

    def zolma(self, path, tag):
        script = f"RMPS {os.path.basename(path)}\nGO\nQUIT\n"
        r = run_once(self.pin + [self.args.zolma], self.work,
                     os.path.join(self.work, tag + ".zolma.log"), script, self.env,
                     self.args.timeout)
        r.obj = zolma_objective(r.out)
        return r

    def peer(self, kind, path, tag):
        if kind == "netlib":
            cmd = [self.args.clp, os.path.basename(path), "-solve"]
        else:
            cmd = [self.args.cbc, os.path.basename(path), "-threads", "1", "-solve"]
        r = run_once(self.pin + cmd, self.work, os.path.join(self.work, tag + ".peer.log"),
                     None, self.env, self.args.timeout)
        r.obj = peer_objective(r.out)
        return r


def unpack(src, work):
    name = os.path.basename(src)[:-3]
    dst = os.path.join(work, name)
    with gzip.open(src, "rb") as fi, open(dst, "wb") as fo:
        shutil.copyfileobj(fi, fo)
    return dst


def agrees(obj, optimum):
    return obj is not None and abs(obj - optimum) <= REL_TOL * max(1.0, abs(optimum))


def better(a, b, use_cpu):
    if a is None or a.fail or a.time(use_cpu) is None:
        return b
    if b is None or b.fail or b.time(use_cpu) is None:
        return a
    return a if a.time(use_cpu) <= b.time(use_cpu) else b


def measure(tools, kind, path, name, repeat, use_cpu):
    """Alternating runs; the least of `repeat` runs of each when either is short."""
    z = p = None
    for k in range(repeat):
        z = better(z, tools.zolma(path, f"{name}.{k}"), use_cpu)
        p = better(p, tools.peer(kind, path, f"{name}.{k}"), use_cpu)
        short = any(r.time(use_cpu) is not None and not r.fail and r.time(use_cpu) < SHORT
                    for r in (z, p))
        if not short:
            break
    return z, p


def summary(ratios):
    if not ratios:
        return "no ratios"
    geo = math.exp(sum(math.log(r) for r in ratios) / len(ratios))
    return (f"geometric mean {geo:.2f}x, median {statistics.median(ratios):.2f}x, "
            f"worst {max(ratios):.2f}x over {len(ratios)} models")


def fmt_secs(r, use_cpu):
    if r is None or r.time(use_cpu) is None:
        return "-"
    return f"{r.time(use_cpu):.2f}" + ("!" if r.fail else "")


def bench(args, data, optima, work):
    tools = Tools(args, work)
    wrong = []
    for kind in args.sets:
        peer = "clp" if kind == "netlib" else "cbc"
        files = sorted(f for f in os.listdir(os.path.join(data, kind)) if f.endswith(".mps.gz"))
        names = [f[:-7] for f in files if not args.only or f[:-7] in args.only]
        clock = "CPU seconds (user + system)" if args.cpu else "wall seconds"
        print(f"\n{kind}: zolma (RMPS, GO) against {peer}, core {args.core}, {clock}")
        print(f"{'model':<10} {'zolma s':>9} {peer + ' s':>9} {'ratio':>7}  {'zolma objective':>18}"
              f"  check")
        ratios = []
        for name in names:
            optimum = optima.get(kind, {}).get(name)
            path = unpack(os.path.join(data, kind, name + ".mps.gz"), work)
            z, p = measure(tools, kind, path, name, args.repeat, args.cpu)
            ok = optimum is not None and agrees(z.obj, optimum)
            note = "right" if ok else ("no optimum in README" if optimum is None else
                                       f"WRONG (optimum {optimum:.10g})")
            if z.fail:
                note += f"; zolma: {z.fail}"
            if p.fail:
                note += f"; {peer}: {p.fail}"
            if not ok:
                wrong.append(f"{kind}/{name}")
            ratio = None
            if ok and z.time(args.cpu) and p.time(args.cpu) and not p.fail:
                ratio = z.time(args.cpu) / p.time(args.cpu)
                ratios.append(ratio)
            obj = "-" if z.obj is None else f"{z.obj:.10g}"
            rtext = "-" if ratio is None else f"{ratio:.2f}"
            print(f"{name:<10} {fmt_secs(z, args.cpu):>9} {fmt_secs(p, args.cpu):>9} {rtext:>7}  {obj:>18}  {note}",
                  flush=True)
            if not args.keep:
                os.remove(path)
        print(f"{kind}: {summary(ratios)}")
    if wrong:
        print("\nnot at the reference optimum: " + ", ".join(wrong))
    return 1 if wrong else 0


def check(args, data, optima, work):
    """zolma alone on the named models: each objective against the README's optimum."""
    tools = Tools(args, work)
    bad = 0
    for kind in args.sets:
        for name in args.only or []:
            src = os.path.join(data, kind, name + ".mps.gz")
            if not os.path.exists(src):
                continue
            optimum = optima[kind][name]
            z = tools.zolma(unpack(src, work), name)
            ok = not z.fail and agrees(z.obj, optimum)
            print(f"{kind}/{name}: {z.obj} against {optimum:.10g}: {'right' if ok else 'WRONG'}")
            if not ok:
                print(z.out[-3000:])
                bad += 1
    return 1 if bad else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--data", help="the bench-data folder (default ../shared/bench-data)")
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--clp", default=shutil.which("clp") or "clp")
    ap.add_argument("--cbc", default=shutil.which("cbc") or "cbc")
    ap.add_argument("--set", choices=["netlib", "miplib3"], help="one set only")
    ap.add_argument("--only", help="comma-separated model names")
    ap.add_argument("--core", type=int, default=(os.cpu_count() or 1) - 1)
    ap.add_argument("--timeout", type=float, default=300.0, help="seconds per run")
    ap.add_argument("--repeat", type=int, default=3, help="runs of a short model")
    ap.add_argument("--memory", type=int, help="MXMEMB for zolma's runs")
    ap.add_argument("--cpu", action="store_true",
                    help="compare CPU time (user + system) instead of wall time: steadier "
                         "on a busy machine")
    ap.add_argument("--keep", help="keep the unpacked files and logs in this folder")
    ap.add_argument("--check", action="store_true",
                    help="solve the --only models with zolma alone and check the optima")
    args = ap.parse_args()
    data = find_data(args.data)
    if data is None:
        print("public_bench: no bench-data folder (give --data); nothing measured")
        return SKIPPED
    args.sets = [args.set] if args.set else ["netlib", "miplib3"]
    args.only = set(args.only.split(",")) if args.only else None
    args.zolma = os.path.abspath(args.zolma)
    optima = read_optima(os.path.join(data, "README.md"))
    work = args.keep or tempfile.mkdtemp(prefix="public_bench_")
    os.makedirs(work, exist_ok=True)
    try:
        return (check if args.check else bench)(args, data, optima, work)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
