#!/bin/bash
# Prints the table that hours_study.zm writes, computed by glpsol: one solve per case.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp --suffix=.dat)"
trap 'rm -f "$data"' EXIT
echo "   Hours    Profit  Hour value   TABLE   CHAIR    DESK   SHELF"
for hours in 400 450 500 530 600; do
  { cat "$here/hours_study.dat"; printf 'param HOURS := %s;\nend;\n' "$hours"; } > "$data"
  glpsol -m "$here/hours_study.mod" -d "$data" | grep -E '^ +[0-9]+ '
done
