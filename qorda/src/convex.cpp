// Convexity proof of quadratic models: the Hessian of every quadratic row and of the
// objective must be positive semidefinite where the row must be convex (objective
// minimised, '<=' rows) and negative semidefinite where it must be concave (objective
// maximised, '>=' rows); an equality row must be linear. A general nonlinear row is
// never proven. A model whose only nonconvex rows are second-order cones is a cone
// program: convex too, though its rows are not convex functions. The eigenvalues come
// from LAPACK.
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

// A second-order cone row: a positive semidefinite form in some columns at most b z^2,
// with b > 0, z >= 0 by its bound and in no other term, no linear part and nothing
// on the right-hand side but a constant that only tightens it ('L' rows as written, 'G'
// rows with the signs turned). Its points form a convex cone although the row's
// function is not convex.
bool coneRow(const Model& m, const RowParts& r, char type) {
  if (r.nonlinear || r.quad.empty() || (type != 'L' && type != 'G')) return false;
  const double s = type == 'L' ? 1.0 : -1.0;
  if (s * r.constant < 0.0) return false;
  if (std::any_of(r.coefs.begin(), r.coefs.end(), [](double c) { return c != 0.0; }))
    return false;
  int z = -1;
  for (const QTerm& t : r.quad) {
    if (t.a != t.b || s * t.coef >= 0.0) continue;
    if (z >= 0) return false;  // a second negative square: not a cone
    z = t.a;
  }
  if (z < 0 || m.lower[z] < 0.0) return false;
  std::vector<QTerm> form;
  for (const QTerm& t : r.quad) {
    if (t.a == z && t.b == z) continue;
    if (t.a == z || t.b == z) return false;
    form.push_back({t.a, t.b, s * t.coef});
  }
  double lo = 0.0, hi = 0.0;
  if (form.empty() || !extremeEigenvalues(form, lo, hi)) return false;
  return lo >= -1e-9 * std::max(1.0, std::fabs(hi));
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

bool rowsLinear(const Model& m) {
  return std::all_of(m.rows.begin(), m.rows.end(), [](const RowParts& r) { return r.linear(); });
}

bool modelLinear(const Model& m) { return m.objective.linear() && rowsLinear(m); }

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
  m.convexity = ok ? 1 : coneProgram(m) ? 3 : 2;
  return ok ? QORDA_OK : QORDA_ERR_NOT_CONVEX;
}

// Every row convex in its sense or a second-order cone, at least one cone, and a convex
// objective: a convex program whose rows are not all convex functions.
bool coneProgram(const Model& m) {
  if (m.objective.nonlinear || !proven(m.objective, m.objSense == -1 ? -1 : 1)) return false;
  bool cone = false;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    const int want = rowSense(m.rowType[i]);
    if (want == 2 ? !r.nonlinear : proven(r, want)) continue;
    if (!coneRow(m, r, m.rowType[i])) return false;
    cone = true;
  }
  return cone;
}

}  // namespace qorda
