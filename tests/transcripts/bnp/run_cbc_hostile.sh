#!/bin/bash
# The optima of the shipped block models of bnp_hostile.t found again by Cbc's program,
# as run_cbc_published.sh finds those of bnp_published.t. Exit status 1 when any answer
# differs.
exec "$(dirname "$0")/run_cbc_published.sh" "$1" \
  gapextra:212 conflicts:3 fixedcharge:209 crewpair:32 linkcol:194 eqneg:-89 \
  equalcost:90 identical:326 semicblock:580 sizes:84.93333333 freeint:-40 plantmax:260
