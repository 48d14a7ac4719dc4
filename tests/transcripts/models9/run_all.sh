#!/bin/bash
# Re-runs glpsol on the MathProg translations of the models of user_models9.t; the
# exit status is 1 when an optimum differs from the one the transcripts hold.
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../check_objectives.sh" "$here" prodplan:9810 netdesign:515 tsp:176 \
  cutting:452.25 binpack:3 jobshop:12 diet:6.037894 include:11 maxflow:17 blend:309000 \
  nurses:5620 multicomm:42
