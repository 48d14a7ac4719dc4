// A claimed semidefinite optimum checked on the cone's curved face. A run stops with a
// diagonal entry a rounding of its matrix's scale above the least value the matrix
// allows (M11 at 2.500285e-9 for 2.5e-9 beside M22 = 1); a cost of 1E4..1E8 on it turns
// that rounding into an objective 1e-4 off or of the wrong sign, which the claim test,
// sizing the entry by its matrix's diagonal, excused as rounding. The entry set to its
// Schur complement shows what the point is worth, and the claim must meet its bound
// against the objective's own terms at that point.
#include "sdp_claim_curve.h"

#include <algorithm>
#include <cmath>

#include "sdp.h"
#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_dense.h"
#include "sdp_polish.h"

namespace qorda {

namespace {

// An eigenvalue of the rest of the matrix at or below this share of its largest is
// taken as 0: the entry can then be lowered only when its column has no part along it.
constexpr double kNullShare = 1e-12;
// A costless diagonal entry open above is raised by this factor, letting costed ones
// fall along the curve (an infimum that no point attains shows itself so).
constexpr double kRaise = 1e3;

// Columns that stand in exactly one matrix entry and in no other row or quadratic term.
std::vector<char> loneColumns(const Model& m) {
  const size_t n = static_cast<size_t>(m.nVars);
  std::vector<int> inMatrix(n, 0);
  std::vector<char> elsewhere(n, 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      for (int j : row.cols) ++inMatrix[static_cast<size_t>(j)];
      continue;
    }
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    for (int j : r.cols) elsewhere[static_cast<size_t>(j)] = 1;
    for (const QTerm& q : r.quad) elsewhere[static_cast<size_t>(q.a)] = elsewhere[static_cast<size_t>(q.b)] = 1;
    for (int j : r.nlCols) elsewhere[static_cast<size_t>(j)] = 1;
  }
  for (const QTerm& q : m.objective.quad)
    elsewhere[static_cast<size_t>(q.a)] = elsewhere[static_cast<size_t>(q.b)] = 1;
  std::vector<char> lone(n, 0);
  for (size_t j = 0; j < n; ++j)
    lone[j] = inMatrix[j] == 1 && !elsewhere[j] && !isIntegerType(m.varType[j]);
  return lone;
}

// Each column's linear cost in the minimising sense.
std::vector<double> costs(const Model& m) {
  std::vector<double> c(static_cast<size_t>(m.nVars), 0.0);
  const RowParts& o = m.objective;
  for (size_t k = 0; k < o.cols.size(); ++k) c[static_cast<size_t>(o.cols[k])] += m.objSense * o.coefs[k];
  return c;
}

// The least value of diagonal entry d of the dense n x n matrix a that keeps it
// semidefinite, the rest held: b' C^+ b. NaN when b has a part along C's null space.
double schurFloor(size_t n, const std::vector<double>& a, size_t d) {
  const size_t k = n - 1;
  if (k == 0) return 0.0;
  std::vector<double> c(k * k), b(k);
  for (size_t i = 0, ii = 0; i < n; ++i) {
    if (i == d) continue;
    b[ii] = a[i + d * n];
    for (size_t j = 0, jj = 0; j < n; ++j)
      if (j != d) c[ii + k * jj++] = a[i + j * n];
    ++ii;
  }
  std::vector<double> w;
  if (!symmetricEigen(static_cast<int>(k), c, w) || w.empty()) return std::nan("");
  const double top = std::max(w.back(), 0.0);
  double bb = 0.0;
  for (double v : b) bb += v * v;
  long double s = 0;
  for (size_t e = 0; e < k; ++e) {
    long double p = 0;
    for (size_t i = 0; i < k; ++i) p += static_cast<long double>(c[i + e * k]) * b[i];
    if (w[e] > kNullShare * top) s += p * p / w[e];
    else if (static_cast<double>(p * p) > kNullShare * bb) return std::nan("");
  }
  return static_cast<double>(s);
}

// x with each lone diagonal entry of positive cost lowered to its matrix's floor (never
// below its own lower bound), entry by entry; an entry whose matrix would then miss its
// own diagonal's test keeps its value.
void lowerOntoCurve(const Model& m, const std::vector<char>& lone, const std::vector<double>& c,
                    std::vector<double>& x) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const size_t j = static_cast<size_t>(row.cols[e]);
      if (row.r[e] != row.c[e] || !lone[j] || !(c[j] > 0.0)) continue;
      const double floor = std::max(schurFloor(static_cast<size_t>(row.n), denseAt(row, x),
                                               static_cast<size_t>(row.r[e])),
                                    m.lower[j]);
      if (!(floor < x[j])) continue;
      const double was = x[j];
      x[j] = floor;
      if (!matrixHeldOwn(row, x)) x[j] = was;
    }
  }
}

// x with each lone costless diagonal entry open above raised; false when none is.
bool raiseFree(const Model& m, const std::vector<char>& lone, const std::vector<double>& c,
               std::vector<double>& x) {
  bool any = false;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const size_t j = static_cast<size_t>(row.cols[e]);
      if (row.r[e] != row.c[e] || !lone[j] || c[j] != 0.0 || !isInf(m.upper[j]) || !(x[j] > 0.0)) continue;
      x[j] *= kRaise;
      any = true;
    }
  }
  return any;
}

// The objective's terms at x in the model's units.
double termsAt(const RowParts& f, const std::vector<double>& x) {
  double t = 0.0;
  for (size_t k = 0; k < f.cols.size(); ++k) t += std::fabs(f.coefs[k] * x[static_cast<size_t>(f.cols[k])]);
  for (const QTerm& q : f.quad) t += std::fabs(q.coef * x[static_cast<size_t>(q.a)] * x[static_cast<size_t>(q.b)]);
  return t;
}

}  // namespace

void vetClaimOnCurve(const Model& m, NlpOutcome& out) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (out.rc != QORDA_OK || out.status != QORDA_STATUS_OPTIMAL || out.x.size() != n || posdRowCount(m) == 0)
    return;
  const std::vector<char> lone = loneColumns(m);
  const std::vector<double> c = costs(m);
  const double f0 = m.objSense * objectiveAt(m.objective, out.x);
  std::vector<double> best = out.x;
  double fBest = f0;
  std::vector<double> lowered = out.x;
  lowerOntoCurve(m, lone, c, lowered);
  std::vector<double> raised = out.x;
  const bool haveRaised = raiseFree(m, lone, c, raised);
  if (haveRaised) lowerOntoCurve(m, lone, c, raised);
  for (const std::vector<double>* p : {&lowered, &raised}) {
    if (p == &raised && !haveRaised) continue;
    if (!matricesHeldOwn(m, *p)) continue;
    const double f = m.objSense * objectiveAt(m.objective, *p);
    if (f < fBest) fBest = f, best = *p;
  }
  const double bound = out.bound;
  const double share = kClaimShare * std::max({std::fabs(f0), std::fabs(fBest),
                                               std::isfinite(bound) ? std::fabs(bound) : 0.0});
  if (!(f0 - fBest > share)) return;  // the curve offers nothing beyond the claim's share
  out.x = std::move(best);
  refreshPoint(m, out);
  const double gap = std::isfinite(bound) ? std::fabs(fBest - bound) : INFINITY;
  const double tol = kClaimShare * std::max({std::fabs(fBest), std::fabs(bound), 1e-3 * termsAt(m.objective, out.x)});
  if (gap <= tol) return;
  out.status = QORDA_STATUS_FEASIBLE;
  out.bound = std::nan("");
}

}  // namespace qorda
