// The Dantzig-Wolfe master of a branch-and-price search, solved by Clp: the linking rows
// over the master's own columns and one weight column per generated block point, one
// convexity row per block, and artificial columns that a first phase drives to zero.
// Internal to libqorda.
#ifndef QORDA_BNP_MASTER_H
#define QORDA_BNP_MASTER_H

#include <set>
#include <vector>

#include <coin/ClpSimplex.hpp>

#include "bnp.h"

namespace qorda {

enum class MasterLp { Optimal, Infeasible, Unbounded, Failed };

class Master {
 public:
  Master(const Model& m, const LpArrays& a, const Decomposition& d);
  // Adds the point x of block b (1..count, over its columns in column order); false when
  // the block has that point already.
  bool addColumn(int b, const std::vector<double>& x);
  // A node's bounds: the master's own columns take them, points outside them are shut.
  void setBounds(const std::vector<double>& lower, const std::vector<double>& upper);
  // Phase 1 minimises the artificial columns, phase 2 the objective without them.
  void setPhase(int phase);
  MasterLp solve();
  double objective() const { return lp_.objectiveValue(); }
  // The reduced cost of each column of block b under the current duals (in the current
  // phase), and the dual of its convexity row.
  void pricingCosts(int b, std::vector<double>& cost, double& convexityDual) const;
  // The master's solution as a point of the model's columns.
  std::vector<double> point() const;
  // Each block one of its points (weights 0 or 1) and the master's own columns integral:
  // Cbc searches the master within the seconds and nodes given. False without a point.
  bool integerPoint(double seconds, int nodes, std::vector<double>& x) const;
  long long iterations() const { return iterations_; }
  int columnCount() const { return static_cast<int>(points_.size()); }

 private:
  struct Point {
    int block;
    std::vector<double> x;
  };
  const Model& m_;
  const LpArrays& a_;
  const Decomposition& d_;
  std::vector<std::vector<int>> blockCols_;  // per block (index 0 unused)
  std::vector<int> linkRow_;                 // per model row: master row, -1 block row
  std::vector<int> ownCols_;                 // the master's own columns (model indices)
  std::vector<double> cost_;                 // per model column, minimised
  int artificialBegin_ = 0, artificialEnd_ = 0, linkRows_ = 0;
  std::vector<Point> points_;  // master columns from artificialEnd_ on
  std::vector<std::set<std::vector<double>>> seen_;
  std::vector<double> lower_, upper_;  // the node's bounds
  int phase_ = 2;
  ClpSimplex lp_;
  long long iterations_ = 0;

  double pointCost(const Point& p) const;
  bool inBounds(const Point& p) const;
  std::vector<double> phaseObjective(int phase) const;
};

}  // namespace qorda

#endif
