// Scaling of a semidefinite problem min c'x subject to sum F_k x_k - F_0 psd to the
// size of its data. SDPA's tests of gap and feasibility are absolute below 1: a model
// whose data are all about 1e-4 would be solved to 1e-3 of its own size. With
// x = t x~, each block's matrix times r and the costs times s, the problem
//   min s t c'x~ subject to r (sum t F_k x~_k - F_0) psd
// has the same points, and its multipliers Y~ give the original's as r Y~ / s.
#include <algorithm>
#include <cmath>

#include "sdp_scale.h"

namespace qorda {
namespace {

constexpr double kLeast = 0x1p-40, kMost = 0x1p40;  // about 1e-12 and 1e12
constexpr double kCostWindow = 0x1p10;
constexpr double kNoise = 0x1p-30;  // about 1e-9

// The power of 2 nearest to v (within the range above).
double powerOf2(double v) {
  if (!(v > 0.0) || !std::isfinite(v)) return 1.0;
  return std::ldexp(1.0, std::clamp(static_cast<int>(std::lround(std::log2(v))), -40, 40));
}

// Per place of a block (one for a dense block, one per entry of a diagonal one), the
// largest coefficient of a variable and the largest constant.
struct Sizes {
  std::vector<double> coef, constant;
};

Sizes sizesOf(const SdpBlock& b) {
  const size_t n = b.diagonal ? b.size : 1;
  Sizes s{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
  for (const SdpEntry& e : b.entries) {
    const size_t at = b.diagonal ? e.i - 1 : 0;
    double& slot = e.var == 0 ? s.constant[at] : s.coef[at];
    slot = std::max(slot, std::fabs(e.value));
  }
  return s;
}

// The variables' size: the geometric mean over the places with both a constant and a
// coefficient of constant / coefficient.
// Ratios below kNoise of the largest are rounding left by the presolve (a bound of
// -1.4e-14 for 0) and are passed over: they would pull the size far below the data.
double variableSize(const std::vector<Sizes>& sizes) {
  double largest = 0.0;
  for (const Sizes& s : sizes)
    for (size_t i = 0; i < s.coef.size(); ++i)
      if (s.coef[i] > 0.0) largest = std::max(largest, s.constant[i] / s.coef[i]);
  double logSum = 0.0;
  int count = 0;
  for (const Sizes& s : sizes)
    for (size_t i = 0; i < s.coef.size(); ++i)
      if (s.coef[i] > 0.0 && s.constant[i] > kNoise * largest * s.coef[i]) {
        logSum += std::log2(s.constant[i] / s.coef[i]);
        ++count;
      }
  return count ? std::clamp(powerOf2(std::exp2(logSum / count)), kLeast, kMost) : 1.0;
}

// A dense block's factors per entry, r_i r_j g: r_i balances the diagonal place i to
// about 1 (D X D is psd when X is), so that the solver's absolute tests hold each
// entry to its own size (a matrix with entries of 1 and 1e-6 had the small ones solved
// to no digit); g then brings the largest entry to about 1. A diagonal place without
// data takes its row's largest entry.
void denseFactors(const SdpBlock& b, double var, std::vector<double>& factor) {
  const size_t n = b.size;
  std::vector<double> diag(n, 0.0), row(n, 0.0);
  for (const SdpEntry& e : b.entries) {
    const double v = std::fabs(e.value) * (e.var == 0 ? 1.0 : var);
    if (e.i == e.j) diag[e.i - 1] = std::max(diag[e.i - 1], v);
    row[e.i - 1] = std::max(row[e.i - 1], v);
    row[e.j - 1] = std::max(row[e.j - 1], v);
  }
  std::vector<double> r(n, 1.0);
  for (size_t i = 0; i < n; ++i) {
    const double d = diag[i] > 0.0 ? diag[i] : row[i];
    if (d > 0.0) r[i] = powerOf2(1.0 / std::sqrt(d));
  }
  double most = 0.0;
  for (const SdpEntry& e : b.entries)
    most = std::max(most, std::fabs(e.value) * (e.var == 0 ? 1.0 : var) * r[e.i - 1] * r[e.j - 1]);
  const double g = most > 0.0 ? powerOf2(1.0 / most) : 1.0;
  factor.assign(n * n, 1.0);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) factor[i * n + j] = g * r[i] * r[j];
}

}  // namespace

SdpScaling scaleProblem(SdpProblem& p) {
  SdpScaling s;
  std::vector<Sizes> sizes;
  for (const SdpBlock& b : p.blocks) sizes.push_back(sizesOf(b));
  s.var = variableSize(sizes);
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    std::vector<double> factor(sizes[l].coef.size(), 1.0);
    for (size_t i = 0; i < factor.size(); ++i) {
      const double most = std::max(sizes[l].coef[i] * s.var, sizes[l].constant[i]);
      factor[i] = most > 0.0 ? powerOf2(1.0 / most) : 1.0;
    }
    SdpBlock& b = p.blocks[l];
    if (!b.diagonal) {
      denseFactors(b, s.var, factor);
      for (SdpEntry& e : b.entries)
        e.value *= factor[static_cast<size_t>(e.i - 1) * b.size + (e.j - 1)] *
                   (e.var == 0 ? 1.0 : s.var);
    } else {
      for (SdpEntry& e : b.entries) e.value *= factor[e.i - 1] * (e.var == 0 ? 1.0 : s.var);
    }
    s.block.push_back(std::move(factor));
  }
  double most = 0.0;
  for (double& c : p.c) most = std::max(most, std::fabs(c *= s.var));
  // Costs below 1 are raised to a largest of 1 (the solver's gap test is absolute
  // below 1), costs past 2^10 lowered to 1 (the solver's start is far from their
  // scale and it stops at once); between, they stay: a lowered objective is solved to
  // fewer of its digits where the solver stalls short of its own test.
  if (most > 0.0 && (most < 1.0 || most > kCostWindow)) s.cost = powerOf2(1.0 / most);
  for (double& c : p.c) c *= s.cost;
  return s;
}

void unscaleResult(const SdpScaling& s, SdpResult& r) {
  for (double& v : r.x) v *= s.var;
  r.primalObjective /= s.cost;
  r.dualObjective /= s.cost;
  for (size_t l = 0; l < r.y.size() && l < s.block.size(); ++l) {
    const std::vector<double>& f = s.block[l];  // per entry, or one for the block
    for (size_t e = 0; e < r.y[l].size(); ++e) {
      const double factor = f.size() == r.y[l].size() ? f[e] : f[0];
      r.y[l][e] *= factor / s.cost;
      if (l < r.xMat.size() && e < r.xMat[l].size()) r.xMat[l][e] /= factor;
    }
  }
}

}  // namespace qorda
