// Whether a convex quadratic model's valley is flat only to the rounding of its numbers
// (see flat_rounding.h). Two squares proportional but for one unit in the last place of
// a coefficient (4.9999999999999996e-06 beside 3e-06 + 2e-06) leave a direction along
// which the model rises 1.8e-14 a unit and curves back only near 1e28: the Lagrangian
// bound, its slopes along the valley passing as rounding, printed a maximum of -28.33
// that points along the valley beat, and a run that went 1.5e12 down such a valley
// ended "Feasible" without a word.
#include "flat_rounding.h"

#include "nlp_flat.h"

namespace qorda {

namespace {

// The exact search's reach: models with more columns are not searched.
constexpr int kMaxColumns = 60;

}  // namespace

bool onRoundingRay(const Model& m, const std::vector<double>& base) {
  if (m.convexity != 1 || !modelQuadratic(m) || m.nVars > kMaxColumns || integerCount(m) > 0 ||
      hasSetsOrSemicontinuous(m) || base.size() != static_cast<std::size_t>(m.nVars))
    return false;
  std::vector<double> d;
  return roundingRay(m, base, d);
}

}  // namespace qorda
