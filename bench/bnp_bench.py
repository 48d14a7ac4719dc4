#!/usr/bin/env python3
"""Benchmark: libqorda's branch-and-price (KXsolveMipBnp) beside its ordinary integer
search (KXsolveMIP, Cbc) and Cbc's own program on the same MPS file.

Two families of seeded instances, blocks = machines or bins:

  gap   generalized assignment, m agents x n jobs: each job to one agent (linking
        rows), each agent within its capacity (one block per agent), capacities 90%
        of an even share of the agent's resource;
  bin   bin packing, n items of sizes 20..60 into bins of 100 (as many bins as
        first-fit needs): an item in one bin (linking rows), each used bin within its
        capacity (one block per bin), minimise the bins used.

For each instance the script writes a free MPS file, solves it with `cbc FILE -solve`,
and through ctypes loads it into libqorda: the LP relaxation (KXoptimize), the ordinary
search, and branch-and-price with the blocks loaded (KXloadBlockStructure). It prints
the optima (which must agree), the LP relaxation beside the master's root bound (from
the library's log line "Branch-and-price: Root bound"), node counts and wall times.
A solve that does not prove its optimum within --seconds shows "-".
It is a benchmark, not a test.

    bench/bnp_bench.py [--lib PATH] [--cbc PATH] [--only NAME,...] [--keep DIR]
                       [--seed K] [--seconds S]
"""
import argparse
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from transport_bench import Lcg  # noqa: E402  the generator the benchmarks share

# (name, family, first size, second size)
INSTANCES = [
    ("gap5x20", "gap", 5, 20),
    ("gap5x30", "gap", 5, 30),
    ("gap8x40", "gap", 8, 40),
    ("gap10x60", "gap", 10, 60),
    ("bin20", "bin", 20, 0),
    ("bin30", "bin", 30, 0),
    ("bin40", "bin", 40, 0),
]


# A model: (objective {col: coef}, rows [(name, {col: coef}, type, rhs, block)], columns
# in order); every column binary, minimised.

def gap(m, n, rng):
    cost = [[10 + rng.below(40) for _ in range(n)] for _ in range(m)]
    res = [[5 + rng.below(20) for _ in range(n)] for _ in range(m)]
    cols = [f"X{i}_{j}" for i in range(m) for j in range(n)]
    obj = {f"X{i}_{j}": cost[i][j] for i in range(m) for j in range(n)}
    rows = [(f"ASSIGN{j}", {f"X{i}_{j}": 1 for i in range(m)}, "E", 1, 0) for j in range(n)]
    for i in range(m):
        cap = int(0.9 * sum(res[i]) / m)
        rows.append((f"CAP{i}", {f"X{i}_{j}": res[i][j] for j in range(n)}, "L", cap, i + 1))
    return obj, rows, cols


def bins(n, rng):
    size = [20 + rng.below(41) for _ in range(n)]
    loads = []
    for s in size:  # first fit: the number of bins offered
        for k, load in enumerate(loads):
            if load + s <= 100:
                loads[k] += s
                break
        else:
            loads.append(s)
    b = len(loads)
    cols = [f"Y{k}" for k in range(b)] + [f"X{i}_{k}" for i in range(n) for k in range(b)]
    obj = {f"Y{k}": 1 for k in range(b)}
    rows = [(f"ONE{i}", {f"X{i}_{k}": 1 for k in range(b)}, "E", 1, 0) for i in range(n)]
    for k in range(b):
        r = {f"X{i}_{k}": size[i] for i in range(n)}
        r[f"Y{k}"] = -100
        rows.append((f"CAP{k}", r, "L", 0, k + 1))
    return obj, rows, cols


def mps_text(name, model):
    obj, rows, cols = model
    entries = {c: [] for c in cols}
    for c, v in obj.items():
        entries[c].append(("OBJ", v))
    for rname, coefs, _, _, _ in rows:
        for c, v in coefs.items():
            entries[c].append((rname, v))
    out = [f"NAME {name} FREE", "ROWS", " N OBJ"] + [f" {t} {r}" for r, _, t, _, _ in rows]
    out += ["COLUMNS", " MARKER 'MARKER' 'INTORG'"]
    for c in cols:
        out += [f" {c} {r} {v}" for r, v in entries[c]]
    out += [" MARKER 'MARKER' 'INTEND'", "RHS"]
    out += [f" RHS {r} {rhs}" for r, _, _, rhs, _ in rows if rhs != 0]
    out += ["BOUNDS"] + [f" UP BND {c} 1" for c in cols] + ["ENDATA"]
    return "\n".join(out) + "\n"


# ---- Runners -------------------------------------------------------------------------

def run_cbc(cbc, path, seconds):
    start = time.perf_counter()
    out = subprocess.run([cbc, path, "-sec", str(seconds), "-solve"], capture_output=True,
                         text=True).stdout
    if "Optimal solution found" not in out and "Optimal - objective value" not in out:
        return None, None, time.perf_counter() - start
    wall = time.perf_counter() - start
    m = re.search(r"Objective value:\s+(\S+)", out) or \
        re.search(r"Optimal - objective value (\S+)", out)
    nodes = re.search(r"Enumerated nodes:\s+(\d+)", out)
    return (float(m.group(1)) if m else None), (int(nodes.group(1)) if nodes else None), wall


class Qorda:
    LOG = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p)

    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        self.lib.KXcreateEnvProdCode.restype = ctypes.c_void_p
        self.lib.KXcreateModel.restype = ctypes.c_void_p
        err = ctypes.c_int(0)
        self.env = ctypes.c_void_p(self.lib.KXcreateEnvProdCode(ctypes.byref(err), 0))

    def model(self, path):
        err = ctypes.c_int(0)
        m = ctypes.c_void_p(self.lib.KXcreateModel(self.env, ctypes.byref(err)))
        rc = self.lib.KXreadMPSFile(m, path.encode(), 0)
        if rc != 0:
            raise RuntimeError(f"KXreadMPSFile: {rc}")
        return m

    def info(self, m, item, kind=ctypes.c_double):
        v = kind(0)
        rc = self.lib.KXgetInfo(m, item, ctypes.byref(v))
        return v.value if rc == 0 else None

    def relaxation(self, path):
        m = self.model(path)
        status = ctypes.c_int(0)
        self.lib.KXoptimize(m, 0, ctypes.byref(status))
        v = self.info(m, 11201)
        self.lib.KXdeleteModel(ctypes.byref(m))
        return v

    def solve(self, path, rows, bnp, seconds):
        m = self.model(path)
        self.lib.KXsetModelIntParameter(m, 5300, seconds)
        lines = []
        log = self.LOG(lambda _m, line, _d: lines.append(line.decode()))
        self.lib.KXsetModelLogfunc(m, log, None)
        status = ctypes.c_int(0)
        start = time.perf_counter()
        if bnp:
            blocks = [r[4] for r in rows]
            count = max(blocks) + 1
            arr = (ctypes.c_int * len(blocks))(*blocks)
            self.lib.KXloadBlockStructure(m, count, arr, None, 0)
            rc = self.lib.KXsolveMipBnp(m, count, None, ctypes.byref(status))
        else:
            rc = self.lib.KXsolveMIP(m, ctypes.byref(status))
        wall = time.perf_counter() - start
        obj = self.info(m, 11301) if status.value == 1 else None
        nodes = self.info(m, 11357, ctypes.c_int)
        root = None
        for line in lines:
            if line.startswith("Branch-and-price: Root bound "):
                root = float(line.split()[3])
        self.lib.KXsetModelLogfunc(m, None, None)
        self.lib.KXdeleteModel(ctypes.byref(m))
        return rc, status.value, obj, nodes, root, wall


def fmt(v, spec=".6g"):
    return "-" if v is None else format(v, spec)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--lib", default=os.path.join(REPO, "build", "qorda", "libqorda.so"))
    ap.add_argument("--cbc", default=shutil.which("cbc"))
    ap.add_argument("--only", default="")
    ap.add_argument("--keep", default="")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--seconds", type=int, default=120, help="time limit of each solve")
    args = ap.parse_args()
    if not args.cbc:
        sys.exit("cbc not found")
    q = Qorda(args.lib)
    work = args.keep or tempfile.mkdtemp(prefix="bnp_bench_")
    os.makedirs(work, exist_ok=True)
    only = set(filter(None, args.only.split(",")))
    print(f"{'instance':<10} {'LP':>9} {'root':>9} {'bnp':>8} {'cbc':>8} {'mip':>8} "
          f"{'nodes':>6} {'bnp s':>7} {'mip s':>7} {'cbc s':>7}  agree")
    bad = 0
    for name, family, a, b in INSTANCES:
        if only and name not in only:
            continue
        rng = Lcg(args.seed * 1000 + a * 7 + b)
        model = gap(a, b, rng) if family == "gap" else bins(a, rng)
        path = os.path.join(work, name + ".mps")
        with open(path, "w") as f:
            f.write(mps_text(name, model))
        cbc_obj, _, cbc_wall = run_cbc(args.cbc, path, args.seconds)
        lp = q.relaxation(path)
        _, _, mip_obj, _, _, mip_wall = q.solve(path, model[1], False, args.seconds)
        rc, status, bnp_obj, nodes, root, bnp_wall = q.solve(path, model[1], True, args.seconds)
        # Optima proven within the time limit must agree; the root bound never falls
        # below the LP relaxation.
        proven = [v for v in (cbc_obj, bnp_obj, mip_obj) if v is not None]
        agree = len(proven) > 0 and max(proven) - min(proven) < 1e-6 and \
            (root is None or root >= lp - 1e-6)
        bad += not agree
        print(f"{name:<10} {fmt(lp, '9.3f')} {fmt(root, '9.3f')} {fmt(bnp_obj, '8.0f')} "
              f"{fmt(cbc_obj, '8.0f')} {fmt(mip_obj, '8.0f')} {fmt(nodes, '6d')} "
              f"{bnp_wall:7.2f} {mip_wall:7.2f} {cbc_wall:7.2f}  "
              f"{'yes' if agree else 'NO'}{'' if rc == 0 else f' (rc {rc})'}")
        sys.stdout.flush()
    if not args.keep:
        shutil.rmtree(work)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
