#!/usr/bin/env python3
"""Bordered portfolios whose linear rows decide whether they have a point: MIN T with
[I, L'W; (L'W)', T] positive semidefinite, a budget, the return row an equality at a
target, caps on the weights, written as scalar rows (the border's entries tied to the
weights by equality rows). Infeasible ones set the target 1% to 4% above the largest
return the budget and caps allow; feasible ones set it between the mean return and that
largest one. Each model (seeded) in several unit systems: L written in units u (T in
u^2), the returns and their target in units r.

The reference is glpsol --exact on the LP of the budget, the return row and the caps as
written (the border's rows have free entries and the matrix's diagonal is 1 or T, so
they add no restriction to the weights): "PRIMAL INFEASIBLE" or "OPTIMAL". A model
glpsol finds infeasible must end "No feasible" (status 1); one it finds feasible must
not. The table counts, per unit system, the infeasible models proven so and any
feasible model called infeasible.
Usage: sdplinear_table_check.py ZOLMA [SEED COUNT]. Without numpy or glpsol the check
is skipped (exit 77).
"""
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

UNITS = [(1.0, 1.0), (1e-6, 1.0), (1e6, 1.0), (1e-3, 1e3), (1e3, 1e-3), (1.0, 1e-6), (1.0, 1e6),
         (1e3, 1e2)]
INFEASIBLE = 1


def g(v):
    return '%.17g' % v


def generate(rng, infeasible):
    """Returns, lower-triangular factor L, target and cap of one portfolio."""
    n = int(rng.integers(4, 7))
    low = np.tril(rng.normal(0.0, 0.04, (n, n)), -1)
    lf = low + np.diag(rng.uniform(0.05, 0.13, n))
    ret = np.round(rng.uniform(0.03, 0.15, n), 4)
    cap = 0.6 if n == 4 else 0.4
    best, left = 0.0, 1.0  # the largest return the caps allow
    for r in sorted(ret, reverse=True):
        take = min(cap, left)
        best += take * r
        left -= take
    if infeasible:
        target = best * (1.0 + rng.uniform(0.01, 0.04))
    else:
        target = ret.mean() + rng.uniform(0.2, 0.8) * (best - ret.mean())
    return ret, lf, float(np.round(target, 4)), cap


def model(ret, lf, target, cap, u, r):
    n = len(ret)
    rows = [' + '.join(f"W{i + 1}" for i in range(n)) + ' = 1;',
            ' + '.join(f"{g(r * ret[i])} * W{i + 1}" for i in range(n)) + f' = {g(r * target)};']
    for i in range(n):  # the identity block
        for j in range(i + 1):
            rows.append(f"M( {i + 1}, {j + 1}) = {1 if i == j else 0};")
    for j in range(n):  # the border: M(n+1, j) = (L'W)_j in units u
        terms = ''.join(f" - {g(u * lf[p, j])} * W{p + 1}" for p in range(j, n))
        rows.append(f"M( {n + 1}, {j + 1}){terms} = 0;")
    rows.append(f"M( {n + 1}, {n + 1}) - T = 0;")
    bounds = [f"@BND( 0, W{i + 1}, {g(cap)});" for i in range(n)]
    return f"""MODEL:
SETS: V /1..{n + 1}/; LM( V, V) | &2 #LE# &1: M; ENDSETS
MIN = T;
{chr(10).join(rows)}
@FOR( LM: @FREE( M));
{chr(10).join(bounds)}
@FREE( T);
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
"""


def reference(ret, target, cap, r, folder):
    """glpsol --exact's word on the LP of the weights' rows: True when infeasible."""
    n = len(ret)
    text = ["Minimize", " obj: W1", "Subject To",
            " budget: " + ' + '.join(f"W{i + 1}" for i in range(n)) + " = 1",
            " ret: " + ' + '.join(f"{g(r * ret[i])} W{i + 1}" for i in range(n)) + f" = {g(r * target)}",
            "Bounds"] + [f" 0 <= W{i + 1} <= {g(cap)}" for i in range(n)] + ["End", ""]
    path = f"{folder}/w.lp"
    with open(path, 'w') as f:
        f.write('\n'.join(text))
    out = subprocess.run(['glpsol', '--exact', '--lp', path], capture_output=True, text=True,
                         timeout=60, cwd=folder).stdout
    if 'PRIMAL INFEASIBLE' in out or 'HAS NO FEASIBLE SOLUTION' in out or 'NO PRIMAL FEASIBLE' in out:
        return True
    if 'OPTIMAL' in out:
        return False
    raise RuntimeError('glpsol gave no verdict:\n' + out)


def run(zolma, text, folder):
    path = f"{folder}/m.zm"
    with open(path, 'w') as f:
        f.write(text)
    out = subprocess.run([zolma], input=f"TAKE {path}\nGO\nQUIT\n", capture_output=True, text=True,
                         timeout=600, cwd=folder).stdout
    status = re.search(r'STATUS\s+(\d+)', out)
    return int(status.group(1)) if status else None


def main():
    if shutil.which('glpsol') is None:
        print('glpsol not found: skipped')
        return 77
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4711
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    rng = np.random.default_rng(seed)
    tally = {units: [0, 0, 0, 0] for units in UNITS}  # infeasible: proven, of; feasible: refused, of
    with tempfile.TemporaryDirectory() as folder:
        for k in range(2 * count):
            infeasible = k % 2 == 0
            ret, lf, target, cap = generate(rng, infeasible)
            for u, r in UNITS:
                empty = reference(ret, target, cap, r, folder)
                status = run(zolma, model(ret, lf, target, cap, u, r), folder)
                t = tally[(u, r)]
                if empty:
                    t[1] += 1
                    t[0] += status == INFEASIBLE
                    if status != INFEASIBLE:
                        print(f"model {k} u {u:g} r {r:g}: infeasible (glpsol), status {status}")
                else:
                    t[3] += 1
                    t[2] += status == INFEASIBLE
                    if status == INFEASIBLE:
                        print(f"model {k} u {u:g} r {r:g}: feasible (glpsol), called infeasible")
    for (u, r), (proven, empty, refused, feasible) in tally.items():
        print(f"units L {u:g}, returns {r:g}: {proven} of {empty} infeasible proven, "
              f"{refused} of {feasible} feasible called infeasible")
    missed = sum(t[1] - t[0] for t in tally.values())
    wrong = sum(t[2] for t in tally.values())
    print(f"{missed} infeasible models not proven, {wrong} feasible models called infeasible")
    return 0 if missed == 0 and wrong == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
