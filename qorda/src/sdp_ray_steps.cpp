// The whole steps of an integer semidefinite model's ray read from the direction the
// solver found. Its parts hold only to the solver's tolerance, so a ray whose integer
// columns move in the proportion 211 : 137 reads 0.838630 : 0.544520 and no small
// multiple of it is whole. The direction is first projected onto the rows it keeps (to
// the rounding of the data), and each proportion is then read as the fraction of least
// denominator within rounding of it.
#include "sdp_ray_steps.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sdp.h"

namespace qorda {
namespace {

// A part of the direction below this share of its largest is the solver's rounding about 0.
constexpr double kFlatShare = 1e-6;
// A row the direction keeps: its rate within this share of the size of its terms.
constexpr double kKeptRate = 1e-6;
// A proportion's fraction lies within this share of it: the rounding of the data's
// doubles, not more (a fraction of 1e-9 read 6329 / 627000 as 1254 / 124231, a
// direction that misses its row by 1e-4 a step).
constexpr double kFractionShare = 1e-13;
// The largest denominator of a proportion, and of their common one: the longest whole
// step looked for.
constexpr long long kMostDenominator = 1000000;
// The most directions of free integer columns tried.
constexpr int kMostFree = 12;

using Vec = std::vector<double>;

double dot(const Vec& a, const Vec& b) {
  long double s = 0.0L;
  for (size_t k = 0; k < a.size(); ++k) s += static_cast<long double>(a[k]) * b[k];
  return static_cast<double>(s);
}

// a less its parts along the orthonormal rows of basis (twice, for the rounding).
void reduce(const std::vector<Vec>& basis, Vec& a) {
  for (int pass = 0; pass < 2; ++pass)
    for (const Vec& q : basis) {
      const double t = dot(q, a);
      for (size_t k = 0; k < a.size(); ++k) a[k] -= t * q[k];
    }
}

// Row i's linear coefficients over the columns of support; empty for a row whose parts
// are not linear.
Vec rowOver(const Model& m, int i, const std::vector<int>& place) {
  const RowParts& r = m.rows[static_cast<size_t>(i)];
  if (r.nonlinear || !r.quad.empty()) return {};
  Vec a(static_cast<size_t>(std::count_if(place.begin(), place.end(), [](int p) { return p >= 0; })), 0.0);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int p = place[static_cast<size_t>(r.cols[k])];
    if (p >= 0) a[static_cast<size_t>(p)] += r.coefs[k];
  }
  return a;
}

// The rows d keeps, over the columns of its support (place: each column's place there,
// -1 outside): equality rows, and inequality rows whose rate is within kKeptRate of
// their terms. False where such a row is not linear (nothing is read of it).
bool keptRows(const Model& m, const std::vector<int>& place, const Vec& part, std::vector<Vec>& rows) {
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<size_t>(i)];
    if (t == 'N' || posdRowOf(m, i)) continue;
    Vec a = rowOver(m, i, place);
    if (a.empty()) return false;
    double terms = 0.0;
    for (size_t k = 0; k < a.size(); ++k) terms += std::fabs(a[k] * part[k]);
    if (t != 'E' && !(std::fabs(dot(a, part)) <= kKeptRate * terms)) continue;
    rows.push_back(std::move(a));
  }
  return true;
}

// The support of v: each column's place in part (-1 where v is 0), part its values there.
std::vector<int> supportOf(const Vec& v, Vec& part) {
  std::vector<int> place(v.size(), -1);
  part.clear();
  for (size_t j = 0; j < v.size(); ++j)
    if (v[j] != 0.0) {
      place[j] = static_cast<int>(part.size());
      part.push_back(v[j]);
    }
  return place;
}

// v (over the columns of its support) projected onto the directions that keep each row
// it keeps (keptRows).
bool projectOntoKeptRows(const Model& m, Vec& v) {
  Vec part;
  const std::vector<int> place = supportOf(v, part);
  std::vector<Vec> rows, basis;
  if (!keptRows(m, place, part, rows)) return false;
  for (Vec& a : rows) {
    const double size = std::sqrt(dot(a, a));
    reduce(basis, a);
    const double left = std::sqrt(dot(a, a));
    if (!(left > 1e-12 * size)) continue;
    for (double& x : a) x /= left;
    basis.push_back(std::move(a));
  }
  reduce(basis, part);
  for (size_t j = 0; j < v.size(); ++j)
    if (place[j] >= 0) v[j] = part[static_cast<size_t>(place[j])];
  return true;
}

// The fraction p / q of least denominator within kFractionShare of r (its continued
// fraction's first convergent so near); false past kMostDenominator.
bool fractionOf(double r, long long& p, long long& q) {
  long double x = r;
  long long h0 = 0, h1 = 1, k0 = 1, k1 = 0;
  for (int step = 0; step < 64; ++step) {
    const long double a = std::floor(x);
    if (!(std::fabs(a) < 1e12L)) return false;
    const long long whole = static_cast<long long>(a);
    const long long h = whole * h1 + h0, k = whole * k1 + k0;
    if (k > kMostDenominator) return false;
    if (std::fabs(r - static_cast<double>(h) / static_cast<double>(k)) <= kFractionShare * std::max(1.0, std::fabs(r))) {
      p = h;
      q = k;
      return true;
    }
    const long double rest = x - a;
    if (!(rest > 0.0L)) return false;
    x = 1.0L / rest;
    h0 = h1;
    h1 = h;
    k0 = k1;
    k1 = k;
  }
  return false;
}

using Rows = std::vector<std::vector<long double>>;

// The rows brought to reduced form in place (Gauss-Jordan): each row's pivot the largest
// of its continuous columns where one is not rounding, else of its integer columns, so
// that the integer columns are left free where the rows allow; pivots[r] the column of
// row r's pivot, -1 for a row reduced to nothing.
void reduceRows(Rows& rows, const std::vector<char>& whole, std::vector<int>& pivots) {
  pivots.assign(rows.size(), -1);
  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<long double>& a = rows[r];
    long double most = 0.0L;
    for (long double x : a) most = std::max(most, std::fabs(x));
    int pick = -1;
    for (const bool wantWhole : {false, true}) {
      for (size_t k = 0; k < a.size(); ++k)
        if (static_cast<bool>(whole[k]) == wantWhole && std::fabs(a[k]) > 1e-12L * most &&
            (pick < 0 || std::fabs(a[k]) > std::fabs(a[static_cast<size_t>(pick)])))
          pick = static_cast<int>(k);
      if (pick >= 0) break;
    }
    if (pick < 0) continue;
    const size_t p = static_cast<size_t>(pick);
    for (size_t o = 0; o < rows.size(); ++o) {
      if (o == r || rows[o][p] == 0.0L) continue;
      const long double f = rows[o][p] / a[p];
      for (size_t k = 0; k < a.size(); ++k) rows[o][k] -= f * a[k];
      rows[o][p] = 0.0L;
    }
    pivots[r] = pick;
  }
}

// The whole steps of the integer columns along dir (their parts as fractions brought to
// a common denominator), into w over the model's columns; false where a part has no
// such fraction.
bool wholeAlong(const Model& m, const std::vector<int>& place, const std::vector<long double>& dir,
                std::vector<double>& w, long double& common) {
  std::vector<long long> p(dir.size(), 0), q(dir.size(), 1);
  long long lcm = 1;
  for (int j = 0; j < m.nVars; ++j) {
    const int k = place[static_cast<size_t>(j)];
    if (k < 0 || !isIntegerType(m.varType[static_cast<size_t>(j)])) continue;
    const size_t i = static_cast<size_t>(k);
    if (!fractionOf(static_cast<double>(dir[i]), p[i], q[i])) return false;
    lcm = std::lcm(lcm, q[i]);
    if (lcm > kMostDenominator) return false;
  }
  w.assign(static_cast<size_t>(m.nVars), 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    const int k = place[static_cast<size_t>(j)];
    if (k >= 0 && isIntegerType(m.varType[static_cast<size_t>(j)]))
      w[static_cast<size_t>(j)] = static_cast<double>(p[static_cast<size_t>(k)] * (lcm / q[static_cast<size_t>(k)]));
  }
  common = static_cast<long double>(lcm);
  return true;
}

}  // namespace

std::vector<std::vector<double>> freeWholeSteps(const Model& m, const std::vector<double>& d) {
  std::vector<std::vector<double>> out;
  if (d.size() != static_cast<size_t>(m.nVars)) return out;
  Vec v = d, part;
  double largest = 0.0;
  for (double x : v) largest = std::max(largest, std::fabs(x));
  if (!(largest > 0.0) || !std::isfinite(largest)) return out;
  for (double& x : v)
    if (std::fabs(x) <= kFlatShare * largest) x = 0.0;
  const std::vector<int> place = supportOf(v, part);
  std::vector<Vec> kept;
  if (!keptRows(m, place, part, kept)) return out;
  std::vector<char> whole(part.size(), 0);
  std::vector<int> column(part.size(), -1);
  for (int j = 0; j < m.nVars; ++j)
    if (const int k = place[static_cast<size_t>(j)]; k >= 0) {
      whole[static_cast<size_t>(k)] = isIntegerType(m.varType[static_cast<size_t>(j)]);
      column[static_cast<size_t>(k)] = j;
    }
  Rows rows;
  for (const Vec& a : kept) rows.emplace_back(a.begin(), a.end());
  std::vector<int> pivots;
  reduceRows(rows, whole, pivots);
  std::vector<char> pivot(part.size(), 0);
  for (int p : pivots)
    if (p >= 0) pivot[static_cast<size_t>(p)] = 1;
  for (size_t f = 0; f < part.size() && out.size() < static_cast<size_t>(kMostFree); ++f) {
    if (!whole[f] || pivot[f]) continue;
    std::vector<long double> dir(part.size(), 0.0L);
    dir[f] = 1.0L;
    for (size_t r = 0; r < rows.size(); ++r)
      if (pivots[r] >= 0) dir[static_cast<size_t>(pivots[r])] = -rows[r][f] / rows[r][static_cast<size_t>(pivots[r])];
    std::vector<double> w;
    long double common = 1.0L;
    if (!wholeAlong(m, place, dir, w, common)) continue;
    // The objective's rate along the direction, its continuous parts with it.
    long double fall = 0.0L, terms = 0.0L;
    const RowParts& c = m.objective;
    for (size_t k = 0; k < c.cols.size(); ++k) {
      const int at = place[static_cast<size_t>(c.cols[k])];
      if (at < 0) continue;
      fall += c.coefs[k] * dir[static_cast<size_t>(at)];
      terms += std::fabs(c.coefs[k] * dir[static_cast<size_t>(at)]);
    }
    fall *= m.objSense;
    if (!(std::fabs(fall) > 1e-12L * terms)) continue;
    if (fall > 0.0L)
      for (double& x : w) x = -x;
    out.push_back(std::move(w));
  }
  return out;
}

bool rationalSteps(const Model& m, const std::vector<double>& d, std::vector<double>& w) {
  if (d.size() != static_cast<size_t>(m.nVars)) return false;
  Vec v = d;
  double largest = 0.0;
  for (double x : v) largest = std::max(largest, std::fabs(x));
  if (!(largest > 0.0) || !std::isfinite(largest)) return false;
  for (double& x : v)
    if (std::fabs(x) <= kFlatShare * largest) x = 0.0;
  if (!projectOntoKeptRows(m, v)) return false;
  int lead = -1;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[static_cast<size_t>(j)]) &&
        (lead < 0 || std::fabs(v[static_cast<size_t>(j)]) > std::fabs(v[static_cast<size_t>(lead)])))
      lead = j;
  if (lead < 0 || !(std::fabs(v[static_cast<size_t>(lead)]) > kFlatShare * largest)) return false;
  const double unit = std::fabs(v[static_cast<size_t>(lead)]);
  std::vector<long long> p(v.size(), 0), q(v.size(), 1);
  long long common = 1;
  for (int j = 0; j < m.nVars; ++j) {
    const size_t k = static_cast<size_t>(j);
    if (!isIntegerType(m.varType[k])) continue;
    if (!fractionOf(v[k] / unit, p[k], q[k])) return false;
    common = std::lcm(common, q[k]);
    if (common > kMostDenominator) return false;
  }
  w.assign(v.size(), 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    const size_t k = static_cast<size_t>(j);
    if (isIntegerType(m.varType[k])) w[k] = static_cast<double>(p[k] * (common / q[k]));
  }
  return true;
}

}  // namespace qorda
