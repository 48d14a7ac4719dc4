// A semidefinite answer's point without a claim measured against its linear rows as
// written: each row against its own terms, a column near 0 only to the solver's
// rounding of its size in the data (see sdp_point_rows.h); and the gate that keeps such
// a point only where it holds them.
#include "sdp_point_rows.h"

#include <algorithm>
#include <cmath>

#include "sdp_build.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

// A column within this share of its data size of 0 lies at the solver's rounding (the
// solver holds its scaled values to about 1e-8, here with room to spare).
constexpr double kRoundingShare = 1e-6;
// Such a column counts at this share of its size, as in the tests of a point's rows
// against the data's sizes: rounding about an optimum at 0 is not a miss.
constexpr double kSizeShare = 1e-3;
// A row of the point holds to this share of its terms' size: what a proof asks.
constexpr double kPointShare = 1e-6;

double termSize(double x, double size) {
  return std::fabs(x) > kRoundingShare * size ? std::fabs(x) : kSizeShare * size;
}

bool linearRow(const Model& m, int i) {
  return m.rowType[i] != 'N' && m.rows[i].linear() && !posdRowOf(m, i);
}

bool holdsRows(const Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars)) return false;
  const std::vector<double> sizes = columnSizes(m, m.lower, m.upper);
  return pointRowMiss(m, x, sizes) <= kPointShare;
}

}  // namespace

double pointRowMiss(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes) {
  if (x.size() != static_cast<size_t>(m.nVars) || sizes.size() != x.size()) return INFINITY;
  double worst = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    if (!linearRow(m, i)) continue;
    const RowParts& r = m.rows[i];
    double v = r.constant, size = std::fabs(r.constant);
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const int j = r.cols[k];
      v += r.coefs[k] * x[j];
      size += std::fabs(r.coefs[k]) * termSize(x[j], sizes[j]);
    }
    const char t = m.rowType[i];
    const double miss = std::max({0.0, t == 'G' ? 0.0 : v, t == 'L' ? 0.0 : -v});
    if (miss > 0.0) worst = std::max(worst, size > 0.0 ? miss / size : INFINITY);
  }
  return worst;
}

void keepPointOnRows(const Model& m, const NlpOutcome& before, NlpOutcome& out) {
  if (out.status != QORDA_STATUS_FEASIBLE || holdsRows(m, out.x)) return;
  if (before.status == QORDA_STATUS_FEASIBLE && before.feasible && holdsRows(m, before.x)) {
    const int iterations = out.iterations;
    out = before;
    out.iterations = iterations;
    return;
  }
  out.status = QORDA_STATUS_UNKNOWN2;
  out.feasible = false;
  if (out.rc == QORDA_OK) out.rc = QORDA_ERR_NUMERIC;
}

}  // namespace qorda
