// The stochastic file sets written by SMPS and SMPI (and @SMPS, @SMPI) for a
// stochastic model: core, time and stochastic-data files and the index naming them.
#pragma once

#include <string>

#include "base/types.h"

namespace zolma {

// Writes the set of the loaded stochastic model under the names built from fileName
// (kind 1 SMPS, 2 SMPI; kind 3 is refused with message 152: an LP file has no place
// for the stochastic data). Every file appears only when the whole set was written;
// failures are reported here.
void writeStochasticFiles(Workspace& ws, EnvState& st, const std::string& fileName, int kind);

}  // namespace zolma
