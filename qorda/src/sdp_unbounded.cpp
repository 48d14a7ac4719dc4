// Continuous semidefinite models proven unbounded by a ray read from the data and a
// point of the model checked in its own units.
#include "sdp_unbounded.h"

#include <utility>

#include "objective_aside.h"
#include "sdp.h"
#include "sdp_budget.h"
#include "sdp_build.h"
#include "sdp_ray.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

// A point's rows and matrices must hold to this share of their own sizes.
constexpr double kHeldShare = 1e-6;

bool holds(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes) {
  return x.size() == static_cast<size_t>(m.nVars) && relativeViolation(m, x, sizes) <= kHeldShare;
}

}  // namespace

void unboundedByDataRay(Model& m, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_NUMERIC || iterationsSpent(m)) return;
  std::vector<double> step;
  if (!dataRay(m, step)) return;
  const std::vector<double> sizes = columnSizes(m, m.lower, m.upper);
  int spent = out.iterations;
  std::vector<double> x;
  if (out.feasible && holds(m, out.x, sizes)) {
    x = out.x;
  } else {
    NlpOutcome point;
    {
      ObjectiveAside aside(m);
      solveSdpRelaxation(m, m.lower, m.upper, point);
    }
    spent += point.iterations;
    const bool answered = point.rc == QORDA_OK || point.rc == QORDA_ERR_NUMERIC;
    if (!answered || !holds(m, point.x, sizes)) {
      out.iterations = spent;
      return;
    }
    x = std::move(point.x);
  }
  pointAnswer(m, std::move(x), out);
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_UNBOUNDED;
  out.feasible = false;
  out.iterations = spent;
}

}  // namespace qorda
