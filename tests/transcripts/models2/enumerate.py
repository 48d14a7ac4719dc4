#!/usr/bin/env python3
"""Answers of classic_models.t found by enumeration: the crew pairings, the
cargo knapsack and the nurse assignment (each optimum and whether it is the
only one). The zebra puzzle has its own script, zebra.py."""
from itertools import permutations, product

cost = [2, 3, 4, 6, 7, 5, 7, 8, 9, 9, 8, 9]
covers = [[1, 4], [2, 5], [3, 6], [1, 2, 7], [3, 8, 9], [4, 6, 10], [1, 5, 8, 10],
          [2, 3, 7, 9], [4, 5, 6, 7, 10], [1, 3, 6, 8, 9], [2, 4, 7, 8], [5, 6, 9, 10]]
best = sorted((sum(c for c, p in zip(cost, pick) if p), sum(pick), pick)
              for pick in product([0, 1], repeat=12)
              if len(set().union(*(covers[k] for k in range(12) if pick[k]))) == 10)
print("cover: cost %d, pairings %d, next best %d" % (best[0][0], best[0][1], best[1][0]))

value, weight, volume = [36, 24, 45, 12, 30, 19], [12, 7, 16, 4, 10, 6], [3, 4, 5, 1, 2, 3]
stock = [4, 6, 3, 10, 5, 7]
loads = [(sum(a * b for a, b in zip(value, x)), sum(a * b for a, b in zip(weight, x)))
         for x in product(*[range(s + 1) for s in stock])
         if sum(a * b for a, b in zip(weight, x)) <= 100 and sum(a * b for a, b in zip(volume, x)) <= 30]
top = max(v for v, _ in loads)
print("knapsack: value %d, weights of the optima %s" % (top, sorted({w for v, w in loads if v == top})))

rating = [[7, 0, 5, 0, 3, 8], [0, 9, 6, 4, 0, 0], [6, 8, 0, 7, 5, 0],
          [0, 0, 9, 0, 8, 6], [5, 7, 0, 9, 0, 4], [8, 0, 4, 0, 9, 0]]
fits = sorted((sum(rating[i][p[i]] for i in range(6)), p) for p in permutations(range(6))
              if all(rating[i][p[i]] > 0 for i in range(6)))
print("assignment: rating %d (next %d), pairs %d" % (fits[-1][0], fits[-2][0],
                                                      sum(r > 0 for row in rating for r in row)))
