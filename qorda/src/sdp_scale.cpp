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

constexpr int kReach = 40, kWideReach = 100;  // 2^40 is about 1e12, 2^100 1e30
constexpr double kLeast = 0x1p-40, kMost = 0x1p40;
constexpr double kCostWindow = 0x1p10;
constexpr double kNoise = 0x1p-30;  // about 1e-9

// The power of 2 nearest to v, within 2^-down..2^up.
double powerOf2(double v, int down, int up) {
  if (!(v > 0.0) || !std::isfinite(v)) return 1.0;
  return std::ldexp(1.0, std::clamp(static_cast<int>(std::lround(std::log2(v))), -down, up));
}

double powerOf2(double v, int reach = kReach) { return powerOf2(v, reach, reach); }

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
void denseFactors(const SdpBlock& b, const std::vector<double>& var, std::vector<double>& factor) {
  const size_t n = b.size;
  std::vector<double> diag(n, 0.0), row(n, 0.0);
  for (const SdpEntry& e : b.entries) {
    const double v = std::fabs(e.value) * (e.var == 0 ? 1.0 : var[e.var - 1]);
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
    most = std::max(most, std::fabs(e.value) * (e.var == 0 ? 1.0 : var[e.var - 1]) * r[e.i - 1] * r[e.j - 1]);
  const double g = most > 0.0 ? powerOf2(1.0 / most) : 1.0;
  factor.assign(n * n, 1.0);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) factor[i * n + j] = g * r[i] * r[j];
}

// A place that the usual reach leaves this many times larger or smaller than 1 is a row
// or bound far beyond its columns' sizes: it is brought to 1 in full (a cap of 1E15 "to
// be safe" on a column of 1e-6 stayed 909 beside entries of 1, and every run ended
// lost). Nearer ones keep the usual reach (a branch's bound of 2.7e12 on a column sized
// 2^40 left at 4).
constexpr double kFarPlace = 0x1p8;

// Per place of a diagonal block, the factor that brings the largest of its constant and
// its coefficients times their variables' sizes to about 1.

std::vector<double> diagonalFactors(const SdpBlock& b, const std::vector<double>& var) {
  std::vector<double> most(b.size, 0.0);
  for (const SdpEntry& e : b.entries)
    most[e.i - 1] = std::max(most[e.i - 1], std::fabs(e.value) * (e.var == 0 ? 1.0 : var[e.var - 1]));
  for (double& f : most) {
    if (!(f > 0.0)) {
      f = 1.0;
      continue;
    }
    const double left = f * powerOf2(1.0 / f);
    f = left >= kFarPlace || left <= 1.0 / kFarPlace ? powerOf2(1.0 / f, kWideReach) : powerOf2(1.0 / f);
  }
  return most;
}

// Each variable's size: its size in the model's data where known, else the one size
// the blocks' constants and coefficients ask of all of them.
std::vector<double> variableSizes(const SdpProblem& p, const std::vector<double>& known, int reach) {
  std::vector<Sizes> sizes;
  for (const SdpBlock& b : p.blocks) sizes.push_back(sizesOf(b));
  const double common = variableSize(sizes);
  std::vector<double> var(p.nVars, common);
  for (size_t k = 0; k < var.size() && k < known.size(); ++k)
    if (known[k] > 0.0) var[k] = powerOf2(known[k], kWideReach, reach);
  return var;
}

}  // namespace

SdpScaling scaleProblem(SdpProblem& p, const std::vector<double>& known, bool raise, bool wide) {
  const int reach = wide ? kWideReach : kReach;
  SdpScaling s;
  s.var = variableSizes(p, known, reach);
  for (SdpBlock& b : p.blocks) {
    std::vector<double> factor;
    if (!b.diagonal) {
      denseFactors(b, s.var, factor);
      for (SdpEntry& e : b.entries)
        e.value *= factor[static_cast<size_t>(e.i - 1) * b.size + (e.j - 1)] *
                   (e.var == 0 ? 1.0 : s.var[e.var - 1]);
    } else {
      factor = diagonalFactors(b, s.var);
      for (SdpEntry& e : b.entries) e.value *= factor[e.i - 1] * (e.var == 0 ? 1.0 : s.var[e.var - 1]);
    }
    s.block.push_back(std::move(factor));
  }
  double most = 0.0;
  for (size_t k = 0; k < p.c.size(); ++k) most = std::max(most, std::fabs(p.c[k] *= s.var[k]));
  // Costs below 1 are raised to a largest of 1 (the solver's gap test is absolute
  // below 1), costs past 2^10 lowered to 1 (the solver's start is far from their
  // scale and it stops at once); between, they stay: a lowered objective is solved to
  // fewer of its digits where the solver stalls short of its own test.
  if (most > 0.0 && (most < 1.0 || most > kCostWindow)) s.cost = powerOf2(1.0 / most, reach, kWideReach);
  if (raise && most > 0.0) s.cost = powerOf2(kCostWindow / most, reach, kWideReach);
  for (double& c : p.c) c *= s.cost;
  return s;
}

void unscaleResult(const SdpScaling& s, SdpResult& r) {
  for (size_t k = 0; k < r.x.size() && k < s.var.size(); ++k) r.x[k] *= s.var[k];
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
