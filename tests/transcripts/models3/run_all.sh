#!/bin/bash
# Re-runs glpsol (Debian's glpk-utils) on the MathProg translations of the
# models of user_models_checked.t and prints each objective beside the one the
# transcripts hold; the exit status is 1 when any differs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
expected=(routes:295 links:1570 machines:109.667 lad:0.92 plants:280)
bad=0
for pair in "${expected[@]}"; do
  m="${pair%%:*}"
  want="${pair#*:}"
  got="$(glpsol -m "$here/$m.mod" | awk '/^OBJECTIVE/ {print $2}')"
  mark=ok
  [ "$got" = "$want" ] || { mark=DIFFERS; bad=1; }
  printf '%-10s %-12s %s\n' "$m" "$got" "$mark"
done
exit "$bad"
