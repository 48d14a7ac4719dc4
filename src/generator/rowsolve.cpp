// Solving one generated row for one variable: the row's value through the
// expression evaluator, its forward-difference derivative, the search for a
// root within the variable's bounds with its uniqueness probes, and clamped
// integer rounding.
#include "generator/rowsolve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "executor/xecute.h"
#include "generator/classify.h"
#include "services/console.h"
#include "services/param_format.h"

namespace zolma {

namespace {

constexpr double Z = 9.999999960041972e-13;
constexpr double C1 = 0.009999999776482582;
constexpr double F11 = 1.100000023841858;
constexpr double kDelta = 0.000244140625;
constexpr double kRelativeDelta = 5.9604644775390625e-08;  // 2^-24 of the value
constexpr double kClamp = 2147483640.0;
constexpr std::int32_t kLongestFrame = 60;
constexpr std::int32_t kToRowEnd = 2147483640;
constexpr int kIterations = 120;
constexpr int kTraceSolve = 3;

// Rounding slack of an integer variable's bound taken for a whole number: relative, never
// above 1e-6. The solver library rounds the bounds of integer columns with the same
// slack, so a bound a hair off a whole number (1.0000000001) counts as that number in
// both, and bounds that hold no whole number (0.2 to 0.7) hold none in either.
double wholeSlack(double v) { return std::min(1e-6, 1e-9 * std::max(1.0, std::fabs(v))); }

double variableValue(Workspace& ws, EnvState& st, std::int32_t v) {
  return BlockRef(ws, st, st.model.vars.value, 6).getDouble(v);
}
void setVariableValue(Workspace& ws, EnvState& st, std::int32_t v, double x) {
  BlockRef(ws, st, st.model.vars.value, 6).putDouble(v, x);
}
void setRowValue(Workspace& ws, EnvState& st, std::int32_t row, double f) {
  if (st.gen.rowValue > 0 && row <= st.gen.rowValueCapacity) {
    BlockRef(ws, st, st.gen.rowValue, 6).putDouble(row, f);
  }
}

std::string nameOf(Workspace& ws, EnvState& st, bool row, std::int32_t k) {
  std::array<char, kTextWidth> text{};
  std::int32_t length = 60;
  if (row) {
    rdx2nh_(ws, st, k, text, length);
  } else {
    vdx2nh_(ws, st, k, text, length);
  }
  std::string s(text.data(), static_cast<std::size_t>(std::max(length, 0)));
  s.resize(60, ' ');
  return s;
}

// One solve of row r for variable v.
struct Search {
  Workspace& ws;
  EnvState& st;
  std::int32_t row, variable;
  std::int32_t& failures;
  double lo = 0.0, up = 0.0;
  bool integer = false;

  // Evaluate(x): true when the row's value was computed; f is the value, or on
  // failure the evaluator's domain distance (status 5) or 0.
  bool evaluate(double x, double& f) {
    setVariableValue(ws, st, variable, x);
    int status = 0;
    double second = 0.0;
    gcomp2_(ws, st, row, f, status, second);
    if (status == 5) ++failures;
    return status == 0;
  }
  bool inside(double x) const { return lo <= x && x <= up; }
};

std::int32_t signOf(double f) { return f < 0.0 ? -1 : 1; }

bool integerVariable(Workspace& ws, EnvState& st, std::int32_t v) {
  return st.model.vars.integerFlag > 0 && BlockRef(ws, st, st.model.vars.integerFlag, 2).getInt(v) == 1;
}

// The uniqueness probes around the root x: 0 unique, -1 not unique.
int probe(Search& s, double x) {
  std::array<double, 4> points{};
  int count = 0;
  if (!s.integer && std::fabs(x) > Z) {
    points[count++] = 1.1 * x;
    points[count++] = (1.0 / 1.1) * x;
  }
  const double step = s.integer ? 1.0 : 0.1;
  points[count++] = x + step;
  points[count++] = x - step;
  for (int k = 0; k < count; ++k) {
    const double y = std::clamp(points[static_cast<std::size_t>(k)], s.lo, s.up);
    if (std::fabs(y - x) <= Z) continue;
    double f = 0.0;
    if (!s.evaluate(y, f)) continue;
    return std::fabs(f) <= Z ? -1 : 0;
  }
  return 0;
}

// For an integer variable whose root lies a rounding step off a whole number: the whole
// number itself when the row holds there as tightly as the root finder's own convergence
// test asks. A row of small coefficients (1e-6 * X = -2e-6) converges within 1e-11 of -2,
// which the integer test below would refuse although X = -2 holds the row exactly.
bool wholeRootNearby(Search& s, double& x, double& f) {
  const double n = nearestint_(x);
  if (std::fabs(n - x) <= Z || !s.inside(n)) return false;
  double fn = 0.0;
  if (!s.evaluate(n, fn) || !rootConverged(n, fn)) return false;
  x = n;
  f = fn;
  return true;
}

// A row linear in the variable has its root at -f(0) / slope, exact to a rounding. The
// root finder stops within an absolute tolerance of 0, which on rows of small sides (a
// balance of 5e-6) leaves the column a few parts in 1e13 off; another row these fixed
// columns meet exactly (a stated total, a tree's balance) is then missed by that much
// and the model reads as infeasible. The slope is taken over a step wider than the root
// so that its rounding stays that of the row's own numbers; the linear root replaces the
// found one only where the row is no further from 0 there.
void settleLinearRoot(Search& s, double& x, double& f) {
  if (s.integer || f == 0.0) return;
  const double t = std::max(1.0, 2.0 * std::fabs(x));
  double f0 = 0.0, ft = 0.0;
  if (!s.evaluate(0.0, f0) || !s.evaluate(t, ft) || ft == f0) return;
  const double root = -f0 / ((ft - f0) / t);
  double fr = 0.0;
  if (!std::isfinite(root) || !s.inside(root) || !s.evaluate(root, fr)) return;
  if (std::fabs(fr) > std::fabs(f)) return;
  x = root;
  f = fr;
}

// The root x with value f found: integer test and uniqueness probes.
int acceptRoot(Search& s, double& x, double f, double& value) {
  if (s.integer) wholeRootNearby(s, x, f);
  settleLinearRoot(s, x, f);
  value = f;
  if (s.integer && std::fabs(nearestint_(x) - x) > Z) return 1;
  if (probe(s, x) != 0) return -1;
  // A root is unique only when the row is proven strictly monotone in the variable
  // over its bounds: a nonlinear row (a square, a periodic function) can have other
  // roots there, and the one found first need not be the one an objective wants.
  return rowStrictlyMonotone(s.ws, s.st, s.row, s.variable, s.lo, s.up) ? 0 : -1;
}

// Steps 7 of the search: the root finder from the two start points.
bool iterate(Search& s, double* x, double* f, double* g, std::int32_t* sg, double& root,
             double& value) {
  const double tolerance = s.st.params.flftol;
  sg[3] = 0;
  for (int k = 1; k <= kIterations; ++k) {
    rooter_(x, f, g, sg);
    double fx = 0.0;
    const bool ok = s.evaluate(x[0], fx);
    f[0] = fx;
    if (ok && x[0] >= s.lo - tolerance && x[0] <= s.up + tolerance) {
      sg[0] = signOf(fx);
      g[0] = 0.0;
    } else {
      sg[0] = 0;
      if (!ok) {
        g[0] = x[0] - 1.0;
      } else if (x[0] > s.up + tolerance) {
        g[0] = x[0] - std::max(s.lo, s.up - 1e-5 / k);
      } else {
        g[0] = std::min(s.lo + 1e-5 / k, s.up) - x[0];
      }
    }
    if (s.st.core.traceLevel >= kTraceSolve) {
      lprint_(s.st, s.st.con.currentOutput, " AFTER ROOTER, I, X, F( X), ISFZ:");
      lprint_(s.st, s.st.con.currentOutput,
              formatListInt(k) + formatListReal(x[0]) + formatListReal(f[0]) + formatListInt(sg[3]));
    }
    root = x[0];
    value = f[0];
    if (sg[3] == 0) return true;
  }
  return false;
}

// The whole search; returns the status and leaves the point and its value.
int solve(Search& s, double& x, double& fx) {
  double x0 = variableValue(s.ws, s.st, s.variable);
  if (s.integer) x0 = nearestint_(x0);
  x0 = std::clamp(x0, s.lo, s.up);
  double f0 = 0.0;
  const bool valid0 = s.evaluate(x0, f0);
  x = x0;
  fx = f0;
  if (valid0 && std::fabs(f0) <= Z) return acceptRoot(s, x, f0, fx);
  double r = 0.0;
  if (s.evaluate(0.0, r)) {
    double x1 = -r;
    if (std::fabs(x1 - x0) <= 1e-11) x1 += C1;
    double f1 = 0.0;
    if (s.evaluate(x1, f1) && std::fabs(f1) <= Z && s.inside(x1)) {
      x = x1;
      return acceptRoot(s, x, f1, fx);
    }
  }
  double x1 = F11 * x0 + C1;
  if (std::fabs(x1 - x0) <= 1e-11) x1 = x0 + C1;
  double f1 = 0.0;
  const bool valid1 = s.evaluate(x1, f1) && s.inside(x1);
  double xs[4] = {x0, x1, 0.0, 0.0}, fs[4] = {f0, f1, 0.0, 0.0};
  double gs[4] = {valid0 ? 0.0 : f0, valid1 ? 0.0 : f1, 0.0, 0.0};
  std::int32_t ss[4] = {valid0 ? signOf(f0) : 0, valid1 ? signOf(f1) : 0, 0, 0};
  if (!iterate(s, xs, fs, gs, ss, x, fx)) return 1;
  return acceptRoot(s, x, fx, fx);
}

}  // namespace

double nearestint_(const double& x) {
  if (x > kClamp) return kClamp;
  if (x < -kClamp) return -kClamp;
  return std::round(x);
}

double rounddown_(const double& x) {
  if (x > kClamp) return kClamp;
  if (x < -kClamp) return -kClamp;
  return std::floor(x);
}

double roundup_(const double& x) {
  if (x > kClamp) return kClamp;
  if (x < -kClamp) return -kClamp;
  return std::ceil(x);
}

void gcomp2_(Workspace& ws, EnvState& st, const std::int32_t& row, double& value, int& status,
             double& second) {
  value = 0.0;
  second = 0.0;
  const RowArrays& r = st.model.rows;
  const BlockRef starts(ws, st, r.rowStart, 2);
  std::int32_t first = starts.getInt(row);
  std::int32_t n = starts.getInt(row + 1) - first;
  if (BlockRef(ws, st, r.nameNumber, 2).getInt(row) > 0) {
    n /= 2;
    first += n;
  }
  if (n > kLongestFrame) {
    status = 8;
    return;
  }
  std::array<std::int32_t, kLongestFrame + 1> index{};
  if (n > 0) {
    const BlockRef frames(ws, st, r.indexList, 2);
    for (std::int32_t k = 0; k < n; ++k) index[static_cast<std::size_t>(k)] = frames.getInt(first + k);
  }
  const std::int32_t start = BlockRef(ws, st, r.rowInt1, 2).getInt(row);
  std::int32_t endPos = 0, ierr = 0;
  double scratch = 0.0;
  xecute_(ws, st, BlockRef(ws, st, st.comp.codeBlock, 2).base(), start, kToRowEnd, index.data(), n,
          nullptr, endPos, 0, ierr, scratch, value);
  status = ierr;
  if (status == 5) value = st.err.d[0];
  if (status < 1) status = 0;
}

void cmprtl_(Workspace& ws, EnvState& st, const std::int32_t& row, const std::int32_t& variable,
             double& derivative, int& status) {
  const double w = variableValue(ws, st, variable);
  // Against a value so large that the step vanishes in its rounding, the step
  // grows with the value; the derivative would otherwise read as 0.
  const double step = w + kDelta != w ? kDelta : std::fabs(w) * kRelativeDelta;
  setVariableValue(ws, st, variable, w + step);
  double value = 0.0, second = 0.0;
  int s = 0;
  gcomp2_(ws, st, row, value, s, second);
  setVariableValue(ws, st, variable, w);
  if (s != 0) {
    status = 1;
    return;
  }
  const double base = st.gen.rowValue > 0 ? BlockRef(ws, st, st.gen.rowValue, 6).getDouble(row) : 0.0;
  derivative = (value - base) / step;
  status = 0;
}

void secslv_(Workspace& ws, EnvState& st, const std::int32_t& row, const std::int32_t& variable,
             std::int32_t& failures, int& status) {
  failures = 0;
  if (st.core.traceLevel >= kTraceSolve) {
    blankl_(st, st.con.currentOutput, 1);
    lprint_(st, st.con.currentOutput, " IN SECSLV, ROW, VAR, DTEMP:" + nameOf(ws, st, true, row) +
                                          nameOf(ws, st, false, variable) +
                                          formatListReal(variableValue(ws, st, variable)));
  }
  Search s{ws, st, row, variable, failures};
  s.lo = BlockRef(ws, st, st.model.vars.lower, 6).getDouble(variable);
  s.up = BlockRef(ws, st, st.model.vars.upper, 6).getDouble(variable);
  if (s.lo == 0.0 && s.up == -kInfinity) {
    s.lo = -kInfinity;
    s.up = kInfinity;
  }
  s.integer = integerVariable(ws, st, variable);
  if (s.integer) {
    s.lo = roundup_(s.lo - wholeSlack(s.lo));
    s.up = rounddown_(s.up + wholeSlack(s.up));
  }
  if (!(s.lo <= s.up)) {
    status = 1;
    return;
  }
  double x = 0.0, f = 0.0;
  status = solve(s, x, f);
  setVariableValue(ws, st, variable, x);
  setRowValue(ws, st, row, f);
  if (st.core.traceLevel >= kTraceSolve) {
    lprint_(st, st.con.currentOutput, " EXIT SECSLV, NOSOLN, X, F(X):" + formatListInt(status) +
                                          formatListReal(x) + formatListReal(f));
  }
}

}  // namespace zolma
