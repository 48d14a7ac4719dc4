// TAKE and DIVERT streams.
#include "frontend/streams.h"

#include "core/envstate.h"

namespace zolma {

void autozm_(EnvState& st) {}

void dorvrt_(EnvState& st) {
  if (st.con.divertDepth > 0) --st.con.divertDepth;
}

void closetakefiles_(EnvState& st) { st.con.takeDepth = 0; }

}  // namespace zolma
