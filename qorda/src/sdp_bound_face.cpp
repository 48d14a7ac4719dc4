// Multipliers moved onto the face of the answer's point. The solver ends with Z and the
// rows' multipliers each off by its tolerance, and the bound they prove lies that far
// below the optimum: a portfolio's variance of 4.9e-4 beside a unit diagonal had a bound
// 3.9e-7 of itself short, its slopes all near 0. At an optimum Z lies on the null space
// of the matrix (Z M = 0): Z kept there, its error off that space is gone, and what is
// left of it costs <Z, M(x)> only to second order of the point's own miss. The rows'
// multipliers are then solved again so that the columns inside their box keep no slope
// (the tangent's fall over the box would be first order again).
#include "sdp_bound_face.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "least_norm_cgls.h"
#include "nlp.h"
#include "sdp_dense.h"

namespace qorda {
namespace {

using Sum = long double;

// An eigenvalue of the matrix with its diagonal scaled to 1 within this share of the
// largest is taken as on its null space.
constexpr double kNullShare = 1e-5;
// A column within this share of its box's width (or of its bound's size where the box
// is open) of a bound lies on it.
constexpr double kOnBoundShare = 1e-6;
// A slope within this share of the terms it sums is the multipliers' error.
constexpr double kRoundingSlope = 1e-5;
// Pivots within this share of the largest are dependent rows.
constexpr double kRankShare = 1e-12;
constexpr size_t kMaxCells = 4000000;
// Systems of this many dense cells and more are solved by conjugate gradients first, in
// at most kIterativeShare of their unknowns' count of steps (kLeastSteps at the least):
// a step costs two products with the matrix, the factorization some cols of them.
constexpr size_t kIterativeCells = 100000;
constexpr double kIterativeShare = 0.125;
constexpr int kLeastSteps = 40;

// A matrix's null space at the point: W (n x k, row-major), the basis Z' is kept in.
struct Face {
  size_t k = 0;
  std::vector<double> w;
};

// The columns (in a, column-major, n x n) of the face's basis Q in the scaled space:
// the eigenvectors of D^-1/2 M D^-1/2 on its null space (own false), or those of
// D^1/2 Z D^1/2 on its range (own true: the multiplier's own face, where the point's
// null space is a step off the optimum's).
std::vector<size_t> basisOf(size_t n, std::vector<double>& a, bool own) {
  std::vector<double> w(n);
  if (!symmetricEigen(static_cast<int>(n), a, w)) return {};
  const double largest = std::max(std::fabs(w.front()), std::fabs(w.back()));
  std::vector<size_t> cols;
  for (size_t k = 0; k < n; ++k)
    if (own ? w[k] > kNullShare * largest : w[k] <= kNullShare * largest) cols.push_back(k);
  return cols;
}

// Z kept on a face: with D the matrix's diagonal at x and Q the face's basis in the
// scaled space (basisOf), Z' = W S W' for W = D^-1/2 Q and S = Q' D^1/2 Z D^1/2 Q put in
// the cone. False when LAPACK fails.
bool facePart(const PosdRow& row, const std::vector<double>& x, const std::vector<double>& z, bool own,
              std::vector<double>& out, Face& face) {
  const size_t un = static_cast<size_t>(row.n);
  std::vector<double> m = denseAt(row, x), root(un, 1.0);
  double most = 0.0;
  for (size_t i = 0; i < un; ++i) most = std::max(most, std::fabs(m[i * un + i]));
  if (!(most > 0.0) || !std::isfinite(most)) return false;
  for (size_t i = 0; i < un; ++i) root[i] = std::sqrt(std::max(std::fabs(m[i * un + i]), 1e-12 * most));
  std::vector<double> zs(un * un);  // D^1/2 Z D^1/2
  for (size_t i = 0; i < un; ++i)
    for (size_t j = 0; j < un; ++j) {
      zs[i * un + j] = z[i * un + j] * root[i] * root[j];
      m[i * un + j] /= root[i] * root[j];
    }
  std::vector<double> a = own ? zs : m;
  std::vector<size_t> cols = basisOf(un, a, own);
  out.assign(un * un, 0.0);
  const size_t k = cols.size();
  face.k = k;
  face.w.assign(un * k, 0.0);
  if (k == 0) return true;
  for (size_t c = 0; c < k; ++c)
    for (size_t i = 0; i < un; ++i) face.w[i * k + c] = a[cols[c] * un + i] / root[i];
  std::vector<double> s(k * k, 0.0), sv(k);
  for (size_t c = 0; c < k; ++c)
    for (size_t d = 0; d < k; ++d) {
      Sum v = 0;
      for (size_t i = 0; i < un; ++i)
        for (size_t j = 0; j < un; ++j)
          v += static_cast<Sum>(a[cols[c] * un + i]) * zs[i * un + j] * a[cols[d] * un + j];
      s[c * k + d] = static_cast<double>(v);
    }
  for (size_t c = 0; c < k; ++c)
    for (size_t d = c + 1; d < k; ++d) s[c * k + d] = s[d * k + c] = 0.5 * (s[c * k + d] + s[d * k + c]);
  if (!symmetricEigen(static_cast<int>(k), s, sv)) return false;
  // S = sum of sv_e u_e u_e' over sv_e > 0 (s now holds the u_e column-major); Z' = W S W'.
  for (size_t e = 0; e < k; ++e) {
    if (!(sv[e] > 0.0)) continue;
    std::vector<double> v(un, 0.0);
    for (size_t i = 0; i < un; ++i)
      for (size_t c = 0; c < k; ++c) v[i] += face.w[i * k + c] * s[e * k + c];
    for (size_t i = 0; i < un; ++i)
      for (size_t j = 0; j < un; ++j) out[i * un + j] += sv[e] * v[i] * v[j];
  }
  return true;
}

// Adds scale times the row's gradient at x to g, and the terms' sizes to size.
void addSlope(const RowParts& r, const std::vector<double>& x, Sum scale, std::vector<Sum>& g,
              std::vector<double>* size = nullptr) {
  const auto add = [&](int j, Sum v) {
    g[j] += v;
    if (size) (*size)[j] += std::fabs(static_cast<double>(v));
  };
  for (size_t k = 0; k < r.cols.size(); ++k) add(r.cols[k], scale * r.coefs[k]);
  for (const QTerm& t : r.quad) {
    add(t.a, scale * t.coef * x[t.b]);
    add(t.b, scale * t.coef * x[t.a]);
  }
}

// The Lagrangian's slope at the faced multipliers (minimising sense), and the size of
// the terms each slope sums.
std::vector<Sum> slopeOf(const Model& m, const SdpPricing& p, const std::vector<PosdRow>& rows,
                         std::vector<double>& size) {
  std::vector<Sum> g(p.x.size(), 0);
  size.assign(p.x.size(), 0.0);
  addSlope(m.objective, p.x, m.objSense, g, &size);
  for (int i = 0; i < m.nCons; ++i)
    if (p.y[i] != 0.0 && !posdRowOf(m, i)) addSlope(m.rows[i], p.x, -p.y[i], g, &size);
  for (size_t k = 0; k < rows.size(); ++k) {
    const size_t n = static_cast<size_t>(rows[k].n);
    for (size_t e = 0; e < rows[k].cols.size(); ++e) {
      const size_t a = rows[k].r[e], b = rows[k].c[e];
      const Sum term = (a == b ? 1.0L : 2.0L) * p.z[k][a * n + b];
      g[rows[k].cols[e]] -= term;
      size[rows[k].cols[e]] += std::fabs(static_cast<double>(term));
    }
  }
  return g;
}

// Whether x lies on its box's lower and upper bound (both for a fixed column).
struct Sides {
  bool lower = false, upper = false;
};
Sides sidesOf(double x, double lo, double up) {
  const bool closed = !isInf(lo) && !isInf(up);
  const auto near = [&](double b) {
    const double reach = kOnBoundShare * (closed ? up - lo : std::fabs(b));
    return std::fabs(x - b) <= reach;
  };
  return {!isInf(lo) && (x <= lo || near(lo)), !isInf(up) && (x >= up || near(up))};
}

bool onBound(double x, double lo, double up) {
  const Sides s = sidesOf(x, lo, up);
  return s.lower || s.upper;
}

// The rows touching a column with a place, of those whose multiplier may move.
std::vector<int> rowsTouching(const Model& m, const SdpPricing& p, const std::vector<int>& place) {
  std::vector<int> used;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i) || m.rowType[i] == 'N' || (m.rowType[i] != 'E' && p.y[i] == 0.0)) continue;
    const RowParts& r = m.rows[i];
    bool touches = false;
    for (int j : r.cols) touches = touches || place[j] >= 0;
    for (const QTerm& q : r.quad) touches = touches || place[q.a] >= 0 || place[q.b] >= 0;
    if (touches) used.push_back(i);
  }
  return used;
}

// How a unit of S's entry (c, d) (with (d, c)) moves each entry column's slope: the
// entry's weight in <W S W', M> (1 on the diagonal, 2 off it) times (W E W')_ab.
void faceColumn(const PosdRow& row, const Face& f, size_t c, size_t d, const std::vector<int>& place,
                std::vector<double>& col) {
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const int at = place[row.cols[e]];
    if (at < 0) continue;
    const size_t a = row.r[e], b = row.c[e], k = f.k;
    double v = f.w[a * k + c] * f.w[b * k + d];
    if (c != d) v += f.w[a * k + d] * f.w[b * k + c];
    col[at] += (a == b ? 1.0 : 2.0) * v;
  }
}

// Each column pinned by an equality row of its own: the row's unknown whose slope over
// the columns is that column's alone (a unit block's entry M(i, j) = 0), per column the
// first such unknown or -1.
std::vector<int> pinningUnknowns(const Model& m, const std::vector<int>& used,
                                 const std::vector<std::vector<double>>& unknowns, size_t nc) {
  std::vector<int> pin(nc, -1);
  for (size_t r = 0; r < used.size(); ++r) {
    if (m.rowType[used[r]] != 'E') continue;
    size_t at = nc, count = 0;
    for (size_t c = 0; c < nc; ++c)
      if (unknowns[r][c] != 0.0) {
        at = c;
        ++count;
      }
    if (count == 1 && pin[at] < 0) pin[at] = static_cast<int>(r);
  }
  return pin;
}

// The least-norm solution of the dense part of the face system (a: rows x cols by
// columns; x: the slopes in, the change out). A system past kIterativeCells is taken by
// conjugate gradients first: a max-cut relaxation of 51 nodes has 1275 entries over
// 1225 unknowns of its face, whose factorization with pivoting took 1-2 s a solve (four
// a claim) where some thirty products with the matrix meet the normal equations. One
// that does not converge within kIterativeShare of its unknowns' count of steps (near
// rank deficiency) is factored as before.
bool denseChange(size_t rows, size_t cols, std::vector<double>& a, std::vector<double>& x) {
  if (rows * cols >= kIterativeCells) {
    const int steps = std::max(kLeastSteps, static_cast<int>(static_cast<double>(cols) * kIterativeShare));
    if (iterativeLeastNorm(static_cast<int>(rows), static_cast<int>(cols), a, x, steps)) return true;
  }
  int rank = 0;
  return leastNormSolve(static_cast<int>(rows), static_cast<int>(cols), a, x, kRankShare, rank);
}

// A change of the unknowns (b, one per unknown) whose slopes sum to g over the columns
// cols. The columns pinned by a row of their own (pinningUnknowns) leave the dense
// least-norm solve: it takes the other columns over the other unknowns, and each pinning
// row's multiplier then takes what is left of its column's slope. A bordered portfolio
// of 40 assets has 820 such entries in its unit block, and the whole system's dense
// solve (900 x 864) ran some hundred times a solve, two minutes of its three. False when
// LAPACK fails or the system is too large.
bool solveChange(const Model& m, const std::vector<int>& used, const std::vector<std::vector<double>>& unknowns,
                 const std::vector<Sum>& g, const std::vector<int>& cols, std::vector<double>& b) {
  const size_t nc = cols.size(), nr = unknowns.size();
  b.assign(nr, 0.0);
  if (nr == 0 || nc == 0) return true;
  const std::vector<int> pin = pinningUnknowns(m, used, unknowns, nc);
  std::vector<char> pinning(nr, 0);
  std::vector<size_t> keptCols, keptRows;
  for (size_t c = 0; c < nc; ++c)
    if (pin[c] >= 0) pinning[static_cast<size_t>(pin[c])] = 1;
    else keptCols.push_back(c);
  for (size_t r = 0; r < nr; ++r)
    if (!pinning[r]) keptRows.push_back(r);
  const size_t kc = keptCols.size(), kr = keptRows.size();
  if (kc > 0 && kr > 0) {
    if (kc * kr > kMaxCells) return false;
    std::vector<double> a(kc * kr, 0.0), x(std::max(kc, kr), 0.0);
    for (size_t r = 0; r < kr; ++r)
      for (size_t c = 0; c < kc; ++c) a[c + r * kc] = unknowns[keptRows[r]][keptCols[c]];
    for (size_t c = 0; c < kc; ++c) x[c] = static_cast<double>(g[cols[keptCols[c]]]);
    if (!denseChange(kc, kr, a, x)) return false;
    for (size_t r = 0; r < kr; ++r) b[keptRows[r]] = x[r];
  }
  for (size_t c = 0; c < nc; ++c) {
    if (pin[c] < 0) continue;
    Sum left = g[cols[c]];
    for (size_t r : keptRows) left -= static_cast<Sum>(unknowns[r][c]) * b[r];
    const size_t r = static_cast<size_t>(pin[c]);
    b[r] = static_cast<double>(left / unknowns[r][c]);
  }
  return true;
}

// The least change of the rows' multipliers and of each face's S that zeroes the slopes
// g of the columns cols, added to p.y and p.z.
bool zeroSlopes(const Model& m, const std::vector<PosdRow>& rows, const std::vector<Face>& faces,
                const std::vector<Sum>& g, const std::vector<int>& cols, SdpPricing& p) {
  std::vector<int> place(p.x.size(), -1);
  for (size_t c = 0; c < cols.size(); ++c) place[cols[c]] = static_cast<int>(c);
  const std::vector<int> used = rowsTouching(m, p, place);
  // The faces' entries stay in the dense part and at most one column per row leaves it
  // (pinningUnknowns): a system solveChange would refuse is refused before its columns
  // are built (a 101-node max-cut's 5151 entries over 5050 unknowns filled 200 MB first).
  size_t faceEntries = 0;
  for (const Face& f : faces) faceEntries += f.k * (f.k + 1) / 2;
  if (cols.size() > used.size() && faceEntries * (cols.size() - used.size()) > kMaxCells) return false;
  std::vector<std::vector<double>> unknowns;  // each unknown's column over cols
  for (int i : used) {
    std::vector<Sum> slope(p.x.size(), 0);
    addSlope(m.rows[i], p.x, 1, slope);
    std::vector<double> col(cols.size(), 0.0);
    for (size_t c = 0; c < cols.size(); ++c) col[c] = static_cast<double>(slope[cols[c]]);
    unknowns.push_back(std::move(col));
  }
  std::vector<std::array<size_t, 3>> entries;  // matrix, c, d
  for (size_t k = 0; k < faces.size(); ++k)
    for (size_t c = 0; c < faces[k].k; ++c)
      for (size_t d = c; d < faces[k].k; ++d) {
        std::vector<double> col(cols.size(), 0.0);
        faceColumn(rows[k], faces[k], c, d, place, col);
        unknowns.push_back(std::move(col));
        entries.push_back({k, c, d});
      }
  std::vector<double> b;
  if (!solveChange(m, used, unknowns, g, cols, b)) return false;
  for (size_t r = 0; r < used.size(); ++r)
    if (std::isfinite(b[r])) p.y[used[r]] += b[r];
  for (size_t e = 0; e < entries.size(); ++e) {
    const double ds = b[used.size() + e];
    if (!std::isfinite(ds)) continue;
    const auto [k, c, d] = entries[e];
    const Face& f = faces[k];
    const size_t n = static_cast<size_t>(rows[k].n);
    for (size_t i = 0; i < n; ++i)
      for (size_t j = 0; j < n; ++j) {
        double v = f.w[i * f.k + c] * f.w[j * f.k + d];
        if (c != d) v += f.w[i * f.k + d] * f.w[j * f.k + c];
        p.z[k][i * n + j] += ds * v;
      }
  }
  return true;
}

// The rows' multipliers and each face's S moved by the least change that zeroes the
// slope of every column strictly inside its box, and of each column on a bound whose
// slope is rounding beside its terms (a corner T held at its cap by the objective's own
// bound, whose slope is Z's error in scale): a column whose bound holds a reduced cost
// of its own keeps it.
bool solveRows(const Model& m, const std::vector<PosdRow>& rows, const std::vector<Face>& faces,
               const std::vector<double>& lo, const std::vector<double>& up, SdpPricing& p) {
  std::vector<double> size;
  const std::vector<Sum> g = slopeOf(m, p, rows, size);
  std::vector<int> cols;
  for (size_t j = 0; j < p.x.size(); ++j)
    if (!onBound(p.x[j], lo[j], up[j]) || std::fabs(static_cast<double>(g[j])) <= kRoundingSlope * size[j])
      cols.push_back(static_cast<int>(j));
  return zeroSlopes(m, rows, faces, g, cols, p);
}

}  // namespace

bool faceMultipliers(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                     const std::vector<double>& up, bool own, SdpPricing& faced) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (pricing.x.size() != n || lo.size() != n || up.size() != n || pricing.y.size() != static_cast<size_t>(m.nCons) ||
      pricing.z.size() != pricing.posdRows.size() || pricing.z.empty())
    return false;
  faced = pricing;
  std::vector<PosdRow> rows(pricing.posdRows.size());
  std::vector<Face> faces(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!posdRowOf(m, pricing.posdRows[k], &rows[k]) ||
        pricing.z[k].size() != static_cast<size_t>(rows[k].n) * rows[k].n ||
        !facePart(rows[k], pricing.x, pricing.z[k], own, faced.z[k], faces[k]))
      return false;
  }
  return solveRows(m, rows, faces, lo, up, faced);
}

}  // namespace qorda
