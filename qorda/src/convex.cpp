// Convexity proof of quadratic models: the Hessian of every quadratic row and of the
// objective must be positive semidefinite where the row must be convex (objective
// minimised, '<=' rows) and negative semidefinite where it must be concave (objective
// maximised, '>=' rows); an equality row must be linear. A general nonlinear row is
// never proven. The eigenvalues come from LAPACK.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "nlp.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* w, double* work, const int* lwork, int* info);

namespace qorda {

namespace {

// Smallest and largest eigenvalue of the Hessian of sum coef * x[a] * x[b].
bool extremeEigenvalues(const std::vector<QTerm>& quad, double& lo, double& hi) {
  std::map<int, int> index;
  for (const QTerm& t : quad) {
    index.emplace(t.a, 0);
    index.emplace(t.b, 0);
  }
  int n = 0;
  for (auto& [col, k] : index) k = n++;
  std::vector<double> h(static_cast<size_t>(n) * n, 0.0), w(n);
  for (const QTerm& t : quad) {
    const int a = index[t.a], b = index[t.b];
    if (a == b) {
      h[a * n + a] += 2.0 * t.coef;
    } else {
      h[a * n + b] += t.coef;
      h[b * n + a] += t.coef;
    }
  }
  int lwork = std::max(1, 3 * n), info = 0;
  std::vector<double> work(lwork);
  dsyev_("N", "U", &n, h.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  lo = w.front();
  hi = w.back();
  return true;
}

// want +1: convex (PSD), -1: concave (NSD), 0: must have no quadratic terms.
bool proven(const RowParts& r, int want) {
  if (r.nonlinear) return false;
  if (r.quad.empty()) return true;
  if (want == 0) return false;
  double lo = 0.0, hi = 0.0;
  if (!extremeEigenvalues(r.quad, lo, hi)) return false;
  const double tol = 1e-9 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
  return want > 0 ? lo >= -tol : hi <= tol;
}

int rowSense(char type) {
  switch (type) {
    case 'L': return 1;
    case 'G': return -1;
    case 'E': return 0;
    default: return 2;  // free row: no requirement
  }
}

}  // namespace

bool modelLinear(const Model& m) {
  if (!m.objective.linear()) return false;
  return std::all_of(m.rows.begin(), m.rows.end(), [](const RowParts& r) { return r.linear(); });
}

bool modelQuadratic(const Model& m) {
  if (modelLinear(m) || m.objective.nonlinear) return false;
  return std::none_of(m.rows.begin(), m.rows.end(), [](const RowParts& r) { return r.nonlinear; });
}

int checkConvexity(Model& m) {
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  bool ok = proven(m.objective, m.objSense == -1 ? -1 : 1);
  for (int i = 0; ok && i < m.nCons; ++i) {
    const int want = rowSense(m.rowType[i]);
    ok = want == 2 ? !m.rows[i].nonlinear : proven(m.rows[i], want);
  }
  m.convexity = ok ? 1 : 2;
  return ok ? QORDA_OK : QORDA_ERR_NOT_CONVEX;
}

}  // namespace qorda
