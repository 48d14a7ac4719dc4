// The objective of a linear integer search at a size its solvers' tolerances fit. Clp
// takes a reduced cost within 1e-7 for zero, Cbc prunes a node within 1e-5 of its
// incumbent and our own claims allow 1e-7 at the least: whole objectives of 1e-10 per
// unit were "optimal" at 0 (MIN = -1E-10 X, X <= 3.5 whole: -3E-10 at X = 3), and a
// 12-item knapsack of values 1e-8 was "optimal" 6.7% below its optimum with a bound to
// match. Scaled by a power of two (no coefficient rounds) the same tolerances count
// relative to the objective's own size; the answer is mapped back to the model's units.
// An objective past the solvers' limit (1e15) is brought below it the same way, for the
// LPs too, where it was refused.
#include "mip_objective_scale.h"

#include <algorithm>
#include <cmath>

namespace qorda {
namespace {

// The largest linear coefficient the search takes as it is below 1: from 1 on a reduced
// cost of 1e-7 is a share of the costs. Scaling up loses nothing: every coefficient grows.
constexpr double kLeastFit = 1.0;
// An objective whose largest coefficient reaches the solvers' limit (kNumberLimit, 1e15)
// is brought within [2^39, 2^40), about 1e12, which Clp solves: no nearer to 1, since
// scaling down sinks the objective's small coefficients below Clp's tolerances (costs
// 1.5E9 and -1E-6 over a range of 1e6 at 2^-30 lost the -1 of the second).
constexpr int kLargeExponent = 39;
// Values at or past this are the library's "none" (no incumbent, no bound).
constexpr double kNone = 1e30;

// The progress callback the search calls: the outer one sees the progress in the
// model's units for the length of the call.
int progressInModelUnits(KXmodel, int location, void* data) {
  auto* scale = static_cast<ScaledObjective*>(data);
  Model& m = scale->model();
  const Callbacks& outer = scale->outer();
  if (!outer.progress) return 0;
  Progress& p = m.progress;
  const Progress kept = p;
  p.objective = scale->inModelUnits(p.objective);
  p.best = scale->inModelUnits(p.best);
  p.bound = scale->inModelUnits(p.bound);
  const int rc = outer.progress(m.self, location, outer.progressData);
  p.objective = kept.objective;
  p.best = kept.best;
  p.bound = kept.bound;
  return rc;
}

// The incumbent callback: its objective in the model's units.
int incumbentInModelUnits(KXmodel, void* data, double objective, double* x) {
  auto* scale = static_cast<ScaledObjective*>(data);
  const Callbacks& outer = scale->outer();
  if (!outer.mip) return 0;
  return outer.mip(scale->model().self, outer.mipData, scale->inModelUnits(objective), x);
}

double largestObjectiveCoef(const Model& m) {
  double largest = 0.0;
  for (const double c : m.objective.coefs)
    if (std::isfinite(c)) largest = std::max(largest, std::fabs(c));
  return largest;
}

}  // namespace

double objectiveSearchScale(const Model& m) {
  const double largest = largestObjectiveCoef(m);
  if (largest > 0.0 && largest < kLeastFit) return powerOfTwoScale(largest, m.objective.constant, 0);
  return largeObjectiveScale(m);
}

double powerOfTwoScale(double size, double constant, int exponent) {
  const double factor = std::ldexp(1.0, exponent - std::ilogb(size));
  return std::isfinite(constant * factor) ? factor : 1.0;
}

void scaleObjectiveParams(ParamMap& params, double factor) {
  for (const int id : {QORDA_PAR_MIP_ABSGAP, QORDA_PAR_MIP_HURDLE}) {
    const auto it = params.find(id);
    if (it != params.end() && !it->second.isInt) it->second.d *= factor;
  }
}

double largeObjectiveScale(const Model& m) {
  const double largest = largestObjectiveCoef(m);
  return largest >= kNumberLimit ? powerOfTwoScale(largest, m.objective.constant, kLargeExponent) : 1.0;
}

int checkLinearSolverNumbers(Model& m) {
  const double factor = largeObjectiveScale(m);
  if (factor == 1.0) return checkSolverNumbers(m);
  const RowParts kept = m.objective;
  for (double& c : m.objective.coefs) c *= factor;
  m.objective.constant *= factor;
  const int rc = checkSolverNumbers(m);
  m.objective = kept;
  return rc;
}

ScaledObjective::ScaledObjective(Model& m, double factor) : m_(&m), factor_(factor) {
  if (factor == 1.0) return;
  active_ = true;
  objective_ = m.objective;
  params_ = m.params;
  outer_ = m.cb;
  for (double& c : m.objective.coefs) c *= factor;
  m.objective.constant *= factor;
  scaleObjectiveParams(m.params, factor);
  if (outer_.progress) {
    m.cb.progress = progressInModelUnits;
    m.cb.progressData = this;
  }
  if (outer_.mip) {
    m.cb.mip = incumbentInModelUnits;
    m.cb.mipData = this;
  }
}

ScaledObjective::~ScaledObjective() { restore(); }

double ScaledObjective::inModelUnits(double v) const {
  if (!std::isfinite(v) || std::fabs(v) >= kNone) return v;
  return v / factor_;
}

void ScaledObjective::restore() {
  if (!active_) return;
  active_ = false;
  Model& m = *m_;
  m.objective = std::move(objective_);
  m.params = std::move(params_);
  m.cb = outer_;
  Solution& s = m.sol;
  s.mipObjective = inModelUnits(s.mipObjective);
  s.mipBound = inModelUnits(s.mipBound);
  Progress& p = m.progress;
  p.objective = inModelUnits(p.objective);
  p.best = inModelUnits(p.best);
  p.bound = inModelUnits(p.bound);
}

}  // namespace qorda
