// Diagonal bounds that the rows give only together with the cone. A Gram matrix of a
// degree-6 polynomial, p - G = v'Qv, has Q44 = 1 and Q11 = 1 - G by its rows, but Q22 =
// 3 - 2 Q31 and Q33 = 3 - 2 Q42 bound its middle entries only through |Q31| <=
// sqrt(Q11 Q33) and |Q42| <= sqrt(Q22 Q44): each bound needs the other, and narrowing
// the box row by row from no bound never starts. A bound's multiplier that misses the
// cone by its rounding (-3e-16) is priced by the trace's bound, and none made the bound
// -1e15 at an optimum of 0.
//
// Why trial bounds prove: for the open diagonal entries D, let phi(U) be what the rows
// bound each by when every entry of D lies within U (each other term at its reach: its
// box, its diagonal bound, or the root of its two diagonal bounds), with each row's
// constant counted only where it widens the bound. Each term grows at most linearly when
// U grows by a factor t >= 1, so phi(tU) <= t phi(U). If phi(U) < U in every entry, a
// point with some entry beyond U has t = max_d x_d / U_d > 1 and x_d <= phi(tU) <=
// t phi(U) < t U_d for every d: no entry reaches t U_d, a contradiction. So every point
// lies within U, and then within the rows' bounds over U, taken again while they narrow.
#include "sdp_cone_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorda {
namespace {

using Sum = long double;

// The first trial bound of each open diagonal entry, the rounds of phi after it, how
// often a trial is tried, and its margin above the rounds' values. Rounds that pass
// kFar go off without a bound.
constexpr double kTrial = 1e20;
constexpr int kMaxRounds = 200;
constexpr int kTryEvery = 10;
constexpr double kMargin = 1.01;
constexpr double kFar = 1e200;
// A bound at 0 is taken as this, so that its margin is above it.
constexpr double kLeast = 1e-300;
constexpr int kMaxNarrowing = 100;
// Narrowing stops once no bound moves by this share of itself.
constexpr double kSettled = 1e-9;
// Each bound is widened by this share of itself: its sums' rounding.
constexpr double kRounding = 1e-12;

struct Entry {
  int matrix, a, b;
};

// The matrices' entries per column, and each matrix's diagonal columns.
struct Cone {
  std::vector<std::vector<Entry>> entries;   // per column
  std::vector<std::vector<int>> diagonal;    // per matrix: the column at each index
};

Cone coneOf(const Model& m) {
  Cone c;
  c.entries.assign(static_cast<size_t>(m.nVars), {});
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    const int k = static_cast<int>(c.diagonal.size());
    c.diagonal.emplace_back(static_cast<size_t>(row.n), -1);
    for (size_t e = 0; e < row.cols.size(); ++e) {
      c.entries[row.cols[e]].push_back({k, row.r[e], row.c[e]});
      if (row.r[e] == row.c[e]) c.diagonal.back()[row.r[e]] = row.cols[e];
    }
  }
  return c;
}

bool onDiagonal(const Cone& c, int j) {
  for (const Entry& e : c.entries[j])
    if (e.a == e.b) return true;
  return false;
}

// Column j's largest size over the box with the open diagonal entries within u (an
// entry of no bound is infinite).
Sum reachOf(const Cone& c, const std::vector<double>& lo, const std::vector<double>& up,
            const std::vector<double>& u, int j) {
  const auto top = [&](int d) -> Sum {
    if (d < 0) return INFINITY;
    if (!isInf(up[d])) return std::max(0.0, up[d]);
    return u[d];
  };
  Sum reach = isInf(lo[j]) || isInf(up[j]) ? static_cast<Sum>(INFINITY)
                                           : std::max(std::fabs(lo[j]), std::fabs(up[j]));
  for (const Entry& e : c.entries[j]) {
    const std::vector<int>& diag = c.diagonal[e.matrix];
    reach = std::min(reach, e.a == e.b ? top(diag[e.a]) : std::sqrt(top(diag[e.a]) * top(diag[e.b])));
  }
  return reach;
}

// The least bound the linear rows put on entry d with the others at their reach (u on
// the open diagonal entries); widen: each row's constant counted only where it widens.
Sum rowsBound(const Model& m, const Cone& c, const std::vector<double>& lo, const std::vector<double>& up,
              const std::vector<double>& u, int d, const std::vector<std::vector<int>>& rowsOf, bool widen) {
  Sum best = INFINITY;
  for (int i : rowsOf[d]) {
    const RowParts& r = m.rows[i];
    const char t = m.rowType[i];
    Sum cd = 0, rest = 0;
    for (size_t k = 0; k < r.cols.size(); ++k) {
      if (r.cols[k] == d) {
        cd += r.coefs[k];
        continue;
      }
      rest += std::fabs(static_cast<Sum>(r.coefs[k])) * reachOf(c, lo, up, u, r.cols[k]);
    }
    // c_d > 0 needs the row's value at most 0, c_d < 0 at least 0.
    if (cd == 0 || (cd > 0 && t == 'G') || (cd < 0 && t == 'L')) continue;
    Sum constant = cd > 0 ? -static_cast<Sum>(r.constant) : static_cast<Sum>(r.constant);
    if (widen) constant = std::max<Sum>(constant, 0);
    best = std::min(best, (constant + rest) / std::fabs(cd));
  }
  return best;
}

// Per column, the linear rows (no @POSD or free row) that read it.
std::vector<std::vector<int>> linearRowsOf(const Model& m) {
  std::vector<std::vector<int>> rows(static_cast<size_t>(m.nVars));
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] == 'N' || !m.rows[i].linear() || posdRowOf(m, i)) continue;
    for (int j : m.rows[i].cols) rows[j].push_back(i);
  }
  return rows;
}

// Whether the rows bound every open entry strictly inside trial w (phi(w) < w).
bool insideTrial(const Model& m, const Cone& c, const std::vector<double>& lo, const std::vector<double>& up,
                 const std::vector<std::vector<int>>& rowsOf, const std::vector<int>& open,
                 const std::vector<double>& w) {
  for (int d : open)
    if (!(rowsBound(m, c, lo, up, w, d, rowsOf, true) < static_cast<Sum>(w[d]))) return false;
  return true;
}

// One round of phi on u, in place: false when an entry's bound comes back infinite (it
// is then left open: dropped from open, u infinite there).
bool roundOfBounds(const Model& m, const Cone& c, const std::vector<double>& lo, const std::vector<double>& up,
                   const std::vector<std::vector<int>>& rowsOf, std::vector<int>& open, std::vector<double>& u) {
  std::vector<double> next(u);
  bool kept = true;
  for (size_t k = 0; k < open.size();) {
    const int d = open[k];
    const double v = static_cast<double>(rowsBound(m, c, lo, up, u, d, rowsOf, true));
    if (std::isfinite(v) && v < kFar) {
      next[d] = std::max(v, kLeast);
      ++k;
      continue;
    }
    next[d] = INFINITY;
    open.erase(open.begin() + static_cast<long>(k));
    kept = false;
  }
  u = std::move(next);
  return kept;
}

// The open diagonal entries (on a diagonal, at least 0, no upper bound) whose bounds the
// rows prove from trial bounds, with those bounds in u (infinite elsewhere). The trial
// comes from rounds of phi from kTrial, which settle towards its least fixed point where
// the rows' terms grow less than linearly; a margin above the rounds' values is the
// trial tried every kTryEvery rounds. Entries whose bound comes back infinite are left
// open and the rounds started again without them.
std::vector<int> provenTrial(const Model& m, const Cone& c, const std::vector<double>& lo,
                             const std::vector<double>& up, const std::vector<std::vector<int>>& rowsOf,
                             std::vector<double>& u) {
  std::vector<int> open;
  for (int j = 0; j < m.nVars; ++j)
    if (onDiagonal(c, j) && isInf(up[j]) && lo[j] >= 0.0) open.push_back(j);
  u.assign(static_cast<size_t>(m.nVars), INFINITY);
  for (int j : open) u[j] = kTrial;
  for (int round = 1; round <= kMaxRounds && !open.empty(); ++round) {
    if (!roundOfBounds(m, c, lo, up, rowsOf, open, u)) {
      for (int j : open) u[j] = kTrial;
      continue;
    }
    if (round % kTryEvery != 0) continue;
    std::vector<double> w(u);
    for (int d : open) w[d] = u[d] * kMargin;
    if (insideTrial(m, c, lo, up, rowsOf, open, w)) {
      u = std::move(w);
      return open;
    }
  }
  return {};
}

}  // namespace

bool coneBoundedDiagonals(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (lo.size() != n || up.size() != n) return false;
  const Cone c = coneOf(m);
  if (c.diagonal.empty()) return false;
  const std::vector<std::vector<int>> rowsOf = linearRowsOf(m);
  std::vector<double> u;
  const std::vector<int> open = provenTrial(m, c, lo, up, rowsOf, u);
  if (open.empty()) return false;
  for (int pass = 0; pass < kMaxNarrowing; ++pass) {
    bool moved = false;
    for (int d : open) {
      const Sum b = rowsBound(m, c, lo, up, u, d, rowsOf, false);
      const double v = static_cast<double>(b + std::fabs(b) * kRounding);
      if (!(v < u[d])) continue;
      moved = moved || u[d] - v > kSettled * std::fabs(u[d]);
      u[d] = std::max(v, 0.0);
    }
    if (!moved) break;
  }
  for (int d : open) up[d] = std::max(lo[d], u[d]);
  return true;
}

}  // namespace qorda
