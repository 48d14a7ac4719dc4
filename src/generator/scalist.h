// The trace listing of the scalar model: columns, constants and every row's
// instruction list with instruction names.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

void dispscalarinslists_(Workspace& ws, EnvState& st);
// Prints the instructions at code-array positions begin + 1 .. begin + length.
void translatescalarlist_(Workspace& ws, EnvState& st, std::int64_t begin, std::int64_t length);

}  // namespace zolma
