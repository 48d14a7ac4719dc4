// Unboundedness of the global solver's model along a linear ray: from a point holding
// every row, a column without a finite bound on one side, read linearly wherever it is
// read, moved that way without end; or several columns moved at once, in a direction an
// LP finds and exact arithmetic checks. Internal to libqorda.
#ifndef QORDA_GOP_RAY_H
#define QORDA_GOP_RAY_H

#include <vector>

#include "gop.h"

namespace qorda::gop {

// The rate at which the value of e changes with column j, when e reads j only through
// sums, differences, negations and products and quotients with numbers: rate and the
// sum of the sizes of the terms it adds up (0 when e does not read j). False when e
// reads j beneath any other operation.
QORDA_INTERNAL bool linearRate(const Expr& e, int j, double& rate, double& size);

// True when the model is unbounded along a ray from base, a point holding every row:
// a column j with no finite bound in box on one side, whose moving that way makes the
// objective fall (minimisation sense) at a rate clear of rounding, read linearly by
// every row that reads it, each of which it moves into the row's range or not at all
// (no equality row reads it). Every point of the ray then holds every row, an integer
// column moving by whole steps; x and value (the model's sense) are a point far along
// it and its objective. When no one column moves so, directionRay and nonlinearRay are
// tried.
QORDA_INTERNAL bool linearRay(const Problem& p, const Box& box, const std::vector<double>& base,
                              std::vector<double>& x, double& value);

// True when the model is unbounded along a ray from base (a point holding every row)
// that may move several columns at once. The columns with a finite bound on both sides,
// and those read beneath an operation that is not affine in the others (a function, a
// product of two moving columns, a product with a function's value), are held at base;
// the model is then affine in the columns left, and an LP gives a direction of them
// along which the objective falls and every row keeps its range. The direction counts
// only when exact rational arithmetic over the trees' numbers and base's values shows
// it: the objective's rate below 0, each inequality row's rate of its sign or 0, each
// equality row's rate 0, no finite bound crossed, and integer columns (whole at base)
// moving by whole steps. x and value (the model's sense) are a point far along it (a
// whole number of such steps) and its objective.
QORDA_INTERNAL bool directionRay(const Problem& p, const Box& box, const std::vector<double>& base,
                                 std::vector<double>& x, double& value);

// True when the model is unbounded along a ray from base (a point holding every row)
// that moves columns read nonlinearly: the objective read as a sum of terms, the
// affine ones falling at an exact rate or one term of one column falling without end,
// every other term bounded over the ray, and every row kept (see gop_ray_nl.cpp). x
// and value (the model's sense) are a point far along it and its objective.
QORDA_INTERNAL bool nonlinearRay(const Problem& p, const Box& box, const std::vector<double>& base,
                                 std::vector<double>& x, double& value);

// True when the model, read as convex compositions of affine forms (log-sum-exp,
// softplus, exponentials, absolute values, squares, 2-norms, -log and -sqrt beside an
// affine part; see gop_ray_conv.cpp), is unbounded along a direction of recession from
// base (a point holding every row): an LP over the forms' rates proposes it, exact
// arithmetic checks it. x and value (the model's sense) are a point far along it.
QORDA_INTERNAL bool recessionRay(const Problem& p, const Box& box, const std::vector<double>& base,
                                 std::vector<double>& x, double& value);

// Whether the model so read has such a direction within its bounds: from any point
// holding its rows it is then unbounded (a caller may seek such a point).
QORDA_INTERNAL bool recessionDirection(Model& m);

// directionRay (then nonlinearRay) from a point that need not hold the rows: start (put inside the box,
// integer columns rounded) with its continuous columns that the ray may move set by an
// LP so that every row holds within tol (by the trees' values there), the others kept.
// False when no such point or no ray is found.
QORDA_INTERNAL bool repairedRay(const Problem& p, const Box& box, std::vector<double> start,
                                double tol, std::vector<double>& x, double& value);

// Whether every function of e has its operand within its domain, and every quotient its
// divisor off 0, over the nodes' intervals iv (forwardIntervals over a box): e then has
// a value at every point of the box.
QORDA_INTERNAL bool definedOver(const Expr& e, const std::vector<Interval>& iv);

// Value of e at x; false when the evaluator refuses it or it is not finite.
QORDA_INTERNAL bool objectiveValueAt(const Expr& e, const std::vector<double>& x, double& out);

// The ray proof (linearRay over the model's own bounds) from a point x0 of a local
// solve when it holds every row within the tolerance tol, else repairedRay from it:
// true, with a point far along the ray and its objective (the model's sense), when it
// proves the model unbounded.
QORDA_INTERNAL bool unboundedFrom(Model& m, const std::vector<double>& x0, double tol,
                                  std::vector<double>& x, double& value);
// The same with the ray kept within the bounds lower and upper instead of the model's
// (a search holds the members of its sets that are 0 at x0 there).
QORDA_INTERNAL bool unboundedWithin(Model& m, const std::vector<double>& lower,
                                    const std::vector<double>& upper, const std::vector<double>& x0,
                                    double tol, std::vector<double>& x, double& value);

// Whether intervals bound the objective (minimisation sense) below over the model's
// bounds narrowed by its rows, or bound it as real numbers where an interval end
// overflowed (cosh X with X <= 712 written as a row: every value finite, the largest
// past the double range): a local solve whose objective passes -1e30 then shows no
// fall without end. False also when the rows leave the box empty.
QORDA_INTERNAL bool objectiveBoundedOverRows(Model& m);

// Whether the objective's value at x rests on an exponential taken for 0 (its operand
// at or below -ln(1e307)) whose operand reads a column without a finite bound on some
// side: exp(-X) at X = 82,775 is 0 to the evaluator but not as a real number, and
// farther out it is smaller still, so x is no optimum (the infimum 0 is not reached).
QORDA_INTERNAL bool objectiveUnderflowsAt(Model& m, const std::vector<double>& x);

// Whether some column of x lies at 1e19 or farther out, where the local solver takes its
// bounds for none and its iterates for diverging: a point there is where a run stopped.
QORDA_INTERNAL bool pastLocalReach(const std::vector<double>& x);

}  // namespace qorda::gop

#endif
