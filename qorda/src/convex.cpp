// Convexity proof of models: the Hessian of every quadratic row and of the objective
// must be positive semidefinite where the row must be convex (objective minimised,
// '<=' rows) and negative semidefinite where it must be concave (objective maximised,
// '>=' rows); an equality row must be linear. A general nonlinear row is proven by the
// composition rules of convex_rules.cpp, its quadratic part tested as a form beside
// them (convexity 4: a model the quadratic-only paths must not take). A model whose
// only nonconvex rows are second-order cones is a cone program: convex too, though its
// rows are not convex functions. The forms are tested by sparse_psd.h, at a cost that
// follows their nonzeros.
#include <algorithm>
#include <cmath>
#include <vector>

#include "convex_rules.h"
#include "nlp.h"
#include "sparse_psd.h"

namespace qorda {

namespace {

// An eigenvalue of a form that must be semidefinite may lie this share of the largest
// eigenvalue's size on the wrong side of 0: rounding. The form's own size, however small
// (a row in units of 1e-11), measures it: a floor of 1 passed X^2 + Y^2 - Z^2 at 1e-11.
constexpr double kEigenShare = 1e-9;

// want +1: convex (PSD), -1: concave (NSD), 0: must have no quadratic terms.
bool proven(const RowParts& r, int want) {
  if (r.nonlinear) return false;
  if (r.quad.empty()) return true;
  if (want == 0) return false;
  return semidefiniteForm(r.quad, want > 0 ? 1.0 : -1.0, kEigenShare);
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
  return !form.empty() && semidefiniteForm(form, 1.0, kEigenShare);
}

// The same for a row whose list is code[0, length), a general nonlinear one proven by
// rules: its quadratic part as a form, the rest by its list.
bool provenByRules(const Model& m, const RowParts& r, int begin, int length, int want) {
  if (!r.nonlinear) return proven(r, want);
  if (want != 1 && want != -1) return false;
  if (!r.quad.empty() && !semidefiniteForm(r.quad, want > 0 ? 1.0 : -1.0, kEigenShare)) return false;
  return begin >= 0 && length > 0 && static_cast<size_t>(begin) + static_cast<size_t>(length) <= m.code.size() &&
         listCurvatureProven(m, m.code.data() + begin, length, want);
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
  if (ok) {
    m.convexity = 1;
    return QORDA_OK;
  }
  if (convexByRules(m)) {
    m.convexity = 4;
    return QORDA_OK;
  }
  m.convexity = coneProgram(m) ? 3 : 2;
  return QORDA_ERR_NOT_CONVEX;
}

// Every row and the objective convex in their sense, general nonlinear ones by rules.
bool convexByRules(const Model& m) {
  if (!provenByRules(m, m.objective, m.objBegin, m.objLength, m.objSense == -1 ? -1 : 1)) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const int want = rowSense(m.rowType[i]);
    const RowParts& r = m.rows[i];
    if (want == 2 ? r.nonlinear : !provenByRules(m, r, m.rowBegin[i], m.rowLength[i], want)) return false;
  }
  return true;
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
