// The semidefinite solver's claims of infeasibility and unboundedness checked against
// the problem it was given (min c'x subject to sum F_k x_k - F_0 psd) before a status
// says so: a dual matrix Y psd with sum t_k x_k < t_0 (t_k = F_k.Y) for every x in the
// variables' box proves that no x exists. Y is first made such a certificate as far as
// floating point allows: the places that make the box left out (the box prices them),
// rows whose multipliers push a trace to an open side eased, Y moved into the cone and
// onto F_k.Y = 0 for the variables free on both sides; what each move costs shows in
// the t_k, and a variable with one bound proves only with a trace of the sign its box
// allows. A feasible x together with a direction d, c'd < 0 and sum F_k d_k psd,
// proves that c'x has no lower bound, up to a tolerance relative to its blocks' own
// terms.
// Also the normalised problems whose answers are such certificates.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "sdp_build.h"
#include "sdp_dense.h"

namespace qorda {
namespace {

// How far a normalised ray may miss: its cost against the largest cost, and the
// eigenvalues of sum F_k d_k against the problem's largest entry and, more loosely,
// against the sizes of each block's own terms (a scaled coefficient of 2.8e6 elsewhere
// once passed a direction 0.5 outside a block as a ray).
constexpr double kRay = 1e-6;
constexpr double kBend = 1e-3;
// How far a ray's block may miss the cone against the sizes of its own terms, beside
// the test against the problem's largest entry: loose, since terms near 0 carry the
// solver's rounding (at 1e-3 the rays of unbounded integer relaxations were lost),
// while the one that a large entry elsewhere excused missed by the whole of its terms
// (a bound broken).
constexpr double kOwnTerms = 1e-1;
// The linear rows (a diagonal block's places) along a ray hold to the solver's
// precision against their own terms: no curved face bends them, and a row X11 <= u
// missed by 2.2e-5 of its terms let a 2 x 2 matrix's off-diagonal grow with its
// X22 where X11 X22 >= X21^2 bounds it (a false "Unbounded").
constexpr double kOwnRows = 1e-6;
constexpr double kPlaceFloor = 1e-4;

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

// Per diagonal place of a diagonal block (1-based): the one variable it holds (0 for
// none, -1 for several) with its coefficient, and its constant.
struct DiagonalPlaces {
  std::vector<int> var;
  std::vector<double> coef, constant;
  bool bounds(int i) const { return var[i] > 0 && coef[i] != 0.0; }
};

DiagonalPlaces placesOfDiagonal(const SdpBlock& b) {
  DiagonalPlaces d{std::vector<int>(b.size + 1, 0), std::vector<double>(b.size + 1, 0.0),
                   std::vector<double>(b.size + 1, 0.0)};
  for (const SdpEntry& e : b.entries) {
    if (e.var == 0) {
      d.constant[e.i] = e.value;
    } else {
      d.var[e.i] = d.var[e.i] == 0 ? e.var : -1;
      d.coef[e.i] = e.value;
    }
  }
  return d;
}

std::vector<Interval> boundsOf(const SdpProblem& p) {
  std::vector<Interval> box(p.nVars + 1);
  for (const SdpBlock& b : p.blocks) {
    if (!b.diagonal) continue;
    const DiagonalPlaces d = placesOfDiagonal(b);
    for (int i = 1; i <= b.size; ++i) {
      if (!d.bounds(i)) continue;
      const double v = d.constant[i] / d.coef[i];
      Interval& x = box[d.var[i]];
      if (d.coef[i] > 0.0)
        x.lo = std::max(x.lo, v);
      else
        x.up = std::min(x.up, v);
    }
  }
  return box;
}

// y without its multipliers of the places that make the box: the box prices each
// variable at its worst bound instead, which no such multiplier beats, and a
// multiplier of a bound far from the point (the solver's rounding, 1e-13 where it
// should be 0) no longer gives a variable open on its other side a trace.
void withoutBoundPlaces(const SdpProblem& p, std::vector<std::vector<double>>& y) {
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    if (!p.blocks[l].diagonal) continue;
    const DiagonalPlaces d = placesOfDiagonal(p.blocks[l]);
    for (int i = 1; i <= p.blocks[l].size; ++i)
      if (d.bounds(i)) y[l][i - 1] = 0.0;
  }
}

// How far a trace F_k.Y may miss 0 and still count as 0: the rounding of its sum
// against the size of its terms, and no more (a certificate's t_k of 1e-7 beside a
// variable without an upper bound let X = 1e8 escape it).
constexpr double kRounding = 1e-12;
// How much of the proof's terms the margin t_0 - sum max t_k x_k must keep.
constexpr double kMargin = 1e-9;
constexpr int kRepairRounds = 8;
constexpr int kRepairMost = 1500;
// How far out a point may lie that a certificate must still exclude, in the problem's
// units (its columns at their sizes in the data): a trace left at the rounding of its
// terms on a side without a bound is priced at that reach, not at 0. A 4 x 4
// largest-eigenvalue model whose only points have an entry 1e11 times its data's size
// was once proven empty by traces of 7.6e-13.
constexpr double kFarReach = 1e13;

// F_k.Y for k = 0 .. nVars from the block matrices y, and the sizes of their terms.
void tracesOf(const SdpProblem& p, const std::vector<std::vector<double>>& y,
              std::vector<double>& t, std::vector<double>& size) {
  t.assign(p.nVars + 1, 0.0);
  size.assign(p.nVars + 1, 0.0);
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    // A dense block is known to be in the cone only to its eigenvalues' rounding, a
    // width of its order times its largest entry: each term is measured against that.
    double most = 0.0;
    if (!b.diagonal)
      for (double v : y[l]) most = std::max(most, std::fabs(v) * (1.0 + b.size));
    for (const SdpEntry& e : b.entries) {
      const double v = b.diagonal ? y[l][e.i - 1]
                                  : y[l][static_cast<size_t>(e.i - 1) * b.size + (e.j - 1)];
      const double w = (e.i == e.j ? 1.0 : 2.0) * e.value;
      t[e.var] += w * v;
      size[e.var] += std::fabs(w) * std::max(std::fabs(v), most);
    }
  }
}

// Moves each block of y into the cone: a diagonal block's negative places to 0, a
// dense block by its least eigenvalue (and a rounding's width more) along I. False
// when an eigenvalue cannot be had.
bool intoCone(const SdpProblem& p, std::vector<std::vector<double>>& y) {
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    if (b.diagonal) {
      for (double& v : y[l]) v = std::max(v, 0.0);
      continue;
    }
    const double least = smallestEigenvalue(b.size, y[l]);
    if (!std::isfinite(least)) return false;
    double most = 0.0;
    for (double v : y[l]) most = std::max(most, std::fabs(v));
    const double width = 64.0 * b.size * 2.2e-16 * most;
    if (least >= width) continue;
    const double shift = width - least + width;
    for (int i = 0; i < b.size; ++i) y[l][static_cast<size_t>(i) * b.size + i] += shift;
  }
  return true;
}


// The places of the variables in 'open' (1-based), each with its blocks' entries.
struct Place {
  size_t block, at, mirror;
  double value, weight;
};

std::vector<std::vector<Place>> placesOf(const SdpProblem& p, const std::vector<int>& vars) {
  std::vector<int> index(p.nVars + 1, -1);
  for (size_t q = 0; q < vars.size(); ++q) index[vars[q]] = static_cast<int>(q);
  std::vector<std::vector<Place>> places(vars.size());
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    for (const SdpEntry& e : b.entries) {
      if (e.var <= 0 || index[e.var] < 0) continue;
      const size_t n = b.size;
      Place at{l, 0, 0, e.value, e.i == e.j ? 1.0 : 2.0};
      at.at = b.diagonal ? e.i - 1 : (e.i - 1) * n + (e.j - 1);
      at.mirror = b.diagonal ? at.at : (e.j - 1) * n + (e.i - 1);
      places[index[e.var]].push_back(at);
    }
  }
  return places;
}

// y less sum z_k F_k over the open variables, z chosen so that their traces F_k.y
// become 0 (least squares in y's own inner product).
void ontoOpenTraces(const std::vector<std::vector<Place>>& places, const std::vector<double>& t,
                    const std::vector<int>& vars, std::vector<std::vector<double>>& y) {
  const size_t n = vars.size();
  std::vector<double> g(n * n, 0.0), rhs(n);
  // The variables met at each place of each block, so that F_a.F_b sums only the
  // places the two share.
  std::map<std::pair<size_t, size_t>, std::vector<std::pair<size_t, double>>> at;
  std::map<std::pair<size_t, size_t>, double> weight;
  for (size_t a = 0; a < n; ++a) {
    rhs[a] = t[vars[a]];
    for (const Place& u : places[a]) {
      at[{u.block, std::min(u.at, u.mirror)}].push_back({a, u.value});
      weight[{u.block, std::min(u.at, u.mirror)}] = u.weight;
    }
  }
  for (const auto& [where, met] : at)
    for (const auto& [a, va] : met)
      for (const auto& [b, vb] : met) g[a * n + b] += weight[where] * va * vb;
  const std::vector<double> z = solveSymmetric(n, std::move(g), std::move(rhs));
  for (size_t a = 0; a < n; ++a)
    for (const Place& u : places[a]) {
      y[u.block][u.at] -= z[a] * u.value;
      if (u.mirror != u.at) y[u.block][u.mirror] -= z[a] * u.value;
    }
}

// What a variable can add to sum t_k x_k over its box: t_k times the bound on the side
// its sign points to, and the rounding of t_k (a share of its terms' size) times that
// bound's size, since a trace of 1e-32 beside terms of 1e-16 has no sign to give
// credit by (times a bound of 8.6e15 it once made a feasible model's proof). A side
// left open takes +inf, unless t_k is itself no more than rounding: then t_k times the
// reach a point may have (kFarReach).
double worstTerm(double t, double size, const Interval& x) {
  const double rounding = kRounding * size;
  if (t > 0.0 && std::isfinite(x.up)) return t * x.up + rounding * std::fabs(x.up);
  if (t < 0.0 && std::isfinite(x.lo)) return t * x.lo + rounding * std::fabs(x.lo);
  if (!(std::fabs(t) <= rounding)) return INFINITY;
  double bound = 0.0;
  if (std::isfinite(x.lo)) bound = std::fabs(x.lo);
  if (std::isfinite(x.up)) bound = std::max(bound, std::fabs(x.up));
  return rounding * bound + std::fabs(t) * kFarReach;
}

// Every point has sum t_k x_k >= t_0 for a psd y: the margin by which t_0, less its
// rounding, exceeds the largest that sum can be over the box, when that margin is a
// share of its terms (else 0). Each block of y is measured again as it stands.
double marginOverBox(const SdpProblem& p, const std::vector<Interval>& box,
                     const std::vector<std::vector<double>>& y) {
  for (size_t l = 0; l < p.blocks.size(); ++l)
    if (!(smallestOfBlock(p.blocks[l], y[l]) >= 0.0)) return 0.0;
  std::vector<double> t, size;
  tracesOf(p, y, t, size);
  double margin = t[0] - kRounding * size[0], terms = std::fabs(t[0]);
  for (int k = 1; k <= p.nVars; ++k) {
    const double worst = worstTerm(t[k], size[k], box[k]);
    margin -= worst;
    terms += std::fabs(worst);
  }
  if (!std::isfinite(margin) || !(margin > kMargin * terms)) return 0.0;
  return margin;
}

// Per variable the diagonal blocks' places (rows) that hold it, as Place entries.
std::vector<std::vector<Place>> rowPlacesOf(const SdpProblem& p) {
  std::vector<std::vector<Place>> rows(p.nVars + 1);
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    if (!b.diagonal) continue;
    for (const SdpEntry& e : b.entries)
      if (e.var > 0) rows[e.var].push_back({l, static_cast<size_t>(e.i - 1), 0, e.value, 1.0});
  }
  return rows;
}

// Lowers the multipliers of the rows that push a trace to a side its box leaves open
// (the solver's rounding leaves 1e-13 on a row far from any point, where a proof has
// 0), each at most to 0, so that y stays in the cone; what that costs in the other
// traces and in t_0 shows when they are taken again. False when nothing moved.
bool easeOpenSides(const SdpProblem& p, const std::vector<Interval>& box,
                   const std::vector<std::vector<Place>>& rows,
                   std::vector<std::vector<double>>& y) {
  std::vector<double> t, size;
  tracesOf(p, y, t, size);
  bool moved = false;
  for (int k = 1; k <= p.nVars; ++k) {
    double need = t[k];
    if ((need > 0.0 && std::isfinite(box[k].up)) || (need < 0.0 && std::isfinite(box[k].lo)))
      continue;
    for (const Place& u : rows[k]) {
      double& v = y[u.block][u.at];
      if (need == 0.0) break;
      if (!(v > 0.0) || !(u.value * need > 0.0)) continue;
      const double step = std::min(v, need / u.value);
      v -= step;
      need -= step * u.value;
      moved = true;
    }
  }
  return moved;
}

// Whether the solver's dual matrices y become a certificate over the box: the box's own
// places left out, y moved into the cone (what that costs shows in the traces), and,
// while a trace points to an open side, rows eased and the traces of variables free on
// both sides moved onto F_k.y = 0, then into the cone again (the fix of the one moves
// the other a little less each time). A variable with one bound keeps a trace of the
// sign its box allows, priced at that bound.
bool certifiedOverBox(const SdpProblem& p, const std::vector<Interval>& box,
                      std::vector<std::vector<double>> y) {
  // Rows of one variable each that leave it no value prove it alone.
  for (int k = 1; k <= p.nVars; ++k)
    if (box[k].lo - box[k].up > kRounding * (std::fabs(box[k].lo) + std::fabs(box[k].up)))
      return true;
  withoutBoundPlaces(p, y);
  std::vector<int> free;
  for (int k = 1; k <= p.nVars; ++k)
    if (!std::isfinite(box[k].lo) && !std::isfinite(box[k].up)) free.push_back(k);
  const bool canProject = !free.empty() && static_cast<int>(free.size()) <= kRepairMost;
  const auto places = canProject ? placesOf(p, free) : std::vector<std::vector<Place>>();
  const auto rows = rowPlacesOf(p);
  std::vector<double> t, size;
  for (int round = 0; round < kRepairRounds; ++round) {
    if (!intoCone(p, y)) return false;
    if (marginOverBox(p, box, y) > 0.0) return true;
    bool moved = easeOpenSides(p, box, rows, y);
    if (canProject) {
      tracesOf(p, y, t, size);
      bool settled = true;
      for (int k : free)
        if (std::fabs(t[k]) > kRounding * size[k]) settled = false;
      if (!settled) ontoOpenTraces(places, t, free, y);
      moved = moved || !settled;
    }
    if (!moved) return false;
  }
  if (!intoCone(p, y)) return false;
  return marginOverBox(p, box, y) > 0.0;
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
  return certifiedOverBox(p, boundsOf(p), r.y);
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
        !(relativeLeast(p.blocks[l], m[l], sizes[l]) >=
          -(p.blocks[l].diagonal ? kOwnRows : kOwnTerms)))
      return false;
  return true;
}

}  // namespace qorda
