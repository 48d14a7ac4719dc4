// The directions along which a quadratic model does not change at all: free continuous
// columns that move no quadratic form, no row and not the objective (a regressor entered
// twice, B and C with B + C all that counts). An interior-point run sees a singular
// system there and drifts along such a direction to 1e15, where rounding then hides the
// rows it breaks. Holding the columns that span those directions at their start loses
// no point of the model: any point moves along them, unchanged, onto one that holds them
// there.
//
// The directions are the null space of the stacked matrix of every quadratic part's
// Hessian, every row's linear part and the objective's linear part, over the free
// columns; Gaussian elimination with the largest pivot of each row gives its rank, and
// the columns without a pivot can be held at any value, the pivot columns following
// them. Each held column's direction is checked against the model's own numbers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>

#include "nlp.h"

namespace qorda {
namespace {

// Dense cells past which the elimination is not tried.
constexpr std::size_t kMaxCells = 4000000;
// An entry left by the elimination within this share of its row's largest original
// entry is rounding: only directions that are flat but for rounding are held (a
// Hessian that is definite, however badly scaled, keeps every column free).
constexpr double kPivotShare = 1e-12;
// A direction's rate in a part within this share of the sizes of the products it sums
// is flat (see directionFlat).
constexpr double kFlatShare = 1e-11;

const RowParts& partOf(const Model& m, int i) {
  return i < 0 ? m.objective : m.rows[static_cast<std::size_t>(i)];
}

bool partCounts(const Model& m, int i) { return i < 0 || m.rowType[static_cast<std::size_t>(i)] != 'N'; }

// The rows of the stacked matrix over the free columns (position[j] >= 0).
std::vector<std::vector<double>> stackedRows(const Model& m, const std::vector<int>& position, std::size_t width) {
  std::vector<std::vector<double>> out;
  for (int i = -1; i < m.nCons; ++i) {
    if (!partCounts(m, i)) continue;
    const RowParts& r = partOf(m, i);
    std::vector<double> linear(width, 0.0);
    for (std::size_t t = 0; t < r.cols.size(); ++t)
      if (const int at = position[static_cast<std::size_t>(r.cols[t])]; at >= 0)
        linear[static_cast<std::size_t>(at)] += r.coefs[t];
    out.push_back(std::move(linear));
    // Hessian row of column a: d/dx_a of the form, over the free columns.
    std::map<int, std::vector<double>> hessian;
    auto add = [&](int a, int b, double v) {
      const int at = position[static_cast<std::size_t>(b)];
      if (at < 0) return;
      auto [it, fresh] = hessian.try_emplace(a);
      if (fresh) it->second.assign(width, 0.0);
      it->second[static_cast<std::size_t>(at)] += v;
    };
    for (const QTerm& q : r.quad) {
      if (q.a == q.b) {
        add(q.a, q.a, 2.0 * q.coef);
      } else {
        add(q.a, q.b, q.coef);
        add(q.b, q.a, q.coef);
      }
    }
    for (auto& [col, row] : hessian) out.push_back(std::move(row));
  }
  return out;
}

// One row of the echelon form: its entries and its pivot.
struct Echelon {
  std::vector<double> a;
  std::size_t pivot = 0;
};

// The rows reduced one after another against those kept; a row with an entry past
// rounding left is kept with its largest entry as pivot.
std::vector<Echelon> echelon(std::vector<std::vector<double>> rows) {
  std::vector<Echelon> kept;
  for (std::vector<double>& a : rows) {
    double size = 0.0;
    for (double v : a) size = std::max(size, std::fabs(v));
    if (!(size > 0.0) || !std::isfinite(size)) continue;
    for (const Echelon& k : kept) {
      const double f = a[k.pivot] / k.a[k.pivot];
      if (f == 0.0) continue;
      for (std::size_t j = 0; j < a.size(); ++j) a[j] -= f * k.a[j];
      a[k.pivot] = 0.0;
    }
    std::size_t pivot = 0;
    for (std::size_t j = 0; j < a.size(); ++j)
      if (std::fabs(a[j]) > std::fabs(a[pivot])) pivot = j;
    if (std::fabs(a[pivot]) > kPivotShare * size) kept.push_back({std::move(a), pivot});
  }
  return kept;
}

// The null direction that moves free column f by 1, the other columns without a pivot
// not at all, the pivot columns as the kept rows require (solved from the last back).
std::vector<double> nullDirection(const std::vector<Echelon>& kept, std::size_t width, std::size_t f) {
  std::vector<double> d(width, 0.0);
  d[f] = 1.0;
  for (auto k = kept.rbegin(); k != kept.rend(); ++k) {
    double sum = 0.0;
    for (std::size_t j = 0; j < width; ++j)
      if (j != k->pivot) sum += k->a[j] * d[j];
    d[k->pivot] = -sum / k->a[k->pivot];
  }
  return d;
}

// Whether d (over all columns) leaves every part unchanged by the model's own numbers:
// each linear part's rate and each Hessian row's product with d within kFlatShare of
// the products it sums.
bool directionFlat(const Model& m, const std::vector<double>& d) {
  for (int i = -1; i < m.nCons; ++i) {
    if (!partCounts(m, i)) continue;
    const RowParts& r = partOf(m, i);
    double rate = 0.0, size = 0.0;
    for (std::size_t t = 0; t < r.cols.size(); ++t) {
      const double v = r.coefs[t] * d[static_cast<std::size_t>(r.cols[t])];
      rate += v, size += std::fabs(v);
    }
    if (std::fabs(rate) > kFlatShare * size) return false;
    std::map<int, std::pair<double, double>> hd;  // column: sum, size
    auto add = [&](int a, int b, double c) {
      auto& [sum, sz] = hd[a];
      const double v = c * d[static_cast<std::size_t>(b)];
      sum += v, sz += std::fabs(v);
    };
    for (const QTerm& q : r.quad) {
      if (q.a == q.b) {
        add(q.a, q.a, 2.0 * q.coef);
      } else {
        add(q.a, q.b, q.coef);
        add(q.b, q.a, q.coef);
      }
    }
    for (const auto& [col, v] : hd)
      if (std::fabs(v.first) > kFlatShare * v.second) return false;
  }
  return true;
}

}  // namespace

std::vector<int> flatColumns(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  if (m.objective.nonlinear) return {};
  for (const RowParts& r : m.rows)
    if (r.nonlinear) return {};
  std::vector<int> position(static_cast<std::size_t>(m.nVars), -1), free;
  for (int j = 0; j < m.nVars; ++j) {
    if (isIntegerType(m.varType[j]) || !isInf(lo[static_cast<std::size_t>(j)]) ||
        !isInf(up[static_cast<std::size_t>(j)]))
      continue;
    position[static_cast<std::size_t>(j)] = static_cast<int>(free.size());
    free.push_back(j);
  }
  if (free.empty()) return {};
  std::size_t height = 0;
  for (int i = -1; i < m.nCons; ++i) height += 1 + partOf(m, i).quad.size();
  if (height * free.size() > kMaxCells) return {};
  const std::vector<Echelon> kept = echelon(stackedRows(m, position, free.size()));
  std::vector<char> pivot(free.size(), 0);
  for (const Echelon& k : kept) pivot[k.pivot] = 1;
  std::vector<int> held;
  for (std::size_t f = 0; f < free.size(); ++f) {
    if (pivot[f]) continue;
    const std::vector<double> local = nullDirection(kept, free.size(), f);
    std::vector<double> d(static_cast<std::size_t>(m.nVars), 0.0);
    for (std::size_t k = 0; k < free.size(); ++k) d[static_cast<std::size_t>(free[k])] = local[k];
    if (directionFlat(m, d)) held.push_back(free[f]);
  }
  return held;
}

}  // namespace qorda
