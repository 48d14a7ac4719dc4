// What the rows' tolerance buys the global solver's answers. A row such as |x^3| <= 0
// holds exactly only at x = 0; at x = 1e-109 it holds only because x^3 underflows to 0,
// and at x = 1e-3 only within the tolerance. Beside a pole of (x + 2) / x such points
// give any value at all, so neither an unboundedness resting on them nor an optimum
// that points of the tolerance beat by far is a property of the model.
#include "gop_tolerance.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
#include "nlp.h"

namespace qorda::gop {

namespace {

// The problem's box of the model's point x: one point per column, or the two doubles
// around it where the column is moved (x - shift is rounded).
Box pointBox(const Problem& p, const std::vector<double>& x) {
  Box box(x.size());
  for (size_t j = 0; j < x.size(); ++j) {
    const double s = j < p.shift.size() ? p.shift[j] : 0.0;
    if (s == 0.0) {
      box[j] = {x[j], x[j]};
      continue;
    }
    const double d = x[j] - s;
    box[j] = {std::nextafter(d, -kInfinity), std::nextafter(d, kInfinity)};
  }
  return box;
}

// The objective (minimisation sense) at x when every row holds there within tol.
bool objectiveWithin(const Model& m, const UserFn& user, const std::vector<double>& x, double tol,
                     double& objective) {
  Tape tape;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N') continue;
    if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), user, false) != 0)
      return false;
    const double v = tape.value();
    if (!((t != 'L' && t != 'E') || v <= tol) || !((t != 'G' && t != 'E') || v >= -tol)) return false;
  }
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), user, false) != 0)
    return false;
  objective = m.objSense * tape.value();
  return std::isfinite(objective);
}

constexpr int kSteps = 40;  // 10^-1 .. 10^-40 of the way

}  // namespace

namespace {

// Whether every inequality row's interval at x meets `fits` (given the interval and
// whether the row is '<='); false where a row has no interval there.
template <class Fits>
bool everyInequalityAt(const Problem& p, const std::vector<double>& x, Fits fits) {
  const Box box = pointBox(p, x);
  std::vector<Interval> iv;
  for (int i = 0; i < p.m.nCons; ++i) {
    const char t = p.m.rowType[i];
    if (t != 'L' && t != 'G') continue;
    if (!forwardIntervals(p.rows[i], box, iv) || !fits(iv[p.rows[i].root()], t == 'L')) return false;
  }
  return true;
}

}  // namespace

bool rowsHoldInReals(const Problem& p, const std::vector<double>& x) {
  return everyInequalityAt(p, x, [](const Interval& v, bool below) { return below ? v.hi <= 0.0 : v.lo >= 0.0; });
}

bool rowsNearInReals(const Problem& p, const std::vector<double>& x, double slack) {
  return everyInequalityAt(p, x, [slack](const Interval& v, bool below) {
    return below ? v.lo <= slack : v.hi >= -slack;
  });
}

bool objectiveBelowInReals(const Problem& p, const std::vector<double>& x, double limit) {
  std::vector<Interval> iv;
  if (!forwardIntervals(p.objective, pointBox(p, x), iv)) return false;
  const Interval& v = iv[p.objective.root()];
  return p.m.objSense == 1 ? v.hi < -limit : -v.lo < -limit;
}

bool toleranceBeats(const Problem& p, const std::vector<double>& best, double incumbent, double tol,
                    double margin, std::vector<double>& x, double& value) {
  const Model& m = p.m;
  if (best.size() != static_cast<size_t>(m.nVars) || !std::isfinite(incumbent)) return false;
  const UserFn user = userOf(m);
  for (int j = 0; j < m.nVars; ++j) {
    if (p.integer[j] || !p.nonlinear[j]) continue;
    const double lo = isInf(m.lower[j]) ? -kInfinity : m.lower[j];
    const double hi = isInf(m.upper[j]) ? kInfinity : m.upper[j];
    for (const double t : {0.0, lo, hi, best[j]}) {
      if (!std::isfinite(t) || t < lo || t > hi) continue;
      for (const int side : {-1, 1}) {
        const double room = side > 0 ? hi - t : t - lo;
        if (!(room > 0.0)) continue;
        // From the point's own value the steps are also a share of it: at 1e-108 a step
        // of 1e-40 leaves the scale the point lies at.
        const double scale = t == best[j] && t != 0.0 ? std::min(std::fabs(t), room) : std::min(1.0, room);
        std::vector<double> at = best;
        for (int k = 1; k <= kSteps; ++k) {
          at[j] = t + side * scale * std::pow(10.0, -k);
          double size = 1.0;
          for (const double a : at) size = std::max(size, std::fabs(a));
          double v = 0.0;
          // A better point that holds the rows as real numbers is only a better point.
          if (objectiveWithin(m, user, at, tol * size, v) && v < incumbent - margin && !rowsHoldInReals(p, at)) {
            x = at;
            value = v;
            return true;
          }
        }
      }
    }
  }
  return false;
}

}  // namespace qorda::gop
