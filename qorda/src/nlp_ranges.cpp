// Ranges of a nonlinear model. A model solved through its linearization is ranged on the
// linear model that was solved (after a MIP, with the added integer columns fixed at the
// optimum); any other nonlinear model on its first-order linearization at the solution,
// with the columns that appear nonlinearly held at their values, so that the linear
// model's optimum is the solution found and its basis the one the ranges keep.
#include <algorithm>
#include <cmath>

#include "eval.h"
#include "nlp.h"
#include "store.h"

namespace qorda {
namespace {

// The linear row that agrees with a list in value and gradient at x. Columns come from
// the row's analysis; grad is a zeroed scratch vector of nVars entries, zeroed again.
int tangentRow(const Model& m, int begin, int length, const RowParts& parts,
               const std::vector<double>& x, std::vector<double>& grad, RowParts& out) {
  if (parts.linear()) {
    out = parts;
    return QORDA_OK;
  }
  Tape tape;
  if (int rc = tape.record(m.code.data() + begin, length, m.numbers, x.data(), userOf(m), false))
    return rc;
  tape.gradient(1.0, grad.data());
  out = RowParts{};
  double dot = 0.0;
  auto take = [&](int j) {
    if (grad[j] == 0.0) return;
    out.cols.push_back(j);
    out.coefs.push_back(grad[j]);
    dot += grad[j] * x[j];
    grad[j] = 0.0;
  };
  for (int j : parts.cols) take(j);
  for (int j : parts.nlCols) take(j);
  for (const QTerm& q : parts.quad) {
    take(q.a);
    take(q.b);
  }
  out.constant = tape.value() - dot;
  return QORDA_OK;
}

void holdNonlinearColumns(const RowParts& r, const std::vector<double>& x, Model& t) {
  auto hold = [&](int j) { t.lower[j] = t.upper[j] = x[j]; };
  for (int j : r.nlCols) hold(j);
  for (const QTerm& q : r.quad) {
    hold(q.a);
    hold(q.b);
  }
}

// The first-order linearization of m at its solution, as a continuous linear model.
int tangentModel(const Model& m, Model& t) {
  if (!m.sol.haveLp || m.sol.x.size() != static_cast<std::size_t>(m.nVars))
    return QORDA_ERR_NO_SOLUTION;
  t.env = m.env;
  t.nVars = m.nVars;
  t.nCons = m.nCons;
  t.varType.assign(static_cast<std::size_t>(m.nVars), 'C');
  t.lower = m.lower;
  t.upper = m.upper;
  t.rowType = m.rowType;
  t.objSense = m.objSense;
  t.params = m.params;
  t.rows.resize(static_cast<std::size_t>(m.nCons));
  std::vector<double> grad(static_cast<std::size_t>(m.nVars), 0.0);
  if (int rc = tangentRow(m, m.objBegin, m.objLength, m.objective, m.sol.x, grad, t.objective))
    return rc;
  for (int i = 0; i < m.nCons; ++i)
    if (int rc = tangentRow(m, m.rowBegin[i], m.rowLength[i], m.rows[i], m.sol.x, grad, t.rows[i]))
      return rc;
  holdNonlinearColumns(m.objective, m.sol.x, t);
  for (const RowParts& r : m.rows) holdNonlinearColumns(r, m.sol.x, t);
  t.loaded = true;
  return QORDA_OK;
}

// Fixes the integer columns of a solved linear model at their optimal values, making it
// the LP whose final basis the ranges are read from.
int fixIntegers(Model& lin) {
  if (integerCount(lin) == 0) return QORDA_OK;
  if (!lin.sol.haveMip) return QORDA_ERR_NO_SOLUTION;
  const std::vector<double> x = lin.sol.mx;
  for (int j = 0; j < lin.nVars; ++j) {
    if (!isIntegerType(lin.varType[j])) continue;
    lin.lower[j] = lin.upper[j] = std::round(x[j]);
    lin.varType[j] = 'C';
  }
  lin.lp.reset();  // the LP left by the search is not the fixed one
  lin.sol.haveRanges = false;
  return QORDA_OK;
}

// Solves a linear stand-in (unless its LP is solved already) and ranges it.
int rangeStandIn(Model& lin) {
  lin.cb = Callbacks{};
  lin.self = nullptr;
  if (int rc = fixIntegers(lin); rc != QORDA_OK) return rc;
  if (!lin.lp || lin.sol.lpStatus != QORDA_STATUS_OPTIMAL) {
    int status = QORDA_STATUS_UNKNOWN;
    if (int rc = solveLp(lin, QORDA_METHOD_AUTO, status); rc != QORDA_OK) return rc;
    if (status != QORDA_STATUS_OPTIMAL) return QORDA_ERR_NO_SOLUTION;
  }
  return lin.sol.haveRanges ? QORDA_OK : computeRanges(lin);
}

template <class T>
void copyHead(const std::vector<T>& from, int n, T* to) {
  if (!to) return;
  std::copy_n(from.begin(), std::min<std::size_t>(from.size(), static_cast<std::size_t>(n)), to);
}

}  // namespace

int nlpRanges(Model& m, double* rhsUp, double* rhsDown, double* objUp, double* objDown) {
  if (!m.rangeSource) {
    auto t = std::make_shared<Model>();
    if (int rc = tangentModel(m, *t); rc != QORDA_OK) return rc;
    m.rangeSource = std::move(t);
  }
  if (int rc = rangeStandIn(*m.rangeSource); rc != QORDA_OK) return rc;
  const Solution& s = m.rangeSource->sol;
  copyHead(s.rhsUp, m.nCons, rhsUp);
  copyHead(s.rhsDown, m.nCons, rhsDown);
  copyHead(s.costUp, m.nVars, objUp);
  copyHead(s.costDown, m.nVars, objDown);
  return QORDA_OK;
}

}  // namespace qorda
