// The objective of a linear integer search brought to a size its solvers' tolerances
// fit, and its answer mapped back to the model's units (mip_objective_scale.cpp).
#pragma once

#include "store.h"

namespace qorda {

// The power of two the objective of `m` is searched at: the one that brings its largest
// linear coefficient within [1, 2) when it lies below 1 (Clp's and Cbc's absolute
// tolerances then count relative to the costs), largeObjectiveScale past the solvers'
// limit, else 1. Multiplying by a power of two rounds nothing, so the scaled model holds
// the same numbers in other units.
QORDA_INTERNAL double objectiveSearchScale(const Model& m);

// The power of two that brings `size` within [2^exponent, 2^(exponent + 1)); 1 when an
// objective constant of `constant` would not stay a finite number at the new size.
QORDA_INTERNAL double powerOfTwoScale(double size, double constant, int exponent);

// The parameters in the objective's units (absolute gap, hurdle), where set, at `factor`
// times their values.
QORDA_INTERNAL void scaleObjectiveParams(ParamMap& params, double factor);

// For an objective whose largest coefficient reaches the solvers' limit (1e15, which they
// once refused), the power of two that brings it to about 1e12; 1 for any other. The LPs
// scale only such objectives, their duals and cost ranges then mapped back.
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
