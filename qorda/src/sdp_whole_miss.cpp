// An integer semidefinite model's stored point measured against its matrices' cones, so
// that the infeasibility reported with it is the point's own.
#include "sdp_whole_miss.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdp.h"
#include "sdp_build.h"
#include "sdp_dense.h"

namespace qorda {

namespace {

// An eigenvalue of a symmetric matrix is computed to about this many roundings of its
// largest entry times its order.
constexpr double kEigenRounding = 4.0 * std::numeric_limits<double>::epsilon();

}  // namespace

double matricesMiss(const Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars)) return 0.0;
  double miss = 0.0;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    const std::vector<double> a = denseAt(row, x);
    double largest = 0.0;
    for (double v : a) largest = std::max(largest, std::fabs(v));
    const double least = smallestEigenvalue(row.n, a);
    if (!std::isfinite(least)) return std::numeric_limits<double>::infinity();
    if (-least > kEigenRounding * row.n * largest) miss = std::max(miss, -least);
  }
  return miss;
}

void storeMatricesMiss(Model& m) {
  Solution& s = m.sol;
  if (!s.haveMip) return;
  s.mipPrimalInfeas = std::max(s.mipPrimalInfeas, matricesMiss(m, s.mx));
}

}  // namespace qorda
