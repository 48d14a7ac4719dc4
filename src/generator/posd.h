// The @POSD constraints appended to the scalar model, and the word-by-word dump
// of the scalar lists.
#pragma once

#include "base/types.h"

namespace zolma {

// Appends one positive-semidefinite constraint per @POSD attribute. Status 0,
// 1 an array cannot grow, 2 an element's variable is not a column.
void doposd_(Workspace& ws, EnvState& st, int& status);
// Prints the objective's and every constraint's list word by word.
void dumpscalarlists_(Workspace& ws, EnvState& st);

}  // namespace zolma
