// Solving semidefinite models: one run of the semidefinite solver module (loaded on
// first need, like the nonlinear module) over a column box, its phase read into a
// status, and the continuous solve built on it (the integer search over it is in
// sdp_search.cpp). Only the solver's proof makes a status optimal, infeasible or
// unbounded (an infeasibility or unboundedness claim is checked against its
// certificate); a run that stops without one returns its code (2016 at the caller's
// iteration limit, else 2019) with status 5 or 12.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "module_load.h"
#include "sdp.h"
#include "sdp_apex.h"
#include "sdp_budget.h"
#include "sdp_build.h"
#include "sdp_centre.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_centre.h"
#include "sdp_claim_curve.h"
#include "sdp_claim_point.h"
#include "sdp_compact.h"
#include "sdp_cost_sizes.h"
#include "sdp_eliminate.h"
#include "sdp_equilibrate.h"
#include "sdp_face.h"
#include "sdp_farkas.h"
#include "sdp_face_optimum.h"
#include "sdp_landing.h"
#include "sdp_limit_spent.h"
#include "sdp_linear_rows.h"
#include "sdp_point_rows.h"
#include "sdp_polish.h"
#include "sdp_pool.h"
#include "sdp_scale.h"
#include "sdp_sizes.h"
#include "sdp_unit_diagonal.h"
#include "sdp_start.h"
#include "sdp_unbounded.h"
#include "sdp_whole_audit.h"

namespace qorda {
namespace {

constexpr double kProofTolerance = 1e-6;
constexpr double kHeldTolerance = 1e-9;
// The least size a scaled objective's terms are taken to have when its columns have
// no size in the data either: a thousandth of the scaled data's.
constexpr double kGapFloor = 1e-3;
constexpr int kDefaultIterations = 200;
// A point that holds every row and matrix to this, relative to their sizes, is a point
// of the model whatever the solver's own error measure says.
constexpr double kHeldPoint = 1e-9;
// What the solver is asked for, gap and feasibility, on the scaled problem: a digit
// more than the proof asks, so that a run that stops a little short still proves.
constexpr double kSolverTolerance = 1e-8;
// What a run that ended without a proof is asked for once more: its objective and bound
// may meet in the solver's scaled units and still lie apart by more than the claim allows
// in the model's (MIN X22 + 0.001 X11 ended at 0.0020002 for 0.002, and with its costs
// raised at a diagonal entry of -3e-9 that lowered it to 0.001999997).
constexpr double kTightTolerance = 1e-12;
// The least share of its form's size in the data an epigraph's size from a point takes:
// at an optimum of 0 its value there is the solver's rounding, no size to scale by.
constexpr double kEpigraphShare = 1e-6;

bool complete(const SdpModule& t) { return t.solve != nullptr; }

const LoadedModule<SdpModule>& sdpModule() {
  static const LoadedModule<SdpModule>* const module = [] {
    // One BLAS thread: without it OpenBLAS would start a thread per core when the
    // module is opened, none of which it uses (3 to 9 ms of a small model's run).
    const PrivateBlasPinned pinned;
    return &loadedModule<SdpModule>(kSdpModuleFile, kSdpModuleEntry, kSdpModuleVersion, complete);
  }();
  return *module;
}

bool progressStops(Model& m) {
  return m.cb.progress && m.cb.progress(m.self, kLocNlp, m.cb.progressData) != 0;
}

// Both objectives within the tolerance of each other (relative to their size, at least
// that of the scaled data, 1) and both sides feasible: the solver's figures prove the
// optimum even when its own test asked for more digits, and they are asked of it
// whatever it says.
bool closedGap(const SdpResult& r) {
  const double scale = std::max(1.0, 0.5 * (std::fabs(r.primalObjective) + std::fabs(r.dualObjective)));
  return std::fabs(r.primalObjective - r.dualObjective) <= kProofTolerance * scale &&
         r.primalError <= kProofTolerance && r.dualError <= kProofTolerance;
}

// SDPA's phase names its problem in x (primal) and its problem in Y (dual). In the
// form of sdp_build.cpp the model's columns are x, so the model is the primal; in the
// compact form they are Y, so it is the dual. A claim that the model has no point or
// no bound counts only with its certificate: the run's own, else that of one run more
// of a normalised problem whose answer is the certificate (emptinessProblem,
// rayProblem). pdINF (both sides infeasible) is taken as either claim, each with its
// proof.
enum class Claim { None, NoPoint, NoBound, Either };

Claim claimOf(SdpPhase phase, bool modelIsDual) {
  switch (phase) {
    case SdpPhase::Infeasible: return modelIsDual ? Claim::NoBound : Claim::NoPoint;
    case SdpPhase::BothInfeasible: return Claim::Either;
    case SdpPhase::Unbounded: return modelIsDual ? Claim::NoPoint : Claim::NoBound;
    default: return Claim::None;
  }
}

// The x problem has no point: Y psd, F_k.Y = 0, F_0.Y > 0. The run's own answer r is
// tried first, when there is one. The normalised run's x side has the interior point
// 0, so a run that calls that side infeasible, or its Y side empty, has failed: its Y
// is no certificate to test (one such Y, whose traces of the free columns lay at the
// rounding of their terms, passed the test for a 3 x 3 largest-eigenvalue model with
// a point of least eigenvalue 535).
bool xEmpty(const SdpModule& t, const SdpProblem& p, const SdpResult* r) {
  if (r && provesInfeasible(p, *r)) return true;
  SdpResult again;
  t.solve(emptinessProblem(p), again);
  if (!again.error.empty()) return false;
  if (again.phase == SdpPhase::BothInfeasible || again.phase == SdpPhase::Infeasible ||
      again.phase == SdpPhase::Unbounded)
    return false;
  again.x.resize(p.nVars);
  return provesInfeasible(p, again);
}

// The x problem has a ray: sum F_k d_k psd, c'd < 0.
bool xRay(const SdpModule& t, const SdpProblem& p, const SdpResult* r) {
  if (r && provesRay(p, *r)) return true;
  SdpResult again;
  t.solve(rayProblem(p), again);
  if (!again.error.empty() || again.y.size() != p.blocks.size() + 1) return false;
  again.y.pop_back();
  again.xMat.pop_back();
  return provesRay(p, again);
}

// The gap of the scaled objectives against the size of the objective in the same
// units (cost times the model's): the larger of its terms' sizes at the point and its
// size in the data (each cost times its column's size), so that an optimum of 0 is
// measured against the data and a scaled objective of 1e-6 against itself.
bool gapWithinTerms(const Model& m, const SdpResult& r, double cost, const std::vector<double>& x,
                    const std::vector<double>& sizes) {
  if (x.size() != static_cast<size_t>(m.nVars)) return false;
  const RowParts& f = m.objective;
  double size = 0.0, data = 0.0;
  for (size_t k = 0; k < f.cols.size(); ++k) {
    size += std::fabs(f.coefs[k] * x[f.cols[k]]);
    data += std::fabs(f.coefs[k]) * sizes[f.cols[k]];
  }
  for (const QTerm& q : f.quad) {
    size += std::fabs(q.coef * x[q.a] * x[q.b]);
    data += std::fabs(q.coef) * sizes[q.a] * sizes[q.b];
  }
  const double floor = data > 0.0 ? cost * data : kGapFloor;
  return std::fabs(r.primalObjective - r.dualObjective) <=
         kProofTolerance * std::max(cost * size, floor);
}

// The optimum's multipliers, checked in the model's units: the matrices' miss of the
// cone moves the objective by no more than a share of it, and the objective lies within
// the claim's share of the bound they prove over the box. That bound is the proof: a
// column's reduced cost left a little above the solver's tolerance (2.3e-6 beside terms
// of 2.2, a free column under a quadratic row) takes its share of it there and holds no
// claim back by itself.
bool pricesHold(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                const std::vector<double>& up, const std::vector<double>& sizes,
                double share = kClaimShare) {
  const size_t n = lo.size();
  if (pricing.reduced.size() != n || pricing.terms.size() != n || sizes.size() != n) return false;
  return optimumPriced(m, pricing, sizes) && claimMeetsBound(m, pricing, lo, up, sizes, share);
}

// An iteration limit of the caller's (parameter 2513 above 0); without one each run has
// the solver's own cap of kDefaultIterations.
bool userLimit(const Model& m) { return paramInt(m, QORDA_PAR_NLP_ITERLIM, -1) > 0; }

// p and r are the problem as scaled and its answer; out is the answer in the model's
// units; cost the objective's scale. A point holds when it holds every row and matrix
// to the tolerance relative to their sizes (sdp_answer.cpp).
void settle(const Model& m, const SdpModule& t, const SdpProblem& p, const SdpResult& r,
            double cost, const std::vector<double>& sizes, bool pricesOk, bool ray,
            bool modelIsDual, NlpOutcome& out) {
  out.feasible = !out.x.empty() && relativeViolation(m, out.x, sizes) <= kProofTolerance &&
                 (modelIsDual ? r.dualError : r.primalError) <= kProofTolerance;
  const Claim claim = claimOf(r.phase, modelIsDual);
  const bool noPoint = claim == Claim::NoPoint || claim == Claim::Either;
  if (noPoint && (modelIsDual ? xRay(t, p, &r) : xEmpty(t, p, &r))) {
    out.status = QORDA_STATUS_INFEASIBLE;
    out.feasible = false;
    return;
  }
  // Unbounded: a point of the model, and a ray of it.
  const bool noBound = claim == Claim::NoBound || claim == Claim::Either;
  if (noBound && out.feasible && (modelIsDual ? xEmpty(t, p, &r) : xRay(t, p, &r))) {
    out.status = QORDA_STATUS_UNBOUNDED;
    out.feasible = false;  // its point is far out on the ray: no answer to keep
    return;
  }
  if (claim == Claim::None && out.feasible && closedGap(r) &&
      gapWithinTerms(m, r, cost, out.x, sizes) && pricesOk &&
      (r.phase == SdpPhase::Optimal || r.phase == SdpPhase::BothFeasible)) {
    out.status = ray ? QORDA_STATUS_UNBOUNDED : QORDA_STATUS_OPTIMAL;
    out.feasible = true;
    return;
  }
  // No proof: the solver's trouble, with its code, whatever point it stopped at.
  out.rc = r.iterations >= p.maxIterations ? QORDA_ERR_ITERATION_LIMIT : QORDA_ERR_NUMERIC;
  out.status = out.feasible ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
}

void logLine(const Model& m, std::string text) {
  if (m.cb.log) m.cb.log(m.self, text.data(), m.cb.logData);
}

void parameters(const Model& m, SdpProblem& p) {
  p.maxIterations = runIterationCap(m, kDefaultIterations);
  p.epsilon = kSolverTolerance;
  p.threads = 1;
}

// A semidefinite run keeps its point when it is optimal or feasible; a proven infeasible
// or unbounded one keeps its last point as the linear solve does (its objective and
// violation are asked for), any other none.
void storeOutcome(Model& m, NlpOutcome o) {
  const bool proof = o.status == QORDA_STATUS_INFEASIBLE || o.status == QORDA_STATUS_UNBOUNDED;
  if (proof && o.x.empty()) {
    o.x.assign(m.nVars, 0.0);
    for (int j = 0; j < m.nVars; ++j)
      o.x[j] = std::clamp(0.0, m.lower[j], std::max(m.lower[j], m.upper[j]));
    o.y.assign(m.nCons, 0.0);
    o.slack.assign(m.nCons, 0.0);
    o.d.assign(m.nVars, 0.0);
  }
  storeLp(m, o);
  m.sol.haveLp = m.sol.haveLp && (proof || o.status == QORDA_STATUS_OPTIMAL ||
                                  o.status == QORDA_STATUS_FEASIBLE);
}

// The compact form when it holds the model and leaves SDPA no more constraints than
// the other form has variables (the size of SDPA's Schur complement); built, when it
// holds the model at all.
bool chooseCompact(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   int otherSize, SdpProblem& q, CompactLayout& compact, bool& infeasible,
                   bool& built) {
  if (!compactFits(m)) return false;
  if (!buildCompact(m, lo, up, q, compact)) {
    infeasible = true;
    return false;
  }
  built = q.nVars > 0;
  return built && q.nVars <= otherSize;
}

// The answer of a run of the scaled problem in the model's terms.
// shift: the run's variables are z = x - shift (per variable), or none.
void readAnswer(const Model& m, const SdpScaling& scaling, const SdpLayout* layout,
                const CompactLayout* compact, SdpResult r, NlpOutcome& out,
                SdpPricing* pricing = nullptr, const std::vector<double>* shift = nullptr) {
  unscaleResult(scaling, r);
  if (shift)
    for (size_t k = 0; k < r.x.size() && k < shift->size(); ++k) r.x[k] += (*shift)[k];
  if (compact)
    compactAnswer(m, *compact, r, out, pricing);
  else
    answerOf(m, *layout, r, out, pricing);
}

// A run that ended without a proof may have been running off along a ray, its point
// too far out to hold the rows to the tolerance: when the certificate run finds a ray
// (for the compact form: a ray of Y, which empties the x problem), one run with the
// objective set aside looks for a point, and the two prove the model unbounded.
void rayAfterAll(const Model& m, const SdpModule& t, const SdpProblem& scaled,
                 const SdpScaling& scaling, const std::vector<double>& sizes,
                 const SdpLayout* layout, const CompactLayout* compact,
                 const std::vector<double>* known, NlpOutcome& out) {
  const bool dual = compact != nullptr;
  if (!(dual ? xEmpty(t, scaled, nullptr) : xRay(t, scaled, nullptr))) return;
  // A point of the model that another run ended at serves as well as a new one: free
  // columns without cost (Y1 - Y2 in a row) leave the run with the objective set aside
  // drifting off, where the compact form's run held every row to 1e-9.
  if (known && relativeViolation(m, *known, sizes) <= kProofTolerance) {
    const int spent = out.iterations;
    pointAnswer(m, *known, out);
    out.iterations = spent;
    out.status = QORDA_STATUS_UNBOUNDED;
    out.rc = QORDA_OK;
    return;
  }
  SdpProblem q = scaled;
  if (dual) {
    for (SdpBlock& b : q.blocks)
      std::erase_if(b.entries, [](const SdpEntry& e) { return e.var == 0; });
  } else {
    std::fill(q.c.begin(), q.c.end(), 0.0);
  }
  SdpResult r;
  t.solve(q, r);
  if (!r.error.empty()) return;
  NlpOutcome point;
  readAnswer(m, scaling, layout, compact, r, point);
  if (point.x.empty()) return;
  // The solver's own measure of the point's error, in the scaled units, may stop just
  // short of its test (1.4e-6) at a point that holds every row and matrix in the
  // model's units to 1e-12 (min -XV with XV running off along a straight ray and a
  // right-hand side of 1e-9): a point held that closely is one whatever that measure.
  const double missed = relativeViolation(m, point.x, sizes);
  if (missed > kProofTolerance ||
      ((dual ? r.dualError : r.primalError) > kProofTolerance && missed > kHeldPoint))
    return;
  point.iterations = out.iterations + r.iterations;
  point.status = QORDA_STATUS_UNBOUNDED;
  point.rc = QORDA_OK;
  out = std::move(point);
}

// How a form is run: the model's column sizes (for the checks of the answer and, when
// asked, the scaling of the first form's variables) and whether the objective is raised.
struct RunPlan {
  const std::vector<double>& lo;
  const std::vector<double>& up;
  const std::vector<double>& sizes;
  // The sizes the first form's variables are scaled to, when not the checks' sizes.
  const std::vector<double>* scaleBy = nullptr;
  bool raise = false;
  bool ownSizes = true;  // false: every variable at the one size of the blocks' data
  bool tight = false;    // the solver asked for kTightTolerance
  bool resized = false;  // scaled to a point of an earlier run
  // A point of the model another run ended at (the compact form's, beside its claim of
  // no bound), or none.
  const std::vector<double>* point = nullptr;
  // Where a run without a proof that meets its bound within kLastClaimShare is kept
  // (the one of least objective), or none.
  NlpOutcome* near = nullptr;
  // The size the objective's epigraph variable is scaled to, when known from a point
  // (its squares taken about their centre), else 0.
  double epigraph = 0.0;
  // The run's variables are z = x - shift (per variable), or x itself.
  const std::vector<double>* shift = nullptr;
  bool wide = false;  // sizes from a point: scaled however small or large they are
  // Where the run offers its multipliers and its point for a claim pooled over the
  // runs, or none.
  SdpPool* pool = nullptr;
  // Where the run's gap is recorded, when its sides are held, or none.
  GapRecord* gaps = nullptr;
  // Scaled by its coefficients alone (sdp_equilibrate.cpp), not by the columns' sizes.
  bool equilibrate = false;
};

// The first form's variables' sizes in the data: each column's, and the objective's
// epigraph the size of its quadratic form with each column at its size (0 for the
// others). The epigraph took the one size of the blocks' data (1/32) where the squares
// of a nearest correlation matrix in units of 1e-3 sum to 3e-7, and the solver's
// absolute tests then solved them to no digit.
std::vector<double> knownSizes(const Model& m, const SdpProblem& p, const SdpLayout* layout,
                               const std::vector<double>& sizes, double epigraph = 0.0) {
  std::vector<double> known(p.nVars, 0.0);
  if (!layout) return known;
  for (size_t j = 0; j < layout->var.size(); ++j)
    if (layout->var[j] > 0 && layout->var[j] <= p.nVars) known[layout->var[j] - 1] = sizes[j];
  if (layout->epigraph > 0 && layout->epigraph <= p.nVars) {
    double form = 0.0;
    for (const QTerm& q : m.objective.quad) form += std::fabs(q.coef) * sizes[q.a] * sizes[q.b];
    known[layout->epigraph - 1] = epigraph > 0.0 ? std::max(epigraph, kEpigraphShare * form) : form;
  }
  return known;
}

const std::vector<double>& scaleSizesOf(const RunPlan& plan) {
  return plan.scaleBy ? *plan.scaleBy : plan.sizes;
}

// Sizes from a point of the model: each column's value where it lies within kPointReach
// of its size in the data (or the data give none), its size in the data elsewhere (a
// value at 0 or far beyond the data sizes nothing).
constexpr double kPointReach = 1e4;
constexpr int kResizedRuns = 2;

std::vector<double> sizesAtPoint(const std::vector<double>& x, const std::vector<double>& data) {
  std::vector<double> sizes = data;
  for (size_t j = 0; j < sizes.size() && j < x.size(); ++j) {
    const double v = std::fabs(x[j]);
    if (!(v > 0.0) || !std::isfinite(v)) continue;
    if (!(data[j] > 0.0) || (v <= kPointReach * data[j] && v * kPointReach >= data[j])) sizes[j] = v;
  }
  return sizes;
}

// The columns' sizes in the data, a column with none taking its variable's size in the
// first form's scaling (the one size the blocks' data ask of the variables).
std::vector<double> scaledSizes(std::vector<double> sizes, const SdpLayout& layout,
                                const SdpScaling& scaling) {
  for (size_t j = 0; j < sizes.size(); ++j) {
    const int v = layout.var[j];
    if (!(sizes[j] > 0.0) && v > 0 && static_cast<size_t>(v) <= scaling.var.size())
      sizes[j] = scaling.var[v - 1];
  }
  return sizes;
}

// A verdict of a run with one size for all the variables stands only when its
// certificate is found again with the variables at their own sizes: in the common
// size's proportions a model with rows of 1e4 passed as having no point.
// The run's own answer r (scaled by s) is tried first, carried over to those sizes.
void recheckVerdict(const Model& m, const SdpModule& t, const SdpProblem& p, const SdpLayout& layout,
                    const RunPlan& plan, const SdpScaling& s, SdpResult r, NlpOutcome& out) {
  const bool noPoint = out.status == QORDA_STATUS_INFEASIBLE;
  if (out.rc != QORDA_OK || !(noPoint || out.status == QORDA_STATUS_UNBOUNDED)) return;
  SdpProblem own = p;
  const SdpScaling ownScaling = scaleProblem(own, knownSizes(m, p, &layout, scaleSizesOf(plan)), plan.raise);
  unscaleResult(s, r);
  SdpScaling back = ownScaling;  // r in the own sizes' units: the inverse factors
  for (double& v : back.var) v = 1.0 / v;
  for (auto& block : back.block)
    for (double& f : block) f = 1.0 / f;
  back.cost = 1.0 / back.cost;
  unscaleResult(back, r);
  if (noPoint ? xEmpty(t, own, &r) : xRay(t, own, &r)) return;
  out.rc = QORDA_ERR_NUMERIC;
  out.status = QORDA_STATUS_UNKNOWN2;
  out.feasible = false;
}

// A run stopped by the solver's own cap on iterations (no limit of the caller's) whose
// sides meet (its gap closed in its own figures and against the objective's terms),
// whose point holds the model and whose multipliers prove a bound within the claim's
// share of it (strict) has its optimum proven, whatever phase the solver stopped in:
// Lyapunov rows in mixed units ran to the cap with the optimum to 1e-12 and no word but
// 2019. The multipliers' bound alone is not enough: a run gone far out along a curve
// (MIN X with [1, X | X, M22] semidefinite) met one at -3.8e9 with 1e-7 of its size.
// The claim is held to its point as every other is after.
// plain: the run claimed neither no point nor no bound, and no ray is held.
void provenAtCap(const Model& m, bool strict, bool plain, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_ITERATION_LIMIT || userLimit(m) || !out.feasible || !strict || !plain) return;
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_OPTIMAL;
}

// One run of the module over p, read back into out in the model's terms.
void runForm(Model& m, const SdpModule& t, SdpProblem& p, const SdpLayout* layout,
             const CompactLayout* compact, const RunPlan& plan, NlpOutcome& out) {
  out = NlpOutcome{};
  parameters(m, p);
  if (plan.tight) p.epsilon = kTightTolerance;
  if (progressStops(m)) {
    out.rc = QORDA_ERR_INTERRUPTED;
    return;
  }
  SdpProblem scaled = p;
  const SdpScaling scaling =
      plan.equilibrate
          ? equilibrateProblem(scaled, plan.raise)
          : scaleProblem(scaled,
                         knownSizes(m, p, compact || !plan.ownSizes ? nullptr : layout,
                                    scaleSizesOf(plan), plan.epigraph),
                         plan.raise, plan.wide);
  SdpResult r;
  t.solve(scaled, r);
  if (!r.error.empty()) {  // the problem built was refused: a fault of ours, not the model's
    logLine(m, "The semidefinite solver refused its input: " + r.error);
    out.rc = QORDA_ERR_NUMERIC;
    return;
  }
  out.iterations = r.iterations;
  m.progress.iterations += r.iterations;
  if (plan.gaps) plan.gaps->offer(r);
  // A run whose figures are no numbers broke down: the cap on iterations it ran into
  // (SDPA goes on to it with NaN) is no reason to stop the runs after it.
  const bool brokeDown = !std::isfinite(r.primalObjective) || !std::isfinite(r.dualObjective);
  SdpPricing pricing;
  readAnswer(m, scaling, layout, compact, r, out, &pricing, plan.shift);
  const std::vector<double> sizes = compact ? plan.sizes : scaledSizes(plan.sizes, *layout, scaling);
  zeroApexMatrices(m, sizes, out, pricing);
  // A point whose objective's squares cancel, taken to their least value, proves itself.
  if (claimAtCentre(m, plan.lo, plan.up, sizes, out, &pricing)) {
    if (progressStops(m)) out.rc = QORDA_ERR_INTERRUPTED;
    return;
  }
  const bool strict = pricesHold(m, pricing, plan.lo, plan.up, sizes) ||
                      claimAtRepairedPoint(m, plan.lo, plan.up, sizes, pricing, out);
  NlpOutcome before;
  if (plan.near && !strict && claimOf(r.phase, compact != nullptr) == Claim::None) before = out;
  settle(m, t, scaled, r, scaling.cost, sizes, strict, !compact && layout->ray, compact != nullptr, out);
  if (plan.pool && out.rc == QORDA_ERR_NUMERIC) {
    plan.pool->offerBound(m, pricing, plan.lo, plan.up, sizes);
    plan.pool->offerPoint(out);
  }
  const bool noVerdict = claimOf(r.phase, compact != nullptr) == Claim::None;
  provenAtCap(m, strict && closedGap(r) && gapWithinTerms(m, r, scaling.cost, out.x, sizes),
              noVerdict && (compact || !layout->ray), out);
  if (out.rc == QORDA_OK && out.status == QORDA_STATUS_OPTIMAL) {
    out.bound = claimBound(m, pricing, plan.lo, plan.up);
    holdClaimAsWritten(m, plan.lo, plan.up, sizes, pricing, out);
  }
  if (!before.x.empty() && out.rc == QORDA_ERR_NUMERIC &&
      pricesHold(m, pricing, plan.lo, plan.up, sizes, kLastClaimShare)) {
    settle(m, t, scaled, r, scaling.cost, sizes, true, !compact && layout->ray, compact != nullptr, before);
    NlpOutcome& near = *plan.near;
    if (before.rc == QORDA_OK && before.status == QORDA_STATUS_OPTIMAL &&
        (near.x.empty() || m.objSense * before.objective < m.objSense * near.objective))
      near = std::move(before);
  }

  // Only the first run of the first form looks for a ray after all: with the stable
  // parameters the normalised run passed a direction of a bounded model (min 1e4 XV,
  // its matrix [[X11, -5150], [-5150, X22]] tied to XV by rows of 1e18) as a ray, and
  // scaled to a point far out on a curve (X21 + X11^2, X22 = X21^2) it passed the
  // curve's direction as one.
  if (out.rc == QORDA_ERR_NUMERIC && !compact && !p.stable && !plan.raise && plan.ownSizes &&
      !plan.tight && !plan.resized)
    rayAfterAll(m, t, scaled, scaling, sizes, layout, compact, plan.point, out);
  if (!compact && !plan.ownSizes) recheckVerdict(m, t, p, *layout, plan, scaling, r, out);
  if (brokeDown && out.rc == QORDA_ERR_ITERATION_LIMIT && !userLimit(m)) out.rc = QORDA_ERR_NUMERIC;
  if (progressStops(m)) out.rc = QORDA_ERR_INTERRUPTED;
}

// A proof, or a run that must not be followed by another (interrupted, out of
// iterations).
bool settled(const NlpOutcome& o) {
  if (o.rc == QORDA_ERR_INTERRUPTED || o.rc == QORDA_ERR_ITERATION_LIMIT) return true;
  return o.rc == QORDA_OK &&
         (o.status == QORDA_STATUS_OPTIMAL || o.status == QORDA_STATUS_INFEASIBLE ||
          o.status == QORDA_STATUS_UNBOUNDED);
}

// A compact run's claim of no point or no bound, which the first form must make too.
bool onlyVerdict(const NlpOutcome& o) {
  return o.rc == QORDA_OK &&
         (o.status == QORDA_STATUS_INFEASIBLE || o.status == QORDA_STATUS_UNBOUNDED);
}

// The objective set aside while it lives: the model's rows alone are solved for a point.
class ObjectiveSetAside {
 public:
  explicit ObjectiveSetAside(Model& m) : m_(m), parts_(std::move(m.objective)) {
    m.objective = RowParts{};
  }
  ~ObjectiveSetAside() { m_.objective = std::move(parts_); }
  ObjectiveSetAside(const ObjectiveSetAside&) = delete;
  ObjectiveSetAside& operator=(const ObjectiveSetAside&) = delete;

 private:
  Model& m_;
  RowParts parts_;
};

// The box with each costed column of a linear objective held at the value at(j, c, v)
// gives it (c its cost in the minimising sense); false when the objective has no cost or
// a quadratic part, or `at` finds no value to hold a column at.
template <class At>
bool holdCosted(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                std::vector<double>& heldLo, std::vector<double>& heldUp, At at) {
  const RowParts& f = m.objective;
  if (!f.linear() || f.cols.empty()) return false;
  heldLo = lo;
  heldUp = up;
  for (size_t k = 0; k < f.cols.size(); ++k) {
    if (f.coefs[k] == 0.0) continue;
    const int j = f.cols[k];
    double v = 0.0;
    if (!at(j, m.objSense * f.coefs[k], v)) return false;
    heldLo[j] = heldUp[j] = v;
  }
  return true;
}

// The box with each costed column of a linear objective held at the bound that lowers
// it (minimising sense): the objective's least value over the box. False when the
// objective has no cost, a quadratic part, or a costed column without that bound.
bool objectiveFloor(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    std::vector<double>& heldLo, std::vector<double>& heldUp) {
  return holdCosted(m, lo, up, heldLo, heldUp, [&](int j, double c, double& v) {
    v = c > 0.0 ? lo[j] : up[j];
    return !isInf(v);
  });
}

// A run without a proof, of a model whose linear objective reaches its least value over
// the box with its costed columns at their bounds: a point of the rows with those
// columns so held is an optimum, the objective's floor over the box its proof (duals 0,
// each reduced cost its column's cost, nonzero only at the bound that holds it). The
// solver stalls short of such an optimum when the optimal points run off in other
// columns (min -X22, X22 <= 5, beside a row that leaves X11 and Y free to grow
// together: no interior point of the multipliers).
void floorAttained(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   NlpOutcome& out) {
  std::vector<double> heldLo, heldUp;
  if (!objectiveFloor(m, lo, up, heldLo, heldUp)) return;
  NlpOutcome point;
  {
    ObjectiveSetAside aside(m);
    solveSdpRelaxation(m, heldLo, heldUp, point);
  }
  const int spent = out.iterations + point.iterations;
  // Any point of the rows will do (each held to the tolerance of an optimum): with no
  // objective, the solver's gap proves nothing more.
  if ((point.rc != QORDA_OK && point.rc != QORDA_ERR_NUMERIC) || !point.feasible ||
      point.x.size() != static_cast<size_t>(m.nVars)) {
    out.iterations = spent;
    return;
  }
  pointAnswer(m, std::move(point.x), out);
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_OPTIMAL;
  out.feasible = true;
  out.iterations = spent;
}

// An optimum at 0 is measured against this share of the objective's size at its point
// (each cost times its column's value there, at least the unit): the solver reaches a
// matrix's singular face only to about the square root of its rounding (x'Qx <= T by a
// Schur complement stops with T at 2.6e-8 where T = 0 is reached), which the data's
// allowance for an optimum of 0, sized by the box of the columns' ranges, let pass.
constexpr double kZeroRounding = 1e-10;

// The objective's size at x: each linear cost times its column's value there, at least
// the unit.
double zeroSize(const Model& m, const std::vector<double>& x) {
  const RowParts& f = m.objective;
  double size = 0.0;
  for (size_t k = 0; k < f.cols.size(); ++k)
    size += std::fabs(f.coefs[k]) * std::max(1.0, std::fabs(x[f.cols[k]]));
  return size;
}

// The box with each costed column of a linear objective held at 0, where the box holds
// it there: the objective is then its constant. False otherwise.
bool costedHeldAtZero(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                      std::vector<double>& heldLo, std::vector<double>& heldUp) {
  return holdCosted(m, lo, up, heldLo, heldUp, [&](int j, double, double& v) {
    v = 0.0;
    return lo[j] <= 0.0 && up[j] >= 0.0 && !isIntegerType(m.varType[j]);
  });
}

// The objective's least nonzero cost: the rounding a bound may leave below an optimum
// at 0 is measured by it, so that a large cost on one column excuses no gap on another
// (MAX M21 - 1E6 M11 with M22 = 1E-4 has its optimum 2.5e-11, and a bound 6e-9 above).
double costSize(const Model& m) {
  double size = 0.0;
  for (double c : m.objective.coefs)
    if (c != 0.0 && (size == 0.0 || std::fabs(c) < size)) size = std::fabs(c);
  return size;
}

// Whether an answer's objective v (minimising sense) and its proven bound lie so near
// the objective's constant c (its value with every costed column at 0) that the
// optimum may be c itself: the bound at or below c within the rounding of the
// objective's coefficients, and v above c. A bound above c shows that no point reaches
// c (MIN 1E6 X22 with X21 = 1E-4 has its optimum 2.5e-11, its bound 6e-9 from a run
// whose point missed the cone by its rounding).
bool nearZeroOptimum(const Model& m, const NlpOutcome& o, double c) {
  if (!o.feasible || !std::isfinite(o.bound) || o.x.size() != static_cast<size_t>(m.nVars)) return false;
  const double v = m.objSense * o.objective;
  return v > c && o.bound <= c && c - o.bound <= kZeroRounding * costSize(m);
}

// A claim at 0 beyond the objective's rounding at its point, or a point without a proof
// whose bound lies at 0: the costed columns held at 0 and the rows solved alone for a
// point (the matrices then on their faces, which sdp_face.cpp solves exactly). A point
// that holds the model is the optimum, its bound the proof; without one a claim beyond
// that rounding is withdrawn (numerical trouble, message 191 with code 2019). An
// objective that only falls toward 0 (MIN M22 with M21 = 2) has no such point.
void zeroAttained(Model& m, NlpOutcome& out) {
  const bool claim = out.rc == QORDA_OK && out.status == QORDA_STATUS_OPTIMAL;
  const bool unproven = out.rc == QORDA_ERR_NUMERIC && out.status == QORDA_STATUS_FEASIBLE;
  if (!(claim || unproven) || userLimit(m)) return;
  const double c = m.objSense * m.objective.constant;
  if (!nearZeroOptimum(m, out, c)) return;
  // A claim that meets its bound within its share of itself needs no face.
  const double v = m.objSense * out.objective;
  if (claim && v - out.bound <= kClaimShare * std::max(std::fabs(v), std::fabs(out.bound))) return;
  std::vector<double> heldLo, heldUp;
  NlpOutcome point;
  if (costedHeldAtZero(m, m.lower, m.upper, heldLo, heldUp)) {
    ObjectiveSetAside aside(m);
    solveSdpRelaxation(m, heldLo, heldUp, point);
  }
  const int spent = out.iterations + point.iterations;
  if ((point.rc == QORDA_OK || point.rc == QORDA_ERR_NUMERIC) && point.feasible &&
      point.x.size() == static_cast<size_t>(m.nVars)) {
    const double bound = out.bound;
    pointAnswer(m, std::move(point.x), out);
    out.rc = QORDA_OK;
    out.status = QORDA_STATUS_OPTIMAL;
    out.feasible = true;
    out.bound = std::min(bound, m.objSense * out.objective);
  } else if (claim && v - c > kZeroRounding * zeroSize(m, out.x)) {
    out.rc = QORDA_ERR_NUMERIC;
    out.status = QORDA_STATUS_FEASIBLE;
  }
  out.iterations = spent;
}

// The least size of a column's distance from its centre, of the largest such distance.
constexpr double kDistanceShare = 1e-3;
// The centred runs come first when the epigraph's value at the point kept is below this
// share of the squares' terms there (they cancel: a fit whose optimum lies far below
// the data), and last otherwise.
constexpr double kCancelShare = 1e-3;

// The size of the objective's quadratic terms at x.
double squareTerms(const Model& m, const std::vector<double>& x) {
  double size = 0.0;
  for (const QTerm& q : m.objective.quad)
    if (static_cast<size_t>(std::max(q.a, q.b)) < x.size()) size += std::fabs(q.coef * x[q.a] * x[q.b]);
  return size;
}

// The columns' sizes for a run in z = x - centre: each shifted column's distance from
// the centre at the point, at least kDistanceShare of the largest such distance (a
// column that the point leaves at its centre has no size of its own); the others'
// sizes as given.
std::vector<double> distanceSizes(const SdpLayout& layout, const std::vector<double>& x,
                                  const std::vector<double>& centre, std::vector<double> sizes) {
  const auto shiftOf = [&](size_t j) {
    const int v = layout.var[j];
    return v > 0 && static_cast<size_t>(v) <= centre.size() ? centre[v - 1] : 0.0;
  };
  double most = 0.0;
  for (size_t j = 0; j < sizes.size() && j < x.size(); ++j)
    if (shiftOf(j) != 0.0) most = std::max(most, std::fabs(x[j] - shiftOf(j)));
  if (!(most > 0.0) || !std::isfinite(most)) return sizes;
  for (size_t j = 0; j < sizes.size() && j < x.size(); ++j)
    if (shiftOf(j) != 0.0) sizes[j] = std::max(std::fabs(x[j] - shiftOf(j)), kDistanceShare * most);
  return sizes;
}

// A quadratic objective whose squares' terms cancel at the optimum (sum (X - C)^2 of
// 1e6 per part for an optimum of 810) is solved with its squares about their centre,
// in the distances from it (z = x - x0) at their sizes at the point kept (its epigraph
// at its value there): first with the solver asked for kTightTolerance, then so with
// the objective raised (its gap stalled at 8.6e-7 of an optimum of 1.2e8, and raised
// closed it to 6e-11), then at its usual tolerance. The solver's own cap on iterations
// ends a run, not the runs (a tight run at its cap of 200 had the optimum to 2e-10).
// early: only when the squares cancel at the point kept. False when no run was made.
bool centredRuns(Model& m, const SdpModule& t, const SdpProblem& p, const SdpLayout& layout,
                 const RunPlan& plain, NlpOutcome& kept, int& spent, NlpOutcome& out,
                 bool early = false) {
  SdpProblem centred = p;
  double epigraph = 0.0;
  std::vector<double> centre;
  const std::vector<double>* point = kept.feasible ? &kept.x : nullptr;
  if (early && !point) return false;
  if (!centreObjective(m, layout, centred, point, epigraph, &centre)) return false;
  if (early && !(epigraph <= kCancelShare * squareTerms(m, *point))) return false;
  shiftVariables(centred, centre);
  std::vector<double> pointSizes;
  RunPlan plan = plain;
  plan.shift = &centre;
  if (point) {
    pointSizes = distanceSizes(layout, kept.x, centre, sizesAtPoint(kept.x, scaleSizesOf(plain)));
    plan.scaleBy = &pointSizes;
    plan.resized = true;
    plan.wide = true;
  }
  plan.epigraph = epigraph;
  for (const auto& [tight, raise] : {std::pair{true, false}, {true, true}, {false, false}}) {
    plan.tight = tight;
    plan.raise = raise;
    spent += out.iterations;
    SdpProblem q = centred;
    runForm(m, t, q, &layout, nullptr, plan, out);
    if (out.rc == QORDA_ERR_ITERATION_LIMIT && !userLimit(m)) out.rc = QORDA_ERR_NUMERIC;
    if (out.feasible && out.rc == QORDA_ERR_NUMERIC &&
        (!kept.feasible || m.objSense * out.objective < m.objSense * kept.objective))
      kept = out;
    if (settled(out)) break;
  }
  return true;
}

// A quadratic objective's squares taken about their centre from the first run on, when
// they have one: the solver's objective is then the model's less a constant, not the
// squares' sum that cancels most of itself (a nearest correlation fit of 40 x 40: 0.78
// beside 252, whose first run stopped 3e-7 short of its bound, and the cascade after it
// took 154 iterations of 1 s each). False when no such run was made.
bool centredFirst(Model& m, const SdpModule& t, const SdpProblem& p, const SdpLayout& layout,
                  const RunPlan& plain, NlpOutcome& out) {
  SdpProblem centred = p;
  double epigraph = 0.0;
  std::vector<double> centre;
  if (!centreObjective(m, layout, centred, nullptr, epigraph, &centre)) return false;
  shiftVariables(centred, centre);
  RunPlan plan = plain;
  plan.shift = &centre;
  plan.resized = true;  // no search for a ray after it: the plain run that follows has one
  runForm(m, t, centred, &layout, nullptr, plan, out);
  if (out.rc != QORDA_OK || out.status != QORDA_STATUS_OPTIMAL || !out.feasible) return true;
  // An optimum far below the squares' terms at it was measured against the data's size
  // and sized by it: such a claim waits for the runs sized at its point (a fit of 1.1e-6
  // beside data of 10 passed the data's allowance 7e-5 of itself above the optimum).
  SdpProblem again = p;
  if (centreObjective(m, layout, again, &out.x, epigraph) &&
      epigraph <= kCancelShare * squareTerms(m, out.x)) {
    out.rc = QORDA_ERR_NUMERIC;
    out.status = QORDA_STATUS_FEASIBLE;
  }
  return true;
}

// Whether the box holds every integer column of the model at one value (a model
// without any: false).
bool integersHeld(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  bool any = false;
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    if (lo[j] != up[j]) return false;
    any = true;
  }
  return any;
}

// The compact form first when it is chosen, else a quadratic objective's squares about
// their centre (centredFirst); a run that ends without an optimum is done again in the
// other form, which takes every model, then with the objective
// raised (the solver's gap stalls at about the same absolute size whatever the
// objective's), then with one size for all its variables, and then once more with
// SDPA's steadier parameters. "No point" and
// "no bound" are taken from the first form only: its variables are the columns, scaled
// to their sizes in the data, so that its certificates are checked in the model's own
// proportions, while the compact form's multipliers have no such sizes (rows of 1e4
// let a certificate of it pass that the model does not bear out). Without retries, the
// first runs alone (the compact form and the first form at the columns' sizes).
void relaxationSized(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     bool retries, const std::vector<double>& sizes, SdpPool& pool, NlpOutcome& out,
                     const std::vector<double>* scaleBy = nullptr, bool lastClaim = false) {
  out = NlpOutcome{};
  SdpProblem p;
  SdpLayout layout;
  if (!buildSdp(m, lo, up, p, layout)) {
    out.status = QORDA_STATUS_INFEASIBLE;
    return;
  }
  if (p.nVars == 0) {  // every column held: the one point decides
    heldAnswer(m, layout, out);
    // The point is the data's own, not a solver's: it holds only to rounding, relative
    // to the sizes of its rows and matrices (an absolute test let a matrix of entries
    // 1e-6, or one with entries of 1 beside 1e-6, hold when outside the cone).
    out.feasible = relativeViolation(m, out.x, sizes) <= kHeldTolerance;
    out.status = !out.feasible ? QORDA_STATUS_INFEASIBLE
                               : (layout.ray ? QORDA_STATUS_UNBOUNDED : QORDA_STATUS_OPTIMAL);
    return;
  }
  CompactLayout compact;
  SdpProblem q;
  bool infeasible = false, compactBuilt = false;
  const bool useCompact = chooseCompact(m, lo, up, p.nVars, q, compact, infeasible, compactBuilt);
  if (infeasible) {
    out.status = QORDA_STATUS_INFEASIBLE;
    return;
  }
  const LoadedModule<SdpModule>& lm = sdpModule();
  if (!lm.table) {
    out.rc = QORDA_ERR_NOT_SUPPORTED;
    logUnloaded(m, "semidefinite solver", kSdpModuleFile, lm.error);
    return;
  }
  NlpOutcome near;
  RunPlan plain{lo, up, sizes, scaleBy};
  RunPlan raised{lo, up, sizes, scaleBy, true}, common{lo, up, sizes, scaleBy, false, false},
      tight{lo, up, sizes, scaleBy, false, true, true};
  if (retries && lastClaim) plain.near = raised.near = common.near = tight.near = &near;
  plain.pool = raised.pool = common.pool = tight.pool = &pool;
  GapRecord gaps;
  plain.gaps = raised.gaps = common.gaps = tight.gaps = &gaps;
  std::vector<double> compactPoint;
  // The point of least objective of any run that ended without a proof, whichever form
  // and scaling: what a solve cut by the caller's limit falls back on, so that a longer
  // budget keeps at least what a shorter one ended with (a compact run's point 4.5e-7
  // short of its bound was lost to the first form's run cut after 4 iterations).
  NlpOutcome anyPoint;
  const auto keepAny = [&m, &anyPoint](const NlpOutcome& o) {
    if (!o.feasible || o.x.empty() || (o.rc != QORDA_ERR_NUMERIC && o.rc != QORDA_ERR_ITERATION_LIMIT))
      return;
    if (!anyPoint.feasible || m.objSense * o.objective < m.objSense * anyPoint.objective) anyPoint = o;
  };
  if (useCompact) {
    runForm(m, *lm.table, q, nullptr, &compact, plain, out);
    // The solver's own cap on iterations ends that run, not the runs after it: Lyapunov
    // rows in mixed units stopped there without a point, which the first form reached.
    if (out.rc == QORDA_ERR_ITERATION_LIMIT && !userLimit(m)) out.rc = QORDA_ERR_NUMERIC;
    if (settled(out) && !onlyVerdict(out)) return;
    if (out.rc == QORDA_OK && out.status == QORDA_STATUS_UNBOUNDED) compactPoint = out.x;
    keepAny(out);
  }
  int spent = out.iterations;
  NlpOutcome centredPoint;
  if (compactPoint.empty() && centredFirst(m, *lm.table, p, layout, plain, out)) {
    if (settled(out) && !onlyVerdict(out)) {
      out.iterations += spent;
      return;
    }
    spent += out.iterations;
    centredPoint = std::move(out);
  }
  // The point of least objective that holds every row and matrix, of the runs without a
  // proof, is what a cascade that proves nothing ends with (a later run may end farther
  // off; an earlier one short of an optimum a later one reached within the tolerance).
  // The first form's first point counts there even when the compact form's run takes
  // its place (a polished point right to 7e-9 was lost so), but sizes no later run.
  NlpOutcome kept, firstPoint;
  const auto keep = [&m](NlpOutcome& into, const NlpOutcome& o) {
    if (!o.feasible || o.rc != QORDA_ERR_NUMERIC) return;
    if (!into.feasible || m.objSense * o.objective < m.objSense * into.objective) into = o;
  };
  if (!compactPoint.empty()) plain.point = &compactPoint;
  runForm(m, *lm.table, p, &layout, nullptr, plain, out);
  plain.point = nullptr;
  keep(firstPoint, out);
  // Equality rows are two opposed entries of the first form, which then has no interior
  // point; the compact form takes them as they are.
  if (!settled(out) && compactBuilt && !useCompact) {
    NlpOutcome other;
    runForm(m, *lm.table, q, nullptr, &compact, plain, other);
    // The solver's own cap on iterations ends that run, not the runs after it: the first
    // form's point stays (MAX M21 with M11 = 1.12E4, M22 = 1.29E-8 stopped the cascade
    // with the compact run's 200 iterations, its first form's optimum 6e-7 short).
    keepAny(out);
    keepAny(other);
    if (onlyVerdict(other) || (other.rc == QORDA_ERR_ITERATION_LIMIT && !userLimit(m))) {
      spent += other.iterations;
    } else {
      spent += out.iterations;
      out = std::move(other);
    }
  }
  if (!retries) {
    out.iterations += spent;
    keepPointAtLimit(m, anyPoint, out);
    return;
  }
  keepAny(out);
  keep(kept, out);
  keep(kept, centredPoint);
  const bool centred =
      !settled(out) && centredRuns(m, *lm.table, p, layout, plain, kept, spent, out, true);
  // The point a run stopped at, when it holds the model, sizes the columns better than
  // the data's estimates: the corner T of a bordered matrix estimated at 0.02 ends at
  // 7e-4, and the solver's absolute tests on the scaled problem then missed its optimum
  // by 4e-7 of it.
  // Twice: the second run's point sizes them closer still.
  for (int again = 0; again < kResizedRuns && !settled(out) && kept.feasible; ++again) {
    const std::vector<double> pointSizes = sizesAtPoint(kept.x, scaleSizesOf(plain));
    RunPlan resized{lo, up, sizes, &pointSizes, false, true, false, true};
    resized.near = plain.near;
    resized.pool = &pool;
    resized.gaps = &gaps;
    spent += out.iterations;
    runForm(m, *lm.table, p, &layout, nullptr, resized, out);
    keep(kept, out);
  }
  if (!settled(out)) {
    spent += out.iterations;
    runForm(m, *lm.table, p, &layout, nullptr, tight, out);
    keep(kept, out);
  }
  // A run of the compact form whose optimum alone is taken from it; any other point it
  // ends at is kept among the runs' points.
  const auto compactOptimum = [&](const RunPlan& plan) {
    NlpOutcome other;
    runForm(m, *lm.table, q, nullptr, &compact, plan, other);
    if (other.rc == QORDA_OK && other.status == QORDA_STATUS_OPTIMAL) {
      spent += out.iterations;
      out = std::move(other);
    } else {
      spent += other.iterations;
      keep(kept, other);
    }
  };
  // The compact form asked for as much.
  if (!settled(out) && compactBuilt) compactOptimum(tight);
  // The compact form once more, scaled by its coefficients alone: rows in units far
  // apart (1e-6 beside 1e6) and matrices whose diagonals spread as far stay unbalanced
  // at the one size its variables take (the largest eigenvalue of a 6 x 6 matrix in such
  // units ended every run without a point). Its optimum alone is taken from it, for a
  // continuous model's own solve (a branch of the integer search has its own ways on).
  if (lastClaim && !settled(out) && compactBuilt) {
    RunPlan balanced = tight;
    balanced.equilibrate = true;
    compactOptimum(balanced);
  }
  if (!settled(out)) {
    spent += out.iterations;
    runForm(m, *lm.table, p, &layout, nullptr, raised, out);
    keep(kept, out);
  }
  // So raised, scaled by its coefficients alone: a quadratic row in units of 1e3 beside
  // two matrices stalled 2.7e-7 short of its proof at the columns' sizes, and closed to
  // 3e-8 so.
  if (lastClaim && !settled(out)) {
    RunPlan balanced = raised;
    balanced.equilibrate = true;
    spent += out.iterations;
    runForm(m, *lm.table, p, &layout, nullptr, balanced, out);
    keep(kept, out);
  }
  // Raised costs beside the default start: a run that broke off without a point is
  // started once more at the raised costs' size, for a continuous model's own solve.
  if (lastClaim && !settled(out) && brokeOffWithoutPoint(out)) {
    spent += out.iterations;
    p.start = raisedStart();
    runForm(m, *lm.table, p, &layout, nullptr, raised, out);
    p.start = 0.0;
    keep(kept, out);
  }
  // Columns that run off together without cost (Y1 - Y2 in one row) can leave the run
  // at the columns' own sizes without a conclusion where one size for all ends.
  if (!settled(out)) {
    spent += out.iterations;
    runForm(m, *lm.table, p, &layout, nullptr, common, out);
    keep(kept, out);
  }
  if (!settled(out)) {
    spent += out.iterations;
    p.stable = true;
    runForm(m, *lm.table, p, &layout, nullptr, plain, out);
    p.stable = false;
    keep(kept, out);
  }
  if (!settled(out) && !centred) centredRuns(m, *lm.table, p, layout, plain, kept, spent, out);
  // Sizes from the costs and the matrices (sdp_cost_sizes.cpp), for a continuous model's
  // own solve: moments in units far from 1 that the data size by nothing.
  std::vector<double> costSized;
  if (lastClaim && !settled(out) && costSizes(m, scaleSizesOf(plain), costSized)) {
    RunPlan byCost{lo, up, costSized, &costSized};
    byCost.pool = &pool;
    byCost.gaps = &gaps;
    byCost.wide = byCost.resized = byCost.raise = true;
    spent += out.iterations;
    runForm(m, *lm.table, p, &layout, nullptr, byCost, out);
    keep(kept, out);
  }
  // Last, both forms asked for kTightTolerance from starting points of other sizes
  // (the compact form's optimum alone taken from it, as above), for a continuous
  // model's own solve only: the integer search has its own ways past a node without one.
  // A start whose runs close no more of the gap than every run before them shows no
  // progress towards a proof, and ends the starts (six runs more on models that stay
  // unproven took a rank-one face model from 0.12 s to 2 s).
  for (size_t k = 0; lastClaim && k < otherStarts().size() && !settled(out); ++k) {
    const double before = gaps.best();
    p.start = q.start = otherStarts()[k];
    NlpOutcome other;
    if (compactBuilt) runForm(m, *lm.table, q, nullptr, &compact, tight, other);
    spent += out.iterations;
    if (other.rc == QORDA_OK && other.status == QORDA_STATUS_OPTIMAL) {
      out = std::move(other);
    } else {
      spent += other.iterations;
      runForm(m, *lm.table, p, &layout, nullptr, tight, out);
      keep(kept, out);
    }
    p.start = q.start = 0.0;
    if (!(gaps.best() < before)) break;
  }
  out.iterations += spent;
  keepPointAtLimit(m, kept, out);
  keepPointAtLimit(m, anyPoint, out);
  if (out.rc == QORDA_ERR_NUMERIC && pool.claim(m, lo, up, out)) return;
  // No run proved its optimum within kClaimShare: the one within kLastClaimShare is kept
  // as a point, not claimed (such claims lay 2e-7 and 3.5e-7 below the optimum).
  if (out.rc == QORDA_ERR_NUMERIC && !near.x.empty()) {
    near.iterations = out.iterations;
    out = std::move(near);
    out.status = QORDA_STATUS_FEASIBLE;
    return;
  }
  // A continuous model's own solve ends at the best of them, and so does a leaf of the
  // integer search (every integer column held), whose point is only a candidate for the
  // incumbent (its last run, with the steadier parameters, ended 5% above the others);
  // any other branch keeps its last run's point, which it branches on, unless that has
  // none.
  const bool best = lastClaim || integersHeld(m, lo, up);
  if (best) keep(kept, firstPoint);
  if (out.rc == QORDA_ERR_NUMERIC && kept.feasible &&
      (!out.feasible || (best && m.objSense * kept.objective < m.objSense * out.objective))) {
    kept.iterations = out.iterations;
    out = std::move(kept);
  }
  if (out.rc == QORDA_ERR_NUMERIC) floorAttained(m, lo, up, out);
  if (out.rc == QORDA_ERR_NUMERIC && out.status == QORDA_STATUS_FEASIBLE) pool.boundPoint(m, out);
}

// The runs at the columns' sizes with the inequality rows as limits; when they settle
// nothing, the runs again scaled with those limits as sizes (a limit that holds at the
// optimum, Y <= 1 beside 1E15 X - 1E15 Y = 2, is the size the other rows cannot give).
// Their answers are still checked at the first sizes where those exist: a cap
// T <= 1E6 that never holds is no size to measure T's rounding against (a claim 3.6e-5
// off passed the bound's test at 1e-10 of 1e6).
// lastClaim: a continuous model's own solve, which may end with a claim within
// kLastClaimShare (a branch of the integer search keeps kClaimShare's test).
void relaxation(Model& m, const std::vector<double>& box0, const std::vector<double>& box1,
                bool retries, NlpOutcome& out, bool lastClaim = false) {
  const SdpFace face(m, box0, box1, &out);  // matrices on their faces; completes out
  const std::vector<double>&lo = face.lo(), &up = face.up();
  const std::vector<double> sizes = columnSizes(m, lo, up);
  // Both cascades run over one box: each may meet the other's bound or point.
  SdpPool pool;
  relaxationSized(m, lo, up, retries, sizes, pool, out, nullptr, lastClaim);
  if (!retries || settled(out) || out.rc == QORDA_ERR_INTERRUPTED) return;
  const std::vector<double> limited = columnSizes(m, lo, up, true);
  if (limited == sizes) return;
  std::vector<double> checks = sizes;
  for (size_t j = 0; j < checks.size(); ++j)
    if (!(checks[j] > 0.0)) checks[j] = limited[j];
  NlpOutcome again;
  relaxationSized(m, lo, up, retries, checks, pool, again, &limited, lastClaim);
  again.iterations += out.iterations;
  keepPointAtLimit(m, out, again);
  // A point kept without a claim stays when these runs end at the iteration limit.
  const bool kept = out.rc == QORDA_OK && out.feasible && again.rc == QORDA_ERR_ITERATION_LIMIT;
  // Of two points without a proof, the one of lesser objective.
  const bool lower = (lastClaim || integersHeld(m, lo, up)) && out.rc == QORDA_ERR_NUMERIC &&
                     again.rc == QORDA_ERR_NUMERIC && out.feasible && again.feasible &&
                     m.objSense * again.objective < m.objSense * out.objective;
  if ((settled(again) && !kept) || (!out.feasible && again.feasible) || lower) out = std::move(again);
  else out.iterations = again.iterations;
  if (out.rc == QORDA_ERR_NUMERIC && out.status == QORDA_STATUS_FEASIBLE) pool.boundPoint(m, out);
}

// The relaxation, its claim's matrices held to their own diagonals (sdp_polish.cpp), and
// when it proves nothing, again with the equality rows solved for a column each
// (sdp_eliminate.cpp), which leaves the solver an interior point: only an optimum, whose
// claim is proven in the model's units, is taken from those runs.
void relaxationRuns(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    NlpOutcome& out, bool lastClaim) {
  const MatricesHeldOwn own;
  relaxation(m, lo, up, true, out, lastClaim);
  const auto held = [&m](const NlpOutcome& o) {
    return o.rc == QORDA_OK && o.status == QORDA_STATUS_OPTIMAL && o.feasible && matricesHeldOwn(m, o.x);
  };
  const bool claim = out.rc == QORDA_OK && out.status == QORDA_STATUS_OPTIMAL;
  if ((settled(out) && (!claim || held(out))) || out.rc == QORDA_ERR_INTERRUPTED) return;
  // Not once the caller's limit is spent: its first run would take one iteration past it.
  if (!equalitiesSolved() && hasEqualitiesToSolve(m) && !iterationsSpent(m)) {
    const EqualitiesSolved solved;
    NlpOutcome again;
    relaxation(m, lo, up, true, again, lastClaim);
    const int spent = out.iterations + again.iterations;
    if (held(again)) out = std::move(again);
    out.iterations = spent;
    if (held(out)) return;
  }
  // A claim whose point came another way (the rows solved alone at the objective's
  // floor) and whose matrix misses its own diagonal's share is a point, not an optimum.
  if (claim && !held(out)) {
    out.rc = QORDA_ERR_NUMERIC;
    out.status = QORDA_STATUS_FEASIBLE;
  }
}

// Those runs, and a continuous model's answer then taken to its face's optimum
// (sdp_face_optimum.cpp) where its claim is not already held to rounding; not under the
// caller's iteration limit, whose runs end where the limit leaves them.
void relaxationOrSolved(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        NlpOutcome& out, bool lastClaim) {
  relaxationRuns(m, lo, up, out, lastClaim);
  const MatricesHeldOwn own;
  if (lastClaim && !userLimit(m) && faceOptimumWanted(m, lo, up, out)) claimAtFaceOptimum(m, lo, up, out);
}

// A claim checked on the cone's curved face (sdp_claim_curve.cpp). A point there that
// beats the claim by lying below the claim's proven bound gains only by its own misses
// of the rows and matrices (each held to 1e-6 of its size): no feasible point lies
// below that bound, so the claim stands (a completion with costs 1E6 and 1E-6 lost its
// claim 2e-7 above the bound to such a point 3e-7 below it).
void vetClaim(const Model& m, NlpOutcome& o) {
  if (o.rc != QORDA_OK || o.status != QORDA_STATUS_OPTIMAL) {
    vetClaimOnCurve(m, o);
    return;
  }
  const NlpOutcome claimed = o;
  vetClaimOnCurve(m, o);
  if (o.status == QORDA_STATUS_FEASIBLE && std::isfinite(claimed.bound) &&
      m.objSense * o.objective < claimed.bound)
    o = claimed;
}

}  // namespace

void solveSdpRelaxation(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        NlpOutcome& out) {
  relaxation(m, lo, up, true, out);
}

void firstSdpRuns(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  NlpOutcome& out) {
  relaxation(m, lo, up, false, out);
}

void solveSdpAsModel(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     NlpOutcome& out) {
  relaxation(m, lo, up, true, out, true);
}

int solveSdp(Model& m, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (int rc = checkSdpModel(m)) return rc;
  m.convexity = 1;
  clearSolution(m);
  m.progress.iterations = 0;
  NlpOutcome o;
  continuousSdpAnswer(m, o);
  // A point without a proof is told with message 191 and code 2019, not passed as an
  // answer without a word: only the caller's limit leaves a point unproven silently.
  if (o.rc == QORDA_OK && o.status == QORDA_STATUS_FEASIBLE && !userLimit(m)) o.rc = QORDA_ERR_NUMERIC;
  storeOutcome(m, o);
  storeClaimBound(m, o);
  status = o.status;
  return o.rc;
}

void continuousSdpAnswer(Model& m, NlpOutcome& o) {
  relaxationOrSolved(m, m.lower, m.upper, o, true);
  // Only the caller's limit is the iteration limit; the solver's own cap, reached by a
  // run going off along a curve or stalled without an interior point, is numerical
  // trouble (the run is not repeated in another form: it would go off again).
  if (o.rc == QORDA_ERR_ITERATION_LIMIT && !userLimit(m)) o.rc = QORDA_ERR_NUMERIC;
  // Runs that proved nothing may still face rows that leave no point on their own.
  settleByLinearRows(m, o);
  if (const LoadedModule<SdpModule>& lm = sdpModule(); lm.table) settleByFarkas(m, *lm.table, o);
  limitSpentUnproven(m, o);
  holdAnswerAsWritten(m, o);
  const NlpOutcome unlanded = o;
  landAnswerPoint(m, o);
  unboundedByDataRay(m, o);
  // An optimum at 0 reached only to the solver's rounding, or a point whose bound lies
  // at 0, is looked for on the face where the costed columns are 0.
  zeroAttained(m, o);
  vetClaim(m, o);
  // A claim's matrices held at their own unit diagonal, below the own test's floor.
  holdClaimAtUnitDiagonal(m, o);
  // A point without a claim holds its rows as written, or the one before the moves does.
  keepPointOnRows(m, unlanded, o);
}

}  // namespace qorda
