// The checks of the chance-constrained sets of a one-stage stochastic model.
#include "generator/stoc_chance_checks.h"

#include <new>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/sets_access.h"
#include "core/messages.h"

namespace zolma {

namespace {

// Checks the chance-constrained sets in two passes and stops at the first fault. The first pass
// walks the sets, marks each member row in a scratch list and finds empty sets, rows used twice
// and the objective. The second compares the finished marks with the record of which rows refer to
// random variables, so it has to come after the first. A fault stores the set or row number in
// err.i[0] before the message is printed.
std::int32_t report(Workspace& ws, EnvState& st, std::int32_t status, std::int32_t item,
                    int message) {
  st.err.i[0] = item;
  errmsh_(&ws, st, message);
  return status;
}

}  // namespace

std::int32_t checkchancerows_(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  const std::int32_t rows = st.model.rowCount;
  std::vector<char> taken;
  try {
    // One extra entry lets the 1-based row number serve as the index.
    taken.assign(static_cast<std::size_t>(rows) + 1, 0);
  } catch (const std::bad_alloc&) {
    return 0;  // without the scratch list these checks are skipped
  }
  std::int32_t from = 0;
  for (std::size_t k = 0; k < d.chanceEnd.size(); ++k) {
    const std::int32_t set = static_cast<std::int32_t>(k) + 1;
    // An end that does not pass the previous one means an empty set.
    if (d.chanceEnd[k] <= from) return report(ws, st, 12, set, 337);
    for (std::int32_t e = from + 1; e <= d.chanceEnd[k]; ++e) {
      const std::int32_t row = intAt(ws, st, st.gen.chanceRows, 2 * static_cast<std::int64_t>(e) - 1);
      if (row < 1 || row > rows) continue;
      if (taken[static_cast<std::size_t>(row)]) return report(ws, st, 17, row, 345);
      taken[static_cast<std::size_t>(row)] = 1;
      if (row == st.gen.objectiveRow) return report(ws, st, 14, row, 341);
    }
    from = d.chanceEnd[k];
  }
  // Solved-out rows were never scalarized: they refer to no random variable.
  const BlockRef position(ws, st, st.model.rows.rowInt4, 2), random(ws, st, st.model.rows.stage3, 2);
  for (std::int32_t row = 1; row <= rows; ++row) {
    const bool refers = position.getInt(row) > st.gen.solvedOutCount && random.getInt(row) > 0;
    if (taken[static_cast<std::size_t>(row)] && !refers) return report(ws, st, 13, row, 340);
    if (!taken[static_cast<std::size_t>(row)] && refers) return report(ws, st, 16, row, 344);
  }
  return 0;
}

}  // namespace zolma
