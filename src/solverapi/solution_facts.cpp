// The facts of the current solution, read from the solver link's and the
// generator's records. SolutionValidFlag and DualsValidFlag are derived from what
// is kept (a solve leaves a status other than 12, 13 or 14, the value arrays and
// primal values the solver library handed over: the fill values of a run whose
// values were refused are never shown as a solution);
// the best multistart step is the one the solver library named after the solve
// (0 when it ran a single start); the K-best counter takes the value meaning "none"
// since these builds have no K-best loop; the block count is the library's (-1 when
// it refuses the query).
#include "solverapi/solution_facts.h"

#include "core/clocks.h"
#include "base/envstate.h"
#include "solverapi/qapicov.h"

namespace zolma {

std::int32_t solutionValidFlag(const EnvState& st) {
  const int status = st.text.modelStatus;
  const bool solved = status != 12 && status != 13 && status != 14;
  const bool stored = st.solver.primalsAvailable != kFalse;
  return solved && stored && st.model.vars.value > 0 && st.model.rows.slack > 0 ? kTrue : kFalse;
}

SolutionFacts solutionFacts(EnvState& st) {
  SolutionFacts f;
  f.solutionValid = solutionValidFlag(st);
  const bool duals = st.params.dualco >= 1 && st.model.rows.dual > 0 && st.model.vars.reducedCost > 0;
  f.dualsValid = f.solutionValid && duals ? kTrue : kFalse;
  f.bestMultistartStep = st.solver.extraIterationInfo;
  f.runSeconds = clockgetruntime_(st);
  const GenerateFigures& g = st.gen.scalar.figures;
  f.nonzeros = g.nonzeros;
  f.nonlinearNonzeros = g.nonlinearNonzeros;
  f.posdConstraints = g.posdRowCount;
  f.nonUniqueRootRows = st.msg.nonUniqueCount;
  f.convex = st.solver.convexProvenFlag != 0 ? kTrue : kFalse;
  if (int blocks = 0; _FKXGETBLOCKCOUNT(st.solver.handles.model, blocks) == 0) f.libraryBlocks = blocks;
  return f;
}

}  // namespace zolma
