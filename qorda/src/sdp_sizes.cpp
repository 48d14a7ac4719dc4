// The size each column of a semidefinite model has in its data, before any answer:
// from its bounds and from the rows' right-hand sides over its coefficients, then
// passed along rows whose other terms have sizes (a row at 0 of a column and a sum of
// others) and through the matrices (an off-diagonal entry the root of its diagonal's
// product, a diagonal entry the square of its row's entries over the other diagonal).
// The scaling takes each column to its size, and an answer's rows and matrices are
// held to these sizes where its own values lie near 0.
#include <algorithm>
#include <cmath>

#include "sdp_sizes.h"

namespace qorda {
namespace {

constexpr int kPasses = 4;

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

bool dataRow(const Model& m, int i) { return m.rowType[i] != 'N' && !posdRowOf(m, i); }

void fromData(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
              LogMean& mean) {
  for (int j = 0; j < m.nVars; ++j) {
    if (!isInf(lo[j]) && lo[j] != 0.0) mean.add(j, std::fabs(lo[j]));
    if (!isInf(up[j]) && up[j] != 0.0 && up[j] != lo[j]) mean.add(j, std::fabs(up[j]));
  }
  for (int i = 0; i < m.nCons; ++i) {
    if (!dataRow(m, i)) continue;
    const RowParts& r = m.rows[i];
    const double b = std::fabs(r.constant);
    if (b == 0.0) continue;
    for (size_t k = 0; k < r.cols.size(); ++k)
      if (r.coefs[k] != 0.0) mean.add(r.cols[k], b / std::fabs(r.coefs[k]));
    for (const QTerm& q : r.quad)
      if (q.a == q.b && q.coef != 0.0) mean.add(q.a, std::sqrt(b / std::fabs(q.coef)));
  }
}

// A column without a size takes the size of the rest of a row it is in.
bool alongRows(const Model& m, std::vector<double>& size) {
  bool changed = false;
  for (int i = 0; i < m.nCons; ++i) {
    if (!dataRow(m, i) || !m.rows[i].quad.empty()) continue;
    const RowParts& r = m.rows[i];
    int unknown = -1, count = 0;
    double rest = std::fabs(r.constant);
    for (size_t k = 0; k < r.cols.size(); ++k) {
      if (r.coefs[k] == 0.0) continue;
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

}  // namespace

std::vector<double> columnSizes(const Model& m, const std::vector<double>& lo,
                                const std::vector<double>& up) {
  LogMean mean{std::vector<double>(m.nVars, 0.0), std::vector<int>(m.nVars, 0)};
  fromData(m, lo, up, mean);
  std::vector<double> size(m.nVars);
  for (int j = 0; j < m.nVars; ++j) size[j] = mean.at(j);
  for (int pass = 0; pass < kPasses; ++pass) {
    const bool rows = alongRows(m, size);
    const bool matrices = throughMatrices(m, size);
    if (!rows && !matrices) break;
  }
  return size;
}

}  // namespace qorda
