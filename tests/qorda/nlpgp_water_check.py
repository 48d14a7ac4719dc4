#!/usr/bin/env python3
"""Water networks' content (energy) models: the flows Q of the pipes minimise the sum of
R |Q|^3 / 3 over the node balances, Q free. The loss is written as users write it:
R * Q^2 * @ABS(Q) / 3, @ABS(Q) * Q^2, Q * @ABS(Q) * Q, @ABS(Q)^3 and R * @ABS(Q)^2.852 /
2.852 (Hazen-Williams). Each must end "Global optimal" within 1e-7 of the optimum that
Newton's method on the loop flows finds (numpy: the flows as a particular solution plus
a combination of the loops, the gradient R Q |Q| and the Hessian 2 R |Q| on the loops).

Look-alikes that are not convex must not be claimed: R * Q * @ABS(Q) (a signed square)
in the objective, and -R * Q^2 * @ABS(Q).
Usage: nlpgp_water_check.py ZOLMA. Exits 1 on a failure, 77 without numpy.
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

# (nodes, pipes as (from, to)): a 2x2 grid, a 3x2 grid, a triangle with a tail, a 3x3
# grid and two loops sharing a pipe.
NETWORKS = [
    (4, [(1, 2), (1, 3), (2, 4), (3, 4)]),
    (6, [(1, 2), (2, 3), (1, 4), (2, 5), (3, 6), (4, 5), (5, 6)]),
    (4, [(1, 2), (2, 3), (1, 3), (3, 4)]),
    (9, [(1, 2), (2, 3), (4, 5), (5, 6), (7, 8), (8, 9), (1, 4), (4, 7), (2, 5), (5, 8), (3, 6), (6, 9)]),
    (5, [(1, 2), (2, 3), (3, 4), (4, 1), (2, 4), (4, 5)]),
]

# (objective term over pipe A, exponent of |Q| in the loss, whether it must be claimed)
FORMS = [
    ("R( A) * Q( A)^2 * @ABS( Q( A)) / 3", 3.0, True),
    ("@ABS( Q( A)) * Q( A)^2 * R( A) / 3", 3.0, True),
    ("R( A) / 3 * Q( A) * @ABS( Q( A)) * Q( A)", 3.0, True),
    ("R( A) * @ABS( Q( A))^3 / 3", 3.0, True),
    ("R( A) * @ABS( Q( A))^2.852 / 2.852", 2.852, True),
    ("R( A) * Q( A) * @ABS( Q( A)) / 3", None, False),
    ("-R( A) * Q( A)^2 * @ABS( Q( A)) / 3", None, False),
]


def instance(net, seed):
    n, pipes = net
    r = random.Random(seed)
    res = [r.uniform(0.5, 10.0) for _ in pipes]
    dem = [0.0] + [r.uniform(0.1, 3.0) for _ in range(n - 1)]
    dem[0] = -sum(dem[1:])
    return n, pipes, res, dem


def newton(n, pipes, res, dem, power):
    """The flows minimising sum R |Q|^power / power over the balances at nodes 2..n."""
    a = np.zeros((n - 1, len(pipes)))
    for k, (f, t) in enumerate(pipes):
        if t > 1:
            a[t - 2, k] += 1.0
        if f > 1:
            a[f - 2, k] -= 1.0
    b = np.array(dem[1:])
    q0 = np.linalg.lstsq(a, b, rcond=None)[0]
    _, s, vt = np.linalg.svd(a)
    loops = vt[len(s[s > 1e-12]):].T
    rv = np.array(res)
    f = lambda q: float(np.sum(rv * np.abs(q) ** power) / power)
    z = np.zeros(loops.shape[1])
    for _ in range(200):
        q = q0 + loops @ z
        g = loops.T @ (rv * np.abs(q) ** (power - 1) * np.sign(q))
        h = loops.T @ np.diag((power - 1) * rv * np.abs(q) ** (power - 2) + 1e-300) @ loops
        step = np.linalg.solve(h, -g)
        t = 1.0
        while f(q0 + loops @ (z + t * step)) > f(q) and t > 1e-12:
            t /= 2
        z = z + t * step
        if np.abs(g).max() < 1e-15:
            break
    return f(q0 + loops @ z)


def model_text(n, pipes, res, dem, term):
    fr = " ".join(str(f) for f, _ in pipes)
    to = " ".join(str(t) for _, t in pipes)
    return (f"MODEL:\nSETS:\n NODE /1..{n}/: DEM;\n PIPE /1..{len(pipes)}/: FR, TO, R, Q;\nENDSETS\nDATA:\n"
            f" DEM = {' '.join(repr(d) for d in dem)};\n FR = {fr};\n TO = {to};\n"
            f" R = {' '.join(repr(x) for x in res)};\nENDDATA\n"
            f"MIN = @SUM( PIPE( A): {term});\n"
            "@FOR( NODE( K) | K #GT# 1: [BAL] @SUM( PIPE( A) | TO( A) #EQ# K: Q( A)) - "
            "@SUM( PIPE( A) | FR( A) #EQ# K: Q( A)) = DEM( K));\n"
            "@FOR( PIPE( A): @FREE( Q( A)));\nEND\n")


def run(zolma, text):
    script = "SET TERSEO 1\nSET CUTOFF 0\nSET PRECIS 16\n" + text + "GO\nQUIT\n"
    with tempfile.TemporaryDirectory(prefix="nlpgp-water-") as work:
        out = subprocess.run([zolma], input=script, capture_output=True, text=True, timeout=300, cwd=work).stdout
    word = re.findall(r"^[:\s]*(\S.*solution found\.|.*[Uu]nbounded.*)", out, re.M)
    val = re.findall(r"Objective value:\s+(\S+)", out)
    return word[0] if word else "(no verdict)", float(val[-1]) if val else None


def main():
    zolma = sys.argv[1]
    failed = 0
    for i, net in enumerate(NETWORKS):
        n, pipes, res, dem = instance(net, 71 + i)
        want = {p: newton(n, pipes, res, dem, p) for p in (3.0, 2.852)}
        for term, power, claim in FORMS:
            if not claim and i > 1:
                continue  # the look-alikes on two networks
            word, val = run(zolma, model_text(n, pipes, res, dem, term))
            if claim:
                ok = word == GLOBAL and val is not None and abs(val - want[power]) <= SHARE * want[power]
            else:
                ok = word != GLOBAL
            failed += not ok
            print(f"{'ok  ' if ok else 'FAIL'} network {i} {term:42s} {word[:30]:30s} {val} "
                  f"want {want[power] if power else 'no claim'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
