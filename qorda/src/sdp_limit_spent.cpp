// The caller's iteration limit named when a semidefinite solve spent it without a proof.
#include "sdp_limit_spent.h"

#include "sdp_budget.h"

namespace qorda {

void limitSpentUnproven(const Model& m, NlpOutcome& out) {
  if (out.rc != QORDA_OK || !iterationsSpent(m)) return;
  if (out.status == QORDA_STATUS_OPTIMAL || out.status == QORDA_STATUS_INFEASIBLE ||
      out.status == QORDA_STATUS_UNBOUNDED)
    return;
  out.rc = QORDA_ERR_ITERATION_LIMIT;
}

}  // namespace qorda
