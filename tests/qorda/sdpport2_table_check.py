#!/usr/bin/env python3
"""Claims of bordered portfolios whose solver runs end a rounding short of the cone:
MIN T with [I, L'W; (L'W)', T] positive semidefinite, the border's entries tied to the
weights by equality rows (generated as in sdpport_table_check.py), continuous weights at
units 1e-6 to 1e6, and whole lots K (W = K / Q, K in 0..CAP, sum K = Q, a return floor)
whose optimum is found by enumerating every K (T = |L'K / Q|^2 at each).

Every claim ("Global optimal", status 0) must lie within 1e-7 of its reference, hold its
rows to 1e-8 of their own terms, its weights their caps and its lots whole, and its
matrix must be positive semidefinite to 1e-9 once scaled to a unit diagonal (each
diagonal entry at least 1e-6 of the largest). At least the given numbers of the
continuous and the whole models must be claimed, and each model of sdpport2_models must
be claimed (reference and sense on its first line), so held.
Usage: sdpport2_table_check.py ZOLMA [SEED COUNT MIN_CLAIMED WHOLE_SEED WHOLE_COUNT
WHOLE_MIN_CLAIMED]. Without numpy and cvxopt the check is skipped (exit 77).
"""
import glob
import itertools
import os
import sys
import tempfile

try:
    import numpy as np
    import cvxopt  # noqa: F401 (the continuous references)
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sdpport_table_check as port  # noqa: E402 (the generator, runs and checks)

MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sdpport2_models')
g = port.g


def generate_whole(rng):
    """Assets n, lots Q, a cap of lots, L, returns and a floor between mean and best."""
    n, q = int(rng.integers(3, 6)), int(rng.integers(4, 9))
    cap = int(np.ceil(q * 0.5))
    lf = np.tril(rng.normal(0.0, 0.04, (n, n)), -1) + np.diag(rng.uniform(0.05, 0.12, n))
    ret = rng.uniform(0.04, 0.12, n)
    return n, q, cap, lf, ret, float(ret.mean() + 0.3 * (ret.max() - ret.mean()))


def enumerated(n, q, cap, lf, ret, floor):
    """The least T over every whole K that meets the rows, or None."""
    best = None
    for k in itertools.product(range(cap + 1), repeat=n):
        w = np.array(k) / q
        if sum(k) != q or ret @ w < floor:
            continue
        v = float(w @ lf @ lf.T @ w)
        best = v if best is None else min(best, v)
    return best


def whole_model(n, q, cap, lf, ret, floor, u, r):
    rows = [' + '.join(f"K{i + 1}" for i in range(n)) + f' = {q};',
            ' + '.join(f"{g(r * ret[i] / q)} * K{i + 1}" for i in range(n)) + f' >= {g(r * floor)};']
    for i in range(n):
        for j in range(i + 1):
            rows.append(f"M( {i + 1}, {j + 1}) = {1 if i == j else 0};")
    for j in range(n):
        terms = ''.join(f" - {g(u * lf[p, j] / q)} * K{p + 1}" for p in range(n) if lf[p, j] != 0.0)
        rows.append(f"M( {n + 1}, {j + 1}){terms} = 0;")
    rows.append(f"M( {n + 1}, {n + 1}) - T = 0;")
    bounds = ' '.join(f"@GIN( K{i + 1}); @BND( 0, K{i + 1}, {cap});" for i in range(n))
    # The lots print under the weights' names: the run's reader takes W\d+.
    writes = ' '.join(f"@WRITE( 'W{i + 1} ', @FORMAT( K{i + 1}, '30.20e'), @NEWLINE( 1));"
                      for i in range(n))
    writes += ' @FOR( LM( I, J): @WRITE( \'M\', I, \'_\', J, \' \', @FORMAT( M( I, J), \'30.20e\'), @NEWLINE( 1)));'
    return f"""MODEL:
SETS: V /1..{n + 1}/; LM( V, V) | &2 #LE# &1: M; ENDSETS
MIN = T;
{chr(10).join(rows)}
@FOR( LM: @FREE( M));
{bounds}
@FREE( T);
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'T ', @FORMAT( T, '30.20e'), @NEWLINE( 1));
 {writes}
ENDCALC
END
"""


def row_miss(terms, rhs, sense):
    """A row's miss against its own terms and right-hand side; none for a row whose terms
    and side are all 0 (a border entry whose lots are all 0)."""
    value = sum(terms) - rhs
    miss = max(0.0, value if sense in '<=' else 0.0, -value if sense in '>=' else 0.0)
    return miss / (sum(abs(t) for t in terms) + abs(rhs)) if miss > 0.0 else 0.0


def whole_faults(n, q, lf, ret, floor, u, r, ref, values):
    """What a whole claim gets wrong: its lots not whole, its objective, a row (to
    ROW_SHARE of its own terms) or its matrix (to 1e-9 of its diagonal)."""
    k = np.array([values.get(f"W{i + 1}", np.nan) for i in range(n)])
    t = values.get('T', np.nan)
    mat = np.full((n + 1, n + 1), np.nan)
    for i in range(n + 1):
        for j in range(i + 1):
            mat[i, j] = mat[j, i] = values.get(f"M{i + 1}_{j + 1}", np.nan)
    faults = [] if np.all(k == np.round(k)) else [f"lots not whole: {k}"]
    if not abs(t - ref) <= 1e-7 * abs(ref):
        faults.append(f"T {t:.12e} for {ref:.12e}")
    rows = [('budget', list(k), q, '='), ('floor', list(r * ret * k / q), r * floor, '>')]
    rows += [(f"border {j + 1}", [mat[n, j]] + list(-u * lf[:, j] * k / q), 0.0, '=') for j in range(n)]
    rows += [('corner', [mat[n, n], -t], 0.0, '=')]
    rows += [(f"M{i + 1}{j + 1}", [mat[i, j]], float(i == j), '=') for i in range(n) for j in range(i + 1)]
    for name, terms, rhs, sense in rows:
        miss = row_miss(terms, rhs, sense)
        if not miss <= port.ROW_SHARE:
            faults.append(f"{name} off by {miss:.2e} of its terms")
    diag = np.abs(np.diag(mat))
    scale = 1.0 / np.sqrt(np.maximum(diag, 1e-6 * diag.max()))
    least = float(np.linalg.eigvalsh(mat * np.outer(scale, scale)).min())
    if not least >= -1e-9:
        faults.append(f"matrix least eigenvalue {least:.2e} at a unit diagonal")
    return faults


def table(zolma, folder, rows, label):
    """Runs each (model text, checker) at every unit system: claims, wrong claims."""
    claimed, wrong, tally = 0, 0, {units: [0, 0, 0] for units in port.UNITS}
    for k, (make, check, base) in enumerate(rows):
        for u, r in port.UNITS:
            status, values = port.run(zolma, make(u, r), folder)
            ref = base * u * u
            if status == 0:
                faults = check(u, r, ref, values)
                tally[(u, r)][0] += 1
                if faults:
                    wrong += 1
                    print(f"{label} {k} u {u:g} r {r:g}: false claim: {'; '.join(faults)}")
            elif status in (4, 8) and 'T' in values:
                tally[(u, r)][1] += 1
                print(f"{label} {k} u {u:g} r {r:g}: status {status}, no claim (reference {ref:.12e})")
            else:
                tally[(u, r)][2] += 1
                print(f"{label} {k} u {u:g} r {r:g}: status {status}, no answer (reference {ref:.12e})")
    for (u, r), (c, f, none) in tally.items():
        print(f"{label}: units L {u:g}, returns {r:g}: {c} claimed, {f} without a claim, {none} without an answer")
        claimed += c
    return claimed, wrong


def continuous_rows(seed, count):
    rng = np.random.default_rng(seed)
    rows = []
    for _ in range(count):
        ret, lf, floor, cap = port.generate(rng)
        rows.append((lambda u, r, a=(ret, lf, floor, cap): port.model(*a, u, r),
                     lambda u, r, ref, v, a=(ret, lf, floor, cap): port.claim_faults(*a, u, r, ref, v),
                     port.reference(ret, lf, floor, cap)))
    return rows


def whole_rows(seed, count):
    rng = np.random.default_rng(seed)
    rows = []
    while len(rows) < count:
        n, q, cap, lf, ret, floor = generate_whole(rng)
        best = enumerated(n, q, cap, lf, ret, floor)
        if best is None:
            continue
        rows.append((lambda u, r, a=(n, q, cap, lf, ret, floor): whole_model(*a, u, r),
                     lambda u, r, ref, v, a=(n, q, lf, ret, floor): whole_faults(*a, u, r, ref, v),
                     best))
    return rows


def main():
    zolma = sys.argv[1]
    args = [int(a) for a in sys.argv[2:]] + [None] * 6
    seed, count, least = args[0] or 4001, args[1] or 10, args[2]
    whole_seed, whole_count, whole_least = args[3] or 5, args[4] or 6, args[5]
    least = count * len(port.UNITS) if least is None else least
    whole_least = whole_count * len(port.UNITS) if whole_least is None else whole_least
    with tempfile.TemporaryDirectory() as folder:
        claimed, wrong = table(zolma, folder, continuous_rows(seed, count), 'continuous')
        whole, whole_wrong = table(zolma, folder, whole_rows(whole_seed, whole_count), 'whole')
        named = sorted(glob.glob(os.path.join(MODELS, '*.zm')))
        named_claimed = 0
        for path in named:
            claim, faults = port.named_faults(zolma, path, folder)
            named_claimed += claim
            if faults:
                wrong += 1
                print(f"{os.path.basename(path)}: false claim: {'; '.join(faults)}")
            elif not claim:
                print(f"{os.path.basename(path)}: not claimed")
    print(f"continuous {claimed} of {count * len(port.UNITS)} claimed (at least {least}), whole {whole} "
          f"of {whole_count * len(port.UNITS)} (at least {whole_least}), named {named_claimed} of "
          f"{len(named)}, {wrong + whole_wrong} claims wrong")
    ok = (wrong + whole_wrong == 0 and claimed >= least and whole >= whole_least and
          named_claimed == len(named))
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
