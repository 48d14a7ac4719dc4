// A convex quadratic model that falls along a ray flat only to the rounding of its
// numbers, whose point is then neither claimed nor bounded. Internal to libqorda.
#ifndef QORDA_FLAT_ROUNDING_H
#define QORDA_FLAT_ROUNDING_H

#include <vector>

#include "nlp.h"

namespace qorda {

// Whether m (proven convex, quadratic, continuous, small enough for the exact search)
// falls along a direction flat to the rounding of its numbers while the exact search
// proves that the model as written has no flat ray (roundingRay, from base): its
// optimum lies where double precision cannot follow, so no point it reaches is proven
// and no bound from the point's multipliers holds (their slopes along the valley pass
// as rounding).
bool onRoundingRay(const Model& m, const std::vector<double>& base);

}  // namespace qorda

#endif
