// A semidefinite answer taken to the optimum of its face. The solver stops with its point
// and multipliers each off by its tolerance in scaled units: a bordered portfolio's
// border rows, held to 1e-7 of terms that cancel, left T a part in 1e7 below the
// optimum under a bound as far below it, and the claim stood on a point outside the
// model. At an optimum the conditions are a square system: each free column's slope 0,
// each active row held, and each matrix M times its multiplier Z 0 (symmetrised);
// Newton steps on it from the run's answer, with the answer's active set held, reach
// its solution to rounding where the face is that of a strict optimum. The point is
// then held in the model's own units and the multipliers prove the bound: the claim
// stands on those two alone, whatever the steps did.
#include "sdp_face_optimum.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_dense.h"
#include "sdp_face_hold.h"
#include "sdp_polish.h"
#include "sdp_pool.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

using Sum = long double;

// A column within this share of its box's width (of its bound's size where the box is
// open) lies on that bound; an inequality row within this share of its terms is met.
constexpr double kOnBound = 1e-6;
constexpr double kMetRow = 1e-6;
constexpr int kNewtonSteps = 12;
constexpr int kHalvings = 8;
// Pivots of the scaled system within this share of the largest are dependent (a repeated
// asset leaves a flat direction: the least-norm step takes none along it).
constexpr double kRankShare = 1e-13;
// Systems past this many unknowns are left alone (each step is a dense solve).
constexpr size_t kMostUnknowns = 1400;
// A claim already proven is taken onto the bounds its point nearly meets only over a
// system of at most this many unknowns: it is only made exact there, and the steps of
// a 40-asset portfolio's (some 1400 unknowns) cost seconds.
constexpr size_t kMostPolishUnknowns = 300;
// How far the proven bound may pass the point's objective (their sums' rounding).
constexpr double kAboveRounding = 1e-12;

// The optimality conditions' layout. Unknowns: the free columns, the active rows'
// multipliers, each matrix multiplier's upper triangle; as many conditions, in that order
// (slopes, rows, products).
struct FaceSystem {
  std::vector<int> free, place;                // free columns; per column its place or -1
  std::vector<int> active;                     // rows held as equalities
  std::vector<std::pair<int, int>> pinned;     // (row, column): one column's row fixing it
  std::vector<int> posd;                       // the @POSD rows
  std::vector<PosdRow> mats;
  std::vector<size_t> zAt;                     // per matrix: its first unknown
  // Per matrix: the square roots of its diagonal at the start, which its products are
  // taken in (M D^-1/2 and Z D^1/2 at a unit diagonal, so that entries of 1 beside a
  // corner of 1e-16 keep their digits in the steps).
  std::vector<std::vector<double>> root;
  size_t unknowns = 0;
};

size_t packed(size_t n, size_t a, size_t b) {
  if (a > b) std::swap(a, b);
  return a * n - a * (a - 1) / 2 + (b - a);
}


// Adds scale times the row's gradient at x to g.
void addGradient(const RowParts& r, const std::vector<double>& x, Sum scale, std::vector<Sum>& g) {
  for (size_t k = 0; k < r.cols.size(); ++k) g[r.cols[k]] += scale * r.coefs[k];
  for (const QTerm& q : r.quad) {
    g[q.a] += scale * q.coef * x[q.b];
    g[q.b] += scale * q.coef * x[q.a];
  }
}

// The bound column j lies on (snapped into x), or false when it lies inside its box.
// A bound of a box open on its other side reaches kOnBound of the column's size in the
// data (openSized) or of the bound's own size only: a variance T of 2e-6 beside its
// bound 0 lies within 1e-6 of its size in the data (40) and is the optimum, not 0.
bool onBound(double& x, double lo, double up, double size, bool openSized = true) {
  const bool closed = !isInf(lo) && !isInf(up);
  for (const double b : {lo, up}) {
    if (isInf(b)) continue;
    const double open = openSized ? std::max(std::fabs(b), size) : std::fabs(b);
    const double reach = kOnBound * (closed ? up - lo : open);
    if (std::fabs(x - b) <= reach || (b == lo && x < lo) || (b == up && x > up)) {
      x = b;
      return true;
    }
  }
  return false;
}

// The matrices, each column in at most one entry of them; false otherwise.
bool readMatrices(const Model& m, FaceSystem& s) {
  std::vector<char> used(static_cast<size_t>(m.nVars), 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    for (int j : row.cols) {
      if (used[j]) return false;
      used[j] = 1;
    }
    s.posd.push_back(i);
    s.mats.push_back(row);
  }
  return !s.mats.empty();
}

// The rows: one column's equality rows pin it, the other equality rows and the
// inequality rows x meets are active; false for a row that is not linear or quadratic.
bool readRows(const Model& m, std::vector<double>& x, std::vector<char>& fixed, FaceSystem& s) {
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N' || posdRowOf(m, i)) continue;
    const RowParts& r = m.rows[i];
    if (r.nonlinear) return false;
    if (t == 'E' && r.quad.empty() && r.cols.size() == 1 && r.coefs[0] != 0.0 && !fixed[r.cols[0]]) {
      x[r.cols[0]] = -r.constant / r.coefs[0];
      fixed[r.cols[0]] = 1;
      s.pinned.emplace_back(i, r.cols[0]);
      continue;
    }
    Sum size = 0;
    const Sum v = faceRowValue(r, x, &size);
    if (t == 'E' || std::fabs(v) <= kMetRow * size) s.active.push_back(i);
  }
  return true;
}

bool buildSystem(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 const std::vector<double>& sizes, bool openSized, std::vector<double>& x, FaceSystem& s) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (m.objective.nonlinear || !readMatrices(m, s)) return false;
  for (size_t j = 0; j < n; ++j)
    if (isIntegerType(m.varType[j])) return false;
  std::vector<char> fixed(n, 0);
  if (!readRows(m, x, fixed, s)) return false;
  s.place.assign(n, -1);
  for (size_t j = 0; j < n; ++j) {
    if (fixed[j]) continue;
    if (!(lo[j] < up[j])) {
      x[j] = lo[j];
      continue;
    }
    if (onBound(x[j], lo[j], up[j], sizes[j], openSized)) continue;
    s.place[j] = static_cast<int>(s.free.size());
    s.free.push_back(static_cast<int>(j));
  }
  size_t k = s.free.size() + s.active.size();
  for (const PosdRow& row : s.mats) {
    s.zAt.push_back(k);
    k += static_cast<size_t>(row.n) * (row.n + 1) / 2;
  }
  s.unknowns = k;
  return k <= kMostUnknowns;
}

// The answer in its parts: the point, the multipliers per row (minimising sense), each
// matrix multiplier (n x n, row-major).
struct Answer {
  std::vector<double> x, y;
  std::vector<std::vector<double>> z;
};

// The Lagrangian's slope at the answer (minimising sense), each row's multiplier counted.
std::vector<Sum> slopes(const Model& m, const FaceSystem& s, const Answer& a) {
  std::vector<Sum> g(a.x.size(), 0);
  addGradient(m.objective, a.x, m.objSense, g);
  for (int i = 0; i < m.nCons; ++i)
    if (a.y[i] != 0.0 && !posdRowOf(m, i)) addGradient(m.rows[i], a.x, -a.y[i], g);
  for (size_t k = 0; k < s.mats.size(); ++k) {
    const PosdRow& row = s.mats[k];
    const size_t n = static_cast<size_t>(row.n);
    for (size_t e = 0; e < row.cols.size(); ++e)
      g[row.cols[e]] -= (row.r[e] == row.c[e] ? 1.0L : 2.0L) * a.z[k][row.r[e] * n + row.c[e]];
  }
  return g;
}

// Each matrix multiplier from the stationarity of its entries' columns (its other
// terms given by the rows' multipliers).
void multipliersFromSlopes(const Model& m, const FaceSystem& s, Answer& a) {
  a.z.clear();
  for (const PosdRow& row : s.mats) a.z.emplace_back(static_cast<size_t>(row.n) * row.n, 0.0);
  const std::vector<Sum> g = slopes(m, s, a);
  for (size_t k = 0; k < s.mats.size(); ++k) {
    const PosdRow& row = s.mats[k];
    const size_t n = static_cast<size_t>(row.n);
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const double v = static_cast<double>(g[row.cols[e]] / (row.r[e] == row.c[e] ? 1.0L : 2.0L));
      a.z[k][row.r[e] * n + row.c[e]] = a.z[k][row.c[e] * n + row.r[e]] = v;
    }
  }
}

// The roots of each matrix's diagonal at x (each at least a millionth of the largest's).
void takeRoots(const std::vector<double>& x, FaceSystem& s) {
  s.root.clear();
  for (const PosdRow& row : s.mats) {
    const size_t n = static_cast<size_t>(row.n);
    const std::vector<double> mx = denseAt(row, x);
    double most = 0.0;
    for (size_t i = 0; i < n; ++i) most = std::max(most, std::fabs(mx[i * n + i]));
    std::vector<double> r(n, 1.0);
    if (most > 0.0 && std::isfinite(most))
      for (size_t i = 0; i < n; ++i) r[i] = std::sqrt(std::max(std::fabs(mx[i * n + i]), 1e-12 * most));
    s.root.push_back(std::move(r));
  }
}

// Matrix k and its multiplier at a unit diagonal: D^-1/2 M D^-1/2 and D^1/2 Z D^1/2.
void scaledPair(const FaceSystem& s, const Answer& a, size_t k, std::vector<double>& mt, std::vector<double>& zt) {
  const size_t n = static_cast<size_t>(s.mats[k].n);
  const std::vector<double>& r = s.root[k];
  mt = denseAt(s.mats[k], a.x);
  zt = a.z[k];
  for (size_t p = 0; p < n; ++p)
    for (size_t q = 0; q < n; ++q) {
      mt[p * n + q] /= r[p] * r[q];
      zt[p * n + q] *= r[p] * r[q];
    }
}

// The conditions' values at the answer.
std::vector<Sum> residual(const Model& m, const FaceSystem& s, const Answer& a) {
  std::vector<Sum> res;
  res.reserve(s.unknowns);
  const std::vector<Sum> g = slopes(m, s, a);
  for (int j : s.free) res.push_back(g[j]);
  for (int i : s.active) res.push_back(faceRowValue(m.rows[i], a.x));
  for (size_t k = 0; k < s.mats.size(); ++k) {
    const size_t n = static_cast<size_t>(s.mats[k].n);
    std::vector<double> mx, z;
    scaledPair(s, a, k, mx, z);
    for (size_t p = 0; p < n; ++p)
      for (size_t q = p; q < n; ++q) {
        Sum v = 0;
        for (size_t t = 0; t < n; ++t)
          v += static_cast<Sum>(mx[p * n + t]) * z[t * n + q] + static_cast<Sum>(z[p * n + t]) * mx[t * n + q];
        res.push_back(v / 2);
      }
  }
  return res;
}

// d/dX of (X Y + Y X)/2 at (p, q) along the symmetric unit E_cd, for Y symmetric n x n.
double productPart(const std::vector<double>& y, size_t n, size_t p, size_t q, size_t c, size_t d) {
  double v = 0.0;
  if (p == c) v += y[d * n + q];
  if (p == d && c != d) v += y[c * n + q];
  if (q == d) v += y[p * n + c];
  if (q == c && c != d) v += y[p * n + d];
  return v / 2;
}

// The Jacobian's parts of the slopes (in the free columns' rows of j, column-major with
// leading dimension ld): the curvature of the objective and active rows, the rows'
// gradients, the matrices' entries.
void slopeJacobian(const Model& m, const FaceSystem& s, const Answer& a, std::vector<double>& j, size_t ld) {
  const auto curvature = [&](const RowParts& r, double scale) {
    for (const QTerm& q : r.quad) {
      const int pa = s.place[q.a], pb = s.place[q.b];
      if (pa < 0 || pb < 0) continue;
      if (q.a == q.b) {
        j[pa + pa * ld] += 2.0 * scale * q.coef;
      } else {
        j[pa + pb * ld] += scale * q.coef;
        j[pb + pa * ld] += scale * q.coef;
      }
    }
  };
  curvature(m.objective, m.objSense);
  const size_t nf = s.free.size();
  for (size_t r = 0; r < s.active.size(); ++r) {
    const RowParts& row = m.rows[s.active[r]];
    curvature(row, -a.y[s.active[r]]);
    std::vector<Sum> g(a.x.size(), 0);
    addGradient(row, a.x, 1, g);
    for (size_t c = 0; c < nf; ++c) {
      const double v = static_cast<double>(g[s.free[c]]);
      j[c + (nf + r) * ld] -= v;          // slope of free column c in the row's multiplier
      j[nf + r + c * ld] += v;            // the row's value in free column c
    }
  }
  for (size_t k = 0; k < s.mats.size(); ++k) {
    const PosdRow& row = s.mats[k];
    const size_t n = static_cast<size_t>(row.n);
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const int pc = s.place[row.cols[e]];
      const double w = (row.r[e] == row.c[e] ? 1.0 : 2.0) / (s.root[k][row.r[e]] * s.root[k][row.c[e]]);
      if (pc >= 0) j[pc + (s.zAt[k] + packed(n, row.r[e], row.c[e])) * ld] -= w;
    }
  }
}

// The Jacobian's parts of matrix k's products: along its free entries' columns and
// along its multiplier's unknowns.
void productJacobian(const FaceSystem& s, const Answer& a, size_t k, std::vector<double>& j, size_t ld) {
  const PosdRow& row = s.mats[k];
  const size_t n = static_cast<size_t>(row.n), base = s.zAt[k];
  std::vector<double> mx, zt;
  scaledPair(s, a, k, mx, zt);
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const int pc = s.place[row.cols[e]];
    if (pc < 0) continue;
    const double unit = 1.0 / (s.root[k][row.r[e]] * s.root[k][row.c[e]]);
    for (size_t p = 0; p < n; ++p)
      for (size_t q = p; q < n; ++q)
        j[base + packed(n, p, q) + pc * ld] += unit * productPart(zt, n, p, q, row.r[e], row.c[e]);
  }
  for (size_t c = 0; c < n; ++c)
    for (size_t d = c; d < n; ++d) {
      const size_t col = base + packed(n, c, d);
      for (size_t p = 0; p < n; ++p)
        for (size_t q = p; q < n; ++q) j[base + packed(n, p, q) + col * ld] += productPart(mx, n, p, q, c, d);
    }
}

// The unknowns read from and written into the answer.
std::vector<double> unknownsOf(const FaceSystem& s, const Answer& a) {
  std::vector<double> u;
  u.reserve(s.unknowns);
  for (int j : s.free) u.push_back(a.x[j]);
  for (int i : s.active) u.push_back(a.y[i]);
  for (size_t k = 0; k < s.mats.size(); ++k) {
    const size_t n = static_cast<size_t>(s.mats[k].n);
    const std::vector<double>& r = s.root[k];
    for (size_t p = 0; p < n; ++p)
      for (size_t q = p; q < n; ++q) u.push_back(a.z[k][p * n + q] * r[p] * r[q]);
  }
  return u;
}

void setUnknowns(const FaceSystem& s, const std::vector<double>& u, Answer& a) {
  size_t at = 0;
  for (int j : s.free) a.x[j] = u[at++];
  for (int i : s.active) a.y[i] = u[at++];
  for (size_t k = 0; k < s.mats.size(); ++k) {
    const size_t n = static_cast<size_t>(s.mats[k].n);
    const std::vector<double>& r = s.root[k];
    for (size_t p = 0; p < n; ++p)
      for (size_t q = p; q < n; ++q) a.z[k][p * n + q] = a.z[k][q * n + p] = u[at++] / (r[p] * r[q]);
  }
}

// The residual's norm with each condition divided by its Jacobian row's largest entry.
double scaledNorm(const std::vector<Sum>& res, const std::vector<double>& rowScale) {
  Sum v = 0;
  for (size_t i = 0; i < res.size(); ++i) v += res[i] * rowScale[i] * res[i] * rowScale[i];
  return static_cast<double>(std::sqrt(v));
}

// One Newton step (equilibrated, least-norm), halved until the scaled residual falls;
// false when no step lowers it.
bool newtonStep(const Model& m, const FaceSystem& s, Answer& a) {
  const size_t nu = s.unknowns;
  std::vector<double> j(nu * nu, 0.0);
  slopeJacobian(m, s, a, j, nu);
  for (size_t k = 0; k < s.mats.size(); ++k) productJacobian(s, a, k, j, nu);
  std::vector<double> rowScale(nu, 1.0), colScale(nu, 1.0);
  for (size_t r = 0; r < nu; ++r) {
    double most = 0.0;
    for (size_t c = 0; c < nu; ++c) most = std::max(most, std::fabs(j[r + c * nu]));
    if (most > 0.0) rowScale[r] = 1.0 / most;
  }
  for (size_t c = 0; c < nu; ++c) {
    double most = 0.0;
    for (size_t r = 0; r < nu; ++r) most = std::max(most, std::fabs(j[r + c * nu]) * rowScale[r]);
    if (most > 0.0) colScale[c] = 1.0 / most;
    for (size_t r = 0; r < nu; ++r) j[r + c * nu] *= rowScale[r] * colScale[c];
  }
  const std::vector<Sum> res = residual(m, s, a);
  const double before = scaledNorm(res, rowScale);
  if (!(before > 0.0)) return false;
  std::vector<double> b(nu);
  for (size_t r = 0; r < nu; ++r) b[r] = -static_cast<double>(res[r]) * rowScale[r];
  int rank = 0;
  const int size = static_cast<int>(nu);
  if (!leastNormSolve(size, size, j, b, kRankShare, rank)) return false;
  const std::vector<double> u0 = unknownsOf(s, a);
  for (double t = 1.0, tries = 0; tries < kHalvings; t /= 2, ++tries) {
    std::vector<double> u = u0;
    for (size_t c = 0; c < nu; ++c) u[c] += t * b[c] * colScale[c];
    Answer trial = a;
    setUnknowns(s, u, trial);
    if (scaledNorm(residual(m, s, trial), rowScale) < before) {
      a = std::move(trial);
      return true;
    }
  }
  return false;
}

// Each pinning row's multiplier from its column's slope, the others held.
void pinnedMultipliers(const Model& m, const FaceSystem& s, Answer& a) {
  for (const auto& [i, j] : s.pinned) a.y[i] = 0.0;
  const std::vector<Sum> g = slopes(m, s, a);
  for (const auto& [i, j] : s.pinned) a.y[i] = static_cast<double>(g[j] / m.rows[i].coefs[0]);
}

// The answer's pricing for the bound: its point, rows' and matrices' multipliers.
SdpPricing pricingOf(const Model& m, const FaceSystem& s, const Answer& a, const std::vector<double>& x) {
  SdpPricing p;
  p.x = a.x;
  p.y = a.y;
  p.posdRows = s.posd;
  p.z = a.z;
  return pricingAtPoint(m, p, x);
}

// The face's optimum from out's answer; false when the steps end nowhere near it.
bool faceOptimum(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 const std::vector<double>& sizes, bool openSized, const NlpOutcome& out, FaceSystem& s,
                 Answer& a) {
  a.x = out.x;
  if (!buildSystem(m, lo, up, sizes, openSized, a.x, s)) return false;
  a.y.assign(static_cast<size_t>(m.nCons), 0.0);
  for (int i = 0; i < m.nCons && static_cast<size_t>(i) < out.y.size(); ++i)
    if (!posdRowOf(m, i) && m.rowType[i] != 'N') a.y[i] = m.objSense * out.y[i];
  multipliersFromSlopes(m, s, a);
  takeRoots(a.x, s);
  for (size_t i = 0; i < a.y.size(); ++i)  // only the active rows keep a multiplier
    if (std::find(s.active.begin(), s.active.end(), static_cast<int>(i)) == s.active.end()) a.y[i] = 0.0;
  for (int step = 0; step < kNewtonSteps; ++step)
    if (!newtonStep(m, s, a)) break;
  pinnedMultipliers(m, s, a);
  for (double v : a.x)
    if (!std::isfinite(v)) return false;
  return true;
}

// Whether a column of x lies within reach of a bound of its box without being on it
// (a weight of 1.9e-12 beside its bound 0, an optimum's corner the run stopped short of),
// in a face system small enough to take it there.
bool nearBound(const Model& m, const std::vector<double>& x, const std::vector<double>& lo,
               const std::vector<double>& up, const std::vector<double>& sizes) {
  bool near = false;
  for (size_t j = 0; j < x.size() && !near; ++j) {
    if (!(lo[j] < up[j]) || x[j] == lo[j] || x[j] == up[j]) continue;
    double v = x[j];
    near = onBound(v, lo[j], up[j], sizes[j]);
  }
  if (!near) return false;
  FaceSystem s;
  std::vector<double> at = x;
  return buildSystem(m, lo, up, sizes, true, at, s) && s.unknowns <= kMostPolishUnknowns;
}

// Whether the snap of open-sided bounds by the columns' sizes in the data differs from
// that by the bounds' own sizes at x.
bool openSnapDiffers(const std::vector<double>& x, const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& sizes) {
  for (size_t j = 0; j < x.size(); ++j) {
    double a = x[j], b = x[j];
    if (onBound(a, lo[j], up[j], sizes[j], true) != onBound(b, lo[j], up[j], sizes[j], false)) return true;
  }
  return false;
}

// The claim at the face's optimum from out's answer, its columns snapped onto their
// bounds as onBound takes them: its point x and proven bound; false when the point does
// not hold the model or the bound does not prove it.
bool faceClaim(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               const std::vector<double>& sizes, bool openSized, const NlpOutcome& out,
               std::vector<double>& x, double& bound) {
  FaceSystem s;
  Answer a;
  if (!faceOptimum(m, lo, up, sizes, openSized, out, s, a)) return false;
  x = a.x;
  if (!holdsOrRepaired(m, lo, up, sizes, true, x)) return false;
  if (!matricesInCone(m, x)) raiseIntoCone(m, lo, up, x);
  if (!matricesInCone(m, x) || !rowsHeldToRounding(m, x, sizes)) return false;
  const SdpPricing at = pricingOf(m, s, a, x);
  if (!optimumPriced(m, at, sizes) || !claimMeetsBound(m, at, lo, up, sizes)) return false;
  bound = claimBound(m, at, lo, up);
  const double f = m.objSense * objectiveAt(m.objective, x);
  return std::isfinite(bound) && bound <= f + kAboveRounding * std::fabs(f);
}

}  // namespace

bool faceOptimumWanted(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       const NlpOutcome& out) {
  if (out.x.size() != static_cast<size_t>(m.nVars)) return false;
  const bool point = out.status == QORDA_STATUS_FEASIBLE || out.status == QORDA_STATUS_UNKNOWN2;
  if (out.rc == QORDA_ERR_NUMERIC || out.rc == QORDA_ERR_ITERATION_LIMIT) return point;
  if (out.rc != QORDA_OK) return false;
  if (point) return true;
  if (out.status != QORDA_STATUS_OPTIMAL) return false;
  const double f = m.objSense * objectiveAt(m.objective, out.x);
  const std::vector<double> sizes = columnSizes(m, lo, up);
  return !rowsHeldToRounding(m, out.x, sizes) || !matricesInCone(m, out.x) ||
         !(out.bound <= f + kAboveRounding * std::fabs(f)) || nearBound(m, out.x, lo, up, sizes);
}

bool claimAtFaceOptimum(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        NlpOutcome& out) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (out.x.size() != n || lo.size() != n || up.size() != n || m.nCons <= 0) return false;
  const std::vector<double> sizes = columnSizes(m, lo, up);
  std::vector<double> x;
  double bound = 0.0;
  if (!faceClaim(m, lo, up, sizes, true, out, x, bound) &&
      !(openSnapDiffers(out.x, lo, up, sizes) && faceClaim(m, lo, up, sizes, false, out, x, bound)))
    return false;
  // A claim already made whose point lies in the cone gives way only to a point of no
  // higher objective (one a rounding outside the cone lies below the optimum).
  const bool claimed = out.rc == QORDA_OK && out.status == QORDA_STATUS_OPTIMAL;
  if (claimed && matricesInCone(m, out.x) &&
      m.objSense * objectiveAt(m.objective, x) > m.objSense * objectiveAt(m.objective, out.x))
    return false;
  out.x = std::move(x);
  refreshPoint(m, out);
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_OPTIMAL;
  out.feasible = true;
  out.bound = bound;
  return true;
}

}  // namespace qorda
