#!/bin/bash
# Re-runs the independent checks of the answers in user_models.t: glpsol (from
# Debian's glpk-utils) on each MathProg translation, and the enumerations.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for m in sudoku jobshop facility prodplan spath diet transport binpack blend; do
  printf '%-14s %s\n' "$m" "$(glpsol -m "$here/$m.mod" | grep -E '^OBJECTIVE' | awk '{print $2}')"
done
python3 "$here/enumerate.py"
