// The Fixed Variable Report (LISTFIX): the variables that the structural
// analysis fixed and solved out of the model, with the row that fixed each.
#pragma once

#include "base/types.h"

namespace zolma {

void dolistfix_(Workspace& ws, EnvState& st);

}  // namespace zolma
