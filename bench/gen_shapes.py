#!/usr/bin/env python3
"""Benchmark: zolma's compile and generation time on large models of several shapes.

Each shape is written twice from the same seeded data, as a zolma command file
and, where MathProg can say the same thing, as a GLPK model that glpsol only
generates (glpsol --check). zolma generates the model with STATS in place of GO;
the named-row shape is also generated with GEN into a diverted file, so that
every row and column name is formatted. Each run is a whole process; the script
prints wall time and peak memory, and checks the generated size: zolma's
variable and row counts must equal glpsol's column and row counts.

Shapes (the default sizes give 200k-500k variables each; network
gives 60k variables whose balance rows scan every arc):
  sparse    ARCS( N, N) | DIST( &1, &2) #LT# R, a sparse transportation model
  multi     a 4-index multi-commodity, multi-period production and shipping model
  nested    a time-indexed machine schedule: conditional @SUM inside @SUM inside @FOR
  textdata  a transportation model whose sets and data come from @TEXT files
  named     a facility model with long member names and a named row per variable
  network   a multi-commodity flow over a sparse arc set: flows on a set derived
            from a derived set, balance sums that keep one node's arcs

    bench/gen_shapes.py [--shapes NAME ...] [--scale F] [--zolma PATH]
                        [--memory MB] [--keep DIR] [--timeout S] [--seed K]
                        [--skip-glpsol] [--cpu]

--cpu shows user plus system CPU seconds (from GNU time) in place of wall time,
the fairer figure on a loaded machine.

It is a benchmark, not a test.
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the script

import argparse
import os
import re
import shutil
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lp_bench as lb  # noqa: E402
import shapes_models as sm  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def zolma_counts(text):
    """(variables, rows) from zolma's STATS report, or None."""
    m = re.search(r"^\s*Rows=\s*(\d+)\s+Vars=\s*(\d+)", text, re.MULTILINE)
    return (int(m.group(2)), int(m.group(1))) if m else None


def glpsol_counts(text):
    """(columns, rows) from glpsol's generation report, or None."""
    rows = re.search(r"^Number of rows\s*=\s*(\d+)", text, re.MULTILINE)
    cols = re.search(r"^Number of columns\s*=\s*(\d+)", text, re.MULTILINE)
    return (int(cols.group(1)), int(rows.group(1))) if rows and cols else None


def zolma_problem(run):
    if run.fail:
        return run.fail
    m = re.search(r"\[Error Code:\s*(\d+)\]", run.out)
    return f"error {m.group(1)}" if m else None


def cpu_seconds(work, name):
    """User plus system seconds of a run from GNU time's report, or None."""
    try:
        with open(os.path.join(work, name + ".time")) as f:
            text = f.read()
    except OSError:
        return None
    user = re.search(r"User time \(seconds\): ([\d.]+)", text)
    system = re.search(r"System time \(seconds\): ([\d.]+)", text)
    return float(user.group(1)) + float(system.group(1)) if user and system else None


def measured(args, cmd, work, name, stdin_path=None, env=None):
    """One run; with --cpu its time is the CPU time."""
    r = lb.run_measured(cmd, work, name, stdin_path, env, args.timeout)
    if args.cpu and r.secs is not None:
        r.secs = cpu_seconds(work, name)
    return r


def run_shape(args, work, env, shape):
    """Writes one shape's files, runs the tools, returns printable rows."""
    model = sm.SHAPES[shape](args.scale, args.seed)
    for name, text in model.files.items():
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
    rows = []
    z = measured(args, [args.zolma], work, f"{shape}_stats", os.path.join(work, model.stats), env)
    zc = zolma_counts(z.out)
    z.fail = zolma_problem(z) or (None if zc else "no statistics")
    rows.append((f"{shape}: zolma STATS", z, zc))
    if model.gen:
        g = measured(args, [args.zolma], work, f"{shape}_gen", os.path.join(work, model.gen), env)
        g.fail = zolma_problem(g)
        rows.append((f"{shape}: zolma GEN diverted", g, None))
    if model.glpk and not args.skip_glpsol and shutil.which("glpsol"):
        q = measured(args, [shutil.which("glpsol"), "--check", "-m", model.glpk], work,
                     f"{shape}_glpsol")
        qc = glpsol_counts(q.out)
        if not q.fail and not qc:
            q.fail = "no counts"
        rows.append((f"{shape}: glpsol --check", q, qc))
    return rows


def show(rows):
    ref = rows[0]
    for label, r, counts in rows:
        secs = "failed" if r.fail or r.secs is None else f"{r.secs:8.2f}"
        peak = f"{r.peak_mb:8.0f}" if r.peak_mb else "       -"
        size = f"{counts[0]:>9} {counts[1]:>8}" if counts else f"{'-':>9} {'-':>8}"
        check = r.fail or ""
        if not check and counts and r is not ref[1]:
            check = "same size" if counts == ref[2] else "DIFFERENT SIZE"
        print(f"{label:<34} {secs:>8} {peak} {size}  {check}", flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--shapes", nargs="*", default=list(sm.SHAPES), choices=list(sm.SHAPES))
    ap.add_argument("--scale", type=float, default=1.0, help="size factor (1.0: full size)")
    ap.add_argument("--zolma", default=os.path.join(REPO, "build", "src", "zolma"))
    ap.add_argument("--memory", type=int, default=3072, help="zolma Workspace in megabytes")
    ap.add_argument("--keep", metavar="DIR", help="write models and logs into DIR and keep them")
    ap.add_argument("--timeout", type=float, default=3600.0, help="seconds per process")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--skip-glpsol", action="store_true")
    ap.add_argument("--cpu", action="store_true", help="show CPU seconds, not wall seconds")
    args = ap.parse_args()
    args.zolma = os.path.abspath(args.zolma)

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="zolma-shapes-")
    os.makedirs(work, exist_ok=True)
    env = lb.zolma_env(work, args.memory)
    print(f"model shapes at scale {args.scale}, seed {args.seed}; files in {work}")
    unit = "cpu s" if args.cpu else "wall s"
    print(f"\n{'run':<34} {unit:>8} {'peak MB':>8} {'vars':>9} {'rows':>8}  check")
    bad = 0
    try:
        for shape in args.shapes:
            rows = run_shape(args, work, env, shape)
            show(rows)
            bad += sum(1 for _, r, c in rows if r.fail or (c and rows[0][2] and c != rows[0][2]))
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
