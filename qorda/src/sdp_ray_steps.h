// The whole steps of an integer semidefinite model's ray read from a direction the
// solver found (sdp_ray_steps.cpp). Internal to libqorda.
#ifndef QORDA_SDP_RAY_STEPS_H
#define QORDA_SDP_RAY_STEPS_H

#include <vector>

#include "store.h"

namespace qorda {

// The least whole steps w of the integer columns along the direction d: d's parts below
// a share of its largest set to 0, the rest projected onto the directions that keep the
// linear rows d keeps (to the rounding of the data), then each integer column's part,
// against the largest, taken as the fraction of least denominator within rounding of it
// (continued fractions, denominators up to kMostDenominator), and the fractions brought
// to their common denominator. A ray k (211, 137) of whole columns is so found from a
// direction (0.83863, 0.54452); multiples of up to 12 of it found none. False where an
// integer column's part has no such fraction, the common denominator passes
// kMostDenominator, or d moves no integer column.
bool rationalSteps(const Model& m, const std::vector<double>& d, std::vector<double>& w);

// Whole steps of the integer columns along the directions that keep the linear rows d
// keeps (d's parts below a share of its largest set to 0): the rows brought to reduced
// form over d's support, each integer column left free there moved by 1 and the others
// by what keeps the rows, in the sense in which the objective falls, brought to whole
// numbers as rationalSteps does. A direction the solver ends at inside a face of such
// rays (three free directions of six whole columns) reads no proportion of whole
// numbers; each free column's direction does (0, 0, 0, 17741, 26274, 19939). Each is
// only a candidate: the caller checks the rows, bounds, matrices and the fall.
std::vector<std::vector<double>> freeWholeSteps(const Model& m, const std::vector<double>& d);

}  // namespace qorda

#endif
