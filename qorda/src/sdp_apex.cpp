// Matrices at the apex of the cone. The solver holds a matrix to its tolerance in its
// scaled units, so that a matrix whose optimum is 0 comes back as rounding of either
// sign, and its own diagonal (entries of 1e-13 beside -1e-11) can never hold it. Against
// the sizes its entries have in the data, such a matrix is 0, which the cone holds; the
// rows it is in are checked again at that point by the caller, as every answer is.
#include <algorithm>
#include <cmath>

#include "sdp_apex.h"
#include "sdp_pool.h"

namespace qorda {
namespace {

// An entry within this share of its size in the data is the solver's rounding of 0:
// well below the share a point of the model is held to (1e-6), so that the rows the
// matrix is in move by no more than their rounding.
constexpr double kApexShare = 1e-8;

// The size in the data of each diagonal place of the matrix, 0 where a place has none.
std::vector<double> placeSizes(const PosdRow& row, const std::vector<double>& sizes) {
  std::vector<double> place(static_cast<size_t>(row.n), 0.0);
  for (size_t e = 0; e < row.cols.size(); ++e)
    if (row.r[e] == row.c[e]) place[static_cast<size_t>(row.r[e])] = sizes[row.cols[e]];
  return place;
}

// Whether every entry of the matrix lies within kApexShare of its size, with some entry
// not 0 already.
bool atApex(const PosdRow& row, const std::vector<double>& x, const std::vector<double>& sizes) {
  const std::vector<double> place = placeSizes(row, sizes);
  bool any = false;
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const double size = std::sqrt(place[row.r[e]] * place[row.c[e]]);
    const double v = std::fabs(x[row.cols[e]]);
    if (!(size > 0.0) || !std::isfinite(size) || !(v <= kApexShare * size)) return false;
    any = any || v > 0.0;
  }
  return any;
}

}  // namespace

bool zeroApexMatrices(const Model& m, const std::vector<double>& sizes, NlpOutcome& out,
                      SdpPricing& pricing) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (out.x.size() != n || sizes.size() != n) return false;
  bool changed = false;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row) || !atApex(row, out.x, sizes)) continue;
    for (int j : row.cols) out.x[j] = 0.0;
    changed = true;
  }
  if (!changed) return false;
  refreshPoint(m, out);
  if (pricing.x.size() == n) pricing = pricingAtPoint(m, pricing, out.x);
  return true;
}

}  // namespace qorda
