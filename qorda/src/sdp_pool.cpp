// Claims of a semidefinite relaxation pooled over its runs: the best bounds the runs'
// multipliers prove, met by the points the runs ended at.
#include "sdp_pool.h"

#include <algorithm>
#include <cmath>

#include "sdp_claim_bound.h"
#include "sdp_polish.h"

namespace qorda {
namespace {

// The bounds kept: the best few, each tried against every point (a bound's test of a
// point costs an eigenvalue per matrix and a bound over the box).
constexpr size_t kKeptBounds = 2;
// The points kept, the first runs' first.
constexpr size_t kKeptPoints = 8;

}  // namespace

void SdpPool::offerBound(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                         const std::vector<double>& up, const std::vector<double>& sizes) {
  if (pricing.x.size() != static_cast<size_t>(m.nVars)) return;
  double value = 0.0;
  if (!provenSdpBound(m, pricing, lo, up, value) || !std::isfinite(value)) return;
  if (bounds_.size() >= kKeptBounds && !(value > bounds_.back().value)) return;
  bounds_.push_back(Bound{value, pricing, sizes});
  std::sort(bounds_.begin(), bounds_.end(),
            [](const Bound& a, const Bound& b) { return a.value > b.value; });
  if (bounds_.size() > kKeptBounds) bounds_.pop_back();
}

void SdpPool::offerPoint(const NlpOutcome& o) {
  if (!o.feasible || o.x.empty()) return;
  for (const NlpOutcome& p : points_)
    if (p.x == o.x) return;
  if (points_.size() < kKeptPoints) points_.push_back(o);
}

bool SdpPool::claim(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    NlpOutcome& out) const {
  const size_t n = static_cast<size_t>(m.nVars);
  NlpOutcome best;
  for (const Bound& b : bounds_) {
    if (b.sizes.size() != n) continue;
    for (const NlpOutcome& p : points_) {
      if (p.x.size() != n || (!best.x.empty() && p.infeas >= best.infeas)) continue;
      const SdpPricing at = pricingAtPoint(m, b.pricing, p.x);
      if (!optimumPriced(m, at, b.sizes) || !claimMeetsBound(m, at, lo, up, b.sizes)) continue;
      NlpOutcome claimed = p;
      claimed.rc = QORDA_OK;
      claimed.status = QORDA_STATUS_OPTIMAL;
      claimed.feasible = true;
      claimed.iterations = out.iterations;
      claimed.bound = claimBound(m, at, lo, up);
      holdClaimAsWritten(m, lo, up, b.sizes, at, claimed);
      if (claimed.rc == QORDA_OK && claimed.status == QORDA_STATUS_OPTIMAL) best = std::move(claimed);
    }
  }
  if (best.x.empty()) return false;
  out = std::move(best);
  return true;
}

bool SdpPool::boundPoint(const Model& m, NlpOutcome& out) const {
  if (bounds_.empty() || !out.feasible) return false;
  const double bound = bounds_.front().value;
  out.bound = bound;
  if (!(m.objSense * out.objective < bound)) return true;
  const NlpOutcome* best = nullptr;
  for (const NlpOutcome& p : points_) {
    const double v = m.objSense * p.objective;
    if (v >= bound && (!best || v < m.objSense * best->objective)) best = &p;
  }
  if (!best) return true;
  const int spent = out.iterations, rc = out.rc, status = out.status;
  out = *best;
  out.iterations = spent;
  out.rc = rc;
  out.status = status;
  out.bound = bound;
  return true;
}

bool boundNearPoint(const Model& m, const NlpOutcome& o) {
  const double value = m.objSense * o.objective;
  return o.feasible && std::isfinite(o.bound) && std::isfinite(value) &&
         std::fabs(value - o.bound) <= std::max(1.0, std::fabs(value));
}

}  // namespace qorda
