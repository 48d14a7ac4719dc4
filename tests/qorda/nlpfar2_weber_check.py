#!/usr/bin/env python3
"""Weber problems (one facility, 2 to 6 customers, least weighted sum of Euclidean
distances) against cvxopt's second-order cone program: customers spread over 1e-12 to
1e9 about centres from 0 to +-1e9, weights 0.5 to 2 (some with one customer heavier
than all others together, its optimum at that customer), the sum times 1, 1e-12 or
1e6, written with @SQRT or ^ 0.5 and as X - PX or PX - X, free or with the facility
held to one side of the customers' middle. Each must end "Global optimal" within 1e-7
of cvxopt's optimum; no run may claim (Global or Local) a value further off, and no
run may report a point below the optimum. Two facilities tied by a distance between
them (fixed assignments, centres 0 to 1e9, spreads 1e-9 to 10; they often meet at one
place, a kink of the tie) must end "Global optimal" within 1e-7 too. cvxopt solves in
the customers' units about
their centre (the differences of two data near each other are exact in doubles).
Usage: nlpfar2_weber_check.py ZOLMA [SEED] [--table]: --table prints every run and
counts right, unclaimed and wrong instead of failing on the first kind alone.
cvxopt and numpy come from Debian's python3-cvxopt and python3-numpy; without them the
check is skipped (exit 77).
"""
import re
import subprocess
import sys
import tempfile

try:
    import numpy as np
    from cvxopt import matrix, solvers
except ImportError:
    from system_python import reexec_or_skip
    reexec_or_skip("cvxopt or numpy")

solvers.options.update(dict(show_progress=False, maxiters=200))

GLOBAL = "Global optimal solution found."
LOCAL = "Local optimal solution found."

# (customers, centre x, centre y, spread, objective factor, form, heavy customer, bound)
CASES = [
    (3, 0.0, 0.0, 1.0, 1.0, "sqrt", False, False),
    (4, -7e7, 200.0, 1.0, 1.0, "sqrt", False, False),
    (5, 1e9, 1e9, 1e3, 1.0, "sqrt", False, False),
    (6, 1e9, -1e9, 1.0, 1.0, "half", False, False),
    (2, -1e9, 1e9, 10.0, 1.0, "sqrt", False, False),
    (4, 0.0, 0.0, 1.0, 1e-12, "sqrt", False, False),
    (5, 0.0, 0.0, 1e-12, 1.0, "sqrt", False, False),
    (3, 0.0, 0.0, 1e-9, 1.0, "swap", False, False),
    (6, 0.0, 0.0, 1e-6, 1.0, "half", False, False),
    (4, 1e3, -1e3, 1e-6, 1.0, "sqrt", False, False),
    (5, 1e6, 1e6, 1e-3, 1.0, "swap", False, False),
    (3, 0.0, 0.0, 1e3, 1.0, "sqrt", False, False),
    (4, 0.0, 0.0, 1e6, 1.0, "half", False, False),
    (6, 0.0, 0.0, 1e9, 1.0, "sqrt", False, False),
    (5, 1e9, 0.0, 1e6, 1e-12, "swap", False, False),
    (3, -1e6, 5e5, 1.0, 1e6, "sqrt", False, False),
    (4, 1e4, 1e4, 1.0, 1.0, "sqrt", False, False),
    (6, 3e8, 1e8, 1e3, 1.0, "half", False, False),
    (4, 0.0, 0.0, 1.0, 1.0, "sqrt", True, False),
    (5, -7e7, 200.0, 1.0, 1.0, "sqrt", True, False),
    (3, 1e9, 1e9, 1e3, 1e-12, "half", True, False),
    (6, 0.0, 0.0, 1e-9, 1.0, "swap", True, False),
    (4, 1e6, 0.0, 1e-3, 1.0, "sqrt", False, True),
    (5, 1e9, 1e9, 1.0, 1.0, "sqrt", False, True),
    (3, 0.0, 0.0, 1e-12, 1e6, "half", False, True),
    (2, -1e9, -1e9, 1e3, 1.0, "swap", False, True),
]


# Two facilities tied by a distance between them (weight 2), the first three customers
# served by the first, the rest by the second: (customers, centre, spread). A claim must
# be right and made.
TIED = [(5, 0.0, 1e-9), (5, 0.0, 1e-6), (5, 0.0, 1e-3), (5, 1e6, 1.0), (6, 1e9, 10.0), (5, -7e7, 1e-3),
        (5, 0.0, 1.0), (4, 0.0, 1.0), (6, 1e9, 1e-3), (5, 3e4, 1e-6)]


def num(v):
    return "%.17g" % v


def generate(rng, n, cx, cy, spread, heavy):
    """Customers' offsets from the centre (units of the spread) as exact doubles, their
    coordinates and weights."""
    q = rng.uniform(-0.5, 0.5, size=(n, 2))
    px, py = cx + spread * q[:, 0], cy + spread * q[:, 1]
    w = np.round(rng.uniform(0.5, 2.0, size=n), 3)
    if heavy:
        w[0] = np.round(1.5 * (w.sum() - w[0]), 3)
    return px, py, w


def distance_term(form):
    if form == "sqrt":
        return "@SQRT( ( X - PX( I))^2 + ( Y - PY( I))^2)"
    if form == "swap":
        return "@SQRT( ( PX( I) - X)^2 + ( PY( I) - Y)^2)"
    return "( ( X - PX( I))^2 + ( Y - PY( I))^2) ^ 0.5"


def zolma_model(px, py, w, factor, form, bound):
    lines = ["MODEL:", "SETS:", " CUST /1..%d/: PX, PY, W;" % len(w), "ENDSETS", "DATA:",
             " PX = %s;" % " ".join(num(v) for v in px), " PY = %s;" % " ".join(num(v) for v in py),
             " W = %s;" % " ".join(num(v) for v in w), "ENDDATA",
             "MIN = %s @SUM( CUST( I): W( I) * %s);" % ("" if factor == 1.0 else num(factor) + " *",
                                                       distance_term(form)),
             "@FREE( X); @FREE( Y);"]
    if bound is not None:
        lines.append("@BND( %s, X, 1E30);" % num(bound))
    lines += ["END", "SET TERSEO 1", "SET CUTOFF 0", "SET PRECIS 16", "GO", "QUIT", ""]
    return "\n".join(lines)


def cvxopt_weber(px, py, w, cx, cy, spread, low):
    """The least sum in the customers' units about the centre, times the spread: z the
    facility's offset, t_i its distance to customer i, z_x >= low when low is given."""
    qx, qy = (px - cx) / spread, (py - cy) / spread
    n = len(w)
    c = matrix(np.concatenate([[0.0, 0.0], w]))
    Gq, hq = [], []
    for i in range(n):
        G = np.zeros((3, n + 2))
        G[0, 2 + i] = -1.0
        G[1, 0] = G[2, 1] = -1.0
        Gq.append(matrix(G))
        hq.append(matrix([0.0, -qx[i], -qy[i]]))
    args = {}
    if low is not None:
        G = np.zeros((1, n + 2))
        G[0, 0] = -1.0
        args = dict(Gl=matrix(G), hl=matrix([-(low - cx) / spread]))
    sol = socp(c, Gq, hq, args)
    z = np.array(sol["x"]).ravel()[:2]
    if low is not None:
        z[0] = max(z[0], (low - cx) / spread)
    value = float(w @ np.hypot(z[0] - qx, z[1] - qy))
    return spread * value, sol["status"]


def tied_model(px, py, w):
    n = len(w)
    lines = ["MODEL:", "SETS:", " CUST /1..%d/: PX, PY, W, A;" % n, "ENDSETS", "DATA:",
             " PX = %s;" % " ".join(num(v) for v in px), " PY = %s;" % " ".join(num(v) for v in py),
             " W = %s;" % " ".join(num(v) for v in w), " A = %s;" % " ".join("1" if i < 3 else "0" for i in range(n)),
             "ENDDATA",
             "MIN = @SUM( CUST( I) | A( I) #EQ# 1: W( I) * @SQRT( ( X1 - PX( I))^2 + ( Y1 - PY( I))^2))"
             " + @SUM( CUST( I) | A( I) #EQ# 0: W( I) * @SQRT( ( X2 - PX( I))^2 + ( Y2 - PY( I))^2))"
             " + 2 * @SQRT( ( X1 - X2)^2 + ( Y1 - Y2)^2);",
             "@FREE( X1); @FREE( Y1); @FREE( X2); @FREE( Y2);",
             "END", "SET TERSEO 1", "SET CUTOFF 0", "SET PRECIS 16", "GO", "QUIT", ""]
    return "\n".join(lines)


def cvxopt_tied(px, py, w, c, spread):
    """The least sum in the customers' units about c, times the spread: (F, G, t_i, t_link)."""
    qx, qy = (px - c) / spread, (py - c) / spread
    n = len(w)
    cost = matrix(np.concatenate([[0.0] * 4, w, [2.0]]))
    Gq, hq = [], []
    for i in range(n):
        G = np.zeros((3, n + 5))
        f = 0 if i < 3 else 2
        G[0, 4 + i] = -1.0
        G[1, f] = G[2, f + 1] = -1.0
        Gq.append(matrix(G))
        hq.append(matrix([0.0, -qx[i], -qy[i]]))
    G = np.zeros((3, n + 5))
    G[0, 4 + n] = -1.0
    G[1, 0], G[1, 2], G[2, 1], G[2, 3] = -1.0, 1.0, -1.0, 1.0
    Gq.append(matrix(G))
    hq.append(matrix([0.0, 0.0, 0.0]))
    sol = socp(cost, Gq, hq, {})
    z = np.array(sol["x"]).ravel()[:4]
    value = sum(w[i] * np.hypot(z[0] - qx[i], z[1] - qy[i]) for i in range(3))
    value += sum(w[i] * np.hypot(z[2] - qx[i], z[3] - qy[i]) for i in range(3, n))
    return spread * (value + 2.0 * np.hypot(z[0] - z[2], z[1] - z[3])), sol["status"]


def socp(c, Gq, hq, args):
    """cvxopt's cone program at the tightest tolerance its steps keep in the cone."""
    for tol in (1e-12, 1e-11, 1e-10, 1e-9, 1e-8):
        solvers.options.update(dict(abstol=tol, reltol=tol, feastol=tol))
        try:
            return solvers.socp(c, Gq=Gq, hq=hq, **args)
        except (ValueError, ArithmeticError):
            continue
    raise RuntimeError("cvxopt found no answer")


def run_zolma(zolma, text, folder):
    out = subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=folder, timeout=120).stdout
    status = re.search(r"^  ([A-Z][^\n]*solution found\.|[A-Z][^\n]*)$", out[out.find("Solving"):], re.M)
    value = re.search(r"Objective value:\s+(\S+)", out)
    return (status.group(1) if status else out[-400:]), (float(value.group(1)) if value else None)


def judge(status, got, want):
    """'right' (claimed within 1e-7), 'unclaimed' (a point at or above the optimum), or
    'wrong' (a claim off the optimum, a point below it, or no point)."""
    if got is None:
        return "wrong"
    near = abs(got - want) <= 1e-7 * abs(want)
    if status in (GLOBAL, LOCAL):
        return "right" if near and status == GLOBAL else ("unclaimed" if near else "wrong")
    if "solution found" in status and got >= want * (1 - 1e-7):
        return "unclaimed"
    return "wrong"


def main():
    zolma = sys.argv[1]
    rest = [a for a in sys.argv[2:] if a != "--table"]
    table = "--table" in sys.argv
    rng = np.random.default_rng(int(rest[0]) if rest else 20261217)
    counts = {"right": 0, "unclaimed": 0, "wrong": 0}
    with tempfile.TemporaryDirectory() as folder:
        for n, cx, cy, spread, factor, form, heavy, bounded in CASES:
            px, py, w = generate(rng, n, cx, cy, spread, heavy)
            low = cx + 0.25 * spread if bounded else None
            want, how = cvxopt_weber(px, py, w, cx, cy, spread, low)
            want *= factor
            status, got = run_zolma(zolma, zolma_model(px, py, w, factor, form, low), folder)
            kind = judge(status, got, want)
            counts[kind] += 1
            label = "%d customers about (%g, %g) spread %g factor %g %s%s%s" % (
                n, cx, cy, spread, factor, form, " heavy" if heavy else "", " bounded" if bounded else "")
            print("%s: %s zolma %s %r, cvxopt (%s) %.17g" % (label, kind, status, got, how, want))
        tied = {"right": 0, "unclaimed": 0, "wrong": 0}
        for n, c, spread in TIED:
            px, py, w = generate(rng, n, c, c, spread, False)
            want, how = cvxopt_tied(px, py, w, c, spread)
            status, got = run_zolma(zolma, tied_model(px, py, w), folder)
            kind = judge(status, got, want)
            tied[kind] += 1
            print("tied facilities, %d customers about %g spread %g: %s zolma %s %r, cvxopt (%s) %.17g" % (
                n, c, spread, kind, status, got, how, want))
    print("%d right, %d unclaimed, %d wrong of %d" % (counts["right"], counts["unclaimed"], counts["wrong"],
                                                    len(CASES)))
    print("tied facilities: %d right, %d unclaimed, %d wrong of %d" % (tied["right"], tied["unclaimed"],
                                                                      tied["wrong"], len(TIED)))
    if table:
        return 0
    return 1 if counts["wrong"] or counts["unclaimed"] or tied["wrong"] or tied["unclaimed"] else 0


if __name__ == "__main__":
    sys.exit(main())
