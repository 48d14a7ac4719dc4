// Continuous nonlinear solves (with multistart) and branch and bound over local solves
// for integer columns. A result is reported optimal or infeasible only when the model
// was proven convex; otherwise the statuses are the local ones.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "bound_at_point.h"
#include "rows_own_units.h"
#include "rows_scaled_copy.h"
#include "convex_rules.h"
#include "eval.h"
#include "flat_rays_settled.h"
#include "flat_rounding.h"
#include "flat_stop.h"
#include "gop.h"
#include "gop_ray.h"
#include "local_claim.h"
#include "local_stationary.h"
#include "nlp_root_objective.h"
#include "minlp_box.h"
#include "minlp_claim.h"
#include "minlp_column_units.h"
#include "minlp_few_whole.h"
#include "minlp_held_copy.h"
#include "minlp_held_rows.h"
#include "minlp_forms.h"
#include "minlp_near.h"
#include "minlp_objective_scale.h"
#include "minlp_point_polish.h"
#include "minlp_scale.h"
#include "model_relay.h"
#include "row_lagrange.h"
#include "mip_lattice.h"
#include "nlp.h"
#include "nlp_scaled_copies.h"
#include "nlp_centre.h"
#include "nlp_column_units.h"
#include "nlp_forms.h"
#include "nlp_norm_squared.h"
#include "nlp_posynomial.h"
#include "nlp_repeated.h"
#include "nlp_weber_cone.h"
#include "nlp_flat.h"
#include "qp_direct_fit.h"
#include "gop_stop.h"
#include "qp_dominant.h"
#include "qp_large_fit.h"
#include "row_proofs.h"

namespace qorda {

UserFn userOf(const Model& m) {
  return [&m](int n, const double* a, double& r) -> int {
    return m.cb.user ? m.cb.user(m.self, n, const_cast<double*>(a), m.cb.userData, &r)
                     : QORDA_ERR_NOT_SUPPORTED;
  };
}

void rowSlacks(const Model& m, const std::vector<double>& x, std::vector<double>& slack,
               double& violation) {
  const UserFn user = userOf(m);
  Tape tape;
  slack.assign(m.nCons, 0.0);
  violation = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    // A list the evaluator does not read (a matrix row, which its own solver checks) is
    // left out; a row without a value at x (a root of a negative number) holds at no
    // side of it.
    if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), user,
                    false) != 0)
      continue;
    const double v = tape.value();
    if (!std::isfinite(v)) {
      if (m.rowType[i] != 'N') violation = kInf;
      continue;
    }
    slack[i] = -v;
    const char t = m.rowType[i];
    if (t == 'G' || t == 'E') violation = std::max(violation, -v);
    if (t == 'L' || t == 'E') violation = std::max(violation, v);
  }
}

void measurePoint(const Model& m, const std::vector<double>& x, std::vector<double>& slack,
                  double& infeas, double& objective) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return;
  double violation = 0.0;
  rowSlacks(m, x, slack, violation);
  for (int j = 0; j < m.nVars; ++j) violation = std::max({violation, m.lower[j] - x[j], x[j] - m.upper[j]});
  infeas = violation;
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) == 0)
    objective = tape.value();
}

namespace {

constexpr int kParMultistart = 2521;

// A start or node ended by the caller's iteration or time limit: the solve's budget is
// spent. (Without a limit of the caller's, Ipopt's own cap of a run ends only that run.)
bool limitReached(const Model& m, int rc) {
  int iterations = paramInt(m, QORDA_PAR_NLP_ITERLIM, -1);
  if (iterations < 0) iterations = paramInt(m, QORDA_PAR_LP_ITERLIM, -1);
  if (rc == QORDA_ERR_ITERATION_LIMIT) return iterations >= 0;
  return rc == QORDA_ERR_TIME_LIMIT && paramInt(m, QORDA_PAR_LP_TIMLIM, -1) > 0;
}

// The point nearest 0 within the bounds; a column whose bounds cross keeps its value
// in fallback.
std::vector<double> nearestZero(const std::vector<double>& lo, const std::vector<double>& up,
                                const std::vector<double>& fallback) {
  std::vector<double> x = fallback;
  for (std::size_t j = 0; j < x.size(); ++j)
    if (lo[j] <= up[j]) x[j] = std::clamp(0.0, lo[j], up[j]);
  return x;
}

std::vector<double> startPoint(const Model& m, const std::vector<double>& lo,
                               const std::vector<double>& up) {
  std::vector<double> x(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    if (j < static_cast<int>(m.start.size()) && j < static_cast<int>(m.startSet.size()) &&
        m.startSet[j])
      x[j] = m.start[j];
    x[j] = std::clamp(x[j], lo[j], up[j]);
  }
  return x;
}

// A random point within the bounds, or around the base point where they are open.
std::vector<double> randomPoint(std::mt19937& gen, const std::vector<double>& base,
                                const std::vector<double>& lo, const std::vector<double>& up) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<double> x(base.size());
  for (size_t j = 0; j < x.size(); ++j) {
    const double w = 10.0 * std::max(1.0, std::fabs(base[j]));
    const double a = std::max(lo[j], base[j] - w), b = std::min(up[j], base[j] + w);
    x[j] = a + (b - a) * u(gen);
  }
  return x;
}

// A point lying this share of a proven optimum's size (at least 1) below it contradicts it.
constexpr double kBeneathShare = 1e-3;

// Keeps in lowest the feasible outcome of least objective seen.
void noteLowest(const Model& m, const NlpOutcome& o, NlpOutcome& lowest) {
  if (o.feasible && (!lowest.feasible || m.objSense * o.objective < m.objSense * lowest.objective)) lowest = o;
}

// Whether a point of the model lies below a proven optimum by more than the rows'
// tolerance accounts for: then the optimum is none.
bool beneath(const Model& m, const NlpOutcome& point, const NlpOutcome& optimum) {
  const double margin = kBeneathShare * std::max(1.0, std::fabs(optimum.objective));
  return point.feasible && m.objSense * point.objective < m.objSense * optimum.objective - margin;
}

// Better of two outcomes: unbounded (a proof) beats solved beats feasible beats the
// rest; then the objective, by more than rounding: a later start that meets the same
// optimum again does not replace the first that found it.
bool better(const Model& m, const NlpOutcome& a, const NlpOutcome& b) {
  auto rank = [](const NlpOutcome& o) {
    if (o.status == QORDA_STATUS_UNBOUNDED) return 3;
    return solvedStatus(o.status) ? 2 : (o.feasible ? 1 : 0);
  };
  if (rank(a) != rank(b)) return rank(a) > rank(b);
  const double margin = 1e-9 * std::max(1.0, std::fabs(b.objective));
  return m.objSense * a.objective < m.objSense * b.objective - margin;
}


// 2012 when a list holds what the evaluator cannot compute (a semidefinite-matrix row,
// a random variable, USER without a registered function), else 0.
int evaluable(const Model& m) {
  UserFn user;
  if (m.cb.user) user = [](int, const double*, double& r) { return r = 0.0, 0; };
  std::vector<double> x(m.nVars, 0.5);
  Tape tape;
  for (int i = -1; i < m.nCons; ++i) {
    const RowParts& r = i < 0 ? m.objective : m.rows[i];
    if (!r.nonlinear) continue;
    const int begin = i < 0 ? m.objBegin : m.rowBegin[i];
    const int length = i < 0 ? m.objLength : m.rowLength[i];
    const int rc = tape.record(m.code.data() + begin, length, m.numbers, x.data(), user, false);
    if (rc == QORDA_ERR_BAD_INSTRUCTION || rc == QORDA_ERR_NOT_SUPPORTED)
      return QORDA_ERR_NOT_SUPPORTED;
  }
  return QORDA_OK;
}

// A column that no row, the objective or a set reads may take any value; the local
// solver's barrier would push one with an open bound far out (to 1e5 and beyond). It is
// held at the point of its bounds nearest 0, the value the linear solvers give it.
void holdUnreadColumns(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  std::vector<char> read = readColumns(m, true);
  for (int j : m.semiIndex)
    if (j >= 0 && j < m.nVars) read[static_cast<size_t>(j)] = 1;
  for (size_t j = 0; j < read.size(); ++j) {
    if (read[j] || !(lo[j] <= up[j])) continue;
    lo[j] = up[j] = std::clamp(0.0, lo[j], up[j]);
  }
}

void columnBounds(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  lo = m.lower;
  up = m.upper;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    if (!isInf(lo[j])) lo[j] = wholeLower(lo[j]);
    if (!isInf(up[j])) up[j] = wholeUpper(up[j]);
  }
}

// Hands a new best point to the incumbent callback; a nonzero answer stops the starts.
void reportIncumbent(Model& m, NlpOutcome& best) {
  if (!m.cb.mip || !best.feasible || best.x.size() != static_cast<size_t>(m.nVars)) return;
  m.progress.best = best.objective;
  if (m.cb.mip(m.self, m.cb.mipData, best.objective, best.x.data()) != 0)
    best.rc = QORDA_ERR_INTERRUPTED;
}

// A feasible point whose objective is past this size, or with a column past the second
// (where the local solver takes its iterates for diverging), may lie on a ray without end.
constexpr double kFarObjective = 1e10;
constexpr double kFarColumn = 1e19;
// A column this far out where it has no bound may be one the objective falls along
// slowly (-log x stops the local solver near 1e9, its gradient under the tolerance).
constexpr double kFarUnboundedColumn = 1e6;
// Row violation of a point a ray may start from, as the local solver's own test.
constexpr double kRayBaseTol = 1e-6;

// A local solve that ran far out (see above) to a point holding every row: when a
// linear ray from that point proves the model unbounded, the outcome says so, with a
// point far along the ray. Else it stays as it is.
// A point that breaks its rows (far out, their rounding may outgrow the tolerance; or
// the local solve found none) may still start a ray: the columns the ray moves are set
// anew to hold the rows.
// A run that did not end settled (at an optimum, or a search complete) is tried too:
// stopped by its iteration cap while running off (min sin x - x y, 1 <= y <= 2, was
// at x = 1.8e5 after 15,000 iterations).
// A model with sets or semicontinuous columns runs off only along a ray that keeps
// them: its members at 0 stay there (raySetBox), and the ray's point is checked against
// the sets again.
bool rayFrom(Model& m, std::vector<double> base, bool feasible, bool settled, double objective,
             std::vector<double>& x, double& value) {
  if (base.size() != static_cast<size_t>(m.nVars)) return false;
  bool far = !feasible || !settled || !(std::fabs(objective) < kFarObjective);
  for (int j = 0; j < m.nVars; ++j) {
    const double v = base[j];
    far = far || !(std::fabs(v) < kFarColumn) ||
          (v >= kFarUnboundedColumn && isInf(m.upper[j])) || (v <= -kFarUnboundedColumn && isInf(m.lower[j]));
  }
  if (!far) return false;
  if (!hasSetsOrSemicontinuous(m)) return gop::unboundedFrom(m, base, kRayBaseTol, x, value);
  std::vector<double> lo = m.lower, up = m.upper;
  snapSetMembers(m, base);
  return raySetBox(m, base, lo, up) && gop::unboundedWithin(m, lo, up, base, kRayBaseTol, x, value) &&
         setsKept(m, x);
}

// The model's objective set aside while it lives (taken as 0, no incumbents reported):
// a local solve or search then looks for a point holding every row and set, which a
// run after an objective that falls without end may never reach.
class ObjectiveAside {
 public:
  explicit ObjectiveAside(Model& m) : m_(m), length_(m.objLength), parts_(std::move(m.objective)), mip_(m.cb.mip) {
    m.objLength = 0;
    m.objective = RowParts{};
    m.cb.mip = nullptr;
  }
  ~ObjectiveAside() {
    m_.objLength = length_;
    m_.objective = std::move(parts_);
    m_.cb.mip = mip_;
  }
  ObjectiveAside(const ObjectiveAside&) = delete;
  ObjectiveAside& operator=(const ObjectiveAside&) = delete;

 private:
  Model& m_;
  int length_;
  RowParts parts_;
  LibraryMipCallback mip_;
};

// A local solve for a point of the rows from start, the objective set aside, and when
// that finds none, with the distance to start as the objective: without one, a run
// over a quadratic row flat along a direction (-4e-4 X4 - 0.2 X5 and 6e-4 X4 + 0.3 X5
// in its squares) drifts along it to columns of 1e24, where the rows' rounding breaks
// them.
void seekPoint(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               const std::vector<double>& start, NlpOutcome& found) {
  {
    ObjectiveAside aside(m);
    solveLocal(m, lo, up, start, false, found);
  }
  if (found.feasible || found.rc == QORDA_ERR_INTERRUPTED || limitReached(m, found.rc)) return;
  const int iterations = found.iterations;
  ObjectiveNear near(m, start);
  if (!near.ok()) return;
  solveLocal(m, lo, up, start, false, found);
  found.iterations += iterations;
}

// The objective (the model's sense) at x; false where it has no value.
bool objectiveAt(const Model& m, const std::vector<double>& x, double& value) {
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) != 0)
    return false;
  value = tape.value();
  return std::isfinite(value);
}

void proveRay(Model& m, NlpOutcome& o) {
  if (o.status == QORDA_STATUS_UNBOUNDED || o.rc == QORDA_ERR_INTERRUPTED) return;
  std::vector<double> x;
  double value = 0.0;
  const std::vector<double> base = o.x.empty() ? startPoint(m, m.lower, m.upper) : o.x;
  if (!rayFrom(m, base, o.feasible, solvedStatus(o.status), o.objective, x, value)) return;
  o.feasible = true;
  o.status = QORDA_STATUS_UNBOUNDED;
  o.rc = QORDA_OK;
  o.x = std::move(x);
  o.objective = value;
  o.y.assign(m.nCons, 0.0);
  o.d.assign(m.nVars, 0.0);
  rowSlacks(m, o.x, o.slack, o.infeas);
}

// A solve whose answer proves nothing, after a local run that the local solver's own
// iteration cap stopped (the caller set no limit), ends with the step limit's code, whose
// text names that cap: the caller is told the cap ended work instead of a plain feasible
// point, and not that an iteration limit of its own did.
int withOwnCap(const Model& m, int status, int rc) {
  if (m.progress.ownCapRuns == 0 || limitReached(m, rc)) return rc;
  if (rc != QORDA_OK && rc != QORDA_ERR_ITERATION_LIMIT) return rc;
  const bool settled = solvedStatus(status) || status == QORDA_STATUS_INFEASIBLE ||
                       status == QORDA_STATUS_LOCAL_INFEAS || status == QORDA_STATUS_UNBOUNDED ||
                       status == QORDA_STATUS_CUTOFF;
  if (settled) return rc;
  if (m.env) {
    m.env->stepLimit = 0;
    m.env->ownRunCap = std::max(1, paramInt(m, kParRunIterationCap, kRunIterationCap));
  }
  return QORDA_ERR_STEP_LIMIT;
}

// Columns at least this far out, with no bound on that side, are tried for a fall on.
constexpr double kFarOutColumn = 1e4;
// The steps out tried, as shares of the column's size: each must lower the objective.
constexpr double kFarOutSteps[] = {1e-3, 1.0, 9.0};

// The objective's values at many points from one compiled list, each as objectiveAt
// gives it (a compile, then an evaluation with derivatives): the trials along the
// columns compiled the list afresh at every point, 420,000 words and 9 MB of nodes a
// trial on a smoothing of 20,000 samples.
class ObjectiveTape {
 public:
  explicit ObjectiveTape(const Model& m) : m_(m) {
    ok_ = tape_.compile(m.code.data() + m.objBegin, m.objLength, m.numbers, false) == 0;
  }
  bool at(const std::vector<double>& x, double& value) {
    if (!ok_ || tape_.evaluate(x.data(), userOf(m_), true) != 0) return false;
    value = tape_.value();
    return std::isfinite(value);
  }

 private:
  const Model& m_;
  Tape tape_;
  bool ok_ = false;
};

// Value of the objective (minimisation sense) and the rows' worst violation at x.
bool valueAt(const Model& m, ObjectiveTape& objective, const std::vector<double>& x, double& f,
             double& violation) {
  if (!objective.at(x, f)) return false;
  f *= m.objSense;
  std::vector<double> slack;
  rowSlacks(m, x, slack, violation);
  return true;
}

// Whether the objective still falls as some column far out (past kFarOutColumn, with no
// bound on that side) moves farther out, at each of three growing steps, every row
// holding: the point is then no optimum, however small the slope at which the local
// solver stopped (1/x at x = 46,000 falls by 2e-8 a thousandth farther out). An optimum
// far out has a value that rises or stays on one of those steps.
bool fallsFartherOut(const Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars) || m.objLength <= 0) return false;
  ObjectiveTape objective(m);
  double f0 = 0.0, violation0 = 0.0;
  if (!valueAt(m, objective, x, f0, violation0)) return false;
  const double tol = std::max(kRayBaseTol, violation0);
  for (int j = 0; j < m.nVars; ++j) {
    const int dir = x[j] >= kFarOutColumn ? 1 : (x[j] <= -kFarOutColumn ? -1 : 0);
    if (dir == 0 || isIntegerType(m.varType[j]) || !isInf(dir > 0 ? m.upper[j] : m.lower[j])) continue;
    std::vector<double> y = x;
    double last = f0;
    bool falls = true;
    for (const double share : kFarOutSteps) {
      y[j] = x[j] + share * x[j];
      double f = 0.0, violation = 0.0;
      falls = valueAt(m, objective, y, f, violation) && violation <= tol &&
              f < last - 1e-12 * std::max(std::fabs(last), std::fabs(f));
      if (!falls) break;
      last = f;
    }
    if (falls) return true;
  }
  return false;
}

// The steps along a column without a bound on that side tried against a convex
// model's optimum, as multiples of its size (at least 1).
constexpr double kLowerSteps[] = {10.0, 1e3, 1e6};
// The share of the objective's size by which a point there must lie below it.
constexpr double kLowerShare = 1e-7;
// Instructions the trials may evaluate in all (each trial evaluates the whole model).
constexpr double kLowerWork = 1e7;

// Whether every row has a value at x (rowSlacks leaves a row without one at slack 0).
bool rowsDefinedAt(const Model& m, const std::vector<double>& x) {
  for (int i = 0; i < m.nCons; ++i) {
    Tape tape;
    if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), userOf(m), false) != 0 ||
        !std::isfinite(tape.value()))
      return false;
  }
  return true;
}

// Whether a point that holds every row lies below x (minimisation sense) by more than
// kLowerShare of its size, out along one continuous column without a bound on that side:
// x is then no global optimum of a convex model, however small its slope (exp(-X) at
// X = 21 has the value 7.9e-10 and the slope -7.9e-10, and falls towards 0 without
// reaching it).
bool lowerAlongColumn(const Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars) || m.objLength <= 0) return false;
  ObjectiveTape objective(m);
  double f0 = 0.0, violation0 = 0.0;
  if (!valueAt(m, objective, x, f0, violation0)) return false;
  const double tol = std::max(kRayBaseTol, violation0);
  const double perTrial = static_cast<double>(m.code.size()) + 1.0;
  double work = 0.0;
  for (int j = 0; j < m.nVars; ++j) {
    if (isIntegerType(m.varType[j])) continue;
    for (const int dir : {1, -1}) {
      if (!isInf(dir > 0 ? m.upper[j] : m.lower[j])) continue;
      std::vector<double> y = x;
      for (const double step : kLowerSteps) {
        if ((work += perTrial) > kLowerWork) return false;
        y[j] = x[j] + dir * step * std::max(1.0, std::fabs(x[j]));
        double f = 0.0, violation = 0.0;
        if (valueAt(m, objective, y, f, violation) && violation <= tol && f < f0 - kLowerShare * std::fabs(f0) &&
            rowsDefinedAt(m, y))
          return true;
      }
    }
  }
  return false;
}

}  // namespace

// The interior-point solve's outcome as the model's solution and last progress.
void storeLp(Model& m, const NlpOutcome& o) {
  Solution& s = m.sol;
  s.haveLp = !o.x.empty();
  s.lpStatus = o.status;
  s.lpObjective = o.objective;
  s.lpInfeas = o.infeas;
  s.x = o.x;
  s.y = o.y;
  s.slack = o.slack;
  s.d = o.d;
  s.barrierIters = o.iterations;
  s.lastMethod = QORDA_METHOD_BARRIER;
  m.progress.status = o.status;
  m.progress.objective = o.objective;
  m.progress.infeas = o.infeas;
}

namespace {

// A run that ended at no point of the model (diverging with its rows broken, given up as
// locally infeasible) is followed by a run with the objective set aside from the start.
// A point it finds may start a ray along which the model runs off; else it is the
// outcome, a feasible point and no more.
void pointOfRows(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& best,
                 bool proven) {
  if (best.status == QORDA_STATUS_INFEASIBLE) return;  // proven: no point to find
  NlpOutcome found;
  seekPoint(m, lo, up, startPoint(m, lo, up), found);
  double value = 0.0;
  if (!found.feasible || !objectiveAt(m, found.x, value)) return;
  found.iterations += best.iterations;
  // A proven model's objective run again from the point: its optimum is global.
  if (proven) {
    NlpOutcome again;
    solveLocal(m, lo, up, found.x, true, again);
    if (again.feasible && (solvedStatus(again.status) || again.status == QORDA_STATUS_UNBOUNDED)) {
      again.iterations += found.iterations;
      best = std::move(again);
      return;
    }
  }
  found.status = QORDA_STATUS_FEASIBLE;
  found.rc = QORDA_OK;
  found.objective = value;
  found.y.assign(m.nCons, 0.0);
  found.d.assign(m.nVars, 0.0);
  best = std::move(found);
  proveRay(m, best);
}

// A proven convex model with quadratic rows (one with linear rows only had its flat
// rays settled before the local solve): an optimum stands only when no flat ray falls
// from it (far along a valley the slope passes the local solver's stationarity test),
// and a point that a flat ray leaves without end shows the model unbounded. When
// neither can be shown the optimum is a local one.
void settleFlatRays(const Model& m, NlpOutcome& o) {
  if (!o.feasible || o.status == QORDA_STATUS_UNBOUNDED || m.convexity != 1 ||
      o.rc == QORDA_ERR_INTERRUPTED)
    return;
  if (rowsLinear(m)) return;
  const FlatRay ray = flatRay(m, o.x);
  if (ray == FlatRay::kFound) {
    o.status = QORDA_STATUS_UNBOUNDED;
    o.rc = QORDA_OK;
    o.y.assign(m.nCons, 0.0);
    o.d.assign(m.nVars, 0.0);
  } else if (ray == FlatRay::kUnknown && solvedStatus(o.status)) {
    o.status = QORDA_STATUS_LOCAL_OPT;
  }
}

// A proven optimum stands within this share of the Lagrangian bound: of the larger of
// the two. Never of the objective's constant (( Z - 1)^2 expands to a constant of 1
// that cancels at Z = 1, and its share excused a value 1% above an optimum of
// -6.7e-8), nor of the size of the objective's terms at the point: at a point that
// drifted to 1e8 along a flat direction they are 1e12, and would excuse anything.
constexpr double kClaimShare = 1e-7;
// A gap within this share of the Lagrangian's constants (the objective's and the rows'
// weighted by their multipliers: the model's data, not the size a drifting point
// reached) is their rounding: a least sum of squares of 0 (data fitted exactly) ends at
// 4e-31 beside a bound of 3.8e-31, a gap no share of either can reach.
constexpr double kClaimRounding = 1e-15;
// A claimed optimum may lie below its bound by this share of the two (their rounding).
constexpr double kClaimBelowShare = 1e-12;
// Violation of a row, by its own coefficients, that a claimed optimum may show (the
// local solver's feasibility tolerance).
constexpr double kClaimRowTolerance = 1e-6;
// A claimed optimum's quadratic rows hold within this share of their largest coefficient
// too: a row's multiplier bounds what its violation gains only where the row has points
// inside it. 6e-6 (3 X1 - 3 X3)^2 <= 0 broken by 7.9e-9 lets X1 and X3 part by 0.012,
// and a maximum of 28 ended at 28.00966 beside a bound of the same value.
constexpr double kClaimQuadShare = 1e-6;
// A claimed optimum holds each linear and quadratic row within this share of the row's
// own size at the point (its terms and right-hand side): the local solver's absolute
// tolerance of 1e-8 let 1E-3 * Y >= 7.45E-11 stand at Y = 0 beside 1E6 * Y in the
// objective, 0 claimed where 0.0745 is the optimum. A miss of this share of the row
// moves the objective by about as much of the row's part in it.
constexpr double kClaimOwnShare = 1e-7;

// The objective's scale held for a local solve while it lives (kParObjectiveScale).
class ObjectiveScaled {
 public:
  ObjectiveScaled(Model& m, double scale) : m_(m) { m.params[kParObjectiveScale] = ParamValue{false, 0, scale}; }
  ~ObjectiveScaled() { m_.params.erase(kParObjectiveScale); }
  ObjectiveScaled(const ObjectiveScaled&) = delete;
  ObjectiveScaled& operator=(const ObjectiveScaled&) = delete;

 private:
  Model& m_;
};

// Whether every general nonlinear row holds at o's point within the claim's tolerance
// by its list's value (the linear and quadratic ones are checked by their parts), and
// the rows' violations weighted by their multipliers, what the objective may gain
// by them, stay within tol: hs072 with its columns moved by 1e6 met its rows within
// 1e-8, and with multipliers of 1e4 its objective lay 6e-7 of itself below the optimum.
bool rowsHoldForClaim(const Model& m, const NlpOutcome& o, double tol) {
  std::vector<double> slack;
  double violation = 0.0, gain = 0.0;
  rowSlacks(m, o.x, slack, violation);
  if (!(violation < kInf)) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    const double v = -slack[i];
    const double off = std::max((t == 'L' || t == 'E') ? v : 0.0, (t == 'G' || t == 'E') ? -v : 0.0);
    if (!std::isfinite(v) || (m.rows[i].nonlinear && off > kClaimRowTolerance)) return false;
    if (off > 0.0 && i < static_cast<int>(o.y.size())) gain += std::fabs(o.y[i]) * off;
  }
  return gain <= tol;
}

// Whether a cone program's optimum, which stands on the local solver's multipliers alone
// (its cone rows are not convex functions, so no Lagrangian bound is formed), survives
// its rows' violations: weighted by those multipliers they may move the objective by no
// more than the claim's share of it, or the rounding of its terms at the point. A cone
// row held to 1e-8 in its squared form is broken by the whole size of its terms near
// the apex: MIN Z - 0.3 X - 0.5 Y over X^2 + Y^2 <= Z^2 ended at -5.8e-5 with the norm
// of (X, Y) at 1e-4 and Z at 0, where the optimum is 0. The inequality rows' slacks
// weighted by their multipliers (the duality gap of a stationary point) stay within the
// claim's share of the objective's terms: the local solver's absolute tolerances left
// MIN 1E-6 * Z over a cone 7.7e-5 of itself high, its gap 4e-5 of it.
bool coneClaimHolds(const Model& m, const NlpOutcome& o) {
  double terms = std::fabs(m.objective.constant);
  const RowParts& obj = m.objective;
  auto at = [&o](int j) { return static_cast<std::size_t>(j) < o.x.size() ? o.x[static_cast<std::size_t>(j)] : 0.0; };
  // The coefficients themselves count as terms of columns of size 1: at the apex, where
  // every term is 0, a violation of 1e-59 is rounding, not a gain.
  for (std::size_t k = 0; k < obj.cols.size(); ++k)
    terms += std::fabs(obj.coefs[k]) * (1.0 + std::fabs(at(obj.cols[k])));
  for (const QTerm& q : obj.quad) terms += std::fabs(q.coef) * (1.0 + std::fabs(at(q.a) * at(q.b)));
  const double f = m.objSense * o.objective;
  double gap = 0.0;
  for (int i = 0; i < m.nCons && i < static_cast<int>(std::min(o.y.size(), o.slack.size())); ++i)
    if (m.rowType[i] == 'L' || m.rowType[i] == 'G') gap += std::fabs(o.y[i] * o.slack[i]);
  return gap <= kClaimShare * std::max(std::fabs(f), terms) &&
         rowsHoldForClaim(m, o, std::max(kClaimShare * std::fabs(f), kClaimRounding * terms));
}

// A cone program's optimum whose claim fails is solved again from its point with the
// objective scaled to a size of 1, which its claim then decides; else it is a point.
void settleCone(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o) {
  const double size = std::fabs(o.objective);
  NlpOutcome again;
  {
    ObjectiveScaled scaled(m, size > 0.0 ? 1.0 / size : 1.0);
    solveLocal(m, lo, up, o.x, true, again);
  }
  again.iterations += o.iterations;
  if (again.feasible && solvedStatus(again.status) && coneClaimHolds(m, again)) o = std::move(again);
  else o.status = QORDA_STATUS_FEASIBLE;
}

// A semidefinite form (a quadratic objective without linear part or constant) whose
// value and bound lie within the first share of its terms' sizes at the point is at its
// least value 0 to within the form's own semidefiniteness (its test allows 1e-9), and a
// gap within the second share is the terms' rounding: moving each column by its last
// place moves the value by twice eps of them, and a sum of 40,000 products rounds by
// some hundred eps. A variance over 200 assets whose covariance has rank 10
// (semidefinite only to -3.7e-11) ended at -2.0e-13 beside terms of 3.2e-3, its
// multipliers' bound met to 5.4e-18, no share of either. A form with a linear part or
// a constant gets neither: (1E-4 XP - 2E6 YP)^2 + (Z - 1)^2 - 1E-14 XP at its optimum
// -6.7e-5 has expanded terms of 1e12, whose rounding would excuse a bound 20% below.
constexpr double kFormZeroShare = 1e-9;
constexpr double kTermsRounding = 1e-14;

// The rounding a gap may be of a semidefinite form's value near 0 at x (above); 0 for
// any other objective, or a value or bound past that. The terms are taken where x lies
// pulled back along the flat directions of columns without bounds: a point that drifted
// along one to 1e8 has terms of 1e12.
double formRoundingAt(const Model& m, std::vector<double> x, double f, double bound) {
  const RowParts& obj = m.objective;
  if (x.size() != static_cast<std::size_t>(m.nVars) || obj.nonlinear || obj.quad.empty() || obj.constant != 0.0 ||
      std::any_of(obj.coefs.begin(), obj.coefs.end(), [](double c) { return c != 0.0; }))
    return 0.0;
  pullBackAlongFlat(m, m.lower, m.upper, x);
  double terms = 0.0;
  for (const QTerm& q : obj.quad)
    terms += std::fabs(q.coef * x[static_cast<std::size_t>(q.a)] * x[static_cast<std::size_t>(q.b)]);
  if (!std::isfinite(terms) || std::max(std::fabs(f), std::fabs(bound)) > kFormZeroShare * terms) return 0.0;
  return kTermsRounding * terms;
}

// Whether o's objective lies within the claim's share of the bound from its duals (the
// Lagrangian's least value for a quadratic model, its tangent's for one proven convex
// by rules); bound gets that bound (minimisation sense), found tells whether there is
// one.
bool nearBound(const Model& m, const NlpOutcome& o, double& bound, bool& found) {
  double size = 0.0;
  const bool general = m.convexity == 4;
  found = general ? tangentBound(m, o.x, o.y, bound, size) : lagrangianBound(m, o.x, o.y, bound, size);
  // Multipliers of rounding's size (an exact fit's rows, whose prices are all 0) leave
  // slopes no correction clears: the objective's least over the box alone, the rows
  // dropped, bounds it as well.
  if (!found && !general) found = lagrangianBound(m, o.x, std::vector<double>(o.y.size(), 0.0), bound, size);
  if (!found || !rowsHoldByParts(m, o.x, kClaimRowTolerance, kClaimQuadShare) ||
      !rowsHoldInOwnSize(m, o.x, kClaimOwnShare))
    return false;
  const double f = m.objSense * o.objective;
  // The constants (the objective's among them) count only by their rounding: a square
  // of a sum whose least value is 0 expands to a constant of 2.4 that cancels there. So
  // does a semidefinite form's value near 0 (formRoundingAt).
  const double rounding = kClaimRounding * size + (general ? 0.0 : formRoundingAt(m, o.x, f, bound));
  const double tol = std::max(kClaimShare * std::max(std::fabs(f), std::fabs(bound)), rounding);
  if (general && !rowsHoldForClaim(m, o, tol)) return false;
  // A point below a bound lies outside the rows, by tolerances that may still pass it:
  // only a rounding's share below is claimed (a point breaking 6e-6 (3 X1 - 3 X3)^2 <= 0
  // by 1.4e-16 lay 1.5e-6 of 28 below the bound, 3e-6 above the true maximum).
  const double below = std::max(kClaimBelowShare * std::max(std::fabs(f), std::fabs(bound)), rounding);
  return f - bound <= tol && bound - f <= below;
}

// A quadratic model's point that drifted far along a flat direction through columns
// without bounds, where the rounding of terms of that size decides the bound (a
// regressor entered twice, its copies at 5.8e6 and -5.8e5, left a tangent 1.2e-5 of
// itself above the optimum): the point moved back along that direction, which keeps
// the objective and rows, replaces o when its bound then closes the claim.
bool nearBoundPulledBack(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                         NlpOutcome& o, double& bound, bool& found) {
  if (m.convexity != 1) return false;
  NlpOutcome pulled = o;
  double value = 0.0, violation = 0.0, second = 0.0;
  bool foundSecond = false;
  if (!pullBackAlongFlat(m, lo, up, pulled.x) || !objectiveAt(m, pulled.x, value) ||
      !rowsHoldByParts(m, pulled.x, kClaimRowTolerance, kClaimQuadShare))
    return false;
  pulled.objective = value;
  rowSlacks(m, pulled.x, pulled.slack, violation);
  pulled.infeas = std::max(0.0, violation);
  if (!nearBound(m, pulled, second, foundSecond)) return false;
  o = std::move(pulled);
  bound = second;
  found = foundSecond;
  return true;
}

// Whether x holds every row as a claim would, by the row's coefficients and in its own
// size (by share of it).
bool holdsRowsAt(const Model& m, const std::vector<double>& x, double share = kClaimOwnShare) {
  return rowsHoldByParts(m, x, kClaimRowTolerance, kClaimQuadShare) && rowsHoldInOwnSize(m, x, share);
}

// Whether o's point holds every row as a claim would, by the row's coefficients and in
// its own size: a point that misses a small row is no point of the model.
bool holdsRowsForPoint(const Model& m, const NlpOutcome& o) {
  return o.feasible && o.rc == QORDA_OK && holdsRowsAt(m, o.x);
}

// Whether a run's point meets its bound (nearBound), then claimed as optimal whatever
// status the run ended with: the bound from any multipliers of the right signs is the
// proof, and a run scaled to a value of 1e-8 may end unsettled at its optimum.
bool closesClaim(const Model& m, NlpOutcome& o, double& bound, bool& found) {
  if (!o.feasible || o.rc != QORDA_OK || !nearBound(m, o, bound, found)) return false;
  o.status = QORDA_STATUS_OPTIMAL;
  return true;
}

// A convex quadratic model's point moved onto its active rows and bounds by Newton
// steps (polishActiveSet; polishOnActiveRows for one convex by rules, its rows
// linear or not: -LOG( X) - LOG( Y) over X + Y <= 2 ended 1e-8 past the row, below the bound
// of 0): true when the new point, holding every row, meets its bound
// and replaces o as a proven optimum. The local solver's absolute tolerances left
// MIN (X - 2 Y)^2 + X over X - 2 Y >= 1e-9 at 1.2% above its optimum even with the row
// scaled to size 1.
bool closedByPolish(const Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o,
                    double& bound, bool& found) {
  if ((m.convexity != 1 && m.convexity != 4) || !o.feasible || o.rc != QORDA_OK) return false;
  NlpOutcome polished = o;
  double value = 0.0, violation = 0.0;
  const bool moved = m.convexity == 1 ? polishActiveSet(m, lo, up, polished.x, polished.y, polished.d)
                                      : polishOnActiveRows(m, lo, up, polished.x, polished.y);
  if (!moved || !objectiveAt(m, polished.x, value)) return false;
  polished.objective = value;
  rowSlacks(m, polished.x, polished.slack, violation);
  polished.infeas = std::max(0.0, violation);
  if (!holdsRowsForPoint(m, polished)) return false;
  if (closesClaim(m, polished, bound, found)) {
    o = std::move(polished);
    return true;
  }
  // Unproven, it still replaces o's point where it lies lower by more than the claim's
  // share, or o's misses a row: a
  // pull of 1e-10 towards a quadratic row left the local solver 1% short of an optimum
  // of -6.7e-8, which the polished point meets to 4e-15 of itself, while the bound from
  // the row's multiplier of 3e-14 stays 1.4e-3 below it.
  const double f = m.objSense * o.objective, lower = kClaimShare * std::fabs(f);
  if (!holdsRowsForPoint(m, o) || m.objSense * polished.objective < f - lower) {
    polished.status = o.status;
    o = std::move(polished);
  }
  return false;
}

// A proven convex model's point solved again from where it lies with the objective
// scaled to a size of 1 and the column bounds exact: true when that run's optimum meets
// its bound, which then replaces o (bound and found as nearBound gives them). The
// local solver relaxes a bound by 1e-8 of its size: X >= -1e9 gave way by 10, and
// MAX = -(X + 1000000005)^2 - (Y - 3)^2 with X + Y >= -1e9 ended at Y = 4, -26 where
// -25 is the optimum, once X was moved back onto its bound.
bool closedByScaledRun(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o,
                       double& bound, bool& found) {
  found = false;
  const double size = std::fabs(o.objective);
  NlpOutcome again;
  {
    ObjectiveScaled scaled(m, size > 0.0 ? 1.0 / size : 1.0);
    solveLocal(m, lo, up, o.x, true, again);
  }
  again.iterations += o.iterations;
  // A model convex by rules whose run ended a hair outside a nonlinear row is polished
  // onto it (a power product row as logarithms, 1.8e-12 of its side short).
  if (closesClaim(m, again, bound, found) || (m.convexity == 4 && closedByPolish(m, lo, up, again, bound, found))) {
    o = std::move(again);
    return true;
  }
  // Its point replaces o's, as a point, where it holds the rows as a claim would and
  // o's does not (the maximum of 28 above: 28.000003, the rows held exactly), or lies
  // lower: a pull of 1e-10 towards a quadratic row left the first run 1% short of an
  // optimum of -6.7e-8 that the scaled run met to 1e-10 of itself, ended unsettled.
  if (holdsRowsForPoint(m, again) &&
      (!holdsRowsForPoint(m, o) || m.objSense * again.objective < m.objSense * o.objective)) {
    o = std::move(again);
    o.status = QORDA_STATUS_FEASIBLE;
  }
  return false;
}

// An internal parameter of a model held at a value while this lives.
class ParamHeld {
 public:
  ParamHeld(Model& m, int id, double value) : m_(m), id_(id) { m.params[id] = ParamValue{false, 0, value}; }
  ~ParamHeld() { m_.params.erase(id_); }
  ParamHeld(const ParamHeld&) = delete;
  ParamHeld& operator=(const ParamHeld&) = delete;

 private:
  Model& m_;
  int id_;
};

// Columns at least this far out make a point's own sizes worth a run of their own.
// So do columns off 0 below this size: a Cobb-Douglas cost at an output of 1e-6, its
// columns near 1e-11, stopped 2e-6 of itself above its bound.
constexpr double kFarColumnSize = 1e2;
constexpr double kSmallColumnSize = 1e-2;
// Iterations that run may take: it starts near the optimum (it took 7 to 27 under
// budgets of 1e7 to 1e9), and from a point that drifted along a flat direction it would
// only go on along it to the local solver's cap.
constexpr int kPointRunIterations = 200;
// Runs, each from the last one's point, while they lower it.
constexpr int kPointRuns = 4;

// closedByPointScaledRun's runs, columns scaled at the point by mode (1: those past
// kFarColumnSize; 2: those below kSmallColumnSize too).
bool closedByRunsScaledAt(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o,
                          double mode, double& bound, bool& found) {
  const ParamMap saved = m.params;
  const int capRuns = m.progress.ownCapRuns;
  m.params[kParColumnsAtStart] = ParamValue{false, 0, mode};
  if (paramInt(m, kParRunIterationCap, kRunIterationCap) > kPointRunIterations)
    m.params[kParRunIterationCap] = ParamValue{true, kPointRunIterations, 0.0};
  double closing = 0.0;
  bool any = false;
  // A run from a point far short of the optimum (columns at 3e6 where they lie at 7e10,
  // under a budget of 1E11) may end where its scales no longer fit: while a run lowers
  // the point by more than the claim's share, the next starts there, scaled anew.
  bool closed = false;
  for (int run = 0; run < kPointRuns && !closed; ++run) {
    const double before = m.objSense * o.objective;
    closed = closedByScaledRun(m, lo, up, o, closing, any);
    if (!(m.objSense * o.objective < before - kClaimShare * std::fabs(before))) break;
  }
  m.params = saved;
  m.progress.ownCapRuns = capRuns;  // the answer stands as it did before this run
  if (closed) {
    bound = closing;
    found = true;
  }
  return closed;
}

// A proven convex model's point with columns far out (or small), solved again from there
// with those columns scaled to their sizes at the point and the objective to a size of 1 (as
// closedByScaledRun, which it is): the slope per unit of a column of 1e6 lies 1e-12 of
// the objective below the local solver's absolute tests, which under MIN = sum C / X
// with a budget of 1E7 ended 4e-5 of itself above the optimum, tangent bound not met.
// bound and found change only when the run closes the claim.
bool closedByPointScaledRun(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o,
                            double& bound, bool& found) {
  if (!o.feasible || o.rc != QORDA_OK) return false;
  const bool far = std::any_of(o.x.begin(), o.x.end(), [](double v) { return std::fabs(v) > kFarColumnSize; });
  const bool small =
      std::any_of(o.x.begin(), o.x.end(), [](double v) { return v != 0.0 && std::fabs(v) < kSmallColumnSize; });
  // The far columns alone first; the small ones too only where that leaves the claim of
  // a model convex by rules open (a quadratic one keeps the runs it had).
  return (far && closedByRunsScaledAt(m, lo, up, o, 1.0, bound, found)) ||
         (small && m.convexity == 4 && o.feasible && o.rc == QORDA_OK && closedByRunsScaledAt(m, lo, up, o, 2.0, bound, found));
}

// Whether o's point holds its rows by the local solver's absolute tolerances but misses
// one by more than the claim's share of the row's own size: a row whose terms and
// right-hand side lie far below those tolerances (1E-3 * Y >= 7.45E-11 beside 1E6 * Y
// in the objective was left at Y = 0, its optimum Y = 7.45E-8).
bool missesSmallRow(const Model& m, const NlpOutcome& o) {
  return o.feasible && !rowsHoldInOwnSize(m, o.x, kClaimOwnShare) &&
         rowsHoldByParts(m, o.x, kClaimRowTolerance, kClaimQuadShare);
}

// o's point solved again from where it lies with every row scaled to size 1 and the
// bounds exact, by solve: that run replaces o when it ends solved at a point holding
// every row in its own size (or was interrupted).
void settleSmallRows(Model& m, const std::vector<double>& lo, const std::vector<double>& up, const NodeSolve& solve,
                     NlpOutcome& o) {
  NlpOutcome again;
  {
    ParamHeld toOne(m, kParRowsToOne, 1.0);
    solve(m, lo, up, o.x, true, again);
  }
  again.iterations += o.iterations;
  if (again.rc == QORDA_ERR_INTERRUPTED ||
      (solvedStatus(again.status) && again.feasible && rowsHoldInOwnSize(m, again.x, kClaimOwnShare)))
    o = std::move(again);
  else
    o.iterations = again.iterations;
}

// Whether every column of a row's linear and quadratic parts is fixed in the box.
bool fixedByBox(const RowParts& r, const SearchBox& box) {
  const auto fixed = [&box](int j) {
    return box.lo[static_cast<std::size_t>(j)] == box.up[static_cast<std::size_t>(j)];
  };
  return std::all_of(r.cols.begin(), r.cols.end(), fixed) &&
         std::all_of(r.quad.begin(), r.quad.end(), [&](const QTerm& q) { return fixed(q.a) && fixed(q.b); });
}

// A node's relaxation whose point misses a small row is solved again with its rows
// scaled to size 1; a point that still misses it is none (the node then needs its
// proof of no point: Y held at 0 leaves 1E-3 * Y >= 7.45E-11 no point, where the
// local solver called 0 optimal).
void settleSmallRowsAtNode(Model& m, const SearchBox& box, const NodeSolve& relax, NlpOutcome& o) {
  // A missed row whose columns the box holds fixed has no point to be found there.
  const int row = rowMissedInOwnSize(m, o.x, kClaimOwnShare);
  if (row < 0 || !fixedByBox(m.rows[static_cast<std::size_t>(row)], box)) settleSmallRows(m, box.lo, box.up, relax, o);
  if (o.rc != QORDA_OK || !missesSmallRow(m, o)) return;
  o.feasible = false;
  o.status = QORDA_STATUS_LOCAL_INFEAS;
}

// A proven convex model's point that misses a small row is solved again with its rows
// scaled to size 1, and then from there with its objective scaled to a size of 1 too
// (MIN (X - 2 Y)^2 + X over X - 2 Y >= 1e-9 ended 1.2% above its optimum 1e-9 + 1e-18
// with the rows alone scaled: the row's multiplier, 1e-9 in its scaled units, loosened
// the complementarity test by as much). True when a run's point meets its bound, which
// then replaces o (bound and found as nearBound gives them). Else the lower point of
// the two runs that holds every row replaces o's, as a point; o's, missing a row in the
// row's own size, is none.
bool closedByRowsToOne(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o,
                       double& bound, bool& found) {
  if (!missesSmallRow(m, o)) return false;
  // A point far along a flat direction holds a small quadratic row only as the
  // cancelling of terms far larger than its side: the run starts from the point nearest
  // 0 along those directions. That start is no candidate of its own (the directions are
  // flat only to their rounding, and its value is not o's): a run that does not replace
  // it leaves o's point.
  NlpOutcome again = o;
  std::vector<double> start = o.x;
  const bool pulled = m.convexity == 1 && pullBackAlongFlat(m, lo, up, start);
  if (pulled) again.x = start;
  settleSmallRows(m, lo, up, solveLocal, again);
  if (pulled && again.x == start) {
    const int iterations = again.iterations;
    again = o;
    again.iterations = iterations;
  }
  if (holdsRowsForPoint(m, again) &&
      (closesClaim(m, again, bound, found) || closedByPolish(m, lo, up, again, bound, found))) {
    o = std::move(again);
    return true;
  }
  const std::vector<double>& from = holdsRowsForPoint(m, again) ? again.x : o.x;
  const double size = std::fabs(holdsRowsForPoint(m, again) ? again.objective : o.objective);
  NlpOutcome finer;
  {
    ParamHeld toOne(m, kParRowsToOne, 1.0);
    ObjectiveScaled scaled(m, size > 0.0 ? 1.0 / size : 1.0);
    solveLocal(m, lo, up, from, true, finer);
  }
  finer.iterations += again.iterations;
  if (holdsRowsForPoint(m, finer) && closesClaim(m, finer, bound, found)) {
    o = std::move(finer);
    return true;
  }
  found = false;
  const bool lower = holdsRowsForPoint(m, finer) &&
                     (!holdsRowsForPoint(m, again) || m.objSense * finer.objective < m.objSense * again.objective);
  NlpOutcome& point = lower ? finer : again;
  if (!holdsRowsForPoint(m, point)) return false;
  point.iterations = finer.iterations;
  o = std::move(point);
  o.status = QORDA_STATUS_FEASIBLE;
  return false;
}

// A Newton step of the Lagrangian that gains more than this share of the objective (or
// of the size of its terms) shows a point of a model convex by rules short of
// stationarity in its own units.
constexpr double kNewtonGainShare = 1e-7;

// Whether a point of a model convex by rules could still gain past kNewtonGainShare by a
// Newton step: the local solver's absolute tests passed a sum of logarithms of slacks
// at 1e20, its slopes 1e-20 on a model without a bound, as a local optimum.
bool newtonGainLeft(const Model& m, const NlpOutcome& o) {
  double gain = 0.0, size = 0.0;
  if (!newtonGain(m, o.x, o.y, gain, size)) return false;
  const double f = m.objSense * o.objective;
  return gain > kNewtonGainShare * std::max(std::fabs(f), size);
}

// A proven convex model's optimum (quadratic, or convex by rules) is claimed only
// within kClaimShare of a bound its multipliers give (the local solver's absolute
// tolerances let a portfolio's variance of 4e-6 end 1e-3 of itself high). One that is
// not is solved again from its point with the objective scaled to a size of 1; when
// that does not close the gap either, a quadratic model's point is reported as
// feasible, and a model convex by rules keeps a local optimum (a stationary point of a
// convex model, its claim unproven). The bound is kept with the solution either way,
// unless the point, which holds its rows, lies below it. A model the bound cannot be formed for (free columns the
// multipliers leave a slope in) keeps its status; a point whose rows break by their own
// coefficients is no answer.
void settleClaim(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o,
                 double& bound, bool& found) {
  const bool general = m.convexity == 4;
  if (m.convexity == 3 && o.feasible && solvedStatus(o.status) && !coneClaimHolds(m, o)) settleCone(m, lo, up, o);
  if (!(general || (m.convexity == 1 && modelQuadratic(m))) || !o.feasible) return;
  // A point whose rows break by their own coefficients is no answer, whatever status
  // it ended with: one the objective still falls away from is only a point, but it
  // must be one (a row 1e-9 (a x + b)^2 <= 0 broken by 1e-8 has its square at 10).
  // A solved one is held to the claim's tolerance too.
  const bool solved = solvedStatus(o.status);
  if (!rowsHoldByParts(m, o.x, solved ? kClaimRowTolerance : kInf)) {
    o.feasible = false;
    o.status = QORDA_STATUS_UNKNOWN2;
    return;
  }
  // A point of a model convex by rules that the local solver left unsettled (its
  // multipliers missed stationarity) is still proven by a bound it meets; a convex
  // quadratic one gets the run with the objective scaled and the bounds exact, which
  // may settle it.
  if (!solved) {
    if (o.status != QORDA_STATUS_FEASIBLE || o.rc != QORDA_OK || closedByPolish(m, lo, up, o, bound, found) ||
        closedByRowsToOne(m, lo, up, o, bound, found))
      return;
    if (general && nearBound(m, o, bound, found)) o.status = QORDA_STATUS_OPTIMAL;
    else if (!general) closedByScaledRun(m, lo, up, o, bound, found);
    else closedByPointScaledRun(m, lo, up, o, bound, found);
    return;
  }
  if (nearBound(m, o, bound, found) || nearBoundPulledBack(m, lo, up, o, bound, found) ||
      closedByPolish(m, lo, up, o, bound, found) || closedByRowsToOne(m, lo, up, o, bound, found))
    return;
  double second = 0.0;
  bool foundAgain = false;
  if (closedByScaledRun(m, lo, up, o, second, foundAgain)) {
    bound = second;
    found = true;
    return;
  }
  if (closedByPointScaledRun(m, lo, up, o, bound, found)) return;
  if (foundAgain) bound = found ? std::max(bound, second) : second;
  found = found || (general && foundAgain);
  // A point that holds its rows lies at or above every true bound: a bound above it
  // (a tangent formed at a point drifted to 1e6 along a flat direction ended 5e-4
  // above the optimum) is none.
  const double f = m.objSense * o.objective;
  if (found && bound > f + kClaimShare * std::max(std::fabs(f), std::fabs(bound))) found = false;
  // A point that misses a small row even so is no local optimum either; nor is one
  // its own multipliers' bound stays below: a stationary point of a convex model meets
  // it. A Cobb-Douglas cost at an output of 1e-6 (columns near 1e-11) stopped 2e-6 of
  // itself above its bound, where the local solver's absolute tests passed it.
  const bool aboveBound = found && f - bound > kClaimShare * std::max(std::fabs(f), std::fabs(bound));
  o.status = general && !aboveBound && !missesSmallRow(m, o) && !newtonGainLeft(m, o) ? QORDA_STATUS_LOCAL_OPT
                                                                                     : QORDA_STATUS_FEASIBLE;
}

// settleClaim, after which a point that still misses a row in the row's own size (one
// the runs with the rows scaled to size 1 did not replace) is reported as no point: the
// local solver's absolute tolerances hold it, the model's row does not.
void settleBound(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o,
                 double& bound, bool& found) {
  found = false;
  settleClaim(m, lo, up, o, bound, found);
  keepBoundAtPoint(m, o, bound, found);
  const bool checked = m.convexity == 4 || (m.convexity == 1 && modelQuadratic(m));
  if (!checked || !o.feasible || o.rc != QORDA_OK || rowsHoldInOwnSize(m, o.x, kClaimOwnShare)) return;
  o.feasible = false;
  o.status = QORDA_STATUS_UNKNOWN2;
}

// Any model's point about to be reported (a local optimum or only a point) that misses
// a small row in the row's own size is solved again from there with its rows scaled to
// size 1; a point that still misses it is no point of the model: the local solver's
// absolute tolerances hold weights summing to 1e-12 at 1e-12 each.
void settleSmallRowsOfPoint(Model& m, const std::vector<double>& lo, const std::vector<double>& up, bool proven,
                            NlpOutcome& o) {
  if (!o.feasible || o.rc != QORDA_OK || o.status == QORDA_STATUS_UNBOUNDED ||
      rowsHoldInOwnSize(m, o.x, kClaimOwnShare))
    return;
  // The run's verdict is proven only as far as the model is.
  const NodeSolve local = [proven](Model& model, const std::vector<double>& l, const std::vector<double>& u,
                                   const std::vector<double>& x0, bool, NlpOutcome& out) {
    solveLocal(model, l, u, x0, proven, out);
  };
  settleSmallRows(m, lo, up, local, o);
  if (o.rc != QORDA_OK || !o.feasible || rowsHoldInOwnSize(m, o.x, kClaimOwnShare)) return;
  o.feasible = false;
  o.status = QORDA_STATUS_UNKNOWN2;
}

// A proven convex model with quadratic rows that a flat ray leaves without end is
// unbounded as soon as it has a point: one is sought with the objective set aside (a
// convex feasibility problem), before a local solve after the objective runs off along
// the ray until its iteration limit. False when no flat ray falls or no point is found.
bool unboundedAlongFlatRay(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                           NlpOutcome& out) {
  if (m.convexity != 1 || rowsLinear(m)) return false;
  const std::vector<double> start = startPoint(m, lo, up);
  if (flatRay(m, start) != FlatRay::kFound) return false;
  NlpOutcome found;
  seekPoint(m, lo, up, start, found);
  double value = 0.0;
  if (!found.feasible || found.rc != QORDA_OK || !objectiveAt(m, found.x, value)) return false;
  found.status = QORDA_STATUS_UNBOUNDED;
  found.objective = value;
  found.y.assign(m.nCons, 0.0);
  found.d.assign(m.nVars, 0.0);
  out = std::move(found);
  return true;
}

// Halvings of the way to a far point tried for one whose rows hold, and bisections
// after the first that does.
constexpr int kShortHalvings = 100;
constexpr int kShortBisections = 40;
// The boxes the objective is solved again in: from this multiple of the best point's
// size, growing by the second, up to the third.
constexpr double kFirstShortBox = 10.0;
constexpr double kShortBoxGrowth = 10.0;
constexpr double kLastShortBox = 1e16;
// The share of its own size by which a row may miss at a point on the way: the
// farthest one that holds would else lie that far past the row, its value below the
// optimum (1e-7 of it where the objective follows the root of the row's side).
constexpr double kShortRowShare = 1e-13;

// The point a share t of the way from base to far, within the bounds.
std::vector<double> shareOfWay(const std::vector<double>& base, const std::vector<double>& far, double t,
                               const std::vector<double>& lo, const std::vector<double>& up) {
  std::vector<double> x(base.size());
  for (std::size_t j = 0; j < x.size(); ++j) x[j] = std::clamp(base[j] + t * (far[j] - base[j]), lo[j], up[j]);
  return x;
}

// A proven convex quadratic run that went off along a direction where a row is flat
// only to its rounding (a square and a quadratic row proportional to 16 digits) ends far
// out, at columns of 1e27 where no double point holds that row by its own coefficients,
// though in its written numbers the row bounds the model there. The outcome is then
// the point, on the way from a point of the rows to the far one, farthest along whose
// rows hold by their own coefficients: a feasible point and no more (the optimum lies
// where doubles cannot show it). Each point holds its rows in their own size too: one
// that breaks a right-hand side of 1e-11 by 1e-8 lies below the optimum. When the
// point sought for the rows misses one so, the columns' zeros (within their bounds) are
// the start of the way: a sum of squares at most a small side holds there, and the way
// from 0 to a point that breaks it meets it where the optimum of a form homogeneous in
// the columns lies.
void pointShortOfFar(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     std::vector<double> far, NlpOutcome& o) {
  // Moved back along the flat directions, the far point's terms no longer cancel.
  pullBackAlongFlat(m, lo, up, far);
  NlpOutcome base;
  seekPoint(m, lo, up, startPoint(m, lo, up), base);
  o.iterations += base.iterations;
  double value = 0.0, v = 0.0;
  if (!base.feasible || !holdsRowsAt(m, base.x)) {
    base.x = nearestZero(lo, up, far);
    base.feasible = holdsRowsAt(m, base.x);
  }
  if (!base.feasible || !objectiveAt(m, base.x, value)) return;
  std::vector<double> best = base.x;
  auto holds = [&](double t) {
    std::vector<double> x = shareOfWay(base.x, far, t, lo, up);
    if (!objectiveAt(m, x, v) || !holdsRowsAt(m, x, kShortRowShare)) return false;
    if (m.objSense * v < m.objSense * value) value = v, best = std::move(x);
    return true;
  };
  double t = 1.0;
  for (int k = 0; k < kShortHalvings && !holds(t); ++k) t *= 0.5;
  for (double low = t, high = 2.0 * t, k = 0; k < kShortBisections && high <= 1.0; ++k) {
    const double mid = 0.5 * (low + high);
    (holds(mid) ? low : high) = mid;
  }
  // Within boxes of growing size the objective is solved again from the best point:
  // each box's optimum whose rows still hold by their own coefficients is a point.
  double size = 1.0;
  for (const double v : best) size = std::max(size, std::fabs(v));
  for (double box = kFirstShortBox * size; box <= kLastShortBox; box *= kShortBoxGrowth) {
    std::vector<double> bl = lo, bu = up;
    for (std::size_t j = 0; j < bl.size(); ++j) bl[j] = std::max(bl[j], -box), bu[j] = std::min(bu[j], box);
    NlpOutcome boxed;
    solveLocal(m, bl, bu, best, false, boxed);
    o.iterations += boxed.iterations;
    if (boxed.rc == QORDA_ERR_INTERRUPTED || !boxed.feasible || !holdsRowsAt(m, boxed.x) ||
        !objectiveAt(m, boxed.x, v))
      break;
    if (m.objSense * v < m.objSense * value) value = v, best = std::move(boxed.x);
  }
  o.feasible = true;
  o.status = QORDA_STATUS_FEASIBLE;
  o.rc = QORDA_OK;
  o.x = std::move(best);
  o.objective = value;
  o.y.assign(static_cast<std::size_t>(m.nCons), 0.0);
  o.d.assign(static_cast<std::size_t>(m.nVars), 0.0);
  rowSlacks(m, o.x, o.slack, o.infeas);
}

void unboundedOutcome(Model& m, std::vector<double> x, double value, NlpOutcome& out);

// Columns past which a model is not searched for a ray before its local solve.
constexpr int kEarlyRayColumns = 1000;

// A proven convex model whose objective adds a quadratic and a linear part to general
// nonlinear terms may fall without end along a direction that leaves its squares flat
// and its other terms bounded (@EXP(X) - Y + (Y - Z)^2 along Y = Z), which the local
// solver follows to its iteration cap: such a ray is sought from the start point first.
bool unboundedBeforeLocal(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                          NlpOutcome& out) {
  const RowParts& f = m.objective;
  if ((m.convexity != 1 && m.convexity != 4) || !f.nonlinear || f.quad.empty() || f.cols.empty() || m.nVars > kEarlyRayColumns ||
      hasSetsOrSemicontinuous(m))
    return false;
  std::vector<double> x;
  double value = 0.0;
  if (!gop::unboundedFrom(m, startPoint(m, lo, up), kRayBaseTol, x, value)) return false;
  unboundedOutcome(m, std::move(x), value, out);
  return true;
}

// A model of convex compositions of affine forms (log-sum-exp, exponentials, norms)
// and quadratic forms, in its objective or its rows, with a direction of recession along which its objective falls without end, which the
// local solver would follow to its iteration cap: the ray is taken from the start point,
// or when that breaks a row, from a point of the rows a local solve finds.
bool unboundedByRecession(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                          NlpOutcome& out) {
  if ((!m.objective.nonlinear && rowsLinear(m)) || m.nVars > kEarlyRayColumns || hasSetsOrSemicontinuous(m) ||
      !gop::recessionDirection(m))
    return false;
  // The ray's whole steps start from a whole point.
  std::vector<double> start = startPoint(m, lo, up);
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) start[j] = std::clamp(std::round(start[j]), lo[j], up[j]);
  // The point nearest 0 within the bounds is tried next: it often holds rows that the
  // start breaks (a quadratic row over columns of unlike sizes holds at 0, and a local
  // solve for a point of it ran 3,600 iterations).
  const std::vector<double> zero = nearestZero(lo, up, start);
  std::vector<double> x;
  double value = 0.0;
  if (!gop::unboundedFrom(m, start, kRayBaseTol, x, value) && !gop::unboundedFrom(m, zero, kRayBaseTol, x, value)) {
    NlpOutcome found;
    seekPoint(m, lo, up, start, found);
    if (!found.feasible || !gop::unboundedFrom(m, found.x, kRayBaseTol, x, value)) return false;
  }
  unboundedOutcome(m, std::move(x), value, out);
  return true;
}

// The outcome "unbounded" with x, a point far along the ray, and its objective value.
void unboundedOutcome(Model& m, std::vector<double> x, double value, NlpOutcome& out) {
  out = NlpOutcome{};
  out.feasible = true;
  out.status = QORDA_STATUS_UNBOUNDED;
  out.rc = QORDA_OK;
  out.x = std::move(x);
  out.objective = value;
  out.y.assign(m.nCons, 0.0);
  out.d.assign(m.nVars, 0.0);
  rowSlacks(m, out.x, out.slack, out.infeas);
}

// A model whose kinks left a linear program in epigraph form, solved by the simplex or
// the integer search without their own log lines (the caller reports the nonlinear
// model's progress). Columns repeated in it (a fit's regressor entered twice) are held,
// their free twins left to carry them.
int solveLinearEpigraph(Model& e, int& status) {
  e.cb.log = nullptr;
  holdRepeatedColumns(e);
  return needsBranching(e) ? solveMip(e, status) : solveLp(e, QORDA_METHOD_AUTO, status);
}

}  // namespace

int solveNlp(Model& m, bool proven, int& status, bool incumbents) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (int rc = evaluable(m)) return rc;
  // Distances in cone rows are settled as the sum of distances they are.
  if (int rc = 0; solveDistanceCones(m, rc, status, [&](Model& e) { return solveNlp(e, proven, status, incumbents); }))
    return rc;
  // Rows in units far from 1 are solved near size 1, where the local solver's tests fit.
  if (int rc = 0; solveAtRowScale(m, proven, rc, status, [incumbents](Model& e, bool convex, int& s) {
        return solveNlp(e, convex, s, incumbents);
      }))
    return rc;
  // Norm rows of a convex model are solved squared, where their Hessian is not dense;
  // first, since the copy in column units no longer reads them as norms.
  if (int rc = 0; solveNormRowsSquared(m, proven, rc, status, [&](Model& e, bool convex) {
        return solveNlp(e, convex, status, incumbents);
      }))
    return rc;
  // An objective that is a root of a nonnegative sum is solved as the sum.
  if (int rc = 0; solveRootObjective(m, rc, [&](Model& e, bool convex) {
        return solveNlp(e, convex, status, incumbents);
      }))
    return rc;
  // Columns that exponentials and logarithms read in units far from 1 are solved in them.
  if (int rc = 0; solveInColumnUnits(m, proven, rc, status, [&](Model& e, bool convex) {
        return solveNlp(e, convex, status, incumbents);
      }))
    return rc;
  // Kinks that leave a linear program in epigraph form go to the simplex, whose claims
  // are checked column by column: a local solve of an LP stops where a slope of 1e-7
  // along a free direction is within its tolerance.
  auto rewritten = [&](Model& e, bool convex) {
    return modelLinear(e) ? solveLinearEpigraph(e, status) : solveNlp(e, convex, status, incumbents);
  };
  // Geometric programs are solved in the logarithms of their columns.
  if (int rc = 0; !proven && solvePosynomial(m, rc, status, [&](Model& e, bool convex) {
        return solveNlp(e, convex, status, incumbents);
      }))
    return rc;
  // Roots of squares and power products bounded below are solved in equal forms.
  if (int rc = 0; solveEqualForms(m, proven, rc, status, [&](Model& e, bool convex) {
        return solveNlp(e, convex, status, incumbents);
      }))
    return rc;
  if (int rc = 0; solveEpigraph(m, startPoint(m, m.lower, m.upper), proven, rc, rewritten))
    return rc;
  // Quadratic rows about far centres are solved in columns moved to them.
  if (int rc = 0; solveCentred(m, proven, rc, [&](Model& e, bool convex) {
        return solveNlp(e, convex, status, incumbents);
      }))
    return rc;
  // Least squares written as squares of affine expressions are solved with a column per residual.
  if (int rc = 0; solveDirectFit(m, proven, rc, [&](Model& e, bool convex) {
        return solveNlp(e, convex, status, incumbents);
      }))
    return rc;
  if (decidedByLinearPrograms(m, proven, status)) return QORDA_OK;
  clearSolution(m);
  std::vector<double> lo = m.lower, up = m.upper;
  narrowToDomains(m, lo, up);
  holdUnreadColumns(m, lo, up);
  holdScaledCopies(m, lo, up);
  NlpOutcome best, lowest;
  if ((proven && (unboundedAlongFlatRay(m, lo, up, best) || unboundedBeforeLocal(m, lo, up, best))) ||
      unboundedByRecession(m, lo, up, best)) {
    storeLp(m, best);
    m.sol.barrierIters = m.progress.iterations;
    status = best.status;
    return best.rc;
  }
  solveLocal(m, lo, up, startPoint(m, lo, up), proven, best);
  settleLargeRows(m, lo, up, proven, best);
  // Rows whose weighted sum stays above 0 everywhere have no point: no further runs.
  if (proven && rowsWithoutPoint(m, best)) {
    storeLp(m, best);
    status = best.status;
    return best.rc;
  }
  noteLowest(m, best, lowest);
  if (incumbents && best.rc != QORDA_ERR_INTERRUPTED) reportIncumbent(m, best);
  const int starts = std::max(1, paramInt(m, kParMultistart, 1));
  std::mt19937 gen(12345);
  int bestStart = 1;
  for (int k = 1; k < starts && best.rc != QORDA_ERR_INTERRUPTED && !limitReached(m, best.rc);
       ++k) {
    // A proven optimum is global, and a proven model's infeasibility holds from every
    // start.
    if (proven && (solvedStatus(best.status) || best.status == QORDA_STATUS_INFEASIBLE)) break;
    if (best.status == QORDA_STATUS_UNBOUNDED) break;
    NlpOutcome o;
    solveLocal(m, lo, up, randomPoint(gen, startPoint(m, lo, up), lo, up), proven, o);
    noteLowest(m, o, lowest);
    if (limitReached(m, o.rc)) {  // the solve's budget is spent: no further starts
      if (better(m, o, best)) best = std::move(o);
      else best.rc = o.rc;
      break;
    }
    const bool interrupted = o.rc == QORDA_ERR_INTERRUPTED;
    const bool improves = !interrupted && better(m, o, best);
    if (interrupted || improves) best = std::move(o);
    if (!improves) continue;
    bestStart = k + 1;
    if (incumbents) reportIncumbent(m, best);
  }
  // A proven optimum lies at or below every point of the model: a start that ended
  // solved above a point an earlier start ran off to (a convex quadratic falling along
  // a valley, its slope 3e-4 under Ipopt's tolerance at the later point) is none.
  if (proven && solvedStatus(best.status) && beneath(m, lowest, best)) best = std::move(lowest);
  // A bound from the columns' curvature proves the optimum at once: no ray, nothing
  // falling farther out, and none of the checks below, whose trials cost a pass over
  // the model per column.
  double bound = 0.0;
  bool bounded = proven && closedByDominance(m, best, bound);
  if (!bounded && !flatRaysSettled(m, proven)) proveRay(m, best);
  // The LPs before the local solve found no proof that the rows have no point (for
  // linear rows they found one): the local solver's verdict on a proven model is then
  // its own, which columns of sizes 1e-4 to 1e6 and a quadratic row made wrong.
  if (proven && best.status == QORDA_STATUS_INFEASIBLE) best.status = QORDA_STATUS_LOCAL_INFEAS;
  if (!best.feasible && best.rc != QORDA_ERR_INTERRUPTED && !limitReached(m, best.rc))
    pointOfRows(m, lo, up, best, proven);
  // A local solve stops once a feasible iterate passes -1e30; when intervals bound the
  // objective over the column bounds, or over them narrowed by the rows, that only shows
  // a point (-X^3 over [0, 1e11] has its minimum -1e33 there; cosh X with X <= 712 as a
  // row passes the double range), not that the model runs off.
  if (best.status == QORDA_STATUS_UNBOUNDED &&
      gop::objectiveBoundedOverBox(m))
    best.status = best.feasible ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
  // An optimum the objective still falls away from is only a point; so is one whose
  // value is an exponential's underflow (exp(-X) far out: its infimum 0 is not reached),
  // and a convex model's optimum with a point of the rows below it.
  if (!bounded && solvedStatus(best.status) && best.feasible && !flatRaysSettled(m, proven) &&
      (fallsFartherOut(m, best.x) || gop::objectiveUnderflowsAt(m, best.x) ||
       (proven && lowerAlongColumn(m, best.x))))
    best.status = QORDA_STATUS_FEASIBLE;
  if (proven && !bounded) settleFlatRays(m, best);
  const std::vector<double> far = best.feasible ? best.x : std::vector<double>{};
  if (proven && !bounded) settleBound(m, lo, up, best, bound, bounded);
  if (proven && !best.feasible && !far.empty() && m.convexity == 1) pointShortOfFar(m, lo, up, far, best);
  checkLocalClaim(m, best, bound, bounded);
  // A local optimum stands only where it is stationary in the model's own units.
  const bool claimOpen = localClaimLeftOpen(m, lo, up, proven, best);
  // A fit's point that its regressors can still lower past 1e-7 proves nothing, and says so.
  if (proven && best.feasible && best.rc == QORDA_OK &&
      (solvedStatus(best.status) || best.status == QORDA_STATUS_FEASIBLE) &&
      fitClaimUnproven(m, best.x, best.objective)) {
    best.status = QORDA_STATUS_FEASIBLE;
    best.rc = gop::searchStopped(m, gop::OwnStop::kFitUnsettled, 0);
  }
  settleSmallRowsOfPoint(m, lo, up, proven, best);
  // A valley flat only to the rounding of the model's numbers: its point proves nothing.
  const bool rounding = best.feasible && best.rc == QORDA_OK && best.status != QORDA_STATUS_UNBOUNDED &&
                        onRoundingRay(m, startPoint(m, lo, up));
  if (rounding) best.status = QORDA_STATUS_FEASIBLE, bounded = false;
  storeLp(m, best);
  m.sol.haveGopBound = bounded;
  m.sol.gopBound = bounded ? m.objSense * bound : 0.0;
  m.sol.barrierIters = m.progress.iterations;  // every start's iterations
  m.sol.bestStart = starts > 1 && best.feasible ? bestStart : 0;
  status = best.status;
  if (rounding) return flatStopped(m, FlatStop::kRoundingRay);
  const int rc = withOwnCap(m, status, best.rc);
  if (claimOpen && rc == QORDA_OK && status == QORDA_STATUS_FEASIBLE) return flatStopped(m, FlatStop::kNotStationary);
  return convexLeftOpen(m, proven, status, rc);
}

namespace {

// A row's violation up to this share of the point's largest column is rounding (a point
// rounded to whole numbers is checked against the rows again).
constexpr double kRoundingShare = 1e-12;

// The size a point's rounding is measured against: its largest column, at least 1.
double pointSize(const std::vector<double>& x) {
  double size = 1.0;
  for (double v : x) size = std::max(size, std::fabs(v));
  return size;
}

// Nodes a search over local solves takes when an integer column has no bound on a side
// (parameter 5343, 0 or less: no limit): its tree has no end (min 1/x over the whole
// numbers x >= 1 branches on for ever, each node a local solve), and the search then
// ends with what it found, unproven, and code 2081, whose text names the limit.
int unboundedIntegerNodes(const Model& m) {
  const int steps = paramInt(m, QORDA_PAR_SEARCH_STEPLIM, 2000);
  return steps > 0 ? steps : std::numeric_limits<int>::max();
}

struct Node {
  SearchBox box;
  std::vector<double> x0;
  double bound;  // objective of the parent relaxation, minimisation sense
};

// The model's column bounds replaced by a node's box while it lives: a node's
// Lagrangian bound is its tangent's least value over that box.
class BoxBounds {
 public:
  BoxBounds(Model& m, const SearchBox& box) : m_(m), lower_(box.lo), upper_(box.up) {
    std::swap(m_.lower, lower_);
    std::swap(m_.upper, upper_);
  }
  ~BoxBounds() {
    std::swap(m_.lower, lower_);
    std::swap(m_.upper, upper_);
  }
  BoxBounds(const BoxBounds&) = delete;
  BoxBounds& operator=(const BoxBounds&) = delete;

 private:
  Model& m_;
  std::vector<double> lower_, upper_;
};

// Violation of a row, by its own coefficients, that an incumbent may show beyond what
// the node's local solve reported (the local solver's feasibility tolerance).
constexpr double kIncumbentRowTolerance = 1e-6;

struct Search {
  Model& m;
  bool proven;
  // A proven convex quadratic model: a node's optimum bounds it only as far as the
  // Lagrangian bound of its point and multipliers over its box shows (a local solve
  // that stopped at its tolerance in a valley along which the objective falls without
  // end reports a value any point far enough along beats).
  bool lagrangian = false;
  // A model whose relaxation is convex by rules: a node's optimum bounds it only as far
  // as the tangent bound of its point and multipliers over its box shows. A node whose
  // tangent gives no bound is searched on as without a proof (its value bounds it), and
  // the search's answer is then a local one, with no bound.
  bool tangent = false;
  bool tangentMissed = false;
  // Whether a node's local solve may call its verdicts proven: not for a model convex
  // by rules, whose nodes' optima the tangent proves and whose local infeasibility
  // proves nothing.
  bool relaxProven = false;
  // Whether the relaxation's "infeasible" is a proof (a semidefinite solver's, checked
  // against its certificate), not a local solver's verdict.
  bool verdictsProven = false;
  double incumbent = kInf;  // minimisation sense
  std::vector<double> best;
  bool interrupted = false, incomplete = false, outOfIterations = false, unbounded = false;
  // Some node was given up as infeasible by a local solve alone: an empty search then
  // proves nothing. Nodes whose linear rows, sets or one point leave nothing are proofs.
  bool unprovenInfeasible = false;
  int nodes = 0, iterations = 0, accepted = 0;
  // The Lagrangian bound of the last node solved over its box, and the value of the last
  // whole point accept() took (minimisation sense).
  double nodeLeast = -kInf, taken = kInf;
  // The least bound of the whole leaves whose bound stayed apart from their point's value:
  // open unless the final incumbent prunes them.
  double gapBound = kInf;
  std::vector<double> takenPoint;
  // The least bound of the nodes given up unsettled: they stay open, with the bound
  // their parent gave them, and the search's bound is no better than theirs.
  double lostBound = kInf;
  // The least bound of the leaves settled at a whole point (their Lagrangian bounds may
  // lie below their values within the gap).
  double leafBound = kInf;
  int nodeLimit = std::numeric_limits<int>::max();
  bool nodeStopped = false;  // ended at nodeLimit
  bool firstPoint = false;   // the first whole point found ends the search
  double tol, absGap, relGap;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

  const NodeSolve& relax;
  const RowIntervals rowIntervals;

  Search(Model& model, bool p, const NodeSolve& r) : m(model), proven(p), relax(r), rowIntervals(model) {
    lagrangian = proven && m.convexity == 1 && modelQuadratic(m);
    tangent = proven && m.convexity == 4;
    relaxProven = proven && !tangent;
    tol = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
    absGap = paramDouble(m, QORDA_PAR_MIP_ABSGAP, 1e-8);
    relGap = claimRelativeGap(paramDouble(m, QORDA_PAR_MIP_RELGAP, 1e-6));
    if (paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0)
      incumbent = m.objSense * paramDouble(m, QORDA_PAR_MIP_HURDLE, 0.0);
    const int seconds = paramInt(m, QORDA_PAR_MIP_TIMLIM, -1);
    if (seconds >= 0) deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (int j = 0; j < m.nVars; ++j)
      if (isIntegerType(m.varType[j]) && (isInf(m.lower[j]) || isInf(m.upper[j])))
        nodeLimit = unboundedIntegerNodes(m);
  }

  bool prunes(double value) const {
    if (incumbent >= kInf) return false;
    return value >= incumbent - std::max(absGap, relGap * std::fabs(incumbent));
  }

  int fractional(const std::vector<double>& x) const {
    int pick = -1;
    double worst = tol;
    for (int j = 0; j < m.nVars; ++j) {
      if (!isIntegerType(m.varType[j])) continue;
      const double f = std::fabs(x[j] - std::round(x[j]));
      if (f > worst) {
        worst = f;
        pick = j;
      }
    }
    return pick;
  }

  // A ray from the incumbent, tried at the 1st, 2nd, 4th, ... incumbent of the search: a
  // search whose nodes run off (2X - 3Y = 1 with X + Y rising) ends there, proven
  // unbounded, instead of at its node limit.
  void rayAtIncumbent(bool settled) {
    std::vector<double> x;
    double value = 0.0;
    if (!rayFrom(m, best, true, settled, m.objSense * incumbent, x, value)) return;
    unbounded = true;
    best = std::move(x);
    incumbent = m.objSense * value;
  }

  // Whether a run that stopped at a point breaking its rows (Ipopt's tolerance is of its
  // scaled rows) breaks them by no more than their rounding at the point's size, as
  // accept() allows: a row V = -1e8 X at X = -2, V = 2e8 + 4e-6 holds.
  bool withinRounding(const NlpOutcome& o) const {
    if (o.x.size() != static_cast<size_t>(m.nVars) || !std::isfinite(o.objective)) return false;
    return o.infeas <= kRoundingShare * pointSize(o.x);
  }

  // The integer column farthest from a whole value, however near; -1 when all are whole.
  int roughest(const std::vector<double>& x) const {
    int pick = -1;
    double worst = 0.0;
    for (int j = 0; j < m.nVars; ++j) {
      const double f = std::fabs(x[j] - std::round(x[j]));
      if (isIntegerType(m.varType[j]) && f > worst) worst = f, pick = j;
    }
    return pick;
  }

  // The incumbent holds its integer columns at their rounded values; the objective is
  // taken there. A point whose rows the rounding breaks (Z = 1e6 I with I = 0.9999995
  // by 0.5) is not taken: false.
  bool accept(std::vector<double> x, double value, double infeas) {
    const std::vector<double> point = x;
    for (int j = 0; j < m.nVars; ++j)
      if (isIntegerType(m.varType[j])) x[j] = std::round(x[j]);
    snapSetMembers(m, x);
    // A point of a relaxation that the sets do not settle (a first node's point, a run
    // stopped short) may hold more nonzero members than its sets allow: no answer.
    if (!setsKept(m, x)) return false;
    std::vector<double> slack;
    double violation = 0.0;
    rowSlacks(m, x, slack, violation);
    if (!(violation <= std::max({kRayBaseTol, infeas, kRoundingShare * pointSize(x)}))) return false;
    // The rows' rounding at the point's size excuses nothing that their own coefficients
    // show: a run that went off to 1e17 broke a row by 13, which the instruction list's
    // sum rounded away. A semidefinite node's whole point (verdictsProven) comes checked
    // in each row's own units by its node solve, its infeas the rows' miss there: held
    // to its coefficients, M11 = 1E-2 * X at X = 1e6 was refused for a miss of 3e-5.
    if (!verdictsProven && !rowsHoldByParts(m, x, std::max(kIncumbentRowTolerance, infeas))) return false;
    // Nor one whose rounding breaks a row the point held in the row's own size (Y =
    // 7.45E-8 rounded to 0 breaks 1E-3 * Y >= 7.45E-11 by all of it).
    if (!rowsHoldInOwnSize(m, x, kClaimOwnShare) && rowsHoldInOwnSize(m, point, kClaimOwnShare)) return false;
    // A whole point no better than the incumbent settles its node but keeps the
    // incumbent: a node whose bound lay below the incumbent can end at a worse point,
    // and taking it made a minimisation's best objective rise (13.8 to 309.7). Its value
    // is taken on its rows in their own units.
    // A point no move holds on its rows in their own units is none (Z = 1E6 I with
    // Z <= 999999.5 at I = 1 misses by 0.5, within the absolute tolerance of a copy whose
    // rows are lowered to size 1). A semidefinite node's point comes held there already.
    if (!verdictsProven && !wholePointOntoRows(m, x)) return false;
    if (double v = 0.0; objectiveAt(m, x, v)) value = m.objSense * v;
    taken = value;
    takenPoint = x;
    if (value >= incumbent) return true;
    incumbent = value;
    best = x;
    m.progress.best = m.objSense * value;
    if (m.cb.mip && m.cb.mip(m.self, m.cb.mipData, m.objSense * value, best.data()) != 0)
      interrupted = true;
    return true;
  }

  // The incumbent's continuous columns solved anew with its integer columns held: the
  // node that gave it ran with them free, and its point can lie above that whole
  // point's own optimum (1.3e-3 of itself under an indicator model in units of 1e-5).
  // The polished point is taken as any whole point is, when it is better.
  void polishBest() {
    std::vector<double> x = best;
    double value = 0.0;
    bool held = false;
    if (best.empty() || !polishWholePoint(m, x, value, held)) return;
    accept(std::move(x), m.objSense * value, 0.0);
  }

  void run(std::vector<Node>& open) {
    while (!open.empty() && !interrupted && !unbounded && !(firstPoint && !best.empty())) {
      if (std::chrono::steady_clock::now() > deadline) {
        incomplete = true;
        return;
      }
      if (nodes >= nodeLimit) {
        incomplete = nodeStopped = true;
        return;
      }
      Node node = std::move(open.back());
      open.pop_back();
      if (prunes(node.bound)) continue;
      ++nodes;
      m.progress.nodes = nodes;
      m.progress.active = static_cast<int>(open.size());
      if (m.cb.progress && m.cb.progress(m.self, QORDA_LOC_MIP, m.cb.progressData) != 0) {
        interrupted = true;
        return;
      }
      // The node's linear rows narrow its box: a node they leave no point is infeasible
      // (a proof, convex or not), and a column they force to one value is fixed, so that
      // the local solve never works at a point its rows allow only as a limit.
      // Intervals over every row prove a node empty in the same way (the requirement
      // 2 LOG(1 + X) >= 5.38 has no point with X <= 5).
      if (!tightenByLinearRows(m, node.box.lo, node.box.up) || !settleSets(m, node.box) ||
          rowIntervals.emptyBox(node.box.lo, node.box.up))
        continue;
      NlpOutcome o;
      relax(m, node.box.lo, node.box.up, node.x0, relaxProven, o);
      if (unsettled(o)) retry(node, o);
      if (relaxProven && o.rc == QORDA_OK && missesSmallRow(m, o)) settleSmallRowsAtNode(m, node.box, relax, o);
      iterations += o.iterations;
      if (o.rc == QORDA_ERR_INTERRUPTED) {
        interrupted = true;
        lostBound = std::min(lostBound, node.bound);
        return;
      }
      if (o.rc == QORDA_ERR_ITERATION_LIMIT && limitReached(m, o.rc)) {  // budget spent
        outOfIterations = incomplete = true;
        branch(node, o, open);
        return;
      }
      branch(node, o, open);
    }
  }

  // A run that stopped by itself with neither a point of the rows (within rounding) nor
  // a verdict (locally infeasible, unbounded): Ipopt's restoration gave up, or no value
  // at its point. A run stopped by an iteration cap is not one: it was running off (the
  // search then ends with a point near the start), and a run from elsewhere would run
  // off again; nor is a run the caller's limit or the user stopped.
  bool unsettled(const NlpOutcome& o) const {
    if (o.rc != QORDA_OK) return false;
    if (o.status == QORDA_STATUS_INFEASIBLE || o.status == QORDA_STATUS_LOCAL_INFEAS ||
        o.status == QORDA_STATUS_UNBOUNDED)
      return false;
    return !o.feasible && !withinRounding(o);
  }

  // The middle of a box; a column open on a side keeps the start's value, within its
  // bounds.
  static std::vector<double> middleOf(const SearchBox& box, const std::vector<double>& x0) {
    std::vector<double> x(box.lo.size());
    for (size_t j = 0; j < x.size(); ++j) {
      const bool bounded = !isInf(box.lo[j]) && !isInf(box.up[j]);
      const double start = j < x0.size() ? x0[j] : 0.0;
      x[j] = bounded ? 0.5 * (box.lo[j] + box.up[j]) : std::clamp(start, box.lo[j], box.up[j]);
    }
    return x;
  }

  // A node's run that ended unsettled is tried again before the search gives up on it,
  // from the node's start and then from the middle of its box: first for a point of the
  // rows alone (the objective set aside; a sum of square roots has no slope at the bound
  // 0 where its minimum lies, and Ipopt's restoration gives up there), which settles the
  // node as locally infeasible or gives a point of the rows, from which the objective's
  // run starts again. A point of the rows whose objective run ends unsettled stands as a
  // point (not an optimum). The first outcome that settles the node replaces o. In a
  // search whose objective is set aside already, the run from the node's start was the
  // one that failed.
  void retry(const Node& node, NlpOutcome& o) {
    std::vector<std::vector<double>> starts{middleOf(node.box, node.x0)};
    if (m.objLength > 0) starts.insert(starts.begin(), node.x0);
    for (const std::vector<double>& start : starts) {
      if (std::chrono::steady_clock::now() > deadline) return;
      NlpOutcome rows;
      {
        ObjectiveAside aside(m);
        relax(m, node.box.lo, node.box.up, start, relaxProven, rows);
      }
      iterations += rows.iterations;
      if (rows.rc == QORDA_ERR_INTERRUPTED || rows.status == QORDA_STATUS_INFEASIBLE ||
          rows.status == QORDA_STATUS_LOCAL_INFEAS) {
        o = std::move(rows);
        return;
      }
      double value = 0.0;
      if (!(rows.feasible || withinRounding(rows)) || !objectiveAt(m, rows.x, value)) continue;
      NlpOutcome again;
      relax(m, node.box.lo, node.box.up, rows.x, relaxProven, again);
      iterations += again.iterations;
      if (again.rc == QORDA_ERR_INTERRUPTED || again.feasible || withinRounding(again)) {
        o = std::move(again);
        return;
      }
      rows.status = QORDA_STATUS_FEASIBLE;
      rows.objective = value;
      o = std::move(rows);
      return;
    }
  }

  // A root whose local solve ended at no point holding the rows (run off to its
  // iteration cap, maximising I^2 over I >= 0.1 X^2): the model solved with its integer
  // columns held at the start's whole values, for a point to report.
  void pointNearStart(const Node& node) {
    SearchBox box = node.box;
    std::vector<double> x0 = node.x0;
    for (int j = 0; j < m.nVars; ++j) {
      if (!isIntegerType(m.varType[j])) continue;
      const double first = wholeLower(box.lo[j]), last = wholeUpper(box.up[j]);
      if (!(first <= last)) return;
      const double v = std::clamp(std::round(x0[j]), first, last);
      if (!(v >= first && v <= last)) return;  // a start that is no number
      box.lo[j] = box.up[j] = x0[j] = v;
    }
    if (!settleSets(m, box)) return;
    NlpOutcome o;
    relax(m, box.lo, box.up, x0, relaxProven, o);
    iterations += o.iterations;
    if (o.rc == QORDA_ERR_INTERRUPTED) interrupted = true;
    if (o.feasible && !interrupted && fractional(o.x) < 0) accept(o.x, m.objSense * o.objective, o.infeas);
  }

  // A node whose point rounding breaks a row: split in three at the integer column
  // rounding moved most, v its whole value: below v, above v, and held at v (searched
  // first). The node's point lies in none of them; held at v the local solver keeps the
  // column exactly there (Ipopt's relaxed bounds can leave it 1e-8 off). A column held
  // already splits at the first integer column the box does not hold; with all held, the
  // node is unsolved, unless its box is one point: it is then empty.
  void splitRounded(const Node& node, const std::vector<double>& x, double value, std::vector<Node>& open) {
    int j = roughest(x);
    if (j < 0 || node.box.lo[j] == node.box.up[j]) j = firstUnheld(m, node.box.lo, node.box.up);
    if (j < 0) {
      if (boxIsOnePoint(m, node.box.lo, node.box.up)) return;  // its one point is refused: empty
      incomplete = true;
      lostBound = std::min(lostBound, value);
      return;
    }
    const double v = std::round(x[j]);
    for (const int side : {-1, 1, 0}) {
      Node child{node.box, x, value};
      double& lo = child.box.lo[j];
      double& up = child.box.up[j];
      if (side < 0) up = std::min(up, v - 1.0);
      else if (side > 0) lo = std::max(lo, v + 1.0);
      else if (v >= lo && v <= up) lo = up = v;
      else continue;
      if (lo > up) continue;
      child.box.dead = !settleSets(m, child.box);
      if (!child.box.dead) open.push_back(std::move(child));
    }
  }

  // Whether a node's run ended at an optimum that bounds the node, and that bound
  // (minimisation sense): its value, or for a proven convex quadratic model the
  // Lagrangian bound over the node's box, at most the value and at least the node's
  // own. A finite Lagrangian bound also shows that no flat ray falls from the node.
  bool nodeBound(const Node& node, const NlpOutcome& o, double& bound) {
    bound = node.bound;
    nodeLeast = -kInf;
    // A run that ends at a point without an optimum may still prove a bound over the
    // node's box (a semidefinite relaxation's multipliers): its children keep it where it
    // lies within the objective's size of the point (far off it says nothing).
    if (!solvedStatus(o.status)) {
      const double at = m.objSense * o.objective;
      if (!lagrangian && !tangent && o.feasible && std::isfinite(o.bound) &&
          std::fabs(at - o.bound) <= std::max(1.0, std::fabs(at)))
        bound = std::max(bound, o.bound);
      return false;
    }
    const double value = m.objSense * o.objective;
    if (!lagrangian && !tangent) {
      // A run that proves its optimum by a bound of its own (a semidefinite relaxation's
      // multipliers) bounds the node by that where it closes on the run's value: the
      // point may lie past the optimum by the run's tolerance.
      bound = std::isfinite(o.bound) && o.bound < value && closes(o.bound, value) ? o.bound : value;
      return true;
    }
    BoxBounds held(m, node.box);
    double least = 0.0, size = 0.0;
    if (tangent) {
      if (!o.feasible || !std::isfinite(value) || !tangentBound(m, o.x, o.y, least, size) || !std::isfinite(least)) {
        tangentMissed = true;
        bound = value;
        return true;
      }
    } else if (!o.feasible || !lagrangianBound(m, o.x, o.y, least, size) || !std::isfinite(least)) {
      least = o.feasible ? polishedBound(m, o.x, o.y) : -kInf;
      if (!std::isfinite(least)) return false;
    } else if (!closes(least, value)) {
      least = std::max({least, boundAtWholePoint(o), polishedBound(m, o.x, o.y)});
    }
    if (lagrangian) nodeLeast = least;
    bound = std::max(node.bound, std::min(least, value));
    return true;
  }

  // The Lagrangian bound taken at the node's point with its integer columns rounded: a
  // bound at any point holds. A local solve stopped near a whole point along a flat
  // direction (MIN = (X - 2Y)^2 - 1e-9 X over X <= 1e6, near X = 1e6, Y = 5e5) leaves
  // slopes whose fall along the direction the box multiplies (a bound of -0.0047 for
  // -0.001); the whole point the node settles at has none. -inf when it gives none.
  double boundAtWholePoint(const NlpOutcome& o) const {
    std::vector<double> x = o.x;
    for (int j = 0; j < m.nVars; ++j)
      if (isIntegerType(m.varType[j])) x[j] = std::clamp(std::round(x[j]), m.lower[j], m.upper[j]);
    double least = 0.0, size = 0.0;
    return lagrangianBound(m, x, o.y, least, size) && std::isfinite(least) ? least : -kInf;
  }

  // The Lagrangian bound over the node's box at the whole point accept() moved onto its
  // rows, with the node's multipliers: at the relaxation's point, off its rows by the
  // local solver's tolerance, the tangent can stay 6e-7 of the value below it. -inf when
  // it gives none.
  double boundAtTaken(const Node& node, const NlpOutcome& o) {
    if (takenPoint.size() != static_cast<size_t>(m.nVars)) return -kInf;
    BoxBounds held(m, node.box);
    double least = -kInf, size = 0.0;
    if (!lagrangianBound(m, takenPoint, o.y, least, size) || !std::isfinite(least)) least = -kInf;
    return std::max(least, polishedBound(m, o.x, o.y));
  }

  // Whether a node's bound lies within the search's gap of its value: a whole point
  // then settles it.
  bool closes(double bound, double value) const {
    return bound >= value - std::max(absGap, relGap * std::fabs(value));
  }

  // Whether a node whose local solve found no point has none: its box is one point
  // (which the solve evaluated and found breaking a row), or the model is convex
  // quadratic and the LP of its linear rows and the other rows' tangent cuts over the
  // box has no point. The local solver's own verdict is no proof: with columns of
  // unlike sizes it called feasible models infeasible.
  bool provenEmpty(const Node& node, const NlpOutcome& o) const {
    if (o.status == QORDA_STATUS_INFEASIBLE && (verdictsProven || node.box.lo == node.box.up)) return true;
    if (m.convexity != 1) return false;
    BoxBounds held(m, node.box);
    return emptyByTangentCuts(m);
  }

  void branch(const Node& node, const NlpOutcome& o, std::vector<Node>& open) {
    // A node without a point is pruned when that is proven; otherwise it is given up,
    // and a proven search's answer is then no proof (its bound is the node's).
    if (o.status == QORDA_STATUS_INFEASIBLE || o.status == QORDA_STATUS_LOCAL_INFEAS) {
      if (provenEmpty(node, o)) return;
      unprovenInfeasible = true;
      if (proven) {
        incomplete = true;
        lostBound = std::min(lostBound, node.bound);
      }
      return;
    }
    if (!o.feasible && !withinRounding(o)) {  // not solved: the search cannot be complete
      incomplete = true;
      lostBound = std::min(lostBound, node.bound);
      if (nodes == 1 && best.empty()) pointNearStart(node);
      return;
    }
    // A run that ended at a point of the rows but at no optimum bounds nothing: the
    // node's children keep its own bound, and its point serves to branch on (an answer
    // taken from it is only a point). Its children still cover the node.
    const double value = m.objSense * o.objective;
    double bound = node.bound;
    const bool solved = nodeBound(node, o, bound);
    if (prunes(bound)) return;
    const int j = fractional(o.x);
    if (j < 0) {
      Node first{{}, o.x, bound}, second{{}, o.x, bound};
      if (branchOnSets(node.box, o.x, first.box, second.box)) {
        // The child to search first goes on top of the stack.
        if (!second.box.dead) open.push_back(std::move(second));
        if (!first.box.dead) open.push_back(std::move(first));
        return;
      }
      // A point that is no optimum and no better than the incumbent leaves the node
      // unsettled.
      if (!solved && prunes(value)) {
        incomplete = true;
        lostBound = std::min(lostBound, bound);
        return;
      }
      if (accept(o.x, value, o.infeas)) {
        // The node is settled when its bound closes on the whole point's own value
        // (the incumbent just taken), not the relaxation's: a relaxation ending at
        // 2.9e-10 near a whole point of value 0 with a bound of 0 is settled, with
        // no gap allowed as well as with one. Its Lagrangian bound holds up to the
        // value of the whole point taken on its rows (the relaxation's may lie below
        // both by what its rows' tolerance bought).
        bound = std::max(bound, std::min(nodeLeast, taken));
        if (lagrangian && solved && !closes(bound, taken)) bound = std::max(bound, std::min(boundAtTaken(node, o), taken));
        if (!solved) {
          incomplete = true;
          lostBound = std::min(lostBound, bound);
        } else if (!closes(bound, std::min(value, incumbent))) {
          gapBound = std::min(gapBound, bound);  // settled by a better incumbent, if one comes
        } else {
          leafBound = std::min(leafBound, bound);
        }
        // Whole-numbered columns and an objective that grows without end: the model
        // has no optimum, and no other node can change that (unless intervals bound the
        // objective: the point is then only a point).
        unbounded = o.status == QORDA_STATUS_UNBOUNDED && !gop::objectiveBoundedOverBox(m);
        if (!unbounded && std::has_single_bit(static_cast<unsigned>(++accepted)))
          rayAtIncumbent(solvedStatus(o.status));
        return;
      }
      splitRounded(node, o.x, bound, open);
      return;
    }
    Node down{node.box, o.x, bound}, upper{node.box, o.x, bound};
    down.box.up[j] = std::floor(o.x[j]);
    upper.box.lo[j] = std::ceil(o.x[j]);
    down.box.dead = !settleSets(m, down.box);
    upper.box.dead = !settleSets(m, upper.box);
    const bool upFirst = o.x[j] - std::floor(o.x[j]) >= 0.5;
    Node& first = upFirst ? upper : down;
    Node& second = upFirst ? down : upper;
    if (!second.box.dead) open.push_back(std::move(second));
    if (!first.box.dead) open.push_back(std::move(first));
  }
};

void storeMip(Model& m, const Search& s, int status, const std::vector<Node>& open) {
  Solution& sol = m.sol;
  sol.mipStatus = status;
  sol.mipNodes = s.nodes;
  sol.mipIters = s.iterations;
  sol.haveMip = !s.best.empty();
  double bound = std::min({s.best.empty() ? kInf : s.incumbent, s.lostBound, s.leafBound});
  for (const Node& n : open) bound = std::min(bound, n.bound);
  // Local solves of a model not proven convex bound nothing, nor does a node open
  // without a bound of its own (its relaxation never ended with one), nor any point of
  // a model shown unbounded: no bound is reported then.
  if (status == QORDA_STATUS_UNBOUNDED) bound = -kInf;
  sol.mipBound = s.proven && !s.tangentMissed && bound > -kInf ? m.objSense * bound : std::nan("");
  if (sol.haveMip) {
    sol.mx = s.best;
    sol.mipObjective = m.objSense * s.incumbent;
    rowSlacks(m, s.best, sol.mslack, sol.mipPrimalInfeas);
  }
  m.progress.status = status;
  m.progress.nodes = s.nodes;
  m.progress.iterations = s.iterations;
  if (s.proven && !s.tangentMissed) m.progress.bound = std::isnan(sol.mipBound) ? -m.objSense * kInf : sol.mipBound;
  if (sol.haveMip) m.progress.objective = sol.mipObjective;
}

// A ray's point as an integer model's solution too (its report reads that one): the
// point far along it, with no bound.
void storeIntegerRay(Model& m, const NlpOutcome& ray) {
  Solution& sol = m.sol;
  sol.mipStatus = ray.status;
  sol.haveMip = ray.x.size() == static_cast<size_t>(m.nVars);
  sol.mipBound = std::nan("");
  if (!sol.haveMip) return;
  sol.mx = ray.x;
  sol.mipObjective = ray.objective;
  rowSlacks(m, ray.x, sol.mslack, sol.mipPrimalInfeas);
  m.progress.objective = ray.objective;
}

}  // namespace

int solveMinlp(Model& m, bool proven, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (int rc = evaluable(m)) return rc;
  if (int rc = 0; solveAtRowScale(m, proven, rc, status, solveMinlp)) return rc;
  // A proven convex quadratic model is first tried by continuous solves in its own units
  // (its relaxation landing on whole values, or each of few whole points).
  // Columns of unlike sizes (1e-6 beside 1e4) and small rows are searched in units of
  // size 1, where each node's continuous solve is proven.
  if (int rc = 0; solveInColumnUnits(m, proven, rc, status, solveMinlp)) return rc;
  if (int rc = 0; solveOverFewWholePoints(m, proven, status, rc)) return rc;
  if (int rc = 0; solveAtObjectiveScale(m, proven, rc, status, solveMinlp)) return rc;
  auto rewritten = [&](Model& e, bool convex) {
    return modelLinear(e) ? solveLinearEpigraph(e, status) : solveMinlp(e, convex, status);
  };
  if (int rc = 0; solveEpigraph(m, startPoint(m, m.lower, m.upper), proven, rc, rewritten))
    return rc;
  clearSolution(m);
  if (int rc = 0; solveOverWholeForms(m, proven, status, rc)) return rc;
  // A direction of recession moving the integer columns by whole steps proves the model
  // unbounded before a search that would follow it node after node.
  std::vector<double> lo, up;
  columnBounds(m, lo, up);
  if (NlpOutcome ray; unboundedByRecession(m, lo, up, ray)) {
    storeLp(m, ray);
    storeIntegerRay(m, ray);
    status = ray.status;
    return ray.rc;
  }
  return searchMinlp(m, proven, status, solveLocal, false);
}

namespace {

// The search's first node: the model's bounds, opened or narrowed for its sets. None
// when they leave no point, or when rows leave the integer columns no whole values
// (3.5 = a sum of multiples of 3): the model is then infeasible, a proof that no search
// over local solves would give.
std::vector<Node> rootNodes(Model& m) {
  Node root;
  root.box.model = &m;
  columnBounds(m, root.box.lo, root.box.up);
  narrowToDomains(m, root.box.lo, root.box.up);
  openSetBox(m, root.box);
  root.x0 = startPoint(m, root.box.lo, root.box.up);
  root.bound = -kInf;
  std::vector<Node> open;
  if (settleSets(m, root.box) && !wholeValuesExcluded(m)) open.push_back(std::move(root));
  return open;
}

// A search that ended with no point of the model and no proof that it has none (its
// runs went off, diverging, or gave up as locally infeasible) searches again with the
// objective set aside, within the same node limit and deadline. A point found is the
// search's incumbent, unproven: it may start a ray along which the model runs off. A
// search for a point that ends with every node proven empty (by its linear rows, its
// sets, intervals over its rows or a single point) proves the model infeasible, and one
// whose nodes all settled, some only by a local solve, leaves it locally infeasible:
// the open nodes are dropped either way.
void searchPointOfRows(Model& m, Search& s, std::vector<Node>& open) {
  std::vector<double> point;
  {
    ObjectiveAside aside(m);
    Search f(m, false, s.relax);
    f.verdictsProven = s.verdictsProven;
    f.deadline = s.deadline;
    f.nodeLimit = s.nodeLimit;
    std::vector<Node> nodes = rootNodes(m);
    f.run(nodes);
    s.iterations += f.iterations;
    s.nodeStopped = s.nodeStopped || f.nodeStopped;
    s.interrupted = f.interrupted;
    // Every node of the search for a point settled, none with a point: the model has
    // none, proven when every node was proven empty, else as far as the local solves
    // tell (whatever the first search left open or unsettled).
    if (f.best.empty() && nodes.empty() && !f.incomplete && !f.interrupted) {
      open.clear();
      s.incomplete = false;
      s.unprovenInfeasible = f.unprovenInfeasible;
      return;
    }
    if (!f.interrupted) point = std::move(f.best);
  }
  double value = 0.0;
  if (point.empty() || !objectiveAt(m, point, value)) return;
  s.best = std::move(point);
  s.incumbent = m.objSense * value;
  s.incomplete = true;
  m.progress.best = value;
}

// Nodes of the search for a whole point before the search proper.
constexpr int kWholeRayPointNodes = 200;

// A whole flat ray from point (a point of the model, its integer columns whole), its
// direction checked from the point or else from the model's start: far out (the search
// for a point with the objective set aside may end at columns of 1e7, squares of 1e17)
// the objective's own rounding hides its fall. x gets a point far along it.
bool wholeRayFrom(const Model& m, const std::vector<double>& point, std::vector<double>& x, double& value) {
  std::vector<double> d;
  wholeFlatDirection(m, point, d);
  if (d.empty()) wholeFlatDirection(m, startPoint(m, m.lower, m.upper), d);
  return !d.empty() && farAlongRay(m, point, d, x, value);
}

// A proven convex quadratic integer model that falls without end along a flat ray
// moving its integer columns by whole steps is unbounded as soon as it has a whole
// point: one is sought nearest the start (within the search's node limit and deadline;
// the first whole point found ends it) before the search, whose relaxations would each
// run off along the ray. The
// search's incumbent is then a point far along the ray. False when no such ray falls or
// no point is found; root then tells whether a flat ray falls from the model's start
// (whole or not).
bool unboundedAlongWholeRay(Model& m, Search& s, FlatRay& root) {
  root = FlatRay::kUnknown;
  if (!s.proven || m.convexity != 1) return false;
  std::vector<double> d, x;
  double value = 0.0;
  root = wholeFlatDirection(m, startPoint(m, m.lower, m.upper), d);
  if (d.empty()) return false;
  std::vector<double> point;
  {
    ObjectiveNear near(m, startPoint(m, m.lower, m.upper));
    if (!near.ok()) return false;
    Search f(m, false, s.relax);
    f.verdictsProven = s.verdictsProven;
    f.deadline = s.deadline;
    f.nodeLimit = std::min(s.nodeLimit, kWholeRayPointNodes);
    f.firstPoint = true;
    std::vector<Node> nodes = rootNodes(m);
    f.run(nodes);
    s.iterations += f.iterations;
    s.nodes += f.nodes;
    if (f.interrupted || f.best.empty()) return false;
    point = std::move(f.best);
  }
  if (!farAlongRay(m, point, d, x, value)) return false;
  s.unbounded = true;
  s.best = std::move(x);
  s.incumbent = m.objSense * value;
  return true;
}

// An objective far below size 1 at x0 (its derivatives there) is solved at size 1: the
// runs scale it by one power of 2 while scaled lives; its size is returned (1 when
// nothing is scaled, or the caller scales the objective itself).
double holdSmallObjective(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                          const std::vector<double>& x0, std::optional<ObjectiveScaled>& scaled) {
  if (paramDouble(m, kParObjectiveScale, 0.0) > 0.0) return 1.0;
  const double size = searchObjectiveSize(m, lo, up, x0);
  if (size < 1.0) scaled.emplace(m, 1.0 / size);
  return scaled ? size : 1.0;
}

// A search's scale is read at its root and held for the whole search (a scale read anew
// at each node would follow a node's own flatness: under MIN 1 / X a node X >= 41355
// scaled so went on to 1.5e9), and its absolute gap is taken of the objective's size.
// MIN = 1E-12 * (X - LOG(X)) + 1E-12 * (Y - 2.6)^2 with Y whole ended at X = 102,
// Y = 17, where its root run's gradient of 1e-12 passed for 0, and a gap of 1e-8
// closed any node.
void scaleForSearch(Model& m, Search& s, const std::vector<Node>& open, std::optional<ObjectiveScaled>& scaled) {
  if (open.empty()) return;
  s.absGap *= holdSmallObjective(m, open.front().box.lo, open.front().box.up, open.front().x0, scaled);
}

}  // namespace

int searchMinlp(Model& m, bool proven, int& status, const NodeSolve& relax, bool verdictsProven) {
  Search s(m, proven, relax);
  s.verdictsProven = verdictsProven;
  std::vector<Node> open = rootNodes(m);
  std::optional<ObjectiveScaled> scaled;
  scaleForSearch(m, s, open, scaled);
  FlatRay root = FlatRay::kUnknown;
  if (unboundedAlongWholeRay(m, s, root)) {
    open.clear();
  } else if (root == FlatRay::kFound && !open.empty()) {
    // The relaxation falls without end along a flat ray: no node's run ends at a bound
    // (each would run off along the ray to its iteration cap), and without a whole
    // point on a ray of whole steps nothing is proven. A point of the rows is sought
    // instead, with no bound.
    open.clear();
    s.incomplete = true;
    s.lostBound = -kInf;
  } else {
    s.run(open);
  }
  s.lostBound = std::min(s.lostBound, s.gapBound);
  if (s.gapBound < kInf && !s.prunes(s.gapBound)) s.incomplete = true;
  const bool searched = open.empty() && !s.incomplete && !s.interrupted;
  if (s.best.empty() && !s.unbounded && !s.interrupted && !s.outOfIterations &&
      !(searched && !s.unprovenInfeasible) && paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) == 0)
    searchPointOfRows(m, s, open);
  // An incumbent far out, or the start point when none was found, may start a ray along
  // which the model runs off (its integer columns moving by whole steps).
  std::vector<double> rayPoint;
  double rayValue = 0.0;
  const bool found = !s.best.empty();
  if (!s.unbounded && !s.interrupted &&
      rayFrom(m, found ? s.best : startPoint(m, m.lower, m.upper), found,
              open.empty() && !s.incomplete, found ? m.objSense * s.incumbent : 0.0, rayPoint, rayValue)) {
    s.unbounded = true;
    s.best = std::move(rayPoint);
    s.incumbent = m.objSense * rayValue;
  }
  // A proven convex quadratic model falls without end along a flat ray through whole
  // points from its incumbent when one exists: MIN = (X - Y)^2 - 1e-6 X over integers
  // has no optimum, whatever the search settled.
  if (proven && m.convexity == 1 && found && !s.unbounded && !s.interrupted &&
      wholeRayFrom(m, s.best, rayPoint, rayValue)) {
    s.unbounded = true;
    s.best = std::move(rayPoint);
    s.incumbent = m.objSense * rayValue;
  }
  const bool complete = open.empty() && !s.incomplete && !s.interrupted;
  // An answer the search does not prove is at least the optimum of its own whole point.
  if (!s.unbounded && !s.interrupted && !(complete && proven && !s.tangentMissed)) s.polishBest();
  if (s.unbounded)
    status = QORDA_STATUS_UNBOUNDED;
  else if (!s.best.empty())
    status = !complete ? QORDA_STATUS_FEASIBLE
                       : (proven && !s.tangentMissed ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_LOCAL_OPT);
  else if (complete)
    status = !s.unprovenInfeasible ? QORDA_STATUS_INFEASIBLE : QORDA_STATUS_LOCAL_INFEAS;
  else
    status = QORDA_STATUS_UNKNOWN2;
  if (paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0 && s.best.empty() && complete)
    status = QORDA_STATUS_CUTOFF;
  storeMip(m, s, status, open);
  // A claim stands at its point held on its rows and within 1e-7 of its bound; else its
  // point is kept, unproven, and the caller says why.
  if (status == QORDA_STATUS_OPTIMAL && !wholeClaimStands(m, s.absGap, s.relGap))
    status = m.sol.mipStatus = m.progress.status = QORDA_STATUS_FEASIBLE;
  if (s.interrupted) return QORDA_ERR_INTERRUPTED;
  if (s.outOfIterations) return QORDA_ERR_ITERATION_LIMIT;
  if (s.unbounded) return QORDA_OK;
  if (s.nodeStopped) {
    m.env->stepLimit = s.nodeLimit;
    m.env->stepNodes = 0;
    m.env->ownRunCap = 0;
    return QORDA_ERR_STEP_LIMIT;
  }
  return withOwnCap(m, status, s.incomplete && !open.empty() ? QORDA_ERR_TIME_LIMIT : QORDA_OK);
}

bool needsBranching(const Model& m) {
  return integerCount(m) > 0 || hasSetsOrSemicontinuous(m);
}

namespace {

// The reduced costs of the columns held at the incumbent, whole ones and those their
// rows pinned (read as numbers in the copy that solved it, which gives them none): the
// Lagrangian's slope along each, its objective's and rows' gradients at the incumbent
// weighted by the rows' duals, as the local solve gives a fixed column's.
void pinnedReducedCosts(const Model& m, const Model& held, NlpOutcome& o) {
  const auto n = static_cast<std::size_t>(m.nVars);
  if (o.d.size() != n || o.y.size() != static_cast<std::size_t>(m.nCons)) return;
  std::vector<char> pinned(n, 0);
  bool any = false;
  for (std::size_t j = 0; j < n; ++j) pinned[j] = held.lower[j] == held.upper[j], any = any || pinned[j];
  if (!any) return;
  std::vector<double> slope(n, 0.0), g;
  if (!denseListGradient(m, -1, m.sol.mx, g) || g.size() != n) return;
  for (std::size_t j = 0; j < n; ++j) slope[j] = g[j];
  for (int i = 0; i < m.nCons; ++i) {
    const double y = o.y[static_cast<std::size_t>(i)];
    if (y == 0.0) continue;
    if (!denseListGradient(m, i, m.sol.mx, g) || g.size() != n) return;
    for (std::size_t j = 0; j < n; ++j) slope[j] -= y * g[j];
  }
  for (std::size_t j = 0; j < n; ++j)
    if (pinned[j]) o.d[j] = slope[j];
}

// Of the rows setRowsAsideAtHeldPoint set aside in held, only those stay aside that read
// held columns alone or pin their one other column (X <= 1E-7 * Z with X >= 0 at Z = 0):
// a row that only bounds a column on one side (X + Y + Z <= 4.5 at X = 1, Y = 0) stays a
// row, its dual the price the user asked of it, and the column keeps its own bounds.
// False when no row stays aside.
bool keepOnlyPinningRows(const Model& m, Model& held) {
  const auto n = static_cast<std::size_t>(m.nVars);
  std::vector<char> fixedNow(n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    fixedNow[j] = held.lower[j] == held.upper[j];
    if (!fixedNow[j]) held.lower[j] = m.lower[j], held.upper[j] = m.upper[j];
  }
  bool any = false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(m.nCons); ++i) {
    if (held.rowType[i] == m.rowType[i]) continue;
    const RowParts& r = m.rows[i];
    const bool pinning = std::all_of(r.cols.begin(), r.cols.end(), [&](int j) { return fixedNow[static_cast<std::size_t>(j)] != 0; });
    if (pinning) any = true;
    else held.rowType[i] = m.rowType[i];
  }
  return any;
}

}  // namespace

int solveFixedNlp(Model& m) {
  if (!m.sol.haveMip) return QORDA_ERR_NO_SOLUTION;
  if (m.sol.haveMipDuals) return QORDA_OK;
  // The new columns of a rewritten model take their terms' values at the incumbent.
  if (int rc = 0; solveEpigraph(m, m.sol.mx, false, rc, [&m](Model& e, bool) {
        e.sol.mx.insert(e.sol.mx.end(), e.start.begin() + m.nVars, e.start.end());
        return solveFixedNlp(e);
      }))
    return rc;
  // Rows that the held integer columns turn into constants or into a continuous
  // column's bounds are set aside (minlp_held_rows.h): kept, a row X <= 1E-7 * Z at
  // Z = 0 beside X >= 0 took a multiplier of 3.7e21, which the report printed as X's
  // reduced cost. Set aside, X's slope there is its bound's multiplier.
  Model held = solvableCopy(m);
  std::vector<double> start = m.sol.mx;
  std::vector<int> cols;
  const auto holdWhole = [&] {
    held.lower = m.lower, held.upper = m.upper;
    for (int j : cols) held.lower[j] = held.upper[j] = m.sol.mx[j];
  };
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) cols.push_back(j);
  holdWhole();
  // Only a point whose rows do read its whole columns is solved as such a copy, its
  // columns sized by the bounds those rows give them.
  const bool aside = rowsLinear(m) && !hasSetsOrSemicontinuous(m) && setRowsAsideAtHeldPoint(m, held, cols);
  const Model sized = aside ? held : Model{};
  if (!aside || !keepOnlyPinningRows(m, held)) holdWhole();
  const bool pinning = aside && held.rowType != m.rowType;
  // Held so, a quadratic model's continuous columns are solved in units of their bounds
  // (minlp_held_copy.h): a weight in [5e-9, 1e-7] kept a barrier multiplier of 3e-3 at
  // its solve's end, printed as its reduced cost where its slope is 1e-8.
  Model inUnits;
  std::vector<double> units;
  const bool scaledCopy = pinning && modelQuadratic(m) && convexWithHeldColumns(held, inUnits, units, &sized);
  if (scaledCopy) {
    held.lower = inUnits.lower, held.upper = inUnits.upper;
    for (std::size_t j = 0; j < units.size() && j < start.size(); ++j) start[j] /= units[j];
  }
  Model& solved = scaledCopy ? inUnits : pinning ? held : m;
  NlpOutcome o;
  {
    // At the search's scale: unscaled, the bound multipliers of an objective of 1e-12
    // were the barrier's own 1e-12, as large as the objective's slopes.
    // A copy's run reports through the model's callbacks and counts in its progress.
    std::optional<Relay> relay;
    if (&solved != &m) relay.emplace(m, solved);
    std::optional<ObjectiveScaled> scaled;
    holdSmallObjective(solved, held.lower, held.upper, start, scaled);
    solveLocal(solved, held.lower, held.upper, start, false, o);
    if (&solved != &m) m.progress = solved.progress;
  }
  // The caller's last progress line shows the search's figures even where the run had
  // nothing to iterate (every column held).
  if (m.cb.progress && m.cb.progress(m.self, QORDA_LOC_MIP, m.cb.progressData) != 0) return QORDA_ERR_INTERRUPTED;
  if (!solvedStatus(o.status)) return QORDA_ERR_NO_SOLUTION;
  for (std::size_t j = 0; j < units.size() && j < o.d.size(); ++j) o.d[j] /= units[j];
  if (scaledCopy) pinnedReducedCosts(m, held, o);
  m.sol.my = o.y;
  m.sol.md = o.d;
  m.sol.haveMipDuals = true;
  return QORDA_OK;
}

}  // namespace qorda

