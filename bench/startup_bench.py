#!/usr/bin/env python3
"""Benchmark: the fixed cost of a run. An empty session (`QUIT` on standard input)
beside Clp's program doing nothing (`clp -quit`), and the small Netlib models of the
bench-data folder (RMPS file, GO, QUIT) beside `clp FILE -solve`, each pair pinned to
one core with taskset and run alternately (zolma, peer, zolma, ...) many times.
Reported per case: the least and the median CPU time (user + system of the whole
process, from wait4) and wall time of each, and the ratios zolma / peer.

    bench/startup_bench.py [--zolma PATH] [--clp PATH] [--core K] [--repeat N]
                           [--only NAME,...] [--max-rows R] [--data DIR]

Netlib models of at most --max-rows rows (default 1000) are run; `--only` names them.
It is a benchmark, not a test: it prints figures and checks nothing but exit codes.
"""
import argparse
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA_CANDIDATES = [os.path.join(REPO, "..", "shared", "bench-data"),
                   os.path.join(REPO, "..", "..", "shared", "bench-data")]


def run(cmd, cwd, stdin_text):
    """(cpu seconds, wall seconds) of one whole process; None on failure."""
    start = time.perf_counter()
    p = subprocess.Popen(cmd, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, text=True)
    try:
        p.stdin.write(stdin_text)
        p.stdin.close()
    except BrokenPipeError:
        pass
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        return None
    return usage.ru_utime + usage.ru_stime, wall


def rows_of(path):
    with gzip.open(path, "rt", errors="replace") as f:
        rows, inside = 0, False
        for line in f:
            if line.startswith("ROWS"):
                inside = True
            elif inside and not line.startswith(" "):
                return rows - 1  # less the objective
            elif inside:
                rows += 1
    return rows


def measure(pin, zcmd, zin, pcmd, cwd, repeat):
    z, p = [], []
    for _ in range(repeat):
        a = run(pin + zcmd, cwd, zin)
        b = run(pin + pcmd, cwd, "")
        if a is None or b is None:
            return None
        z.append(a)
        p.append(b)
    return z, p


def line(name, z, p):
    zc, pc = [c for c, _ in z], [c for c, _ in p]
    zw, pw = [w for _, w in z], [w for _, w in p]
    least = min(zc) / min(pc)
    med = statistics.median(zc) / statistics.median(pc)
    print(f"{name:<10} cpu ms least {1e3 * min(zc):7.1f} / {1e3 * min(pc):7.1f} = {least:4.2f}x"
          f"   median {1e3 * statistics.median(zc):7.1f} / {1e3 * statistics.median(pc):7.1f}"
          f" = {med:4.2f}x   wall least {min(zw) / min(pw):4.2f}x", flush=True)
    return least, med


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--clp", default=shutil.which("clp") or "clp")
    ap.add_argument("--core", type=int, default=0)
    ap.add_argument("--repeat", type=int, default=30)
    ap.add_argument("--only", default="")
    ap.add_argument("--max-rows", type=int, default=1000)
    ap.add_argument("--data", default=None)
    args = ap.parse_args()
    pin = ["taskset", "-c", str(args.core)] if shutil.which("taskset") else []
    data = next((d for d in ([args.data] if args.data else DATA_CANDIDATES)
                 if d and os.path.isdir(os.path.join(d, "netlib"))), None)
    zolma = os.path.abspath(args.zolma)
    with tempfile.TemporaryDirectory(prefix="startup_bench.") as work:
        r = measure(pin, [zolma], "QUIT\n", [args.clp, "-quit"], work, args.repeat)
        if r is None:
            sys.exit("a run failed")
        line("(empty)", *r)
        if not data:
            print("no bench-data folder: only the empty session was measured")
            return
        only = [n for n in args.only.split(",") if n]
        models = sorted(f[:-7] for f in os.listdir(os.path.join(data, "netlib"))
                        if f.endswith(".mps.gz"))
        ratios = []
        for name in models:
            src = os.path.join(data, "netlib", name + ".mps.gz")
            if only and name not in only:
                continue
            if not only and rows_of(src) > args.max_rows:
                continue
            mps = os.path.join(work, name + ".mps")
            with gzip.open(src, "rb") as fi, open(mps, "wb") as fo:
                shutil.copyfileobj(fi, fo)
            r = measure(pin, [zolma], f"RMPS {name}.mps\nGO\nQUIT\n",
                        [args.clp, name + ".mps", "-solve"], work, args.repeat)
            if r is None:
                print(f"{name:<10} a run failed")
                continue
            ratios.append(line(name, *r))
        if ratios:
            print(f"worst least-CPU ratio {max(a for a, _ in ratios):.2f}x, "
                  f"worst median-CPU ratio {max(b for _, b in ratios):.2f}x")


if __name__ == "__main__":
    main()
