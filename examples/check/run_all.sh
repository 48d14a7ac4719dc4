#!/bin/bash
# Re-runs every independent check of the examples' optimal objectives (needs glpsol
# from Debian's glpk-utils, and python3) and prints one result per example.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
obj() { grep -E '^OBJECTIVE' | awk '{print $2}'; }
echo "transport.zm    $(glpsol -m "$here/transport.mod" | obj)"
echo "productmix.zm   $(glpsol -m "$here/productmix.mod" | obj)"
echo "projects.zm     $(glpsol -m "$here/projects.mod" | obj)"
echo "diet.zm         $("$here/diet_check.sh" | obj)"
echo "charts.zm       $(glpsol -m "$here/charts.mod" | obj)"
echo "staffing.zm     $(glpsol -m "$here/staffing.mod" | obj)"
echo "farmer_sp.zm   $(glpsol -m "$here/farmer_de.mod" | grep '^profit' | awk '{print $2}')"
echo "portfolio.zm    $(python3 "$here/portfolio_kkt.py" | grep '^OBJECTIVE' | cut -d' ' -f2-)"
echo "hours_study.zm  (one solve per case)"
"$here/hours_study.sh" | sed 's/^/    /'
echo "RANGE reports   (against glpsol --ranges)"
python3 "$here/ranges_check.py" "${1:-build/src/zolma}" | sed 's/^/    /'
echo "Linearized models (against the same models linearized by hand for glpsol)"
python3 "$here/linearize_check.py" "${1:-build/src/zolma}" | sed 's/^/    /'
echo "Model text      (MPS files glpsol wrote, read by zolma; GEN listings read back)"
python3 "$here/modeltext_check.py" "${1:-build/src/zolma}" | sed 's/^/    /'
echo "Model files     (SMPS, SLPF, SMPI files in glpsol, clp and cbc; read back and written again)"
python3 "$here/model_files_check.py" "${1:-build/src/zolma}" "${2:-build/qorda/libqorda.so}" | sed 's/^/    /'
