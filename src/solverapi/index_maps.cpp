// The maps from the solver library's 0-based row and column indexes to the model's
// row and variable numbers, through the row and variable order of the generation.
#include "solverapi/index_maps.h"

#include "base/envstate.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

std::int32_t apirndx2zlmndx_(const Workspace& ws, const EnvState& st, std::int32_t r) {
  if (st.model.rows.rowMap < 1 || r < 0) return -1;
  const std::int64_t p = static_cast<std::int64_t>(solvedOut(st)) + r +
                         (objectiveRow(st) != 0 ? 1 : 0) - dummyRowFlag(st) + 1;
  if (p < 1 || p > rowCount(st)) return -1;
  return rowOrder(ws, st, p);
}

std::int32_t apivndx2zlmndx_(const Workspace& ws, const EnvState& st, std::int32_t c) {
  if (c < 0) return 0;
  const std::int64_t p = static_cast<std::int64_t>(solvedOut(st)) + c + 1;
  if (p > st.model.variableCount || p > st.gen.orderCapacity) return 0;
  return variableOrder(ws, st, p);
}

}  // namespace zolma
