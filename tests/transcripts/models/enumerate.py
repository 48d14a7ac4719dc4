#!/usr/bin/env python3
"""Answers of user_models.t found by enumeration: the assignment over all 120
orders, the truck loadings over every count of each kind of crate."""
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
