#!/bin/bash
# Re-runs glpsol on the deterministic equivalents of the stochastic programs of
# user_models13.t; the exit status is 1 when an expected objective differs from the
# one the transcripts hold.
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../check_objectives.sh" "$here" capacity:108 blocks:62 forward:216 \
  inventory3:294 inventory_shared:377.2 newsvendor_normal:316.5002553 sampled3:263.134
