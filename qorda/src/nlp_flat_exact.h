// The exact check of a flat ray of a convex quadratic model: every part expanded from its
// instruction list in rational arithmetic (each number as the model's text wrote it), and a
// direction moved exactly into the null space of every quadratic part's Hessian and of
// the rows and bounds it lies on, then checked there. Internal to libqorda.
#ifndef QORDA_NLP_FLAT_EXACT_H
#define QORDA_NLP_FLAT_EXACT_H

#include <vector>

#include "store.h"

namespace qorda {

// What the exact check of a direction found.
enum class ExactRay {
  kProven,    // an exact direction near d keeps the model and lowers the objective
  kNone,      // no exact direction near d does (the model's numbers are flat only to rounding)
  kTooLarge,  // the model is past the work the check may take, or not a quadratic one
};

// Whether the model, as its lists are written, has a ray near d (d a direction flat to
// rounding that keeps the rows and bounds): a rational direction e with every quadratic
// part's Hessian times e exactly 0, every row's rate of its sign (0 for an equality
// row), no finite bound crossed and the objective's rate below 0, its integer columns'
// steps those of d. Along such a ray, from any point holding the model, every point
// holds it and the objective falls without end: a proof in the model's own numbers.
ExactRay exactFlatRay(const Model& m, const std::vector<double>& d);

// A ray of a small model found in exact arithmetic: the exact null space of every
// quadratic part's Hessian, the direction LP over its coordinates with each row's
// exact rate (a row a ray keeps at a rate of exactly 0 is no row of the LP, where the
// rounding of a null vector computed in floating point made it one that stopped the
// ray), its answer checked as exactFlatRay checks. d is then the ray, as doubles.
ExactRay exactRayDirection(const Model& m, std::vector<double>& d);

}  // namespace qorda

#endif
