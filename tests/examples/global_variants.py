#!/usr/bin/env python3
"""Copies of the published global problems (examples/global) as a user would write them,
each solved with GLOBAL 1 and GLOBAL 0 at a time limit of one second and judged
against the published optimum: one of the first three columns fixed at its lower bound
or its middle, or made integer (answers may not beat the optimum); every continuous
column on [-1e9, 1e9] or free (a "Global optimal" claim may not be worse than it); every
continuous column moved by 1e6 (neither). A GLOBAL 0 answer that beats a GLOBAL 1
"Global optimal" claim, a crash, a hang or a model that does not compile is flagged too;
"infeasible" answers are flagged for review (fixing a column may leave no point).
Flagged copies are written to FLAGS (default ./flagged). Not a ctest: a whole run is
about 2,200 copies, an hour of two cores.

usage: global_variants.py ZOLMA EXAMPLES_DIR [NAME ...]
  ONLY=moved,huge (environment) keeps the copies whose names start so."""
import concurrent.futures as cf
import math
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import global_test as gt  # noqa: E402

BIG = 1e6

def columns(model):
    cols = {}
    for m in re.finditer(r"@BND\(\s*([^,]+),\s*(\w+)\s*,\s*((?:[^()]|\(\))+)\)", model):
        cols[m.group(2)] = (float(eval(m.group(1).replace('@PI()', str(math.pi)))), float(eval(m.group(3).replace('@PI()', str(math.pi)))))
    for m in re.finditer(r"@FREE\(\s*(\w+)\s*\)", model):
        cols[m.group(1)] = (-math.inf, math.inf)
    ints = set(re.findall(r"@(?:GIN|BIN)\(\s*(\w+)\s*\)", model))
    if "SETS:" not in model:
        body = re.sub(r"\[\w+\]", "", model[model.index("MODEL:") + 6:])
        body = re.sub(r"@\w+", "", body)
        body = re.sub(r"\d+(\.\d*)?E[-+]?\d+", "", body)
        for name in re.findall(r"(?<![\w.])[A-Z][A-Z0-9_]*", body):
            if name not in ("MIN", "MAX", "END") and name not in cols:
                cols[name] = (0.0, math.inf)
        for name in ints:
            if name not in cols or cols[name] == (0.0, math.inf):
                cols[name] = (0.0, 1.0) if re.search(r"@BIN\(\s*%s\s*\)" % name, model) else cols.get(name, (0.0, math.inf))
    return cols, ints

def strip_bounds(model, name):
    model = re.sub(r"@BND\(\s*[^,]+,\s*%s\s*,\s*(?:[^()]|\(\))+\);?" % name, "", model)
    return re.sub(r"@FREE\(\s*%s\s*\);?" % name, "", model)

def with_bound(model, name, lo, hi):
    model = strip_bounds(model, name)
    return model.replace("\nEND\n", f"\n@BND( {lo!r}, {name}, {hi!r});\nEND\n")

def variants(model):
    cols, ints = columns(model)
    out = []
    names = list(cols)
    for name in names[:3]:
        lo, hi = cols[name]
        if math.isfinite(lo):
            out.append((f"fixlo_{name}", "restrict", with_bound(model, name, lo, lo)))
        if math.isfinite(lo) and math.isfinite(hi):
            mid = (lo + hi) / 2
            if name in ints: mid = math.floor(mid)
            out.append((f"fixmid_{name}", "restrict", with_bound(model, name, mid, mid)))
            if name not in ints and hi - lo <= 1e6:
                out.append((f"gin_{name}", "restrict", model.replace("\nEND\n", f"\n@GIN( {name});\nEND\n")))
    m = model
    for name in names:
        if name not in ints:
            m = with_bound(m, name, -1e9, 1e9)
    out.append(("huge", "relax", m))
    m = model
    for name in names:
        if name not in ints:
            m = strip_bounds(m, name).replace("\nEND\n", f"\n@FREE( {name});\nEND\n")
    out.append(("free", "relax", m))
    if "SETS:" not in model:
        body, tail = model, ""
        body = re.sub(r"@(BND|FREE|GIN|BIN)\((?:[^()]|\(\))*\);?", "", body)
        for name in names:
            if name in ints: continue
            body = re.sub(r"(?<![\w@])%s(?!\w)" % name, f"({name} - 1000000)", body)
        for name in names:
            if name in ints:
                lo, hi = cols[name]
                body = body.replace("\nEND\n", f"\n@BND( {lo!r}, {name}, {hi!r});\nEND\n".replace("inf", "1E30"))
                continue
            lo, hi = cols[name]
            body = body.replace("\nEND\n", f"\n@BND( {(lo + BIG)!r}, {name}, {(hi + BIG)!r});\nEND\n"
                                .replace("-inf", "-1E30").replace("inf", "1E30"))
        for name in ints:
            body = body.replace("\nEND\n", f"\n@GIN( {name});\nEND\n") if f"@BIN( {name}" not in model else body.replace("\nEND\n", f"\n@BIN( {name});\nEND\n")
        out.append(("moved", "same", body))
    return out

def check(kind, opt, sense, res1, res0):
    s1, o1, b1, _ = res1
    s0, o0, b0, _ = res0
    bad = []
    for tag, (s, o) in (("G1", (s1, o1)), ("G0", (s0, o0))):
        if s in ("crash", "hang", "compile", "none", "library error"):
            bad.append(f"{tag} {s}")
        if s == "infeasible":
            bad.append(f"{tag} infeasible (review)")
        if opt is None or o is None:
            continue
        g = gt.gap(opt)
        better = (opt - o) if sense == "MIN" else (o - opt)      # > 0: beats the optimum
        if kind in ("restrict", "same") and better > g and s != "unbounded":
            bad.append(f"{tag} {s} {o} beats {opt}")
        if kind in ("relax", "same") and tag == "G1" and s == "global" and -better > g:
            bad.append(f"G1 global {o} worse than feasible {opt}")
    if opt is not None and kind in ("restrict", "same") and s1 == "unbounded":
        bad.append("G1 unbounded for a bounded model")
    if s1 == "global" and o1 is not None and o0 is not None and s0 not in ("unbounded",):
        better = (o1 - o0) if sense == "MIN" else (o0 - o1)
        if better > gt.gap(o1):
            bad.append(f"G0 {s0} {o0} beats G1 global {o1}")
    return bad

def one(args):
    zolma, name, vname, kind, model, opt, sense = args
    with tempfile.TemporaryDirectory() as t:
        r1 = gt.run(zolma, model, 1, 1, t)
        r0 = gt.run(zolma, model, 0, 1, t)
    return name, vname, kind, model, r1, r0, check(kind, opt, sense, r1, r0)

def main():
    zolma, folder = sys.argv[1], sys.argv[2]
    names = sys.argv[3:] or sorted(f[:-3] for f in os.listdir(folder) if f.endswith(".zm"))
    jobs = []
    for name in names:
        model, opt, sense = gt.read_model(os.path.join(folder, name + ".zm"))
        for vname, kind, m in variants(model):
            if os.environ.get("ONLY") and not any(vname.startswith(w) for w in os.environ["ONLY"].split(",")):
                continue
            jobs.append((zolma, name, vname, kind, m, opt, sense))
    print(len(jobs), "runs", flush=True)
    with cf.ThreadPoolExecutor(2) as ex:
        for name, vname, kind, model, r1, r0, bad in ex.map(one, jobs):
            line = f"{name:20} {vname:14} G1 {r1[0]:9} {r1[1]!s:>14} G0 {r0[0]:9} {r0[1]!s:>14}"
            if bad:
                line += "  FLAG: " + "; ".join(bad)
                folder = os.environ.get("FLAGS", "flagged")
                os.makedirs(folder, exist_ok=True)
                with open(os.path.join(folder, f"{name}__{vname}.zm"), "w") as out:
                    out.write(model)
            print(line, flush=True)

if __name__ == "__main__":
    main()
