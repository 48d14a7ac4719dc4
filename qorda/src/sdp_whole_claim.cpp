// The test of an integer semidefinite search's claim against its bound, in the
// objective's own units.
#include "sdp_whole_claim.h"

#include <algorithm>
#include <cmath>

#include "sdp_build.h"

namespace qorda {
namespace {

// The rounding of an objective summed in long double, of the size of its terms.
constexpr double kTermRounding = 1e-15;

}  // namespace

double objectiveTermsAt(const RowParts& f, const std::vector<double>& x) {
  double t = std::fabs(f.constant);
  for (size_t k = 0; k < f.cols.size(); ++k) t += std::fabs(f.coefs[k] * x[static_cast<size_t>(f.cols[k])]);
  for (const QTerm& q : f.quad) t += std::fabs(q.coef * x[static_cast<size_t>(q.a)] * x[static_cast<size_t>(q.b)]);
  return t;
}

bool wholeClaimCloses(const Model& m, const std::vector<double>& x, double value, double bound) {
  if (x.size() != static_cast<size_t>(m.nVars) || !std::isfinite(value) || !std::isfinite(bound)) return false;
  const double terms = objectiveTermsAt(m.objective, x);
  const double share = kClaimShare * std::max({std::fabs(value), std::fabs(bound), 1e-3 * terms});
  return std::fabs(value - bound) <= share + kTermRounding * terms;
}

}  // namespace qorda
