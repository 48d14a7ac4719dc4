// Quadratic parts of a semidefinite model as sums of squares: s * sum coef x_a x_b =
// sum_r (l_r' x)^2 when the form is positive semidefinite (LAPACK eigenvalues), which
// puts a convex quadratic objective or row into the model as one semidefinite block
// [[I, L'x], [x'L, t]] (its Schur complement t - |L'x|^2).
#include <algorithm>
#include <cmath>
#include <map>

#include "sdp_quad.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* w, double* work, const int* lwork, int* info);

namespace qorda {

bool squaresOf(const std::vector<QTerm>& quad, double sign, QuadSquares& out) {
  out = QuadSquares{};
  std::map<int, int> index;
  for (const QTerm& t : quad) {
    index.emplace(t.a, 0);
    index.emplace(t.b, 0);
  }
  int n = 0;
  for (auto& [col, k] : index) {
    k = n++;
    out.cols.push_back(col);
  }
  if (n == 0) return true;
  // x'Hx with H symmetric: a square term on the diagonal, a product split in two.
  std::vector<double> h(static_cast<size_t>(n) * n, 0.0), w(n);
  for (const QTerm& t : quad) {
    const int a = index[t.a], b = index[t.b];
    if (a == b) {
      h[static_cast<size_t>(a) * n + a] += sign * t.coef;
    } else {
      h[static_cast<size_t>(a) * n + b] += 0.5 * sign * t.coef;
      h[static_cast<size_t>(b) * n + a] += 0.5 * sign * t.coef;
    }
  }
  int lwork = std::max(1, 3 * n), info = 0;
  std::vector<double> work(lwork);
  dsyev_("V", "U", &n, h.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  // Relative to the form's own size: a square of 7e-6 (1e-4 X)^2 has the one eigenvalue
  // 7e-14, which a floor of 1 took for rounding and dropped from the model.
  const double scale = std::max(std::fabs(w.front()), std::fabs(w.back()));
  if (!(scale > 0.0)) return true;
  if (w.front() < -1e-9 * scale) return false;
  for (int r = 0; r < n; ++r) {
    if (w[r] <= 1e-12 * scale) continue;
    const double root = std::sqrt(w[r]);
    std::vector<double> l(n);
    for (int k = 0; k < n; ++k) l[k] = root * h[static_cast<size_t>(r) * n + k];
    out.rows.push_back(std::move(l));
  }
  return true;
}

}  // namespace qorda
