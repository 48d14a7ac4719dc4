// Integer columns of a semidefinite model that only linear inequality rows read, set to
// whole values where those rows still hold.
#include "sdp_idle.h"

#include <cmath>

#include "nlp.h"
#include "sdp.h"

namespace qorda {
namespace {

void mark(const RowParts& r, std::vector<char>& out) {
  for (int j : r.cols) out[j] = 1;
  for (const QTerm& q : r.quad) out[q.a] = out[q.b] = 1;
  for (int j : r.nlCols) out[j] = 1;
}

// The row's value at x (its constant, linear and quadratic parts).
long double rowValue(const RowParts& r, const std::vector<double>& x) {
  long double v = r.constant;
  for (size_t k = 0; k < r.cols.size(); ++k) v += static_cast<long double>(r.coefs[k]) * x[r.cols[k]];
  for (const QTerm& q : r.quad) v += static_cast<long double>(q.coef) * x[q.a] * x[q.b];
  return v;
}

// Whether moving column j by delta leaves each inequality row reading it no farther
// past its side than it was (values in v, updated when it does).
bool moveKeepsRows(const Model& m, const std::vector<int>& rows, int j, double delta,
                   std::vector<long double>& v) {
  std::vector<long double> moved;
  for (int i : rows) {
    long double a = 0;
    for (size_t k = 0; k < m.rows[i].cols.size(); ++k)
      if (m.rows[i].cols[k] == j) a += m.rows[i].coefs[k];
    const long double now = v[i], next = now + a * delta;
    if (m.rowType[i] == 'L' && next > 0 && next > now) return false;
    if (m.rowType[i] == 'G' && next < 0 && next < now) return false;
    moved.push_back(next);
  }
  for (size_t k = 0; k < rows.size(); ++k) v[rows[k]] = moved[k];
  return true;
}

}  // namespace

std::vector<char> looseIntegers(const Model& m) {
  const size_t n = static_cast<size_t>(m.nVars);
  std::vector<char> loose(n, 0), held(n, 0);
  if (hasSetsOrSemicontinuous(m) || m.objective.nonlinear) return loose;
  mark(m.objective, held);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    if (PosdRow row; posdRowOf(m, i, &row)) {
      for (int j : row.cols) held[j] = 1;
    } else if (m.rowType[i] == 'E' || !r.linear()) {
      mark(r, held);
    }
  }
  for (size_t j = 0; j < n; ++j) loose[j] = isIntegerType(m.varType[j]) && !held[j];
  return loose;
}

void wholeLooseColumns(const Model& m, const std::vector<char>& loose, const std::vector<double>& lo,
                       const std::vector<double>& up, std::vector<double>& x) {
  if (x.size() != loose.size() || x.size() != static_cast<size_t>(m.nVars)) return;
  std::vector<std::vector<int>> rowsOf(x.size());
  std::vector<long double> v(static_cast<size_t>(m.nCons), 0);
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] != 'L' && m.rowType[i] != 'G') continue;
    v[i] = rowValue(m.rows[i], x);
    for (int j : m.rows[i].cols)
      if (loose[j] && (rowsOf[j].empty() || rowsOf[j].back() != i)) rowsOf[j].push_back(i);
  }
  for (size_t j = 0; j < x.size(); ++j) {
    const double near = std::round(x[j]);
    if (!loose[j] || x[j] == near || !std::isfinite(x[j])) continue;
    const double other = x[j] < near ? near - 1.0 : near + 1.0;
    for (const double to : {near, other}) {
      if (!(to >= lo[j] && to <= up[j])) continue;
      if (!moveKeepsRows(m, rowsOf[j], static_cast<int>(j), to - x[j], v)) continue;
      x[j] = to;
      break;
    }
  }
}

}  // namespace qorda
