#!/bin/bash
# Solves the models of large_rhs.t that zolma answers with glpsol, which takes their
# right-hand sides of 1e18 and 1e20 as finite rows; the exit status is 1 when an
# objective differs from the one the transcript holds.
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../check_objectives.sh" "$here" relaxed_lp:17 relaxed_mip:17
