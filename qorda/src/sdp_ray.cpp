// Rays of a semidefinite model read from its data: a single column's, proven by signs
// alone (the solver's own search for a ray works in scaled units and may miss a cost of
// 1e-5 beside entries of 1e6), and candidates that move a column with those equality
// rows of two columns tie to it, or any columns whose matrices move on their diagonals
// (sdp_diagonal_ray.cpp).
#include "sdp_ray.h"

#include <cmath>

#include "nlp.h"
#include "sdp.h"
#include "sdp_diagonal_ray.h"

namespace qorda {
namespace {

// The sum of the linear part's coefficients on column j (a part may name it twice).
double coefficientOn(const RowParts& r, int j) {
  double a = 0.0;
  for (size_t k = 0; k < r.cols.size(); ++k)
    if (r.cols[k] == j) a += r.coefs[k];
  return a;
}

bool inQuadratic(const RowParts& r, int j) {
  for (const QTerm& q : r.quad)
    if (q.a == j || q.b == j) return true;
  return false;
}

// Whether column j moving by s (+1 or -1) keeps every linear row on its side and every
// matrix in its cone: a row's rate is its coefficient times s, of a sign exactly; a
// matrix holding j only on its diagonal moves by s times a diagonal of ones, in the
// cone when s > 0.
bool rowsKeep(const Model& m, const std::vector<PosdRow>& matrices, int j, double s) {
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    const char t = m.rowType[i];
    if (t == 'N' || posdRowOf(m, i)) continue;
    if (inQuadratic(r, j)) return false;
    const double rate = coefficientOn(r, j) * s;
    if ((t == 'E' && rate != 0.0) || (t == 'L' && rate > 0.0) || (t == 'G' && rate < 0.0))
      return false;
  }
  for (const PosdRow& row : matrices)
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (row.cols[e] == j && (row.r[e] != row.c[e] || s < 0.0)) return false;
  return true;
}

// Whether the model holds only parts the sign tests read: linear or quadratic rows and
// matrices, no sets, no semicontinuous columns.
bool signsReadable(const Model& m) {
  if (m.objective.nonlinear || hasSetsOrSemicontinuous(m)) return false;
  for (int i = 0; i < m.nCons; ++i)
    if (m.rows[i].nonlinear && !posdRowOf(m, i)) return false;
  return true;
}

// The only column other than j that the linear row reads with a coefficient, or -1 (none,
// or more than one).
int partnerOf(const RowParts& r, int j) {
  int other = -1;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int c = r.cols[k];
    if (c == j || coefficientOn(r, c) == 0.0) continue;
    if (other >= 0 && other != c) return -1;
    other = c;
  }
  return other;
}

// Column j moved by s with the columns its equality rows of two (rows, the linear
// equality rows reading j) tie to it; empty when there is none or a row reading j ties
// it to more than one.
std::vector<double> pairedDirection(const Model& m, const std::vector<int>& rows, int j, double s) {
  std::vector<double> d(static_cast<size_t>(m.nVars), 0.0);
  d[j] = s;
  for (int i : rows) {
    const RowParts& r = m.rows[i];
    const int c = partnerOf(r, j);
    if (c < 0) return {};
    const double v = -coefficientOn(r, j) * s / coefficientOn(r, c);
    if ((d[c] != 0.0 && d[c] != v) || !std::isfinite(v)) return {};
    if (isIntegerType(m.varType[c]) && v != std::round(v)) return {};
    d[c] = v;
  }
  return d;
}

}  // namespace

std::vector<std::vector<double>> pairedDirections(const Model& m) {
  std::vector<std::vector<double>> out;
  if (!signsReadable(m)) return out;
  // blocked: an off-diagonal matrix place, or a quadratic equality, reads the column.
  std::vector<char> diagonal(static_cast<size_t>(m.nVars), 0), blocked(diagonal);
  for (int i = 0; i < m.nCons; ++i)
    if (PosdRow row; posdRowOf(m, i, &row))
      for (size_t e = 0; e < row.cols.size(); ++e)
        (row.r[e] == row.c[e] ? diagonal : blocked)[row.cols[e]] = 1;
  std::vector<std::vector<int>> rowsOf(static_cast<size_t>(m.nVars));
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    if (m.rowType[i] != 'E' || posdRowOf(m, i)) continue;
    if (!r.linear()) {  // a quadratic equality: its columns move in no paired ray
      for (const QTerm& q : r.quad) blocked[q.a] = blocked[q.b] = 1;
      for (int j : r.cols) blocked[j] = 1;
      continue;
    }
    for (int j : r.cols)
      if (rowsOf[j].empty() || rowsOf[j].back() != i) rowsOf[j].push_back(i);
  }
  for (int j = 0; j < m.nVars; ++j) {
    if (blocked[j] || rowsOf[j].empty()) continue;
    for (const double s : {1.0, -1.0}) {
      if (s < 0.0 && diagonal[j]) continue;
      std::vector<double> d = pairedDirection(m, rowsOf[j], j, s);
      if (!d.empty()) out.push_back(std::move(d));
    }
  }
  if (std::vector<double> d; diagonalRay(m, d)) out.push_back(std::move(d));
  return out;
}

bool unitRay(const Model& m, std::vector<double>& step) {
  if (!signsReadable(m)) return false;
  std::vector<PosdRow> matrices;
  for (int i = 0; i < m.nCons; ++i)
    if (PosdRow row; posdRowOf(m, i, &row)) matrices.push_back(std::move(row));
  for (int j = 0; j < m.nVars; ++j) {
    const double cost = m.objSense * coefficientOn(m.objective, j);
    if (cost == 0.0 || inQuadratic(m.objective, j)) continue;
    const double s = cost < 0.0 ? 1.0 : -1.0;
    if ((s > 0.0 && !isInf(m.upper[j])) || (s < 0.0 && !isInf(m.lower[j]))) continue;
    if (!rowsKeep(m, matrices, j, s)) continue;
    step.assign(static_cast<size_t>(m.nVars), 0.0);
    step[j] = s;
    return true;
  }
  return false;
}

}  // namespace qorda
