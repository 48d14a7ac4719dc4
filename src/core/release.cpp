// Release of the compiled and the generated model.
#include "core/release.h"

#include "core/envstate.h"

namespace zolma {

void rlsgenerated_(Workspace& ws, EnvState& st) {}

void rlscompandgen_(Workspace& ws, EnvState& st) { rlsgenerated_(ws, st); }

}  // namespace zolma
