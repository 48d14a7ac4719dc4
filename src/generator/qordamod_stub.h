// The row-syntax model flag, set at the start of every model input.
#pragma once

#include "core/types.h"

namespace zolma {

// Stores the row-syntax model flag (1: compiled by the older row-syntax
// compiler). The first time 1 is stored in a session, TERSEO becomes 0 and
// DUALCO 2.
void setqordamod_(EnvState& st, int value);

}  // namespace zolma
