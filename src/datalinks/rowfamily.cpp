// Gathering a row family in generated-row order. Ranges come from the range queries,
// which check that the ranging arrays exist: 0 where they do not, 1e30 for the
// objective row, 0 for a row substituted out of the model.
#include "datalinks/rowfamily.h"

#include <algorithm>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "solverapi/ranging.h"
#include "solverapi/solvalues.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Walks the generated rows in order, keeps those carrying the requested name, and stores each
// one's values at the same index of five parallel blocks. The blocks grow during the walk and are
// cut to the count at the end. A failure inside the walk leaves the loop, not the function, so
// that final cut is still tried.
constexpr std::int32_t kMaxSubscripts = 32;

std::int32_t intIn(const Workspace& ws, const EnvState& st, BlockHandle h, std::int64_t i) {
  if (h <= 0) return 0;
  const BlockRef b(ws, st, h, 2);
  return i >= 1 && i <= b.size() ? b.getInt(i) : 0;
}

// Every block sized to n entries (at least 1), contents kept; false when one cannot be.
bool sizeBlocks(Workspace& ws, EnvState& st, RowFamilyValues& b, std::int32_t n) {
  int status = 0;
  std::int64_t size = std::max(n, 1);
  setblk_(ws, st, 2, size, b.rows, status);
  for (BlockHandle* h : {&b.slacks, &b.duals, &b.increases, &b.decreases}) {
    if (status != 0) break;
    size = std::max(n, 1);
    setblk_(ws, st, 6, size, *h, status);
  }
  return status == 0;
}

}  // namespace

void getrownameinfo_(Workspace& ws, EnvState& st, std::int32_t family, RowFamilyValues& b,
                     std::int32_t& count, std::int32_t& capacity, int& status) {
  count = 0;
  status = kFamilyDone;
  const RowArrays& r = st.model.rows;
  if (family < 1 || family > st.model.rowNames.nameCount) {
    status = kFamilyBadName;
    return;
  }
  bool substituted = false, first = true;
  for (std::int32_t row = 1; row <= st.model.rowCount; ++row) {
    if (intIn(ws, st, r.nameNumber, row) != family) continue;
    if (first) {
      first = false;
      const std::int32_t at = intIn(ws, st, r.rowStart, row);
      // An entry takes two positions per subscript: a span of 64 passes as 32, a span of 66 is
      // refused as 33. Only the first matching row is tested.
      if ((intIn(ws, st, r.rowStart, row + 1) - at) / 2 > kMaxSubscripts) {
        status = kFamilyTooManySubscripts;
        break;
      }
    }
    if (++count > capacity) {
      // Grows even from zero: 0, 64, 192, 448. The sum is formed in 64 bits because doubling a
      // large 32-bit capacity could overflow before the cap applies.
      const std::int64_t grown = 2 * static_cast<std::int64_t>(capacity) + 64;
      capacity = static_cast<std::int32_t>(std::min<std::int64_t>(grown, 2147483647));
      if (!sizeBlocks(ws, st, b, capacity)) {
        status = kFamilyNoMemory;
        // The row that found no room is not counted, so count matches the entries stored.
        --count;
        break;
      }
    }
    double slack = 0.0, dual = 0.0, current = 0.0, up = 0.0, down = 0.0;
    getrval_(ws, st, row, slack, dual, -1);
    const std::int32_t position = solveview::rowPosition(ws, st, row);
    // Positions 1 to solvedOut skip the range query below and keep the zeros set above.
    const bool out = solveview::solvedOut(st) > 0 && position >= 1 && position <= solveview::solvedOut(st);
    if (out) {
      substituted = true;
    } else if (st.params.dualco >= 1 && getrangerow_(ws, st, row, -1, current, up, down) == kRangeNotInModel) {
      up = down = 0.0;
    } else if (st.params.dualco < 1) {
      up = down = 0.0;
    }
    BlockRef(ws, st, b.rows, 2).putInt(count, row);
    BlockRef(ws, st, b.slacks, 6).putDouble(count, slack);
    BlockRef(ws, st, b.duals, 6).putDouble(count, dual);
    BlockRef(ws, st, b.increases, 6).putDouble(count, up);
    BlockRef(ws, st, b.decreases, 6).putDouble(count, down);
  }
  if (status == kFamilyDone && substituted) status = kFamilySubstituted;
  capacity = count;
  // An earlier status is kept even if this cut fails.
  if (!sizeBlocks(ws, st, b, count) && status == kFamilyDone) status = kFamilyNoMemory;
}

}  // namespace zolma
