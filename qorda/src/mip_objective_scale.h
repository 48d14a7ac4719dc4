// The objective of a linear integer search brought to a size its solvers' tolerances
// fit, and its answer mapped back to the model's units (mip_objective_scale.cpp).
#pragma once

#include "store.h"

namespace qorda {

// The power of two the objective of `m` is searched at: 1 when its largest linear
// coefficient already lies within the sizes Clp's and Cbc's absolute tolerances suit,
// else the one that brings that coefficient within [1, 2). Multiplying by a power of two
// rounds nothing, so the scaled model holds the same numbers in other units.
QORDA_INTERNAL double objectiveSearchScale(const Model& m);

// The same for an objective too large for Clp (largest coefficient past 1e8), 1 for any
// other: the LPs scale only such objectives, their duals then mapped back.
QORDA_INTERNAL double largeObjectiveScale(const Model& m);

// The numbers of a linear model checked as the linear solvers get them (checkSolverNumbers),
// its objective at largeObjectiveScale: an objective of 1.7E15 per unit is solved.
QORDA_INTERNAL int checkLinearSolverNumbers(Model& m);

// While alive, the model's objective (its coefficients and constant) and the parameters
// in its units (absolute gap, hurdle) are at `factor` times their values, and the
// callbacks see the progress and incumbents in the model's units. restore() puts the
// model back and maps the search's answer (objective, bound, progress) back to the
// model's units; the destructor restores a model not yet restored.
class QORDA_INTERNAL ScaledObjective {
 public:
  ScaledObjective(Model& m, double factor);
  ~ScaledObjective();
  ScaledObjective(const ScaledObjective&) = delete;
  ScaledObjective& operator=(const ScaledObjective&) = delete;
  void restore();

  // The callbacks' side: a value of the search in the model's units (infinite values
  // and the library's "none" stay as they are).
  double inModelUnits(double v) const;
  Model& model() { return *m_; }
  const Callbacks& outer() const { return outer_; }

 private:
  Model* m_;
  double factor_;
  bool active_ = false;
  RowParts objective_;
  ParamMap params_;
  Callbacks outer_;
};

}  // namespace qorda
