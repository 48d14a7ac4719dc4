// The scaling check that follows every generation, whose extremes the model
// statistics show too.
#pragma once

#include <cstdint>

#include "base/types.h"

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

}  // namespace zolma
