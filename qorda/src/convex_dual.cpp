// Multipliers of the equations that define columns without bounds, from the
// objective's gradient: the slope of the Lagrangian in such a column made exactly 0.
#include "convex_dual.h"

#include <cmath>
#include <cstddef>

#include "nlp.h"
#include "store.h"

namespace qorda {

namespace {

// Per column, the rows that read it (-1 none, -2 more than one).
std::vector<int> onlyReader(const Model& m) {
  std::vector<int> reader(static_cast<std::size_t>(m.nVars), -1);
  const auto note = [&reader](int j, int i) {
    if (j < 0 || static_cast<std::size_t>(j) >= reader.size()) return;
    int& r = reader[static_cast<std::size_t>(j)];
    r = r == -1 || r == i ? i : -2;
  };
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    for (const int j : r.cols) note(j, i);
    for (const QTerm& q : r.quad) {
      note(q.a, i);
      note(q.b, i);
    }
    for (const int j : r.nlCols) note(j, i);
  }
  return reader;
}

// The objective's gradient at x (the whole list, as the Lagrangian reads it).
bool objectiveGradient(const Model& m, const std::vector<double>& x, std::vector<double>& grad) {
  grad.assign(static_cast<std::size_t>(m.nVars), 0.0);
  if (m.objLength <= 0) return true;
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) != 0) return false;
  tape.gradient(1.0, grad.data());
  return true;
}

// The coefficient of column j in row r's linear part (0 when absent).
double coefficientOf(const RowParts& r, int j) {
  double a = 0.0;
  for (std::size_t t = 0; t < r.cols.size(); ++t)
    if (r.cols[t] == j) a += r.coefs[t];
  return a;
}

}  // namespace

bool settleDefiningMultipliers(const Model& m, const std::vector<double>& x, std::vector<double>& y) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  const std::size_t rows = static_cast<std::size_t>(m.nCons);
  if (x.size() != n || y.size() < rows || m.rows.size() < rows || m.rowType.size() < rows) return false;
  const std::vector<int> reader = onlyReader(m);
  // Per row, its one defining column (-1 none, -2 more than one).
  std::vector<int> defines(static_cast<std::size_t>(m.nCons), -1);
  for (std::size_t j = 0; j < n; ++j) {
    const int i = reader[j];
    if (i < 0 || m.rowType[static_cast<std::size_t>(i)] != 'E' || !isInf(m.lower[j]) || !isInf(m.upper[j]) ||
        !m.rows[static_cast<std::size_t>(i)].linear())
      continue;
    int& d = defines[static_cast<std::size_t>(i)];
    d = d == -1 ? static_cast<int>(j) : -2;
  }
  std::vector<double> grad;
  bool changed = false, gradient = false;
  for (int i = 0; i < m.nCons; ++i) {
    const int j = defines[static_cast<std::size_t>(i)];
    if (j < 0) continue;
    if (!gradient && !(gradient = objectiveGradient(m, x, grad))) return false;
    const double a = coefficientOf(m.rows[static_cast<std::size_t>(i)], j);
    const double v = grad[static_cast<std::size_t>(j)] / a;
    if (a == 0.0 || !std::isfinite(v) || v == y[static_cast<std::size_t>(i)]) continue;
    y[static_cast<std::size_t>(i)] = v;
    changed = true;
  }
  return changed;
}

}  // namespace qorda
