// The relaxation's part in the proof of an integer search's optimum, weighed in the
// model's own units (mip_claim.cpp).
#pragma once

#include <vector>

#include <coin/ClpSimplex.hpp>

#include "coin_glue.h"

namespace qorda {

// What the relaxation, settled by its duals (lp_claim.h), says of the search's optimum.
struct RelaxationVerdict {
  enum Kind {
    kStands,     // the relaxation the search started from holds: its optimum stands
    kUnbounded,  // the relaxation runs off: with a whole point the model does too
    kWhole,      // the settled optimum is whole: `x` is the model's optimum, `bound` its value
    kBoundOnly,  // the settled optimum `bound` lies below the search's along a nearly flat way
    kUnproven,   // the relaxation cannot be settled: the search's optimum is no proof
  };
  Kind kind = kStands;
  double bound = 0.0;  // in the model's sense, with the objective's constant
  std::vector<double> x;
};

// Weighs the relaxation `root` that the search solved at the start (problem status 0)
// and that may still be solved again: `a` is the model as loaded (its constant, rows and
// bounds), `integer` marks its integer columns, `x` is the search's point and `value`
// its objective. With `tinyCosts` (costs the search's dual tolerance hides) a settled
// optimum below the search's by more than a claim's tolerance is only a bound
// (kBoundOnly), whatever the rate of the fall.
QORDA_INTERNAL RelaxationVerdict weighRelaxation(ClpSimplex& root, const LpArrays& a,
                                                 const std::vector<char>& integer,
                                                 const std::vector<double>& x, double value,
                                                 bool tinyCosts = false);

// A branch and bound over the integer columns whose every node LP is settled by its
// duals (lp_claim.h), started from the solved relaxation `root` (left as it is), with the
// search's point `x` of objective `value` as incumbent (empty: none). It ends within
// `nodes` nodes and `seconds`.
struct SettledSearch {
  bool finished = false;  // every node settled: `best` is the optimum, when there is one
  bool improved = false;  // `best` is a point better than the incumbent
  std::vector<double> best;
  double value = 0.0;  // best's objective
  double bound = 0.0;  // the bound proven, in the model's sense
  long nodes = 0, iterations = 0;  // the search's work
};
QORDA_INTERNAL SettledSearch searchSettled(const ClpSimplex& root, const LpArrays& a,
                                           const std::vector<char>& integer, const std::vector<double>& x,
                                           double value, long nodes, double seconds);

}  // namespace qorda
