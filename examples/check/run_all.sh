#!/bin/bash
# Re-runs every independent check of the examples' optimal objectives (needs glpsol
# from Debian's glpk-utils, and python3) and prints one result per example.
#   run_all.sh [ZOLMA [LIBQORDA]]
# ZOLMA defaults to build/src/zolma of a source tree; LIBQORDA to build/qorda/libqorda.so,
# or, for an installed zolma, the libqorda.so (or libqorda.so.N) of its prefix's lib
# folders. A LIBQORDA named without its version is taken with it when only that exists.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zolma="${1:-build/src/zolma}"
library() {
  local wanted="$1" found
  if [ -n "$wanted" ]; then
    [ -e "$wanted" ] && { echo "$wanted"; return; }
    found="$(ls "$wanted".* 2>/dev/null | head -1 || true)"
    echo "${found:-$wanted}"
    return
  fi
  [ -e build/qorda/libqorda.so ] && { echo build/qorda/libqorda.so; return; }
  local prefix
  prefix="$(cd "$(dirname "$(command -v "$zolma" || echo "$zolma")")/.." && pwd)"
  found="$(ls "$prefix"/lib*/libqorda.so* "$prefix"/lib*/*/libqorda.so* 2>/dev/null | head -1 || true)"
  echo "${found:-build/qorda/libqorda.so}"
}
qorda="$(library "${2:-}")"
obj() { grep -E '^OBJECTIVE' | awk '{print $2}'; }
echo "transport.zm    $(glpsol -m "$here/transport.mod" | obj)"
echo "productmix.zm   $(glpsol -m "$here/productmix.mod" | obj)"
echo "projects.zm     $(glpsol -m "$here/projects.mod" | obj)"
echo "diet.zm         $("$here/diet_check.sh" | obj)"
echo "charts.zm       $(glpsol -m "$here/charts.mod" | obj)"
echo "staffing.zm     $(glpsol -m "$here/staffing.mod" | obj)"
echo "farmer_sp.zm   $(glpsol -m "$here/farmer_de.mod" | grep '^profit' | awk '{print $2}')"
echo "newsvendor_sp.zm $(glpsol -m "$here/newsvendor_de.mod" | obj)"
echo "threestage_sp.zm $(glpsol -m "$here/threestage_de.mod" | obj)"
echo "portfolio.zm    $(python3 "$here/portfolio_kkt.py" | grep '^OBJECTIVE' | cut -d' ' -f2-)"
echo "hours_study.zm  (one solve per case)"
"$here/hours_study.sh" | sed 's/^/    /'
echo "RANGE reports   (against glpsol --ranges)"
python3 "$here/ranges_check.py" "$zolma" | sed 's/^/    /'
echo "Linearized models (against the same models linearized by hand for glpsol)"
python3 "$here/linearize_check.py" "$zolma" | sed 's/^/    /'
echo "Model text      (MPS files glpsol wrote, read by zolma; GEN listings read back)"
python3 "$here/modeltext_check.py" "$zolma" | sed 's/^/    /'
echo "Model files     (SMPS, SLPF, SMPI files in glpsol, clp and cbc; read back and written again)"
python3 "$here/model_files_check.py" "$zolma" "$qorda" | sed 's/^/    /'
