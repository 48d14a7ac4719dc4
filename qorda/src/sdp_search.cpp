// Integer semidefinite models: the branch and bound of the nonlinear search over
// semidefinite relaxations. A node's relaxation that ends without an answer in its
// narrowed box is retried over the model's own bounds of its continuous columns; a
// relaxation proven unbounded settles the model as unbounded only on a proof: a ray
// that moves no integer column from a point with them held (settleUnbounded), or a ray
// that moves the integer columns by whole steps from any whole point of the model. A
// node open on a side of an integer column whose relaxation ends without an answer
// inside the box of another that ended so is given up (running off along a curve).
#include <algorithm>
#include <cmath>

#include "sdp.h"
#include "sdp_build.h"
#include "sdp_sizes.h"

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
bool directionRun(Model& m, const std::vector<double>* held, double reach, std::vector<double>& d) {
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
  if (o.rc != QORDA_OK || o.status != QORDA_STATUS_OPTIMAL ||
      o.x.size() != static_cast<size_t>(m.nVars) || !(m.objSense * o.objective < 0.0))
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

// Whether each @POSD matrix of d alone is positive semidefinite within tolerance of its
// largest entry.
bool matricesKept(const Model& m, const std::vector<double>& d, double tolerance) {
  for (int i = 0; i < m.nCons; ++i) {
    PosdRow row;
    if (!posdRowOf(m, i, &row)) continue;
    const size_t n = static_cast<size_t>(row.n);
    std::vector<double> a(n * n, 0.0);
    for (size_t k = 0; k < row.cols.size(); ++k) {
      const size_t r = static_cast<size_t>(row.r[k]), c = static_cast<size_t>(row.c[k]);
      a[r * n + c] = a[c * n + r] = d[row.cols[k]];
    }
    if (!(smallestEigenvalue(row.n, a) >= -tolerance * std::max(largestOf(a), 1e-300)))
      return false;
  }
  return true;
}

// Whether d is a ray of the model: the objective falls along it (minimising sense),
// every row keeps its rate of its sign (0 for equalities), no finite bound is crossed,
// no quadratic part moves, every matrix stays in its cone (within the bend test).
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
  return matricesKept(m, d, std::min(kRayRate, kRayBend * drop * drop));
}

// The integer columns' parts of d brought to whole numbers w (the least multiple of
// d / their largest that is whole within tolerance, at most kMostSteps); false when
// none is.
bool wholeSteps(const Model& m, const std::vector<double>& d, double largest, std::vector<double>& w) {
  for (int k = 1; k <= kMostSteps; ++k) {
    w.assign(m.nVars, 0.0);
    bool whole = true;
    for (int j = 0; j < m.nVars && whole; ++j) {
      if (!isIntegerType(m.varType[j])) continue;
      const double v = k * d[j] / largest;
      w[j] = std::round(v);
      whole = std::fabs(v - w[j]) <= kRayRate * k;
    }
    if (whole) return true;
  }
  return false;
}

// A ray of the model whose integer columns move by whole numbers (none, or steps of
// whole numbers): two runs of the relaxation over directions, the second with the
// integer columns' steps held at the whole numbers the first suggests; the result is
// the second run's direction in the scale of those whole steps, checked by rayHolds.
bool integerRay(Model& m, std::vector<double>& step) {
  std::vector<double> d;
  if (!directionRun(m, nullptr, 1.0, d)) return false;
  double integers = 0.0;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) integers = std::max(integers, std::fabs(d[j]));
  const double size = largestOf(d);
  std::vector<double> w(m.nVars, 0.0);
  if (integers > kRayRate * size && !wholeSteps(m, d, integers, w)) return false;
  const double most = std::max(1.0, largestOf(w));
  std::vector<double> held(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j) held[j] = w[j] / most;
  const double reach = integers > kRayRate * size ? 2.0 * size / integers : 1.0;
  if (!directionRun(m, &held, reach, d)) return false;
  // The continuous parts in the scale of the whole steps, the solver's rounding about a
  // column's finite bound or about 0 dropped.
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
  if (!held) {
    const int spent = out.iterations;
    solveSdpRelaxation(m, heldLo, heldUp, out);
    out.iterations += spent;
  }
  if (out.status == QORDA_STATUS_UNBOUNDED && out.rc == QORDA_OK) {
    out.feasible = true;
    return;
  }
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
// retries once.
void relaxNode(Model& m, const std::vector<double>& nodeLo, const std::vector<double>& nodeUp,
               NlpOutcome& out) {
  solveSdpRelaxation(m, nodeLo, nodeUp, out);
  std::vector<double> lo = nodeLo, up = nodeUp;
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

// What the search keeps from node to node.
struct SearchMemory {
  IntegerRay ray;
  FailedBoxes failed;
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
// new whole point and none with a bound.
void giveUpRunningOff(const Model& m, const std::vector<double>& lo,
                      const std::vector<double>& up, FailedBoxes& failed, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_NUMERIC || !openInteger(m, lo, up)) return;
  for (size_t k = 0; k < failed.lo.size(); ++k) {
    if (!withinFailed(m, failed, k, lo, up)) continue;
    out.x.clear();
    out.feasible = false;
    out.status = QORDA_STATUS_UNKNOWN2;
    return;
  }
  failed.lo.push_back(lo);
  failed.up.push_back(up);
}

// With a ray of whole steps known, any whole point of the model proves it unbounded:
// the node's point with its integer columns rounded and held, solved for the others
// (an optimum, holding every row and matrix), is that point, and out becomes the
// point one step along the ray, status unbounded. The point of a relaxation proven
// unbounded is tried at its nearest whole values within the box, the point of any
// other only where it is whole.
bool unboundedAt(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 const std::vector<double>& step, NlpOutcome& out) {
  if (step.empty() || out.x.size() != static_cast<size_t>(m.nVars)) return false;
  const bool unbounded = out.status == QORDA_STATUS_UNBOUNDED;
  if (!out.feasible && !unbounded) return false;
  const double tol = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  std::vector<double> heldLo = lo, heldUp = up;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    const double v = std::clamp(std::round(out.x[j]), wholeLower(lo[j]), wholeUpper(up[j]));
    if (!(std::fabs(out.x[j] - v) <= tol || (unbounded && v >= lo[j] && v <= up[j]))) return false;
    heldLo[j] = heldUp[j] = v;
  }
  NlpOutcome held;
  solveSdpRelaxation(m, heldLo, heldUp, held);
  held.iterations += out.iterations;
  // The held relaxation proven unbounded is the proof itself (as in settleUnbounded): a
  // point of the model and a ray that moves no integer column (a continuous column that
  // runs off alone, beside a ray of whole steps that the search found first).
  if (held.rc == QORDA_OK && held.status == QORDA_STATUS_UNBOUNDED &&
      held.x.size() == static_cast<size_t>(m.nVars)) {
    held.feasible = true;
    out = std::move(held);
    return true;
  }
  // Only a point is needed, not an optimum: a run that holds every row and matrix but
  // stops short of a proof (a costless free column left, say) still gives one.
  if ((held.rc != QORDA_OK && held.rc != QORDA_ERR_NUMERIC) || !held.feasible ||
      held.x.size() != static_cast<size_t>(m.nVars) ||
      relativeViolation(m, held.x, columnSizes(m, heldLo, heldUp)) > 1e-6) {
    out.iterations = held.iterations;
    return false;
  }
  for (int j = 0; j < m.nVars; ++j) held.x[j] += step[j];
  std::vector<double> slack;
  rowSlacks(m, held.x, slack, held.infeas);
  // The ray moves no quadratic term: the objective moves by its linear rate.
  double rate = 0.0, size = 0.0;
  rateOf(m.objective, step, rate, size);
  held.objective += rate;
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

// One node of the search: its relaxation (relaxNode); then the proofs of unboundedness.
void solveNode(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
               SearchMemory& memory, NlpOutcome& out) {
  relaxNode(m, lo, up, out);
  giveUpRunningOff(m, lo, up, memory.failed, out);
  if (out.x.size() == static_cast<size_t>(m.nVars)) intoBox(m, lo, up, out.x);
  if (out.rc != QORDA_OK) return;
  IntegerRay& ray = memory.ray;
  if (out.status == QORDA_STATUS_UNBOUNDED && !ray.sought) {
    ray.sought = true;
    if (!integerRay(m, ray.step)) ray.step.clear();
  }
  if (unboundedAt(m, lo, up, ray.step, out)) return;
  settleUnbounded(m, lo, up, out);
}

}  // namespace

int solveSdpMip(Model& m, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (int rc = checkSdpModel(m)) return rc;
  m.convexity = 1;
  clearSolution(m);
  SearchMemory memory;
  return searchMinlp(m, true, status,
                     [&memory](Model& model, const std::vector<double>& lo,
                               const std::vector<double>& up, const std::vector<double>&, bool,
                               NlpOutcome& out) { solveNode(model, lo, up, memory, out); });
}

}  // namespace qorda
