// The core's defaults in a new session state record: the block manager's
// handle capacity, the clocks and open-file table, the numeric constants and
// the model's status words. The session's init_ calls this first among the
// subsystems' own defaults.
#include "core/init.h"

#include <cmath>

#include "core/clocks.h"
#include "base/envstate.h"

namespace zolma {

void initCoreState(EnvState& st) {
  st.mem.handleCapacity = 100000;
  clockinit_(st);
  st.files.startSeconds = cumtim_();
  st.files.startDay = kxgtdt_();
  st.core.infinity = kInfinity;
  st.core.lnInfinity = std::log(kInfinity);
  st.core.intsPerDouble = 2;
  st.core.statsIndex = 1;
  st.core.stabilityOption = -1;
  st.text.modelStatus = 12;
  st.model.nameEncodingMode = 11;
  initfi_(st);
}

int sizeofzlmtype_() { return static_cast<int>(sizeof(EnvState)); }

}  // namespace zolma
