// The trust-region form solved outright: the ball's centre and radius read from its row,
// the objective's gradient and Hessian at the centre, the step from the eigen-
// decomposition and the secular equation (bisection), and the result stored as proven.
#include "trust_region.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
#include "eval_hess.h"
#include "nlp.h"
#include "row_hold.h"
#include "row_written.h"

namespace qorda {

namespace {

constexpr int kMostColumns = 200;
constexpr int kBisections = 200;
// Eigenvalues within this share of the largest magnitude of the least count as equal to
// it (the hard case's eigenspace).
constexpr double kSameEigenShare = 1e-12;
constexpr int kParRelGap = 6400;

// Value, dense gradient and Hessian (column-major) of a list at x; sense multiplies all.
bool quadraticOf(const Model& m, int begin, int length, const std::vector<double>& x, double sense, double& value,
                 std::vector<double>& grad, std::vector<double>& hess) {
  if (length <= 0 || !constantHessian(m.code.data() + begin, length, m.numbers)) return false;
  const size_t n = static_cast<size_t>(m.nVars);
  const std::vector<int> code(m.code.begin() + begin, m.code.begin() + begin + length);
  grad.assign(n, 0.0);
  hess.assign(n * n, 0.0);
  if (evalListAt(code, m.numbers, m.nVars, x.data(), value, grad.data(), hess.data(), userOf(m)) != 0) return false;
  value *= sense;
  for (double& v : grad) v *= sense;
  for (double& v : hess) v *= sense;
  return true;
}

// The ball of the model's one row (value <= 0, Hessian 2c I with c > 0): its centre and
// squared radius, the centre refined by a Newton step read at the centre itself.
bool ballOf(const Model& m, std::vector<double>& centre, double& radius2) {
  if (m.nCons != 1 || m.rowType.empty() || (m.rowType[0] != 'L' && m.rowType[0] != 'G')) return false;
  const double sense = m.rowType[0] == 'L' ? 1.0 : -1.0;
  const size_t n = static_cast<size_t>(m.nVars);
  centre.assign(n, 0.0);
  double value = 0.0, c = 0.0;
  std::vector<double> grad, hess;
  for (int pass = 0; pass < 3; ++pass) {
    if (!quadraticOf(m, m.rowBegin[0], m.rowLength[0], centre, sense, value, grad, hess)) return false;
    c = 0.5 * hess[0];
    if (!(c > 0.0)) return false;
    for (size_t j = 0; j < n; ++j)
      for (size_t k = 0; k < n; ++k)
        if (hess[j * n + k] != (j == k ? 2.0 * c : 0.0)) return false;
    if (pass < 2)
      for (size_t j = 0; j < n; ++j) centre[j] -= grad[j] / (2.0 * c);
  }
  radius2 = -value / c;
  return radius2 > 0.0 && std::isfinite(radius2);
}

// Whether the model is continuous, its column bounds outside the ball.
bool boundsOutside(const Model& m, const std::vector<double>& centre, double radius) {
  if (integerCount(m) > 0 || hasSetsOrSemicontinuous(m)) return false;
  for (int j = 0; j < m.nVars; ++j)
    if (m.lower[j] > centre[j] - radius || m.upper[j] < centre[j] + radius) return false;
  return true;
}

// Sum of (g_i / (w_i + l))^2 over the eigen-components.
double stepNorm2(const std::vector<double>& w, const std::vector<double>& gh, double l) {
  double s = 0.0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double d = w[i] + l;
    s += gh[i] * gh[i] / (d * d);
  }
  return s;
}

// The multiplier l > lo with |step(l)| = radius (stepNorm2 falls as l grows).
double secularRoot(const std::vector<double>& w, const std::vector<double>& gh, double lo, double radius) {
  double norm = 0.0;
  for (const double v : gh) norm += v * v;
  double hi = lo + std::sqrt(norm) / radius + 1e-300;
  while (stepNorm2(w, gh, hi) > radius * radius) hi = lo + 2.0 * (hi - lo);
  for (int k = 0; k < kBisections; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (stepNorm2(w, gh, mid) > radius * radius ? lo : hi) = mid;
  }
  return hi;
}

// The step in eigen-coordinates: interior, on the sphere, or the hard case (g has no
// share along the least eigenvalue's vectors, and the step without them falls short).
void eigenStep(const std::vector<double>& w, const std::vector<double>& gh, double radius, std::vector<double>& yh) {
  const size_t n = w.size();
  yh.assign(n, 0.0);
  const double least = w.front(), scale = std::max(std::fabs(w.front()), std::fabs(w.back()));
  if (least > 0.0 && stepNorm2(w, gh, 0.0) <= radius * radius) {
    for (size_t i = 0; i < n; ++i) yh[i] = -gh[i] / w[i];
    return;
  }
  const double lo = std::max(0.0, -least);
  double alongLeast = 0.0, rest = 0.0;
  for (size_t i = 0; i < n; ++i) {
    if (w[i] - least <= kSameEigenShare * scale) alongLeast += gh[i] * gh[i];
    else rest += gh[i] * gh[i] / ((w[i] + lo) * (w[i] + lo));
  }
  if (least < 0.0 && alongLeast == 0.0 && rest <= radius * radius) {
    for (size_t i = 0; i < n; ++i)
      if (w[i] - least > kSameEigenShare * scale) yh[i] = -gh[i] / (w[i] + lo);
    yh[0] = std::sqrt(radius * radius - rest);
    return;
  }
  const double l = secularRoot(w, gh, lo, radius);
  for (size_t i = 0; i < n; ++i) yh[i] = -gh[i] / (w[i] + l);
}

// The objective at x in the minimisation sense.
bool objectiveAt(const Model& m, const std::vector<double>& x, double& value) {
  if (evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), value) != 0) return false;
  value *= m.objSense;
  return std::isfinite(value);
}

// What moving each column of x by two of its last places moves the objective by: its
// gradient at x (grad + H y about the centre) times those places.
double gridReach(int n, const std::vector<double>& hess, const std::vector<double>& grad, const std::vector<double>& y,
                 const std::vector<double>& x) {
  const size_t k = static_cast<size_t>(n);
  double reach = 0.0;
  for (size_t j = 0; j < k; ++j) {
    double g = grad[j];
    for (size_t c = 0; c < k; ++c) g += hess[c * k + j] * y[c];
    reach += std::fabs(g) * 2.0 * (std::nextafter(std::fabs(x[j]), kInf) - std::fabs(x[j]));
  }
  return reach;
}

// Stores x as the proven optimum with the bound (minimisation sense); the multipliers
// come from a local solve started there.
void storeProven(Model& m, const std::vector<double>& x, double value, double bound) {
  NlpOutcome o;
  solveLocal(m, m.lower, m.upper, x, false, o);
  Solution& s = m.sol;
  s.haveLp = true;
  s.lpStatus = QORDA_STATUS_OPTIMAL;
  s.lpObjective = m.objSense * value;
  s.x = x;
  const bool duals = o.y.size() == static_cast<size_t>(m.nCons) && o.d.size() == static_cast<size_t>(m.nVars);
  s.y = duals ? o.y : std::vector<double>(static_cast<size_t>(m.nCons), 0.0);
  s.d = duals ? o.d : std::vector<double>(static_cast<size_t>(m.nVars), 0.0);
  rowSlacks(m, x, s.slack, s.lpInfeas);
  s.lastMethod = QORDA_METHOD_BARRIER;
  s.haveGopBound = true;
  s.gopBound = m.objSense * bound;
  m.progress.status = QORDA_STATUS_OPTIMAL;
  m.progress.objective = s.lpObjective;
  m.progress.best = s.lpObjective;
  m.progress.bound = s.gopBound;
  m.progress.infeas = s.lpInfeas;
}

}  // namespace

bool trustRegionStep(int n, const std::vector<double>& h, const std::vector<double>& g, double radius,
                     std::vector<double>& y, double& value) {
  std::vector<double> v = h, w;
  if (n <= 0 || !symmetricEigen(n, v, w)) return false;
  const size_t k = static_cast<size_t>(n);
  std::vector<double> gh(k, 0.0), yh;
  for (size_t e = 0; e < k; ++e)
    for (size_t r = 0; r < k; ++r) gh[e] += v[e * k + r] * g[r];
  eigenStep(w, gh, radius, yh);
  y.assign(k, 0.0);
  value = 0.0;
  for (size_t e = 0; e < k; ++e) {
    value += gh[e] * yh[e] + 0.5 * w[e] * yh[e] * yh[e];
    for (size_t r = 0; r < k; ++r) y[r] += v[e * k + r] * yh[e];
  }
  return std::isfinite(value);
}

bool solveTrustRegion(Model& m, int& status, int& rc) {
  if (m.nVars <= 0 || m.nVars > kMostColumns || m.nCons != 1) return false;
  std::vector<double> centre, grad, hess, y;
  double radius2 = 0.0, atCentre = 0.0, step = 0.0;
  if (!ballOf(m, centre, radius2)) return false;
  const double radius = std::sqrt(radius2);
  if (!boundsOutside(m, centre, radius) ||
      !quadraticOf(m, m.objBegin, m.objLength, centre, m.objSense, atCentre, grad, hess) ||
      !trustRegionStep(m.nVars, hess, grad, radius, y, step))
    return false;
  std::vector<double> x = centre;
  for (size_t j = 0; j < x.size(); ++j) x[j] += y[j];
  double value = 0.0;
  if (!holdRowsAsWritten(m, x) || rowBrokenAsWritten(m, x) >= 0 || !objectiveAt(m, x, value)) return false;
  // The least value's rounding: the decomposition's, over the terms of the step's value.
  double hmax = 0.0, gnorm = 0.0;
  for (const double v : hess) hmax = std::max(hmax, std::fabs(v));
  for (const double v : grad) gnorm += v * v;
  const double terms = m.nVars * hmax * radius2 + std::sqrt(gnorm) * radius;
  const double rounding = 1e-13 * m.nVars * terms + 1e-15 * std::fabs(atCentre);
  const double bound = atCentre + step - rounding;
  // The point held on its row must carry the value the decomposition gave (within the
  // claim's gap, and below it by no more than moving each column by its last place
  // moves the objective: a point about a far centre meets its row to that grid only),
  // else something read the model otherwise: the search takes it.
  const double gap = std::max(1e-9, paramDouble(m, kParRelGap, 1e-6) * std::max(1.0, std::fabs(value)));
  const double reach = gridReach(m.nVars, hess, grad, y, x);

  if (!(value >= bound - rounding - reach) || !(value - bound <= gap)) return false;
  clearSolution(m);
  storeProven(m, x, value, std::min(bound, value));
  status = QORDA_STATUS_OPTIMAL;
  rc = QORDA_OK;
  return true;
}

}  // namespace qorda
