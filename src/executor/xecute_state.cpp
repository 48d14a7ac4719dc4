// The evaluator's lasting state of an EnvState: the WriteList and the @USER
// answer kept in the executor's record, and the WriteList's release.
#include "executor/xecute_state.h"

#include "base/envstate.h"
#include "core/mem.h"

namespace zolma {

WriteList& writeListOf(EnvState& st) { return st.exec.writeList; }
UserFunctionState& userStateOf(EnvState& st) { return st.exec.user; }

void releaseWriteList(EnvState& st) {
  WriteList& w = writeListOf(st);
  for (BlockHandle* h : {&w.characters, &w.numbers, &w.kinds, &w.positions}) rlsblk_(st, *h);
  w = WriteList{};
}

}  // namespace zolma
