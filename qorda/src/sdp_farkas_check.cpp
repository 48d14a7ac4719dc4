// The test of a Farkas certificate of a semidefinite model on the model's rows as
// written: the rows' multipliers and the @POSD rows' matrices combined into one linear
// function of the columns, which every point of the model keeps at or above 0, and its
// largest value over the columns' box. The combination is summed in two doubles, so
// that what remains of a column's coefficient is the certificate's, not the sum's
// rounding; a column free on a side proves only with a coefficient at the rounding of
// its terms, priced as far out as a point of the model may be taken to lie.
#include <algorithm>
#include <cmath>
#include <limits>

#include "sdp.h"
#include "exact_sum.h"
#include "sdp_farkas.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
// What a sum in two doubles may still miss, against the size of its terms.
constexpr double kExactRounding = 64.0 * kEps * kEps;
// A coefficient of a column free on a side is no more than the rounding of its terms
// up to this share of them (what the certificate's own figures leave there).
constexpr double kNearZero = 1e-13;
// How far out a point may lie that the certificate must still exclude, in sizes of its
// column in the data (1 for a column the data size by nothing).
constexpr double kFarReach = 1e12;
// How much of the combination's terms its value over the box must lie below 0 by.
constexpr double kMargin = 1e-9;

}  // namespace

FarkasBox farkasBox(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  FarkasBox b{lo, up};
  for (size_t j = 0; j < lo.size(); ++j) {
    if (isInf(b.lo[j])) b.lo[j] = -INFINITY;
    if (isInf(b.up[j])) b.up[j] = INFINITY;
  }
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    const char t = m.rowType[i];
    if (t == 'N' || !r.linear() || r.cols.size() != 1 || r.coefs[0] == 0.0 || posdRowOf(m, i)) continue;
    const int j = r.cols[0];
    const double a = r.coefs[0], v = -r.constant / a;
    // a x + c >= 0 bounds x from below when a > 0, from above when a < 0.
    if (t == 'E' || (t == 'G') == (a > 0.0)) b.lo[j] = std::max(b.lo[j], v);
    if (t == 'E' || (t == 'G') != (a > 0.0)) b.up[j] = std::min(b.up[j], v);
  }
  return b;
}

namespace {

// The combination: per column its coefficient and the size of its terms, and its
// constant with its size.
struct Combination {
  std::vector<ExactSum> w;
  std::vector<double> size;
  std::vector<char> used;
  ExactSum constant;
  double constantSize = 0.0;
};

// False when a multiplier has the wrong sign or stands on a row without a linear side.
bool rowsCombined(const Model& m, const std::vector<double>& u, Combination& c) {
  for (int i = 0; i < m.nCons; ++i) {
    const double v = u[i];
    if (v == 0.0) continue;
    if (!std::isfinite(v)) return false;
    const char t = m.rowType[i];
    const RowParts& r = m.rows[i];
    if (t == 'N' || !r.linear() || posdRowOf(m, i)) return false;
    if ((t == 'G' && v < 0.0) || (t == 'L' && v > 0.0)) return false;
    c.constant.addProduct(v, r.constant);
    c.constantSize += std::fabs(v * r.constant);
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const int j = r.cols[k];
      c.w[j].addProduct(v, r.coefs[k]);
      c.size[j] += std::fabs(v * r.coefs[k]);
      c.used[j] = 1;
    }
  }
  return true;
}

bool matricesCombined(const Model& m, const FarkasCertificate& f, Combination& c) {
  const size_t count = f.posdRows.size();
  if (f.v.size() != count || f.rank.size() != count || f.weight.size() != count) return false;
  PosdRow row;
  for (size_t k = 0; k < count; ++k) {
    if (!posdRowOf(m, f.posdRows[k], &row)) return false;
    const std::vector<double>& v = f.v[k];
    const size_t r = f.rank[k];
    if (f.rank[k] < 0 || v.size() != static_cast<size_t>(row.n) * r) return false;
    if (!(f.weight[k] > 0.0) || !std::isfinite(f.weight[k])) return false;
    for (double x : v)
      if (!std::isfinite(x)) return false;
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const size_t a = row.r[e], b = row.c[e];
      ExactSum z;
      double size = 0.0;
      for (size_t q = 0; q < r; ++q) {
        z.addProduct(v[a * r + q], v[b * r + q]);
        size += std::fabs(v[a * r + q] * v[b * r + q]);
      }
      const double coef = (a == b ? 1.0 : 2.0) * f.weight[k];
      c.w[row.cols[e]].addScaled(coef, z);
      c.size[row.cols[e]] += coef * size;
      c.used[row.cols[e]] = 1;
    }
  }
  return true;
}

// The largest w x can take over [lo, hi] for any w within r of the one given, an open
// side taken at the reach; +inf when w points to an open side by more than kNearZero
// of its terms' size.
double largestTerm(double w, double r, double size, double lo, double hi, double reach) {
  const bool openUp = !std::isfinite(hi), openLo = !std::isfinite(lo);
  if (((openUp && w + r > 0.0) || (openLo && w - r < 0.0)) && std::fabs(w) > kNearZero * size)
    return INFINITY;
  const double a = openLo ? -reach : lo, b = openUp ? reach : hi;
  return std::max({(w + r) * a, (w - r) * a, (w + r) * b, (w - r) * b});
}

}  // namespace

bool farkasHolds(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 const FarkasCertificate& f) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (lo.size() != n || up.size() != n || f.u.size() != static_cast<size_t>(m.nCons)) return false;
  const FarkasBox box = farkasBox(m, lo, up);
  Combination c{std::vector<ExactSum>(n), std::vector<double>(n, 0.0), std::vector<char>(n, 0), {}, 0.0};
  if (!rowsCombined(m, f.u, c) || !matricesCombined(m, f, c)) return false;
  const std::vector<double> sizes = columnSizes(m, lo, up);
  double most = c.constant.value() + kExactRounding * c.constantSize;
  double terms = std::fabs(c.constant.value());
  for (size_t j = 0; j < n; ++j) {
    if (!c.used[j]) continue;
    if (box.lo[j] > box.up[j]) return false;  // the box's own emptiness is not this proof's
    const double r = kExactRounding * c.size[j];
    const double reach = kFarReach * (sizes[j] > 0.0 ? sizes[j] : 1.0);
    const double t = largestTerm(c.w[j].value(), r, c.size[j], box.lo[j], box.up[j], reach);
    if (!std::isfinite(t)) return false;
    most += t;
    terms += std::fabs(t);
  }
  return std::isfinite(most) && most < -kMargin * terms;
}

}  // namespace qorda
