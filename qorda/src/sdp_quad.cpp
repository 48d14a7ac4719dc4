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

namespace {

// The squares of the symmetric n x n form h (row-major), each row scaled back by root (the
// form was D h D with D = 1/root); false when the form is not positive semidefinite.
// dropped counts the eigenvalues cut as rounding.
bool squaresOfForm(int n, std::vector<double> h, const std::vector<double>& root,
                   std::vector<std::vector<double>>& rows, int& dropped) {
  std::vector<double> w(n);
  int lwork = std::max(1, 3 * n), info = 0;
  std::vector<double> work(lwork);
  dsyev_("V", "U", &n, h.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  // Relative to the form's own size: a square of 7e-6 (1e-4 X)^2 has the one eigenvalue
  // 7e-14, which a floor of 1 took for rounding and dropped from the model.
  const double scale = std::max(std::fabs(w.front()), std::fabs(w.back()));
  rows.clear();
  dropped = 0;
  if (!(scale > 0.0)) return true;
  if (w.front() < -1e-9 * scale) return false;
  for (int r = 0; r < n; ++r) {
    if (w[r] <= 1e-12 * scale) {
      ++dropped;
      continue;
    }
    const double size = std::sqrt(w[r]);
    std::vector<double> l(n);
    for (int k = 0; k < n; ++k) l[k] = size * h[static_cast<size_t>(r) * n + k] * root[k];
    rows.push_back(std::move(l));
  }
  return true;
}

}  // namespace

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
  std::vector<double> h(static_cast<size_t>(n) * n, 0.0);
  for (const QTerm& t : quad) {
    const int a = index[t.a], b = index[t.b];
    if (a == b) {
      h[static_cast<size_t>(a) * n + a] += sign * t.coef;
    } else {
      h[static_cast<size_t>(a) * n + b] += 0.5 * sign * t.coef;
      h[static_cast<size_t>(b) * n + a] += 0.5 * sign * t.coef;
    }
  }
  // The form's own eigenvectors give orthogonal squares (what a centre is found from);
  // when its cut for rounding drops a square, the form is taken again balanced by its
  // diagonal, D H D with D_kk = 1/sqrt(H_kk): squares of columns in unlike units,
  // (1e5 X)^2 beside (1e-2 Y)^2, are then of one size, and only rounding is cut (Y's square
  // was dropped at 1e-14 of X's, and the row then held no Y at all).
  int dropped = 0;
  const std::vector<double> ones(n, 1.0);
  if (!squaresOfForm(n, h, ones, out.rows, dropped)) return false;
  if (dropped == 0) return true;
  std::vector<double> root(n, 1.0);
  for (int k = 0; k < n; ++k) {
    const double d = h[static_cast<size_t>(k) * n + k];
    if (d > 0.0 && std::isfinite(d)) root[k] = std::sqrt(d);
  }
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) h[static_cast<size_t>(a) * n + b] /= root[a] * root[b];
  std::vector<std::vector<double>> balanced;
  int fewer = 0;
  if (squaresOfForm(n, std::move(h), root, balanced, fewer) && fewer < dropped)
    out.rows = std::move(balanced);
  return true;
}

}  // namespace qorda
