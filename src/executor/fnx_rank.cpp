// @RANK: ranks the members of a set by key attributes (ties broken by the
// further keys) and stores the ranks into an attribute as data.
#include <algorithm>
#include <cstdint>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "numeric/fn_random.h"
#include "executor/fnx_numeric.h"
#include "executor/ops.h"

namespace zolma {

namespace {

// Ranks a set's members by one or more key attributes and writes the ranks into a target attribute
// as fixed data. xecuteRank copies the keys into work blocks, lets _RANKIT fill a third block, and
// then stores the ranks, so the target may itself be one of the keys. attributeVariable maps an
// attribute and a member to a variable number for both reading and writing.
constexpr int kDoubleType = 6;
constexpr std::int32_t kErrRanking = 19;
constexpr std::int32_t kFixedByData = 6;

}  // namespace

std::int32_t attributeVariable(const Workspace& ws, const EnvState& st, std::int32_t a,
                               std::int32_t m) {
  const SetTables& t = st.model.sets;
  const std::int32_t s = intAt(ws, st, t.idownr, a);
  const std::int32_t position = a - intAt(ws, st, t.lastub, s) + 1;
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, s);
  const std::int32_t added = intAt(ws, st, t.addedMemberCount, s);
  const BlockHandle block = intAt(ws, st, t.addedMemberVariables, s);
  // Members added during the run come last and have their first variables listed in a block. With
  // 5 members, 2 of them added, member 4 reads list element 1.
  if (t.setsGrew > 0 && block > 0 && m > members - added) {
    return intAt(ws, st, block, m - (members - added)) + position - 1;
  }
  // Original members lie one after another, each with its attributes side by side. With start 100,
  // 3 attributes and position 2, member 3 has variable 100 + 6 + 1 = 107.
  return intAt(ws, st, t.inantr, s) + (m - 1) * attributesOf(ws, st, s) + position - 1;
}

namespace {

std::int32_t variableOf(const Workspace& ws, const EnvState& st, std::int32_t a, std::int32_t m) {
  return attributeVariable(ws, st, a, m);
}

// There is no destructor, so each return after the first allocation has to call release.
struct RankBlocks {
  BlockHandle first = 0, ranks = 0, further = 0;
  void release(EnvState& st) {
    rlsblk_(st, first);
    rlsblk_(st, ranks);
    rlsblk_(st, further);
  }
};

bool make(Workspace& ws, EnvState& st, BlockHandle& h, std::int64_t n) {
  int status = 0;
  setblk_(ws, st, kDoubleType, n, h, status);
  return status == 0;
}

}  // namespace

Step xecuteRank(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t k = codeAt(ws, f, ++f.ip);
  const std::int64_t keyWord = f.ip + 1;
  f.ip += std::max(k, 0);
  const std::int32_t target = f.stack.ref[f.stack.depth--];
  const SetTables& t = st.model.sets;
  const std::int32_t n = intAt(ws, st, t.ihsmnmems, intAt(ws, st, t.idownr, target));
  const std::int32_t further = std::max(k - 1, 0);
  RankBlocks b;
  // The minimum of 1 avoids empty blocks for a set without members or a single key; the 64-bit
  // product cannot overflow.
  if (!make(ws, st, b.first, std::max(n, 1)) || !make(ws, st, b.ranks, std::max(n, 1)) ||
      !make(ws, st, b.further, std::max<std::int64_t>(std::int64_t{n} * further, 1))) {
    b.release(st);
    refreshCodeBase(st, f);
    return stopWith(f, kErrNoMemory);
  }
  refreshCodeBase(st, f);
  const BlockRef values(ws, st, st.model.vars.value, kDoubleType);
  const BlockRef first(ws, st, b.first, kDoubleType), keys(ws, st, b.further, kDoubleType);
  for (std::int32_t i = 0; i < k; ++i) {
    const std::int32_t key = codeAt(ws, f, keyWord + i);
    for (std::int32_t j = 1; j <= n; ++j) {
      const double v = values.getDouble(variableOf(ws, st, key, j));
      // Further keys are grouped by member. With k = 3, further is 2, and key i = 1 of member 2
      // goes to element 3.
      if (i == 0) first.putDouble(j, v);
      else keys.putDouble(std::int64_t{j - 1} * further + i, v);
    }
  }
  const BlockRef ranks(ws, st, b.ranks, kDoubleType);
  // Double blocks start on an even word, so their elements are aligned doubles.
  if (_RANKIT(n, reinterpret_cast<const double*>(first.base()), further,
              reinterpret_cast<const double*>(keys.base()),
              reinterpret_cast<double*>(ranks.base())) == 0) {
    b.release(st);
    return stopWith(f, kErrRanking);
  }
  const BlockRef status(ws, st, st.model.vars.status, 2), pass(ws, st, st.model.vars.firstReference, 2);
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t v = variableOf(ws, st, target, j);
    values.putDouble(v, ranks.getDouble(j));
    status.putInt(v, kFixedByData);
    // Dated one pass back, so that the ranks count as fixed before this pass; declarations, for
    // example, wait for the pass after the one that fixed what they read.
    pass.putInt(v, f.ipass - 1);
  }
  b.release(st);
  return Step::kNext;
}

}  // namespace zolma
