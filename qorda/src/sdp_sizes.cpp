// The size each column of a semidefinite model has in its data, before any answer:
// first the sizes the data fix (bounds, held values, rows of one free column with the
// held columns' terms moved to their right-hand side), then the rows' right-hand sides
// over their coefficients where the rows' other terms cannot cancel them, then passed
// along rows whose other terms have sizes (a row at 0 of a column and a sum of others)
// and through the matrices (an off-diagonal entry the root of its diagonal's product, a
// diagonal entry the square of its row's entries over the other diagonal); a column
// still without a size that a cancelling row holds takes the rest of that row.
// The scaling takes each column to its size, and an answer's rows and matrices are
// held to these sizes where its own values lie near 0.
#include <algorithm>
#include <cmath>
#include <limits>

#include "sdp_sizes.h"

namespace qorda {
namespace {

constexpr int kPasses = 4;
// A right-hand side left by held terms below this share of their sizes is their
// rounding (a few units of the last place): 0.
constexpr double kCancelled = 4.0 * std::numeric_limits<double>::epsilon();
// A bound the rows imply below this share of their data is their rounding.
constexpr double kImpliedRounding = 1e-9;

// Per column, the sum of log sizes and their count: the size is their geometric mean.
struct LogMean {
  std::vector<double> sum;
  std::vector<int> count;
  void add(int j, double v) {
    if (!(v > 0.0) || !std::isfinite(v)) return;
    sum[j] += std::log(v);
    ++count[j];
  }
  double at(int j) const { return count[j] ? std::exp(sum[j] / count[j]) : 0.0; }
};

// Rows set aside while the sizes are worked out (per row, 1), or none: the limits a
// point stays far inside, for bindingSizes.
thread_local const std::vector<char>* tAside = nullptr;

bool dataRow(const Model& m, int i) {
  return m.rowType[i] != 'N' && !posdRowOf(m, i) && !(tAside && (*tAside)[static_cast<size_t>(i)]);
}

bool heldAt(const std::vector<double>& lo, const std::vector<double>& up, int j) {
  return lo[j] == up[j] && !isInf(lo[j]);
}

// A row's right-hand side with its held columns' terms moved into it, and the free
// columns' linear terms. A right-hand side that the held terms cancel to rounding is 0.
struct FreeRow {
  double rhs = 0.0;
  std::vector<int> cols;
  std::vector<double> coefs;
};

FreeRow freeRow(const RowParts& r, const std::vector<double>& lo, const std::vector<double>& up) {
  FreeRow f;
  double b = r.constant, parts = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    if (r.coefs[k] == 0.0) continue;
    if (heldAt(lo, up, j)) {
      b += r.coefs[k] * lo[j];
      parts += std::fabs(r.coefs[k] * lo[j]);
    } else {
      f.cols.push_back(j);
      f.coefs.push_back(r.coefs[k]);
    }
  }
  f.rhs = std::fabs(b) > kCancelled * parts ? std::fabs(b) : 0.0;
  return f;
}

// Per column, the largest right-hand side over its coefficient of the rows it is in:
// the size of the data a bound implied by those rows is worked out from.
std::vector<double> rowReach(const Model& m) {
  std::vector<double> reach(m.nVars, 0.0);
  for (int i = 0; i < m.nCons; ++i) {
    if (!dataRow(m, i)) continue;
    const RowParts& r = m.rows[i];
    for (size_t k = 0; k < r.cols.size(); ++k)
      if (r.coefs[k] != 0.0)
        reach[r.cols[k]] = std::max(reach[r.cols[k]], std::fabs(r.constant / r.coefs[k]));
  }
  return reach;
}

// A bound of the box that is not the model's own (one the search worked out from the
// rows) and lies within rounding of 0 against those rows' data: 2.42 - 2.42 left
// -6.9e-14 for a free column, whose size it then made, so that the column's terms
// vanished from its rows and a feasible model was "proven" to have no point.
// Where the rows hold no data to measure it against (M11 = X + Y over X, Y >= 0 gave
// M11 >= -1.4e-14, which sized M11 so small that the solver claimed an optimum of an
// unbounded model), such a bound below kImpliedRounding of 1e-3 is rounding too.
bool roundedBound(double bound, double own, double reach) {
  return bound != own && std::fabs(bound) <= kImpliedRounding * std::max(reach, 1e-3);
}

// Sizes the data give for certain: held values, equality rows of one free column, and
// the bounds boundSized marks (all when it is empty). An inequality row of one column
// is a limit the column may stay far inside (a cap of 1e4 "to be safe" on a least
// eigenvalue of 1e-4 sized it 1e4, and the answer's rows were then held to that size,
// 4.6% off under a claim): limits gets it, and the bounds not marked.
void fromBounds(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                const std::vector<char>& boundSized, LogMean& mean, LogMean& limits) {
  const std::vector<double> reach = rowReach(m);
  for (int j = 0; j < m.nVars; ++j) {
    LogMean& to = boundSized.empty() || boundSized[j] || heldAt(lo, up, j) ? mean : limits;
    if (!isInf(lo[j]) && lo[j] != 0.0 && !roundedBound(lo[j], m.lower[j], reach[j]))
      to.add(j, std::fabs(lo[j]));
    if (!isInf(up[j]) && up[j] != 0.0 && up[j] != lo[j] && !roundedBound(up[j], m.upper[j], reach[j]))
      to.add(j, std::fabs(up[j]));
  }
  for (int i = 0; i < m.nCons; ++i) {
    if (!dataRow(m, i) || !m.rows[i].quad.empty()) continue;
    const FreeRow f = freeRow(m.rows[i], lo, up);
    if (f.cols.size() != 1 || !(f.rhs > 0.0)) continue;
    (m.rowType[i] == 'E' ? mean : limits).add(f.cols[0], f.rhs / std::fabs(f.coefs[0]));
  }
}

// A row of several free columns sizes each as its right-hand side over its coefficient
// when the other terms, at their certain sizes, cannot make up half of that side: the
// column's term then lies between a half and one and a half of it. Where they can, or
// where the column's own term at its certain size is more than twice that side, the
// terms cancel (1e15 X - 1e15 Y = 3 with X and Y near 1), and the row says nothing of
// the column's size. Other terms of no certain size are taken not to cancel.
void fromRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
              const std::vector<double>& certain, LogMean& equal, LogMean& limits,
              std::vector<char>& cancelled) {
  for (int i = 0; i < m.nCons; ++i) {
    if (!dataRow(m, i)) continue;
    LogMean& mean = m.rowType[i] == 'E' ? equal : limits;
    const RowParts& r = m.rows[i];
    const FreeRow f = freeRow(r, lo, up);
    if (!(f.rhs > 0.0) || (f.cols.size() == 1 && r.quad.empty())) continue;
    double known = 0.0;
    for (size_t k = 0; k < f.cols.size(); ++k) known += std::fabs(f.coefs[k]) * certain[f.cols[k]];
    for (size_t k = 0; k < f.cols.size(); ++k) {
      const double own = std::fabs(f.coefs[k]) * certain[f.cols[k]];
      if (known - own >= 0.5 * f.rhs || own > 2.0 * f.rhs) {
        cancelled[f.cols[k]] = 1;
        continue;
      }
      mean.add(f.cols[k], f.rhs / std::fabs(f.coefs[k]));
    }
    for (const QTerm& q : r.quad)
      if (q.a == q.b && q.coef != 0.0) mean.add(q.a, std::sqrt(f.rhs / std::fabs(q.coef)));
  }
}

// A column without a size takes the size of the rest of a row it is in (the held
// columns' terms in its right-hand side); an inequality row only when limits is set.
bool alongRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               bool limits, std::vector<double>& size) {
  bool changed = false;
  for (int i = 0; i < m.nCons; ++i) {
    if (!dataRow(m, i) || !m.rows[i].quad.empty() || (!limits && m.rowType[i] != 'E')) continue;
    const FreeRow r = freeRow(m.rows[i], lo, up);
    int unknown = -1, count = 0;
    double rest = r.rhs;
    for (size_t k = 0; k < r.cols.size(); ++k) {
      if (size[r.cols[k]] > 0.0) {
        rest += std::fabs(r.coefs[k]) * size[r.cols[k]];
      } else {
        unknown = static_cast<int>(k);
        ++count;
      }
    }
    if (count != 1 || !(rest > 0.0)) continue;
    size[r.cols[unknown]] = rest / std::fabs(r.coefs[unknown]);
    changed = true;
  }
  return changed;
}

// A column that a row's cancelling terms left without any size takes the size of the
// rest of that row (its right-hand side and the other terms at their sizes): at most
// what the row lets it reach when the others do not cancel each other. The sizes of
// the pass before are read, so that such columns do not feed one another.
bool restOfCancelled(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<char>& cancelled, std::vector<double>& size) {
  const std::vector<double> before = size;
  bool changed = false;
  for (int i = 0; i < m.nCons; ++i) {
    if (!dataRow(m, i) || !m.rows[i].quad.empty()) continue;
    const FreeRow r = freeRow(m.rows[i], lo, up);
    double all = r.rhs;
    for (size_t k = 0; k < r.cols.size(); ++k) all += std::fabs(r.coefs[k]) * before[r.cols[k]];
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const int j = r.cols[k];
      if (!cancelled[j] || size[j] > 0.0) continue;
      const double rest = all - std::fabs(r.coefs[k]) * before[j];
      if (rest > 0.0) size[j] = rest / std::fabs(r.coefs[k]), changed = true;
    }
  }
  return changed;
}

// Through each matrix: off-diagonal entries from their diagonal, diagonal ones from
// their row.
bool throughMatrices(const Model& m, std::vector<double>& size) {
  bool changed = false;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    std::vector<int> diag(row.n, -1);
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (row.r[e] == row.c[e]) diag[row.r[e]] = row.cols[e];
    auto sizeOf = [&](int place) { return diag[place] < 0 ? 0.0 : size[diag[place]]; };
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const int j = row.cols[e], a = row.r[e], b = row.c[e];
      if (a == b || size[j] > 0.0) continue;
      const double v = std::sqrt(sizeOf(a) * sizeOf(b));
      if (v > 0.0) size[j] = v, changed = true;
    }
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const int j = row.cols[e], a = row.r[e], b = row.c[e];
      if (a == b || !(size[j] > 0.0)) continue;
      for (auto [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
        if (diag[own] < 0 || size[diag[own]] > 0.0) continue;
        const double o = sizeOf(other);
        size[diag[own]] = o > 0.0 ? size[j] * size[j] / o : size[j];
        changed = true;
      }
    }
  }
  return changed;
}

// Sizes passed along the rows and through the matrices; along the inequality rows only
// when limits is set.
// A diagonal entry still without a size, and without a limit of its own, takes the
// geometric mean of its matrix's sized diagonal entries: the matrix's units
// (M11 = 1E-4 * X beside M22 = 1E-4 left M11 and X at the one size of the solver's
// data, and a straight ray along X at 1e-4 was lost). A limit is nearer the entry's
// size than its neighbours are (M11 >= 1.6E13 beside M22 = 1E6).
bool diagonalsFromMatrix(const Model& m, const LogMean& limits, std::vector<double>& size) {
  bool changed = false;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    double logSum = 0.0;
    int count = 0;
    std::vector<int> unsized;
    for (size_t e = 0; e < row.cols.size(); ++e) {
      if (row.r[e] != row.c[e]) continue;
      const double v = size[row.cols[e]];
      if (v > 0.0) {
        logSum += std::log(v);
        ++count;
      } else if (!(limits.at(row.cols[e]) > 0.0)) {
        unsized.push_back(row.cols[e]);
      }
    }
    if (count == 0) continue;
    for (int j : unsized) size[j] = std::exp(logSum / count), changed = true;
  }
  return changed;
}

void propagate(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               bool limits, std::vector<double>& size) {
  for (int pass = 0; pass < kPasses; ++pass) {
    const bool rows = alongRows(m, lo, up, limits, size);
    const bool matrices = throughMatrices(m, size);
    if (!rows && !matrices) break;
  }
}

std::vector<double> sizesWith(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                              bool limitsAreSizes, const std::vector<char>& boundSized) {
  LogMean mean{std::vector<double>(m.nVars, 0.0), std::vector<int>(m.nVars, 0)};
  LogMean spare = mean;
  LogMean& limits = limitsAreSizes ? mean : spare;
  fromBounds(m, lo, up, boundSized, mean, limits);
  std::vector<double> certain(m.nVars);
  for (int j = 0; j < m.nVars; ++j) certain[j] = mean.at(j);
  std::vector<char> cancelled(m.nVars, 0);
  fromRows(m, lo, up, certain, mean, limits, cancelled);
  std::vector<double> size(m.nVars);
  for (int j = 0; j < m.nVars; ++j) size[j] = mean.at(j);
  // The equality rows and the matrices first (unless limits are sizes): an inequality
  // row is a limit its columns may stay far inside (a cap T <= 1E6 "to be safe" on the corner of a bordered matrix
  // sized T 1e6 before the matrix could size it from its border, some 0.001, and the
  // optimum's claim was then held to 1e6's rounding, 3e-5 off).
  propagate(m, lo, up, limitsAreSizes, size);
  if (restOfCancelled(m, lo, up, cancelled, size)) propagate(m, lo, up, limitsAreSizes, size);
  propagate(m, lo, up, true, size);
  bool limited = false;
  for (int j = 0; j < m.nVars; ++j)
    if (!(size[j] > 0.0) && limits.at(j) > 0.0) size[j] = limits.at(j), limited = true;
  if (limited) propagate(m, lo, up, true, size);
  if (diagonalsFromMatrix(m, limits, size)) propagate(m, lo, up, true, size);
  return size;
}

// Whether column j's bounds lie within kBoundReach of the size the rows give it (or the
// rows give it none): a bound farther off is a cap "to be safe", no size.
constexpr double kBoundReach = 1e3;

std::vector<char> boundsNearRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                                 const std::vector<double>& rows) {
  std::vector<char> near(static_cast<size_t>(m.nVars), 1);
  auto far = [](double bound, double size) {
    return !isInf(bound) && bound != 0.0 && (std::fabs(bound) > kBoundReach * size || size > kBoundReach * std::fabs(bound));
  };
  for (int j = 0; j < m.nVars; ++j)
    if (rows[j] > 0.0 && (far(lo[j], rows[j]) || far(up[j], rows[j]))) near[j] = 0;
  return near;
}

}  // namespace

std::vector<double> columnSizes(const Model& m, const std::vector<double>& lo,
                                const std::vector<double>& up, bool limitsAreSizes) {
  if (limitsAreSizes) return sizesWith(m, lo, up, true, {});
  const std::vector<double> rows = sizesWith(m, lo, up, false, std::vector<char>(static_cast<size_t>(m.nVars), 0));
  return sizesWith(m, lo, up, false, boundsNearRows(m, lo, up, rows));
}

namespace {

// An inequality row whose terms at a point are below this share of its right-hand side
// is a limit the point stays far inside (a trace cap of 977373 beside a point at 0).
constexpr double kFarLimit = 1e-3;

std::vector<char> farLimits(const Model& m, const std::vector<double>& x) {
  std::vector<char> far(static_cast<size_t>(m.nCons), 0);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    if (m.rowType[i] == 'E' || m.rowType[i] == 'N' || !r.quad.empty()) continue;
    double terms = 0.0;
    for (size_t k = 0; k < r.cols.size(); ++k) terms += std::fabs(r.coefs[k] * x[r.cols[k]]);
    far[i] = terms < kFarLimit * std::fabs(r.constant);
  }
  return far;
}

// Sets the rows aside while it lives.
class RowsAside {
 public:
  explicit RowsAside(const std::vector<char>& rows) { tAside = &rows; }
  ~RowsAside() { tAside = nullptr; }
  RowsAside(const RowsAside&) = delete;
  RowsAside& operator=(const RowsAside&) = delete;
};

}  // namespace

std::vector<double> bindingSizes(const Model& m, const std::vector<double>& lo,
                                 const std::vector<double>& up, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars) || tAside) return columnSizes(m, lo, up);
  const std::vector<char> far = farLimits(m, x);
  const RowsAside aside(far);
  return columnSizes(m, lo, up);
}

}  // namespace qorda
