// Glue between the model store and the COIN-OR solvers: the linear arrays of a model,
// the log handler that feeds the log callback, and the run state of one solve.
#ifndef QORDA_COIN_GLUE_H
#define QORDA_COIN_GLUE_H

#include <vector>

#include <coin/CoinFinite.hpp>
#include <coin/CoinMessageHandler.hpp>
#include <coin/CoinPackedMatrix.hpp>

#include "store.h"

namespace qorda {

// The model as an LP: column-ordered matrix, bounds, objective without its constant.
struct LpArrays {
  CoinPackedMatrix matrix;
  std::vector<double> collb, colub, obj, rowlb, rowub;
  double offset = 0.0;
};

// Fails with QORDA_ERR_NOT_SUPPORTED when a row or the objective is not linear; with
// quadraticObjective the objective may hold quadratic terms (left out of the arrays).
QORDA_INTERNAL int buildLpArrays(const Model& m, LpArrays& out, bool quadraticObjective = false);

// Feeds every message of a COIN solver to the model's log callback, one line each.
class QORDA_INTERNAL LogHandler : public CoinMessageHandler {
 public:
  explicit LogHandler(Model& m) : model_(&m) { setLogLevel(m.cb.log ? 1 : 0); }
  int print() override;
  CoinMessageHandler* clone() const override { return new LogHandler(*this); }

 private:
  Model* model_;
};

// One solve: its callback location and whether the callback asked to stop.
struct SolveRun {
  Model* model;
  int location;
  bool stopped = false;
  bool incumbentPassed = false;  // an incumbent reached the MIP callback
  double passedObjective = 0.0;  // the objective of the last one

  // Calls the progress callback; true when it asks to stop.
  QORDA_INTERNAL bool tick();
};

QORDA_INTERNAL double secondsLimit(int seconds);  // -1 (none) becomes a very large value
// The integer searches' time limit in wall seconds, fractions kept (a search after a
// branch-and-price that gave up gets what was left of it), or a very large value
// without one.
QORDA_INTERNAL double integerSeconds(const Model& m);

}  // namespace qorda

#endif
