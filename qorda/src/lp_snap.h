// A simplex point cleared of the rounding its basic columns carry (lp_snap.cpp).
#pragma once

#include <coin/ClpSimplex.hpp>

#include "coin_glue.h"

namespace qorda {

// Sets each column of `lp`'s point whose value is rounding, by the largest row it meets,
// to the zero or bound it lies at, and keeps the new point (its row activities and
// objective too) only when every row and bound then holds in its own units. True when
// the point was changed and now holds.
QORDA_INTERNAL bool snapRoundingNoise(ClpSimplex& lp);

}  // namespace qorda
