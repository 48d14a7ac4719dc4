// The solve driver's entry points, standing in until the solver link exists:
// without a model they report message 5 as the driver does; with one they report
// that the operation is not available (message 152).
#include "solverlink/solve_stub.h"

#include "core/envstate.h"
#include "frontend/messages.h"
#include "frontend/modeltext.h"

namespace zolma {

namespace {

void notAvailable(Workspace& ws, EnvState& st) {
  if (!modelisempty_(ws, st, 1)) errmsh_(&ws, st, 152);
}

}  // namespace

int solver_(Workspace& ws, EnvState& st, int, int, const std::int32_t*, int, int,
            std::string_view, int) {
  notAvailable(ws, st);
  return kFalse;
}

void dodebug_(Workspace& ws, EnvState& st, int, int, int) { notAvailable(ws, st); }

}  // namespace zolma
