// The distributions a scenario tree is built from: the loaded ones, with the discrete
// parametric ones (binomial, Poisson and their kin) taken by their exact outcomes
// instead of a sample when stochastic parameter 6611 asks to sample continuous
// distributions only.
#include <algorithm>
#include <cmath>

#include "dist_table.h"
#include "eval.h"
#include "stoc.h"

namespace qorda {
namespace {

constexpr int kParSampleContinuousOnly = 6611;
// The support is cut where less than this probability lies beyond either end; the mass
// beyond goes to the end outcome, so the outcomes' probabilities sum to 1.
constexpr double kTail = 1e-6;
// A support wider than this stays sampled (a Poisson of mean 1e9, say).
constexpr double kMaxOutcomes = 10000;

bool discreteValued(int code) {
  switch (code) {
    case D_BINOMIAL: case D_NEGBINOMIAL: case D_GEOMETRIC: case D_POISSON:
    case D_LOGARITHMIC: case D_HYPERGEOMETRIC: case D_BETABINOMIAL: return true;
    default: return false;
  }
}

// Correlated variables are sampled together through their copula.
bool correlated(const StocData& d, int param) {
  return std::find(d.corrFirst.begin(), d.corrFirst.end(), param) != d.corrFirst.end() ||
         std::find(d.corrSecond.begin(), d.corrSecond.end(), param) != d.corrSecond.end();
}

void addOutcome(StocDist& out, int param, double value, double prob) {
  out.prob.push_back(prob);
  out.params.push_back({param});
  out.values.push_back({value});
}

// x's outcomes as a discrete distribution of its variable; false when its parameters
// are out of range or its support is too wide, and it stays sampled.
bool exactOutcomes(const StocDist& x, StocDist& out) {
  out = StocDist{};
  out.stage = x.stage;
  double point = 0.0;
  if (pointValue(x, point)) return addOutcome(out, x.param, point, 1.0), true;
  double lo = 0.0, hi = 0.0;
  if (evalDistribution(x.code, kInverse, x.args.data(), kTail, lo) != QORDA_OK ||
      evalDistribution(x.code, kInverse, x.args.data(), 1.0 - kTail, hi) != QORDA_OK)
    return false;
  if (hi < lo || hi - lo + 1 > kMaxOutcomes) return false;
  double below = 0.0;  // the cumulative probability before the outcome
  for (double k = lo; k <= hi; ++k) {
    double cumulative = 1.0;
    if (k < hi && evalDistribution(x.code, kCumulative, x.args.data(), k, cumulative) != QORDA_OK)
      return false;
    if (cumulative > below) addOutcome(out, x.param, k, cumulative - below);
    below = std::max(below, cumulative);
  }
  return !out.prob.empty();
}

}  // namespace

bool pointValue(const StocDist& x, double& v) {
  const auto& a = x.args;
  switch (x.code) {
    case D_NORMAL: v = a[0]; return a[1] == 0.0;
    case D_TRIANGULAR: v = a[0]; return a[0] == a[1];
    case D_BINOMIAL: v = 0.0; return std::floor(a[0]) == 0.0;
    case D_GEOMETRIC: v = 0.0; return a[0] == 1.0;
    case D_NEGBINOMIAL: v = 0.0; return a[0] == 0.0;
    default: return false;
  }
}

std::vector<StocDist> treeDistributions(const Model& m) {
  std::vector<StocDist> dists = m.stoc.dists;
  if (paramInt(m, kParSampleContinuousOnly, 0) != 1) return dists;
  for (StocDist& x : dists) {
    if (x.discrete || !discreteValued(x.code) || correlated(m.stoc, x.param)) continue;
    StocDist exact;
    if (exactOutcomes(x, exact)) x = std::move(exact);
  }
  return dists;
}

}  // namespace qorda
