// The pricing subproblem of one block of a branch-and-price search: the block's rows
// over its columns, solved by Cbc for a cost vector under the bounds of a node.
// Internal to libqorda.
#ifndef QORDA_BNP_PRICE_H
#define QORDA_BNP_PRICE_H

#include <optional>
#include <vector>

#include <coin/CbcModel.hpp>
#include <coin/OsiClpSolverInterface.hpp>

#include "bnp.h"
#include "bnp_knapsack.h"

namespace qorda {

enum class Priced { Optimal, Infeasible, Stopped, Failed };

class BlockProblem {
 public:
  BlockProblem(const Model& m, const LpArrays& a, const Decomposition& d, int block);
  const std::vector<int>& columns() const { return cols_; }
  // The node's bounds of the block's columns, from whole-model bound vectors.
  void setBounds(const std::vector<double>& lower, const std::vector<double>& upper);
  // Minimises cost . x over the block (cost and x over columns()). Optimal gives the
  // point, its integer columns rounded, and its value; Stopped a time limit reached.
  // A knapsack block is priced by dynamic programming, any other by Cbc.
  Priced solve(const std::vector<double>& cost, double seconds, std::vector<double>& x,
               double& value);
  long long iterations() const { return iterations_; }

 private:
  OsiClpSolverInterface solver_;
  std::vector<int> cols_;
  std::vector<char> integer_;
  std::vector<double> lower_, upper_;    // the node's bounds of cols_
  std::optional<KnapsackRow> knapsack_;  // a block priced without Cbc
  bool emptyFeasible_ = false;           // a block without columns: its rows hold 0

  Priced search(const std::vector<double>& cost, double seconds, std::vector<double>& x,
                double& value);
  long long iterations_ = 0;
};

// Solver options that keep Clp's solves from installing a SIGINT handler of their own.
void withoutSignalHandler(OsiClpSolverInterface& s);

// A search of Cbc without strong branching, whose hot starts trip Clp's assertions.
void withoutStrongBranching(CbcModel& cbc);

}  // namespace qorda

#endif
