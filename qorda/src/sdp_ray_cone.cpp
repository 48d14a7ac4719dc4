// The test of a ray's matrices against the cone, each entry of a direction's matrix
// measured against the diagonal entries of its own row and column.
#include "sdp_ray_cone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdp_build.h"
#include "sdp_dense.h"

namespace qorda {
namespace {

// A diagonal entry within this share of the largest is the rounding of 0.
constexpr double kDiagonalRounding = 1e-14;

}  // namespace

double rayConeMiss(const PosdRow& row, const std::vector<double>& d) {
  const size_t n = static_cast<size_t>(row.n);
  std::vector<double> a = denseAt(row, d);
  double most = 0.0, entries = 0.0;
  for (size_t i = 0; i < n; ++i) most = std::max(most, a[i * n + i]);
  for (double v : a) entries = std::max(entries, std::fabs(v));
  if (!(most > 0.0)) return entries == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
  const double floor = kDiagonalRounding * most;
  std::vector<double> scale(n);
  for (size_t i = 0; i < n; ++i) {
    double& diagonal = a[i * n + i];
    if (diagonal < -floor) return std::numeric_limits<double>::infinity();
    diagonal = std::max(diagonal, 0.0);  // below 0 by rounding only
    scale[i] = 1.0 / std::sqrt(std::max(diagonal, floor));
  }
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) a[i * n + j] *= scale[i] * scale[j];
  const double least = smallestEigenvalue(row.n, std::move(a));
  return std::isfinite(least) ? std::max(0.0, -least) : std::numeric_limits<double>::infinity();
}

bool rayKeepsCones(const Model& m, const std::vector<double>& d, double tolerance) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &row) && !(rayConeMiss(row, d) <= tolerance)) return false;
  return true;
}

}  // namespace qorda
