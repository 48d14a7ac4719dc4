#!/bin/bash
# Re-runs glpsol on the MathProg translations of the models of
# user_models_scripts.t; the exit status is 1 when an objective differs.
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../check_objectives.sh" "$here" transport:205 diet:5.62619 blend:1062.5 \
  stock:828.5 staff:29 maxout:1155.56 mincost:5257.14
