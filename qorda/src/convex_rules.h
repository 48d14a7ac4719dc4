// Convexity of general nonlinear rows by rules over their instruction lists, and the
// lower bound that the gradient inequality gives for a model so proven. Internal to
// libqorda.
#ifndef QORDA_CONVEX_RULES_H
#define QORDA_CONVEX_RULES_H

#include <vector>

#include "eval.h"

namespace qorda {

struct Model;

// Whether code[0, length) is proven convex (want +1) or concave (want -1) over the
// column bounds by rules alone, its products of two different linear forms left aside
// (they are the row's quadratic part, which the caller tests as a form): signed sums,
// numbers times terms, squares of linear forms, and the functions of the language whose
// curvature and monotonicity are known over their operand's values within the bounds,
// each of an operand whose own curvature the composition needs. Anything else is
// unproven.
QORDA_INTERNAL bool listCurvatureProven(const Model& m, const int* code, int length, int want);

// A Huber term: q t^2 + e where |t| <= c, 2 q c |t| + e - q c^2 elsewhere (q > 0,
// c > 0), of an affine t.
struct HuberShape {
  double q = 0.0, c = 0.0, e = 0.0;
};

// Whether code[0, length) is an IF of that shape (a condition on t whose pieces the
// convexity rules prove, met at -c and c) whose t computes the same as the list
// t[0, tLength).
QORDA_INTERNAL bool huberList(const std::vector<double>& numbers, const int* code, int length, const int* t,
                              int tLength, HuberShape& out);

// Whether the objective and every row are convex in their sense, general nonlinear
// ones proven by listCurvatureProven and their quadratic parts as forms.
bool convexByRules(const Model& m);

// A lower bound (minimisation sense) on the optimum of a model proven convex by rules
// (convexity 4) from a point x and the rows' duals y (signs as for the LP): the
// Lagrangian L with the duals of the right signs lies above its tangent at any point
// of its domain, and the tangent's least value over the column bounds is the bound.
// The tangent is taken at x moved by Newton steps along the diagonal of L's Hessian,
// so that no slope towards a side without a bound is left past its rounding. size is
// the sum of the magnitudes of L's value's terms there. False when no finite bound
// follows.
QORDA_INTERNAL bool tangentBound(const Model& m, const std::vector<double>& x, const std::vector<double>& y,
                                 double& bound, double& size);

// The gain a Newton step of the Lagrangian L promises at x (as tangentBound reads L from
// the duals y), over L's whole Hessian among the columns free to move the way their
// slope falls: g' H^-1 g (the step kept within the bounds), which no change of a column's units alters. A stationary point
// has a gain of its rounding; a logarithm's point far short of its bound, or of a model
// falling without end, keeps a gain of the order of 1 per logarithm however far out it
// lies, where its slopes are already below any absolute test. size gets the sum of the
// magnitudes of L's terms there. False when the step cannot be formed (a Hessian that is
// not definite among those columns, a linear model).
QORDA_INTERNAL bool newtonGain(const Model& m, const std::vector<double>& x, const std::vector<double>& y,
                               double& gain, double& size);

// A point x of a model proven convex by rules and its duals y (signs as for the LP),
// moved by Newton steps on the optimality conditions over the rows active there
// (equations, broken rows, rows at their side with a binding multiplier; a nonlinear
// one by its tangent, its curvature in the Lagrangian's Hessian) and the columns off
// their bounds: the point then holds those rows to rounding. False (x and y kept) when
// a step leaves the bounds or the domain, the system is too large, or a multiplier
// takes the wrong sign.
QORDA_INTERNAL bool polishOnActiveRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                                       std::vector<double>& x, std::vector<double>& y);

// A point x of a convex quadratic model moved, in its columns without bounds in
// [lo, up], to the point nearest 0 along the directions that leave the objective's
// linear part and Hessian and every row's unchanged (a flat direction the local solver
// drifted along): objective and rows keep their values there. False when there is no
// such direction, the model is not quadratic or too large, or x stays where it is.
bool pullBackAlongFlat(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       std::vector<double>& x);

}  // namespace qorda

#endif
