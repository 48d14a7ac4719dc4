#!/usr/bin/env python3
"""Bordered portfolios whose assets' volatilities spread from 1e-3 to 10: MIN T with
[I, L'W; (L'W)', T] positive semidefinite, L the Cholesky factor of diag(s) C diag(s)
for a random correlation C, a budget, a return floor and caps on the weights; 3 to 40
assets, L in units u from 1e-6 to 1e6 (T in u^2), T free or held at least 0 (its bound
0 then lies within 1e-6 of its size in the data where the optimum is the least
volatile asset's variance). The optimum often puts all weight on one quiet asset: the
weights then sit on the corners of their box.

The reference, the checks of each answer (a claim within 1e-7 of the optimum, its rows
to 1e-8 of their terms, its matrix in the cone at a unit diagonal; a printed bound never
past the optimum; a point without a claim held to 1e-6) and the model's text are those
of sdpport4_table_check.py: cvxopt's quadratic program min W'SW in units 1 (tolerances
1e-13), its active set solved exactly, times u^2. For a few assets (at most 8) every
face of the box is solved as well, and the two must agree to 1e-9.
Usage: sdpport5_table_check.py ZOLMA [SEED COUNT MIN_CLAIMED MOST_ASSETS]. Without
numpy and cvxopt the check is skipped (exit 77).
"""
import itertools
import os
import sys
import tempfile

try:
    import numpy as np
    import cvxopt  # noqa: F401 (sdpport4_table_check needs it)
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

import sdpport4_table_check as table

# The reference from cvxopt's active set and the one over every face must agree to this.
FACES_AGREE = 1e-9
MOST_FACE_ASSETS = 8


def generate(rng):
    """One portfolio of spread volatilities, as sdpport4_table_check's model takes it."""
    n = int(rng.choice([3, 4, 5, 6, 8, 10, 16, 24, 40], p=[.2, .16, .14, .12, .1, .1, .08, .06, .04]))
    sig = 10.0 ** rng.uniform(-3.0, 1.0, n)
    b = rng.normal(size=(n, n))
    c = b @ b.T + 0.5 * np.eye(n)
    d = np.sqrt(np.diag(c))
    c = c / np.outer(d, d)
    lf = np.linalg.cholesky(np.outer(sig, sig) * c)
    ret = np.round(rng.uniform(0.03, 0.12, n), 4)
    cap = 1.0 if rng.random() < 0.5 else float(max(0.5, round(1.0 / n + 0.1, 2)))
    target = float(np.round(rng.uniform(ret.min(), ret.mean()), 5))
    u = float('%.4g' % 10.0 ** rng.uniform(-6.0, 6.0)) if rng.random() < 0.7 else 1.0
    return dict(ret=ret, lf=lf, cap=cap, sense='>=', target=target, tcap=None, u=u, r=1.0,
                tfree=bool(rng.random() < 0.5))


def model(case):
    text = table.model(case)
    return text if case['tfree'] else text.replace('@FREE( T);', '')


def over_faces(case):
    """min W'SW over every face of the box (each weight at 0, at its cap or free) with the
    budget and the floor held or not, solved exactly; None when no face has a point."""
    ret, lf, cap, target = case['ret'], case['lf'], case['cap'], case['target']
    v = lf @ lf.T
    n = len(ret)
    best = None
    for sides in itertools.product((0, 1, 2), repeat=n):  # 0: at 0, 1: at the cap, 2: free
        free = np.array([s == 2 for s in sides])
        fixed = np.array([cap if s == 1 else 0.0 for s in sides])
        for floor in (False, True):
            rows = [np.ones(n)] + ([ret] if floor else [])
            rhs = np.array([1.0] + ([target] if floor else []))
            k, m = int(free.sum()), len(rows)
            a = np.array(rows)
            kkt = np.block([[2.0 * v[np.ix_(free, free)], -a[:, free].T], [a[:, free], np.zeros((m, m))]])
            side = np.concatenate([-2.0 * v[np.ix_(free, ~free)] @ fixed[~free], rhs - a[:, ~free] @ fixed[~free]])
            sol = np.linalg.lstsq(kkt, side, rcond=None)[0]
            x = fixed.copy()
            x[free] = sol[:k]
            if (x.min() < -1e-12 or x.max() > cap + 1e-12 or abs(x.sum() - 1.0) > 1e-12
                    or ret @ x < target - 1e-12):
                continue
            value = float(x @ v @ x)
            best = value if best is None else min(best, value)
    return best


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4401
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    least = int(sys.argv[4]) if len(sys.argv) > 4 else count
    most_assets = int(sys.argv[5]) if len(sys.argv) > 5 else 40
    rng = np.random.default_rng(seed)
    tally, wrong, k = {'claim': 0, 'point': 0, 'none': 0}, 0, 0
    with tempfile.TemporaryDirectory() as folder:
        while k < count:
            case = generate(rng)
            n = len(case['ret'])
            if n > most_assets:
                continue
            base = table.reference(case)
            if base is None:
                continue
            if n <= MOST_FACE_ASSETS:
                faces = over_faces(case)
                if faces is None or abs(faces - base) > FACES_AGREE * abs(base):
                    print(f"model {k}: the references disagree: {base!r} and {faces!r}")
                    wrong += 1
            ref = base * case['u'] ** 2
            status, values = table.run(zolma, model(case), folder)
            kind, faults = table.faults_of(case, ref, status, values)
            tally[kind] += 1
            wrong += bool(faults)
            label = (f"model {k} (n {n}, u {case['u']:g}, T {'free' if case['tfree'] else '>= 0'}): "
                     f"status {status}, T {values.get('T', np.nan):.12e} for {ref:.12e}")
            if faults or kind != 'claim':
                print(f"{label}{': wrong: ' + '; '.join(faults) if faults else ''}")
            k += 1
    print(f"{tally['claim']} of {count} claimed (at least {least}), {tally['point']} points without a claim, "
          f"{tally['none']} without an answer, {wrong} answers wrong")
    return 0 if wrong == 0 and tally['claim'] >= least else 1


if __name__ == '__main__':
    sys.exit(main())
