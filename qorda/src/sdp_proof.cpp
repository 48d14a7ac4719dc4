// The semidefinite solver's claims of infeasibility and unboundedness checked against
// the problem it was given (min c'x subject to sum F_k x_k - F_0 psd) before a status
// says so: a dual matrix Y psd with F_k.Y = 0 and F_0.Y > 0 proves that no x exists; a
// feasible x together with a direction d, c'd < 0 and sum F_k d_k psd, proves that c'x
// has no lower bound. Each holds up to a tolerance relative to the certificate's size
// (a ray's blocks each against the sizes of their own terms).
// Also the normalised problems whose answers are such certificates.
#include <algorithm>
#include <cmath>

#include "sdp_build.h"

namespace qorda {
namespace {

// How far a normalised certificate may miss: F_k.Y against F_0.Y = 1 (so that a point
// would need entries of about 1e6 to escape it), and the eigenvalues of sum F_k d_k
// against the problem's largest entry and, more loosely, against the sizes of each
// block's own terms (a scaled coefficient of 2.8e6 elsewhere once passed a direction
// 0.5 outside a block as a ray).
// An interior-point run stops on its own growth
// test, and its certificates, which lie on the cone's boundary, are no closer.
constexpr double kCertificate = 1e-6;
constexpr double kRay = 1e-6;
constexpr double kBend = 1e-3;
// How far a ray's block may miss the cone against the sizes of its own terms, beside
// the test against the problem's largest entry: loose, since terms near 0 carry the
// solver's rounding (at 1e-3 the rays of unbounded integer relaxations were lost),
// while the one that a large entry elsewhere excused missed by the whole of its terms
// (a bound broken).
constexpr double kOwnTerms = 1e-1;
constexpr double kPlaceFloor = 1e-4;

// F_k.Y for k = 0 .. nVars (entries hold the upper triangle: off the diagonal twice).
std::vector<double> tracesWith(const SdpProblem& p, const SdpResult& r) {
  std::vector<double> t(p.nVars + 1, 0.0);
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    const std::vector<double>& y = r.y[l];
    for (const SdpEntry& e : b.entries) {
      const double v = b.diagonal ? y[e.i - 1]
                                  : y[static_cast<size_t>(e.i - 1) * b.size + (e.j - 1)];
      t[e.var] += (e.i == e.j ? 1.0 : 2.0) * e.value * v;
    }
  }
  return t;
}

double smallestOfBlock(const SdpBlock& b, const std::vector<double>& a) {
  if (b.diagonal) return *std::min_element(a.begin(), a.end());
  return smallestEigenvalue(b.size, a);
}

bool shapesMatch(const SdpProblem& p, const SdpResult& r) {
  if (r.y.size() != p.blocks.size() || static_cast<int>(r.x.size()) != p.nVars) return false;
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const size_t n = p.blocks[l].size;
    if (r.y[l].size() != (p.blocks[l].diagonal ? n : n * n)) return false;
  }
  return true;
}

// The block matrices of sum F_k d_k, without F_0.
std::vector<std::vector<double>> directionBlocks(const SdpProblem& p,
                                                 const std::vector<double>& d) {
  std::vector<std::vector<double>> m(p.blocks.size());
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    const size_t n = b.size;
    m[l].assign(b.diagonal ? n : n * n, 0.0);
    for (const SdpEntry& e : b.entries) {
      if (e.var == 0) continue;
      const double v = e.value * d[e.var - 1];
      if (b.diagonal) {
        m[l][e.i - 1] += v;
      } else {
        m[l][(e.i - 1) * n + (e.j - 1)] += v;
        if (e.i != e.j) m[l][(e.j - 1) * n + (e.i - 1)] += v;
      }
    }
  }
  return m;
}

double largestEntry(const SdpProblem& p) {
  double most = 0.0;
  for (const SdpBlock& b : p.blocks)
    for (const SdpEntry& e : b.entries)
      if (e.var > 0) most = std::max(most, std::fabs(e.value));
  return most;
}

// The sizes of the terms of sum F_k d_k (d at most 1), per entry of each block: sum
// |F_k d_k|, and at least kPlaceFloor of sum |F_k|, so that the solver's rounding in a
// part of d that is 0 (1e-9 beside terms of 1e-9) is no miss.
std::vector<std::vector<double>> termSizes(const SdpProblem& p, const std::vector<double>& d) {
  std::vector<double> a(d.size()), ones(d.size(), 1.0);
  for (size_t k = 0; k < d.size(); ++k) a[k] = std::fabs(d[k]);
  SdpProblem q = p;
  for (SdpBlock& b : q.blocks)
    for (SdpEntry& e : b.entries) e.value = std::fabs(e.value);
  std::vector<std::vector<double>> sizes = directionBlocks(q, a);
  const std::vector<std::vector<double>> coefs = directionBlocks(q, ones);
  for (size_t l = 0; l < sizes.size(); ++l)
    for (size_t i = 0; i < sizes[l].size(); ++i)
      sizes[l][i] = std::max(sizes[l][i], kPlaceFloor * coefs[l][i]);
  return sizes;
}

// How far a block of sum F_k d_k lies below the cone against the sizes of its own
// terms: a diagonal place's value over its terms' size, a dense block's least
// eigenvalue once scaled to its terms' diagonal (a place without terms taking the
// largest of its row's). A large entry elsewhere in the problem excuses no place.
double relativeLeast(const SdpBlock& b, const std::vector<double>& m,
                     const std::vector<double>& size) {
  double least = 0.0;
  if (b.diagonal) {
    for (size_t i = 0; i < m.size(); ++i)
      if (m[i] < 0.0) least = std::min(least, size[i] > 0.0 ? m[i] / size[i] : -INFINITY);
    return least;
  }
  const size_t n = b.size;
  std::vector<double> r(n, 1.0);
  for (size_t i = 0; i < n; ++i) {
    double s = size[i * n + i];
    if (!(s > 0.0))
      for (size_t j = 0; j < n; ++j) s = std::max(s, size[i * n + j]);
    if (s > 0.0) r[i] = 1.0 / std::sqrt(s);
  }
  std::vector<double> a = m;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) a[i * n + j] *= r[i] * r[j];
  return std::min(0.0, smallestEigenvalue(b.size, std::move(a)));
}

// The bounds of a variable that diagonal entries of it alone give (a x_k >= b).
struct Interval {
  double lo = -INFINITY, up = INFINITY;
  bool bounded() const { return std::isfinite(lo) && std::isfinite(up); }
};

std::vector<Interval> boundsOf(const SdpProblem& p) {
  std::vector<Interval> box(p.nVars + 1);
  for (const SdpBlock& b : p.blocks) {
    if (!b.diagonal) continue;
    // Per diagonal place: its one variable (-1 when several), coefficient and constant.
    std::vector<int> var(b.size + 1, 0);
    std::vector<double> coef(b.size + 1, 0.0), constant(b.size + 1, 0.0);
    for (const SdpEntry& e : b.entries) {
      if (e.var == 0) {
        constant[e.i] = e.value;
      } else {
        var[e.i] = var[e.i] == 0 ? e.var : -1;
        coef[e.i] = e.value;
      }
    }
    for (int i = 1; i <= b.size; ++i) {
      if (var[i] <= 0 || coef[i] == 0.0) continue;
      const double v = constant[i] / coef[i];
      Interval& x = box[var[i]];
      if (coef[i] > 0.0)
        x.lo = std::max(x.lo, v);
      else
        x.up = std::min(x.up, v);
    }
  }
  return box;
}

}  // namespace

// The search for a certificate that the x problem has no point, normalised so that
// the run has an answer: min trace Y subject to F_k.Y = 0, F_0.Y = 1, Y psd, whose x
// problem (min x' subject to sum F_k x_k + F_0 x' + I psd) has the interior point 0.
SdpProblem emptinessProblem(const SdpProblem& p) {
  SdpProblem q = p;
  const int normal = p.nVars + 1;
  q.nVars = normal;
  q.c.assign(normal, 0.0);
  q.c.back() = 1.0;
  for (SdpBlock& b : q.blocks) {
    for (SdpEntry& e : b.entries)
      if (e.var == 0) e.var = normal;
    for (int i = 1; i <= b.size; ++i) b.entries.push_back({0, i, i, -1.0});
    mergeEntries(b);
  }
  return q;
}

// The search for a ray of the x problem, bounded so that the run has an answer:
// min c'd subject to sum F_k d_k psd and -1 <= d_k <= 1 (a diagonal block more).
SdpProblem rayProblem(const SdpProblem& p) {
  SdpProblem q = p;
  for (SdpBlock& b : q.blocks)
    std::erase_if(b.entries, [](const SdpEntry& e) { return e.var == 0; });
  SdpBlock box;
  box.diagonal = true;
  box.size = 2 * p.nVars;
  for (int k = 1; k <= p.nVars; ++k) {
    box.entries.push_back({k, 2 * k - 1, 2 * k - 1, 1.0});
    box.entries.push_back({0, 2 * k - 1, 2 * k - 1, -1.0});
    box.entries.push_back({k, 2 * k, 2 * k, -1.0});
    box.entries.push_back({0, 2 * k, 2 * k, -1.0});
  }
  mergeEntries(box);
  q.blocks.push_back(std::move(box));
  return q;
}

bool provesInfeasible(const SdpProblem& p, const SdpResult& r) {
  if (!shapesMatch(p, r)) return false;
  const std::vector<double> t = tracesWith(p, r);
  // Every point has sum t_k x_k >= t_0. A variable with both bounds adds at most its
  // worst t_k x_k in its box; what is left must still be positive, and a variable
  // without both may then miss 0 only by the tolerance of it.
  const std::vector<Interval> box = boundsOf(p);
  double scale = t[0];
  for (int k = 1; k <= p.nVars; ++k)
    if (box[k].bounded()) scale -= std::max(t[k] * box[k].lo, t[k] * box[k].up);
  if (!(scale > 0.0) || !std::isfinite(scale)) return false;
  for (int k = 1; k <= p.nVars; ++k)
    if (!box[k].bounded() && !(std::fabs(t[k]) <= kCertificate * scale)) return false;
  // What those near-zero products add at the run's own point must stay below the
  // margin too: points far out escape a small t_k (X21 <= -53053 with X11 = 1 and X22
  // free was "proven" empty by t_k of 1e-8 against a point of X22 = 2.7e13).
  double far = 0.0;
  for (int k = 1; k <= p.nVars; ++k)
    if (!box[k].bounded()) far += std::fabs(t[k] * r.x[k - 1]);
  if (!(far <= 0.5 * scale)) return false;
  for (size_t l = 0; l < p.blocks.size(); ++l)
    if (!(smallestOfBlock(p.blocks[l], r.y[l]) >= -kCertificate * scale)) return false;
  return true;
}

bool provesRay(const SdpProblem& p, const SdpResult& r) {
  if (!shapesMatch(p, r)) return false;
  double size = 0.0;
  for (double v : r.x) size = std::max(size, std::fabs(v));
  if (!(size > 0.0) || !std::isfinite(size)) return false;
  std::vector<double> d(p.nVars);
  double cost = 0.0, costSize = 0.0;
  for (int k = 0; k < p.nVars; ++k) {
    d[k] = r.x[k] / size;
    cost += p.c[k] * d[k];
    costSize = std::max(costSize, std::fabs(p.c[k]));
  }
  if (!(cost < -kRay * costSize)) return false;
  // A cone missed by e lets a direction bend round a curved boundary by about sqrt(e)
  // (X21 = -sqrt(e) with X11 = e, X22 = 1 in a 2 x 2 matrix): the miss must also lie
  // well below the square of the fall, as it does for a straight ray computed to the
  // solver's precision.
  const double entries = std::max(1.0, largestEntry(p));
  const double fall = -cost / costSize;
  const double tolerance = std::min(kRay, kBend * fall * fall);
  const auto m = directionBlocks(p, d);
  const auto sizes = termSizes(p, d);
  for (size_t l = 0; l < p.blocks.size(); ++l)
    if (!(smallestOfBlock(p.blocks[l], m[l]) >= -tolerance * entries) ||
        !(relativeLeast(p.blocks[l], m[l], sizes[l]) >= -kOwnTerms))
      return false;
  return true;
}

}  // namespace qorda
