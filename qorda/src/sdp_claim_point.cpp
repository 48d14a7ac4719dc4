// A run's claim taken at its point repaired in the model's units. A run stops with its
// equality rows and its box held to its tolerance in scaled units: a portfolio's weight
// at -4.9e-9 beside a return row written as an equality, and its variance 3.4e-7 below
// the optimum, under a bound 3e-8 below it. Its own point then lies below its bound by
// more than a claim allows and proves nothing; the repaired point (weights in their box,
// the rows held by a step in their null space, the border set from them, the corner
// raised onto the cone) lies on the feasible side, and is claimed when the bound its
// multipliers prove there is within the claim's share of it.
#include "sdp_claim_point.h"

#include "sdp_polish.h"
#include "sdp_pool.h"

namespace qorda {

bool claimAtRepairedPoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                          const std::vector<double>& sizes, SdpPricing& pricing, NlpOutcome& out) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (out.x.size() != n || pricing.x.size() != n || lo.size() != n || up.size() != n || sizes.size() != n)
    return false;
  std::vector<double> x = out.x;
  if (!holdsOrRepaired(m, lo, up, sizes, true, x) || x == out.x) return false;
  const SdpPricing at = pricingAtPoint(m, pricing, x);
  if (!optimumPriced(m, at, sizes) || !claimMeetsBound(m, at, lo, up, sizes)) return false;
  out.x = std::move(x);
  refreshPoint(m, out);
  pricing = at;
  return true;
}

}  // namespace qorda
