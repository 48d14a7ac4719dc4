// Whole values for the integer columns of a model's rows, decided exactly (see
// mip_lattice.h). Every number is read as the binary fraction the double holds (1.5 is
// 3/2; 0.1 is no short binary fraction and its row is left out of the equality system), and each row is scaled
// to whole numbers. A row over integer columns alone needs a multiple of its
// coefficients' greatest common divisor between its ends. The equality rows then lose
// their continuous columns by whole-number row operations, and the system left over
// the integer columns is brought to echelon form by unimodular column operations (a
// Hermite form): it has a whole solution exactly when each pivot divides what the
// earlier pivots leave of its right-hand side and a row without a pivot is left with 0.
// All arithmetic is on 64-bit numbers with checked 128-bit steps; an overflow ends the
// test without a conclusion.
#include "mip_lattice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>

namespace qorda {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

constexpr double kNoEnd = 1e30;
// The finest binary fraction read (2^-16) and the largest magnitude of a whole number
// kept: sums and differences of two such numbers never overflow 64 bits.
constexpr int kMaxShift = 16;
constexpr i128 kLimit = i128{1} << 61;
// Rows times columns of the dense equality system; a larger one is not tested.
constexpr std::size_t kMaxCells = 250000;

bool fits(i128 v) { return v > -kLimit && v < kLimit; }

// num / 2^shift.
struct Dyadic {
  i128 num;
  int shift;
};

std::optional<Dyadic> dyadicOf(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 0x1p52) return std::nullopt;
  int shift = 0;
  while (v != std::floor(v)) {  // doubling is exact for these magnitudes
    if (++shift > kMaxShift) return std::nullopt;
    v *= 2.0;
  }
  return Dyadic{static_cast<i128>(v), shift};
}

// d * 2^(to - d.shift) as a whole number, when it fits.
std::optional<i128> scaled(const Dyadic& d, int to) {
  const int up = to - d.shift;
  if (up < 0 || up > 2 * kMaxShift) return std::nullopt;
  const i128 v = d.num * (i128{1} << up);
  if (!fits(v)) return std::nullopt;
  return v;
}

bool hasEnd(double v) { return std::fabs(v) < kNoEnd; }

// Whether column j is taken at the value of its equal bounds: only a short binary
// fraction is (a column fixed at 0.1 stays a column, which proves less but stays exact).
std::optional<Dyadic> fixedValue(const LatticeColumn& c) {
  if (c.semicontinuous || c.lower != c.upper) return std::nullopt;
  return dyadicOf(c.lower);
}

// A row over the columns not fixed, scaled by 2^shift to whole numbers: coefficients,
// the constant the fixed columns add, and the row's ends (as doubles times 2^shift,
// which is exact).
struct WholeRow {
  std::vector<int> cols;
  std::vector<i128> coefs;
  i128 constant = 0;
  double lower = -kNoEnd, upper = kNoEnd;
  bool integerOnly = true;
};

std::optional<WholeRow> wholeRow(const LatticeRow& r, const std::vector<LatticeColumn>& columns) {
  if (r.cols.size() != r.coefs.size()) return std::nullopt;
  std::vector<Dyadic> coefs, constants;
  WholeRow out;
  int shift = 0;
  for (std::size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    if (j < 0 || static_cast<std::size_t>(j) >= columns.size()) return std::nullopt;
    if (r.coefs[k] == 0.0) continue;
    const std::optional<Dyadic> a = dyadicOf(r.coefs[k]);
    if (!a) return std::nullopt;
    if (const std::optional<Dyadic> v = fixedValue(columns[static_cast<std::size_t>(j)])) {
      constants.push_back({a->num * v->num, a->shift + v->shift});
      shift = std::max(shift, a->shift + v->shift);
      continue;
    }
    out.cols.push_back(j);
    coefs.push_back(*a);
    shift = std::max(shift, a->shift);
    out.integerOnly = out.integerOnly && columns[static_cast<std::size_t>(j)].integer;
  }
  // An equality row's right-hand side is scaled to a whole number too, when it can be.
  if (r.lower == r.upper)
    if (const std::optional<Dyadic> b = dyadicOf(r.lower)) shift = std::max(shift, b->shift);
  for (const Dyadic& a : coefs) {
    const std::optional<i128> v = scaled(a, shift);
    if (!v) return std::nullopt;
    out.coefs.push_back(*v);
  }
  for (const Dyadic& c : constants) {
    const std::optional<i128> v = scaled(c, shift);
    if (!v) return std::nullopt;
    out.constant += *v;
    if (!fits(out.constant)) return std::nullopt;
  }
  if (hasEnd(r.lower)) out.lower = std::ldexp(r.lower, shift);
  if (hasEnd(r.upper)) out.upper = std::ldexp(r.upper, shift);
  return out;
}

i128 gcd128(i128 a, i128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const i128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// Whether some whole t = k * g + constant lies within [lower, upper] widened by the
// search's own relative tolerance (1e-9): a row the search would call kept is never
// called broken here. False only when proven; true also when the numbers are too large
// to tell, and for a row of fixed columns alone (g = 0), which the search judges itself.
bool multipleWithin(i128 g, i128 constant, double lower, double upper) {
  if (!hasEnd(lower) || !hasEnd(upper) || lower > upper || g == 0) return true;
  if (std::fabs(lower) >= 0x1p52 || std::fabs(upper) >= 0x1p52 || !fits(g)) return true;
  if (g < 0) g = -g;
  const double slack = 1e-9 * std::max({1.0, std::fabs(lower), std::fabs(upper)});
  lower -= slack;
  upper += slack;
  const double c = static_cast<double>(constant), gd = static_cast<double>(g);
  if (std::fabs(c) >= 0x1p52 || gd >= 0x1p52) return true;
  // The least multiple at or above lower, from an estimate off by at most one.
  const double k0 = std::ceil((lower - c) / gd);
  for (double k = k0 - 1; k <= k0 + 1; ++k) {
    const i128 t = static_cast<i128>(k) * g + constant;
    if (!fits(t)) return true;
    if (static_cast<double>(t) >= lower) return static_cast<double>(t) <= upper;
  }
  return true;
}

// A system of equations over whole numbers, dense over the columns it uses.
struct System {
  std::vector<std::vector<i64>> a;
  std::vector<i64> rhs;
  std::vector<char> integer;  // per dense column
};

enum class Step { Open, NoPoint, GaveUp };

// Divides a row by the greatest common divisor of its entries and right-hand side; a
// row of zeros with a right-hand side other than 0 has no point at all.
Step normalize(std::vector<i64>& row, i64& rhs) {
  i128 g = 0;
  for (i64 v : row) g = gcd128(g, v);
  if (g == 0) return rhs == 0 ? Step::Open : Step::NoPoint;
  g = gcd128(g, rhs);
  for (i64& v : row) v = static_cast<i64>(v / g);
  rhs = static_cast<i64>(rhs / g);
  return Step::Open;
}

// row_i := f * row_i - h * row_p, checked.
bool combine(std::vector<i64>& row, i64& rhs, i128 f, const std::vector<i64>& pivot, i64 pivotRhs, i128 h) {
  for (std::size_t k = 0; k < row.size(); ++k) {
    const i128 v = f * row[k] - h * pivot[k];
    if (!fits(v)) return false;
    row[k] = static_cast<i64>(v);
  }
  const i128 v = f * rhs - h * pivotRhs;
  if (!fits(v)) return false;
  rhs = static_cast<i64>(v);
  return true;
}

// Eliminates every continuous column: a row using it (its least entry) is combined into
// the others and then dropped, as it only fixes that column's value.
Step eliminateContinuous(System& s, std::vector<char>& active) {
  for (std::size_t c = 0; c < s.integer.size(); ++c) {
    if (s.integer[c]) continue;
    std::size_t p = s.a.size();
    for (std::size_t i = 0; i < s.a.size(); ++i)
      if (active[i] && s.a[i][c] != 0 &&
          (p == s.a.size() || std::llabs(s.a[i][c]) < std::llabs(s.a[p][c])))
        p = i;
    if (p == s.a.size()) continue;
    active[p] = 0;
    for (std::size_t i = 0; i < s.a.size(); ++i) {
      if (!active[i] || s.a[i][c] == 0) continue;
      const i128 g = gcd128(s.a[p][c], s.a[i][c]);
      if (!combine(s.a[i], s.rhs[i], s.a[p][c] / g, s.a[p], s.rhs[p], s.a[i][c] / g)) return Step::GaveUp;
      if (normalize(s.a[i], s.rhs[i]) == Step::NoPoint) return Step::NoPoint;
    }
  }
  return Step::Open;
}

// col_j := col_j - q * col_c over the active rows, checked.
bool subtractColumn(System& s, const std::vector<char>& active, std::size_t j, std::size_t c, i128 q) {
  for (std::size_t i = 0; i < s.a.size(); ++i) {
    if (!active[i]) continue;
    const i128 v = s.a[i][j] - q * s.a[i][c];
    if (!fits(v)) return false;
    s.a[i][j] = static_cast<i64>(v);
  }
  return true;
}

// The echelon form of the active rows over the integer columns, solved row by row.
Step solveWhole(System& s, const std::vector<char>& active) {
  std::vector<std::size_t> cols;  // integer columns, pivots first as they are found
  for (std::size_t c = 0; c < s.integer.size(); ++c)
    if (s.integer[c]) cols.push_back(c);
  std::vector<i128> y;  // the values of the pivot columns' transformed variables
  for (std::size_t i = 0; i < s.a.size(); ++i) {
    if (!active[i]) continue;
    std::vector<i64>& row = s.a[i];
    const std::size_t c = y.size();
    // Euclid over the row's entries in the free columns: the least nonzero one moves to
    // position c and reduces the others until they are all 0.
    for (;;) {
      std::size_t least = cols.size();
      for (std::size_t k = c; k < cols.size(); ++k)
        if (row[cols[k]] != 0 && (least == cols.size() || std::llabs(row[cols[k]]) < std::llabs(row[cols[least]])))
          least = k;
      if (least == cols.size()) break;
      std::swap(cols[c], cols[least]);
      bool done = true;
      for (std::size_t k = c + 1; k < cols.size(); ++k) {
        if (row[cols[k]] == 0) continue;
        if (!subtractColumn(s, active, cols[k], cols[c], row[cols[k]] / row[cols[c]])) return Step::GaveUp;
        done = done && row[cols[k]] == 0;
      }
      if (done) break;
    }
    i128 left = s.rhs[i];
    for (std::size_t k = 0; k < c; ++k) {
      left -= static_cast<i128>(row[cols[k]]) * y[k];
      if (!fits(left)) return Step::GaveUp;
    }
    const i64 pivot = c < cols.size() ? row[cols[c]] : 0;
    if (pivot == 0) {
      if (left != 0) return Step::NoPoint;
      continue;
    }
    if (left % pivot != 0) return Step::NoPoint;
    y.push_back(left / pivot);
  }
  return Step::Open;
}

// The equality rows made whole, over the columns they use; false when none is usable
// or the system is too large.
bool equalitySystem(const std::vector<WholeRow>& rows, const std::vector<LatticeColumn>& columns, System& s) {
  std::vector<int> dense(columns.size(), -1);
  std::vector<const WholeRow*> used;
  for (const WholeRow& r : rows) {
    if (r.lower != r.upper || std::fabs(r.lower) >= 0x1p52 || r.lower != std::floor(r.lower)) continue;
    used.push_back(&r);
    for (int j : r.cols)
      if (dense[static_cast<std::size_t>(j)] < 0) {
        dense[static_cast<std::size_t>(j)] = static_cast<int>(s.integer.size());
        s.integer.push_back(columns[static_cast<std::size_t>(j)].integer ? 1 : 0);
      }
  }
  if (used.empty() || used.size() * s.integer.size() > kMaxCells) return false;
  for (const WholeRow* r : used) {
    std::vector<i64> row(s.integer.size(), 0);
    for (std::size_t k = 0; k < r->cols.size(); ++k)
      row[static_cast<std::size_t>(dense[static_cast<std::size_t>(r->cols[k])])] = static_cast<i64>(r->coefs[k]);
    const i128 rhs = static_cast<i128>(r->lower) - r->constant;
    if (!fits(rhs)) continue;
    s.a.push_back(std::move(row));
    s.rhs.push_back(static_cast<i64>(rhs));
  }
  return !s.a.empty();
}

}  // namespace

bool integerPointsExcluded(const std::vector<LatticeRow>& rows, const std::vector<LatticeColumn>& columns) {
  std::vector<WholeRow> whole;
  for (const LatticeRow& r : rows) {
    std::optional<WholeRow> w = wholeRow(r, columns);
    if (!w) continue;
    if (w->integerOnly) {
      i128 g = 0;
      for (i128 c : w->coefs) g = gcd128(g, c);
      if (!multipleWithin(g, w->constant, w->lower, w->upper)) return true;
    }
    whole.push_back(std::move(*w));
  }
  System s;
  if (!equalitySystem(whole, columns, s)) return false;
  std::vector<char> active(s.a.size(), 1);
  for (std::size_t i = 0; i < s.a.size(); ++i)
    if (normalize(s.a[i], s.rhs[i]) == Step::NoPoint) return true;
  const Step eliminated = eliminateContinuous(s, active);
  if (eliminated != Step::Open) return eliminated == Step::NoPoint;
  return solveWhole(s, active) == Step::NoPoint;
}

namespace {

// A linear or quadratic row as a lattice row, each product of two integer columns (the
// same pair's terms summed, so that X2 X3 - X3 X2 drops out) taken for an integer column
// of its own appended to `columns`; false for a row with another nonlinear part, a
// product with a continuous column, or a free or unknown type.
bool latticeRowOf(const Model& m, size_t i, std::vector<LatticeColumn>& columns, LatticeRow& out) {
  const RowParts& r = m.rows[i];
  const char type = m.rowType[i];
  if (r.nonlinear || (type != 'E' && type != 'L' && type != 'G')) return false;
  out = LatticeRow{r.cols, r.coefs, -kNoEnd, kNoEnd};
  std::map<std::pair<int, int>, double> products;
  for (const QTerm& q : r.quad) {
    if (q.a < 0 || q.b < 0 || static_cast<size_t>(q.a) >= columns.size() ||
        static_cast<size_t>(q.b) >= columns.size())
      return false;
    if (!columns[static_cast<size_t>(q.a)].integer || !columns[static_cast<size_t>(q.b)].integer)
      return false;
    products[{std::min(q.a, q.b), std::max(q.a, q.b)}] += q.coef;
  }
  for (const auto& [pair, coef] : products) {
    if (coef == 0.0) continue;
    out.cols.push_back(static_cast<int>(columns.size()));
    out.coefs.push_back(coef);
    columns.push_back({true, false, -kNoEnd, kNoEnd});
  }
  const double rhs = rhsOf(m, static_cast<int>(i));
  if (type != 'L') out.lower = rhs;
  if (type != 'G') out.upper = rhs;
  return true;
}

}  // namespace

bool wholeValuesExcluded(const Model& m) {
  const auto n = static_cast<size_t>(std::max(0, m.nVars));
  if (m.varType.size() < n || m.lower.size() < n || m.upper.size() < n) return false;
  std::vector<LatticeColumn> columns;
  bool anyInteger = false;
  for (size_t j = 0; j < n; ++j) {
    const bool integer = isIntegerType(m.varType[j]);
    anyInteger = anyInteger || integer;
    columns.push_back({integer, false, m.lower[j], m.upper[j]});
  }
  if (!anyInteger) return false;
  for (int j : m.semiIndex)
    if (j >= 0 && static_cast<size_t>(j) < n) columns[static_cast<size_t>(j)].semicontinuous = true;
  std::vector<LatticeRow> rows;
  const size_t count = std::min(m.rows.size(), m.rowType.size());
  for (size_t i = 0; i < count; ++i) {
    LatticeRow row;
    if (latticeRowOf(m, i, columns, row)) rows.push_back(std::move(row));
  }
  return !rows.empty() && integerPointsExcluded(rows, columns);
}

}  // namespace qorda
