// Integer semidefinite models: the branch and bound of the nonlinear search over
// semidefinite relaxations. A node's relaxation that ends without an answer in its
// narrowed box is retried over the model's own bounds of its continuous columns; a
// relaxation proven unbounded settles the model as unbounded only on a proof: a ray
// that moves no integer column from a point with them held (settleUnbounded), or a ray
// that moves the integer columns by whole steps from any whole point of the model (one
// the data's signs prove is known before the first node; once a relaxation runs off
// beside it, nodes are solved for points of their rows alone). A
// node open on a side of an integer column whose relaxation ends without an answer
// inside the box of another that ended so is given up (running off along a curve).
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdio>
#include <cstdlib>

#include "minlp_stop.h"
#include "nlp.h"
#include "objective_aside.h"
#include "sdp.h"
#include "sdp_budget.h"
#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_repair.h"
#include "sdp_idle.h"
#include "sdp_pool.h"
#include "sdp_ray.h"
#include "sdp_ray_cone.h"
#include "sdp_ray_steps.h"
#include "sdp_search_fallback.h"
#include "sdp_search_line.h"
#include "sdp_whole_claim.h"
#include "sdp_sizes.h"
#include "sdp_whole_audit.h"
#include "sdp_whole_face.h"
#include "sdp_whole_miss.h"
#include "sdp_whole_enum.h"
#include "sdp_whole_relaxation.h"

namespace qorda {
namespace {

// How far a direction may miss a row's rate of its sign or a matrix's cone, relative to
// the sizes of the terms (the solver's answers hold to about 1e-8 of theirs).
constexpr double kRayRate = 1e-7;
// A direction bent round a curved boundary of a matrix misses the cone by about the
// square of its fall: the miss must lie well below that.
constexpr double kRayBend = 1e-3;
// Multiples tried to bring the integer columns' steps to whole numbers (1 : 2 : 3 ...).
constexpr int kMostSteps = 12;
// A direction's part within this share of its largest is taken for rounding about 0
// when a run over directions ends without a proof (checked again by rayHolds).
constexpr double kFlat = 1e-4;

// Every row's constant and the objective's set to 0 while it lives: the model's rows
// then read a direction, and the relaxation over a box of signs is the search for a ray.
class Homogeneous {
 public:
  explicit Homogeneous(Model& m) : m_(m), objective_(m.objective.constant) {
    rows_.reserve(m.rows.size());
    for (RowParts& r : m.rows) {
      rows_.push_back(r.constant);
      r.constant = 0.0;
    }
    m.objective.constant = 0.0;
  }
  ~Homogeneous() {
    for (size_t i = 0; i < rows_.size() && i < m_.rows.size(); ++i) m_.rows[i].constant = rows_[i];
    m_.objective.constant = objective_;
  }
  Homogeneous(const Homogeneous&) = delete;
  Homogeneous& operator=(const Homogeneous&) = delete;

 private:
  Model& m_;
  std::vector<double> rows_;
  double objective_;
};

double largestOf(const std::vector<double>& v) {
  double most = 0.0;
  for (double a : v) most = std::max(most, std::fabs(a));
  return most;
}

// The relaxation over a box of directions: each column without a finite lower bound
// may fall to -reach, without a finite upper bound rise to reach, else it stays on its
// bound's side; held columns (lo == up in held) at their given step. An optimum of
// negative cost is a candidate ray.
bool directionRun(Model& m, const std::vector<double>* held, double reach, std::vector<double>& d,
                  bool unproven = false) {
  std::vector<double> lo(m.nVars), up(m.nVars);
  for (int j = 0; j < m.nVars; ++j) {
    lo[j] = isInf(m.lower[j]) ? -reach : 0.0;
    up[j] = isInf(m.upper[j]) ? reach : 0.0;
    if (held && isIntegerType(m.varType[j])) lo[j] = up[j] = (*held)[j];
  }
  NlpOutcome o;
  {
    Homogeneous h(m);
    solveSdpRelaxation(m, lo, up, o);
  }
  const bool proven = o.rc == QORDA_OK && o.status == QORDA_STATUS_OPTIMAL;
  // Its point need not hold the direction box's rows: the ray test checks what is made
  // of it.
  const bool candidate =
      unproven && (o.rc == QORDA_ERR_NUMERIC || o.rc == QORDA_ERR_ITERATION_LIMIT);
  if (!(proven || candidate) || o.x.size() != static_cast<size_t>(m.nVars) ||
      !(m.objSense * o.objective < 0.0))
    return false;
  d = std::move(o.x);
  return true;
}

// A quadratic term that reads a moving column: the ray must leave every quadratic part
// where it is.
bool movesQuadratic(const RowParts& r, const std::vector<double>& d) {
  for (const QTerm& q : r.quad)
    if (d[q.a] != 0.0 || d[q.b] != 0.0) return true;
  return false;
}

// The linear part's rate along d and the size of its terms.
void rateOf(const RowParts& r, const std::vector<double>& d, double& rate, double& size) {
  rate = size = 0.0;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    rate += r.coefs[k] * d[r.cols[k]];
    size += std::fabs(r.coefs[k] * d[r.cols[k]]);
  }
}

// Whether d is a ray of the model: the objective falls along it (minimising sense),
// every row keeps its rate of its sign (0 for equalities), no finite bound is crossed,
// no quadratic part moves, every matrix stays in its cone (within the bend test), each
// entry of its own diagonals' size (rayConeMiss).
bool rayHolds(const Model& m, const std::vector<double>& d) {
  const double size = largestOf(d);
  if (!(size > 0.0) || !std::isfinite(size)) return false;
  for (int j = 0; j < m.nVars; ++j)
    if ((!isInf(m.lower[j]) && d[j] < 0.0) || (!isInf(m.upper[j]) && d[j] > 0.0)) return false;
  if (movesQuadratic(m.objective, d)) return false;
  double fall = 0.0, terms = 0.0;
  rateOf(m.objective, d, fall, terms);
  fall *= m.objSense;
  double costSize = 0.0;
  for (double c : m.objective.coefs) costSize = std::max(costSize, std::fabs(c));
  if (!(fall < -kRayRate * terms) || !(costSize > 0.0)) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    const char t = m.rowType[i];
    if (t == 'N' || posdRowOf(m, i)) continue;
    if (r.nonlinear || movesQuadratic(r, d)) return false;
    double rate = 0.0, scale = 0.0;
    rateOf(r, d, rate, scale);
    const double slack = kRayRate * scale;
    if ((t == 'L' || t == 'E') && rate > slack) return false;
    if ((t == 'G' || t == 'E') && rate < -slack) return false;
  }
  const double drop = -fall / (costSize * size);
  return rayKeepsCones(m, d, std::min(kRayRate, kRayBend * drop * drop));
}

// A ray that moves a column and the columns equality rows of two tie to it
// (pairedDirections), checked by rayHolds in each row's own units.
bool pairedRay(const Model& m, std::vector<double>& step) {
  for (std::vector<double>& d : pairedDirections(m))
    if (rayHolds(m, d)) {
      step = std::move(d);
      return true;
    }
  return false;
}

// The integer columns' parts of d brought to whole numbers w: the multiple k of
// d / their largest (k up to kMostSteps) nearest to whole numbers. An interior point
// solver answers the centre of a face of directions (X and Y at 0.49996 and 0.50004
// where X + Y is what runs off), so the rounding is only a candidate: the run with
// the steps held checks it. False when no multiple is within a quarter of whole.
bool wholeSteps(const Model& m, const std::vector<double>& d, double largest, std::vector<double>& w) {
  double best = 0.25;
  for (int k = 1; k <= kMostSteps; ++k) {
    std::vector<double> v(m.nVars, 0.0);
    double miss = 0.0;
    for (int j = 0; j < m.nVars; ++j) {
      if (!isIntegerType(m.varType[j])) continue;
      const double r = k * d[j] / largest;
      v[j] = std::round(r);
      miss = std::max(miss, std::fabs(r - v[j]));
    }
    if (miss < best) {
      best = miss;
      w = std::move(v);
    }
    if (best <= kRayRate * k) break;
  }
  return !w.empty();
}

// The candidates for the integer columns' whole steps of a ray whose direction is d:
// none moving where d moves no integer column; else d's parts rounded (wholeSteps),
// d's proportions as fractions (rationalSteps), the directions of the integer columns
// its rows leave free (freeWholeSteps), then each integer column that d moves,
// alone by a step of 1 in d's sense, the largest first (at most kMostSteps of them).
std::vector<std::vector<double>> stepCandidates(const Model& m, const std::vector<double>& d) {
  double integers = 0.0;
  std::vector<int> moved;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    integers = std::max(integers, std::fabs(d[j]));
    moved.push_back(j);
  }
  std::vector<std::vector<double>> out;
  if (!(integers > kRayRate * largestOf(d))) {
    out.assign(1, std::vector<double>(m.nVars, 0.0));
    return out;
  }
  std::vector<double> w, fraction;
  if (wholeSteps(m, d, integers, w)) out.push_back(w);
  // Proportions of long whole steps (211 : 137), read as fractions.
  if (rationalSteps(m, d, fraction) && fraction != w) out.push_back(std::move(fraction));
  for (std::vector<double>& free : freeWholeSteps(m, d))
    if (std::find(out.begin(), out.end(), free) == out.end()) out.push_back(std::move(free));
  std::erase_if(moved, [&](int j) { return !(std::fabs(d[j]) > 1e-3 * integers); });
  std::sort(moved.begin(), moved.end(),
            [&](int a, int b) { return std::fabs(d[a]) > std::fabs(d[b]); });
  if (moved.size() > static_cast<size_t>(kMostSteps)) moved.resize(kMostSteps);
  for (int j : moved) {
    std::vector<double> unit(m.nVars, 0.0);
    unit[j] = d[j] > 0.0 ? 1.0 : -1.0;
    if (unit != w) out.push_back(std::move(unit));
  }
  return out;
}

// The ray whose integer columns move by the whole steps w, if the model has one: the
// relaxation over directions with those steps held (in the scale of the largest) and
// the continuous columns within reach; its direction, in the scale of the whole
// steps and checked by rayHolds, becomes step.
bool rayWithSteps(Model& m, const std::vector<double>& w, double reach, std::vector<double>& step) {
  const double most = std::max(1.0, largestOf(w));
  std::vector<double> held(m.nVars, 0.0), d;
  for (int j = 0; j < m.nVars; ++j) held[j] = w[j] / most;
  if (!directionRun(m, &held, reach, d)) return false;
  // The solver's rounding about a column's finite bound or about 0 dropped.
  const double tiny = 1e-9 * largestOf(d);
  for (int j = 0; j < m.nVars; ++j) {
    if (isIntegerType(m.varType[j])) {
      d[j] = w[j];
      continue;
    }
    if (std::fabs(d[j]) <= tiny) d[j] = 0.0;
    if (!isInf(m.lower[j])) d[j] = std::max(d[j], 0.0);
    if (!isInf(m.upper[j])) d[j] = std::min(d[j], 0.0);
    d[j] *= most;
  }
  if (!rayHolds(m, d)) return false;
  step = std::move(d);
  return true;
}

// Each equality row whose columns but one are settled (integer columns, or set by an
// earlier row) sets that one exactly where the value lies within [lo, up]: at a point
// (withConstant) the row's value, along a direction (without its constant) its step.
void settleSingleOpenColumns(const Model& m, bool withConstant, const std::vector<double>& lo,
                             const std::vector<double>& up, std::vector<double>& x) {
  std::vector<char> settled(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) settled[j] = isIntegerType(m.varType[j]);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < m.nCons; ++i) {
      const RowParts& r = m.rows[i];
      if (m.rowType[i] != 'E' || r.nonlinear || !r.quad.empty() || posdRowOf(m, i)) continue;
      int open = -1, count = 0;
      double rest = withConstant ? r.constant : 0.0, coef = 0.0;
      for (size_t k = 0; k < r.cols.size(); ++k) {
        const int j = r.cols[k];
        if (settled[j]) {
          rest += r.coefs[k] * x[j];
        } else if (r.coefs[k] != 0.0) {
          if (open != j) ++count;
          open = j;
          coef += r.coefs[k];
        }
      }
      if (count != 1 || coef == 0.0) continue;
      const double v = -rest / coef;
      if (!(v >= lo[open] && v <= up[open])) continue;
      x[open] = v;
      settled[open] = 1;
    }
}

// Each equality row of one continuous column (the others integer, at their whole steps,
// or settled before) gives that column's step exactly: an entry written M11 = 1E-3 *
// ( X + Y) moves by 0.005 for steps 3 and 2, where the solver's direction, scaled to
// them, carried 0.00500002 (2e-6 of the row's terms, past the ray test's 1e-7).
void settleByEqualities(const Model& m, std::vector<double>& v) {
  const double open = std::numeric_limits<double>::infinity();
  settleSingleOpenColumns(m, false, std::vector<double>(v.size(), -open), std::vector<double>(v.size(), open), v);
}

// The direction d of a run over directions that ended without a proof (the directions
// of a matrix with a diagonal entry held at 0 have no interior point) with its integer
// columns at the whole steps w: its other columns scaled alike, those within kFlat of
// the largest step set to 0 first (the solver's rounding about the cone's face), those
// an equality row settles set exactly, and the result kept when rayHolds passes it.
bool roundedRay(const Model& m, const std::vector<double>& d, const std::vector<double>& w,
                std::vector<double>& step) {
  double along = 0.0, norm = 0.0;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) {
      along += w[j] * d[j];
      norm += d[j] * d[j];
    }
  const double scale = norm > 0.0 ? along / norm : 1.0 / largestOf(d);
  if (!(scale > 0.0) || !std::isfinite(scale)) return false;
  for (const double flat : {kFlat, 0.0}) {
    std::vector<double> v(m.nVars, 0.0);
    for (int j = 0; j < m.nVars; ++j) v[j] = isIntegerType(m.varType[j]) ? w[j] : scale * d[j];
    const double most = largestOf(v);
    for (int j = 0; j < m.nVars; ++j) {
      if (isIntegerType(m.varType[j])) continue;
      if (std::fabs(v[j]) <= flat * most) v[j] = 0.0;
      if (!isInf(m.lower[j])) v[j] = std::max(v[j], 0.0);
      if (!isInf(m.upper[j])) v[j] = std::min(v[j], 0.0);
    }
    settleByEqualities(m, v);
    if (rayHolds(m, v)) {
      step = std::move(v);
      return true;
    }
  }
  return false;
}

// The directions of the integer columns that the linear rows leave free with every
// other column still but those an equality row then sets (freeWholeSteps from a
// direction moving each integer column), each checked by rayHolds. The relaxation over
// directions has no interior point where a capped trace holds every matrix at 0 along
// any ray, and its run ends without one: four free whole columns tied to the matrix's
// entries so ran on past 60 s.
bool rayOfRowsAlone(const Model& m, std::vector<double>& step) {
  std::vector<double> d(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) d[j] = 1.0;
  for (std::vector<double>& w : freeWholeSteps(m, d)) {
    // Every other column still first: an equality row's rounding along the whole steps
    // (5.8e-13 of M21 for steps of 627000 and 6329) would move a matrix off its
    // diagonal alone, out of the cone.
    if (!rayHolds(m, w)) settleByEqualities(m, w);
    if (rayHolds(m, w)) {
      step = std::move(w);
      return true;
    }
  }
  return false;
}

// A ray of the model whose integer columns move by whole numbers (none, or steps of
// whole numbers): a run of the relaxation over directions suggests the steps
// (stepCandidates), and a second run with each candidate held finds and checks the
// ray (rayWithSteps), the first that holds serving; else the directions the rows
// alone leave free (rayOfRowsAlone).
bool integerRay(Model& m, std::vector<double>& step) {
  std::vector<double> d;
  if (!directionRun(m, nullptr, 1.0, d, true)) return rayOfRowsAlone(m, step);
  double integers = 0.0;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) integers = std::max(integers, std::fabs(d[j]));
  const double size = largestOf(d);
  const double reach = integers > kRayRate * size ? 2.0 * size / integers : 1.0;
  for (const std::vector<double>& w : stepCandidates(m, d))
    if (rayWithSteps(m, w, reach, step) || roundedRay(m, d, w, step)) return true;
  return rayOfRowsAlone(m, step);
}

// A node whose relaxation is proven unbounded at whole values v of its integer columns,
// but not with them held there: its ray moves an integer column, and the node is split
// at one (open on a side where there is one) into the boxes below and above v + 1/2,
// by a point there without a bound. Left unsplit, the node was given up with the box
// beyond v unsearched: M21 = a K, M22 = K, M11 <= u (bounded by K <= u / a^2) whose
// relaxation the solver called unbounded ended with no point at all. False when every
// integer column is held.
bool splitAtWhole(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  const std::vector<double>& point, NlpOutcome& out) {
  int pick = -1;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j]) || !(wholeLower(lo[j]) < wholeUpper(up[j]))) continue;
    if (pick < 0 || (isInf(up[j]) || isInf(lo[j])) > (isInf(up[pick]) || isInf(lo[pick]))) pick = j;
  }
  if (pick < 0) return false;
  const int spent = out.iterations;
  pointAnswer(m, point, out);
  out.iterations = spent;
  const double v = std::round(point[pick]);
  out.x[pick] = v + 1.0 <= up[pick] ? v + 0.5 : v - 0.5;
  // The held run's bound holds for v alone, not for the node.
  out.bound = std::numeric_limits<double>::quiet_NaN();
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_FEASIBLE;
  out.feasible = true;
  return true;
}

// A node whose relaxation is proven unbounded bounds nothing; its point, feasible within
// the tolerance, is kept for the search to branch on. Where its integer columns are
// whole, the model is unbounded only when the relaxation with them held at those
// values is proven unbounded too: the held run's point is then a point of the model
// and its ray moves no integer column. Otherwise the node is left unsettled, with no
// claim.
void settleUnbounded(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     NlpOutcome& out) {
  if (out.status != QORDA_STATUS_UNBOUNDED || out.x.size() != static_cast<size_t>(m.nVars)) return;
  const double tol = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  std::vector<double> heldLo = lo, heldUp = up;
  bool held = true;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    const double v = std::round(out.x[j]);
    if (std::fabs(out.x[j] - v) > tol) {  // fractional: branched on
      out.feasible = true;
      return;
    }
    held = held && lo[j] == up[j];
    heldLo[j] = heldUp[j] = v;
  }
  const std::vector<double> point = out.x;
  if (!held) {
    const int spent = out.iterations;
    solveSdpRelaxation(m, heldLo, heldUp, out);
    out.iterations += spent;
  }
  if (out.status == QORDA_STATUS_UNBOUNDED && out.rc == QORDA_OK) {
    out.feasible = true;
    return;
  }
  if (splitAtWhole(m, lo, up, point, out)) return;
  if (out.rc == QORDA_OK) out.rc = QORDA_ERR_NUMERIC;
  out.status = QORDA_STATUS_UNKNOWN2;
  out.feasible = false;
}

// The node's box with its continuous columns at the model's own bounds. The search
// narrows them by what the linear rows imply, which leaves the relaxation's points as
// they were but hands the solver redundant bounds that change its scaling (an optimum
// reached over the model's bounds was missed by 2e-4 in the narrowed box). Only
// integer columns are branched on where the model has no sets or semicontinuous
// columns; false when the box is the node's already.
bool modelBox(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  if (hasSetsOrSemicontinuous(m)) return false;
  bool wider = false;
  for (int j = 0; j < m.nVars; ++j) {
    if (isIntegerType(m.varType[j])) continue;
    wider = wider || lo[j] != m.lower[j] || up[j] != m.upper[j];
    lo[j] = m.lower[j];
    up[j] = m.upper[j];
  }
  return wider;
}

// A node's relaxation: every run in the node's box and, when they end without an
// answer (code 2019) where the model's box of its continuous columns is wider, the
// first runs in the model's box, whose answer replaces it. A failing node runs the
// retries once. A box its linear rows narrowed to a single value of a continuous column
// holds that value only to the rows' rounding, which the relaxation's build measured
// absolutely: held at X = 230, 1418725.6 M21 = 542.537 X missed by 3e-9 (2.6e-14 of
// its terms), the node was called empty and the search claimed X = 229. Such a verdict
// is taken over the model's box instead (empty there, the node is; else its answer
// holds for the node).
void relaxNode(Model& m, const std::vector<double>& nodeLo, const std::vector<double>& nodeUp,
               NlpOutcome& out) {
  solveSdpRelaxation(m, nodeLo, nodeUp, out);
  std::vector<double> lo = nodeLo, up = nodeUp;
  if (out.rc == QORDA_OK && out.status == QORDA_STATUS_INFEASIBLE && modelBox(m, lo, up)) {
    NlpOutcome wide;
    solveSdpRelaxation(m, lo, up, wide);
    wide.iterations += out.iterations;
    out = std::move(wide);
    return;
  }
  if (out.rc != QORDA_ERR_NUMERIC || !modelBox(m, lo, up)) return;
  NlpOutcome again;
  firstSdpRuns(m, lo, up, again);
  again.iterations += out.iterations;
  // A point without a proof from the model's box serves where the node's runs left none.
  if (again.rc == QORDA_OK || again.rc == QORDA_ERR_INTERRUPTED || (again.feasible && !out.feasible))
    out = std::move(again);
  else
    out.iterations = again.iterations;
}

// The search's knowledge of a ray with whole steps, looked for once, on the first
// relaxation proven unbounded.
struct IntegerRay {
  bool sought = false;
  std::vector<double> step;  // empty: none
};

// The integer columns' boxes of the nodes whose relaxation ended without an answer in a
// box open on a side of an integer column.
struct FailedBoxes {
  std::vector<std::vector<double>> lo, up;
};

// What the search keeps from node to node; ranOff: a node's relaxation was proven
// unbounded, or a node was given up as running off, without a proof for the model.
struct SearchMemory {
  IntegerRay ray;
  FailedBoxes failed;
  bool ranOff = false;
  bool forPoints = false;  // nodes are solved for points of their rows (solveNodeForPoint)
  // The least objective (minimising sense) of the whole points nodes ended at, and how
  // many times a later one fell below it.
  double leastWhole = std::numeric_limits<double>::infinity();
  int falls = 0;
  // The model's objective, and whether its relaxation over the model's whole box was
  // proven optimal: it then has no ray, and none is looked for.
  RowParts objective;
  bool bounded = false;
  std::vector<char> loose;  // integer columns only inequality rows read (looseIntegers)
  // A search along a lone integer column's whole values gave no answer (its runs failed
  // or kept falling): the next node's would go the same way, and none is tried.
  bool lineFailed = false;
};

bool openInteger(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && (isInf(lo[j]) || isInf(up[j]))) return true;
  return false;
}

// Whether the integer columns' box lo..up lies within that of failed node k.
bool withinFailed(const Model& m, const FailedBoxes& f, size_t k, const std::vector<double>& lo,
                  const std::vector<double>& up) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && (lo[j] < f.lo[k][j] || up[j] > f.up[k][j])) return false;
  return true;
}

// A relaxation that ends without an answer in a box open on a side of an integer column
// leaves its point to branch on once. A node inside such a box whose relaxation ends so
// again is left without a point, so that the search gives it up (open, with its
// parent's bound): an objective that falls without end along a curve (no ray, so no
// proof) sends every such run off, each child's point farther out than its parent's,
// and the search would branch down the curve until its step limit, each node with a
// new whole point and none with a bound. A relaxation whose multipliers prove a bound
// near its point over its box is not running off, whatever its runs end with.
void giveUpRunningOff(const Model& m, const std::vector<double>& lo,
                      const std::vector<double>& up, SearchMemory& memory, NlpOutcome& out) {
  FailedBoxes& failed = memory.failed;
  if (out.rc != QORDA_ERR_NUMERIC || !openInteger(m, lo, up) || boundNearPoint(m, out)) return;
  for (size_t k = 0; k < failed.lo.size(); ++k) {
    if (!withinFailed(m, failed, k, lo, up)) continue;
    memory.ranOff = true;
    out.x.clear();
    out.feasible = false;
    out.status = QORDA_STATUS_UNKNOWN2;
    return;
  }
  failed.lo.push_back(lo);
  failed.up.push_back(up);
}

// The rows' largest absolute miss at x with their rounding there (1e-14 of the largest
// row's terms): the measure the search accepts a point by, for a point already checked
// in each row's own size.
double missAt(const Model& m, const std::vector<double>& x) {
  std::vector<double> slack;
  double miss = 0.0, terms = 0.0;
  rowSlacks(m, x, slack, miss);
  for (const RowParts& r : m.rows) {
    double size = 0.0, rate = 0.0;
    rateOf(r, x, rate, size);
    terms = std::max(terms, size);
  }
  return miss + 1e-14 * terms;
}

// Whether held, a run of the relaxation with the integer columns held, ends at a point
// of the model: every row and matrix held to 1e-6 of its own size (a run that stops
// short of a proof, a costless free column left, say, still gives one). Its infeas
// becomes the rows' largest absolute miss with their rounding at the point, the
// measure the search accepts the point by.
bool pointOfModel(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  bool proven, NlpOutcome& held) {
  if ((held.rc != QORDA_OK && held.rc != QORDA_ERR_NUMERIC) || !(held.feasible || proven) ||
      held.x.size() != static_cast<size_t>(m.nVars) ||
      !(relativeViolation(m, held.x, columnSizes(m, lo, up)) <= 1e-6))
    return false;
  held.infeas = missAt(m, held.x);
  held.feasible = true;
  return true;
}

// The box lo..up with each integer column held at the whole value within it nearest
// x; false where that value lies farther from x than the integer tolerance, of at least
// 1 or of the value's own size (an optimum proven to 1e-7 of itself at X = -2080 lies
// 6e-6 from it, and the search branched there again), unless anyWhole (a relaxation
// proven unbounded, whose point any whole value serves). The run with the columns held
// is what decides.
bool heldAtWhole(const Model& m, const std::vector<double>& x, const std::vector<double>& lo,
                 const std::vector<double>& up, bool anyWhole, std::vector<double>& heldLo,
                 std::vector<double>& heldUp) {
  const double tol = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  heldLo = lo;
  heldUp = up;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    const double v = std::clamp(std::round(x[j]), wholeLower(lo[j]), wholeUpper(up[j]));
    const double near = tol * std::max(1.0, std::fabs(v));
    if (!(std::fabs(x[j] - v) <= near || (anyWhole && v >= lo[j] && v <= up[j]))) return false;
    heldLo[j] = heldUp[j] = v;
  }
  return true;
}

// A node's relaxation proven unbounded, or any node's point where a ray of whole steps
// is known, is tried as a proof that the model is unbounded: its integer columns
// rounded (a relaxation proven unbounded: to the nearest whole values within the box;
// any other only where they are whole) and held, the others solved for. That run
// proven unbounded is the proof itself, a point of the model and a ray that moves no
// integer column; otherwise, with a ray of whole steps known, any point of the model
// it ends at is one, and out becomes the point one step along the ray. Either way out
// is then a point of the model with status unbounded.
bool unboundedAt(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 const std::vector<double>& step, NlpOutcome& out) {
  if (out.x.size() != static_cast<size_t>(m.nVars)) return false;
  const bool unbounded = out.status == QORDA_STATUS_UNBOUNDED;
  if (!unbounded && (step.empty() || !out.feasible)) return false;
  std::vector<double> heldLo, heldUp;
  if (!heldAtWhole(m, out.x, lo, up, unbounded, heldLo, heldUp)) return false;
  NlpOutcome held;
  solveSdpRelaxation(m, heldLo, heldUp, held);
  held.iterations += out.iterations;
  const bool proven = held.rc == QORDA_OK && held.status == QORDA_STATUS_UNBOUNDED;
  if ((!proven && step.empty()) || !pointOfModel(m, heldLo, heldUp, proven, held)) {
    out.iterations = held.iterations;
    return false;
  }
  if (!proven) {
    for (int j = 0; j < m.nVars; ++j) held.x[j] += step[j];
    std::vector<double> slack;
    rowSlacks(m, held.x, slack, held.infeas);
    // The ray moves no quadratic term: the objective moves by its linear rate.
    double rate = 0.0, size = 0.0;
    rateOf(m.objective, step, rate, size);
    held.objective += rate;
  }
  held.status = QORDA_STATUS_UNBOUNDED;
  held.rc = QORDA_OK;
  out = std::move(held);
  return true;
}

// The integer columns of a relaxation's point put back into the node's box: the solver
// holds a bound to its rounding only (1685712.0013 over the bound 1685712), and the
// search would branch on such a point into the same box again.
void intoBox(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
             std::vector<double>& x) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) x[j] = std::clamp(x[j], lo[j], std::max(lo[j], up[j]));
}

// How far the point with its integer columns rounded may miss a row or matrix, against
// the size of its own terms, for the search to take it.
constexpr double kRoundedShare = 1e-7;

// Whether x with its integer columns rounded holds every row and matrix in its own
// units: each row against its own terms, each matrix against its own entries, a whole
// column's value counted as it is (it carries no rounding of the solver's, so its size
// in the data excuses nothing). X = 1e-10 is whole to the search's tolerance, but
// rounded to 0 it breaks M11 = 1E2 * X by all of M11 = 1e-8.
bool roundedPointHolds(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       std::vector<double> x, double share = kRoundedShare) {
  std::vector<double> sizes = columnSizes(m, lo, up);
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    x[j] = std::round(x[j]);
    sizes[j] = 0.0;
  }
  return relativeViolation(m, x, sizes) <= share;
}

// Moves the integer column of x that rounding moves most to just past the search's
// integer tolerance on the side it lies, so that the search branches there (below and
// above its whole value) instead of taking a point whose rounding breaks the model.
void branchPastRounding(const Model& m, std::vector<double>& x) {
  const double tol = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  int pick = -1;
  double most = 0.0;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    const double f = std::fabs(x[j] - std::round(x[j]));
    if (f > most) most = f, pick = j;
  }
  if (pick < 0 || !(2.0 * tol < 0.5)) return;
  const double v = std::round(x[pick]);
  x[pick] = v + (x[pick] > v ? 2.0 * tol : -2.0 * tol);
}

// How far a node's point with its integer columns rounded may miss a row or matrix, of
// its own size, to be taken as a point of the model: the share the relaxation's points
// are held to (a rank-one optimum's matrix lies 1e-7 of its size outside the cone).
constexpr double kPointShare = 1e-6;

// Whether the node's point with its integer columns rounded holds every row and matrix
// in its own units (roundedPointHolds, to kPointShare); the point then becomes that one, with the
// columns its equality rows settle set exactly where that holds them too, and its infeas
// the rows' absolute miss there, which the search takes the point by. A point measured
// against an absolute size was refused where its rows are large: M11 = 1E-2 * X at
// X = 1e6 missed by 3e-5, 3e-9 of the row's terms, no node's point was taken, and the
// search split its box without end.
bool keepInOwnSizes(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    NlpOutcome& out) {
  if (!roundedPointHolds(m, lo, up, out.x, kPointShare)) return false;
  // The node's bound is the relaxation's, wherever rounding moves its point.
  const double relaxed = m.objSense * out.objective;
  if (solvedStatus(out.status)) out.bound = std::isfinite(out.bound) ? std::min(out.bound, relaxed) : relaxed;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) out.x[j] = std::round(out.x[j]);
  // Columns its equality rows settle are set exactly: M11 = 1E2 * X at X = 1e9 is 1e11,
  // where the solver's answer missed by 285 (3e-9 of the row, printed as its infeas).
  std::vector<double> settled = out.x;
  settleSingleOpenColumns(m, true, lo, up, settled);
  if (settled != out.x && roundedPointHolds(m, lo, up, settled, kPointShare) && missAt(m, settled) < missAt(m, out.x))
    out.x = std::move(settled);
  // Its matrices are held to their own diagonals as a continuous claim's are: one the
  // solver's rounding leaves short of the cone is raised along a diagonal entry of a
  // continuous column; where none can be, the point stands for no optimum of its node.
  const std::vector<double> before = out.x;
  if (!wholePointHeld(m, lo, up, out.x, kPointShare) && solvedStatus(out.status))
    out.status = QORDA_STATUS_FEASIBLE;
  if (out.x != before) out.objective = objectiveAt(m.objective, out.x);
  out.infeas = missAt(m, out.x);
  return true;
}

// A node's point whose integer columns are whole only to the solver's rounding (X =
// 2 + 1e-9 beside an entry 1e6 X): rounding them moves the rows by more than the point's
// own miss, and the search refused the optimum X = 2, Y = 3 of a model in units of 1e6.
// The relaxation with the integer columns held at their whole values gives the point
// instead, when it holds the model; the node's bound stays the relaxation's.
void holdWholeValues(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     NlpOutcome& out) {
  if (out.rc != QORDA_OK || !out.feasible || out.status == QORDA_STATUS_UNBOUNDED ||
      out.x.size() != static_cast<size_t>(m.nVars))
    return;
  std::vector<double> heldLo, heldUp;
  if (!heldAtWhole(m, out.x, lo, up, false, heldLo, heldUp)) return;
  bool moved = false;
  for (int j = 0; j < m.nVars; ++j) moved = moved || (isIntegerType(m.varType[j]) && heldLo[j] != out.x[j]);
  if (!moved) return;
  NlpOutcome held;
  solveSdpRelaxation(m, heldLo, heldUp, held);
  held.iterations += out.iterations;
  out.iterations = held.iterations;
  // The point stands for the node's optimum only where its objective is the
  // relaxation's to the claim's share of the objective's own size: a share of 1 let a
  // point 1e-7 below an optimum of 2.8e-3 stand for it.
  const double own = held.x.size() == out.x.size() ? objectiveAt(m.objective, held.x) : held.objective;
  const bool same = wholeClaimCloses(m, held.x, m.objSense * own, m.objSense * out.objective) ||
                    wholeClaimCloses(m, out.x, m.objSense * out.objective, m.objSense * own);
  if (held.rc == QORDA_OK && solvedStatus(held.status) && same &&
      pointOfModel(m, heldLo, heldUp, false, held)) {
    // The node's bound stays the relaxation's (its value where its multipliers prove
    // none); the point and its objective are the held run's.
    const double relaxed = m.objSense * out.objective;
    held.status = out.status;
    held.objective = own;
    held.bound = std::isfinite(out.bound) ? std::min(out.bound, relaxed) : relaxed;
    out = std::move(held);
    return;
  }
  if (!roundedPointHolds(m, lo, up, out.x)) branchPastRounding(m, out.x);
}

// A node's point whose integer columns are whole (to the search's tolerance) is handed
// to the search only as checked in each row's own units: kept with its rows' miss as
// its infeas when it holds them (keepInOwnSizes), else moved past its rounding to be
// branched on, or, where rounding moves nothing, left with no allowance beyond the
// search's own absolute one. A point the run did not call feasible is left as it is.
void checkWholePoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     NlpOutcome& out) {
  if (!out.feasible || out.x.size() != static_cast<size_t>(m.nVars)) return;
  const double tol = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && !(std::fabs(out.x[j] - std::round(out.x[j])) <= tol)) return;
  if (keepInOwnSizes(m, lo, up, out)) return;
  branchPastRounding(m, out.x);
  out.infeas = 0.0;
}

// A node's relaxation that ended with an answer: its point at whole values
// (holdWholeValues), then the proofs of unboundedness.
void settleNode(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                SearchMemory& memory, NlpOutcome& out) {
  holdWholeValues(m, lo, up, out);
  IntegerRay& ray = memory.ray;
  if (out.status == QORDA_STATUS_UNBOUNDED && !ray.sought) {
    ray.sought = true;
    if (!integerRay(m, ray.step)) ray.step.clear();
  }
  if (unboundedAt(m, lo, up, ray.step, out)) return;
  memory.ranOff = memory.ranOff || out.status == QORDA_STATUS_UNBOUNDED;
  settleUnbounded(m, lo, up, out);
}

// The objective's value at x.
double objectiveValue(const Model& m, const std::vector<double>& x) { return objectiveAt(m.objective, x); }

// A whole point of the model where a ray of whole steps is known proves the model
// unbounded: its integer columns whole, every row and matrix held in its own units
// (roundedPointHolds), out becomes the point one step along the ray, status unbounded.
void unboundedAlongRay(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       const std::vector<double>& step, NlpOutcome& out) {
  if (step.size() != static_cast<size_t>(m.nVars) || !out.feasible || out.x.size() != step.size()) return;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && out.x[j] != std::round(out.x[j])) return;
  if (!roundedPointHolds(m, lo, up, out.x, kPointShare)) return;
  for (int j = 0; j < m.nVars; ++j) out.x[j] += step[j];
  out.infeas = missAt(m, out.x);
  out.objective = objectiveValue(m, out.x);
  out.status = QORDA_STATUS_UNBOUNDED;
  out.rc = QORDA_OK;
}

// Whether the objective is the model's own (not set aside, nor replaced by the search's
// nearest-point objective): the copy taken before the search.
bool modelObjective(const Model& m, const RowParts& own) {
  const RowParts& f = m.objective;
  if (f.cols != own.cols || f.coefs != own.coefs || f.constant != own.constant || f.quad.size() != own.quad.size())
    return false;
  for (size_t k = 0; k < f.quad.size(); ++k)
    if (f.quad[k].a != own.quad[k].a || f.quad[k].b != own.quad[k].b || f.quad[k].coef != own.quad[k].coef)
      return false;
  return true;
}

// Whether the node's relaxation is the model's own, proven optimal: the box leaves every
// integer column its model bounds (the continuous ones are narrowed only by what the
// rows imply) and the objective is the model's.
bool modelRelaxationBounded(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                            const RowParts& objective, const NlpOutcome& out) {
  if (out.rc != QORDA_OK || out.status != QORDA_STATUS_OPTIMAL) return false;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && (lo[j] > m.lower[j] || up[j] < m.upper[j])) return false;
  return modelObjective(m, objective);
}

// Whole points whose objective keeps falling (the second time one falls below all before
// it) may lie along a ray that no run proves: the ray of whole steps is then looked for
// once (integerRay), as for a relaxation proven unbounded. Only under the model's own
// objective: a ray of another would prove nothing of the model.
void seekRayWhenFalling(Model& m, SearchMemory& memory, const NlpOutcome& out) {
  if (memory.ray.sought || memory.bounded || out.status == QORDA_STATUS_UNBOUNDED ||
      !modelObjective(m, memory.objective))
    return;
  if (out.feasible && out.x.size() == static_cast<size_t>(m.nVars)) {
    bool whole = true;
    for (int j = 0; j < m.nVars; ++j)
      whole = whole && (!isIntegerType(m.varType[j]) || out.x[j] == std::round(out.x[j]));
    const double value = m.objSense * objectiveValue(m, out.x);
    if (whole && value < memory.leastWhole) {
      if (std::isfinite(memory.leastWhole)) ++memory.falls;
      memory.leastWhole = value;
    }
  }
  if (memory.falls < 2) return;
  memory.ray.sought = true;
  if (!integerRay(m, memory.ray.step)) memory.ray.step.clear();
}

// A relaxation that ends without an answer in a box open on a side of an integer column
// may be running off along a ray of whole steps that no run proves (its runs stop far
// out, none proven unbounded): the ray is looked for once (integerRay), under the
// model's own objective. Six free whole columns so ran on past 300 s without one. With
// a ray found, the point of the model with its integer columns held at the whole values
// of the box nearest 0 proves the model unbounded at once where there is one (out then
// holds it, one step along the ray; true); the node's far point holds none, and the
// search for a whole point of the rows alone took 15 nodes where 0 was one.
bool seekRayWhenRunningOff(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                           SearchMemory& memory, NlpOutcome& out) {
  if (memory.ray.sought || memory.bounded || out.rc != QORDA_ERR_NUMERIC || !openInteger(m, lo, up) ||
      !modelObjective(m, memory.objective) || out.x.size() != static_cast<size_t>(m.nVars))
    return false;
  memory.ray.sought = true;
  if (!integerRay(m, memory.ray.step)) {
    memory.ray.step.clear();
    return false;
  }
  NlpOutcome probe;
  probe.x = out.x;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) probe.x[j] = std::clamp(0.0, wholeLower(lo[j]), wholeUpper(up[j]));
  probe.feasible = true;
  probe.status = QORDA_STATUS_FEASIBLE;
  probe.iterations = out.iterations;
  if (!unboundedAt(m, lo, up, memory.ray.step, probe)) {
    out.iterations = probe.iterations;
    return false;
  }
  out = std::move(probe);
  return true;
}

// A node of a search that knows a ray of whole steps: the model is unbounded as soon as
// it has a whole point, so the node's relaxation looks for a point of its rows alone
// (its objective set aside), whole where its integer columns are (holdWholeValues,
// checkWholePoint). Its answer bounds nothing: an optimum of the rows alone is only a
// point, its objective the model's there.
void solveNodeForPoint(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       const SearchMemory& memory, NlpOutcome& out) {
  {
    ObjectiveAside aside(m);
    relaxNode(m, lo, up, out);
    if (out.x.size() == static_cast<size_t>(m.nVars)) {
      intoBox(m, lo, up, out.x);
      wholeLooseColumns(m, memory.loose, lo, up, out.x);
    }
    if (out.rc == QORDA_OK) holdWholeValues(m, lo, up, out);
    checkWholePoint(m, lo, up, out);
  }
  if (out.x.size() == static_cast<size_t>(m.nVars)) out.objective = objectiveValue(m, out.x);
  if (solvedStatus(out.status)) out.status = QORDA_STATUS_FEASIBLE;
  unboundedAlongRay(m, lo, up, memory.ray.step, out);
}

// A node's run that ended without a proof keeps a bound of its multipliers only where
// every integer column's box is closed: their bounds let a slope toward an open side go
// as rounding, and along a curve that falls without end (MIN = -M21, M11 = a K, M22 = c,
// K whole and open above) such a slope is the whole fall; the search took -1.4e7 for
// the box K >= 0 and claimed an optimum of a model that has none.
void strictBound(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 NlpOutcome& out) {
  if (out.rc == QORDA_OK && solvedStatus(out.status)) return;
  if (openInteger(m, lo, up)) out.bound = std::numeric_limits<double>::quiet_NaN();
}

// A node whose relaxation ended without an answer where a single integer column is
// left open is searched along that column's whole values (searchWholeLine) under the
// model's own objective: a whole column on the cone's curved face, with data of
// ordinary units, sent every relaxation off and the search ended at X = 51, 10% below
// the optimum at X = 75.
void searchLineWhereFailed(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                           SearchMemory& memory, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_NUMERIC || memory.lineFailed || !modelObjective(m, memory.objective)) return;
  const int j = loneOpenInteger(m, lo, up);
  if (j < 0) return;
  const double start = out.x.size() == static_cast<size_t>(m.nVars) ? out.x[j] : 0.0;
  memory.lineFailed = !searchWholeLine(m, lo, up, j, start, out);
}

// One node of the search: its relaxation (relaxNode), its answer settled (settleNode),
// and a whole point checked in the model's own units (checkWholePoint).
void solveNode(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               SearchMemory& memory, NlpOutcome& out) {
  if (iterationsSpent(m)) {  // the caller's limit, spent by the nodes before this one
    out.rc = QORDA_ERR_ITERATION_LIMIT;
    return;
  }
  if (memory.forPoints) {
    solveNodeForPoint(m, lo, up, memory, out);
    return;
  }
  relaxNode(m, lo, up, out);
  memory.bounded = memory.bounded || modelRelaxationBounded(m, lo, up, memory.objective, out);
  if (seekRayWhenRunningOff(m, lo, up, memory, out)) return;
  searchLineWhereFailed(m, lo, up, memory, out);
  giveUpRunningOff(m, lo, up, memory, out);
  if (out.x.size() == static_cast<size_t>(m.nVars)) {
    intoBox(m, lo, up, out.x);
    wholeLooseColumns(m, memory.loose, lo, up, out.x);
  }
  if (out.rc == QORDA_OK) settleNode(m, lo, up, memory, out);
  checkWholePoint(m, lo, up, out);
  seekRayWhenFalling(m, memory, out);
  if (memory.ray.step.empty() || out.status == QORDA_STATUS_UNBOUNDED) return;
  unboundedAlongRay(m, lo, up, memory.ray.step, out);
  // With a ray known, a relaxation that ends without an answer is running off along it:
  // this node and the rest are solved for points of their rows alone.
  if (out.status == QORDA_STATUS_UNBOUNDED || out.rc != QORDA_ERR_NUMERIC) return;
  memory.forPoints = true;
  const int spent = out.iterations;
  solveNodeForPoint(m, lo, up, memory, out);
  out.iterations += spent;
}

// A parameter of the model set while one lives, and put back as it was after.
class HeldParam {
 public:
  HeldParam(Model& m, int id, double value) : m_(m), id_(id) {
    if (auto it = m.params.find(id); it != m.params.end()) had_ = it->second;
    ParamValue v;
    v.isInt = false;
    v.d = value;
    m.params[id] = v;
  }
  ~HeldParam() {
    if (had_) m_.params[id_] = *had_;
    else m_.params.erase(id_);
  }
  HeldParam(const HeldParam&) = delete;
  HeldParam& operator=(const HeldParam&) = delete;

 private:
  Model& m_;
  int id_;
  std::optional<ParamValue> had_;
};

// While one lives, the search closes a node only within the claim's share of its
// objective: an integer optimum is claimed only within that share of its bound, and a
// node the search's default gap of 1e-5 pruned left its bound out of the one reported
// (X = 230 stood with a bound of its own value beside a node pruned 7e-7 above it). A
// gap the user set wider than that default is kept. An optimum at 0 has no share: it
// is closed within the rounding of 0 against the objective's size in the data, as a
// continuous claim at 0 is (a binary program's whole point at 0 stood open beside its
// relaxation's bound of -2.8e-14, the user's absolute gap being 0).
class ClaimGap {
 public:
  explicit ClaimGap(Model& m) {
    const double gap = paramDouble(m, QORDA_PAR_MIP_RELGAP, kDefaultGap);
    if (gap <= kDefaultGap && gap > kClaimShare) relative_.emplace(m, QORDA_PAR_MIP_RELGAP, kClaimShare);
    const double zero = zeroOptimumRounding(m, columnSizes(m, m.lower, m.upper));
    if (zero > paramDouble(m, QORDA_PAR_MIP_ABSGAP, 1e-8)) absolute_.emplace(m, QORDA_PAR_MIP_ABSGAP, zero);
  }

 private:
  static constexpr double kDefaultGap = 1e-5;  // the relative optimality tolerance's default
  std::optional<HeldParam> relative_, absolute_;
};

}  // namespace

bool dataRay(const Model& m, std::vector<double>& step) {
  return unitRay(m, step) || pairedRay(m, step);
}

int solveSdpMip(Model& m, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (int rc = checkSdpModel(m)) return rc;
  m.convexity = 1;
  clearSolution(m);
  m.progress.iterations = 0;  // the caller's iteration limit counts this solve's runs
  SearchMemory memory;
  // A ray the signs of the data prove is known before the first node.
  memory.ray.sought = dataRay(m, memory.ray.step);
  memory.loose = looseIntegers(m);
  memory.objective = m.objective;
  const ClaimGap gap(m);
  const int searched = searchMinlp(m, true, status,
                             [&memory](Model& model, const std::vector<double>& lo,
                                       const std::vector<double>& up, const std::vector<double>& x0,
                                       bool, NlpOutcome& out) {
                               solveNode(model, lo, up, memory, out);
                               pointFromParent(model, lo, up, x0, out);
                               strictBound(model, lo, up, out);
                             });
  // Relaxations that ran off have no optimum to settle the search by.
  const int settled = memory.ranOff ? searched : settleByWholeRelaxation(m, searched, status);
  const int heldWholes = settleByHeldWholes(m, settled, status);
  // A search still open over a few whole points is settled by each of them.
  const int held = settleByWholePoints(m, heldWholes, status);
  // The point is moved onto its matrices' faces where it misses their cones, and its
  // infeasibility counts what miss remains, not its rows' alone.
  storeWholePointOnFace(m, status);
  storeMatricesMiss(m);
  // The answer as the report reads it, each row and matrix against its own size.
  const int rc = auditWholeAnswer(m, held, status);
  // A search that ends with a point but no bound (relaxations that ran off, nodes left
  // open) proved neither an optimum nor that the model is unbounded: its point stands
  // as a feasible one, and the run says why (the step limit's code with the open gap's
  // text). Reported as a numerical error, the point was dropped: MIN = -M21 with M11 =
  // K, K whole and open above, ended with no answer at all.
  if (rc == QORDA_OK && status == QORDA_STATUS_FEASIBLE) return searchLeftOpen(m, status, rc);
  // Nor does one that ends with neither a point nor a verdict pass in silence.
  if (rc == QORDA_OK && (status == QORDA_STATUS_UNKNOWN || status == QORDA_STATUS_UNKNOWN2))
    return QORDA_ERR_NUMERIC;
  return rc;
}

}  // namespace qorda
