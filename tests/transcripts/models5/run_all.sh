#!/bin/bash
# Re-runs glpsol on the MathProg translations of the integer and linear models of
# user_models_solvers.t, and the grid searches and enumerations of its nonlinear and
# K-best models; the exit status is 1 when an answer differs.
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../check_objectives.sh" "$here" truck:368179926 warehouse:505 transport:3663 || exit 1
exec python3 "$here/enumerate.py"
