// A model over a column box turned into the semidefinite solver's primal form, and the
// solver's answer turned back into the model's values, duals and reduced costs
// (sdp_build.cpp, sdp_answer.cpp), and the checks of its certificates (sdp_proof.cpp).
// Internal to libqorda.
#ifndef QORDA_SDP_BUILD_H
#define QORDA_SDP_BUILD_H

#include <vector>

#include "sdp.h"
#include "sdp_module.h"
#include "sdp_quad.h"

namespace qorda {

// What an entry of the diagonal block stands for: a row (its 'G' side, +1, or 'L'
// side, -1) or a column's lower (+1) or upper (-1) bound.
struct LpEntry {
  bool row;
  int index;
  double side;
};

// A quadratic row (or the objective, -1) as the block [[I, L'x], [x'L, s]].
struct QuadBlock {
  int row;
  int block;
  double sign;  // +1: the row's form is convex as written ('L'), -1: concave ('G')
  QuadSquares squares;
};

// A column that an equality row of several columns was solved for: its value is
// constant + sum coef * x_var over variables that stay in the problem.
struct SdpSubstitute {
  int col = -1;
  double constant = 0.0;
  std::vector<std::pair<int, double>> terms;  // (variable, coefficient)
};

struct SdpLayout {
  std::vector<int> var;        // per column: its variable (1-based), 0 when held
  std::vector<double> held;    // per column: the value of a held column
  std::vector<LpEntry> lp;     // the diagonal block (block 0 when not empty)
  bool haveLp = false;
  std::vector<int> posdRows;   // model row of each matrix block, in block order
  std::vector<int> posdBlocks;
  std::vector<QuadBlock> quads;
  int epigraph = 0;            // the objective's epigraph variable, 0 when linear
  std::vector<int> fixedRows, fixedCols;  // equality rows that fixed a column, in order
  std::vector<SdpSubstitute> substitutes;   // the columns solved for (sdp_eliminate.cpp)
  bool infeasible = false;     // a row or bound with no point, found before solving
  bool ray = false;            // a column with a cost held: unbounded if the rest holds
};

// Entries of one block summed per (var, i, j), in that order.
void mergeEntries(SdpBlock& b);
// Whether a row of the given type ('G', 'L', 'E') holds at the value of its form, within
// the rounding of its own terms: terms is the sum of their sizes (its right-hand side and
// each term at the point), so that a row in units of 1e12 is not broken by its rounding
// and one in units of 1e-12 is not held by it.
bool rowHolds(char type, double value, double terms);

// Builds the problem of m over [lo, up]; false with layout.infeasible when the box or a
// row left without free columns has no point.
bool buildSdp(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
              SdpProblem& p, SdpLayout& layout);

// Per column its reduced cost (minimising sense, before small ones are shown as 0) and
// the size of the terms it sums (the cost, the rows' duals times their coefficients,
// the matrices' multipliers).
struct SdpPricing {
  std::vector<double> reduced, terms;
  // What the matrices' miss of their cone can move the objective by (each least
  // eigenvalue below 0 times the trace of its dual matrix), and the point.
  double matrixShift = 0.0;
  std::vector<double> x;
  // The multipliers (minimising sense): per model row, and per @POSD row (posdRows) its
  // n x n matrix; what provenSdpBound proves a bound from.
  std::vector<double> y;
  std::vector<int> posdRows;
  std::vector<std::vector<double>> z;
};

// A run's multipliers in the minimising sense: per model row, per @POSD row (posdRows)
// its n x n matrix, and the equality rows that fixed a column (their duals settled from
// the Lagrangian).
struct SdpMultipliers {
  std::vector<double> y;
  std::vector<int> posdRows;
  std::vector<const std::vector<double>*> z;
  std::vector<int> fixedRows, fixedCols;
  // Per fixed row, its column's bound multipliers (lower less upper), when it has any.
  std::vector<double> fixedBound;
  SdpPricing* pricing = nullptr;  // filled when given
};

// From the values out.x and the multipliers: objective, slacks, largest violation, duals
// and reduced costs in the model's sense.
void finishAnswer(const Model& m, const SdpMultipliers& mu, NlpOutcome& out);

// The model's values from the solver's answer: x, slacks, duals and reduced costs in the
// model's sense, objective and largest row violation.
void answerOf(const Model& m, const SdpLayout& layout, const SdpResult& r, NlpOutcome& out,
              SdpPricing* pricing = nullptr);
// The objective's value, the slacks and the largest violation of out.x, its duals and
// reduced costs kept.
void refreshPoint(const Model& m, NlpOutcome& out);
// Whether x holds every quadratic row to a share of its own terms at x and right-hand
// side: what a claim's point must besides relativeViolation's test.
bool claimHolds(const Model& m, const std::vector<double>& x);
// The point of the held columns alone (nothing left to solve).
void heldAnswer(const Model& m, const SdpLayout& layout, NlpOutcome& out);
// The answer at x with no multipliers: the objective's value, slacks, duals 0 and
// reduced costs the objective's gradient.
void pointAnswer(const Model& m, std::vector<double> x, NlpOutcome& out);
// The smallest eigenvalue of each @POSD matrix at x (n x n dense, from the row).
double smallestPosdEigenvalue(const Model& m, const std::vector<double>& x);
// How far x misses the model's rows, relative to the size of each: a row's violation
// against the size of its own terms (each column at least a share of its data size,
// sizes from columnSizes), a matrix's by the least eigenvalue of D^-1/2 X D^-1/2, D its
// diagonal held to the same sizes; the largest of these, 0 when every row holds.
double relativeViolation(const Model& m, const std::vector<double>& x,
                         const std::vector<double>& sizes);
// Whether the matrices' miss of their cone at an optimum moves its objective by at most
// a share of the objective's size (its terms at the point, each column at least a
// share of its size in the data from sizes).
bool optimumPriced(const Model& m, const SdpPricing& pricing, const std::vector<double>& sizes);
// A lower bound (minimising sense) on the model's optimum over the box [lo, up] proven
// in the model's units from the answer's point and multipliers (sdp_bound.cpp); false
// when they prove none.
bool provenSdpBound(const Model& m, const SdpPricing& pricing, std::vector<double> lo,
                    std::vector<double> up, double& bound);
// The share of the proven bound an optimum's claim must lie within; a run that ends
// without one may still be claimed within kLastClaimShare when no other run of the
// cascade proves more (a bordered portfolio's runs stall 1.4e-7 short of their bound).
constexpr double kClaimShare = 1e-7;
constexpr double kLastClaimShare = 5e-7;
// Whether the answer's objective lies within the claim's tolerance of that bound: 1e-7 of
// the larger of the two, or 1e-9 of the objective's size in the data (sizes from
// columnSizes).
bool claimMeetsBound(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                     const std::vector<double>& up, const std::vector<double>& sizes,
                     double share = kClaimShare);
// The smallest eigenvalue of a symmetric n x n matrix (-inf when LAPACK fails).
double smallestEigenvalue(int n, std::vector<double> a);

// The relaxation over [lo, up] as solveSdpRelaxation solves it, but only its first runs
// (the compact form and the form whose variables are the columns, at their sizes):
// none of the retries another way, for a caller that retries in a wider box.
void firstSdpRuns(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  NlpOutcome& out);

// Whether the answer's dual matrices prove that p has no point (sdp_proof.cpp), and
// whether its x, divided by its largest entry, is a direction along which p's cost
// falls without end.
bool provesInfeasible(const SdpProblem& p, const SdpResult& r);
bool provesRay(const SdpProblem& p, const SdpResult& r);
// The problems whose answers are those certificates, normalised so that a run of them
// ends with an answer: min trace Y subject to F_k.Y = 0, F_0.Y = 1, Y psd (its x
// problem, min x' subject to sum F_k x_k + F_0 x' + I psd, has the interior point 0),
// and min c'd subject to sum F_k d_k psd, -1 <= d_k <= 1 (a diagonal block more).
SdpProblem emptinessProblem(const SdpProblem& p);
SdpProblem rayProblem(const SdpProblem& p);

}  // namespace qorda

#endif
