// Compiler support routines for named rows and submodels: the dimension of a
// named row with the list of its index sets, and the per-(sub)model record of
// the sets in use.
#include <algorithm>

#include "compiler/support.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"

namespace zolma {
namespace {

constexpr int kIntBlock = 2;
constexpr std::int64_t kLeastRowSetCapacity = 128;

// A handle below 1 or beyond the size table counts as an empty block of size 0.
std::int64_t blockSize(const EnvState& st, BlockHandle h) {
  const auto& sizes = st.mem.blockSize;
  return h >= 1 && static_cast<std::size_t>(h) < sizes.size() ? sizes[static_cast<std::size_t>(h)]
                                                              : 0;
}

// Grows an integer block to at least n words; every word it gains is 0.
bool growZeroed(Workspace& ws, EnvState& st, BlockHandle& h, std::int64_t n) {
  const std::int64_t old = h >= 1 ? blockSize(st, h) : 0;
  if (h >= 1 && old >= n) return true;
  std::int64_t size = std::max<std::int64_t>(n, 1);
  int status = 0;
  setblk_(ws, st, kIntBlock, size, h, status);
  if (status != 0) return false;
  // Runs to the block's recorded size, not just to n, and starts after the old words so that their
  // values are not cleared.
  for (std::int64_t i = old + 1; i <= blockSize(st, h); ++i) putIntAt(ws, st, h, i, 0);
  return true;
}

}  // namespace

void getrowdim_(Workspace& ws, EnvState& st, std::int32_t n, const std::int32_t* sets,
                std::int32_t& dimension, int& status) {
  status = 0;
  dimension = 0;
  CompilerState& c = st.comp;
  const SetTables& t = st.model.sets;
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t s = sets[k];
    if (s <= 0) continue;
    const std::int32_t first = intAt(ws, st, t.lxstub, s);
    const std::int32_t parents = intAt(ws, st, t.lxstub, s + 1) - first;
    // The parents of s occupy ndxstb from lxstub[s] up to just before lxstub[s + 1]: entries 5 and
    // 7 mean two parents, at 5 and 6. Equal entries mean a primitive set, which counts as one
    // dimension.
    const std::int32_t d = std::max(parents, 1);
    dimension += d;
    const std::int64_t need = c.rowIndexSetCount + d;
    if (c.rowIndexSets < 1 || need > c.rowIndexSetCapacity) {
      // Asking for twice the need keeps regrowth rare as rows are added: a need of 10 gives 128
      // words, a need of 129 gives 258.
      std::int64_t capacity = std::max(2 * need, kLeastRowSetCapacity);
      setblk_(ws, st, kIntBlock, capacity, c.rowIndexSets, status);
      if (status != 0) {
        status = 1;
        return;
      }
      c.rowIndexSetCapacity = capacity;
    }
    for (std::int32_t j = 0; j < d; ++j) {
      // A set without parents is its own primitive set, so the list gains exactly d entries,
      // matching what was added to dimension.
      const std::int32_t primitive = parents > 0 ? intAt(ws, st, t.ndxstb, first + j) : s;
      putIntAt(ws, st, c.rowIndexSets, ++c.rowIndexSetCount, primitive);
    }
  }
}

void recordsubmsetref_(Workspace& ws, EnvState& st, std::int32_t inSubmodel, std::int32_t set,
                       int& status) {
  status = 0;
  CompilerState& c = st.comp;
  // Entry 1 belongs to the main model, so submodels are shifted by one: with submodelCount 2 the
  // newest uses entry 3.
  const std::int32_t entry = inSubmodel != 0 ? c.submodelCount + 1 : 1;
  const std::int32_t sets = std::max(st.model.setCount, set);
  // These two blocks run in parallel, one holding each entry's flag block handle and the other its
  // size. Zeroed new words matter, since a handle of 0 marks an entry that has no flags yet.
  if (!growZeroed(ws, st, c.submodelSetUse, entry) ||
      !growZeroed(ws, st, c.submodelSetUseSizes, entry)) {
    status = 1;
    return;
  }
  BlockHandle flags = intAt(ws, st, c.submodelSetUse, entry);
  const std::int32_t size = flags >= 1 ? intAt(ws, st, c.submodelSetUseSizes, entry) : 0;
  if (size < sets) {
    if (!growZeroed(ws, st, flags, sets)) {
      status = 1;
      return;
    }
    // growZeroed clears only words the block gains, and the block can already be larger than the
    // recorded size. With size 10 and sets 14 this clears flags 11 to 14 and keeps 1 to 10.
    for (std::int32_t s = size + 1; s <= sets; ++s) putIntAt(ws, st, flags, s, 0);
    // flags is a local copy of the handle, which growing can change, so it must be stored back.
    putIntAt(ws, st, c.submodelSetUse, entry, flags);
    putIntAt(ws, st, c.submodelSetUseSizes, entry, sets);
  }
  if (set >= 1) putIntAt(ws, st, flags, set, 1);
}

// Keeps the flag block and its recorded size, so recordsubmsetref_ can reuse them. An entry
// without flags needs no clearing.
void clearSetUse(Workspace& ws, EnvState& st, std::int32_t entry) {
  const CompilerState& c = st.comp;
  if (c.submodelSetUse < 1 || blockSize(st, c.submodelSetUse) < entry) return;
  const BlockHandle flags = intAt(ws, st, c.submodelSetUse, entry);
  if (flags < 1) return;
  const std::int32_t size = intAt(ws, st, c.submodelSetUseSizes, entry);
  for (std::int32_t s = 1; s <= size; ++s) putIntAt(ws, st, flags, s, 0);
}

}  // namespace zolma
