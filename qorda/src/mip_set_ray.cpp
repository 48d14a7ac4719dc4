// The proof that a linear model with sets runs off from one of its points. A search that
// cuts free set members to a cap ends at a point on the cap, which proves nothing beyond
// it; the model is unbounded when a direction leads from that point through points of
// the model without end. Such a direction is found by an LP over the columns free to
// move at the point, turned into whole numbers (integer columns stay whole along it) and
// checked in exact rational arithmetic, so that no tolerance of the LP makes a bounded
// model unbounded.
#include "mip_set_ray.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include <boost/multiprecision/cpp_int.hpp>
#include <coin/ClpSimplex.hpp>
#include <coin/CoinPackedMatrix.hpp>

#include "near_fraction.h"

namespace qorda {
namespace {

using Exact = boost::multiprecision::cpp_rational;

// A member counts as nonzero above this magnitude, as in the sets' own check of a
// solution (mip_sets.h).
constexpr double kMemberNonzero = 1e-9;
// Largest denominator taken for a component of the LP's direction, and largest common
// one of all components: beyond them the direction is no proof worth checking.
constexpr std::int64_t kLargestDenominator = 1000000;
constexpr std::int64_t kLargestScale = std::int64_t{1} << 40;
// A component of the scaled LP direction within this of a fraction is taken for it.
constexpr double kFractionSlack = 1e-9;
// The objective must improve along the direction by this share of its terms' size: a
// decimal model whose terms cancel (0.1 + 0.2 - 0.3) leaves a remainder of one rounding
// in its doubles, which is no improvement of the model as written.
constexpr double kLeastGain = 1e-9;

bool nonzero(double v) { return std::fabs(v) > kMemberNonzero; }

Exact dot(const std::vector<int>& cols, const std::vector<double>& coefs, const std::vector<std::int64_t>& d) {
  Exact sum = 0;
  for (size_t k = 0; k < cols.size(); ++k)
    if (d[static_cast<size_t>(cols[k])] != 0) sum += Exact(coefs[k]) * d[static_cast<size_t>(cols[k])];
  return sum;
}

// Position k of each semicontinuous column (-1 for the others).
std::vector<int> semiPositions(const Model& m) {
  std::vector<int> at(static_cast<size_t>(m.nVars), -1);
  for (size_t k = 0; k < m.semiIndex.size(); ++k) at[static_cast<size_t>(m.semiIndex[k])] = static_cast<int>(k);
  return at;
}

// Whether the objective improves along d, by more than the rounding of its terms.
bool improves(const Model& m, const std::vector<std::int64_t>& d) {
  if (!m.objective.linear()) return false;
  const Exact gain = dot(m.objective.cols, m.objective.coefs, d) * (m.objSense == -1 ? -1 : 1);
  double size = 0.0;
  for (size_t k = 0; k < m.objective.cols.size(); ++k)
    size += std::fabs(m.objective.coefs[k] * static_cast<double>(d[static_cast<size_t>(m.objective.cols[k])]));
  return gain < 0 && static_cast<double>(-gain) > kLeastGain * size;
}

// Whether every row side keeps its sign along d.
bool keepsRows(const Model& m, const std::vector<std::int64_t>& d) {
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    if (!r.linear()) return false;
    const char t = m.rowType[static_cast<size_t>(i)];
    if (t == 'N') continue;
    if (t != 'L' && t != 'G' && t != 'E') return false;
    const double rhs = rhsOf(m, i);
    const Exact change = dot(r.cols, r.coefs, d);
    if ((t == 'L' || t == 'E') && rhs < kInf && change > 0) return false;
    if ((t == 'G' || t == 'E') && rhs > -kInf && change < 0) return false;
  }
  return true;
}

// Whether every column moves only away from its finite bounds (a semicontinuous column:
// only when on at x, away from the finite ends of its range; a binary column not at all).
bool keepsBounds(const Model& m, const std::vector<double>& x, const std::vector<std::int64_t>& d) {
  const std::vector<int> semi = semiPositions(m);
  for (size_t j = 0; j < static_cast<size_t>(m.nVars); ++j) {
    if (d[j] == 0) continue;
    if (m.varType[j] == 'B') return false;
    double lower = m.lower[j], upper = m.upper[j];
    if (semi[j] >= 0) {
      if (!nonzero(x[j])) return false;
      lower = m.semiLower[static_cast<size_t>(semi[j])];
      upper = m.semiUpper[static_cast<size_t>(semi[j])];
    }
    if ((d[j] > 0 && upper < kInf) || (d[j] < 0 && lower > -kInf)) return false;
  }
  return true;
}

// Whether each set allows the members nonzero at x or moved by d to be nonzero together.
bool keepsSets(const Model& m, const std::vector<double>& x, const std::vector<std::int64_t>& d) {
  for (const SosSet& set : m.sets) {
    std::vector<size_t> at;
    for (size_t k = 0; k < set.members.size(); ++k) {
      const auto j = static_cast<size_t>(set.members[k]);
      if (set.type == 3 && d[j] != 0) return false;
      if (nonzero(x[j]) || d[j] != 0) at.push_back(k);
    }
    if (set.type == 1 && at.size() > 1) return false;
    if (set.type == 2 && !at.empty() && at.back() - at.front() > 1) return false;
    if (set.type == 4 && at.size() > static_cast<size_t>(std::max(set.card, 0))) return false;
  }
  return true;
}

// The direction's bounds for column j at x: 0 for what may not move (a set member or
// semicontinuous column at 0, a binary or SOS3 member, an integer column when they are
// held), else -1 or 1 towards each side without a finite bound.
struct Movable {
  std::vector<double> lower, upper;
};

Movable movableAt(const Model& m, const std::vector<double>& x, bool holdIntegers) {
  const auto n = static_cast<size_t>(m.nVars);
  Movable mv{std::vector<double>(n), std::vector<double>(n)};
  std::vector<char> held(n, 0);
  for (const SosSet& set : m.sets)
    for (int j : set.members)
      if (set.type == 3 || !nonzero(x[static_cast<size_t>(j)])) held[static_cast<size_t>(j)] = 1;
  const std::vector<int> semi = semiPositions(m);
  for (size_t j = 0; j < n; ++j) {
    double lower = m.lower[j], upper = m.upper[j];
    if (semi[j] >= 0) {
      if (!nonzero(x[j])) held[j] = 1;
      lower = m.semiLower[static_cast<size_t>(semi[j])];
      upper = m.semiUpper[static_cast<size_t>(semi[j])];
    }
    if (m.varType[j] == 'B' || (holdIntegers && isIntegerType(m.varType[j]))) held[j] = 1;
    mv.lower[j] = held[j] || lower > -kInf ? 0.0 : -1.0;
    mv.upper[j] = held[j] || upper < kInf ? 0.0 : 1.0;
  }
  return mv;
}

// The LP's direction within [-1, 1] along which the objective falls most, every row side
// kept; empty when it does not fall.
std::vector<double> lpDirection(const Model& m, const Movable& mv) {
  const auto n = static_cast<size_t>(m.nVars);
  CoinPackedMatrix rows(false, 0, 0);
  rows.setDimensions(0, m.nVars);
  std::vector<double> rowLower, rowUpper;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    const char t = m.rowType[static_cast<size_t>(i)];
    if (!r.linear()) return {};
    if (t == 'N') continue;
    const double rhs = rhsOf(m, i);
    const bool upper = (t == 'L' || t == 'E') && rhs < kInf, lower = (t == 'G' || t == 'E') && rhs > -kInf;
    if (!upper && !lower) continue;
    rows.appendRow(static_cast<int>(r.cols.size()), r.cols.data(), r.coefs.data());
    rowLower.push_back(lower ? 0.0 : -COIN_DBL_MAX);
    rowUpper.push_back(upper ? 0.0 : COIN_DBL_MAX);
  }
  std::vector<double> cost(n, 0.0);
  const double sense = m.objSense == -1 ? -1.0 : 1.0;
  for (size_t k = 0; k < m.objective.cols.size(); ++k)
    cost[static_cast<size_t>(m.objective.cols[k])] += sense * m.objective.coefs[k];
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(rows, mv.lower.data(), mv.upper.data(), cost.data(), rowLower.data(), rowUpper.data());
  lp.primal();
  if (lp.problemStatus() != 0 || lp.objectiveValue() >= 0.0) return {};
  const double* d = lp.primalColumnSolution();
  return {d, d + n};
}

// The LP's direction scaled to whole numbers (largest component 1 before the scaling to
// a common denominator); empty when some component is no small fraction.
std::vector<std::int64_t> wholeDirection(const std::vector<double>& d) {
  double largest = 0.0;
  for (double v : d) largest = std::max(largest, std::fabs(v));
  if (!(largest > 0.0)) return {};
  std::vector<std::int64_t> num(d.size(), 0), den(d.size(), 1);
  std::int64_t scale = 1;
  for (size_t j = 0; j < d.size(); ++j) {
    const double v = d[j] / largest;
    if (std::fabs(v) <= kFractionSlack) continue;
    const std::optional<Fraction> f = nearFraction(v, kLargestDenominator, kFractionSlack);
    if (!f) return {};
    num[j] = f->num;
    den[j] = f->den;
    scale = std::lcm(scale, den[j]);
    if (scale > kLargestScale) return {};
  }
  std::vector<std::int64_t> whole(d.size(), 0);
  for (size_t j = 0; j < d.size(); ++j) whole[j] = num[j] * (scale / den[j]);
  return whole;
}

}  // namespace

bool rayKeepsModel(const Model& m, const std::vector<double>& x, const std::vector<std::int64_t>& d) {
  const auto n = static_cast<size_t>(m.nVars);
  if (x.size() < n || d.size() != n || std::all_of(d.begin(), d.end(), [](std::int64_t v) { return v == 0; }))
    return false;
  return improves(m, d) && keepsRows(m, d) && keepsBounds(m, x, d) && keepsSets(m, x, d);
}

bool runsOffFrom(const Model& m, const std::vector<double>& x) {
  if (x.size() < static_cast<size_t>(m.nVars) || !m.objective.linear()) return false;
  for (const bool holdIntegers : {false, true}) {
    const std::vector<double> d = lpDirection(m, movableAt(m, x, holdIntegers));
    if (d.empty()) continue;
    const std::vector<std::int64_t> whole = wholeDirection(d);
    if (!whole.empty() && rayKeepsModel(m, x, whole)) return true;
  }
  return false;
}

}  // namespace qorda
