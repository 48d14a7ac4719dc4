// Loading set members and attribute values that a data link has read, and the
// check for member names that also name other model objects.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/mem.h"
#include "core/names.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "core/messages.h"

namespace zolma {

namespace {

// Turns the rows read by a data link into set members and attribute values. The first member
// column names the set being loaded; variables for all rows are reserved up front, and the value
// columns are rewritten into cursors over them. The table is then walked row by row, taking names
// and numbers from two separate blocks by running indexes, so every cell must be consumed in
// order. Names either extend the name store or are looked up as positions that are gathered into
// tuples for the member hash. The check for clashing names is a separate scan of the name store.
constexpr std::int32_t kNewMembers = 4;
// A column of any kind other than these two is treated as holding attribute values.
constexpr std::int32_t kMemberPosition = 5;

// Handles of blocks indexed by column from 1. loademx_ overwrites the object and stride entries of
// value columns, so the caller's blocks don't survive the load unchanged.
struct Columns {
  BlockHandle object, stride, kind, owner;
};

// Name k of the names block, made legal.
std::array<char, kNameWidth> legalName(const Workspace& ws, const EnvState& st,
                                       BlockHandle names, std::int64_t k, std::int32_t& length) {
  // New names and looked-up names both pass through here, so a stored member and a later reference
  // to it are compared in the same form.
  std::array<char, kNameWidth> buf;
  getnam_(BlockRef(ws, st, names, 7).base(), k, buf, length);
  std::int32_t unchanged;
  fixaname_(buf, length, 0, unchanged);
  return buf;
}

// Gives the `count` variables from `first` on status 0 (and unset stages).
void clearStatuses(const Workspace& ws, const EnvState& st, std::int64_t first, std::int64_t count) {
  const VariableArrays& v = st.model.vars;
  if (count < 1) return;
  const BlockRef status(ws, st, v.status, 2);
  for (std::int64_t i = first; i < first + count; ++i) status.putInt(i, 0);
  // The stage arrays are touched only when stages are in use and their block exists.
  if (st.solver.highestStage >= 0 && v.stage > 0) {
    const BlockRef s1(ws, st, v.stage, 2), s2(ws, st, v.stage2, 2);
    for (std::int64_t i = first; i < first + count; ++i) {
      s1.putInt(i, kUnsetMark);
      s2.putInt(i, 0);
    }
  }
}

// Stores one loaded value into variable x by the rule of the mode.
void storeLoaded(const Workspace& ws, const EnvState& st, std::int32_t x, double value,
                 std::int32_t mode) {
  const VariableArrays& v = st.model.vars;
  const BlockRef status(ws, st, v.status, 2);
  // DATA overrides what is there and marks the variable with status 6. INIT sets the value only
  // while the status is below 4 and leaves the status alone. A negative mode stores nothing.
  if (mode >= 1) {
    status.putInt(x, 6);
    BlockRef(ws, st, v.firstReference, 2).putInt(x, 0);
    BlockRef(ws, st, v.value, 6).putDouble(x, value);
  } else if (mode == 0 && status.getInt(x) < 4) {
    BlockRef(ws, st, v.value, 6).putDouble(x, value);
  }
}

// One cell naming a member position of the derived set. Status as loademx_.
void memberCell(Workspace& ws, EnvState& st, const Columns& c, std::int32_t col,
                BlockHandle names, std::int64_t& nameIndex, std::vector<std::int32_t>& tuple,
                int& status) {
  const std::int32_t derived = intAt(ws, st, c.object, col);
  const std::int32_t prim = intAt(ws, st, c.owner, col);
  std::int32_t length;
  const auto name = legalName(ws, st, names, ++nameIndex, length);
  const SetTables& t = st.model.sets;
  const NameStore& kp = st.model.kpname;
  // The search is confined to the names of this one primitive set, so the same name elsewhere
  // doesn't match.
  const std::int32_t lo = intAt(ws, st, t.inxntr, prim);
  std::int32_t found;
  find_name_rng_hash_(ws, st, kp.nameBlock, std::string_view(name.data(), name.size()), length,
                      kp.hashBlock, kp.hashSize, lo, lo + intAt(ws, st, t.ihsmnmems, prim) - 1, found);
  if (found < 1) {
    // t1 is blanked first because only `length` characters are copied and an older, longer text
    // would show behind them.
    st.err.t1.fill(' ');
    std::copy_n(name.begin(), length, st.err.t1.begin());
    status = 2;
    return;
  }
  // Name numbers become positions within the set: with names starting at 41, name 43 is position
  // 3.
  tuple.push_back(found - lo + 1);
  // Listed members need not cover every combination, so the set must be sparse for its tuples to
  // be read from the store.
  putIntAt(ws, st, t.itsdns, derived, 0);
  // The tuple is collected over several cells. For dimension 2 the first cell returns here and the
  // second adds the member, so the cells of one member must follow each other in tuple order.
  if (static_cast<std::int32_t>(tuple.size()) < getsetdim_(ws, st, derived)) return;
  int added;
  set_hash_add_member_(ws, st, derived, tuple.data(), added);
  tuple.clear();
  // Translates the add status to that of loademx_: duplicate 2 becomes 4, while an invalid tuple
  // (4) and a primitive set (5) both become 2. Anything outside 0..5 counts as 1.
  constexpr int kMapped[6] = {0, 1, 4, 3, 2, 2};
  status = added >= 0 && added <= 5 ? kMapped[added] : 1;
}

}  // namespace

void loademx_(Workspace& ws, EnvState& st, BlockHandle columnObject, BlockHandle columnStride,
              BlockHandle columnKind, BlockHandle columnOwner, BlockHandle namesBlock,
              BlockHandle valuesBlock, std::int32_t rows, std::int32_t columns, std::int32_t mode,
              int& status) {
  status = 0;
  const Columns c{columnObject, columnStride, columnKind, columnOwner};
  SetTables& t = st.model.sets;
  std::int32_t s0 = 0;
  for (std::int32_t col = 1; col <= columns && s0 == 0; ++col) {
    const std::int32_t kind = intAt(ws, st, c.kind, col);
    if (kind == kNewMembers || kind == kMemberPosition) s0 = intAt(ws, st, c.object, col);
  }
  // Without a member column there is no set to load, and the call succeeds without storing any
  // values.
  if (s0 == 0) return;
  // A primitive set gets one member per row, so its count is known now; a derived set's count
  // grows as tuples are added.
  if (isprim_(ws, st, s0) == kTrue) putIntAt(ws, st, t.ihsmnmems, s0, rows);
  putIntAt(ws, st, t.inantr, s0, 0);
  layoutAttributes(ws, st, s0, rows, status);
  if (status != 0) return;
  const std::int32_t first = intAt(ws, st, t.inantr, s0);
  const std::int32_t attrs = attributesOf(ws, st, s0);
  clearStatuses(ws, st, first, std::int64_t{attrs} * rows);
  for (std::int32_t col = 1; col <= columns; ++col) {
    const std::int32_t kind = intAt(ws, st, c.kind, col);
    if (kind == kNewMembers || kind == kMemberPosition) continue;
    // The column now holds the variable for row 1. With first = 2301 and lastub = 10, attribute 12
    // starts at 2303; with a stride of 5 the next rows use 2308 and 2313.
    putIntAt(ws, st, c.object, col, first + intAt(ws, st, c.owner, col) - intAt(ws, st, t.lastub, s0));
    putIntAt(ws, st, c.stride, col, attrs);
  }
  std::int64_t nameIndex = 0, valueIndex = 0;
  std::vector<std::int32_t> tuple;
  for (std::int32_t row = 1; row <= rows; ++row) {
    for (std::int32_t col = 1; col <= columns; ++col) {
      const std::int32_t kind = intAt(ws, st, c.kind, col);
      if (kind == kNewMembers) {
        const std::int32_t owner = intAt(ws, st, c.owner, col);
        std::int32_t length;
        const auto name = legalName(ws, st, namesBlock, ++nameIndex, length);
        NameStore& kp = st.model.kpname;
        add_name_hash_(ws, st, kp.nameBlock, kp.nameCount, kp.nameCapacity,
                       std::string_view(name.data(), name.size()), length, kp.hashBlock,
                       kp.hashSize, status);
        if (status != 0) return;
        // Only the first new name is recorded. Member p is found as this number plus p - 1, so the
        // set's names must be consecutive in the store.
        if (intAt(ws, st, t.inxntr, owner) == 0) putIntAt(ws, st, t.inxntr, owner, kp.nameCount);
      } else if (kind == kMemberPosition) {
        // The parents must have their members before any name can be looked up; doing it in the
        // first row is enough for the whole table.
        if (row == 1) defprnt_(ws, st, intAt(ws, st, c.object, col), status);
        if (status == 0) memberCell(ws, st, c, col, namesBlock, nameIndex, tuple, status);
        if (status != 0) return;
      } else {
        const std::int32_t x = intAt(ws, st, c.object, col);
        putIntAt(ws, st, c.object, col, x + intAt(ws, st, c.stride, col));
        // The value is read in every mode, even when it isn't stored, to keep the index in step
        // with the cells.
        const double value = BlockRef(ws, st, valuesBlock, 6).getDouble(++valueIndex);
        storeLoaded(ws, st, x, value, mode);
      }
    }
  }
}

void chkdup_(Workspace& ws, EnvState& st) {
  const NameStore& kp = st.model.kpname;
  std::array<std::int32_t, 3> found{};
  int count = 0;
  for (std::int32_t k = 1; k <= kp.nameCount && count < 3; ++k) {
    std::int32_t kind, number;
    fndnmm_(ws, st, storedName(ws, st, kp, k), kind, number);
    if (kind != 0) found[static_cast<std::size_t>(count++)] = k;
  }
  if (count == 0) return;
  // Slots without a clash stay 0, since the array starts zeroed and the scan stops at the third
  // hit.
  for (int i = 0; i < 3; ++i) st.err.i[static_cast<std::size_t>(i)] = found[static_cast<std::size_t>(i)];
  errmsh_(&ws, st, 146);
}

}  // namespace zolma
