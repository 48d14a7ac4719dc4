#!/bin/bash
# Solves the model files of user_models12.t with Cbc's program and compares each optimum
# with the one the transcripts hold; exit status 1 when any differs. Cbc's MPS reader
# skips an OBJSENSE section, so a file with one is solved from a copy without it, with
# Cbc told to maximise.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bad=0
for pair in ranges.mps:45.5 oddnames.mps:39 sos.mps:-12 semi.mps:13.5 sos.lp:-12 semis.lp:5.5; do
  f="${pair%%:*}"
  want="${pair#*:}"
  cp "$here/$f" "$work/$f"
  sense=()
  if grep -q '^OBJSENSE' "$work/$f"; then
    sed -i '/^OBJSENSE/{N;d}' "$work/$f"
    sense=(-max)
  fi
  got="$(cd "$work" && cbc "$f" "${sense[@]}" -solve 2>&1 |
         awk '/^Objective value:/ {print $3} /^Optimal - objective value/ {print $5}' | head -1)"
  mark=ok
  awk -v a="$got" -v b="$want" 'BEGIN {exit !(a != "" && (a - b) ^ 2 < 1e-12)}' || { mark=DIFFERS; bad=1; }
  printf '%-14s %-14s %s\n' "$f" "$got" "$mark"
done
exit "$bad"
