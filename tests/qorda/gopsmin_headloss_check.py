#!/usr/bin/env python3
"""Water networks written as head-loss equations under GLOBAL 1: the node balances of the
flows Q, a row H(FR) - H(TO) = R * Q * @ABS(Q) per pipe (or a spelling of it), Q and H
free, the last head 0, and the objective a head (MIN = H(1), MAX = -H(1)). The flows are
unique (the balances and losses are the optimality conditions of the convex content
model, sum R |Q|^3 / 3 over the balances), found here by Newton's method on the loop
flows (numpy); the heads then follow from the loss rows by least squares.
No run may claim "Global optimal" away from that head by more than 1e-7 of its size,
print a bound past it, or end without a point within 1e-6 of it. Claims are counted:
no exact argument in the search proves these yet (0 claimed).
Usage: gopsmin_headloss_check.py ZOLMA. Exits 1 on a failure, 77 without numpy.
"""
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

SHARE = 1e-7
GLOBAL = "Global optimal solution found."

# (nodes, pipes as (from, to)): a 2x2 grid, a 3x2 grid, a triangle with a tail, two
# loops sharing a pipe.
NETWORKS = [
    (4, [(1, 2), (1, 3), (2, 4), (3, 4)]),
    (6, [(1, 2), (2, 3), (1, 4), (2, 5), (3, 6), (4, 5), (5, 6)]),
    (4, [(1, 2), (2, 3), (1, 3), (3, 4)]),
    (5, [(1, 2), (2, 3), (3, 4), (4, 1), (2, 4), (4, 5)]),
]

LOSSES = ["R( A) * Q( A) * @ABS( Q( A))", "@ABS( Q( A)) * Q( A) * R( A)"]
OBJECTIVES = [("MIN = H( 1);", 1.0), ("MAX = -H( 1);", -1.0)]


def instance(net, seed):
    n, pipes = net
    r = random.Random(seed)
    res = [r.uniform(0.5, 10.0) for _ in pipes]
    dem = [0.0] + [r.uniform(0.1, 3.0) for _ in range(n - 1)]
    dem[0] = -sum(dem[1:])
    return n, pipes, res, dem


def heads(n, pipes, res, dem):
    """The flows minimising sum R |Q|^3 / 3 over the balances, then the heads (H(n) = 0)."""
    a = np.zeros((n - 1, len(pipes)))
    for k, (f, t) in enumerate(pipes):
        if t > 1:
            a[t - 2, k] += 1.0
        if f > 1:
            a[f - 2, k] -= 1.0
    q0 = np.linalg.lstsq(a, np.array(dem[1:]), rcond=None)[0]
    _, s, vt = np.linalg.svd(a)
    loops = vt[len(s[s > 1e-12]):].T
    rv = np.array(res)
    f = lambda q: float(np.sum(rv * np.abs(q) ** 3) / 3)
    z = np.zeros(loops.shape[1])
    for _ in range(200):
        q = q0 + loops @ z
        g = loops.T @ (rv * np.abs(q) * q)
        h = loops.T @ np.diag(2 * rv * np.abs(q) + 1e-300) @ loops
        step = np.linalg.solve(h, -g)
        t = 1.0
        while f(q0 + loops @ (z + t * step)) > f(q) and t > 1e-12:
            t /= 2
        z = z + t * step
        if np.abs(g).max() < 1e-15:
            break
    q = q0 + loops @ z
    # H(fr) - H(to) = R q |q| for every pipe, H(n) = 0.
    m = np.zeros((len(pipes) + 1, n))
    rhs = np.zeros(len(pipes) + 1)
    for k, (fr, to) in enumerate(pipes):
        m[k, fr - 1] += 1.0
        m[k, to - 1] -= 1.0
        rhs[k] = rv[k] * q[k] * abs(q[k])
    m[-1, n - 1] = 1.0
    h, residual, _, _ = np.linalg.lstsq(m, rhs, rcond=None)
    assert np.abs(m @ h - rhs).max() < 1e-9, "the flows do not give consistent heads"
    return h


def model_text(n, pipes, res, dem, loss, objective):
    fr = " ".join(str(f) for f, _ in pipes)
    to = " ".join(str(t) for _, t in pipes)
    return (f"MODEL:\nSETS:\n NODE /1..{n}/: DEM, H;\n PIPE /1..{len(pipes)}/: FR, TO, R, Q;\nENDSETS\nDATA:\n"
            f" DEM = {' '.join(repr(d) for d in dem)};\n FR = {fr};\n TO = {to};\n"
            f" R = {' '.join(repr(x) for x in res)};\nENDDATA\n{objective}\n"
            "@FOR( NODE( K) | K #GT# 1: [BAL] @SUM( PIPE( A) | TO( A) #EQ# K: Q( A)) - "
            "@SUM( PIPE( A) | FR( A) #EQ# K: Q( A)) = DEM( K));\n"
            f"@FOR( PIPE( A): [LOSS] H( FR( A)) - H( TO( A)) = {loss});\n"
            f"@FOR( PIPE( A): @FREE( Q( A)));\n@FOR( NODE( K): @FREE( H( K)));\nH( {n}) = 0;\nEND\n")


def run(zolma, text):
    script = "SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\nSET GLOBAL 1\n" + text + "GO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="gopsmin-head-") as work:
        out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=300, cwd=work).stdout
    word = re.findall(r"^[:\s]*(\S.*solution found\.|.*[Uu]nbounded.*|.*[Ii]nfeasible.*)", out, re.M)
    val = re.findall(r"Objective value:\s+(\S+)", out)
    bound = re.findall(r"Objective bound:\s+(\S+)", out)
    return (word[-1] if word else "(no verdict)", float(val[-1]) if val else None,
            float(bound[-1]) if bound else None)


def main():
    zolma = sys.argv[1]
    failed = claimed = runs = 0
    for i, net in enumerate(NETWORKS):
        n, pipes, res, dem = instance(net, 171 + i)
        want = heads(n, pipes, res, dem)[0]
        for loss in LOSSES:
            for objective, sense in OBJECTIVES:
                word, val, bound = run(zolma, model_text(n, pipes, res, dem, loss, objective))
                opt = sense * want
                tol = SHARE * max(1.0, abs(opt))
                faults = []
                if val is None or abs(val - opt) > 1e-6 * max(1.0, abs(opt)):
                    faults.append("no point at the head")
                if word == GLOBAL and (val is None or abs(val - opt) > tol):
                    faults.append("false claim")
                if bound is not None and sense * (bound - opt) > tol:
                    faults.append("bound past the head")
                runs += 1
                claimed += word == GLOBAL
                failed += bool(faults)
                print(f"{'FAIL' if faults else 'ok  '} network {i} {objective:14s} {loss:30s} {word[:30]:30s} "
                      f"{val} want {opt!r} {'; '.join(faults)}")
    print(f"claimed {claimed} of {runs}, failures {failed}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
