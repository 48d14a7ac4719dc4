// Curvature of two branches q t^2 + p |t| + l t + e joined at the ends of an interval of
// t: each branch's own curvature, and the value and slope of both at every finite end.
#include "convex_branches.h"

#include <algorithm>
#include <cmath>

namespace qorda {

namespace {

constexpr int kLinear = 0, kConvexBranch = 1, kConcaveBranch = -1, kUnproven = 2;

// Relative share of their terms' size by which a value or slope of the two branches at an
// end may differ: the rounding of constants computed from the switch (2 c, c^2).
constexpr double kMatchShare = 1e-12;

bool finite(const TBranch& s) {
  return std::isfinite(s.q) && std::isfinite(s.p) && std::isfinite(s.l) && std::isfinite(s.e);
}

// The branch's curvature over all t.
int curveOf(const TBranch& s) {
  if (s.q == 0.0 && s.p == 0.0) return kLinear;
  if (s.q >= 0.0 && s.p >= 0.0) return kConvexBranch;
  if (s.q <= 0.0 && s.p <= 0.0) return kConcaveBranch;
  return kUnproven;
}

int joined(int a, int b) {
  if (a == kLinear) return b;
  if (b == kLinear || a == b) return a;
  return kUnproven;
}

// Whether a and b agree within the share of size.
bool agree(double a, double b, double size) { return a == b || std::fabs(a - b) <= kMatchShare * size; }

// Whether both branches have the same value and slope at t (t != 0 where |t| counts).
bool meetAt(const TBranch& a, const TBranch& b, double t) {
  if (t == 0.0 && (a.p != 0.0 || b.p != 0.0)) return false;
  const double at = std::fabs(t), sign = t > 0.0 ? 1.0 : -1.0;
  const auto value = [&](const TBranch& s) { return s.q * t * t + s.p * at + s.l * t + s.e; };
  const auto valueSize = [&](const TBranch& s) {
    return std::fabs(s.q * t * t) + std::fabs(s.p * at) + std::fabs(s.l * t) + std::fabs(s.e);
  };
  const auto slope = [&](const TBranch& s) { return 2.0 * s.q * t + s.p * sign + s.l; };
  const auto slopeSize = [&](const TBranch& s) { return std::fabs(2.0 * s.q * t) + std::fabs(s.p) + std::fabs(s.l); };
  const double vs = std::max(valueSize(a), valueSize(b)), ss = std::max(slopeSize(a), slopeSize(b));
  if (!std::isfinite(vs) || !std::isfinite(ss)) return false;
  return agree(value(a), value(b), vs) && agree(slope(a), slope(b), ss);
}

}  // namespace

int branchedCurve(const TBranch& inner, const TBranch& outer, double lo, double hi) {
  if (!finite(inner) || !finite(outer) || std::isnan(lo) || std::isnan(hi) || !(lo < hi)) return kUnproven;
  if (std::isinf(lo) && std::isinf(hi)) return kUnproven;
  const int curve = joined(curveOf(inner), curveOf(outer));
  if (curve == kUnproven) return kUnproven;
  for (const double t : {lo, hi})
    if (std::isfinite(t) && !meetAt(inner, outer, t)) return kUnproven;
  return curve;
}

}  // namespace qorda
