// Implied linear equality rows: the linear equality rows are reduced one after another
// against the ones kept (dense Gaussian elimination with the largest pivot of each
// row), and a row that reduces to nothing within rounding is implied by them. An
// interior-point solver counts equations against free columns before it starts and
// refuses a model with more (X + Y = 1, 2 X + 2 Y = 2, X - Y = 0 over two columns), so
// such rows are given to it as one-sided rows, which it does not count and which hold
// wherever the rows that imply them do.
#include "nlp_dependent.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qorda {
namespace {

constexpr double kPivotTol = 1e-9;    // relative to the row's largest coefficient
constexpr double kResidueTol = 1e-9;  // relative to the row's size
constexpr std::size_t kMaxCells = 4000000;

// One reduced row over the free columns: coefficients and the right-hand side.
struct Dense {
  std::vector<double> a;
  double rhs = 0.0;
  std::size_t pivot = 0;
};

// Row i as sum a_j x_j = rhs over the free columns (position[j] >= 0), the fixed
// columns moved to the right-hand side; scale gets the largest number seen (no floor:
// a row of coefficients 1e-11 is no row of zeros, and set aside as one it was broken
// by four times its right-hand side).
Dense denseRow(const RowParts& r, const std::vector<int>& position, std::size_t width,
               const std::vector<double>& lo, double& scale) {
  Dense d;
  d.a.assign(width, 0.0);
  d.rhs = -r.constant;
  scale = std::fabs(r.constant);
  for (std::size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    const double c = r.coefs[k];
    scale = std::max(scale, std::fabs(c));
    const int at = position[static_cast<std::size_t>(j)];
    if (at >= 0) {
      d.a[static_cast<std::size_t>(at)] += c;
      continue;
    }
    const double moved = c * lo[static_cast<std::size_t>(j)];
    d.rhs -= moved;
    scale = std::max(scale, std::fabs(moved));
  }
  return d;
}

// Reduces d by every kept row; true when nothing of it is left (its pivot is set else).
bool reducesToNothing(Dense& d, const std::vector<Dense>& kept, double scale) {
  for (const Dense& k : kept) {
    const double f = d.a[k.pivot] / k.a[k.pivot];
    if (f == 0.0) continue;
    for (std::size_t j = 0; j < d.a.size(); ++j) d.a[j] -= f * k.a[j];
    d.a[k.pivot] = 0.0;
    d.rhs -= f * k.rhs;
  }
  std::size_t best = 0;
  for (std::size_t j = 1; j < d.a.size(); ++j)
    if (std::fabs(d.a[j]) > std::fabs(d.a[best])) best = j;
  if (d.a.empty() || std::fabs(d.a[best]) <= kPivotTol * scale) return true;
  d.pivot = best;
  return false;
}

}  // namespace

std::vector<int> impliedEqualities(const Model& m, const std::vector<double>& lo,
                                   const std::vector<double>& up, bool always) {
  std::vector<int> position(static_cast<std::size_t>(m.nVars), -1);
  std::size_t width = 0;
  for (int j = 0; j < m.nVars; ++j)
    if (lo[static_cast<std::size_t>(j)] < up[static_cast<std::size_t>(j)])
      position[static_cast<std::size_t>(j)] = static_cast<int>(width++);
  std::vector<int> linearRows;
  std::size_t equalities = 0;
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] != 'E') continue;
    ++equalities;
    if (m.rows[i].linear()) linearRows.push_back(i);
  }
  std::vector<int> implied;
  if ((equalities <= width && !always) || linearRows.size() * std::max<std::size_t>(width, 1) > kMaxCells)
    return implied;
  std::vector<Dense> kept;
  for (int i : linearRows) {
    double scale = 1.0;
    Dense d = denseRow(m.rows[i], position, width, lo, scale);
    if (!reducesToNothing(d, kept, scale)) {
      kept.push_back(std::move(d));
      continue;
    }
    if (std::fabs(d.rhs) <= kResidueTol * scale) implied.push_back(i);
  }
  return implied;
}

}  // namespace qorda
