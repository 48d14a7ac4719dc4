// The part of a symmetric matrix below the positive semidefinite cone.
#include "sdp_cone_part.h"

#include <cmath>

#include "nlp.h"

namespace qorda {

bool partBelowCone(int n, const std::vector<double>& z, std::vector<double>& d) {
  const size_t s = static_cast<size_t>(n);
  if (n <= 0 || z.size() != s * s) return false;
  for (double v : z)
    if (!std::isfinite(v)) return false;
  std::vector<double> v = z, w;  // symmetric: row- and column-major alike
  if (!symmetricEigen(n, v, w)) return false;
  d.assign(s * s, 0.0);
  for (size_t k = 0; k < s; ++k) {
    if (!(w[k] < 0.0)) continue;
    const double* e = &v[k * s];  // eigenvector k, column-major
    for (size_t a = 0; a < s; ++a)
      for (size_t b = 0; b < s; ++b) d[a * s + b] += w[k] * e[a] * e[b];
  }
  return true;
}

}  // namespace qorda
