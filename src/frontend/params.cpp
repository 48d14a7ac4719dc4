// The parameters.
#include "frontend/params.h"

#include "core/envstate.h"

namespace zolma {

// Stores fixed starting values in the named working copies of st.params and leaves configPath
// untouched.
void defparam_(EnvState& st) {
  st.params.mxmemb = 32;
  st.params.baseYear = 1900;
  st.params.precis = 7;
  st.params.cutoff = 1e-9;
  st.params.linlen = 85;
  st.params.lenpag = 0;
  st.params.terseo = 0;
}

}  // namespace zolma
