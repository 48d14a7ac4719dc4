// The proof that a linear model with sets, semicontinuous and integer columns runs off
// from one of its points (see mip_set_ray.cpp): a direction of whole numbers checked
// exactly against the model's rows, bounds and sets.
#ifndef QORDA_MIP_SET_RAY_H
#define QORDA_MIP_SET_RAY_H

#include <cstdint>
#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// Whether d (whole numbers, one per column) leads from x, a point of the model, through
// points of it without end while the objective improves: exactly (in rational arithmetic
// over the model's doubles) every row side and every finite bound keeps its sign along
// d, a semicontinuous column moves only when it is on at x towards an end without bound,
// each set's members nonzero at x or moved by d form a pattern the set allows, and the
// objective improves along d. Integer columns stay whole at x + t d for whole t, as d is
// whole. x itself is taken as a point of the model (within the solution tolerances).
QORDA_INTERNAL bool rayKeepsModel(const Model& m, const std::vector<double>& x,
                                  const std::vector<std::int64_t>& d);

// Whether the linear model runs off from its point x: a direction is sought by an LP
// that moves only what may move at x (no set member or semicontinuous column that is 0
// at x, nothing towards a finite bound), turned into whole numbers and checked by
// rayKeepsModel; a second LP holds the integer columns too. False when neither gives a
// proof (the model may still run off).
QORDA_INTERNAL bool runsOffFrom(const Model& m, const std::vector<double>& x);

}  // namespace qorda

#endif
