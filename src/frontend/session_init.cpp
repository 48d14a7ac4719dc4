// init_: the defaults of a new session state record. Each subsystem fills its
// own part and the session calls them in order (the parameters before the
// solver link, which hands the base year to the solver library). The session
// also names the release routines of the model parts that subsystems above the
// core keep, so that the core's release of a model reaches them.
#include "compiler/compiler_state.h"
#include "base/envstate.h"
#include "core/init.h"
#include "datasources/odbc_session.h"
#include "executor/gen_stmts.h"
#include "executor/xecute_state.h"
#include "core/modeltext.h"
#include "frontend/session.h"
#include "generator/linload.h"
#include "generator/scalar_lists.h"
#include "services/console.h"
#include "core/params.h"
#include "solverapi/matrix_blocks.h"
#include "solverapi/solver_objects.h"
#include "core/stoc_stages.h"

namespace zolma {

namespace {

void releaseHeapParts(EnvState& st) {
  freescalarlists_(st);
  freeconvexrows_(st);
}

void releaseOldWorkspaceParts(Workspace& ws, EnvState& st) {
  freesort_(ws, st);
  releaseHeapParts(st);
}

void releaseGeneratedParts(EnvState& st) {
  clearDeclarationLists(st);
  releaseHeapParts(st);
  freematrix_(st);
  releasesp_(st);
}

void releaseCompiledParts(Workspace& ws, EnvState& st) {
  releaseWriteList(st);
  freesort_(ws, st);
}

}  // namespace

void init_(EnvState& st) {
  initCoreState(st);
  initConsoleState(st);
  defparam_(st);
  initModelTextWindow(st);
  initSolverLinkState(st);
  initDataLinkState(st);
  st.core.releases = {releaseGeneratedParts, releaseCompiledParts, releaseOldWorkspaceParts};
}

}  // namespace zolma
