// The nonlinear integer search at an objective of size 1 (1e3 for a large one). Its
// tests are absolute: the
// local solver's stop and feasibility tests, the Lagrangian and tangent bounds' closing
// tests, the gap of 1e-8 at which a node settles, the shares of 1 a claim allows. A lot
// plan with quadratic costs times 1E-12 ended "Feasible" 71% above its optimum with
// nodes its bounds no longer closed; 18 of 60 such plans at 1e-13..1e-10 ended so. The
// search runs on a copy whose objective is the model's times a power of two (no digit
// rounds), so that those tests count relative to the objective's own size, and its
// answer is mapped back to the model's units.
#include "minlp_objective_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "copy_guard.h"
#include "minlp_scale.h"
#include "mip_objective_scale.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

struct ObjectiveScaleCopy {};
using CopyAtScale = CopyGuard<ObjectiveScaleCopy>;

// Objectives whose size lies below this are searched at size 1 (at 1e-6 the search's
// tests still hold; at 1e-10 they failed).
constexpr double kSmallObjective = 1e-3;
// Objectives whose size reaches this are searched at a size within [2^kLargeExponent,
// 2^(kLargeExponent + 1)), about 1e3: semicontinuous squares times 1E10 ended "Feasible"
// at their optimum, its bound 25% below (times 1E8 they were proven). No nearer to 1, so
// that the objective's small terms stay within the local solver's reach.
constexpr double kLargeObjective = 1e9;
constexpr int kLargeExponent = 10;
// Values at or past this stand for none (no incumbent, no bound: 1e30, 1e307).
constexpr double kNoValue = 1e29;

// The search's start: the model's where set, else 0, within the bounds.
std::vector<double> startWithinBounds(const Model& m) {
  std::vector<double> x(static_cast<std::size_t>(m.nVars), 0.0);
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (j < m.start.size() && j < m.startSet.size() && m.startSet[j]) x[j] = m.start[j];
    if (m.lower[j] <= m.upper[j]) x[j] = std::clamp(x[j], m.lower[j], m.upper[j]);
  }
  return x;
}

// The objective's size: its largest linear or quadratic coefficient, and for a general
// nonlinear objective the size of its derivatives at the start too; 0 for none.
double objectiveSize(const Model& m) {
  const RowParts& f = m.objective;
  double size = 0.0;
  for (const double c : f.coefs)
    if (std::isfinite(c)) size = std::max(size, std::fabs(c));
  for (const QTerm& q : f.quad)
    if (std::isfinite(q.coef)) size = std::max(size, std::fabs(q.coef));
  if (f.nonlinear) size = std::max(size, objectiveDerivativeSize(m, m.lower, m.upper, startWithinBounds(m)));
  return std::isfinite(size) ? size : 0.0;
}

// The copy of m whose objective (list, parts and parameters in its units) is `factor`
// times m's.
Model scaledCopy(const Model& m, double factor) {
  Model e = solvableCopy(m);
  const std::vector<int> list(m.code.begin() + m.objBegin, m.code.begin() + m.objBegin + m.objLength);
  e.numbers.push_back(factor);
  e.objBegin = static_cast<int>(e.code.size());
  e.code.insert(e.code.end(), list.begin(), list.end());
  e.code.insert(e.code.end(), {OP_PUSHNUM, static_cast<int>(e.numbers.size() - 1), OP_MULTIPLY});
  e.objLength = static_cast<int>(e.code.size()) - e.objBegin;
  for (double& c : e.objective.coefs) c *= factor;
  for (QTerm& q : e.objective.quad) q.coef *= factor;
  e.objective.constant *= factor;
  scaleObjectiveParams(e.params, factor);
  return e;
}

// A value of the copy's objective in m's units (none stays none).
double inModelUnits(double v, double factor) {
  return std::isfinite(v) && std::fabs(v) < kNoValue ? v / factor : v;
}

// The copy's solution and progress as m's: objective values, bounds and the rates per
// unit of a row's side or a column (duals, reduced costs) divided by the factor.
void mapBack(Model& m, Model& e, double factor) {
  Solution& s = m.sol;
  s = std::move(e.sol);
  s.haveRanges = false;
  for (double* v : {&s.lpObjective, &s.mipObjective, &s.mipBound, &s.gopBound}) *v = inModelUnits(*v, factor);
  for (auto* rates : {&s.y, &s.d, &s.my, &s.md})
    for (double& v : *rates) v = inModelUnits(v, factor);
  m.progress = e.progress;
  for (double* v : {&m.progress.objective, &m.progress.best, &m.progress.bound}) *v = inModelUnits(*v, factor);
  m.errorRow = e.errorRow;
  m.lp.reset();
  m.rangeSource.reset();
}

}  // namespace

double minlpObjectiveScale(const Model& m) {
  if (m.objLength <= 0 || paramDouble(m, kParObjectiveScale, 0.0) > 0.0) return 1.0;
  const double size = objectiveSize(m);
  if (!(size > 0.0) || (size >= kSmallObjective && size < kLargeObjective)) return 1.0;
  return powerOfTwoScale(size, m.objective.constant, size < 1.0 ? 0 : kLargeExponent);
}

bool solveAtObjectiveScale(Model& m, bool proven, int& rc, int& status,
                           const std::function<int(Model&, bool, int&)>& solve) {
  if (CopyAtScale::active() || !m.loaded) return false;
  const double factor = minlpObjectiveScale(m);
  if (factor == 1.0) return false;
  Model e = scaledCopy(m, factor);
  {
    const auto value = [factor](double v) { return inModelUnits(v, factor); };
    const auto point = [](std::vector<double>&) {};
    MappedRelay relay(m, e, value, point, static_cast<std::size_t>(m.nVars));
    CopyAtScale inCopy;
    rc = solve(e, proven, status);
  }
  mapBack(m, e, factor);
  return true;
}

}  // namespace qorda
