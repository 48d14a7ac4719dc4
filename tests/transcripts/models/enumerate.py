#!/usr/bin/env python3
"""Answers of user_models.t found by enumeration: the assignment over all 120
orders, the truck loadings over every count of each kind of crate, the round
trip over every order of the five cities after the first."""
import itertools

MINUTES = [[12, 7, 9, 7, 9], [8, 9, 7, 6, 6], [7, 17, 12, 14, 9],
           [15, 14, 6, 6, 10], [4, 10, 7, 10, 9]]
times = sorted(sum(MINUTES[w][p[w]] for w in range(5)) for p in itertools.permutations(range(5)))
print("assignment     %d (next best %d)" % (times[0], times[1]))

VALUE, WEIGHT, MOST = [250, 90, 180, 40, 25], [140, 45, 95, 23, 17], [3, 5, 4, 10, 20]
loads = list(itertools.product(*[range(m + 1) for m in MOST]))
for limit in (200, 500, 1000, 2000):
    best = max(sum(v * t for v, t in zip(VALUE, take)) for take in loads
               if sum(w * t for w, t in zip(WEIGHT, take)) <= limit)
    print("knapsack %4d  %d" % (limit, best))

DIST = [[0, 210, 390, 500, 660, 830], [210, 0, 220, 310, 430, 600],
        [390, 220, 0, 380, 220, 430], [500, 310, 380, 0, 490, 610],
        [660, 430, 220, 490, 0, 220], [830, 600, 430, 610, 220, 0]]
trips = (sum(DIST[a][b] for a, b in zip((0,) + p, p + (0,)))
         for p in itertools.permutations(range(1, 6)))
print("round trip     %d" % min(trips))
