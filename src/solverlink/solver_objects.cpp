// The solver library's environment and model objects of a session.
#include "solverlink/solver_objects.h"

#include "core/envstate.h"
#include "solverlink/qapicov.h"

namespace zolma {

// Both calls work on the handles kept in st. Creation clears the model handle and deletes a
// leftover environment first, then stores null if the library reports an error.
int createqorda_(EnvState& st) {
  st.solver.handles.model = nullptr;
  if (st.solver.handles.env) _FKXDELETEENV(st.solver.handles.env);
  int err = 0;
  void* env = _FKXCREATEENVPRODCODE(err, 0);
  st.solver.handles.env = err ? nullptr : env;
  return err ? 0 : 1;
}

int deleteqorda_(EnvState& st) {
  if (!st.solver.handles.env) return 0;
  // Library status 0 means success, which this function returns as 1.
  if (_FKXDELETEENV(st.solver.handles.env) == 0) return 1;
  st.solver.handles.env = nullptr;
  return 0;
}

// The counters return to zero, the three final values to -kInfinity.
void resetsolverstatus_(EnvState& st) {
  st.solver.status = SolverStatus{};
  st.solver.finalObjective = -kInfinity;
  st.solver.finalInfeasibility = -kInfinity;
  st.solver.finalBound = -kInfinity;
}

int savesolverlogfile_(EnvState& st, const char* name) { return 0; }

int savesolverparfile_(EnvState& st, const char* name) { return 0; }

}  // namespace zolma
