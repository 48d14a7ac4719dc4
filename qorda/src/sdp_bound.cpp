// A lower bound on a semidefinite model's optimum proven in the model's own units from
// an answer's multipliers (Lagrangian duality), which an optimum's claim must meet. The
// solver's own gap is measured in its scaled units and against a size of at least 1:
// a scaled objective of 0.02 whose terms cancel stopped 1.8e-7 short, which was 1.3e-3
// of 164 in the model's units, under a claim.
//
// With row multipliers y of the right signs and matrix multipliers Z, every point of the
// model has F(x) >= L(x) = F(x) - sum y_i g_i(x) - sum <Z_k, M_k(x)> when each Z_k is
// positive semidefinite; L is convex, so it lies above its tangent at the answer x*, and
// the tangent's least value over the box is the bound. The matrices' entries take the
// part of the tangent's slope in them that no bound of theirs can price into Z_k (their
// slope is then 0: a free entry's rounding of 1e-12 would leave the tangent without a
// least value); what that leaves of Z_k below the cone, its least eigenvalue -e, costs
// at most e times the trace of M_k, priced by the diagonal's upper bounds over the box
// (the columns' bounds narrowed by the linear rows, a diagonal entry being at least 0).
#include <algorithm>
#include <cmath>

#include "sdp_bound_box.h"
#include "sdp_bound_face.h"
#include "sdp_bound_memo.h"
#include "sdp_claim_bound.h"
#include "sdp_cone_box.h"
#include "sdp_build.h"
#include "sdp_cone_part.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

using Sum = long double;

// An optimum is claimed only within kClaimShare of the proven bound (of the larger of the
// two), or, where the objective and the bound both lie within kDataRounding of the
// objective's size in the data (each cost times its column's size) of 0, within that
// rounding: the solver's rounding of an optimum at 0. An optimum that is small beside
// the data but no rounding of it keeps the share: a portfolio's variance of 2.01e-6
// beside a corner's size of 40 in the data was claimed 1.7e-3 of itself above its bound.
constexpr double kDataRounding = 1e-10;
// An objective and bound within this share of the objective's size in the data are an
// optimum at 0, which kDataRounding measures.
constexpr double kNearZero = 1e-7;
// What the point's misses of its rows and matrices (each held to 1e-6 of its size) may
// move the objective by, as a share of it, and no more than the claim's own share: a
// point whose misses could lower its objective further may lie below the optimum by that
// much (a claim 1.2e-7 below cvxopt's and the sdpa program's optimum, with a least
// eigenvalue of -7e-8 beside a trace of 12).
constexpr double kMissShare = 1e-6;
// The objective's cap on the box is widened by this share of its terms (their sums'
// rounding); the bound it gives is still taken against the claim itself.
constexpr long double kCapRounding = 1e-12L;

// A slope within this share of the largest terms any slope sums is their rounding.
constexpr double kSlopeRounding = 1e-14;
// A matrix entry's slope toward an open side is rounding when it moves L by no more than
// this share of L's value over the entry's own size at the point.
constexpr long double kEntryRounding = 1e-15L;
// The multipliers' correction: pivots within this share of the largest are dependent,
// and systems past this many dense cells are not corrected.
constexpr double kRankShare = 1e-12;
constexpr size_t kMaxCells = 4000000;

// A row's multiplier with the sign that keeps its term of L below F on the row's points
// (value >= 0 for 'G', <= 0 for 'L'); 0 for a row that bounds nothing.
double signedMultiplier(char type, double y) {
  if (type == 'G') return std::max(0.0, y);
  if (type == 'L') return std::min(0.0, y);
  return type == 'E' ? y : 0.0;
}

Sum valueOf(const RowParts& r, const std::vector<double>& x) {
  Sum v = r.constant;
  for (size_t k = 0; k < r.cols.size(); ++k) v += static_cast<Sum>(r.coefs[k]) * x[r.cols[k]];
  for (const QTerm& t : r.quad) v += static_cast<Sum>(t.coef) * x[t.a] * x[t.b];
  return v;
}

// Adds scale times the row's gradient at x to g, and the terms' sizes to size.
void addSlope(const RowParts& r, const std::vector<double>& x, double scale, std::vector<Sum>& g,
              std::vector<double>& size) {
  for (size_t k = 0; k < r.cols.size(); ++k) {
    g[r.cols[k]] += static_cast<Sum>(scale) * r.coefs[k];
    size[r.cols[k]] += std::fabs(scale * r.coefs[k]);
  }
  for (const QTerm& t : r.quad) {
    const Sum a = static_cast<Sum>(scale) * t.coef * x[t.b], b = static_cast<Sum>(scale) * t.coef * x[t.a];
    g[t.a] += a;
    g[t.b] += b;
    size[t.a] += std::fabs(static_cast<double>(a));
    size[t.b] += std::fabs(static_cast<double>(b));
  }
}

// The box the bound is taken over: the columns' bounds, each matrix's diagonal at least
// 0, narrowed by the linear rows, and by them together with the cone where that bounds
// a diagonal entry the rows alone leave open (sdp_cone_box.cpp). False when the rows
// leave it empty.
bool boundBox(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (row.r[e] == row.c[e]) {
        const int j = row.cols[e];
        if (up[j] >= 0.0) lo[j] = std::max(lo[j], 0.0);
      }
  }
  if (!rowImpliedBox(m, lo, up)) return false;
  return !coneBoundedDiagonals(m, lo, up) || rowImpliedBox(m, lo, up);
}

// The fall of the tangent along column j over [lo, up] for slope g: at most 0, -inf
// when the slope points to an open side.
Sum fallOf(Sum g, double x, double lo, double up) {
  if (g > 0) return isInf(lo) ? -INFINITY : g * (static_cast<Sum>(lo) - x);
  if (g < 0) return isInf(up) ? -INFINITY : g * (static_cast<Sum>(up) - x);
  return 0;
}

// Subtracts the slope matrix Z's multiplier gives each column of M from g.
void subtractMultiplier(const PosdRow& row, const std::vector<double>& z, std::vector<Sum>& g,
                        std::vector<double>& size) {
  const size_t n = static_cast<size_t>(row.n);
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const size_t a = row.r[e], b = row.c[e];
    const double term = (a == b ? 1.0 : 2.0) * z[a * n + b];
    g[row.cols[e]] -= term;
    size[row.cols[e]] += std::fabs(term);
  }
}

// Z less its part D below the cone (partBelowCone): L then reads <D, M(x)> besides, whose
// value at x* goes to lx and whose slope in each column of M to g, to be priced by the
// column's box like any other slope. A multiplier of rounding's size below the cone
// (an eigenvalue of -3e-28 beside an entry of no bound) costs its own size there,
// where e times a trace of no bound would cost everything. False when D cannot be had.
bool projectMatrix(const PosdRow& row, const std::vector<double>& z, const std::vector<double>& x,
                   std::vector<Sum>& g, Sum& lx) {
  std::vector<double> d;
  if (!partBelowCone(row.n, z, d)) return false;
  const size_t n = static_cast<size_t>(row.n);
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const size_t a = row.r[e], b = row.c[e];
    const Sum term = (a == b ? 1.0L : 2.0L) * d[a * n + b];
    g[row.cols[e]] += term;
    lx += term * x[row.cols[e]];
  }
  return true;
}

// Matrix Z made to take the slope of M's entries that their bounds do not price (g set
// to 0 there, each column once), <Z, M(x*)> subtracted from lx, and e times the trace's
// upper bound from shift (project: Z brought onto the cone by projectMatrix instead).
// False when Z is left below the cone and the trace has no bound.
bool settleMatrix(const PosdRow& row, std::vector<double> z, const std::vector<double>& x,
                  const std::vector<double>& lo, const std::vector<double>& up,
                  std::vector<Sum>& g, std::vector<char>& taken, Sum& lx, Sum& shift, bool project) {
  const size_t n = static_cast<size_t>(row.n);
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const int j = row.cols[e];
    const bool priced = (g[j] > 0 && !isInf(lo[j])) || (g[j] < 0 && !isInf(up[j]));
    if (taken[j] || priced || g[j] == 0) continue;
    const size_t a = row.r[e], b = row.c[e];
    const double part = static_cast<double>(g[j] / (a == b ? 1.0L : 2.0L));
    z[a * n + b] += part;
    if (a != b) z[b * n + a] += part;
    g[j] = 0;
    taken[j] = 1;
  }
  Sum inner = 0, trace = 0;
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const size_t a = row.r[e], b = row.c[e];
    inner += (a == b ? 1.0L : 2.0L) * z[a * n + b] * x[row.cols[e]];
    if (a == b) trace += up[row.cols[e]];
  }
  lx -= inner;
  const double least = smallestEigenvalue(row.n, z);
  if (!std::isfinite(least)) return false;
  if (least >= 0.0) return true;
  if (project) return projectMatrix(row, z, x, g, lx);
  if (!std::isfinite(static_cast<double>(trace))) return false;
  shift -= static_cast<Sum>(-least) * trace;
  return true;
}

// What the point's misses of its rows and matrices can lower the objective by: each
// row's violation times its multiplier, each matrix's least eigenvalue below 0 times the
// trace of its multiplier. A point below the optimum by more than the claim allows meets
// a bound from its own multipliers as well (a diagonal entry of -3e-9 beside entries of
// 2 lowered MIN X22 + 0.001 X11 to 0.001999997, whose optimum is 0.002).
double violationGain(const Model& m, const SdpPricing& pricing) {
  Sum gain = pricing.matrixShift;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i)) continue;
    const char t = m.rowType[i];
    const Sum v = valueOf(m.rows[i], pricing.x);
    const Sum miss = std::max<Sum>({0, t == 'G' || t == 'E' ? -v : 0, t == 'L' || t == 'E' ? v : 0});
    gain += std::fabs(pricing.y[i]) * miss;
  }
  return static_cast<double>(gain);
}

}  // namespace

namespace {

// L's value at x and its slope (rows only; the matrices' share comes after), with the
// size of the terms each slope sums.
struct Tangent {
  Sum lx = 0;
  std::vector<Sum> g;
  std::vector<double> size;
};

Tangent tangentOf(const Model& m, const std::vector<double>& x, const std::vector<double>& y) {
  Tangent t;
  t.g.assign(x.size(), 0);
  t.size.assign(x.size(), 0.0);
  t.lx = m.objSense * valueOf(m.objective, x);
  addSlope(m.objective, x, m.objSense, t.g, t.size);
  for (int i = 0; i < m.nCons; ++i) {
    if (y[i] == 0.0 || posdRowOf(m, i)) continue;
    t.lx -= y[i] * valueOf(m.rows[i], x);
    addSlope(m.rows[i], x, -y[i], t.g, t.size);
  }
  return t;
}

// Each column's curvature in L when it is only its own square there (the objective's and
// the priced rows' quadratic terms in it are all x_j * x_j), else 0.
std::vector<Sum> ownSquares(const Model& m, const std::vector<double>& y, size_t n) {
  std::vector<Sum> h(n, 0);
  std::vector<char> crossed(n, 0);
  auto add = [&](const RowParts& r, Sum scale) {
    for (const QTerm& q : r.quad) {
      if (q.a != q.b) {
        crossed[q.a] = crossed[q.b] = 1;
        continue;
      }
      h[q.a] += 2 * scale * q.coef;
    }
  };
  add(m.objective, m.objSense);
  for (int i = 0; i < m.nCons; ++i)
    if (y[i] != 0.0 && !posdRowOf(m, i)) add(m.rows[i], -y[i]);
  for (size_t j = 0; j < n; ++j)
    if (crossed[j] || !(h[j] > 0)) h[j] = 0;
  return h;
}

// Where L is its own square in column j, L lies above the tangent plus that square, whose
// least value over the column's box is taken at the step -g/h held inside the box: the
// tangent alone falls g times the column's reach, which at an optimum of a sum of squares
// near 0 (a slope of the point's distance, 1e-8) is the distance itself, not its square.
void takeSquaresFall(const std::vector<Sum>& h, const std::vector<double>& x, const std::vector<double>& lo,
                     const std::vector<double>& up, Tangent& t, Sum& shift) {
  for (size_t j = 0; j < h.size(); ++j) {
    if (h[j] <= 0 || t.g[j] == 0) continue;
    Sum step = -t.g[j] / h[j];
    if (!isInf(lo[j])) step = std::max(step, static_cast<Sum>(lo[j]) - x[j]);
    if (!isInf(up[j])) step = std::min(step, static_cast<Sum>(up[j]) - x[j]);
    shift += t.g[j] * step + h[j] * step * step / 2;
    t.g[j] = 0;
  }
}

// Each off-diagonal matrix entry held within the reach its two diagonal entries' upper
// bounds give it in every point of the model (a 2 x 2 minor of a semidefinite matrix is
// semidefinite: |M_ab| <= sqrt(M_aa M_bb)).
void entryReach(const std::vector<PosdRow>& rows, std::vector<double>& lo, std::vector<double>& up) {
  for (const PosdRow& row : rows) {
    std::vector<double> top(static_cast<size_t>(row.n), INFINITY);
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (row.r[e] == row.c[e] && up[row.cols[e]] >= 0.0) top[row.r[e]] = up[row.cols[e]];
    for (size_t e = 0; e < row.cols.size(); ++e) {
      if (row.r[e] == row.c[e]) continue;
      const double reach = std::sqrt(top[row.r[e]]) * std::sqrt(top[row.c[e]]);
      if (!std::isfinite(reach)) continue;
      const int j = row.cols[e];
      lo[j] = std::max(lo[j], -reach);
      up[j] = std::min(up[j], reach);
    }
  }
}

// Whether column j's slope points to a side its box leaves open.
bool openSlope(Sum g, double lo, double up) { return (g > 0 && isInf(lo)) || (g < 0 && isInf(up)); }

// Whether the row has a term in a column with a place.
bool touches(const RowParts& r, const std::vector<int>& place) {
  for (int j : r.cols)
    if (place[j] >= 0) return true;
  for (const QTerm& q : r.quad)
    if (place[q.a] >= 0 || place[q.b] >= 0) return true;
  return false;
}

// The rows' multipliers moved (least change, over the equality rows and the rows whose
// multiplier is not 0) so that the columns outside the matrices whose slope points to an
// open side have none: a free column tied to a matrix entry by an equality row keeps the
// rounding of its multiplier (1e-9), which would leave the tangent without a least value.
void clearOpenSlopes(const Model& m, const std::vector<double>& x, const std::vector<char>& inMatrix,
                     const std::vector<double>& lo, const std::vector<double>& up, std::vector<double>& y) {
  const Tangent t = tangentOf(m, x, y);
  std::vector<int> cols, rows;
  std::vector<int> place(x.size(), -1);
  for (size_t j = 0; j < x.size(); ++j)
    if (!inMatrix[j] && std::fabs(static_cast<double>(t.g[j])) > 0 &&
        openSlope(t.g[j], lo[j], up[j])) {
      place[j] = static_cast<int>(cols.size());
      cols.push_back(static_cast<int>(j));
    }
  if (cols.empty()) return;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i) || (m.rowType[i] != 'E' && y[i] == 0.0)) continue;
    if (touches(m.rows[i], place)) rows.push_back(i);
  }
  const size_t nc = cols.size(), nr = rows.size();
  if (nr == 0 || nc * nr > kMaxCells) return;
  const size_t ld = std::max(nc, nr);
  std::vector<double> a(nc * nr, 0.0), b(ld, 0.0);
  for (size_t r = 0; r < nr; ++r) {
    std::vector<Sum> g(x.size(), 0);
    std::vector<double> unused(x.size(), 0.0);
    addSlope(m.rows[rows[r]], x, 1.0, g, unused);
    for (size_t c = 0; c < nc; ++c) a[c + r * nc] = static_cast<double>(g[cols[c]]);
  }
  for (size_t c = 0; c < nc; ++c) b[c] = static_cast<double>(t.g[cols[c]]);
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(nc), static_cast<int>(nr), a, b, kRankShare, rank)) return;
  for (size_t r = 0; r < nr; ++r) {
    const int i = rows[r];
    y[i] = signedMultiplier(m.rowType[i], y[i] + b[r]);
  }
}

// The columns of the objective's quadratic part that their box leaves free to move.
std::vector<int> curvedColumns(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  std::vector<char> in(static_cast<size_t>(m.nVars), 0);
  for (const QTerm& q : m.objective.quad)
    if (q.coef != 0.0) in[q.a] = in[q.b] = 1;
  std::vector<int> cols;
  for (int j = 0; j < m.nVars; ++j)
    if (in[j] && lo[j] < up[j]) cols.push_back(j);
  return cols;
}

// The least value of g'd + d'Hd/2 over every d in the curved columns (H the objective's
// Hessian there, in the minimising sense: the objective lies that far above its
// tangent), at d = -H^+ g; false when g has a part outside H's range beyond rounding
// (the fall then has no floor). Over all d, not only the box's: a lower bound still.
bool curvedFall(const Model& m, const std::vector<int>& cols, const std::vector<Sum>& g, double largest,
                Sum& fall) {
  const size_t n = cols.size();
  if (n == 0 || n * n > kMaxCells) return false;
  std::vector<int> place(static_cast<size_t>(m.nVars), -1);
  for (size_t k = 0; k < n; ++k) place[cols[k]] = static_cast<int>(k);
  std::vector<double> h(n * n, 0.0);
  for (const QTerm& q : m.objective.quad) {
    const int a = place[q.a], b = place[q.b];
    if (a < 0 || b < 0) continue;
    const double c = m.objSense * q.coef;
    if (a == b) {
      h[a * n + a] += 2.0 * c;
    } else {
      h[a * n + b] += c;
      h[b * n + a] += c;
    }
  }
  std::vector<double> a = h, d(n, 0.0);
  for (size_t k = 0; k < n; ++k) d[k] = -static_cast<double>(g[cols[k]]);
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(n), static_cast<int>(n), a, d, kRankShare, rank)) return false;
  Sum value = 0;
  for (size_t i = 0; i < n; ++i) {
    Sum hd = 0;
    for (size_t k = 0; k < n; ++k) hd += static_cast<Sum>(h[i * n + k]) * d[k];
    if (std::fabs(static_cast<double>(hd + g[cols[i]])) > kSlopeRounding * largest) return false;
    value += g[cols[i]] * static_cast<Sum>(d[i]);
  }
  fall = value / 2;
  return std::isfinite(static_cast<double>(fall));
}

// The bound from the tangent at x (curved false: each free matrix entry's slope taken
// into its matrix's multiplier), or from the tangent plus the objective's own curvature
// in the columns of its quadratic part (their slope left to the curvature, which
// prices a point a little off the optimum at the square of its miss rather than its
// miss times the box: squares of entries of 1e-3 about an optimum of 0 had a tangent
// bound 1e-9 of their size below it).
bool boundFrom(const Model& m, const SdpPricing& pricing, std::vector<double> lo,
               std::vector<double> up, bool curved, bool project, double& bound) {
  const std::vector<double>& x = pricing.x;
  const size_t n = static_cast<size_t>(m.nVars);
  if (x.size() != n || lo.size() != n || up.size() != n || pricing.y.size() != static_cast<size_t>(m.nCons) ||
      pricing.z.size() != pricing.posdRows.size())
    return false;
  for (double v : x)
    if (!std::isfinite(v)) return false;
  if (!boundBox(m, lo, up)) return false;
  std::vector<PosdRow> rows(pricing.posdRows.size());
  std::vector<char> inMatrix(n, 0);
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!posdRowOf(m, pricing.posdRows[k], &rows[k]) ||
        pricing.z[k].size() != static_cast<size_t>(rows[k].n) * rows[k].n)
      return false;
    for (int j : rows[k].cols) inMatrix[j] = 1;
  }
  std::vector<double> y(pricing.y);
  for (int i = 0; i < m.nCons; ++i) y[i] = signedMultiplier(m.rowType[i], y[i]);
  clearOpenSlopes(m, x, inMatrix, lo, up, y);
  Tangent t = tangentOf(m, x, y);
  for (size_t k = 0; k < rows.size(); ++k) subtractMultiplier(rows[k], pricing.z[k], t.g, t.size);
  Sum shift = 0;
  if (!curved) takeSquaresFall(ownSquares(m, y, n), x, lo, up, t, shift);
  std::vector<char> taken(n, 0), curve(n, 0);
  const std::vector<int> curvedCols = curved ? curvedColumns(m, lo, up) : std::vector<int>{};
  if (curved && curvedCols.empty()) return false;
  for (int j : curvedCols) taken[j] = curve[j] = 1;
  for (size_t k = 0; k < rows.size(); ++k)
    if (!settleMatrix(rows[k], pricing.z[k], x, lo, up, t.g, taken, t.lx, shift, project)) return false;
  // A slope is rounding within its share of the largest terms any slope sums: a
  // costless free column in a row whose multiplier is rounding (1e-12) keeps a slope of
  // that rounding's own size once the correction has moved it to 0.
  const double largest = t.size.empty() ? 0.0 : *std::max_element(t.size.begin(), t.size.end());
  Sum fall = 0;
  if (curved && !curvedFall(m, curvedCols, t.g, largest, fall)) return false;
  std::vector<double> reachLo = lo, reachUp = up;
  entryReach(rows, reachLo, reachUp);
  for (size_t j = 0; j < n; ++j) {
    // Only a slope toward an open side is let go as rounding: over a bounded reach its
    // fall is counted, however small beside the largest terms (weights' slopes of 1e-17
    // beside a corner's cost of 1, in a model whose variance is 1e-15, moved the bound
    // past the optimum).
    // A matrix entry's slope is the multiplier's part below the cone (project) or a
    // slope its box prices, taken over the reach the cone itself gives the entry. Toward
    // a side left open it is let go only where it costs rounding beside L's value at the
    // entry's own size: let go beside the largest terms, a slope of 8e-8 on a corner of
    // 5e7 put the bound 1.8e-9 of itself above the optimum. An entry at 0 has no size to
    // measure it by: a Z below the cone by -8e-4 at its unit diagonal, taken at the
    // origin, bounded MAX 2E-4 M21 - 1.6E-10 M11 - 62.4 M22 by 1.8e-4 where M11 runs out
    // to 1.95E10 for 0.005.
    if (inMatrix[j]) {
      const Sum entryFall = fallOf(t.g[j], x[j], reachLo[j], reachUp[j]);
      if (std::isinf(entryFall) && x[j] != 0.0 && std::fabs(t.g[j] * x[j]) <= kEntryRounding * std::fabs(t.lx))
        continue;
      fall += entryFall;
      continue;
    }
    if (curve[j] || (openSlope(t.g[j], lo[j], up[j]) &&
                     std::fabs(static_cast<double>(t.g[j])) <= kSlopeRounding * largest))
      continue;
    fall += fallOf(t.g[j], x[j], lo[j], up[j]);
  }
  const Sum total = t.lx + fall + shift;
  if (!std::isfinite(static_cast<double>(total))) return false;
  bound = static_cast<double>(total);
  return true;
}

// Each way of pricing is a bound of its own: the best of those that hold, with the
// multipliers as the run left them and moved onto the point's face.
bool boundOfEachPricing(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                        const std::vector<double>& up, double& bound) {
  bool any = false;
  const auto take = [&](const SdpPricing& p) {
    for (const bool curved : {false, true})
      for (const bool project : {false, true}) {
        double b = 0.0;
        if (!boundFrom(m, p, lo, up, curved, project, b)) continue;
        bound = any ? std::max(bound, b) : b;
        any = true;
      }
  };
  take(pricing);
  std::vector<double> boxLo = lo, boxUp = up;
  SdpPricing faced;
  if (!boundBox(m, boxLo, boxUp)) return any;
  for (const bool own : {false, true})
    if (faceMultipliers(m, pricing, boxLo, boxUp, own, faced)) take(faced);
  return any;
}

}  // namespace

// A claim's test and its stored bound ask the same multipliers over the same boxes: the
// answer of the same input is taken again (the face solves of a 51-node max-cut cost
// seconds a bound).
bool provenSdpBound(const Model& m, const SdpPricing& pricing, std::vector<double> lo,
                    std::vector<double> up, double& bound) {
  thread_local BoundMemo memo;
  const std::uint64_t model = modelFingerprint(m);
  if (const BoundMemoEntry* e = memo.find(model, pricing, lo, up)) {
    if (e->proven) bound = e->bound;
    return e->proven;
  }
  double found = 0.0;
  const bool proven = boundOfEachPricing(m, pricing, lo, up, found);
  memo.keep(model, pricing, lo, up, proven, found);
  if (proven) bound = found;
  return proven;
}

// The box with the objective capped at cap (minimising sense, widened by its rounding),
// narrowed by the linear rows. False when the objective is not linear or has an open end.
bool cappedBox(const Model& m, double cap, std::vector<double>& lo, std::vector<double>& up) {
  const RowParts& f = m.objective;
  if (!f.linear() || f.cols.empty() || !std::isfinite(cap) || !boundBox(m, lo, up)) return false;
  Sum least = m.objSense * static_cast<Sum>(f.constant), scale = std::fabs(cap);
  for (size_t k = 0; k < f.cols.size(); ++k) {
    const double c = m.objSense * f.coefs[k];
    const int j = f.cols[k];
    const double at = c > 0.0 ? lo[j] : up[j];
    if (c == 0.0) continue;
    if (isInf(at)) return false;
    least += static_cast<Sum>(c) * at;
    scale = std::max(scale, std::fabs(static_cast<Sum>(c) * at));
  }
  const Sum room = static_cast<Sum>(cap) + kCapRounding * scale - least;
  for (size_t k = 0; k < f.cols.size(); ++k) {
    const double c = m.objSense * f.coefs[k];
    const int j = f.cols[k];
    if (c == 0.0) continue;
    const double v = static_cast<double>((c > 0.0 ? lo[j] : up[j]) + room / c);
    if (c > 0.0) up[j] = std::min(up[j], v);
    else lo[j] = std::max(lo[j], v);
  }
  return rowImpliedBox(m, lo, up);
}

// A bound from the points whose objective is no more than the claim f: every other point
// lies above f, so the least of that bound and f bounds the optimum. The box's upper
// bounds on a matrix's diagonal then follow from the objective (a least eigenvalue T
// under a cap of 1.9E9 "to be safe" priced the multiplier's rounding of 3e-14 below the
// cone at 1e10 of trace, 1.6e-6 of the optimum; the claim's T bounds it at 1e4).
double boundBelowClaim(const Model& m, const SdpPricing& pricing, std::vector<double> lo,
                       std::vector<double> up, double f) {
  double capped = 0.0;
  if (!cappedBox(m, f, lo, up) || !provenSdpBound(m, pricing, lo, up, capped)) return -INFINITY;
  return std::min(capped, f);
}

namespace {

// The objective's size, each term's cost times its columns' sizes as sizeOf(column,
// cost) gives them (a square's cost split evenly between its two columns).
template <class SizeOf>
double costedObjectiveSize(const Model& m, const SizeOf& sizeOf) {
  const RowParts& o = m.objective;
  double data = 0.0;
  for (size_t k = 0; k < o.cols.size(); ++k) {
    const double c = std::fabs(o.coefs[k]);
    data += c * sizeOf(o.cols[k], c);
  }
  for (const QTerm& q : o.quad) {
    const double c = std::fabs(q.coef), root = std::sqrt(c);
    data += c * sizeOf(q.a, root) * sizeOf(q.b, root);
  }
  return data;
}

// Costs above this are the data's own sizing of their columns.
constexpr double kCostedUnit = 1e6;

// A costed column's size in the objective: its size in the data, but for a cost above
// kCostedUnit no more than one unit of objective unless its value at the point is larger. The data may size a column
// far above what its cost lets matter: a moment column priced 1E12 beside the entry 1 of
// its matrix sized the objective at 1e12, and a claim 0.75 from its bound (optimum
// -1.51) passed as the rounding of an optimum of 0.
// So is a term whose cost times its column's size in the data passes kCostedUnit: the
// data size free columns of a moment matrix by rows that chain them to one another, and
// sized a column worth 2.7e-7 at the optimum at 1.3e9 beside its cost of 1.1e4, the
// objective at 1.5e13, and a claim 2.6% above its optimum of -2.47 as the rounding of 0.
double costedSize(double size, double value, double cost) {
  return cost > kCostedUnit || cost * size > kCostedUnit
             ? std::min(size, std::max(std::fabs(value), 1.0 / cost))
             : size;
}

// The objective's size in the data that hold x where it is: each cost times its column's
// size there (bindingSizes) or its value at x, the larger; a column the data there give
// no size takes at least the unit (its value at an optimum of 0 is the solver's rounding). A trace cap of 977373 that x = 0 stays far inside sized an optimum of 0 at
// 1e5 and let a claim of 2e-8 pass beside costs of 0.2.
double objectiveSizeAt(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       const std::vector<double>& x) {
  const std::vector<double> held = bindingSizes(m, lo, up, x);
  const auto sizeOf = [&](int j, double cost) {
    const double s = std::max(held[j], std::fabs(x[j]));
    if (!std::isfinite(s)) return 1.0;
    return costedSize(held[j] > 0.0 ? s : std::max(s, 1.0), x[j], cost);
  };
  return costedObjectiveSize(m, sizeOf);
}

}  // namespace

double zeroOptimumRounding(const Model& m, const std::vector<double>& sizes) {
  if (sizes.size() != static_cast<size_t>(m.nVars)) return 0.0;
  const double data = costedObjectiveSize(m, [&](int j, double cost) {
    return std::isfinite(sizes[j]) ? costedSize(sizes[j], 0.0, cost) : 1.0;
  });
  return std::isfinite(data) ? kDataRounding * data : 0.0;
}

bool claimMeetsBound(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                     const std::vector<double>& up, const std::vector<double>& sizes,
                     double share) {
  double bound = 0.0;
  if (!provenSdpBound(m, pricing, lo, up, bound) || sizes.size() != pricing.x.size()) return false;
  const double f = m.objSense * static_cast<double>(valueOf(m.objective, pricing.x));
  bound = std::max(bound, boundBelowClaim(m, pricing, lo, up, f));
  double data = costedObjectiveSize(m, [&](int j, double cost) {
    return costedSize(sizes[j], pricing.x[j], cost);
  });
  // The data's allowance only for an optimum at 0 against the data: a nearest correlation
  // matrix's optimum of 1.3e-10 beside terms of 1e-5 was claimed 1.3e-6 of itself off.
  // At 0, against the objective's size in the data that hold the point, not in every
  // limit of the model.
  const double size = std::max(std::fabs(f), std::fabs(bound));
  if (size <= kNearZero * data) data = std::min(data, objectiveSizeAt(m, lo, up, pricing.x));
  const double allowance = size <= kDataRounding * data ? kDataRounding * data : 0.0;
  const double tol = std::max(share * size, allowance);
  const double missTol = std::max(std::min(kMissShare, share) * size, allowance);
  return std::fabs(f - bound) <= tol && violationGain(m, pricing) <= missTol;
}

}  // namespace qorda
