// The proven bound of a semidefinite optimum's claim: taken from the multipliers that
// proved the claim and stored as the objective's bound of the solve.
#include "sdp_claim_bound.h"

#include <algorithm>
#include <cmath>

namespace qorda {

double objectiveAt(const RowParts& f, const std::vector<double>& x) {
  long double v = f.constant;
  for (size_t k = 0; k < f.cols.size(); ++k) v += static_cast<long double>(f.coefs[k]) * x[f.cols[k]];
  for (const QTerm& q : f.quad) v += static_cast<long double>(q.coef) * x[q.a] * x[q.b];
  return static_cast<double>(v);
}

double claimBound(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                  const std::vector<double>& up) {
  double bound = 0.0;
  if (!provenSdpBound(m, pricing, lo, up, bound) || pricing.x.size() != static_cast<size_t>(m.nVars))
    return std::nan("");
  const double f = m.objSense * objectiveAt(m.objective, pricing.x);
  const double below = boundBelowClaim(m, pricing, lo, up, f);
  if (std::isfinite(below)) bound = std::max(bound, below);
  return std::isfinite(bound) ? bound : std::nan("");
}

void storeClaimBound(Model& m, const NlpOutcome& o) {
  if (o.rc != QORDA_OK || o.status != QORDA_STATUS_OPTIMAL || !std::isfinite(o.bound)) return;
  m.sol.haveGopBound = true;
  m.sol.gopBound = m.objSense * o.bound;
}

}  // namespace qorda
