// Whole-step directions near a flat ray's. The direction LP's answer is a vertex over
// null vectors of the Hessian, whose integer steps stand in ratios no simple fraction
// gives (-1.0037 : -0.0864 : -0.835 : 4.5e-7), though the subspace it lies on (every
// form flat, the rows it keeps at a rate of 0) is spanned by rational directions when
// the model's data are decimals. That subspace is reduced to echelon form with the
// continuous columns eliminated first: its rows that are left relate the integer
// columns alone, in simple fractions. The free integer steps are then d's rounded to
// whole numbers at a chosen size, the dependent ones follow in fractions (a common
// multiple makes them whole), and the continuous columns follow from the rest.
#include "minlp_whole_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include "near_fraction.h"
#include "nlp.h"

namespace qorda {

namespace {

using Dense = std::vector<long double>;

// An entry of the scaled rows within this share of 1 is 0 (rounding of the Hessian's
// expanded products, left after elimination).
constexpr long double kPivotShare = 1e-9L;
// A relation between integer columns is a fraction of at most this denominator, read
// within this share of its size; their common multiple stays below the second.
constexpr std::int64_t kMaxDenominator = 1000;
constexpr double kFractionShare = 1e-7;
constexpr std::int64_t kMaxMultiple = 1000000;
// The sizes of the largest free integer step tried, smallest first: a simple direction
// when it still keeps the model, else one nearer d.
constexpr double kStepSizes[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e6};
// Steps past this size are not whole in doubles any more.
constexpr double kMaxWhole = 9e15;
// Units of rounding of the sizes of the terms a continuous step sums within which it is 0.
constexpr long double kSumUnits = 64.0L;
// Work (rows times columns times rank) past which nothing is tried.
constexpr double kMaxWork = 2e8;

long double largest(const Dense& v) {
  long double most = 0.0L;
  for (long double x : v) most = std::max(most, std::fabs(x));
  return most;
}

// The rows scaled in their columns (col: model step = col * scaled step) and reduced by
// Gauss-Jordan elimination with complete pivoting, continuous columns first: each
// pivot's column is a unit vector over the rows of its pass and after; rows left
// dependent are dropped. A continuous pivot's row reads the integer columns, every one.
struct Echelon {
  std::vector<Dense> rows;       // the pivot rows, in pivot order
  std::vector<int> pivot;        // per row
  std::vector<long double> col;  // per column
  std::vector<char> isPivot;     // per column

  Echelon(const Model& m, std::vector<Dense> in) : col(static_cast<size_t>(m.nVars), 1.0L), isPivot(col.size(), 0) {
    for (Dense& r : in)
      if (const long double most = largest(r); most > 0.0L)
        for (long double& v : r) v /= most;
    std::vector<long double> colMost(col.size(), 0.0L);
    for (const Dense& r : in)
      for (size_t j = 0; j < r.size(); ++j) colMost[j] = std::max(colMost[j], std::fabs(r[j]));
    for (size_t j = 0; j < col.size(); ++j)
      if (colMost[j] > 0.0L) col[j] = 1.0L / colMost[j];
    for (Dense& r : in) {
      for (size_t j = 0; j < r.size(); ++j) r[j] *= col[j];
      if (const long double most = largest(r); most > 0.0L)
        for (long double& v : r) v /= most;
    }
    // The continuous pivots' rows are kept as the continuous pass leaves them: the
    // integer pass divides by pivots that may be small (a square of weight 4e-8 beside
    // one of 1), and would carry their rounding (1e-9 of a step) into the continuous
    // steps, which the integer steps, exact, give without it.
    std::vector<size_t> from;  // per pivot, its row of in
    reduce(m, in, from, false);
    for (const size_t r : from) rows.push_back(in[r]);
    reduce(m, in, from, true);
    for (size_t k = rows.size(); k < from.size(); ++k) rows.push_back(in[from[k]]);
  }

  // Pivots on the columns of one kind while an entry of a row not yet pivoted passes
  // kPivotShare; after the continuous ones, the entries left in those rows are 0.
  void reduce(const Model& m, std::vector<Dense>& in, std::vector<size_t>& from, bool integer) {
    std::vector<char> used(in.size(), 0);
    for (const size_t r : from) used[r] = 1;
    for (;;) {
      long double most = kPivotShare;
      size_t pr = in.size(), pc = 0;
      for (size_t r = 0; r < in.size(); ++r) {
        if (used[r]) continue;
        for (size_t j = 0; j < col.size(); ++j)
          if (!isPivot[j] && isIntegerType(m.varType[j]) == integer && std::fabs(in[r][j]) > most)
            most = std::fabs(in[r][j]), pr = r, pc = j;
      }
      if (pr == in.size()) break;
      Dense& p = in[pr];
      const long double a = p[pc];
      for (long double& v : p) v /= a;
      p[pc] = 1.0L;
      for (size_t r = 0; r < in.size(); ++r) {
        if (r == pr || in[r][pc] == 0.0L) continue;
        const long double f = in[r][pc];
        for (size_t j = 0; j < col.size(); ++j) in[r][j] -= f * p[j];
        in[r][pc] = 0.0L;
      }
      used[pr] = 1;
      isPivot[pc] = 1;
      from.push_back(pr);
      pivot.push_back(static_cast<int>(pc));
    }
    if (integer) return;
    for (size_t r = 0; r < in.size(); ++r)
      if (!used[r])
        for (size_t j = 0; j < col.size(); ++j)
          if (!isIntegerType(m.varType[j])) in[r][j] = 0.0L;
  }
};

// The integer relations of the echelon rows pivoting on integer columns: per such row,
// the fraction times each free integer column (model units) that gives its pivot's step.
struct Relations {
  std::vector<size_t> row;                                    // echelon row
  std::vector<std::vector<std::pair<int, Fraction>>> terms;   // per row
  std::int64_t multiple = 1;
};

std::optional<Relations> relationsOf(const Model& m, const Echelon& e) {
  Relations out;
  for (size_t k = 0; k < e.rows.size(); ++k) {
    const size_t p = static_cast<size_t>(e.pivot[k]);
    if (!isIntegerType(m.varType[p])) continue;
    std::vector<std::pair<int, Fraction>> terms;
    for (size_t j = 0; j < e.col.size(); ++j) {
      const long double v = e.rows[k][j];
      if (j == p || v == 0.0L) continue;
      if (!isIntegerType(m.varType[j])) {
        if (std::fabs(v) > kPivotShare) return std::nullopt;
        continue;
      }
      const double c = static_cast<double>(-v * e.col[p] / e.col[j]);
      const std::optional<Fraction> f = nearFraction(c, kMaxDenominator, kFractionShare * std::max(1.0, std::fabs(c)));
      if (!f) return std::nullopt;
      if (f->num == 0) continue;
      terms.emplace_back(static_cast<int>(j), *f);
      out.multiple = std::lcm(out.multiple, f->den);
      if (out.multiple > kMaxMultiple) return std::nullopt;
    }
    out.row.push_back(k);
    out.terms.push_back(std::move(terms));
  }
  return out;
}

// The direction whose free integer steps are t (whole, model units, times the common
// multiple already), the continuous free steps d's times scale; empty when a step is
// too large to be whole.
std::vector<double> directionOf(const Model& m, const Echelon& e, const Relations& rel, const std::vector<double>& d,
                                const std::vector<double>& t, double scale) {
  std::vector<long double> w(d.size(), 0.0L);
  for (size_t j = 0; j < d.size(); ++j)
    if (!e.isPivot[j]) w[j] = isIntegerType(m.varType[j]) ? t[j] : d[j] * scale;
  for (size_t r = 0; r < rel.row.size(); ++r) {
    std::int64_t sum = 0;
    for (const auto& [j, f] : rel.terms[r]) {
      const double part = static_cast<double>(f.num) * (t[static_cast<size_t>(j)] / static_cast<double>(f.den));
      if (!(std::fabs(part) < kMaxWhole)) return {};
      sum += static_cast<std::int64_t>(std::llround(part));
    }
    w[static_cast<size_t>(e.pivot[rel.row[r]])] = static_cast<long double>(sum);
  }
  for (size_t k = 0; k < e.rows.size(); ++k) {
    const size_t p = static_cast<size_t>(e.pivot[k]);
    if (isIntegerType(m.varType[p])) continue;
    long double v = 0.0L, size = 0.0L;
    for (size_t j = 0; j < d.size(); ++j) {
      if (j == p || e.rows[k][j] == 0.0L) continue;
      const long double term = e.rows[k][j] * e.col[p] / e.col[j] * w[j];
      v -= term;
      size += std::fabs(term);
    }
    // A step within the rounding of the terms it sums is 0: the row pins its column
    // (a column bounded on both sides stepped 1.6e-19 and so left its bound).
    w[p] = std::fabs(v) <= kSumUnits * std::numeric_limits<double>::epsilon() * size ? 0.0L : v;
  }
  std::vector<double> out(d.size());
  for (size_t j = 0; j < d.size(); ++j) {
    out[j] = static_cast<double>(w[j]);
    if (isIntegerType(m.varType[j]) && !(std::fabs(out[j]) < kMaxWhole)) return {};
  }
  return out;
}

}  // namespace

std::vector<std::vector<double>> wholeStepDirections(const Model& m, const std::vector<std::vector<long double>>& on,
                                                     const std::vector<double>& d) {
  const double n = static_cast<double>(m.nVars), r = static_cast<double>(on.size());
  if (d.size() != static_cast<size_t>(m.nVars) || r * n * std::min(r, n) > kMaxWork) return {};
  const Echelon e(m, on);
  const std::optional<Relations> rel = relationsOf(m, e);
  if (!rel) return {};
  double most = 0.0;  // the largest free integer step of d
  for (size_t j = 0; j < d.size(); ++j)
    if (isIntegerType(m.varType[j]) && !e.isPivot[j]) most = std::max(most, std::fabs(d[j]));
  if (!(most > 0.0) || !std::isfinite(most)) return {};
  std::vector<std::vector<double>> out;
  for (const double size : kStepSizes) {
    const double scale = size / most * static_cast<double>(rel->multiple);
    std::vector<double> t(d.size(), 0.0);
    bool moves = false;
    for (size_t j = 0; j < d.size(); ++j) {
      if (!isIntegerType(m.varType[j]) || e.isPivot[j]) continue;
      t[j] = std::round(size * d[j] / most) * static_cast<double>(rel->multiple);
      moves = moves || t[j] != 0.0;
    }
    if (!moves) continue;
    if (std::vector<double> w = directionOf(m, e, *rel, d, t, scale); !w.empty()) out.push_back(std::move(w));
  }
  return out;
}

}  // namespace qorda
