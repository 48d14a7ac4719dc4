// A model whose objective is one column T that a single nonlinear row holds from one
// side (MIN = T with g(x) <= T): its local solve runs first on g itself, T set aside,
// and then on the model from the point reached with T at g's value there. Internal to
// libqorda.
#ifndef QORDA_NLP_LEVEL_ROW_H
#define QORDA_NLP_LEVEL_ROW_H

#include <vector>

#include "store.h"

namespace qorda {

// The row and the column of such a model: the row's linear coefficient of T, and the
// sense in which the row's value (T at 0) is to be driven so that T goes the way the
// objective wants it.
struct LevelRow {
  int row = -1;
  int col = -1;
  double coef = 0.0;
  int sense = 1;
};

// Whether m within [lo, up] is such a model: the objective is c T alone; T is a
// continuous column in no other row, read linearly by row i (a '<=' or '>=' row that
// reads other columns beneath a nonlinear function), which bounds T on the side the
// objective pushes it to, while T's box is open on the other side, so that every x
// meets the row with T large (or small) enough.
QORDA_INTERNAL bool levelRowOf(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                               LevelRow& level);

// The row's value over x as the objective, minimised in the sense level.sense, while
// it lives: the row is free and the objective's list stands in its place. The model's
// lists and parts come back after.
class LevelRowAsObjective {
 public:
  LevelRowAsObjective(Model& m, const LevelRow& level);
  ~LevelRowAsObjective();
  LevelRowAsObjective(const LevelRowAsObjective&) = delete;
  LevelRowAsObjective& operator=(const LevelRowAsObjective&) = delete;

 private:
  void swap();
  Model& m_;
  LevelRow level_;
  char type_;
  int sense_;
};

// T's value at x that meets the row exactly (x[T] is ignored), held within [lo, up];
// false where the row has no value at x.
QORDA_INTERNAL bool levelValue(const Model& m, const LevelRow& level, const std::vector<double>& x,
                               const std::vector<double>& lo, const std::vector<double>& up, double& t);

}  // namespace qorda

#endif
