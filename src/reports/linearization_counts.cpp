// What the solver library's linearization added to the loaded model, for the
// model information block.
#include "base/envstate.h"
#include "reports/summary.h"
#include "solverapi/qapicov.h"

namespace zolma {

void getlinearizationcounts_(EnvState& st, int& constraints, int& variables, int& integers) {
  constraints = variables = integers = 0;
  if (st.solver.highestStage >= 0 || !st.solver.handles.model) return;
  if (st.model.generatedRows == 0 && st.model.generatedVariables == 0) return;
  if (_FKXGETLINEARIZATIONCOUNTS(st.solver.handles.model, constraints, variables, integers) != 0) {
    constraints = variables = integers = 0;
  }
}

}  // namespace zolma
