// The facts of the current solution, read from the solver link's record. The
// solver link does not yet keep SolutionValidFlag, DualsValidFlag, the K-best
// counter, the best multistart step, the convexity flag or the counts that come
// from the solver library's information requests; until it does they are derived
// here from what is kept (a solve leaves a status other than 12, 13 or 14 and the
// value arrays) or take the value meaning "none".
#include "reports/solution_facts.h"

#include "core/clocks.h"
#include "core/envstate.h"

namespace zolma {

std::int32_t solutionValidFlag(const EnvState& st) {
  const int status = st.text.modelStatus;
  const bool solved = status != 12 && status != 13 && status != 14;
  return solved && st.model.vars.value > 0 && st.model.rows.slack > 0 ? kTrue : kFalse;
}

SolutionFacts solutionFacts(EnvState& st) {
  SolutionFacts f;
  f.solutionValid = solutionValidFlag(st);
  const bool duals = st.params.dualco >= 1 && st.model.rows.dual > 0 && st.model.vars.reducedCost > 0;
  f.dualsValid = f.solutionValid && duals ? kTrue : kFalse;
  f.runSeconds = clockgetruntime_(st);
  return f;
}

}  // namespace zolma
