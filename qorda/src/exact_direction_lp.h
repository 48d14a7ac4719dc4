// The direction LP of a ray solved in rational arithmetic: the least rate of the
// objective over steps in a box of [-1, 1] (or its half on a side a bound closes) with
// every row's rate kept, each number exact. Internal to libqorda.
#ifndef QORDA_EXACT_DIRECTION_LP_H
#define QORDA_EXACT_DIRECTION_LP_H

#include <vector>

#include "gop_ray_exact.h"

namespace qorda {

// What the exact solve of a direction LP found.
enum class ExactLp {
  kSolved,    // z is an optimal vertex; its objective, exact, is value
  kTooLarge,  // the LP passed the work the solve may take
};

// Solves lp (every variable moving) by a simplex in rational arithmetic: z holds the
// optimal steps and value the objective's least rate (0 when nothing falls). A rate of
// 1e-14 of the coefficients is told from 0 here, where a floating solve sees rounding.
ExactLp solveDirectionLpExactly(const gop::rays::DirectionLp& lp, std::vector<gop::rays::Rational>& z,
                                gop::rays::Rational& value);

}  // namespace qorda

#endif
