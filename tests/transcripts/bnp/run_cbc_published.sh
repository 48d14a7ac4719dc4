#!/bin/bash
# The answers of bnp_published.t found again by Cbc's program: zolma writes each model
# as an MPS file (SMPS) and cbc solves it. An optimum must equal the one the transcript
# holds (cbc minimises, so a maximising model is solved with -max: cbc ignores the
# file's OBJSENSE section). "infeasible" means cbc finds no point of the model with its
# objective dropped, "unbounded" that cbc finds the relaxation unbounded and a point of
# the model with the objective dropped (a relaxation without bound only makes an integer
# model unbounded when the model has a point). Exit status 1 when any answer differs.
# Arguments: the zolma program, then optionally NAME:ANSWER pairs to check in place of
# bnp_published.t's (NAME a model of examples/blocks, or bnp/NAME one of this folder).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zolma="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
examples="$here/../../../examples/blocks"
bad=0

# The optimum cbc finds for FILE.mps, or what it says of the model.
cbc_answer() {
  local file="$1" sense=""
  grep -q '^ *MAX' "$file" && sense=-max
  # The whole output is read first (an awk that stopped at its first match would end
  # cbc with a broken pipe), and only cbc's closing lines say infeasible or unbounded
  # (its heuristics print "LP relaxation is infeasible or too expensive" on the way).
  local out
  out="$(cbc "$file" $sense -preprocess off -sec 60 -solve 2>&1 || true)"
  awk '/^Objective value:/ {print $3; exit}
       /^Result - .*[Ii]nfeasible|^Problem is infeasible/ {print "infeasible"; exit}
       /^Result - .*[Uu]nbounded|^Problem is unbounded/ {print "unbounded"; exit}' <<< "$out"
}

# FILE.mps with its objective's coefficients made 0: a feasibility model (a column only
# the objective has keeps its line, so that its bounds still name it).
drop_objective() {
  awk '/^COLUMNS/ {c = 1} /^RHS/ {c = 0} /^ N / {obj = $2} c && $2 == obj {sub(/[^ ]+$/, "0")} 1' "$1" > "$2"
  sed -i '/^OBJSENSE/,/^ROWS/{/^OBJSENSE/d;/^ROWS/!d}' "$2"
}

pairs=("$@")
if ((${#pairs[@]} == 0)); then
  pairs=(cutstock:6 vessels:265 mknap:219 unitcommit:21140 pmedian:514 twostage:176
         clsetup:1290 netdesign:380 oneblock:123 unbalanced:483
         bnp/overfull:infeasible bnp/tight:infeasible bnp/openline:unbounded
         bnp/resale:unbounded bnp/halfbatch:infeasible bnp/dearagents:39 bnp/dearjobs:64
         bnp/pricesdisagree:147.56066667)
fi

for pair in "${pairs[@]}"; do
  name="${pair%%:*}"
  want="${pair#*:}"
  model="$examples/$name.zm"
  [[ "$name" == bnp/* ]] && name="${name#bnp/}" && model="$here/$name.zm"
  (cd "$work" && printf 'TAKE %s\nSMPS %s.mps\nQUIT\n' "$model" "$name" | "$zolma" >/dev/null)
  drop_objective "$work/$name.mps" "$work/$name.feasibility.mps"
  got="$(cbc_answer "$work/$name.mps")"
  point="$(cbc_answer "$work/$name.feasibility.mps")"
  case "$want" in
    infeasible) [[ "$point" == infeasible ]] && got=infeasible ;;
    unbounded) [[ "$got" == unbounded && "$point" != infeasible ]] || got="$got/$point" ;;
  esac
  mark=ok
  if [[ "$want" == infeasible || "$want" == unbounded ]]; then
    [[ "$got" == "$want" ]] || { mark=DIFFERS; bad=1; }
  else
    awk -v a="$got" -v b="$want" 'BEGIN {exit !(a != "" && (a - b) ^ 2 < 1e-12)}' ||
      { mark=DIFFERS; bad=1; }
  fi
  printf '%-11s %-14s %s\n' "$name" "$got" "$mark"
done
exit "$bad"
