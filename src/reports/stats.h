// Model statistics (STATS, @STATS) and the scaling check that follows every
// generation.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zolma {

struct MatrixView;

// The extremes of the nonzero magnitudes of the generated matrix (constraint
// right-hand sides count, at column 0) and their positions as model rows and
// variables (-1: none found). Outputs are left alone for an empty matrix.
struct ScaleExtremes {
  double largest = 0.0, smallest = 0.0;
  std::int32_t largestRow = -1, largestColumn = -1, smallestRow = -1, smallestColumn = -1;
};
// warnFlag bit 0: message 205 when the extremes lie farther apart than SCALEW.
void checkscale_(Workspace& ws, EnvState& st, const MatrixView& matrix, int warnFlag, ScaleExtremes& out);
// The check after a generation, with its warning on.
void checkgeneratedscale_(Workspace& ws, EnvState& st);
// The STATS command: message 104 without a generated model.
void dostats_(Workspace& ws, EnvState& st);
// Computes the statistics and prints them when printFlag > 0.
void stats_(Workspace& ws, EnvState& st, int printFlag, const MatrixView& matrix);

}  // namespace zolma
