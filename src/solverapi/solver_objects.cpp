// The solver library's environment and the current solver model of a session.
#include "solverapi/solver_objects.h"

#include "base/envstate.h"
#include "solverapi/qapicov.h"

namespace zolma {

int createqorda_(EnvState& st) {
  SolverHandles& h = st.solver.handles;
  h.model = nullptr;  // the environment's deletion takes its models along
  if (h.env) _FKXDELETEENV(h.env);
  int err = 0;
  void* env = _FKXCREATEENVPRODCODE(err, 0);
  h.env = err ? nullptr : env;
  return err ? 0 : 1;
}

void initSolverLinkState(EnvState& st) {
  _FKXDATESETBASEDATE(st.params.baseYear, 1, 1);
  resetsolverstatus_(st);
  st.solver.scalarListMemoryFlags = -1;
  st.solver.highestStage = -1;
  st.solver.status = SolverStatus{};
  savesolverlogfile_(st, "");
  savesolverparfile_(st, "");
}

int createmodel_(EnvState& st) {
  SolverHandles& h = st.solver.handles;
  if (h.model) {
    const int rc = _FKXDELETEMODEL(h.model);
    if (rc != 0) {
      st.err.i[0] = rc;
      return 3;
    }
    h.model = nullptr;
  }
  int err = 0;
  h.model = _FKXCREATEMODEL(h.env, err);
  if (err != 0) return 1;
  switch (setupsolverlog_(st)) {
    case 0: return 0;
    case 1: return 2;
    default: return 3;
  }
}

int deleteqorda_(EnvState& st) {
  SolverHandles& h = st.solver.handles;
  if (!h.env) return 0;
  const int rc = _FKXDELETEENV(h.env);
  // The environment's models die with it; no handle may outlive it.
  h.env = nullptr;
  h.model = nullptr;
  return rc == 0 ? 1 : 0;
}

}  // namespace zolma
