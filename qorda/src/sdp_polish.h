// A semidefinite answer's quadratic rows held as written (sdp_polish.cpp). Internal to
// libqorda.
#ifndef QORDA_SDP_POLISH_H
#define QORDA_SDP_POLISH_H

#include <vector>

#include "sdp_build.h"

namespace qorda {

// x moved, by Newton steps on the scalar columns of each quadratic row it breaks (columns
// in no matrix and no equality row, inside their box [lo, up]), until each such row holds
// as written with a margin of rounding. False when a row is left broken.
bool polishQuadraticRows(const Model& m, const std::vector<double>& lo,
                         const std::vector<double>& up, std::vector<double>& x);

// An optimum's claim held to what its point must hold: each row as written and to 1e-7 of
// its own terms (and its matrices to matricesHeldOwn while a MatricesHeldOwn lives). A
// claim whose objective's terms cancel at its point is first taken to their least value
// (claimAtCentre), which proves it. Else out is unchanged when its point holds them;
// else its point is polished (quadratic rows by Newton steps) and the claim kept when
// the polished point holds them and still meets the bound the multipliers prove
// (pricing); else out is a point without a claim when it holds the model to its usual
// tolerance, or no point. A claim kept must lie within its rounding of out.bound
// (claimWithinRounding), or it is a point.
void holdClaimAsWritten(const Model& m, const std::vector<double>& lo,
                        const std::vector<double>& up, const std::vector<double>& sizes,
                        SdpPricing pricing, NlpOutcome& out);

// Whether x holds what a claim's point must: each quadratic row as written and to a
// share of its own terms, every row to a share of its own terms, every row and matrix to
// a share of its size in the data (sizes), and its matrices to their own diagonals while
// a MatricesHeldOwn lives.
bool claimPointHolds(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes);

// Whether x, in its box, holds what a claim's point must; else x is repaired in the
// model's units (repairClaimPoint; rows: its linear rows held too) and checked again.
bool holdsOrRepaired(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& sizes, bool rows, std::vector<double>& x);

// A stored answer's point held to the rows as written, where no multipliers are at hand:
// a claim at a point that breaks one becomes, once its point is polished, a point
// without a claim (its objective moved), else no answer (numerical trouble). A point cut
// short by the caller's iteration limit is first repaired in the model's units where it
// misses its box, rows or matrices.
void holdAnswerAsWritten(const Model& m, NlpOutcome& out);

// Whether each @POSD matrix at x is positive semidefinite to 1e-9 of its own diagonal:
// D^-1/2 X D^-1/2 (D its diagonal, each entry at least 1e-6 of the largest) has no
// eigenvalue below -1e-9.
bool matricesHeldOwn(const Model& m, const std::vector<double>& x);
// The same test of one @POSD row's matrix at x, and the measure it bounds: how far the
// matrix lies below the cone so scaled (its most negative diagonal entry against the
// largest, or its least scaled eigenvalue below 0), infinite for a matrix without a
// positive diagonal that is not all zero.
bool matrixHeldOwn(const PosdRow& row, const std::vector<double>& x);
double ownMatrixMiss(const PosdRow& row, const std::vector<double>& x);
// The same measure with each diagonal entry floored at floor of the largest instead.
double matrixMissAtFloor(const PosdRow& row, const std::vector<double>& x, double floor);
// The measure and the test at a unit diagonal with no floor but the rounding of 0 (1e-30
// of the largest entry): a diagonal entry of 1e-14 beside 1 is held to its own size.
double unitDiagonalMiss(const PosdRow& row, const std::vector<double>& x);
bool matrixHeldAtUnitDiagonal(const PosdRow& row, const std::vector<double>& x);

// While one lives (in this thread), a claim's point must hold its matrices so too
// (holdClaimAsWritten): a continuous model's own solve, whose claim is the answer.
class MatricesHeldOwn {
 public:
  MatricesHeldOwn();
  ~MatricesHeldOwn();
  MatricesHeldOwn(const MatricesHeldOwn&) = delete;
  MatricesHeldOwn& operator=(const MatricesHeldOwn&) = delete;

 private:
  bool was_;
};

// Whether each row holds at x to 1e-7 of its own terms (each column at least a thousandth of
// its size in the data, sizes from columnSizes).
bool rowsHeldOwn(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes);

}  // namespace qorda

#endif
