// The parameters.
#include "frontend/params.h"

#include "core/envstate.h"

namespace zolma {

void defparam_(EnvState& st) {
  st.params.mxmemb = 32;
  st.params.baseYear = 1900;
}

}  // namespace zolma
