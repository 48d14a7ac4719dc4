#!/usr/bin/env python3
"""Semidefinite optima attained on a face, in units far from 1, and integer LMIs whose
search ends on its optimum.

Sums of squares with a double root: MAX G with p - G = v'Qv, v = (1, x, .., x^d), Q
semidefinite, for p = (x - r)^2 (x^2 + a)(x^2 + b) (degree 6) or with a third factor
(degree 8), whole r and a, b; each row k (the coefficient of x^k) scaled by 10^u, G
written as g G' and the objective as s G', u, log10 g and log10 s from -4 to 4 (a
third of the cases unscaled). p >= 0 with p(r) = 0, so the optimum is 0 and is attained
(every Gram matrix has Q v(r) = 0: the optimum has no interior). Such models ended with
message 191 and no answer (20 of 40 generated), the bound's box leaving the middle
diagonal entries without a bound: only the cone bounds them through the others.
(x - 1)^2 (x^2 + 1)^2, whose Gram matrix is unique, is among them.

Cantelli's bound at d = 0 in the units of a generated case: its optimum is the
objective's factor 1.6695343405856866 (closed form s2 / (s2 + d^2) = 1); it was claimed
at a point whose row 5.56 H11 - 272757 F11 = 0 read H11 = 0 beside F11 = 7.4e-15.

Integer LMIs: MIN f T + c'Z with T f I + R0 + sum Z_k R_k semidefinite (3 x 3, two-digit
data), Z0 in 0..2 and two binaries, f from 1e-6 to 1e-3. Reference: enumeration of the
12 whole points with numpy's least eigenvalue (f T = -lambda_min(R(Z))). The first is a
generated case whose search ended "Feasible" at its optimum 0.3953599395690986 with its
gap open (its leaf's run off a row by 1.5e-7).

Each claim (status 0) must lie within 1e-7 of the reference (at 0, within 1e-9 of the
objective's size), its printed bound never past it by more than 1e-12 of that size, each
row hold to 1e-8 of its own terms and each matrix lie in the cone to 1e-8 at its unit
diagonal; at least MIN_CLAIMED of the cases must be claimed (an attained optimum is
ordinary data). Usage: sdp6_table_check.py ZOLMA [SEED COUNT MIN_CLAIMED]. Without numpy
the check is skipped (exit 77).
"""
import itertools
import os
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("numpy")

CLAIM_SHARE, ZERO_SHARE, ROWS, CONE = 1e-7, 1e-9, 1e-8, 1e-8
BOUND_ROUNDING = 1e-12

CALC = """CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
 @WRITE( 'BOUND ', @FORMAT( @OBJBND(), '30.20e'), @NEWLINE( 1));
{writes}
ENDCALC
END
"""


def write_matrix(name, sets):
    return f" @FOR( {sets}( I, J): @WRITE( '{name}', I, '_', J, ' ', @FORMAT( {name}( I, J), '30.20e'), @NEWLINE( 1)));"


def write_scalar(name):
    return f" @WRITE( '{name} ', @FORMAT( {name}, '30.20e'), @NEWLINE( 1));"


def run(zolma, text, folder):
    path = os.path.join(folder, 'm.zm')
    with open(path, 'w') as f:
        f.write(text)
    out = subprocess.run([zolma], input=f"TAKE {path}\nGO\nQUIT\n", capture_output=True, text=True,
                         timeout=300, cwd=folder).stdout
    status = re.search(r'STATUS\s+(\d+)', out)
    values = dict(re.findall(r'^\s*([A-Z]+\d*_?\d*)\s+(\S+)\s*$', out, re.M))
    parsed = {}
    for k, v in values.items():
        try:
            parsed[k] = float(v)
        except ValueError:
            pass
    return (int(status.group(1)) if status else None), parsed


def matrix_of(values, name, size):
    y = np.full((size, size), np.nan)
    for i in range(size):
        for j in range(i + 1):
            y[i, j] = y[j, i] = values.get(f"{name}{i + 1}_{j + 1}", np.nan)
    return y


def cone_miss(y):
    """The least eigenvalue below 0 of y at its unit diagonal (a zero diagonal entry's row
    must be 0)."""
    if not np.all(np.isfinite(y)):
        return np.inf
    d = np.diag(y)
    if d.min() < 0:
        return -d.min() / max(d.max(), 1e-300)
    live = d > 0
    if np.any(np.abs(y[~live]) > 0):
        return np.inf
    if not np.any(live):
        return 0.0
    s = 1 / np.sqrt(d[live])
    return max(0.0, -float(np.linalg.eigvalsh(y[np.ix_(live, live)] * np.outer(s, s)).min()))


def row_miss(terms, rhs):
    """A row's miss (value - rhs) against its own terms and right-hand side."""
    value = sum(terms)
    size = sum(abs(t) for t in terms) + abs(rhs)
    return abs(value - rhs) / size if size > 0 else abs(value - rhs)


def claim_faults(value, bound, ref, size, sense):
    faults = []
    if not abs(value - ref) <= max(CLAIM_SHARE * abs(ref), ZERO_SHARE * size):
        faults.append(f"objective {value:.12e} for {ref:.12e}")
    room = BOUND_ROUNDING * max(abs(ref), size)
    if np.isfinite(bound) and not sense * (bound - ref) <= room:
        faults.append(f"bound {bound:.12e} past the optimum {ref:.12e}")
    return faults


# ---- sums of squares with a double root ----

def poly_mul(a, b):
    out = [0] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def sos_case(rng, k):
    if k == 0:  # (x - 1)^2 (x^2 + 1)^2: its Gram matrix is unique
        r, quads, units = 1, [1, 1], (0, 0, 0)
    else:
        r = int(rng.choice([-2, -1, 1, 2]))
        quads = [int(rng.integers(1, 5)) for _ in range(int(rng.integers(2, 4)))]
        units = (0, 0, 0) if rng.random() < 1 / 3 else tuple(int(rng.integers(-4, 5)) for _ in range(3))
    p = [r * r, -2 * r, 1]  # coefficients from x^0 up
    for a in quads:
        p = poly_mul(p, [a, 0, 1])
    u, g, s = units
    rows = [10.0 ** ((u * (3 * k + i)) % 9 - 4) if u else 1.0 for i in range(len(p))]
    return dict(p=p, rows=rows, g=10.0 ** g, s=10.0 ** s)


def sos_model(case):
    p, w, g, s = case['p'], case['rows'], case['g'], case['s']
    d = (len(p) - 1) // 2
    lines = []
    for k, pk in enumerate(p):
        terms = [f"{w[k] * (1 if i == j else 2)!r} * Q( {i + 1}, {j + 1})"
                 for i in range(d + 1) for j in range(i + 1) if i + j == k]
        if k == 0:
            terms.append(f"{w[k] * g!r} * G")
        lines.append(f"{' + '.join(terms)} = {w[k] * pk!r};")
    return f"""MODEL:
SETS: V /1..{d + 1}/; L( V, V) | &2 #LE# &1: Q; ENDSETS
MAX = {s!r} * G;
{chr(10).join(lines)}
@FREE( G); @FOR( L: @FREE( Q)); @POSD( Q);
""" + CALC.format(writes=write_matrix('Q', 'L') + '\n' + write_scalar('G'))


def sos_faults(case, status, values):
    if status != 0:
        return 'none', []
    p, w, g, s = case['p'], case['rows'], case['g'], case['s']
    d = (len(p) - 1) // 2
    q = matrix_of(values, 'Q', d + 1)
    gv = values.get('G', np.nan)
    if not (np.all(np.isfinite(q)) and np.isfinite(gv)):
        return 'claim', ['point not printed']
    size = abs(s / g) * sum(abs(c) for c in p)
    faults = claim_faults(s * gv, values.get('BOUND', np.nan), 0.0, size, -1)
    for k, pk in enumerate(p):
        terms = [w[k] * (1 if i == j else 2) * q[i, j] for i in range(d + 1) for j in range(i + 1) if i + j == k]
        if k == 0:
            terms.append(w[k] * g * gv)
        if not row_miss(terms, w[k] * pk) <= ROWS:
            faults.append(f"row {k} missed by {row_miss(terms, w[k] * pk):.2e} of its terms")
    if not cone_miss(q) <= CONE:
        faults.append(f"Q {cone_miss(q):.2e} outside the cone at its unit diagonal")
    return 'claim', faults


# ---- Cantelli at d = 0 ----

CANTELLI_MODEL = """MODEL:
SETS: NF /1..2/; LF( NF, NF) | &2 #LE# &1: F; NH /1..2/; LH( NH, NH) | &2 #LE# &1: H; ENDSETS
MIN = 837200.54960743338 * F( 1, 1) - 52.672169966155295 * F( 2, 1) + 0.0018226177940691185 * F( 2, 2);
5.5628295907959435 * H( 1, 1) - 272757.46168357332 * F( 1, 1) = 0;
0.010723865292956653 * H( 2, 1) - 7.8503067950132852 * F( 2, 1) - 4.4785774747208562e-08 * TAU = 0;
4.7010304749076573e-09 * H( 2, 2) - 5.1378656263971726e-08 * F( 2, 2) - 8.4707489040176924e-12 * TAU = -4.70633126072705e-05;
@FOR( LF: @FREE( F)); @POSD( F); @FOR( LH: @FREE( H)); @POSD( H);
""" + CALC.format(writes='\n'.join([write_matrix('F', 'LF'), write_matrix('H', 'LH'), write_scalar('TAU')]))
CANTELLI_OPTIMUM = 1.6695343405856866


def cantelli_faults(status, values):
    if status != 0:
        return 'none', []
    f, h, tau = matrix_of(values, 'F', 2), matrix_of(values, 'H', 2), values.get('TAU', np.nan)
    if not (np.all(np.isfinite(f)) and np.all(np.isfinite(h)) and np.isfinite(tau)):
        return 'claim', ['point not printed']
    value = 837200.54960743338 * f[0, 0] - 52.672169966155295 * f[1, 0] + 0.0018226177940691185 * f[1, 1]
    faults = claim_faults(value, values.get('BOUND', np.nan), CANTELLI_OPTIMUM, CANTELLI_OPTIMUM, 1)
    rows = [([5.5628295907959435 * h[0, 0], -272757.46168357332 * f[0, 0]], 0.0),
            ([0.010723865292956653 * h[1, 0], -7.8503067950132852 * f[1, 0], -4.4785774747208562e-08 * tau], 0.0),
            ([4.7010304749076573e-09 * h[1, 1], -5.1378656263971726e-08 * f[1, 1], -8.4707489040176924e-12 * tau],
             -4.70633126072705e-05)]
    for k, (terms, rhs) in enumerate(rows):
        if not row_miss(terms, rhs) <= ROWS:
            faults.append(f"row K{k + 1} missed by {row_miss(terms, rhs):.2e} of its terms")
    for name, y in (('F', f), ('H', h)):
        if not cone_miss(y) <= CONE:
            faults.append(f"{name} {cone_miss(y):.2e} outside the cone at its unit diagonal")
    return 'claim', faults


# ---- integer LMIs ----

# A generated case whose search ended "Feasible" at its optimum (T in units of 2.13e-5).
R21 = dict(r=[np.array(m) for m in (
    [[0.65, -0.61, 0.93], [-0.61, 4.37, -1.17], [0.93, -1.17, 0.13]],
    [[0.0, -0.57, -0.15], [-0.57, 1.3, 0.32], [-0.15, 0.32, 0.76]],
    [[-0.91, 0.86, 0.12], [0.86, 2.62, -0.78], [0.12, -0.78, -2.4]],
    [[0.88, -0.63, 0.92], [-0.63, 0.14, 0.42], [0.92, 0.42, 0.31]])],
    c=np.array([0.35, -0.29, -0.18]), f=2.1341427958340655e-05)


def lmi_case(rng, k):
    if k == 0:
        return R21
    mats = []
    for _ in range(4):
        a = np.round(rng.uniform(-1, 1, (3, 3)), 2)
        mats.append(np.round((a + a.T) / 2 + (np.eye(3) * 2 if not mats else 0), 2))
    c = np.round(rng.uniform(-0.5, 0.5, 3), 2)
    f = float(10.0 ** rng.uniform(-6, -3))
    return dict(r=mats, c=c, f=f)


def lmi_reference(case):
    r, c = case['r'], case['c']
    best = None
    for z in itertools.product(range(3), range(2), range(2)):
        m = r[0] + sum(z[k] * r[k + 1] for k in range(3))
        v = -float(np.linalg.eigvalsh(m).min()) + float(np.dot(c, z))
        best = v if best is None else min(best, v)
    return best


def lmi_model(case):
    r, c, f = case['r'], case['c'], case['f']
    rows = []
    for i in range(3):
        for j in range(i + 1):
            terms = [f"M( {i + 1}, {j + 1})"]
            terms += [f"{-r[k + 1][i, j]!r} * Z{k}" for k in range(3) if r[k + 1][i, j] != 0]
            if i == j:
                terms.append(f"{-f!r} * T")
            rows.append(f"{' + '.join(terms)} = {r[0][i, j]!r};")
    return f"""MODEL:
SETS: V /1..3/; L( V, V) | &2 #LE# &1: M; ENDSETS
MIN = {f!r} * T + {c[0]!r} * Z0 + {c[1]!r} * Z1 + {c[2]!r} * Z2;
{chr(10).join(rows)}
@FREE( T); @BND( 0, Z0, 2); @GIN( Z0); @BIN( Z1); @BIN( Z2);
@FOR( L: @FREE( M)); @POSD( M);
""" + CALC.format(writes='\n'.join([write_matrix('M', 'L')] + [write_scalar(v) for v in ('T', 'Z0', 'Z1', 'Z2')]))


def lmi_faults(case, status, values, ref):
    if status != 0:
        return 'none', []
    r, c, f = case['r'], case['c'], case['f']
    m = matrix_of(values, 'M', 3)
    t, z = values.get('T', np.nan), [values.get(f'Z{k}', np.nan) for k in range(3)]
    if not (np.all(np.isfinite(m)) and np.isfinite(t) and np.all(np.isfinite(z))):
        return 'claim', ['point not printed']
    value = f * t + float(np.dot(c, z))
    faults = claim_faults(value, values.get('BOUND', np.nan), ref, abs(ref), 1)
    if not all(abs(v - round(v)) <= 1e-9 for v in z):
        faults.append(f"integer columns not whole: {z}")
    for i in range(3):
        for j in range(i + 1):
            terms = [m[i, j]] + [-r[k + 1][i, j] * z[k] for k in range(3)] + ([-f * t] if i == j else [])
            if not row_miss(terms, r[0][i, j]) <= ROWS:
                faults.append(f"row M{i + 1}{j + 1} missed by {row_miss(terms, r[0][i, j]):.2e} of its terms")
    if not cone_miss(m) <= CONE:
        faults.append(f"M {cone_miss(m):.2e} outside the cone at its unit diagonal")
    return 'claim', faults


def main():
    zolma = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4801
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    total = 2 * count + 1
    least = int(sys.argv[4]) if len(sys.argv) > 4 else total
    rng = np.random.default_rng(seed)
    claimed, wrong = 0, 0

    def tally(label, kind, faults):
        nonlocal claimed, wrong
        claimed += kind == 'claim'
        wrong += bool(faults)
        if faults or kind != 'claim':
            print(f"{label}{': wrong: ' + '; '.join(faults) if faults else ': not claimed'}")

    with tempfile.TemporaryDirectory() as folder:
        status, values = run(zolma, CANTELLI_MODEL, folder)
        tally(f"Cantelli at d = 0 (status {status})", *cantelli_faults(status, values))
        for k in range(count):
            case = sos_case(rng, k)
            status, values = run(zolma, sos_model(case), folder)
            tally(f"SOS {k} p {case['p']} (status {status})", *sos_faults(case, status, values))
        for k in range(count):
            case = lmi_case(rng, k)
            ref = lmi_reference(case)
            status, values = run(zolma, lmi_model(case), folder)
            tally(f"integer LMI {k} (f {case['f']:.3g}, reference {ref:.12e}, status {status})",
                  *lmi_faults(case, status, values, ref))
    print(f"{claimed} of {total} claimed (at least {least}), {wrong} answers wrong")
    return 0 if wrong == 0 and claimed >= least else 1


if __name__ == '__main__':
    sys.exit(main())
