// Stand-ins for the data-link routines the solve entry calls after a solve:
// empty and weak, so that the data links' own definitions take their place.
#include "solve/solve_ext.h"

namespace zolma {

[[gnu::weak]] void runoutops_(Workspace&, EnvState&, int& status) { status = 0; }
[[gnu::weak]] void exitdbs_(EnvState&) {}
[[gnu::weak]] void xlxexit_() {}

}  // namespace zolma
