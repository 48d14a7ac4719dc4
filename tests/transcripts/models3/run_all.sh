#!/bin/bash
# Re-runs glpsol on the MathProg translations of the models of
# user_models_checked.t; the exit status is 1 when an objective differs.
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../check_objectives.sh" "$here" routes:295 links:1570 machines:109.667 lad:0.92 plants:280
