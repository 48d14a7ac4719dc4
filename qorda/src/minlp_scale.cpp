// The size of the objective a search over whole numbers judges its nodes by: a power of
// 2 read from the objective's first (or second) derivatives at the search's start, held
// for every node of the search so that the local solver's absolute tolerances and the
// search's gaps are of the objective's own size.
#include <algorithm>
#include <cmath>
#include <vector>

#include "eval.h"
#include "nlp.h"
#include "minlp_scale.h"

namespace qorda {

namespace {

// Sizes at or past this are left as they are: the search keeps its own tolerances (an
// objective of size 0.25 is no small one; scaled, its search only took other steps).
constexpr double kOrdinarySize = 1e-3;
// Below this the derivatives say nothing (an objective of 1e-300 is no size).
constexpr double kLeastSize = 0x1p-80;
// A start at a bound is moved this share of the bound's size (at least 1) inside, as the
// local solver moves it: -LOG( X) has no derivative at X = 0.
constexpr double kPush = 1e-2;

bool usable(double v) { return v > 0.0 && std::isfinite(v); }

// The power of 2 nearest to size (usable).
double powerOfTwo(double size) {
  int e = 0;
  std::frexp(size, &e);  // size = f * 2^e, f in [0.5, 1)
  const double below = std::ldexp(1.0, e - 1);
  return size / below < std::sqrt(2.0) ? below : std::ldexp(1.0, e);
}

std::vector<double> pushedInside(const std::vector<double>& lo, const std::vector<double>& up,
                                 std::vector<double> x) {
  for (size_t j = 0; j < x.size() && j < lo.size() && j < up.size(); ++j) {
    if (!(lo[j] < up[j])) continue;
    const double width = lo[j] > -kInf && up[j] < kInf ? up[j] - lo[j] : kInf;
    if (lo[j] > -kInf) x[j] = std::max(x[j], lo[j] + std::min(kPush * std::max(1.0, std::fabs(lo[j])), kPush * width));
    if (up[j] < kInf) x[j] = std::min(x[j], up[j] - std::min(kPush * std::max(1.0, std::fabs(up[j])), kPush * width));
  }
  return x;
}

// The largest entry of the objective's gradient at x and, where that is below 1, of its
// Hessian (at a stationary start only the curvature tells the size); 0 when the
// objective has no derivatives there.
double derivativeSize(const Model& m, const std::vector<double>& x) {
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), true) != 0) return 0.0;
  std::vector<double> g(static_cast<size_t>(m.nVars), 0.0);
  tape.gradient(1.0, g.data());
  double largest = 0.0;
  for (double v : g) largest = std::max(largest, std::fabs(v));
  if (!std::isfinite(largest)) return 0.0;
  if (largest >= 1.0) return largest;
  std::vector<HessEntry> h;
  tape.hessianEntries(1.0, h);
  for (const HessEntry& e : h) largest = std::max(largest, std::fabs(e.value));
  return std::isfinite(largest) ? largest : 0.0;
}

}  // namespace

double objectiveDerivativeSize(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                               const std::vector<double>& x0) {
  if (m.objLength <= 0 || x0.size() != static_cast<size_t>(m.nVars)) return 0.0;
  return derivativeSize(m, pushedInside(lo, up, x0));
}

double searchObjectiveSize(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                           const std::vector<double>& x0) {
  if (m.objLength <= 0 || x0.size() != static_cast<size_t>(m.nVars)) return 1.0;
  const double size = objectiveDerivativeSize(m, lo, up, x0);
  return usable(size) && size < kOrdinarySize ? powerOfTwo(std::max(size, kLeastSize)) : 1.0;
}

}  // namespace qorda
