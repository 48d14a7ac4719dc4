#!/bin/bash
# Re-runs the independent checks of the answers in user_models.t: glpsol (from
# Debian's glpk-utils) on each MathProg translation, and the enumerations. Prints
# each answer beside the one the transcripts hold; the exit status is 1 when any
# differs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
expected=(sudoku:50 jobshop:13 facility:627 prodplan:5643.333333 spath:13 diet:92.5
          transport:161 binpack:4 blend:154500 staff:23 tsp:1960)
bad=0
"$here/../check_objectives.sh" "$here" "${expected[@]}" || bad=1
enumerated="$(python3 "$here/enumerate.py")"
echo "$enumerated"
want="assignment     32 (next best 33)
knapsack  200  385
knapsack  500  950
knapsack 1000  1870
knapsack 2000  2820
round trip     1960"
[ "$enumerated" = "$want" ] || { echo "enumeration DIFFERS"; bad=1; }
exit "$bad"
