// Linear programs solved by Clp: methods, limits, the progress callback, status mapping,
// the solution in the library's sign conventions, and ranging.
#include <cmath>
#include <vector>

#include <coin/ClpEventHandler.hpp>
#include <coin/ClpSimplex.hpp>
#include <coin/ClpSolve.hpp>

#include "coin_glue.h"
#include "lp_exact_vertex.h"
#include "lp_claim.h"
#include "lp_ray.h"
#include "lp_verdict.h"
#include "mip_objective_scale.h"
#include "nlp_repeated.h"
#include "param_table.h"
#include "tiny_rows.h"

namespace qorda {
namespace {

// Keeps the progress record current after every simplex iteration and stops the solve
// when the callback asks to (Clp then ends with status 5).
class ProgressHandler : public ClpEventHandler {
 public:
  ProgressHandler(SolveRun& run, double scale) : run_(&run), scale_(scale) {}
  int event(Event which) override {
    if (which != endOfIteration || !model_) return -1;
    Progress& p = run_->model->progress;
    p.iterations = model_->numberIterations();
    p.objective = model_->objectiveValue() / scale_ + run_->model->objective.constant;
    p.infeas = model_->sumPrimalInfeasibilities();
    return run_->tick() ? 0 : -1;
  }
  ClpEventHandler* clone() const override { return new ProgressHandler(*this); }

 private:
  SolveRun* run_;
  double scale_;  // the objective's factor in the solve (largeObjectiveScale)
};

int locationOf(int method) {
  return method == QORDA_METHOD_PRIMAL ? QORDA_LOC_PRIMAL
         : method == QORDA_METHOD_BARRIER ? QORDA_LOC_BARRIER
                                          : QORDA_LOC_DUAL;
}

// A model of at least this many nonzeros is presolved only when at least
// kPresolveWorthwhile of its rows and columns is of a kind presolve removes.
constexpr long long kLargeModel = 100000;
constexpr double kPresolveWorthwhile = 0.01;
// Below this many rows and columns method 0 is the dual simplex: on such models the
// choice changes little but the path and count of iterations.
constexpr long long kChoiceSize = 1000;
// From this share of nonzero cells a large model is dense.
constexpr double kDense = 0.1;

// Rows and columns that presolve would take out at once: empty or singleton
// rows, empty, fixed or singleton columns.
long long reducibleCount(const LpArrays& a) {
  const CoinPackedMatrix& mat = a.matrix;
  const int n = mat.getNumCols(), rows = mat.getNumRows();
  const int* colLength = mat.getVectorLengths();
  const int* rowIndex = mat.getIndices();
  const CoinBigIndex* colStart = mat.getVectorStarts();
  std::vector<int> rowCount(static_cast<size_t>(rows), 0);
  long long count = 0;
  for (int j = 0; j < n; ++j) {
    if (colLength[j] <= 1 || a.collb[j] == a.colub[j]) ++count;
    for (CoinBigIndex k = colStart[j]; k < colStart[j] + colLength[j]; ++k) ++rowCount[rowIndex[k]];
  }
  for (int i = 0; i < rows; ++i)
    if (rowCount[i] <= 1) ++count;
  return count;
}

// The slack basis is primal feasible when every row holds at the columns' own
// bounds nearest zero; a model that starts feasible this way is a primal model.
bool slackBasisPrimalFeasible(const LpArrays& a) {
  const CoinPackedMatrix& mat = a.matrix;
  const int n = mat.getNumCols(), rows = mat.getNumRows();
  std::vector<double> act(static_cast<size_t>(rows), 0.0);
  const double* value = mat.getElements();
  const int* rowIndex = mat.getIndices();
  const CoinBigIndex* colStart = mat.getVectorStarts();
  const int* colLength = mat.getVectorLengths();
  for (int j = 0; j < n; ++j) {
    const double x = a.collb[j] > 0.0 ? a.collb[j] : a.colub[j] < 0.0 ? a.colub[j] : 0.0;
    if (x == 0.0) continue;
    for (CoinBigIndex k = colStart[j]; k < colStart[j] + colLength[j]; ++k)
      act[rowIndex[k]] += value[k] * x;
  }
  for (int i = 0; i < rows; ++i)
    if (act[i] < a.rowlb[i] - 1e-9 || act[i] > a.rowub[i] + 1e-9) return false;
  return true;
}

// The method and presolve of a solve. Method 0 lets Clp choose as its own program
// does (ClpSolve's automatic choice, made on the presolved model): the dual simplex
// for most models, the primal where the dual would walk far (a model of few rows and
// many columns, started primal feasible, took 6,115 primal iterations where the dual
// needs about 130; 80bau3b took 5,452 dual iterations, the choice 3,352); models of
// fewer than kChoiceSize rows and columns take the dual. A large sparse model (of at
// least kLargeModel nonzeros, under kDense of its cells) keeps the choice measured on
// transportation models: the primal simplex when the slack basis (every column at its
// bound nearest zero) is already primal feasible, else the dual. A large dense one
// (fit2d: half its cells) is left to Clp's choice. Small models are presolved as the parameter says. Large ones are
// presolved (the parameter permitting) only when presolve finds enough to remove: on
// a model without such rows and columns (a transportation model) it copies the whole
// model for nothing, 1 to 2 s of a 1,000 x 1,000 one, more than its dual simplex.
struct Plan {
  int method;
  bool presolve;
};

Plan choosePlan(const Model& m, const LpArrays& a, int method) {
  const bool presolveAllowed = paramInt(m, QORDA_PAR_LP_PRESOLVE, 0) != 0;
  const long long nonzeros = a.matrix.getNumElements();
  const long long size = static_cast<long long>(a.matrix.getNumCols()) + a.matrix.getNumRows();
  if (method == QORDA_METHOD_AUTO && size < kChoiceSize) method = QORDA_METHOD_DUAL;
  if (nonzeros < kLargeModel) return {method, presolveAllowed};
  const bool worthwhile = presolveAllowed &&
                          reducibleCount(a) >= kPresolveWorthwhile * static_cast<double>(size);
  if (method != QORDA_METHOD_AUTO) return {method, worthwhile};
  const double cells = static_cast<double>(a.matrix.getNumCols()) * a.matrix.getNumRows();
  if (static_cast<double>(nonzeros) >= kDense * cells) return {method, worthwhile};
  const int chosen = slackBasisPrimalFeasible(a) ? QORDA_METHOD_PRIMAL : QORDA_METHOD_DUAL;
  return {chosen, worthwhile};
}

ClpSolve solveOptions(const Plan& plan) {
  ClpSolve opt;
  switch (plan.method) {
    case QORDA_METHOD_PRIMAL: opt.setSolveType(ClpSolve::usePrimal); break;
    case QORDA_METHOD_BARRIER: opt.setSolveType(ClpSolve::useBarrier); break;
    case QORDA_METHOD_DUAL: opt.setSolveType(ClpSolve::useDual); break;
    default: opt.setSolveType(ClpSolve::automatic); break;
  }
  opt.setPresolveType(plan.presolve ? ClpSolve::presolveOn : ClpSolve::presolveOff);
  // No Ctrl-C handler of Clp's own: it would replace the host's for the solve and
  // keep the model in a static that every thread shares.
  opt.setSpecialOption(2, 1);
  return opt;
}

// Limits and tolerances from the parameters. Perturbation is always on: Clp's
// own choice leaves a model with many equal costs (a transportation model with
// integer costs) unperturbed, and its dual simplex then needs five times the
// iterations on the degenerate vertices.
void configure(const Model& m, ClpSimplex& lp) {
  int iters = paramInt(m, QORDA_PAR_LP_ITERLIM, -1);
  lp.setMaximumIterations(iters < 0 ? 2147483647 : iters);
  // Wall seconds, as the solve's own clock counts them (Clp's plain limit is CPU time).
  lp.setMaximumWallSeconds(secondsLimit(paramInt(m, QORDA_PAR_LP_TIMLIM, -1)));
  lp.setPrimalTolerance(paramDouble(m, QORDA_PAR_PRIMAL_FEASTOL, 1e-7));
  lp.setDualTolerance(paramDouble(m, QORDA_PAR_DUAL_FEASTOL, 1e-7));
  lp.setPerturbation(50);
}

// The primal simplex run after another method's answer, from the slack basis or from
// the basis that answer left; the iterations count on.
void primalAfter(ClpSimplex& lp, bool fromSlackBasis) {
  const int done = lp.numberIterations();
  if (fromSlackBasis) lp.allSlackBasis(true);
  lp.primal();
  lp.setNumberIterations(done + lp.numberIterations());
}

// The barrier gives a column that can grow without end a huge finite value and calls
// the model optimal. Such a value is no optimum: the primal simplex, started from the
// slack basis, settles whether the model is unbounded.
constexpr double kBarrierRayValue = 1e20;

void settleBarrierRay(ClpSimplex& lp) {
  if (lp.problemStatus() != 0) return;
  const double* x = lp.primalColumnSolution();
  bool ray = false;
  for (int j = 0; j < lp.numberColumns() && !ray; ++j) ray = std::fabs(x[j]) >= kBarrierRayValue;
  if (!ray) return;
  primalAfter(lp, true);
}

// Clp's dual simplex calls some feasible, unbounded models with free columns primal
// infeasible (min 2x1 + 2x2 + x3 - x4 over two rows, x1 and x2 unbounded below: a
// point exists and the objective falls without end). Its infeasibility is confirmed by
// the primal simplex from the slack basis on a quiet copy, which settles feasibility
// first; only when the copy finds the model unbounded is the solve redone that way (on
// a model infeasible by a hair the two simplex methods' tolerances may disagree, and
// the dual's answer stands).
void settleDualInfeasibility(ClpSimplex& lp, int method) {
  if (lp.problemStatus() != 1 || method == QORDA_METHOD_PRIMAL) return;
  ClpSimplex check(lp);
  ClpEventHandler plain;
  check.passInEventHandler(&plain);
  check.setDefaultMessageHandler();
  check.setLogLevel(0);
  check.allSlackBasis(true);
  check.primal();
  if (check.problemStatus() != 2) return;
  primalAfter(lp, true);
}

// Clp's dual simplex has called a model optimal with a column left strictly between its
// bounds at a nonzero reduced cost (X3 at 0 within [-3, infinity) at -1.4, in a model
// its primal simplex and glpsol find unbounded): no optimum. The primal simplex goes on
// from that basis and settles it.
void settleInteriorReducedCosts(ClpSimplex& lp, int method) {
  if (lp.problemStatus() != 0 || method == QORDA_METHOD_PRIMAL) return;
  const double* x = lp.primalColumnSolution();
  const double* d = lp.dualColumnSolution();
  const double* lo = lp.columnLower();
  const double* up = lp.columnUpper();
  bool interior = false;
  for (int j = 0; j < lp.numberColumns() && !interior; ++j) {
    const double tol = 1e-7 * std::max(1.0, std::fabs(x[j]));
    interior = std::fabs(d[j]) > 1e-6 && x[j] > lo[j] + tol && x[j] < up[j] - tol;
  }
  if (interior) primalAfter(lp, false);
}

// Whether the answer Clp calls optimal keeps every reduced cost and dual of the model as
// written on its side (minimisation sense: at least -tol at a lower bound, at most tol at
// an upper one, within tol of 0 between them), tol being Clp's dual tolerance. Presolve
// and scaling may hand back an optimum of the scaled, reduced model that is none of the
// model's: a row with coefficients of 1e8 and 1e-9 was left with a dual 1.2e-6 off its
// side, and the objective 40 times above the optimum.
bool dualSidesHold(const ClpSimplex& lp) {
  const double dir = lp.optimizationDirection() < 0 ? -1.0 : 1.0;
  const double tol = lp.dualTolerance();
  const auto holds = [&](double v, double lo, double up, double d) {
    const double near = 1e-9 * std::max(1.0, std::fabs(v));
    const bool atLower = v <= lo + near, atUpper = v >= up - near;
    d *= dir;
    if (atLower && atUpper) return true;
    if (atLower) return d >= -tol;
    if (atUpper) return d <= tol;
    return std::fabs(d) <= tol;
  };
  const double* x = lp.primalColumnSolution();
  const double* d = lp.dualColumnSolution();
  for (int j = 0; j < lp.numberColumns(); ++j)
    if (!holds(x[j], lp.columnLower()[j], lp.columnUpper()[j], d[j])) return false;
  const double* r = lp.primalRowSolution();
  const double* y = lp.dualRowSolution();
  for (int i = 0; i < lp.numberRows(); ++i)
    if (!holds(r[i], lp.rowLower()[i], lp.rowUpper()[i], y[i])) return false;
  return true;
}

// An optimum whose duals break their sides is no optimum of the model: the primal simplex
// goes on from its basis, unscaled, on the model as written.
void settleDualSides(ClpSimplex& lp) {
  if (lp.problemStatus() != 0 || dualSidesHold(lp)) return;
  const int scaling = lp.scalingFlag();
  lp.scaling(0);
  primalAfter(lp, false);
  lp.scaling(scaling);
}

// Library status and result code from Clp's outcome; `proved` is false for an answer
// Clp calls optimal that its duals do not prove (a feasible point).
int mapStatus(const ClpSimplex& lp, const SolveRun& run, bool proved, int& status) {
  const bool feasible = lp.primalFeasible();
  switch (lp.problemStatus()) {
    case 0: status = proved ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_FEASIBLE; return QORDA_OK;
    case 1: status = QORDA_STATUS_INFEASIBLE; return QORDA_OK;
    case 2: status = feasible ? QORDA_STATUS_UNBOUNDED : QORDA_STATUS_INFORUNB; return QORDA_OK;
    case 3:
      status = feasible ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
      return lp.secondaryStatus() == 9 ? QORDA_ERR_TIME_LIMIT : QORDA_ERR_ITERATION_LIMIT;
    case 5:
      status = feasible ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
      return run.stopped ? QORDA_ERR_INTERRUPTED : QORDA_OK;
    default: status = QORDA_STATUS_NUMERIC; return QORDA_OK;
  }
}

// Primal values, slacks (rhs - activity), duals and reduced costs. Clp reports both
// duals and reduced costs as derivatives of the objective in the model's own sense;
// an objective solved at `scale` times its size has them divided by it.
void storeSolution(Model& m, const ClpSimplex& lp, double offset, double scale) {
  Solution& s = m.sol;
  s.x.assign(lp.primalColumnSolution(), lp.primalColumnSolution() + m.nVars);
  s.d.assign(lp.dualColumnSolution(), lp.dualColumnSolution() + m.nVars);
  s.y.assign(lp.dualRowSolution(), lp.dualRowSolution() + m.nCons);
  for (double& v : s.d) v /= scale;
  for (double& v : s.y) v /= scale;
  s.slack.resize(m.nCons);
  const double* act = lp.primalRowSolution();
  for (int i = 0; i < m.nCons; ++i) s.slack[i] = rhsOf(m, i) - act[i];
  s.lpObjective = lp.objectiveValue() / scale + offset;
  s.lpInfeas = lp.sumPrimalInfeasibilities();
  s.haveLp = true;
}

// The method of the last simplex pass when Clp chose (its sign: primal above 0).
int methodThatRan(const ClpSimplex& lp, int method) {
  if (method != QORDA_METHOD_AUTO) return method;
  return lp.algorithm() > 0 ? QORDA_METHOD_PRIMAL : QORDA_METHOD_DUAL;
}

}  // namespace

std::shared_ptr<ClpSimplex> cloneLp(const ClpSimplex& lp) { return std::make_shared<ClpSimplex>(lp); }

int solveLp(Model& m, int method, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (method < QORDA_METHOD_AUTO || method > QORDA_METHOD_BARRIER) return QORDA_ERR_BAD_ARGUMENT;
  LpArrays a;
  int rc = buildLpArrays(m, a);
  if (rc != QORDA_OK) return rc;
  // A column repeating a free one (an intercept entered twice) is a flat direction the
  // simplex drifts along until the rows hold only to their rounding: it is held, its
  // twin carrying it.
  holdRepeatedColumns(a.matrix, a.obj, m.varType, a.collb, a.colub);
  // An objective past the solvers' limit is solved at a power of two of its size.
  const double scale = largeObjectiveScale(m);
  for (double& c : a.obj) c *= scale;
  clearSolution(m);
  auto lp = std::make_shared<ClpSimplex>();
  LogHandler log(m);
  lp->passInMessageHandler(&log);
  lp->loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(),
                  a.rowub.data());
  lp->setOptimizationDirection(m.objSense == -1 ? -1.0 : 1.0);
  configure(m, *lp);
  const Plan plan = choosePlan(m, a, method);
  SolveRun run{&m, locationOf(plan.method)};
  ProgressHandler events(run, scale);
  lp->passInEventHandler(&events);
  ClpSolve options = solveOptions(plan);
  lp->initialSolve(options);
  if (plan.method == QORDA_METHOD_BARRIER) settleBarrierRay(*lp);
  settleDualInfeasibility(*lp, plan.method);
  settleInteriorReducedCosts(*lp, plan.method);
  settleDualSides(*lp);
  bool proved = settleOptimalClaim(*lp);
  settleSmallSides(*lp, proved);
  settleUnboundedness(*lp, proved);
  settleMissedRows(*lp, proved);
  settleInfeasibility(*lp, proved);
  settleByExactVertex(*lp, proved);
  rc = mapStatus(*lp, run, proved, status);
  storeSolution(m, *lp, a.offset, scale);
  m.sol.simplexIters = plan.method == QORDA_METHOD_BARRIER ? 0 : lp->numberIterations();
  m.sol.barrierIters = plan.method == QORDA_METHOD_BARRIER ? lp->numberIterations() : 0;
  m.sol.lastMethod = methodThatRan(*lp, plan.method);
  m.sol.lpStatus = status;
  m.progress.status = status;
  m.progress.iterations = lp->numberIterations();
  m.progress.objective = m.sol.lpObjective;
  m.progress.infeas = m.sol.lpInfeas;
  // The barrier reports no events of its own iterations, so the final counts reach the
  // caller here (a stopped solve has reported its last count already); a stop asked for
  // now comes too late to change anything.
  if (!run.stopped) run.tick();
  ClpEventHandler plain;
  lp->passInEventHandler(&plain);
  lp->setDefaultMessageHandler();
  lp->setLogLevel(0);
  // The kept LP serves later requests (ranges): the solve's deadline is not theirs.
  lp->setMaximumWallSeconds(-1.0);
  m.lp = std::move(lp);
  return rc;
}

namespace {

// How far a variable of value v within [lo, up] lets the step t move along direction d:
// the largest t >= 0 up (sign +1) or down (sign -1).
void limitStep(double v, double lo, double up, double d, double& tUp, double& tDown) {
  constexpr double kTiny = 1e-12;
  if (d > kTiny) {
    if (up < 1e30) tUp = std::min(tUp, (up - v) / d);
    if (lo > -1e30) tDown = std::min(tDown, (v - lo) / d);
  } else if (d < -kTiny) {
    if (lo > -1e30) tUp = std::min(tUp, (v - lo) / -d);
    if (up < 1e30) tDown = std::min(tDown, (up - v) / -d);
  }
}

// Right-hand-side range of binding row i: the basic variables move along B^-1 e_i, with
// the sign that makes row i's activity follow its right-hand side.
void bindingRowRange(ClpSimplex& lp, const std::vector<int>& basics, int i, double& up,
                     double& down) {
  const int n = lp.numberColumns(), rows = lp.numberRows();
  std::vector<double> col(rows), dx(n, 0.0), dr(rows, 0.0);
  lp.getBInvCol(i, col.data());
  for (int k = 0; k < rows; ++k)
    if (basics[k] < n) dx[basics[k]] = col[k];
  lp.matrix()->times(dx.data(), dr.data());
  const double sign = dr[i] < 0 ? -1.0 : 1.0;
  double tUp = kInf, tDown = kInf;
  const double* x = lp.primalColumnSolution();
  const double* act = lp.primalRowSolution();
  for (int k = 0; k < rows; ++k) {
    int v = basics[k];
    if (v < n)
      limitStep(x[v], lp.columnLower()[v], lp.columnUpper()[v], sign * dx[v], tUp, tDown);
    else
      limitStep(act[v - n], lp.rowLower()[v - n], lp.rowUpper()[v - n], sign * dr[v - n], tUp,
                tDown);
  }
  up = std::max(0.0, tUp);
  down = std::max(0.0, tDown);
}

// Clp's cost ranging at the dual tolerance in force, capped at infinity.
bool clpCostRanges(ClpSimplex& lp, int n, std::vector<double>& up, std::vector<double>& down) {
  std::vector<int> which(n), seqUp(n), seqDown(n);
  for (int k = 0; k < n; ++k) which[k] = k;
  up.assign(n, 0.0);
  down.assign(n, 0.0);
  if (n > 0 && lp.dualRanging(n, which.data(), up.data(), seqUp.data(), down.data(),
                              seqDown.data()) != 0)
    return false;
  for (int j = 0; j < n; ++j) {
    up[j] = std::min(kInf, up[j]);
    down[j] = std::min(kInf, down[j]);
  }
  return true;
}

// r to 12 significant digits: what is left of the arithmetic after the
// extrapolation below lies far beyond them.
double significant12(double r) {
  if (r == 0.0 || !std::isfinite(r)) return r;
  const double scale = std::pow(10.0, 11 - std::floor(std::log10(std::fabs(r))));
  return std::isfinite(scale) && std::isfinite(r * scale) ? std::round(r * scale) / scale : r;
}

// Cost ranges without the widening of the ratio tests: each finite range grows
// linearly with the dual tolerance t (by t over the pivot), so ranging at t and
// at 2t and taking 2 r(t) - r(2t) gives the exact range. A range that is not
// finite at both tolerances is kept as it is.
bool costRanges(ClpSimplex& lp, int n, std::vector<double>& up, std::vector<double>& down) {
  constexpr double kTolerance = 1e-10;
  std::vector<double> up2, down2;
  lp.setDualTolerance(2 * kTolerance);
  if (!clpCostRanges(lp, n, up2, down2)) return false;
  lp.setDualTolerance(kTolerance);
  if (!clpCostRanges(lp, n, up, down)) return false;
  auto exact = [](double& r, double r2) {
    if (r < kInf && r2 < kInf) r = significant12(std::max(0.0, 2 * r - r2));
  };
  for (int j = 0; j < n; ++j) {
    exact(up[j], up2[j]);
    exact(down[j], down2[j]);
  }
  return true;
}

}  // namespace

// Cost and right-hand-side ranges of the last optimal LP, taken from a fresh
// factorization of its final basis without scaling.
int computeRanges(Model& m) {
  if (!m.lp || m.sol.lpStatus != QORDA_STATUS_OPTIMAL) return QORDA_ERR_NO_SOLUTION;
  ClpSimplex lp(*m.lp);
  lp.setLogLevel(0);
  lp.scaling(0);
  lp.setDualTolerance(1e-10);  // the ratio tests widen each cost range by this much
  lp.dual(0, 1);
  if (lp.problemStatus() != 0) return QORDA_ERR_NUMERIC;
  const int n = m.nVars, rows = m.nCons;
  std::vector<int> basics(rows);
  // The basis inverse is there only while Clp keeps its work arrays; it aborts otherwise.
  if (rows > 0 && !lp.rowArray(0)) return QORDA_ERR_NUMERIC;
  if (rows > 0) lp.getBasics(basics.data());
  Solution& s = m.sol;
  s.rhsUp.assign(rows, 0.0);
  s.rhsDown.assign(rows, 0.0);
  const double* act = lp.primalRowSolution();
  for (int i = 0; i < rows; ++i) {
    if (lp.getRowStatus(i) != ClpSimplex::basic) {
      bindingRowRange(lp, basics, i, s.rhsUp[i], s.rhsDown[i]);
      continue;
    }
    // A slack row keeps its basis until the right-hand side reaches the activity.
    double gap = std::fabs(rhsOf(m, i) - act[i]);
    s.rhsUp[i] = m.rowType[i] == 'G' ? gap : kInf;
    s.rhsDown[i] = m.rowType[i] == 'L' ? gap : kInf;
  }
  if (!costRanges(lp, n, s.costUp, s.costDown)) return QORDA_ERR_NUMERIC;
  // The kept LP holds the objective at largeObjectiveScale: its cost ranges in the model's units.
  const double scale = largeObjectiveScale(m);
  for (std::vector<double>* ranges : {&s.costUp, &s.costDown})
    for (double& r : *ranges)
      if (r < kInf) r /= scale;
  s.haveRanges = true;
  return QORDA_OK;
}

}  // namespace qorda
