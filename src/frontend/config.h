// The configuration file ZOLMA.CNF.
#pragma once

#include "core/types.h"

namespace zolma {

// Finds and reads the configuration file; exists and error are results.
void getconfig_(EnvState& st, const char* dir1, const char* dir2, int dirLength, int& exists,
                int& error);

}  // namespace zolma
