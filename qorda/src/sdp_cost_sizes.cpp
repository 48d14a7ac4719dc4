// Columns sized by their costs and their matrices. The data size a moment matrix's free
// columns by nothing but the rows that tie each to an entry of the matrix: the moment
// form of a quartic's least value with x in units of 1e-3 (MIN 500 Y1 - 2E6 Y2 + 1E12 Y4,
// Hankel(1, Y1, .., Y4) semidefinite) had every column at one size, the objective's terms
// at 1e12 for an optimum of -1.51, and every run ended without a point. A costed column
// whose term is worth about one unit of the objective sizes its moment at 1 / |cost|
// (1e-12 for Y4, whose value there is 1.25e-12), a matrix's diagonal follows the columns
// tied to it, and an off-diagonal entry lies within the geometric mean of its diagonal's.
#include "sdp_cost_sizes.h"

#include <algorithm>
#include <cmath>

namespace qorda {
namespace {

// A term whose cost times its column's size in the data passes this is no size of the
// column's (as the claim's bound takes it).
constexpr double kCostedUnit = 1e6;

// For an equality row of two linear columns holding column j: the other column and the
// ratio of its size to j's (|a_j / a_other|); -1 when the row is no such row.
int partner(const Model& m, int i, int j, double& ratio) {
  const RowParts& r = m.rows[i];
  if (m.rowType[i] != 'E' || !r.quad.empty() || r.cols.size() != 2 || posdRowOf(m, i)) return -1;
  const size_t own = r.cols[0] == j ? 0 : (r.cols[1] == j ? 1 : 2);
  if (own > 1 || r.coefs[1 - own] == 0.0) return -1;
  ratio = std::fabs(r.coefs[own] / r.coefs[1 - own]);
  return r.cols[1 - own];
}

// Each column that an equality row of two columns ties to a column marked set takes its
// size from it, once, and is marked set.
void spread(const Model& m, std::vector<double>& size, std::vector<char>& set, const std::vector<int>& from) {
  for (int j : from)
    for (int i = 0; i < m.nCons; ++i) {
      double ratio = 0.0;
      const int k = partner(m, i, j, ratio);
      if (k < 0 || set[k]) continue;
      size[k] = ratio * size[j];
      set[k] = 1;
    }
}

}  // namespace

bool costSizes(const Model& m, const std::vector<double>& sizes, std::vector<double>& out) {
  out = sizes;
  if (sizes.size() != static_cast<size_t>(m.nVars)) return false;
  std::vector<char> set(out.size(), 0);
  std::vector<int> costed;
  const RowParts& f = m.objective;
  for (size_t k = 0; k < f.cols.size(); ++k) {
    const double c = std::fabs(f.coefs[k]);
    const int j = f.cols[k];
    if (!(c > 0.0) || (out[j] > 0.0 && c * out[j] <= kCostedUnit)) continue;
    out[j] = 1.0 / c;
    set[j] = 1;
    costed.push_back(j);
  }
  if (costed.empty()) return false;
  spread(m, out, set, costed);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    std::vector<double> diagonal(static_cast<size_t>(row.n), 0.0);
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (row.r[e] == row.c[e]) diagonal[row.r[e]] = out[row.cols[e]];
    std::vector<int> offDiagonal;
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const int j = row.cols[e];
      if (row.r[e] == row.c[e] || set[j] || !(diagonal[row.r[e]] > 0.0) || !(diagonal[row.c[e]] > 0.0)) continue;
      out[j] = std::sqrt(diagonal[row.r[e]] * diagonal[row.c[e]]);
      set[j] = 1;
      offDiagonal.push_back(j);
    }
    spread(m, out, set, offDiagonal);
  }
  return out != sizes;
}

}  // namespace qorda
