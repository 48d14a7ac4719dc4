// The caller's iteration limit of a semidefinite solve shared by all its runs.
#include "sdp_budget.h"

#include <algorithm>

namespace qorda {
namespace {

// The caller's limit (above 0), or 0 without one.
int callerLimit(const Model& m) { return std::max(0, paramInt(m, QORDA_PAR_NLP_ITERLIM, -1)); }

}  // namespace

int runIterationCap(const Model& m, int ownCap) {
  const int limit = callerLimit(m);
  if (limit == 0) return ownCap;
  return std::max(1, limit - std::max(0, m.progress.iterations));
}

bool iterationsSpent(const Model& m) {
  const int limit = callerLimit(m);
  return limit > 0 && m.progress.iterations >= limit;
}

void keepPointAtLimit(const Model& m, const NlpOutcome& kept, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_ITERATION_LIMIT || !kept.feasible || kept.x.empty()) return;
  if (out.feasible && m.objSense * out.objective <= m.objSense * kept.objective) return;
  const int spent = out.iterations;
  out = kept;
  out.iterations = spent;
  out.rc = QORDA_ERR_ITERATION_LIMIT;
  out.status = QORDA_STATUS_FEASIBLE;
}

}  // namespace qorda
