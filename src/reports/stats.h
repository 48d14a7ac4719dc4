// Model statistics (STATS, @STATS).
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct MatrixView;

// The STATS command: message 104 without a generated model.
void dostats_(Workspace& ws, EnvState& st);
// Computes the statistics and prints them when printFlag > 0.
void stats_(Workspace& ws, EnvState& st, int printFlag, const MatrixView& matrix);

}  // namespace zolma
