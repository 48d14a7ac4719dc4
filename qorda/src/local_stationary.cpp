// The first-order test of a general nonlinear model's local optimum in the model's own
// units (see local_stationary.h), and the scaled runs from a point that fails it. The
// local solver stops on absolute tests of the Lagrangian's slope: an objective of
// 1e-18 over columns of 1e-5 passes them anywhere, so its claim is measured again
// against the objective's own size at the point.
#include "local_stationary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "eval.h"

namespace qorda {
namespace {

// The share of the objective's size that the gain of moving a column by its size (or a
// row's dual times its slack) may reach at a local optimum.
constexpr double kStationaryShare = 1e-6;
// Runs from the point, each from the last one's, while they lower it; and the
// iterations each may take.
constexpr int kSettleRuns = 4;
constexpr int kSettleIterations = 300;
// The violation of a row a run's point may show beside o's (a lower point bought by a
// row broken within the local solver's tolerance of 1e-6 is none), and the share of a
// small row's own size.
constexpr double kRowTolerance = 1e-9;
constexpr double kOwnShare = 1e-7;

// The Lagrangian at a point (minimisation sense): its gradient, its Hessian's entries
// (lower triangle, a pair possibly more than once), the objective's value, and the
// largest of the inequalities' duals times their slacks (rows the point keeps inside).
struct Lagrangian {
  std::vector<double> grad;
  std::vector<HessEntry> hess;
  double value = 0.0, gap = 0.0;
};

// Adds weight times the list's gradient and Hessian at x into l; value gets the list's
// value. False when the list cannot be read there or a derivative is not finite.
bool addList(const Model& m, int begin, int length, const std::vector<double>& x, double weight, Lagrangian& l,
             double& value) {
  Tape tape;
  if (length <= 0 || tape.record(m.code.data() + begin, length, m.numbers, x.data(), userOf(m), true) != 0)
    return false;
  value = tape.value();
  tape.gradient(weight, l.grad.data());
  const std::size_t first = l.hess.size();
  tape.hessianEntries(weight, l.hess);
  for (std::size_t k = first; k < l.hess.size(); ++k)
    if (!std::isfinite(l.hess[k].value)) return false;
  return std::isfinite(value);
}

// The Lagrangian of x and the duals y (signs as for the LP); a dual of the wrong sign
// for its row is left out (the rows' slopes then have to balance without it). False
// when a list cannot be read.
bool lagrangianAt(const Model& m, const std::vector<double>& x, const std::vector<double>& y, Lagrangian& l) {
  l.grad.assign(static_cast<std::size_t>(m.nVars), 0.0);
  if (!addList(m, m.objBegin, m.objLength, x, m.objSense, l, l.value)) return false;
  for (int i = 0; i < m.nCons && static_cast<std::size_t>(i) < y.size(); ++i) {
    const char t = m.rowType[i];
    const double dual = -m.objSense * y[static_cast<std::size_t>(i)];
    if (t == 'N' || dual == 0.0 || (t == 'L' && dual < 0.0) || (t == 'G' && dual > 0.0)) continue;
    double v = 0.0;
    if (!addList(m, m.rowBegin[i], m.rowLength[i], x, dual, l, v)) return false;
    // A row's slack left unpriced; its breach is the rows' checks' to judge.
    const bool slack = (t == 'L' && v < 0.0) || (t == 'G' && v > 0.0);
    if (slack) l.gap = std::max(l.gap, std::fabs(dual * v));
  }
  return std::all_of(l.grad.begin(), l.grad.end(), [](double g) { return std::isfinite(g); });
}

// Per column its size in the model's data at x: its value, or its unit where that is
// larger (the least side over coefficient of a linear row it enters, else the nearer
// finite bound off 0, else 1: nothing in the model measures it). A column at 1.8e-5
// under a bound of 3 stands at 0 in the model's units; under a budget of 1e-4 it is a
// size of its own.
std::vector<double> unitSizes(const Model& m, const std::vector<double>& x) {
  std::vector<double> unit(x.size(), kInf);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    const double side = std::fabs(rhsOf(m, i));
    if (!r.linear() || m.rowType[i] == 'N' || !(side > 0.0) || !std::isfinite(side)) continue;
    for (std::size_t k = 0; k < r.cols.size(); ++k)
      if (r.coefs[k] != 0.0 && r.cols[k] >= 0 && static_cast<std::size_t>(r.cols[k]) < unit.size())
        unit[static_cast<std::size_t>(r.cols[k])] =
            std::min(unit[static_cast<std::size_t>(r.cols[k])], side / std::fabs(r.coefs[k]));
  }
  std::vector<double> size(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    double u = unit[j];
    for (const double b : {m.lower[j], m.upper[j]})
      if (u == kInf && b != 0.0 && std::fabs(b) < kInf) u = std::fabs(b);
    size[j] = std::max(std::fabs(x[j]), std::isfinite(u) ? u : 1.0);
  }
  return size;
}

// The objective's size at x: its value, or its second-order size over the columns'
// sizes s (sum |H_jk| s_j s_k), whichever is larger.
double objectiveSize(const Lagrangian& l, const std::vector<double>& s) {
  double second = 0.0;
  for (const HessEntry& e : l.hess) {
    const double t = std::fabs(e.value) * s[static_cast<std::size_t>(e.row)] * s[static_cast<std::size_t>(e.col)];
    second += e.row == e.col ? t : 2.0 * t;
  }
  return std::max(std::fabs(l.value), second);
}

// The largest gain a column's slope promises: the slope times the way the column can
// move downhill, its size or less to its bound.
double largestGain(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   const std::vector<double>& x, const std::vector<double>& s, const Lagrangian& l) {
  double gain = 0.0;
  for (std::size_t j = 0; j < x.size(); ++j) {
    const double r = l.grad[j], size = s[j];
    if (r == 0.0 || size == 0.0 || !(lo[j] < up[j]) || isIntegerType(m.varType[j])) continue;
    const double room = r > 0.0 ? x[j] - lo[j] : up[j] - x[j];
    gain = std::max(gain, std::fabs(r) * std::clamp(room, 0.0, size));
  }
  return gain;
}

// The columns' own sizes at x: their values' magnitudes.
std::vector<double> ownSizes(const std::vector<double>& x) {
  std::vector<double> s(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) s[j] = std::fabs(x[j]);
  return s;
}

// The objective's size at x over the columns' own sizes (or, with units, their sizes in
// the model's data), 0 when the lists cannot be read.
double sizeAt(const Model& m, const std::vector<double>& x, const std::vector<double>& y, bool units) {
  Lagrangian l;
  return lagrangianAt(m, x, y, l) ? objectiveSize(l, units ? unitSizes(m, x) : ownSizes(x)) : 0.0;
}

// The largest violation of a row at x, as the rows are written.
double violationAt(const Model& m, const std::vector<double>& x) {
  std::vector<double> slack;
  double violation = 0.0;
  rowSlacks(m, x, slack, violation);
  return violation;
}

// Whether a run's point may stand for o's: it holds the rows as o's does (or within the
// local solver's tolerance), small rows in their own size, and lies no higher.
bool replaces(const Model& m, const NlpOutcome& run, const NlpOutcome& o) {
  return run.feasible && run.rc == QORDA_OK && run.x.size() == o.x.size() && std::isfinite(run.objective) &&
         violationAt(m, run.x) <= std::max(kRowTolerance, violationAt(m, o.x)) &&
         rowsHoldInOwnSize(m, run.x, kOwnShare) && m.objSense * run.objective <= m.objSense * o.objective;
}

// Runs from o's point, columns scaled at it and the objective at a size of 1; true when
// one ends at a point that passes stationaryInOwnSize (o then holds it). Else o holds
// the lowest point they reached; ran tells whether one ended solved with a point.
bool settledByScaledRuns(Model& m, const std::vector<double>& lo, const std::vector<double>& up, bool proven,
                         NlpOutcome& o, bool& ran) {
  ran = false;
  const ParamMap saved = m.params;
  const int capRuns = m.progress.ownCapRuns;
  m.params[kParColumnsAtStart] = ParamValue{false, 0, 2.0};
  if (paramInt(m, kParRunIterationCap, kRunIterationCap) > kSettleIterations)
    m.params[kParRunIterationCap] = ParamValue{true, kSettleIterations, 0.0};
  bool settled = false;
  for (int run = 0; run < kSettleRuns && !settled; ++run) {
    const double size = sizeAt(m, o.x, o.y, false);
    if (!(size > 0.0) || !std::isfinite(1.0 / size)) break;
    m.params[kParObjectiveScale] = ParamValue{false, 0, 1.0 / size};
    NlpOutcome again;
    solveLocal(m, lo, up, o.x, proven, again);
    again.iterations += o.iterations;
    if (again.rc == QORDA_ERR_INTERRUPTED) break;
    ran = ran || (again.rc == QORDA_OK && again.feasible && solvedStatus(again.status));
    if (!replaces(m, again, o)) break;
    settled = solvedStatus(again.status) && stationaryInOwnSize(m, lo, up, again.x, again.y);
    const bool lower = m.objSense * again.objective < m.objSense * o.objective;
    if (!settled && !lower) break;
    o = std::move(again);
  }
  m.params = saved;
  m.progress.ownCapRuns = capRuns;  // the runs' own cap ends no answer: the claim does
  return settled;
}

}  // namespace

bool stationaryInOwnSize(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                         const std::vector<double>& x, const std::vector<double>& y) {
  const auto n = static_cast<std::size_t>(m.nVars);
  if (x.size() != n || lo.size() != n || up.size() != n) return true;
  Lagrangian l;
  if (!lagrangianAt(m, x, y, l)) return true;
  const std::vector<double> s = ownSizes(x);
  const double size = objectiveSize(l, s);
  return largestGain(m, lo, up, x, s, l) <= kStationaryShare * size && l.gap <= kStationaryShare * size;
}

bool localClaimLeftOpen(Model& m, const std::vector<double>& lo, const std::vector<double>& up, bool proven,
                        NlpOutcome& o) {
  // A point of a model not proven convex that the local solver left unsettled gets the
  // same runs (a product of powers at 1e45 ended "Feasible" at 1e37 with no word of why).
  const bool unsettled = o.status == QORDA_STATUS_FEASIBLE && !proven;
  if ((o.status != QORDA_STATUS_LOCAL_OPT && !unsettled) || !o.feasible || o.rc != QORDA_OK ||
      o.x.size() != static_cast<std::size_t>(m.nVars) || integerCount(m) > 0 ||
      (m.convexity == 1 && modelQuadratic(m)) || stationaryInOwnSize(m, lo, up, o.x, o.y))
    return false;
  NlpOutcome point = o;
  bool ran = false;
  if (settledByScaledRuns(m, lo, up, proven, point, ran)) {
    point.status = QORDA_STATUS_LOCAL_OPT;
    o = std::move(point);
    return false;
  }
  // Runs that found nothing lower by that share of the objective's size in the model's
  // units leave the claim standing: X^3 + Y^2 stopped at X = 1.8e-5 with a slope of
  // 1e-9 beside its bound of 3, at its stationary point 0 as the local solver meets it.
  // A proven convex model's claim needs a run that ended solved too: a sum of
  // logarithms without a maximum ran off from its point, nothing lower found.
  const double gained = m.objSense * (o.objective - point.objective);
  if (!unsettled && (ran || !proven) && !(gained > kStationaryShare * sizeAt(m, o.x, o.y, true))) return false;
  const int iterations = point.iterations;
  if (replaces(m, point, o)) o = std::move(point);
  o.iterations = iterations;
  o.status = QORDA_STATUS_FEASIBLE;
  return true;
}

}  // namespace qorda
