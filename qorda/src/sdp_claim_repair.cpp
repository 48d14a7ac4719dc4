// A claimed point repaired in the model's own units: the solver holds its box and rows
// only to its tolerance in scaled units (a weight 9.4e-10 above its cap of 0.3), and a
// matrix tied to such columns by equality rows (a border M(n+1, j) = (L'W)_j) inherits
// their miss. The point is put in its box, the linear rows among the columns outside the
// matrices held (sdp_row_repair.cpp), each matrix entry tied to those columns takes its
// row's value exactly, and a matrix left short of the cone by rounding is raised along a
// diagonal entry (sdp_diagonal_raise.cpp), and a row still missed that reads a matrix
// entry no other row reads is held by moving that entry (sdp_row_entry.cpp); every
// row is checked again after.
#include <algorithm>
#include <cmath>

#include "sdp_build.h"
#include "sdp_claim_repair.h"
#include "sdp_diagonal_raise.h"
#include "sdp_face_completion.h"
#include "sdp_polish.h"
#include "sdp_row_entry.h"
#include "sdp_row_repair.h"
#include "sdp_sizes.h"

namespace qorda {
namespace {

std::vector<char> matrixColumns(const Model& m) {
  std::vector<char> in(m.nVars, 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &row))
      for (int j : row.cols) in[j] = 1;
  return in;
}

// The one matrix column of linear equality row i whose other columns lie in no matrix
// (-1 when the row has none or several), with its summed coefficient.
int tiedEntry(const Model& m, int i, const std::vector<char>& inMatrix, double& coef) {
  const RowParts& r = m.rows[i];
  if (m.rowType[i] != 'E' || !r.quad.empty() || r.nonlinear || posdRowOf(m, i)) return -1;
  int entry = -1;
  coef = 0.0;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    if (!inMatrix[j]) continue;
    if (entry >= 0 && entry != j) return -1;
    entry = j;
    coef += r.coefs[k];
  }
  return coef != 0.0 && std::isfinite(coef) ? entry : -1;
}

// Each tied matrix entry set to its row's value where that lies in its box.
void settleTiedEntries(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       std::vector<double>& x) {
  const std::vector<char> inMatrix = matrixColumns(m);
  for (int i = 0; i < m.nCons; ++i) {
    double coef = 0.0;
    const int entry = tiedEntry(m, i, inMatrix, coef);
    if (entry < 0 || isIntegerType(m.varType[entry])) continue;
    const RowParts& r = m.rows[i];
    double rest = r.constant;
    for (size_t k = 0; k < r.cols.size(); ++k)
      if (r.cols[k] != entry) rest += r.coefs[k] * x[r.cols[k]];
    const double v = -rest / coef;
    if (std::isfinite(v) && v >= lo[entry] && v <= up[entry]) x[entry] = v;
  }
}

// A matrix is repaired only where it misses its own diagonal's test by no more than
// this (the share a point of the model is held to): a run stopped short of its optimum
// (an entry 1.4e-3 where the optimum has 0, beside a diagonal entry of 9e-8) is no claim
// to mend.
constexpr double kRepairReach = 1e-6;

bool repairable(const PosdRow& row, const std::vector<double>& x) {
  return ownMatrixMiss(row, x) <= kRepairReach;
}

}  // namespace

bool withinColumnBox(const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& x) {
  if (lo.size() != x.size() || up.size() != x.size()) return false;
  for (size_t j = 0; j < x.size(); ++j)
    if (!(x[j] >= lo[j] && x[j] <= up[j])) return false;
  return true;
}

void repairClaimPoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                      std::vector<double>& x, bool rows) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (x.size() != n || lo.size() != n || up.size() != n) return;
  for (size_t j = 0; j < n; ++j) x[j] = std::clamp(x[j], lo[j], std::max(lo[j], up[j]));
  if (rows) holdLinearRows(m, lo, up, x);
  settleTiedEntries(m, lo, up, x);
  completeOnFaces(m, lo, up, x);
  raiseMatrixDiagonals(m, lo, up, x, matrixHeldOwn, repairable);
  if (rows) holdRowsOnEntries(m, lo, up, x);
}

bool wholePointHeld(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    std::vector<double>& x, double share) {
  if (matricesHeldOwn(m, x)) return true;
  std::vector<double> repaired = x;
  repairClaimPoint(m, lo, up, repaired);
  std::vector<double> sizes = columnSizes(m, lo, up);
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) sizes[j] = 0.0;
  if (!matricesHeldOwn(m, repaired) || !(relativeViolation(m, repaired, sizes) <= share)) return false;
  x = std::move(repaired);
  return true;
}

}  // namespace qorda
