// The least-squares polish of a direct equation solve's point (see qp_own_fit.cpp), and
// the settling of equations that define a column of their own.
#ifndef QORDA_QP_OWN_FIT_H
#define QORDA_QP_OWN_FIT_H

#include <cstddef>
#include <vector>

#include "nlp.h"

namespace qorda {

// One equation of the model with a column of its own: rows[e] is the model row, own[e]
// the index in that row's terms of the column no other of these equations has.
struct OwnColumnRows {
  std::vector<int> rows;
  std::vector<std::size_t> own;
};

// When the objective is a sum of convex squares of the own columns and of linear terms,
// the model over the free columns (isFree) is a least-squares problem in the columns
// that are no equation's own (a linear term in those is taken up by a constant shift
// of the residuals): x, holding the equations by its own columns, is moved to the least
// point by corrections of the fit's augmented system (point and residuals together,
// their misses kept to twice the precision) or, where the regressors are short of full
// rank, by least-squares steps while the objective falls. The own columns are left as
// the last step's residuals give them (the caller settles them exactly). After the
// corrections ownSlopes (when given) gets the objective's slope (minimisation sense) in
// each equation's own column at the least point, from its residual there: the
// multipliers whose bound meets the optimum, where the slopes at the point x, rounded
// to doubles far out along a near dependence, miss it. False, x untouched, when the
// model is not of that form or no step lowers the sum.
bool polishOwnFit(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree,
                  std::vector<double>& x, std::vector<double>* ownSlopes = nullptr);

// Whether the model is of the form polishOwnFit takes and its regressors, the columns
// moved, are of full rank by the corrections' test: every pivot of their factors past
// kFitShare of the largest, or a least one down to 1e-15 along a dependence the
// numbers as read break past their rounding.
bool regressorsOfFullRank(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree);

// Each equation made to hold by its own column against the row's exact sum at x (a
// residual within the rounding of the row's other terms is 0 where that keeps the row).
void settleOwnColumns(const Model& m, const OwnColumnRows& eqs, std::vector<double>& x);

// How far the objective of such a fit (the form polishOwnFit takes) can fall from x by
// moving the regressors, the own columns following: h'(J'J)^-1 h for the half gradient
// h at x, summed to twice the precision from the rows' own coefficients, over the
// regressors' independent directions. A direction counts as dependent only where the
// numbers as written may hold it exactly (within what reading them rounds), so that a
// dependence broken 13 units in the last place past that is measured, not dropped: the
// least sum of squares lies far out along it. False when the model is not of that form
// or has fewer equations than regressors.
bool fitFall(const Model& m, const OwnColumnRows& eqs, const std::vector<char>& isFree, const std::vector<double>& x,
             double& fall);

// The gradient at x of an objective of linear and quadratic parts, in the model's sense.
std::vector<double> objectiveGradient(const Model& m, const std::vector<double>& x);

}  // namespace qorda

#endif
