// The direct least-squares solve of a fit written with residual rows (R = Y - A B, the
// objective a weighted sum of squares of R and linear terms) past the dense equation
// solve's 400 columns, whose factors cost the cube of all columns, residuals among them.
// The interior-point solver took those (500 observations over 60 regressors, one a
// multiple of another to ten digits, ended 'Feasible' 2e-4 above the least sum of
// squares; 3000 x 10 took 1.2 s and 94 MB). Here only the regressors are factored: the
// least-squares steps of polishOwnFit (a complete orthogonal factorization of the
// observations by the regressors, residuals kept to twice the precision) from the
// start, each residual then settled by its own column; cost observations times the
// square of the regressors.
#include "qp_large_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "eval.h"
#include "exact_sum.h"
#include "qp_own_fit.h"

namespace qorda {
namespace {

bool isFree(double lo, double up) { return isInf(lo) && isInf(up); }

// A fit's claim stands within this share of its value of the least one.
constexpr double kClaimShare = 1e-7;

// Whether the model has the form this solve takes (but for the objective, which the
// polish checks): a convex quadratic objective, no sets, rows linear equations or free,
// columns free or fixed at a finite value.
bool shapeFits(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  if (m.convexity != 1 || m.objective.nonlinear || m.objective.quad.empty() || hasSetsOrSemicontinuous(m) ||
      m.nCons <= 0 || lo.size() != static_cast<std::size_t>(m.nVars) || up.size() != lo.size())
    return false;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (t != 'N' && (t != 'E' || !r.linear())) return false;
  }
  for (std::size_t j = 0; j < lo.size(); ++j)
    if (!isFree(lo[j], up[j]) && !(lo[j] == up[j] && std::isfinite(lo[j]))) return false;
  return true;
}

// Each equation's own column: free, read by no other equation (the largest coefficient
// among several). False when an equation has none.
bool ownColumns(const Model& m, const std::vector<double>& lo, const std::vector<double>& up, OwnColumnRows& eqs) {
  std::vector<int> uses(static_cast<std::size_t>(m.nVars), 0);
  for (int i = 0; i < m.nCons; ++i)
    if (m.rowType[static_cast<std::size_t>(i)] == 'E')
      for (const int j : m.rows[static_cast<std::size_t>(i)].cols) ++uses[static_cast<std::size_t>(j)];
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[static_cast<std::size_t>(i)] != 'E') continue;
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    std::size_t own = r.cols.size();
    for (std::size_t t = 0; t < r.cols.size(); ++t) {
      const std::size_t j = static_cast<std::size_t>(r.cols[t]);
      if (uses[j] == 1 && isFree(lo[j], up[j]) && r.coefs[t] != 0.0 &&
          (own == r.cols.size() || std::fabs(r.coefs[t]) > std::fabs(r.coefs[own])))
        own = t;
    }
    if (own == r.cols.size()) {
      // A row over fixed columns alone moves nothing (its slack is reported as it is).
      if (std::all_of(r.cols.begin(), r.cols.end(), [&](int j) { return !isFree(lo[static_cast<std::size_t>(j)], up[static_cast<std::size_t>(j)]); }))
        continue;
      return false;
    }
    eqs.rows.push_back(i);
    eqs.own.push_back(own);
  }
  return !eqs.rows.empty();
}

// The outcome at x: each equation's multiplier is its own column's slope over the
// column's coefficient (the Lagrangian then has no slope there), the slope the polish
// gave at the least point where it gave one; reduced costs the gradient less A'y,
// slacks by exact row sums.
bool fillOutcome(const Model& m, const OwnColumnRows& eqs, std::vector<double> x, const std::vector<double>& slopes,
                 NlpOutcome& out) {
  NlpOutcome o;
  if (evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), o.objective) != 0 ||
      !std::isfinite(o.objective))
    return false;
  std::vector<double> d = objectiveGradient(m, x);
  const double sense = m.objSense == -1 ? -1.0 : 1.0;
  for (std::size_t e = 0; e < slopes.size() && slopes.size() == eqs.rows.size(); ++e)
    d[static_cast<std::size_t>(m.rows[static_cast<std::size_t>(eqs.rows[e])].cols[eqs.own[e]])] = sense * slopes[e];
  std::vector<double> y(static_cast<std::size_t>(m.nCons), 0.0);
  for (std::size_t e = 0; e < eqs.rows.size(); ++e) {
    const RowParts& r = m.rows[static_cast<std::size_t>(eqs.rows[e])];
    const double v = d[static_cast<std::size_t>(r.cols[eqs.own[e]])] / r.coefs[eqs.own[e]];
    y[static_cast<std::size_t>(eqs.rows[e])] = v;
    for (std::size_t t = 0; t < r.cols.size(); ++t) d[static_cast<std::size_t>(r.cols[t])] -= v * r.coefs[t];
  }
  o.slack.assign(static_cast<std::size_t>(m.nCons), 0.0);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    ExactSum sum;
    sum.add(r.constant);
    for (std::size_t t = 0; t < r.cols.size(); ++t) sum.addProduct(r.coefs[t], x[static_cast<std::size_t>(r.cols[t])]);
    o.slack[static_cast<std::size_t>(i)] = -sum.value();
    if (m.rowType[static_cast<std::size_t>(i)] == 'E') o.infeas = std::max(o.infeas, std::fabs(sum.value()));
  }
  o.rc = QORDA_OK;
  o.status = QORDA_STATUS_OPTIMAL;
  o.feasible = true;
  o.iterations = 1;
  o.x = std::move(x);
  o.y = std::move(y);
  o.d = std::move(d);
  out = std::move(o);
  return true;
}

}  // namespace

bool fitWithoutFlatRay(const Model& m) {
  OwnColumnRows eqs;
  if (m.convexity != 1 || !shapeFits(m, m.lower, m.upper) || !ownColumns(m, m.lower, m.upper, eqs)) return false;
  std::vector<char> free(static_cast<std::size_t>(m.nVars), 0);
  for (std::size_t j = 0; j < free.size(); ++j) free[j] = isFree(m.lower[j], m.upper[j]);
  return regressorsOfFullRank(m, eqs, free);
}

bool fitClaimUnproven(const Model& m, const std::vector<double>& x, double value) {
  OwnColumnRows eqs;
  if (m.convexity != 1 || x.size() != static_cast<std::size_t>(m.nVars) || !shapeFits(m, m.lower, m.upper) ||
      !ownColumns(m, m.lower, m.upper, eqs))
    return false;
  std::vector<char> free(x.size(), 0);
  for (std::size_t j = 0; j < free.size(); ++j) free[j] = isFree(m.lower[j], m.upper[j]);
  double fall = 0.0;
  if (!fitFall(m, eqs, free, x, fall)) return false;
  return !(fall <= kClaimShare * std::fabs(value));
}

bool solveLargeFit(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   const std::vector<double>& x0, NlpOutcome& out) {
  OwnColumnRows eqs;
  if (!shapeFits(m, lo, up) || !ownColumns(m, lo, up, eqs)) return false;
  std::vector<double> x(static_cast<std::size_t>(m.nVars), 0.0);
  std::vector<char> free(x.size(), 0);
  for (std::size_t j = 0; j < x.size(); ++j) {
    free[j] = isFree(lo[j], up[j]);
    x[j] = !free[j] ? lo[j] : (j < x0.size() && std::isfinite(x0[j]) ? x0[j] : 0.0);
  }
  settleOwnColumns(m, eqs, x);
  std::vector<double> slopes;
  if (!polishOwnFit(m, eqs, free, x, &slopes)) return false;
  settleOwnColumns(m, eqs, x);
  if (!fillOutcome(m, eqs, std::move(x), slopes, out)) return false;
  // One step of the progress record, as a local solver's.
  ++m.progress.iterations;
  m.progress.objective = out.objective;
  m.progress.infeas = out.infeas;
  if (m.cb.progress && m.cb.progress(m.self, kLocNlp, m.cb.progressData) != 0) out.rc = QORDA_ERR_INTERRUPTED;
  return true;
}

}  // namespace qorda
