// The solver link's commands of the command loop: APISET, SOLVERLOG, SOLVERPAR.
#include "solve/solver_commands.h"

#include "solverapi/apiset.h"
#include "solverapi/solver_objects.h"

namespace zolma {

void setapicom_(Workspace& ws, EnvState& st) { apisetDialogue(ws, st); }

void dosolverlog_(Workspace& ws, EnvState& st) { solverLogCommand(ws, st); }

void dosolverpar_(Workspace& ws, EnvState& st) { solverParCommand(ws, st); }

}  // namespace zolma
