// A bound kept at or below the point it is reported with. The tests that close a claim
// allow the bound the rounding of the objective's terms on either side of the point: a
// convex least squares whose objective was written times 1E13 was "Global optimal" at 0
// with a bound of 0.078 (its terms reach 1e13, its optimum is 1.6E-14), a bound above
// the answer's own value on a minimisation, which no point of the model can have.
#include "bound_at_point.h"

#include <cmath>

namespace qorda {

void keepBoundAtPoint(const Model& m, const NlpOutcome& o, double& bound, bool found) {
  if (!found || !o.feasible || !std::isfinite(o.objective)) return;
  const double f = m.objSense * o.objective;
  if (bound > f) bound = f;
}

}  // namespace qorda
