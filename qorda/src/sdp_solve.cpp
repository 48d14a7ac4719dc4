// Solving semidefinite models: one run of the semidefinite solver module (loaded on
// first need, like the nonlinear module) over a column box, its phase read into a
// status, and the continuous and integer solves built on it. Only the solver's proof
// makes a status optimal, infeasible or unbounded; a run that stops without one returns
// its code (2016 at the iteration limit, else 2019) with status 5 or 12.
#include <algorithm>
#include <cmath>

#include "module_load.h"
#include "sdp.h"
#include "sdp_build.h"

namespace qorda {
namespace {

constexpr double kProofTolerance = 1e-6;
constexpr int kDefaultIterations = 200;

bool complete(const SdpModule& t) { return t.solve != nullptr; }

bool progressStops(Model& m) {
  return m.cb.progress && m.cb.progress(m.self, kLocNlp, m.cb.progressData) != 0;
}

// Both objectives within the tolerance of each other and both sides feasible: the
// solver's figures prove the optimum even when its own test asked for more digits.
bool closedGap(const SdpResult& r) {
  const double scale = std::max(1.0, 0.5 * (std::fabs(r.primalObjective) + std::fabs(r.dualObjective)));
  return std::fabs(r.primalObjective - r.dualObjective) <= kProofTolerance * scale &&
         r.primalError <= kProofTolerance && r.dualError <= kProofTolerance;
}

void settle(const SdpProblem& p, const SdpResult& r, bool ray, NlpOutcome& out) {
  out.feasible = out.infeas <= kProofTolerance * 10 && r.primalError <= kProofTolerance;
  switch (r.phase) {
    // SDPA's phases name its own primal and dual; which of them our model's
    // infeasibility or unboundedness shows as is not settled yet, so either one is
    // reported as infeasible or unbounded, never as the other.
    case SdpPhase::Infeasible:
    case SdpPhase::Unbounded:
    case SdpPhase::BothInfeasible:
      out.status = QORDA_STATUS_INFORUNB;
      out.feasible = false;
      return;
    default: break;
  }
  if (r.phase == SdpPhase::Optimal || (r.phase == SdpPhase::BothFeasible && closedGap(r))) {
    out.status = ray ? QORDA_STATUS_UNBOUNDED : QORDA_STATUS_OPTIMAL;
    out.feasible = true;
    return;
  }
  out.rc = r.iterations >= p.maxIterations ? QORDA_ERR_ITERATION_LIMIT : QORDA_ERR_NUMERIC;
  out.status = out.feasible ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
}

void logLine(const Model& m, std::string text) {
  if (m.cb.log) m.cb.log(m.self, text.data(), m.cb.logData);
}

void parameters(const Model& m, SdpProblem& p) {
  int iterations = paramInt(m, QORDA_PAR_NLP_ITERLIM, -1);
  p.maxIterations = iterations > 0 ? iterations : kDefaultIterations;
  p.threads = 1;
}

// A semidefinite run keeps its point only when it is optimal or feasible.
void storeOutcome(Model& m, const NlpOutcome& o) {
  storeLp(m, o);
  m.sol.haveLp = m.sol.haveLp &&
                 (o.status == QORDA_STATUS_OPTIMAL || o.status == QORDA_STATUS_FEASIBLE);
}

}  // namespace

void solveSdpRelaxation(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        NlpOutcome& out) {
  out = NlpOutcome{};
  SdpProblem p;
  SdpLayout layout;
  if (!buildSdp(m, lo, up, p, layout)) {
    out.status = QORDA_STATUS_INFEASIBLE;
    return;
  }
  if (p.nVars == 0) {  // every column held: the one point decides
    heldAnswer(m, layout, out);
    out.feasible = out.infeas <= kProofTolerance;
    out.status = !out.feasible ? QORDA_STATUS_INFEASIBLE
                               : (layout.ray ? QORDA_STATUS_UNBOUNDED : QORDA_STATUS_OPTIMAL);
    return;
  }
  const LoadedModule<SdpModule>& lm =
      loadedModule<SdpModule>(kSdpModuleFile, kSdpModuleEntry, kSdpModuleVersion, complete);
  if (!lm.table) {
    out.rc = QORDA_ERR_NOT_SUPPORTED;
    logUnloaded(m, "semidefinite solver", kSdpModuleFile, lm.error);
    return;
  }
  parameters(m, p);
  if (progressStops(m)) {
    out.rc = QORDA_ERR_INTERRUPTED;
    return;
  }
  SdpResult r;
  lm.table->solve(p, r);
  if (!r.error.empty()) {  // the problem built was refused: a fault of ours, not the model's
    logLine(m, "The semidefinite solver refused its input: " + r.error);
    out.rc = QORDA_ERR_NUMERIC;
    return;
  }
  out.iterations = r.iterations;
  m.progress.iterations += r.iterations;
  answerOf(m, layout, r, out);
  settle(p, r, layout.ray, out);
  if (progressStops(m)) out.rc = QORDA_ERR_INTERRUPTED;
}

int solveSdp(Model& m, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (int rc = checkSdpModel(m)) return rc;
  m.convexity = 1;
  clearSolution(m);
  m.progress.iterations = 0;
  NlpOutcome o;
  solveSdpRelaxation(m, m.lower, m.upper, o);
  storeOutcome(m, o);
  status = o.status;
  return o.rc;
}

int solveSdpMip(Model& m, int& status) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (int rc = checkSdpModel(m)) return rc;
  m.convexity = 1;
  clearSolution(m);
  return searchMinlp(m, true, status,
                     [](Model& model, const std::vector<double>& lo, const std::vector<double>& up,
                        const std::vector<double>&, bool, NlpOutcome& out) {
                       solveSdpRelaxation(model, lo, up, out);
                     });
}

}  // namespace qorda
