#!/bin/bash
# Solves the MathProg translation DIR/NAME.mod of each transcript model with glpsol
# (Debian's glpk-utils) and prints its objective beside the one the transcripts hold;
# the exit status is 1 when any differs.
#   check_objectives.sh DIR NAME:OBJECTIVE ...
set -euo pipefail
dir="$1"
shift
bad=0
for pair in "$@"; do
  m="${pair%%:*}"
  want="${pair#*:}"
  got="$(glpsol -m "$dir/$m.mod" | awk '/^OBJECTIVE/ {print $2}')"
  mark=ok
  [ "$got" = "$want" ] || { mark=DIFFERS; bad=1; }
  printf '%-12s %-14s %s\n' "$m" "$got" "$mark"
done
exit "$bad"
