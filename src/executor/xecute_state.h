// The evaluator's state that outlives a run: the WriteList and the @USER answer
// of an EnvState, and their release with the model.
#pragma once

#include "base/types.h"
#include "executor/fn_user.h"
#include "executor/xecute_writelist.h"

namespace zolma {

WriteList& writeListOf(EnvState& st);
UserFunctionState& userStateOf(EnvState& st);

// Releases the WriteList's blocks and zeroes its words (model release).
void releaseWriteList(EnvState& st);

}  // namespace zolma
