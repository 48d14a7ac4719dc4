#!/bin/bash
# Re-runs the independent checks of the answers in classic_models.t: glpsol
# (from Debian's glpk-utils) on each MathProg translation, and the
# enumerations. Not run by ctest.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
obj() { glpsol -m "$1" | grep -E '(mip|obj) =' | tail -1 | sed -E 's/.*(mip|obj) = +([^ ]+).*/\2/'; }
for m in magic queens assign cutting mcf blend staff transp suppliers trucks mix alter1 alter2; do
  printf '%-10s %s\n' "$m" "$(obj "$here/$m.mod")"
done
# The CALC loop: the blend with fat needs 6 to 10 (10 has no feasible blend).
for fat in 6 7 8 9 10; do
  sed "s/param least := 1 8 2 6 /param least := 1 8 2 $fat /" "$here/blend.mod" > "$work/blend_fat.mod"
  printf 'blend fat %-3s %s\n' "$fat" "$(glpsol -m "$work/blend_fat.mod" | grep -E '^Cost|NO PRIMAL FEASIBLE' || true)"
done
# Sensitivity of the product mix (dual prices and ranges).
glpsol -m "$here/mix.mod" --ranges "$work/mix_ranges.txt" > /dev/null
grep -E '^ +[0-9] |^ {40}' "$work/mix_ranges.txt"
python3 "$here/enumerate.py"
python3 "$here/zebra.py"
