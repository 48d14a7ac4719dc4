// The search's point moved onto its matrices' faces, or into their cones, before it is
// stored for the report: the whole points of the search are taken by their rows' and
// matrices' miss against the sizes of their data, so a diagonal entry 1e-6 below 0
// beside a column of size 1e3 passes, and was printed outside the cone.
#include "sdp_whole_face.h"

#include <algorithm>
#include <cmath>

#include "nlp.h"
#include "sdp.h"
#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_repair.h"
#include "sdp_dense.h"
#include "sdp_polish.h"
#include "sdp_sizes.h"
#include "sdp_whole_claim.h"

namespace qorda {
namespace {

// A diagonal entry within this share of its matrix's largest diagonal is 0 on the face.
constexpr double kFaceShare = 1e-6;
// How far a moved point may miss a row of its own size.
constexpr double kMovedShare = 1e-6;

bool movable(const Model& m, int col) { return !isIntegerType(m.varType[col]); }

// Whether column col may be set to v within its bounds.
bool settable(const Model& m, int col, double v) {
  return movable(m, col) && v >= m.lower[col] && v <= m.upper[col];
}

// The row's diagonal entries at or below the face's share set to 0 with their row and
// column; false where one of them cannot be (an integer or bounded column).
bool ontoFace(const Model& m, const PosdRow& row, std::vector<double>& x) {
  const size_t n = static_cast<size_t>(row.n);
  std::vector<double> a = denseAt(row, x);
  double most = 0.0;
  for (size_t i = 0; i < n; ++i) most = std::max(most, a[i * n + i]);
  std::vector<char> face(n, 0);
  bool any = false;
  for (size_t i = 0; i < n; ++i) any = (face[i] = a[i * n + i] <= kFaceShare * most) || any;
  if (!any) return false;
  for (size_t e = 0; e < row.cols.size(); ++e) {
    if (!face[static_cast<size_t>(row.r[e])] && !face[static_cast<size_t>(row.c[e])]) continue;
    if (x[row.cols[e]] == 0.0) continue;
    if (!settable(m, row.cols[e], 0.0)) return false;
    x[row.cols[e]] = 0.0;
  }
  return true;
}

// The row's matrix with its negative eigenvalues dropped, written back through its
// continuous entries; false where an entry is integer or its bounds refuse the value.
bool intoCone(const Model& m, const PosdRow& row, std::vector<double>& x) {
  const int n = row.n;
  std::vector<double> a = denseAt(row, x), v;
  double least = 0.0;
  // Raised by its least eigenpair until the cone holds it (a few passes at most: each
  // removes the most negative direction).
  for (int pass = 0; pass < n; ++pass) {
    if (!leastPair(n, a, least, v) || !std::isfinite(least)) return false;
    if (least >= 0.0) break;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) a[i * n + j] -= least * v[i] * v[j];
  }
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const double value = a[row.r[e] * n + row.c[e]];
    if (value == x[row.cols[e]]) continue;
    if (!settable(m, row.cols[e], value)) return false;
    x[row.cols[e]] = value;
  }
  return true;
}

bool holds(const Model& m, const std::vector<double>& x, double share) {
  std::vector<double> sizes = columnSizes(m, m.lower, m.upper);
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) sizes[j] = 0.0;
  return matricesHeldOwn(m, x) && relativeViolation(m, x, sizes) <= share;
}

}  // namespace

bool wholePointOnFace(const Model& m, std::vector<double>& x, double share) {
  if (x.size() != static_cast<size_t>(m.nVars) || matricesHeldOwn(m, x)) return false;
  for (const bool face : {true, false}) {
    std::vector<double> moved = x;
    PosdRow row;
    bool ok = true;
    for (int i = 0; i < m.nCons && ok; ++i) {
      if (!posdRowOf(m, i, &row) || matrixHeldOwn(row, moved)) continue;
      ok = face ? ontoFace(m, row, moved) : intoCone(m, row, moved);
    }
    if (!ok) continue;
    // The cone's rounding about a face or an eigenvalue of 0: the claims' own repair.
    if (!matricesHeldOwn(m, moved)) repairClaimPoint(m, m.lower, m.upper, moved, false);
    if (holds(m, moved, share)) {
      x = std::move(moved);
      return true;
    }
  }
  return false;
}

void storeWholePointOnFace(Model& m, int& status) {
  Solution& s = m.sol;
  if (!s.haveMip || !wholePointOnFace(m, s.mx, kMovedShare)) return;
  s.mipObjective = objectiveAt(m.objective, s.mx);
  rowSlacks(m, s.mx, s.mslack, s.mipPrimalInfeas);
  m.progress.objective = s.mipObjective;
  if (s.mipStatus != QORDA_STATUS_OPTIMAL) return;
  const double bound = m.objSense * s.mipBound, value = m.objSense * s.mipObjective;
  if (wholeClaimCloses(m, s.mx, value, bound)) return;
  s.mipStatus = status = QORDA_STATUS_FEASIBLE;
  m.progress.status = QORDA_STATUS_FEASIBLE;
}

}  // namespace qorda
