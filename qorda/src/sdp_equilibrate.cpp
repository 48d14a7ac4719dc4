// Equilibration of a semidefinite problem min c'x subject to sum F_k x_k - F_0 psd by
// its coefficients. With x_k = t_k x~_k, each matrix block's place i times r_i (the
// block's entry (i, j) times r_i r_j: its matrix solved as D X D), each place p of a
// diagonal block times f_p, the entry of F_k at a place becomes t_k r_i r_j F_k(i, j).
// Alternating passes divide each variable's and each place's size out (a variable's by
// its root, a matrix place's by the fourth root, as each of its entries carries two
// places): first the geometric mean of its least and largest entry, which balances a
// row whose one large entry (a slack matrix's) would leave the rest at 1e-5, then its
// largest. Rows in units 1e-6 beside 1e6, and matrix diagonals of 1e-3 beside 1e3, so
// meet the solver's absolute tests at one size. F_0 and the costs are then brought to a
// largest of about 1 by one factor each.
#include <algorithm>
#include <cmath>

#include "sdp_equilibrate.h"

namespace qorda {
namespace {

constexpr int kPasses = 20, kMaxPasses = 4;
constexpr int kReach = 100;  // factors within 2^-100..2^100
constexpr double kCostWindow = 0x1p10;

double powerOf2(double v) {
  if (!(v > 0.0) || !std::isfinite(v)) return 1.0;
  return std::ldexp(1.0, std::clamp(static_cast<int>(std::lround(std::log2(v))), -kReach, kReach));
}

// Per block, one factor per place (a matrix block's r_i, a diagonal block's f_p).
using PlaceFactors = std::vector<std::vector<double>>;

// Whether the entry lies in its block and names a variable of p (the problem is built
// here, but an entry outside would index past the factors).
bool fits(int nVars, const SdpBlock& block, const SdpEntry& e) {
  return e.var >= 0 && e.var <= nVars && e.i >= 1 && e.j >= e.i && e.j <= block.size &&
         (!block.diagonal || e.i == e.j);
}

// The coefficient e of block b as the factors scale it: a diagonal block's place once,
// a matrix block's two places each.
double scaled(const SdpEntry& e, const SdpBlock& block, const std::vector<double>& t,
              const std::vector<double>& r) {
  const double places = block.diagonal ? r[e.i - 1] : r[e.i - 1] * r[e.j - 1];
  return std::fabs(e.value) * t[e.var - 1] * places;
}

// The least and largest scaled coefficient of each variable and each place.
struct Spread {
  std::vector<double> least, most;
  explicit Spread(size_t n) : least(n, INFINITY), most(n, 0.0) {}
  void add(size_t at, double v) {
    least[at] = std::min(least[at], v);
    most[at] = std::max(most[at], v);
  }
  // What a pass divides out: the largest, or the geometric mean of the two ends.
  double size(size_t at, bool geometric) const {
    if (!(most[at] > 0.0)) return 1.0;
    return geometric ? std::sqrt(least[at] * most[at]) : most[at];
  }
};

// One pass: every variable's and every place's size divided out, a variable's by its
// root, a matrix place's by the fourth root (each entry carries two places).
void pass(const SdpProblem& p, std::vector<double>& t, PlaceFactors& r, bool geometric) {
  Spread byVar(t.size());
  std::vector<Spread> byPlace;
  for (size_t b = 0; b < p.blocks.size(); ++b) byPlace.emplace_back(r[b].size());
  for (size_t b = 0; b < p.blocks.size(); ++b) {
    const SdpBlock& block = p.blocks[b];
    for (const SdpEntry& e : block.entries) {
      if (e.var == 0 || e.value == 0.0 || !fits(p.nVars, block, e)) continue;
      const double v = scaled(e, block, t, r[b]);
      byVar.add(e.var - 1, v);
      byPlace[b].add(e.i - 1, v);
      if (e.j != e.i) byPlace[b].add(e.j - 1, v);
    }
  }
  for (size_t k = 0; k < t.size(); ++k) t[k] /= std::sqrt(byVar.size(k, geometric));
  for (size_t b = 0; b < p.blocks.size(); ++b) {
    const double root = p.blocks[b].diagonal ? 0.5 : 0.25;
    for (size_t i = 0; i < r[b].size(); ++i) r[b][i] /= std::pow(byPlace[b].size(i, geometric), root);
  }
}

// F_0's largest entry as the place factors scale it.
double constantsLargest(const SdpProblem& p, const PlaceFactors& r) {
  double most = 0.0;
  for (size_t b = 0; b < p.blocks.size(); ++b) {
    const SdpBlock& block = p.blocks[b];
    for (const SdpEntry& e : block.entries)
      if (e.var == 0 && fits(p.nVars, block, e))
        most = std::max(most, std::fabs(e.value) * r[b][e.i - 1] * (block.diagonal ? 1.0 : r[b][e.j - 1]));
  }
  return most;
}

// The block's factors per entry (a matrix block's r_i r_j g, n x n; a diagonal block's
// f_p g per place), applied to its entries with the variables' factors.
std::vector<double> applyBlock(SdpBlock& block, const std::vector<double>& r, double g,
                               const std::vector<double>& var, int nVars) {
  const size_t n = static_cast<size_t>(block.size);
  std::vector<double> factor(block.diagonal ? n : n * n);
  for (size_t i = 0; i < n; ++i) {
    if (block.diagonal) factor[i] = r[i] * g;
    else
      for (size_t j = 0; j < n; ++j) factor[i * n + j] = r[i] * r[j] * g;
  }
  for (SdpEntry& e : block.entries) {
    if (!fits(nVars, block, e)) continue;
    const double f = block.diagonal ? factor[e.i - 1] : factor[(e.i - 1) * n + (e.j - 1)];
    e.value *= f * (e.var == 0 ? 1.0 : var[e.var - 1]);
  }
  return factor;
}

}  // namespace

SdpScaling equilibrateProblem(SdpProblem& p, bool raise) {
  std::vector<double> t(p.nVars, 1.0);
  PlaceFactors r(p.blocks.size());
  for (size_t b = 0; b < p.blocks.size(); ++b) r[b].assign(p.blocks[b].size, 1.0);
  for (int k = 0; k < kPasses; ++k) pass(p, t, r, true);
  for (int k = 0; k < kMaxPasses; ++k) pass(p, t, r, false);
  for (double& v : t) v = powerOf2(v);
  for (auto& block : r)
    for (double& v : block) v = powerOf2(v);
  // F_0's largest entry brought to about 1: every place's factor times g, every
  // variable's over g, so that the coefficients stay as balanced.
  const double most = constantsLargest(p, r);
  const double g = most > 0.0 ? powerOf2(1.0 / most) : 1.0;
  SdpScaling s;
  for (double v : t) s.var.push_back(v / g);
  for (size_t b = 0; b < p.blocks.size(); ++b) s.block.push_back(applyBlock(p.blocks[b], r[b], g, s.var, p.nVars));
  double costs = 0.0;
  for (size_t k = 0; k < p.c.size() && k < s.var.size(); ++k) costs = std::max(costs, std::fabs(p.c[k] *= s.var[k]));
  if (costs > 0.0) s.cost = powerOf2((raise ? kCostWindow : 1.0) / costs);
  for (double& c : p.c) c *= s.cost;
  return s;
}

}  // namespace qorda
