#!/bin/bash
# Solves diet.zm's model with glpsol on the very data files that diet.zm reads.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
ex="$here/.."
data="$(mktemp --suffix=.dat)"
trap 'rm -f "$data"' EXIT
{
  echo "data;"
  echo "set FOODS := $(awk '{printf "%s ", $1}' "$ex/diet_foods.dat");"
  echo "set NUTRIENTS := $(awk '{printf "%s ", $1}' "$ex/diet_needs.dat");"
  echo "param COST := $(awk '{printf "%s %s ", $1, $2}' "$ex/diet_foods.dat");"
  echo "param LIMIT := $(awk '{printf "%s %s ", $1, $3}' "$ex/diet_foods.dat");"
  echo "param NEED := $(awk '{printf "%s %s ", $1, $2}' "$ex/diet_needs.dat");"
  echo "param AMOUNT : $(awk '{printf "%s ", $1}' "$ex/diet_foods.dat") :="
  paste <(awk '{print $1}' "$ex/diet_needs.dat") "$ex/diet_amounts.dat"
  echo ";"
  echo "end;"
} > "$data"
glpsol -m "$here/diet.mod" -d "$data" ${GLPSOL_OUT:+-o "$GLPSOL_OUT"} | grep -E '^(OBJECTIVE|SERVE)'
