// The global solver (KXsolveGOP): spatial branch and bound over the instruction lists.
// The model read into expression trees, bound tightening over a box, the linear
// relaxation of a box solved by Clp, and the tree search. Internal to libqorda.
#ifndef QORDA_GOP_H
#define QORDA_GOP_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gop_expr.h"
#include "store.h"

namespace qorda::gop {

using Box = std::vector<Interval>;

// The least size of a column (its magnitude or its root box's width) that its splits
// are measured against; below it they are measured against 1 (see splittable).
constexpr double kLeastOwnSize = 1e-15;

// The model as the global solver sees it.
struct Problem {
  Model& m;
  std::vector<Expr> rows;        // one per row of the model
  Expr objective;
  std::vector<char> nonlinear;   // per column: read beneath a nonlinear node
  std::vector<char> nonlinearOutsideIf;  // per column: so read outside every @IF
  std::vector<char> integer;     // per column: integer or binary
  int unsupported = 0;           // an operation no bound is known for (0 none)
  int unsupportedRow = -2;       // its row (-1 the objective)
  std::vector<double> rootWidth;  // per column, its width in the tightened root box
  // Per column, the number the trees and boxes are moved by: the model's column is
  // shift + the problem's (empty, or 0, where not moved). Points are the model's.
  std::vector<double> shift;
  // The size a term's violation is measured against beside its own value: 1, or the
  // objective's size when intervals do not give it and its first value is below 1.
  double termScale = 1.0;
  explicit Problem(Model& model) : m(model) {}
};

// True when a continuous column's interval is wide enough to split: above 1e-7 of its
// size. That size is its magnitude plus 1, or, for a column that is small in the model
// (its magnitude, its width in the root box and the number it is moved by all below
// that), the largest of those: weights summing to 1e-12 split to widths of 1e-19, as
// weights summing to 1 split to 1e-7. A column whose whole box is narrower than
// kLeastOwnSize keeps the splits of size 1: its reciprocal (sin(1 / x) over [1e-31,
// 1e-29]) or its cube (underflowing to 0) lies beyond what the intervals separate, and
// splitting it would go on without end.
inline bool splittable(const Interval& x, double rootWidth = kInfinity, double shift = 0.0) {
  const double magnitude = std::max(std::fabs(x.lo), std::fabs(x.hi));
  const double own = std::max({magnitude, rootWidth, std::fabs(shift)});
  const double size = own < kLeastOwnSize ? 1.0 + magnitude : std::min(1.0 + magnitude, own);
  return x.width() > 1e-7 * size;
}

// An integer column splits while it holds two whole values, at any magnitude: [-1e8,
// -1e8 + 3] holds four points, which the relaxation of cos x cannot tell apart.
inline bool splittable(const Interval& x, bool integer) {
  return integer ? x.width() >= 1.0 : splittable(x);
}

// Whether column j of the problem's box splits, measured against the problem's own sizes.
inline bool splittable(const Problem& p, const Box& box, int j) {
  if (p.integer[j]) return box[j].width() >= 1.0;
  const size_t k = static_cast<size_t>(j);
  return splittable(box[k], k < p.rootWidth.size() ? p.rootWidth[k] : kInfinity,
                    k < p.shift.size() ? p.shift[k] : 0.0);
}

// Reads every row and the objective; 0 or the reading's code.
int buildProblem(Problem& p);

// Range of a row's value: 'L' at most 0, 'G' at least 0, 'E' 0, 'N' free.
Interval rowRange(char type);

// Column bounds of the model as a box (integer bounds rounded inwards).
Box modelBox(const Problem& p);
// Bounds as a box, those at the library's infinity (1e30) or beyond as infinite.
Box boxOf(const std::vector<double>& lower, const std::vector<double>& upper);

// The box the search starts from: the model's bounds narrowed by the linear rows (a
// column they force to one value is fixed there) and by tightening; every fixed column
// is then read as a number in the trees. False when the box holds no point.
bool rootBox(Problem& p, Box& box);

// Rebuilds the trees with the columns fixed in the box as numbers (and the columns read
// nonlinearly, and the operations without a bound, found again).
void substituteFixed(Problem& p, const Box& box);

// Whether a box of a column is narrow beside its magnitude (above 1): such a column is
// moved to its box before it is searched further.
bool narrowBesideSize(const Interval& x);

// Moves each continuous column whose box is narrow beside its magnitude by a number in
// its box (the trees rebuilt, the box moved with them); see gop_shift.cpp.
void shiftNarrowColumns(Problem& p, Box& box);

// The model's point of a problem's point (in place), and the model's box of a box.
void toModelPoint(const Problem& p, std::vector<double>& x);
Box toModelBox(const Problem& p, Box box);

// Narrows the box by the rows, and by the objective when cutoff (minimisation sense) is
// finite; false when the box holds no point of the model.
bool tighten(const Problem& p, Box& box, double cutoff);

// Result of the relaxation of one box.
struct Relaxed {
  enum State { kBound, kInfeasible, kNoBound } state = kNoBound;
  double bound = -kInfinity;    // minimisation sense, objective constant included
  std::vector<double> x;        // the problem's columns at the relaxation's optimum
  int iterations = 0;
  int branchCol = -1;           // a column of the term relaxed worst, -1 none violated
  // Where along branchCol an @IF's condition flips (the box is split just off it); NaN
  // when the worst term is no @IF or its condition does not flip along the column.
  double branchAt = std::numeric_limits<double>::quiet_NaN();
  double worst = 0.0;           // that term's violation
  bool pole = false;            // a divisor or a negative power's operand holds 0 over the box
  int poleCol = -1;             // a column beneath that divisor to split, -1 none left
  bool overflow = false;        // a term's interval is unbounded over the box
  bool imprecise = false;       // some envelope or tangent was left out for its magnitude
};

// Builds and solves the linear relaxation of the box (a few rounds of tangents added
// where a curved term is cut off worst).
void relax(const Problem& p, const Box& box, Relaxed& out);

// KXsolveGOP's search. False when the model cannot be searched (sets without bounds, an operation
// without bounds, a column read nonlinearly without finite bounds): the log function
// is told why and the caller solves locally. True when it ran: rc and status are the
// solve's, the result stored as a solve's.
bool solveGlobal(Model& m, int& status, int& rc);

// A line for the log callback (the search's reasons for what it could not prove).
void logLine(Model& m, const std::string& text);

// Sets to 0 each column of x whose switch (Model::switchOf) is off in x: the row
// tolerance would let it stay a little off 0, where a steep term (a square root) lends
// a row what it lacks (gop_sets.cpp).
void zeroSwitchedOff(const std::vector<int>& switchOf, std::vector<double>& x);

// KXsolveGOP's search of a model with special ordered, cardinality or semicontinuous
// sets, written with binary switches (gop_sets.cpp); false as for solveGlobal, also when
// a restricted column has no finite bounds.
bool solveGlobalWithSets(Model& m, int& status, int& rc);

// Whether intervals bound the model's objective (minimisation sense) below over its
// column bounds, or over them narrowed by its rows (objectiveBoundedOverRows): a local
// solve's "unbounded" is then no proof, however far past -1e30 its last value lies.
bool objectiveBoundedOverBox(Model& m);

// Why a model cannot be searched globally (an operation without bounds, a column
// without finite bounds); empty when it can be. box is the tightened root box.
std::string refusal(const Problem& p, const Box& box, double boundLimit);

}  // namespace qorda::gop

#endif
