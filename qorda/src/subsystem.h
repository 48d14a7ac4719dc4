// Feasibility of parts of a linear or integer linear model, under a budget of
// iterations, seconds and the progress callback: the building block of the searches
// for irreducible infeasible and unbounded sets. Internal to libqorda.
#ifndef QORDA_SUBSYSTEM_H
#define QORDA_SUBSYSTEM_H

#include <chrono>
#include <memory>
#include <vector>

#include "coin_glue.h"

class ClpSimplex;

namespace qorda {

// The limits of one search (parameters 1558 iterations and 1559 seconds, -1 none) and
// the stop request of the progress callback. Every solve of the search draws on it.
class QORDA_INTERNAL Budget {
 public:
  explicit Budget(Model& m);
  // False once a limit is reached or the callback asked to stop; code() then says why.
  bool left();
  // Called from inside a solve: false when the solve must stop.
  bool tick();
  void spend(double iterations) { used_ += iterations; }
  // A solver stopped on a limit of its own: the search ends with that code.
  void stopWith(int code) {
    if (code_ == QORDA_OK) code_ = code;
  }
  int code() const { return code_; }
  // A test that a node limit left open counted as feasible (its member was kept): the
  // set found is still infeasible, but not proven irreducible.
  void markUnsettled() { ++unsettled_; }
  // How many tests so far were left open so.
  int unsettled() const { return unsettled_; }
  int iterationsLeft() const;
  double secondsLeft() const;

 private:
  SolveRun run_;
  double iterLimit_;
  double secLimit_;
  double used_ = 0.0;
  int code_ = QORDA_OK;
  int unsettled_ = 0;
  std::chrono::steady_clock::time_point start_;
};

// A part of the model: the rows taken and, for every column, whether its lower and
// upper bounds are taken (an absent bound is infinite). Integrality is kept when the
// oracle is integer.
struct Part {
  std::vector<int> rows;
  std::vector<char> lowerOn, upperOn;
};

enum class Answer { Feasible, Infeasible, Stopped };

// A part as arrays for Clp or Cbc: only the columns that its rows use, then one column
// per way an elastic row can be violated.
struct PartArrays {
  CoinPackedMatrix matrix;
  std::vector<double> collb, colub, obj, rowlb, rowub;
  std::vector<int> cols;         // model column of each structural column
  std::vector<int> elasticRows;  // model row of each elastic column
};

// Whether the part has an integral point, by branch and bound within the budget (in
// libqorda's integer module, subsystem_integers.cpp).
Answer solvePartIntegers(const Model& m, const PartArrays& pa, Budget& budget);

class Oracle {
 public:
  Oracle(const Model& m, const LpArrays& a, bool integer, Budget& budget)
      : m_(m), a_(a), integer_(integer), budget_(budget) {}
  // Whether the part has a point (integral in the integer columns when integer).
  Answer feasible(const Part& p);
  // The elastic form of a part: the rows of `elastic` get a nonnegative violation column
  // each way they can be violated, and the sum of the violations is minimised. Stopped,
  // Infeasible (the other rows and the bounds alone have no point), or Feasible with the
  // elastic rows whose violation is positive in `violated` (empty: no violation).
  Answer elastic(const Part& p, const std::vector<int>& elastic, std::vector<int>& violated);
  bool integer() const { return integer_; }

 private:
  const Model& m_;
  const LpArrays& a_;
  bool integer_;
  Budget& budget_;
  Answer solveLp(ClpSimplex& lp);
};

// Solves lp as it stands within the budget: Feasible when Clp ends optimal (or unsure),
// Infeasible when it proves there is no point, Stopped on a limit or a stop request.
Answer solveWithin(ClpSimplex& lp, Budget& budget);

// The whole model as a part: every row that is not free and every bound.
Part wholeModel(const Model& m);

}  // namespace qorda

#endif
