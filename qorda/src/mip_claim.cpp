// The relaxation's part in the proof of an integer search's optimum. Cbc bounds its
// nodes by LPs that Clp calls optimal at its dual tolerance (1e-7), whatever the distance
// a column may still move: min 0.9999999 X - Y over X - Y >= 0, X <= 1e12, X and Y whole,
// was "optimal" at 0 with a bound of 0, where X = Y = 1e12 gives -100000. The relaxation
// the search started from is weighed by its duals in the model's units (lp_claim.h); when
// settling it moves its optimum, the search was bounded by a relaxation that was none,
// and the settled optimum is what is proven: the model's optimum when it is whole, else
// only a bound.
#include "mip_claim.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <coin/ClpEventHandler.hpp>

#include "lp_claim.h"

namespace qorda {
namespace {

constexpr double kClaimShare = 1e-7;    // what a claim may miss by, of the objective's value
constexpr double kRoundingShare = 1e-12;  // the rounding of a sum, of its terms' size
// An integer column within 1e-9, or this share of its size (some fifty units of a
// double's last place), of a whole number is taken there: at 5e8 a share of 1e-9 would
// have taken 500000000.6 for 500000001.
constexpr double kWholeShare = 1e-14;
constexpr double kFlatRate = 1e-6;      // a fall per unit this small of the largest cost is flat

// The objective at x in the model's sense, and the size of its terms.
double objectiveAt(const LpArrays& a, const std::vector<double>& x, double& size) {
  double value = a.offset;
  size = 0.0;
  for (size_t j = 0; j < x.size(); ++j) {
    value += a.obj[j] * x[j];
    size += std::fabs(a.obj[j] * x[j]);
  }
  return value;
}

// What two objective values of one model may differ by and still be one claim.
double claimTolerance(double value, double size) {
  return kClaimShare * std::max(1.0, std::fabs(value)) + kRoundingShare * size;
}

// The relaxation's point with its integer columns at their nearest whole values (none
// farther than 1e-9 or `share` of its size) and the others held in their bounds, when
// every row then holds by its own coefficients (up to the rounding of its terms): a
// point of the model. Empty otherwise.
std::vector<double> wholePoint(const ClpSimplex& lp, const std::vector<char>& integer,
                               double share = kWholeShare) {
  const int n = lp.numberColumns();
  std::vector<double> x(lp.primalColumnSolution(), lp.primalColumnSolution() + n);
  for (int j = 0; j < n; ++j) {
    if (integer[static_cast<size_t>(j)]) {
      const double whole = std::round(x[j]);
      if (std::fabs(x[j] - whole) > std::max(1e-9, share * std::fabs(whole))) return {};
      x[j] = whole;
    }
    if (x[j] < lp.columnLower()[j] || x[j] > lp.columnUpper()[j]) {
      if (integer[static_cast<size_t>(j)]) return {};
      x[j] = std::clamp(x[j], lp.columnLower()[j], lp.columnUpper()[j]);
    }
  }
  // The LP's own rows: the model's, and those that exclude solutions found before.
  const CoinPackedMatrix& m = *lp.matrix();
  const size_t rows = static_cast<size_t>(lp.numberRows());
  std::vector<double> act(rows, 0.0), terms(rows, 0.0);
  for (int j = 0; j < n; ++j)
    for (CoinBigIndex k = m.getVectorStarts()[j]; k < m.getVectorStarts()[j] + m.getVectorLengths()[j]; ++k) {
      act[static_cast<size_t>(m.getIndices()[k])] += m.getElements()[k] * x[j];
      terms[static_cast<size_t>(m.getIndices()[k])] += std::fabs(m.getElements()[k] * x[j]);
    }
  for (size_t i = 0; i < act.size(); ++i) {
    const double tol = kRoundingShare * terms[i];
    if (act[i] < lp.rowLower()[i] - tol || act[i] > lp.rowUpper()[i] + tol) return {};
  }
  return x;
}

// Whether the relaxed optimum xr (objective `bound`) lies below the search's point
// (objective `value`) by more than a claim's tolerance along a way on which the objective
// falls by less than kFlatRate of the largest cost per unit of the farthest column's
// move: a fall Clp's tolerances hide from Cbc's nodes (X - 2.00000002 Y over
// 5 X - 10 Y >= -6 and columns to 1e9: Cbc's optimum -1, the point X = 999999999,
// Y = 5e8 gives -10.9). An ordinary integrality gap falls at the rate of the costs.
bool fallsFlat(const LpArrays& a, const std::vector<double>& x, double value, const std::vector<double>& xr,
               double bound, double dir) {
  double size = 0.0;
  objectiveAt(a, xr, size);
  const double fall = dir * (value - bound);
  if (fall <= claimTolerance(bound, size)) return false;
  double largestCost = 0.0, farthest = 0.0;
  for (size_t j = 0; j < xr.size() && j < x.size(); ++j) {
    largestCost = std::max(largestCost, std::fabs(a.obj[j]));
    farthest = std::max(farthest, std::fabs(x[j] - xr[j]));
  }
  return fall <= kFlatRate * largestCost * farthest;
}

}  // namespace

RelaxationVerdict weighRelaxation(ClpSimplex& root, const LpArrays& a, const std::vector<char>& integer,
                                  const std::vector<double>& point, double value, bool tinyCosts) {
  RelaxationVerdict verdict;
  if (root.problemStatus() != 0) return verdict;
  std::vector<double> x(root.primalColumnSolution(), root.primalColumnSolution() + root.numberColumns());
  double size = 0.0;
  const double before = objectiveAt(a, x, size);
  const bool held = claimRoomHolds(root);
  if (!held && !settleOptimalClaim(root)) return verdict.kind = RelaxationVerdict::kUnproven, verdict;
  if (root.problemStatus() == 2) return verdict.kind = RelaxationVerdict::kUnbounded, verdict;
  if (root.problemStatus() != 0) return verdict.kind = RelaxationVerdict::kUnproven, verdict;
  x.assign(root.primalColumnSolution(), root.primalColumnSolution() + root.numberColumns());
  verdict.bound = objectiveAt(a, x, size);
  std::vector<double> whole = wholePoint(root, integer);
  const double dir = root.optimizationDirection() < 0 ? -1.0 : 1.0;
  if (!whole.empty()) {
    const double wholeValue = objectiveAt(a, whole, size);
    if (dir * (wholeValue - verdict.bound) <= claimTolerance(wholeValue, size)) {
      verdict.kind = RelaxationVerdict::kWhole;
      verdict.x = std::move(whole);
      return verdict;
    }
  }
  const bool moved = dir * (before - verdict.bound) > claimTolerance(verdict.bound, size);
  const bool below = dir * (value - verdict.bound) > claimTolerance(verdict.bound, size);
  if ((!held && moved) || (tinyCosts && below) || fallsFlat(a, point, value, x, verdict.bound, dir))
    verdict.kind = RelaxationVerdict::kBoundOnly;
  return verdict;
}

namespace {

// A node of the settled search: the integer columns' bounds and its parent's bound (in
// the minimising sense).
struct Node {
  std::vector<double> lower, upper;
  double bound;
};

// The integer column of x farthest from a whole number, -1 when all are whole.
int branchColumn(const double* x, const std::vector<char>& integer) {
  int chosen = -1;
  double farthest = 0.0;
  for (size_t j = 0; j < integer.size(); ++j) {
    if (!integer[j]) continue;
    const double whole = std::round(x[j]), off = std::fabs(x[j] - whole);
    if (off > std::max(1e-9, kWholeShare * std::fabs(whole)) && off > farthest) {
      farthest = off;
      chosen = static_cast<int>(j);
    }
  }
  return chosen;
}

// The state of one settled search.
class SettledNodes {
 public:
  SettledNodes(const ClpSimplex& root, const LpArrays& a, const std::vector<char>& integer)
      : work_(root), a_(a), integer_(integer), dir_(root.optimizationDirection() < 0 ? -1.0 : 1.0) {
    work_.passInEventHandler(&plain_);
    work_.setDefaultMessageHandler();
    work_.setLogLevel(0);
    const int n = root.numberColumns();
    open_.push_back({{root.columnLower(), root.columnLower() + n},
                     {root.columnUpper(), root.columnUpper() + n},
                     -std::numeric_limits<double>::infinity()});
  }

  // Searches until no node is left (true) or a limit or an unsettled node ends it.
  bool run(SettledSearch& out, long nodes, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (; !open_.empty(); ++out.nodes) {
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
      if (out.nodes >= nodes || spent.count() > seconds || !step(out)) return false;
    }
    return true;
  }

  // The least bound of the nodes left and the best point's, in the model's sense.
  double bound(const SettledSearch& out, bool haveBest) const {
    double least = haveBest ? dir_ * out.value : std::numeric_limits<double>::infinity();
    for (const Node& node : open_) least = std::min(least, node.bound);
    return dir_ * least;
  }

 private:
  ClpSimplex work_;
  ClpEventHandler plain_;
  const LpArrays& a_;
  const std::vector<char>& integer_;
  double dir_;
  std::vector<Node> open_;

  // Solves the last open node: false when its LP is not settled (it stays open).
  bool step(SettledSearch& out) {
    const Node& node = open_.back();
    for (int j = 0; j < work_.numberColumns(); ++j) {
      work_.setColumnLower(j, node.lower[static_cast<size_t>(j)]);
      work_.setColumnUpper(j, node.upper[static_cast<size_t>(j)]);
    }
    work_.dual();
    const bool settled = work_.problemStatus() == 0 && settleOptimalClaim(work_);
    out.iterations += work_.numberIterations();  // the settling passes count on
    if (work_.problemStatus() == 1) return open_.pop_back(), true;
    if (!settled || work_.problemStatus() != 0) return false;
    const std::vector<double> x(work_.primalColumnSolution(), work_.primalColumnSolution() + work_.numberColumns());
    double size = 0.0;
    const double value = dir_ * objectiveAt(a_, x, size);
    const bool haveBest = !out.best.empty();
    if (haveBest && value >= dir_ * out.value - claimTolerance(out.value, size)) return open_.pop_back(), true;
    const int j = branchColumn(x.data(), integer_);
    if (j < 0) return takeWhole(out, wholePoint(work_, integer_));
    takeRounded(out);
    Node down = open_.back(), up = open_.back();
    open_.pop_back();
    down.upper[static_cast<size_t>(j)] = std::floor(x[static_cast<size_t>(j)]);
    up.lower[static_cast<size_t>(j)] = std::ceil(x[static_cast<size_t>(j)]);
    down.bound = up.bound = value;
    const bool downFirst = x[static_cast<size_t>(j)] - std::floor(x[static_cast<size_t>(j)]) < 0.5;
    open_.push_back(downFirst ? std::move(up) : std::move(down));
    open_.push_back(downFirst ? std::move(down) : std::move(up));
    return true;
  }

  // The node's point is whole: the best so far when its rows hold.
  bool takeWhole(SettledSearch& out, std::vector<double> whole) {
    if (whole.empty()) return false;
    open_.pop_back();
    better(out, std::move(whole));
    return true;
  }

  // The node's point rounded to whole values, when its rows hold: over a range of 1e9 a
  // branch and bound may walk a staircase of fractional nodes for ever, and the rounded
  // point is the best it has.
  void takeRounded(SettledSearch& out) {
    std::vector<double> rounded = wholePoint(work_, integer_, std::numeric_limits<double>::infinity());
    if (!rounded.empty()) better(out, std::move(rounded));
  }

  void better(SettledSearch& out, std::vector<double> x) {
    double size = 0.0;
    const double value = objectiveAt(a_, x, size);
    if (!out.best.empty() && dir_ * value >= dir_ * out.value) return;
    out.best = std::move(x);
    out.value = value;
    out.improved = true;
  }
};

}  // namespace

SettledSearch searchSettled(const ClpSimplex& root, const LpArrays& a, const std::vector<char>& integer,
                            const std::vector<double>& x, double value, long nodes, double seconds) {
  SettledSearch out;
  out.best = x;
  out.value = value;
  SettledNodes search(root, a, integer);
  out.finished = search.run(out, nodes, seconds);
  out.bound = out.finished && !out.best.empty() ? out.value : search.bound(out, !out.best.empty());
  return out;
}

}  // namespace qorda
