// The box a semidefinite bound is proven over, narrowed by the linear rows without
// losing a point of the model (sdp_bound_box.cpp). Internal to libqorda.
#ifndef QORDA_SDP_BOUND_BOX_H
#define QORDA_SDP_BOUND_BOX_H

#include <vector>

#include "store.h"

namespace qorda {

// [lo, up] narrowed by what each linear row implies over the others' bounds, repeated
// while bounds move: every bound moved out by its sums' rounding, in the sizes of the
// row's own terms, and never past a point of the rows. False when some row leaves the
// box no point beyond that rounding.
bool rowImpliedBox(const Model& m, std::vector<double>& lo, std::vector<double>& up);

}  // namespace qorda

#endif
