#!/bin/bash
# The optima of the branch-and-price transcripts (bnp_models.t, bnp_examples.t) found
# again by Cbc's program: zolma writes each model of this folder and of examples/blocks
# as an MPS file (SMPS), cbc solves it, and its optimum is compared with the one the
# transcripts hold; exit status 1 when any differs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zolma="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bad=0
examples="$here/../../../examples/blocks"
for pair in gap:263 binpack:5 linked:5.5 examples/gap:261 examples/binpack:8 \
            examples/lotsize:1215 examples/facility:481 examples/mcflow:89; do
  name="${pair%%:*}"
  want="${pair#*:}"
  model="$here/$name.zm"
  [[ "$name" == examples/* ]] && name="${name#examples/}" && model="$examples/$name.zm"
  (cd "$work" && printf 'TAKE %s\nSMPS %s.mps\nQUIT\n' "$model" "$name" | "$zolma" >/dev/null)
  got="$(cd "$work" && cbc "$name.mps" -solve 2>&1 |
         awk '!found && /^Objective value:/ {print $3; found = 1}
              !found && /^Optimal - objective value/ {print $5; found = 1}')"
  mark=ok
  awk -v a="$got" -v b="$want" 'BEGIN {exit !(a != "" && (a - b) ^ 2 < 1e-12)}' || { mark=DIFFERS; bad=1; }
  printf '%-10s %-14s %s\n' "$name" "$got" "$mark"
done
exit "$bad"
