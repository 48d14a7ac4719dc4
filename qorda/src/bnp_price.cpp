// The pricing subproblems of branch-and-price: each block's rows over its columns, kept
// loaded in a Clp solver interface, searched by Cbc for the reduced costs of a node.
#include "bnp_price.h"

#include <algorithm>
#include <cmath>

#include <coin/CbcModel.hpp>
#include <coin/ClpFactorization.hpp>
#include <coin/ClpSolve.hpp>

namespace qorda {
namespace {

// Blocks are small and solved thousands of times: up to this many rows Clp factorizes
// densely, instead of allocating the sparse factorization's large work areas each time.
constexpr int kDenseRows = 40;

// Rows whose columns were all fixed and taken out keep what is left of their constants
// as bounds, 4.4e-16 for 2.836 - 8.508 / 3: they hold 0 within the primal tolerance, as
// they do for the ordinary search (a search of Cbc over no columns found none of them
// feasible, and the model infeasible).
constexpr double kZeroRowTol = 1e-7;

bool holdZero(const std::vector<double>& lower, const std::vector<double>& upper) {
  for (size_t i = 0; i < lower.size(); ++i)
    if (lower[i] > kZeroRowTol || upper[i] < -kZeroRowTol) return false;
  return true;
}

}  // namespace

void withoutSignalHandler(OsiClpSolverInterface& s) {
  ClpSolve options;
  options.setSpecialOption(2, 1);  // no interrupt handling: no SIGINT handler
  s.setSolveOptions(options);
}

// Strong branching's hot starts end the process on an assertion of the solver interface
// (markHotStart) in a block as small as A binary, B integer in [0, 7], A <= 2 and
// 9 A + 6 B <= 33, priced at the costs -6 and -9. Blocks are small, so their searches,
// and the master's search for an incumbent, branch without it.
void withoutStrongBranching(CbcModel& cbc) {
  cbc.setNumberStrong(0);
  cbc.setNumberBeforeTrust(0);
}

BlockProblem::BlockProblem(const Model& m, const LpArrays& a, const Decomposition& d, int block) {
  std::vector<int> localRow(static_cast<size_t>(m.nCons), -1);
  std::vector<double> rowLower, rowUpper;
  for (int i = 0; i < m.nCons; ++i) {
    if (d.rowBlock[i] != block) continue;
    localRow[i] = static_cast<int>(rowLower.size());
    rowLower.push_back(a.rowlb[i]);
    rowUpper.push_back(a.rowub[i]);
  }
  const CoinPackedMatrix& mat = a.matrix;
  std::vector<CoinBigIndex> start{0};
  std::vector<int> index;
  std::vector<double> value, lower, upper;
  for (int j = 0; j < m.nVars; ++j) {
    if (d.colBlock[j] != block) continue;
    cols_.push_back(j);
    integer_.push_back(isIntegerType(m.varType[j]) ? 1 : 0);
    lower.push_back(a.collb[j]);
    upper.push_back(a.colub[j]);
    const CoinBigIndex first = mat.getVectorStarts()[j];
    for (CoinBigIndex k = first; k < first + mat.getVectorLengths()[j]; ++k) {
      const int i = localRow[mat.getIndices()[k]];
      if (i < 0 || mat.getElements()[k] == 0.0) continue;
      index.push_back(i);
      value.push_back(mat.getElements()[k]);
    }
    start.push_back(static_cast<CoinBigIndex>(index.size()));
  }
  const int n = static_cast<int>(cols_.size());
  emptyFeasible_ = n == 0 && holdZero(rowLower, rowUpper);
  const std::vector<double> zero(static_cast<size_t>(n), 0.0);
  solver_.messageHandler()->setLogLevel(0);
  solver_.loadProblem(n, static_cast<int>(rowLower.size()), start.data(), index.data(),
                      value.data(), lower.data(), upper.data(), zero.data(), rowLower.data(),
                      rowUpper.data());
  solver_.getModelPtr()->factorization()->setGoDenseThreshold(kDenseRows);
  for (int k = 0; k < n; ++k)
    if (integer_[k]) solver_.setInteger(k);
  withoutSignalHandler(solver_);
  lower_ = lower;
  upper_ = upper;
  const bool binaries = std::all_of(cols_.begin(), cols_.end(), [&](int j) {
    return isIntegerType(m.varType[j]) && a.collb[j] >= 0.0 && a.colub[j] <= 1.0;
  });
  if (rowLower.size() != 1 || !binaries || value.size() != static_cast<size_t>(n)) return;
  const bool atMost = rowLower[0] <= -COIN_DBL_MAX;
  if (atMost == (rowUpper[0] >= COIN_DBL_MAX)) return;  // free or two-sided
  KnapsackRow row(value, atMost ? rowUpper[0] : rowLower[0], atMost ? 'L' : 'G');
  if (row.usable()) knapsack_ = std::move(row);
}

void BlockProblem::setBounds(const std::vector<double>& lower, const std::vector<double>& upper) {
  for (size_t k = 0; k < cols_.size(); ++k) {
    const int j = cols_[k];
    solver_.setColBounds(static_cast<int>(k), lower[j], upper[j]);
    lower_[k] = lower[j];
    upper_[k] = upper[j];
  }
}

Priced BlockProblem::solve(const std::vector<double>& cost, double seconds,
                           std::vector<double>& x, double& value) {
  if (cols_.empty()) {
    x.clear();
    value = 0.0;
    return emptyFeasible_ ? Priced::Optimal : Priced::Infeasible;
  }
  if (knapsack_) {
    const int r = knapsack_->solve(cost, lower_, upper_, x, value);
    if (r >= 0) return r == 1 ? Priced::Optimal : Priced::Infeasible;
  }
  return search(cost, seconds, x, value);
}

Priced BlockProblem::search(const std::vector<double>& cost, double seconds,
                            std::vector<double>& x, double& value) {
  solver_.setObjective(cost.data());
  CbcModel cbc(solver_);
  cbc.setLogLevel(0);
  cbc.messageHandler()->setLogLevel(0);
  cbc.solver()->messageHandler()->setLogLevel(0);
  cbc.setUseElapsedTime(true);  // the search's clock: wall seconds, not CPU
  cbc.setMaximumSeconds(std::max(seconds, 0.0));
  cbc.setAllowableGap(1e-9);
  cbc.setAllowableFractionGap(0.0);
  cbc.setAllowablePercentageGap(0.0);
  withoutStrongBranching(cbc);
  cbc.branchAndBound();
  iterations_ += cbc.getIterationCount();
  const double* best = cbc.bestSolution();
  if (cbc.isProvenInfeasible() || (cbc.isProvenOptimal() && !best)) return Priced::Infeasible;
  if (!cbc.isProvenOptimal() || !best)
    return cbc.secondaryStatus() == 4 || cbc.maximumSecondsReached() ? Priced::Stopped
                                                                      : Priced::Failed;
  const double* lower = solver_.getColLower();
  const double* upper = solver_.getColUpper();
  x.assign(best, best + cols_.size());
  value = 0.0;
  for (size_t k = 0; k < x.size(); ++k) {
    if (integer_[k]) x[k] = std::round(x[k]);
    x[k] = std::min(std::max(x[k], lower[k]), upper[k]);
    value += cost[k] * x[k];
  }
  return Priced::Optimal;
}

}  // namespace qorda
