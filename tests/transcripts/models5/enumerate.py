#!/usr/bin/env python3
"""Answers of user_models_solvers.t found without zolma: grid searches of the nonlinear
models, enumerations of the integer and K-best ones. Each line is a model, the answer
found here and the figure the transcripts hold; the exit status is 1 when one differs
by more than its grid allows."""
import itertools
import math
import sys

bad = 0


def check(name, got, want, tol):
    global bad
    mark = "ok" if abs(got - want) <= tol else "DIFFERS"
    bad |= mark != "ok"
    print("%-14s %-16.8g %-16.8g %s" % (name, got, want, mark))


# Y = A exp(B T) by least squares: for each B the best A is a quotient.
T, Y = [0, 1, 2, 3, 4, 5], [5.1, 3.0, 1.9, 1.1, 0.72, 0.4]
fits = []
for i in range(1, 100001):
    b = -i / 100000
    e = [math.exp(b * t) for t in T]
    a = max(0.0, sum(y * x for y, x in zip(Y, e)) / sum(x * x for x in e))
    fits.append(sum((y - a * x) ** 2 for y, x in zip(Y, e)))
check("decay fit", min(fits), 0.009614343, 1e-9)

# The quartic's two valleys on [-3, 5].
f = [x ** 4 - 4 * x ** 3 - 2 * x ** 2 + 12.5 * x for x in (-3 + k / 100000 for k in range(800001))]
check("quartic", min(f), -9.503876, 1e-6)
check("quartic right", min(f[400000:]), -7.503937, 1e-6)

# Nearest point to (0.2, 0.1) on or outside the unit circle.
ring = min((math.cos(t) - 0.2) ** 2 + (math.sin(t) - 0.1) ** 2
           for t in (k * 2 * math.pi / 1000000 for k in range(1000000)))
check("ring", ring, 0.6027864, 1e-7)

# Whole batches: 40 A^0.8 + 55 B^0.7 - 6A - 7B over 3A + 4B <= 60, A + B <= 18.
batches = max(40 * a ** 0.8 + 55 * b ** 0.7 - 6 * a - 7 * b for a in range(21) for b in range(16)
              if 3 * a + 4 * b <= 60 and a + b <= 18)
check("batches", batches, 370.7978, 1e-4)

# Least absolute deviations with a charge of 0.5 for a slope above 1.
X, Yd = [1, 2, 3, 4, 5], [1.2, 1.9, 3.4, 3.9, 5.3]
lad = []
for k in range(3001):
    s = k / 1000
    b = sorted(y - s * x for x, y in zip(X, Yd))[2]
    lad.append(sum(abs(y - b - s * x) for x, y in zip(X, Yd)) + (0.5 if s > 1 else 0))
check("lad", min(lad), 0.9, 1e-9)

# Minimax depot among four towns (rectilinear distances).
towns = [(0, 0), (4, 0), (1, 3), (5, 4)]
depot = min(max(abs(x / 100 - a) + abs(y / 100 - b) for a, b in towns)
            for x in range(501) for y in range(401))
check("depot", depot, 4.5, 1e-9)

# The four best project portfolios within a budget of 12.
V, C = [10, 13, 7, 8, 12, 5], [4, 6, 3, 4, 5, 2]
picks = sorted((sum(v * p for v, p in zip(V, x)) for x in itertools.product([0, 1], repeat=6)
                if sum(c * p for c, p in zip(C, x)) <= 12), reverse=True)
for k, want in enumerate([29, 28, 27, 27]):
    check("k-best %d" % (k + 1), picks[k], want, 0)

# Seatings of three guests with ANN off the first chair.
check("seatings", sum(p[0] != 0 for p in itertools.permutations(range(3))), 4, 0)

# The model class case after ALTER, its integer versions by enumeration.
def best(fn, integer):
    pts = range(0, 11) if integer else [k / 200 for k in range(2001)]
    return min(fn(x, y) for x in pts for y in pts if x + y >= 4 and x - y <= 1)
check("pinlp exp", best(lambda x, y: math.exp(x) + y * y - 6 * y, True), -7, 1e-9)
check("pinlp exp xy", best(lambda x, y: math.exp(x) + y * y - 6 * y - x * y, True), -9.281718, 1e-6)
check("piqp", best(lambda x, y: x * x + y * y - 6 * y, True), -8, 1e-9)

# Largest rectangle along a wall of 12 with 40 of fence.
check("rectangle", max(x / 1000 * min(12, 40 - 2 * x / 1000) for x in range(20001)), 168, 1e-9)
sys.exit(bad)
