// The Dantzig-Wolfe master of branch-and-price: built from the linking rows, grown by the
// points the blocks' pricing finds, restricted to a node's bounds, solved by Clp's simplex
// (called directly, so that no SIGINT handler is installed), and searched by Cbc for an
// integer combination of its points.
#include "bnp_master.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <coin/CbcModel.hpp>
#include <coin/ClpFactorization.hpp>
#include <coin/OsiClpSolverInterface.hpp>

#include "bnp_price.h"

namespace qorda {
namespace {

constexpr double kPointTol = 1e-9;  // a point lies within a node's bounds up to this
// Masters up to this many rows are factorized densely: the sparse factorization
// allocates and frees work areas of half a megabyte and more at every one of the
// master's many short solves (most of the time of a 35-row master went there).
constexpr int kDenseRows = 40;
// A point's coefficient in a linking row sums the row's elements times the point's
// values. A sum within the rounding error of its n terms (n machine epsilons times their
// magnitudes) is what rounding leaves of a zero (9 * 7/3 - 3 * 7 gives -3.6e-15) and is
// dropped. Kept, such an element ruins Clp's scaling of the master: its solves end
// "optimal" for the scaled master only, with duals under which the master's own columns
// and new points still price below zero.
bool roundingResidue(double sum, double magnitude, int terms) {
  return std::fabs(sum) <= terms * std::numeric_limits<double>::epsilon() * magnitude;
}

// Clp's secondary statuses of an optimal solve whose unscaled solution breaks the
// primal or dual tolerances (2, 3, 4): not an optimum of the master.
bool unscaledOptimal(const ClpSimplex& lp) {
  const int s = lp.secondaryStatus();
  return s < 2 || s > 4;
}

}  // namespace

Master::Master(const Model& m, const LpArrays& a, const Decomposition& d)
    : m_(m), a_(a), d_(d), blockCols_(static_cast<size_t>(d.count) + 1),
      linkRow_(static_cast<size_t>(m.nCons), -1), cost_(static_cast<size_t>(m.nVars)),
      seen_(static_cast<size_t>(d.count) + 1) {
  for (int i = 0; i < m.nCons; ++i)
    if (d.rowBlock[i] == 0) linkRow_[i] = linkRows_++;
  const double sense = m.objSense == -1 ? -1.0 : 1.0;
  for (int j = 0; j < m.nVars; ++j) {
    cost_[j] = sense * a.obj[j];
    if (d.colBlock[j] == 0) ownCols_.push_back(j);
    else blockCols_[d.colBlock[j]].push_back(j);
  }
  const int rows = linkRows_ + d.count;
  std::vector<double> rowLower(static_cast<size_t>(rows), 1.0), rowUpper(rowLower);
  for (int i = 0; i < m.nCons; ++i)
    if (linkRow_[i] >= 0) {
      rowLower[linkRow_[i]] = a.rowlb[i];
      rowUpper[linkRow_[i]] = a.rowub[i];
    }
  lp_.setLogLevel(0);
  lp_.factorization()->setGoDenseThreshold(kDenseRows);
  lp_.resize(rows, 0);
  lp_.chgRowLower(rowLower.data());
  lp_.chgRowUpper(rowUpper.data());
  const CoinPackedMatrix& mat = a.matrix;
  for (int j : ownCols_) {
    std::vector<int> index;
    std::vector<double> value;
    const CoinBigIndex first = mat.getVectorStarts()[j];
    for (CoinBigIndex k = first; k < first + mat.getVectorLengths()[j]; ++k) {
      index.push_back(linkRow_[mat.getIndices()[k]]);
      value.push_back(mat.getElements()[k]);
    }
    lp_.addColumn(static_cast<int>(index.size()), index.data(), value.data(), a.collb[j],
                  a.colub[j], cost_[j]);
  }
  // Artificial columns: each way a linking row can be missed, and each convexity row.
  artificialBegin_ = lp_.numberColumns();
  for (int r = 0; r < rows; ++r) {
    const bool convexity = r >= linkRows_;
    for (double sign : {1.0, -1.0}) {
      if (sign > 0 && rowLower[r] <= -COIN_DBL_MAX) continue;
      if (sign < 0 && (convexity || rowUpper[r] >= COIN_DBL_MAX)) continue;
      lp_.addColumn(1, &r, &sign, 0.0, 0.0, 0.0);
    }
  }
  artificialEnd_ = lp_.numberColumns();
  lower_ = a.collb;
  upper_ = a.colub;
}

double Master::pointCost(const Point& p) const {
  double c = 0.0;
  for (size_t k = 0; k < p.x.size(); ++k) c += cost_[blockCols_[p.block][k]] * p.x[k];
  return c;
}

bool Master::inBounds(const Point& p) const {
  for (size_t k = 0; k < p.x.size(); ++k) {
    const int j = blockCols_[p.block][k];
    if (p.x[k] < lower_[j] - kPointTol || p.x[k] > upper_[j] + kPointTol) return false;
  }
  return true;
}

bool Master::addColumn(int b, const std::vector<double>& x) {
  if (!seen_[b].insert(x).second) return false;
  std::vector<double> coef(static_cast<size_t>(linkRows_), 0.0), size(coef);
  std::vector<int> terms(coef.size(), 0);
  const CoinPackedMatrix& mat = a_.matrix;
  for (size_t k = 0; k < x.size(); ++k) {
    if (x[k] == 0.0) continue;
    const int j = blockCols_[b][k];
    const CoinBigIndex first = mat.getVectorStarts()[j];
    for (CoinBigIndex e = first; e < first + mat.getVectorLengths()[j]; ++e) {
      const int r = linkRow_[mat.getIndices()[e]];
      if (r < 0) continue;
      const double term = mat.getElements()[e] * x[k];
      coef[r] += term;
      size[r] += std::fabs(term);
      ++terms[r];
    }
  }
  std::vector<int> index;
  std::vector<double> value;
  for (int r = 0; r < linkRows_; ++r)
    if (!roundingResidue(coef[r], size[r], terms[r])) {
      index.push_back(r);
      value.push_back(coef[r]);
    }
  index.push_back(linkRows_ + b - 1);
  value.push_back(1.0);
  points_.push_back({b, x});
  const Point& p = points_.back();
  lp_.addColumn(static_cast<int>(index.size()), index.data(), value.data(), 0.0,
                inBounds(p) ? COIN_DBL_MAX : 0.0, phase_ == 2 ? pointCost(p) : 0.0);
  return true;
}

void Master::setBounds(const std::vector<double>& lower, const std::vector<double>& upper) {
  lower_ = lower;
  upper_ = upper;
  for (size_t k = 0; k < ownCols_.size(); ++k)
    lp_.setColumnBounds(static_cast<int>(k), lower[ownCols_[k]], upper[ownCols_[k]]);
  for (size_t p = 0; p < points_.size(); ++p)
    lp_.setColumnUpper(artificialEnd_ + static_cast<int>(p),
                       inBounds(points_[p]) ? COIN_DBL_MAX : 0.0);
}

std::vector<double> Master::phaseObjective(int phase) const {
  std::vector<double> obj(static_cast<size_t>(lp_.numberColumns()), 0.0);
  for (int c = artificialBegin_; c < artificialEnd_; ++c) obj[c] = phase == 1 ? 1.0 : 0.0;
  if (phase == 1) return obj;
  for (size_t k = 0; k < ownCols_.size(); ++k) obj[k] = cost_[ownCols_[k]];
  for (size_t p = 0; p < points_.size(); ++p) obj[artificialEnd_ + p] = pointCost(points_[p]);
  return obj;
}

void Master::setPhase(int phase) {
  phase_ = phase;
  const std::vector<double> obj = phaseObjective(phase);
  lp_.chgObjCoefficients(obj.data());
  for (int c = artificialBegin_; c < artificialEnd_; ++c)
    lp_.setColumnUpper(c, phase == 1 ? COIN_DBL_MAX : 0.0);
}

// Primal simplex from the last basis; after a failure, or an optimum of the scaled master
// only, the dual simplex, then the primal without scaling from the basis reached, then the
// primal from a slack basis.
MasterLp Master::solve() {
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (attempt == 3) lp_.allSlackBasis(true);
    if (attempt == 1) {
      lp_.dual();
    } else if (attempt == 2) {
      const int scaling = lp_.scalingFlag();
      lp_.scaling(0);
      lp_.primal();
      lp_.scaling(scaling);
    } else {
      lp_.primal();
    }
    iterations_ += lp_.numberIterations();
    switch (lp_.problemStatus()) {
      case 0:
        if (unscaledOptimal(lp_)) return MasterLp::Optimal;
        break;
      case 1: return MasterLp::Infeasible;
      case 2: return MasterLp::Unbounded;
      default: break;
    }
  }
  return MasterLp::Failed;
}

void Master::pricingCosts(int b, std::vector<double>& cost, double& convexityDual) const {
  const double* dual = lp_.dualRowSolution();
  const CoinPackedMatrix& mat = a_.matrix;
  const std::vector<int>& cols = blockCols_[b];
  cost.assign(cols.size(), 0.0);
  for (size_t k = 0; k < cols.size(); ++k) {
    const int j = cols[k];
    double c = phase_ == 2 ? cost_[j] : 0.0;
    const CoinBigIndex first = mat.getVectorStarts()[j];
    for (CoinBigIndex e = first; e < first + mat.getVectorLengths()[j]; ++e) {
      const int r = linkRow_[mat.getIndices()[e]];
      if (r >= 0) c -= dual[r] * mat.getElements()[e];
    }
    cost[k] = c;
  }
  convexityDual = dual[linkRows_ + b - 1];
}

std::vector<double> Master::point() const {
  std::vector<double> x(static_cast<size_t>(m_.nVars), 0.0);
  const double* sol = lp_.primalColumnSolution();
  for (size_t k = 0; k < ownCols_.size(); ++k) x[ownCols_[k]] = sol[k];
  for (size_t p = 0; p < points_.size(); ++p) {
    const double w = sol[artificialEnd_ + p];
    if (w <= 0.0) continue;
    const Point& pt = points_[p];
    for (size_t k = 0; k < pt.x.size(); ++k) x[blockCols_[pt.block][k]] += w * pt.x[k];
  }
  return x;
}

bool Master::integerPoint(double seconds, int nodes, std::vector<double>& x) const {
  std::vector<double> upper(lp_.columnUpper(), lp_.columnUpper() + lp_.numberColumns());
  for (int c = artificialBegin_; c < artificialEnd_; ++c) upper[c] = 0.0;
  const std::vector<double> obj = phaseObjective(2);
  OsiClpSolverInterface s;
  s.messageHandler()->setLogLevel(0);
  s.loadProblem(*lp_.matrix(), lp_.columnLower(), upper.data(), obj.data(), lp_.rowLower(),
                lp_.rowUpper());
  for (size_t k = 0; k < ownCols_.size(); ++k)
    if (isIntegerType(m_.varType[ownCols_[k]])) s.setInteger(static_cast<int>(k));
  for (int c = artificialEnd_; c < s.getNumCols(); ++c) s.setInteger(c);
  s.getModelPtr()->factorization()->setGoDenseThreshold(kDenseRows);
  withoutSignalHandler(s);
  CbcModel cbc(s);
  cbc.setLogLevel(0);
  cbc.messageHandler()->setLogLevel(0);
  cbc.solver()->messageHandler()->setLogLevel(0);
  cbc.setUseElapsedTime(true);  // the search's clock: wall seconds, not CPU
  cbc.setMaximumSeconds(std::max(seconds, 0.0));
  cbc.setMaximumNodes(nodes);
  withoutStrongBranching(cbc);
  cbc.branchAndBound();
  const double* sol = cbc.bestSolution();
  if (!sol) return false;
  x.assign(static_cast<size_t>(m_.nVars), 0.0);
  for (size_t k = 0; k < ownCols_.size(); ++k) x[ownCols_[k]] = sol[k];
  for (size_t p = 0; p < points_.size(); ++p) {
    if (sol[artificialEnd_ + p] < 0.5) continue;
    const Point& pt = points_[p];
    for (size_t k = 0; k < pt.x.size(); ++k) x[blockCols_[pt.block][k]] = pt.x[k];
  }
  return true;
}

}  // namespace qorda
