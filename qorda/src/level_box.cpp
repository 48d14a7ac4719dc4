// The objective's level-set box (a strictly convex quadratic objective bounds the
// columns it reads to the ellipsoid of its values below a feasible one) and the global
// search run over it for a model whose free columns nothing else bounds.
#include "level_box.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
#include "eval_hess.h"
#include "gop.h"
#include "kkt_polish.h"
#include "model_relay.h"
#include "nlp.h"

namespace qorda {

namespace {

// Columns past which the dense Hessian and its eigen-decomposition cost too much here.
constexpr int kMostColumns = 400;
// Eigenvalues below this share of the largest count as 0: the Hessian is then not
// definite in the columns it reads.
constexpr double kLeastEigenShare = 1e-10;

// The objective in the minimisation sense as c + g'(x - a) + (x - a)'H(x - a)/2 over
// the columns it reads (cols), about the point a.
struct Quadratic {
  std::vector<int> cols;
  std::vector<double> h;  // cols x cols, column-major
  std::vector<double> g;  // per entry of cols
  double value = 0.0;
};

bool objectiveValue(const Model& m, const std::vector<double>& x, double& value) {
  if (evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), value) != 0)
    return false;
  value *= m.objSense;
  return std::isfinite(value);
}

// The objective's quadratic about a (dense over its columns); false for an objective
// whose Hessian is not constant, or one that reads a column only linearly.
bool quadraticAt(const Model& m, const std::vector<double>& a, Quadratic& q) {
  if (m.nVars > kMostColumns || m.objLength <= 0 ||
      !constantHessian(m.code.data() + m.objBegin, m.objLength, m.numbers))
    return false;
  const size_t n = static_cast<size_t>(m.nVars);
  const std::vector<int> code(m.code.begin() + m.objBegin, m.code.begin() + m.objBegin + m.objLength);
  std::vector<double> grad(n), hess(n * n);
  if (evalListAt(code, m.numbers, m.nVars, a.data(), q.value, grad.data(), hess.data(), userOf(m)) != 0)
    return false;
  q.value *= m.objSense;
  q.cols.clear();
  for (size_t j = 0; j < n; ++j) {
    bool curved = false;
    for (size_t k = 0; k < n; ++k) curved = curved || hess[j * n + k] != 0.0;
    if (curved) q.cols.push_back(static_cast<int>(j));
    else if (grad[j] != 0.0) return false;  // a linear column: no level set bounds it
  }
  const size_t k = q.cols.size();
  if (k == 0) return false;
  q.h.assign(k * k, 0.0);
  q.g.assign(k, 0.0);
  for (size_t r = 0; r < k; ++r) {
    q.g[r] = m.objSense * grad[static_cast<size_t>(q.cols[r])];
    for (size_t c = 0; c < k; ++c)
      q.h[c * k + r] = m.objSense * hess[static_cast<size_t>(q.cols[c]) * n + static_cast<size_t>(q.cols[r])];
  }
  return true;
}

// The minimum of q (its point, over q's columns, moved from a by the Newton step) and
// the diagonal of H^-1; false when H is not positive definite.
bool minimumAndSpread(const Quadratic& q, std::vector<double>& step, std::vector<double>& inverseDiag) {
  const int k = static_cast<int>(q.cols.size());
  std::vector<double> v = q.h, w;
  if (!symmetricEigen(k, v, w) || !(w.front() > kLeastEigenShare * std::fabs(w.back()))) return false;
  const size_t n = static_cast<size_t>(k);
  step.assign(n, 0.0);
  inverseDiag.assign(n, 0.0);
  for (size_t e = 0; e < n; ++e) {
    double along = 0.0;  // g's share along eigenvector e
    for (size_t r = 0; r < n; ++r) along += v[e * n + r] * q.g[r];
    for (size_t r = 0; r < n; ++r) {
      step[r] -= v[e * n + r] * along / w[e];
      inverseDiag[r] += v[e * n + r] * v[e * n + r] / w[e];
    }
  }
  return true;
}

// A local solve from x0 over the model's own bounds: its point when it holds the rows
// (the local solver's tolerance), with its objective (minimisation sense).
bool localPoint(Model& m, const std::vector<double>& x0, std::vector<double>& x, double& value) {
  std::vector<double> start = x0;
  for (int j = 0; j < m.nVars; ++j) start[j] = std::clamp(start[j], m.lower[j], m.upper[j]);
  NlpOutcome o;
  solveLocal(m, m.lower, m.upper, start, false, o);
  if (!o.feasible || o.x.size() != static_cast<size_t>(m.nVars) || !objectiveValue(m, o.x, value)) return false;
  x = std::move(o.x);
  return true;
}

// A feasible point of the model: the better of local solves from its start and from the
// objective's own minimum (from which a local solver reaches the nearest point of the
// rows, where a start far off may end anywhere on them).
bool feasiblePoint(Model& m, std::vector<double>& x) {
  std::vector<double> start(static_cast<size_t>(m.nVars), 0.0);
  for (int j = 0; j < m.nVars; ++j)
    if (j < static_cast<int>(m.startSet.size()) && m.startSet[j]) start[j] = m.start[j];
  double best = kInf, value = 0.0;
  std::vector<double> at;
  if (localPoint(m, start, at, value)) best = value, x = at;
  Quadratic q;
  std::vector<double> step, inverseDiag;
  if (!quadraticAt(m, start, q) || !minimumAndSpread(q, step, inverseDiag)) return best < kInf;
  std::vector<double> least = start;
  for (size_t r = 0; r < q.cols.size(); ++r) least[static_cast<size_t>(q.cols[r])] += step[r];
  if (localPoint(m, least, at, value) && value < best) best = value, x = at;
  return best < kInf;
}

// Whether the objective is a quadratic whose Hessian is positive definite over the
// columns it reads (minimisation sense), read at the start point.
bool definiteObjective(const Model& m) {
  std::vector<double> start(static_cast<size_t>(m.nVars), 0.0);
  Quadratic q;
  std::vector<double> step, inverseDiag;
  return quadraticAt(m, start, q) && minimumAndSpread(q, step, inverseDiag);
}

// Whether the stored result's point lies below the level: then no point outside the box
// beats it, and what the search proved over the box holds for the model.
bool resultBelowLevel(const Model& m, double level) {
  const Solution& s = m.sol;
  const std::vector<double>& x = s.haveMip ? s.mx : s.x;
  double value = 0.0;
  return x.size() == static_cast<size_t>(m.nVars) && objectiveValue(m, x, value) && value <= level;
}

// Keeps a claim of an optimum only where the point found lies below the level.
void settleClaim(Model& m, double level, int& status) {
  if (status != QORDA_STATUS_OPTIMAL || resultBelowLevel(m, level)) return;
  status = QORDA_STATUS_LOCAL_OPT;
  Solution& s = m.sol;
  if (s.haveMip) s.mipStatus = status;
  else s.lpStatus = status;
  s.haveGopBound = false;
  gop::logLine(m, "Global search incomplete: the point found lies outside the objective's level set the "
                  "search was bounded by; the best local optimum found is reported.");
}

}  // namespace

bool objectiveLevelBox(Model& m, const std::vector<double>& feasible, LevelBox& out) {
  Quadratic q;
  double atPoint = 0.0;
  if (!quadraticAt(m, feasible, q) || !objectiveValue(m, feasible, atPoint)) return false;
  std::vector<double> step, inverseDiag;
  if (!minimumAndSpread(q, step, inverseDiag)) return false;
  std::vector<double> centre = feasible;
  for (size_t r = 0; r < q.cols.size(); ++r) centre[static_cast<size_t>(q.cols[r])] += step[r];
  double least = 0.0;
  if (!objectiveValue(m, centre, least)) return false;
  least = std::min(least, atPoint);
  // The level doubles the feasible value's height above the minimum, with room for
  // the rounding of both values: a feasible point a little off its rows (a local
  // solver's tolerance) may lie a little below the model's optimum.
  const double room = 1e-9 * (std::fabs(atPoint) + std::fabs(least)) + 1e-300;
  out.level = atPoint + (atPoint - least) + room;
  const double height = out.level - least + room;
  out.lo = m.lower;
  out.up = m.upper;
  for (size_t r = 0; r < q.cols.size(); ++r) {
    const size_t j = static_cast<size_t>(q.cols[r]);
    const double reach = std::sqrt(2.0 * height * inverseDiag[r]) * (1.0 + 1e-9) + 4e-16 * std::fabs(centre[j]);
    if (!std::isfinite(reach)) return false;
    out.lo[j] = std::max(out.lo[j], centre[j] - reach);
    out.up[j] = std::min(out.up[j], centre[j] + reach);
    if (out.lo[j] > out.up[j]) return false;
  }
  return true;
}

bool solveGlobalInLevelBox(Model& m, int& status, int& rc) {
  static thread_local bool inside = false;  // the copy's own search may not come here again
  // A local solve's point of a model with integer columns may lie below its optimum by
  // far, and its level cut that optimum off.
  if (inside || integerCount(m) > 0 || !constantHessian(m.code.data() + m.objBegin, m.objLength, m.numbers))
    return false;
  if (!definiteObjective(m)) return false;
  // The local solves that find the level leave the model's progress as it was but for
  // their iterations, and a model they give no level leaves it untouched.
  const Progress before = m.progress;
  std::vector<double> x;
  LevelBox box;
  const bool level = feasiblePoint(m, x) && objectiveLevelBox(m, x, box);
  const int iterations = m.progress.iterations;
  m.progress = before;
  if (!level) return false;
  m.progress.iterations = iterations;
  Model e = solvableCopy(m);
  e.lower = box.lo;
  e.upper = box.up;
  e.start = x;
  e.startSet.assign(static_cast<size_t>(m.nVars), 1);
  int innerStatus = QORDA_STATUS_UNKNOWN2, innerRc = QORDA_OK;
  bool searched = false;
  {
    Relay relay(m, e);
    inside = true;
    searched = gop::solveGlobal(e, innerStatus, innerRc);
    inside = false;
  }
  m.progress = e.progress;
  // A verdict without a point (none in the box, or one that is no proof for the model
  // as the box is not its bounds) leaves the model to the local solves.
  const bool point = innerStatus == QORDA_STATUS_OPTIMAL || innerStatus == QORDA_STATUS_LOCAL_OPT ||
                     innerStatus == QORDA_STATUS_FEASIBLE;
  if (!searched || !point) return false;
  m.sol = e.sol;
  status = innerStatus;
  rc = innerRc;
  polishStoredPoint(m, status);
  settleClaim(m, box.level, status);
  m.progress.status = status;
  return true;
}

}  // namespace qorda
