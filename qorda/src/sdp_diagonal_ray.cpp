// Rays of a semidefinite model whose matrices move on their diagonals only. The solver's
// own search for a ray runs in scaled units and misses rays whose direction mixes
// columns (M11 = 1E3 X + 1E3 Y: X = 1, Y = 0, M11 = 1000); those directions form a
// polyhedral cone, so an LP over the rows' rates finds one and rational arithmetic on
// the model's coefficients proves it.
#include "sdp_diagonal_ray.h"

#include <cmath>
#include <map>

#include "gop_ray_exact.h"
#include "sdp.h"

namespace qorda {
namespace {

using gop::rays::DirectionLp;
using gop::rays::Rational;
using gop::rays::RateRow;
using gop::rays::Terms;
namespace mp = gop::rays::mp;

// An integer column's whole step may not pass this (it must stay exact in doubles, and a
// point moved by it must keep its digits).
constexpr double kMostWholeStep = 1e12;

// The linear part of r times sign as exact rationals over the columns the LP moves,
// columns named twice summed; false on a coefficient that is not finite.
bool termsOf(const RowParts& r, int sign, const std::vector<char>& moving, Terms& out) {
  std::map<int, Rational> sum;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    if (!std::isfinite(r.coefs[k])) return false;
    if (r.coefs[k] != 0.0 && moving[r.cols[k]]) sum[r.cols[k]] += Rational(r.coefs[k]) * sign;
  }
  out.clear();
  for (auto& [j, v] : sum)
    if (v != 0) out.emplace_back(j, std::move(v));
  return true;
}

void blockQuadratic(const RowParts& r, std::vector<char>& blocked) {
  for (const QTerm& q : r.quad) blocked[q.a] = blocked[q.b] = 1;
}

// Which columns may move and which way: none read by a quadratic term or an off-diagonal
// matrix place, none with both bounds finite; a diagonal entry up only, a column with a
// finite bound away from it.
void directionBox(const Model& m, DirectionLp& lp) {
  const size_t n = static_cast<size_t>(m.nVars);
  std::vector<char> blocked(n, 0), diagonal(n, 0);
  blockQuadratic(m.objective, blocked);
  for (int i = 0; i < m.nCons; ++i) {
    if (PosdRow row; posdRowOf(m, i, &row)) {
      for (size_t e = 0; e < row.cols.size(); ++e)
        (row.r[e] == row.c[e] ? diagonal : blocked)[row.cols[e]] = 1;
    } else {
      blockQuadratic(m.rows[i], blocked);
    }
  }
  lp.moving.assign(n, 0);
  lp.way.assign(n, 0);
  for (size_t j = 0; j < n; ++j) {
    const bool below = !isInf(m.lower[j]), above = !isInf(m.upper[j]);
    if (blocked[j] || (below && above) || (diagonal[j] && above)) continue;
    lp.moving[j] = 1;
    lp.way[j] = below || diagonal[j] ? 1 : above ? -1 : 0;
  }
}

// The LP of the model's rates; false where a row is nonlinear or a number not finite.
bool directionLp(const Model& m, DirectionLp& lp) {
  directionBox(m, lp);
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N' || posdRowOf(m, i)) continue;
    if (m.rows[i].nonlinear) return false;
    RateRow row;
    row.type = t;
    if (!termsOf(m.rows[i], 1, lp.moving, row.terms)) return false;
    if (!row.terms.empty()) lp.rows.push_back(std::move(row));
  }
  return !m.objective.nonlinear && termsOf(m.objective, m.objSense, lp.moving, lp.objective) &&
         !lp.objective.empty();
}

// Whether d is a ray in exact arithmetic: it moves only the columns the LP may, each its
// way, every row keeps its rate of its sign and the objective falls.
bool provenExactly(const DirectionLp& lp, const std::vector<Rational>& d) {
  for (size_t j = 0; j < d.size(); ++j) {
    if (d[j] == 0) continue;
    if (!lp.moving[j] || (lp.way[j] > 0 && d[j] < 0) || (lp.way[j] < 0 && d[j] > 0)) return false;
  }
  for (const RateRow& row : lp.rows) {
    const Rational r = gop::rays::rate(row.terms, d);
    if ((row.type == 'E' && r != 0) || (row.type == 'L' && r > 0) || (row.type == 'G' && r < 0))
      return false;
  }
  return gop::rays::rate(lp.objective, d) < 0;
}

// d scaled so that its integer columns' steps are whole (by the least common multiple of
// their denominators); false when a step would pass kMostWholeStep.
bool wholeSteps(const Model& m, std::vector<Rational>& d) {
  mp::cpp_int k = 1;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && d[j] != 0) k = mp::lcm(k, mp::denominator(d[j]));
  if (mp::msb(k) >= 48) return false;
  for (Rational& v : d) v *= k;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && !(mp::abs(d[j]) <= kMostWholeStep)) return false;
  return true;
}

}  // namespace

bool diagonalRay(const Model& m, std::vector<double>& step) {
  DirectionLp lp;
  if (m.nVars <= 0 || !directionLp(m, lp)) return false;
  const std::vector<double> d = gop::rays::solveDirectionLp(lp);
  if (d.size() != static_cast<size_t>(m.nVars)) return false;
  for (std::vector<Rational>& exact : gop::rays::exactDirections(lp, d)) {
    if (!provenExactly(lp, exact) || !wholeSteps(m, exact)) continue;
    step.resize(exact.size());
    for (size_t j = 0; j < exact.size(); ++j) step[j] = exact[j].convert_to<double>();
    return true;
  }
  return false;
}

}  // namespace qorda
