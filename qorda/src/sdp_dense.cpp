// Dense views of a semidefinite row at a point: the matrix, its least eigenpair by
// LAPACK, and a pivoted symmetric solve.
#include <algorithm>
#include <cmath>

#include "sdp_dense.h"

// Spreads a matrix row's column values into a full symmetric matrix, and works on such matrices
// with LAPACK's symmetric eigensolver or a pivoted elimination. Both routines overwrite their
// inputs, so they take them by value.
extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* w, double* work, const int* lwork, int* info);

namespace qorda {

std::vector<double> denseAt(const PosdRow& row, const std::vector<double>& x) {
  const size_t n = row.n;
  std::vector<double> a(n * n, 0.0);
  for (size_t e = 0; e < row.cols.size(); ++e)
    a[row.r[e] * n + row.c[e]] = a[row.c[e] * n + row.r[e]] = x[row.cols[e]];
  return a;
}

bool leastPair(int n, std::vector<double> a, double& least, std::vector<double>& v,
               std::vector<double>* near) {
  // Taken before dsyev_ runs, since that call replaces a with the eigenvectors.
  double most = 0.0;
  for (double e : a) most = std::max(most, std::fabs(e));
  std::vector<double> w(n);
  int lwork = std::max(1, 3 * n), info = 0;
  std::vector<double> work(lwork);
  dsyev_("V", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0 || !std::isfinite(w.front())) return false;
  least = w.front();
  // Eigenvalues come back ascending and eigenvectors as consecutive columns, so the first n
  // numbers belong to the least one.
  v.assign(a.begin(), a.begin() + n);
  if (near) {
    near->clear();
    for (int k = 0; k < n && w[k] <= kNearShare * most; ++k)
      near->insert(near->end(), a.begin() + static_cast<size_t>(k) * n, a.begin() + static_cast<size_t>(k + 1) * n);
  }
  return true;
}

std::vector<double> solveSymmetric(size_t n, std::vector<double> g, std::vector<double> b) {
  double scale = 0.0;
  for (size_t i = 0; i < n; ++i) scale = std::max(scale, g[i * n + i]);
  std::vector<char> used(n, 0);
  std::vector<size_t> pivots;
  for (size_t step = 0; step < n; ++step) {
    size_t best = n;
    for (size_t i = 0; i < n; ++i)
      if (!used[i] && (best == n || g[i * n + i] > g[best * n + best])) best = i;
    // The threshold keeps to the original largest diagonal entry, so rounding left by dependent
    // rows ends the elimination. With g = [[1, 1], [1, 1]] and b = (2, 2) the second pivot becomes
    // 0 and z = (2, 0); an all-zero g gives z = 0.
    if (best == n || !(g[best * n + best] > 1e-13 * scale)) break;
    used[best] = 1;
    pivots.push_back(best);
    for (size_t i = 0; i < n; ++i) {
      if (used[i]) continue;
      const double f = g[i * n + best] / g[best * n + best];
      if (f == 0.0) continue;
      for (size_t j = 0; j < n; ++j) g[i * n + j] -= f * g[best * n + j];
      b[i] -= f * b[best];
    }
  }
  std::vector<double> z(n, 0.0);
  for (size_t q = pivots.size(); q-- > 0;) {
    const size_t i = pivots[q];
    double v = b[i];
    // Pivots are taken last to first, so z of an earlier pivot is still 0 here and only later ones
    // contribute.
    for (size_t j = 0; j < n; ++j)
      if (j != i && used[j]) v -= g[i * n + j] * z[j];
    z[i] = v / g[i * n + i];
  }
  return z;
}

}  // namespace qorda
