// Names of named rows and of scalar variables by number, for the executor.
#include "solverapi/name_lookups.h"

#include "base/element.h"
#include "core/names.h"

namespace zolma {

namespace {

// Fetches name k, counted from 1, out of a name store; the two public routines differ just in the
// store they pass. The checks come before the block's address is taken, and when they fail only
// length changes, to 0.
void lookup(const Workspace& ws, const EnvState& st, const NameStore& store, std::int32_t k,
            std::span<char> name, std::int32_t& length) {
  if (k < 1 || k > store.nameCount || store.nameBlock < 1) {
    length = 0;
    return;
  }
  getnam_(blockBase(ws, st, store.nameBlock), k, name, length);
}

}  // namespace

void gtrown_(const Workspace& ws, const EnvState& st, const std::int32_t& k, std::span<char> name,
             std::int32_t& length) {
  lookup(ws, st, st.model.rowNames, k, name, length);
}

void gtsclr_(const Workspace& ws, const EnvState& st, const std::int32_t& k, std::span<char> name,
             std::int32_t& length) {
  lookup(ws, st, st.model.scalarVariableNames, k, name, length);
}

}  // namespace zolma
