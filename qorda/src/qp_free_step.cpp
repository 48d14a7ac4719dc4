// A Newton step over a convex quadratic objective's free columns by conjugate gradients:
// each iteration one pass over the objective's quadratic terms, so that a sparse model's
// step costs its nonzeros times the iterations (the Hessian's condition's square root),
// where a dense factorisation would cost the columns' cube. A local solver's answer at
// data units of 1e-6 keeps slopes of 1e-9 (its absolute tolerance), 1e-6 of the optimum;
// the step takes them to rounding.
#include "qp_free_step.h"

#include <cmath>

#include "exact_sum.h"

namespace qorda {

namespace {

// Iterations at most, and the residual (a share of the first) at which they stop.
constexpr int kMaxIterations = 500;
constexpr double kResidualShare = 1e-15;

// The columns the step may move: strictly inside their bounds and read by no row.
std::vector<char> movable(const Model& m, const std::vector<double>& x) {
  std::vector<char> in(x.size(), 0);
  for (std::size_t j = 0; j < x.size(); ++j) in[j] = x[j] > m.lower[j] && x[j] < m.upper[j];
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    for (const int j : r.cols) in[static_cast<std::size_t>(j)] = 0;
    for (const int j : r.nlCols) in[static_cast<std::size_t>(j)] = 0;
    for (const QTerm& q : r.quad) in[static_cast<std::size_t>(q.a)] = in[static_cast<std::size_t>(q.b)] = 0;
  }
  return in;
}

// The objective (minimisation sense) at x, and its gradient.
double valueAndSlopes(const Model& m, const std::vector<double>& x, std::vector<double>& grad) {
  const RowParts& r = m.objective;
  const double s = m.objSense;
  ExactSum value;
  std::vector<ExactSum> g(x.size());
  value.addProduct(s, r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    const std::size_t j = static_cast<std::size_t>(r.cols[t]);
    value.addProduct(s * r.coefs[t], x[j]);
    g[j].add(s * r.coefs[t]);
  }
  for (const QTerm& q : r.quad) {
    const std::size_t a = static_cast<std::size_t>(q.a), b = static_cast<std::size_t>(q.b);
    const double c = s * q.coef;
    value.addProduct(c * x[a], x[b]);
    g[a].addProduct(c, x[b]);
    g[b].addProduct(c, x[a]);
  }
  grad.resize(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) grad[j] = g[j].value();
  return value.value();
}

// The Hessian (minimisation sense) times v, kept to the columns in.
void hessianTimes(const Model& m, const std::vector<char>& in, const std::vector<double>& v, std::vector<double>& out) {
  out.assign(v.size(), 0.0);
  for (const QTerm& q : m.objective.quad) {
    const std::size_t a = static_cast<std::size_t>(q.a), b = static_cast<std::size_t>(q.b);
    const double c = m.objSense * q.coef;
    out[a] += c * v[b];
    out[b] += c * v[a];
  }
  for (std::size_t j = 0; j < v.size(); ++j)
    if (!in[j]) out[j] = 0.0;
}

double dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0.0;
  for (std::size_t j = 0; j < a.size(); ++j) s += a[j] * b[j];
  return s;
}

// Conjugate gradients for H d = r over the columns in; false where H shows no curvature
// along a direction (the step then has no end).
bool conjugateGradients(const Model& m, const std::vector<char>& in, std::vector<double> r, std::vector<double>& d) {
  d.assign(r.size(), 0.0);
  std::vector<double> p = r, hp;
  double rr = dot(r, r);
  const double stop = kResidualShare * kResidualShare * rr;
  for (int k = 0; k < kMaxIterations && rr > stop; ++k) {
    hessianTimes(m, in, p, hp);
    const double php = dot(p, hp);
    if (!(php > 0.0)) return false;
    const double alpha = rr / php;
    for (std::size_t j = 0; j < d.size(); ++j) {
      d[j] += alpha * p[j];
      r[j] -= alpha * hp[j];
    }
    const double next = dot(r, r);
    for (std::size_t j = 0; j < p.size(); ++j) p[j] = r[j] + (next / rr) * p[j];
    rr = next;
  }
  return true;
}

}  // namespace

double objectiveByParts(const Model& m, const std::vector<double>& x) {
  std::vector<double> grad;
  return valueAndSlopes(m, x, grad);
}

bool freeNewtonStep(const Model& m, std::vector<double>& x, double& value) {
  if (m.objective.nonlinear || x.size() != static_cast<std::size_t>(m.nVars)) return false;
  const std::vector<char> in = movable(m, x);
  std::vector<double> grad, step;
  const double before = valueAndSlopes(m, x, grad);
  std::vector<double> r(x.size(), 0.0);
  bool any = false;
  for (std::size_t j = 0; j < x.size(); ++j)
    if (in[j] && grad[j] != 0.0) {
      r[j] = -grad[j];
      any = true;
    }
  if (!any || !conjugateGradients(m, in, r, step)) return false;
  std::vector<double> y = x;
  for (std::size_t j = 0; j < y.size(); ++j) {
    y[j] += step[j];
    if (!(y[j] > m.lower[j] && y[j] < m.upper[j]) && step[j] != 0.0) return false;
  }
  const double after = valueAndSlopes(m, y, grad);
  if (!(after < before)) return false;
  x = std::move(y);
  value = m.objSense * after;
  return true;
}

}  // namespace qorda
