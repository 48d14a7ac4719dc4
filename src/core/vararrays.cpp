// Sizing and growth of the per-variable, per-row and per-set arrays.
#include "core/vararrays.h"

#include <algorithm>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"

namespace zolma {

namespace {

// Sizes a block to n elements (n < 1 releases it); nonzero when it failed.
int sizeBlock(Workspace& ws, EnvState& st, int type, std::int64_t n, BlockHandle& h) {
  if (n < 1) {
    rlsblk_(st, h);
    return 0;
  }
  int status = 0;
  setblk_(ws, st, type, n, h, status);
  return status;
}

// Stage 0 already counts as having stages. Sizing, viewing and initialising all use this one test,
// so they agree on whether the stage blocks are there.
bool stagesExist(const EnvState& st) { return st.solver.highestStage >= 0; }

// Views of one set of per-variable blocks, for element-wise copies.
struct VarViews {
  // The double arrays are also seen as integer words, two per variable, while the integer arrays
  // have one. These are raw pointers into the blocks: take them after the last resize, because a
  // resize may move a block.
  std::int32_t* value;
  std::int32_t* firstReference;
  std::int32_t* status;
  std::int32_t* integerFlag;
  std::int32_t* reducedCost;
  std::int32_t* lower;
  std::int32_t* upper;
  // The stage pointers stay null when there are no stage blocks, and copyVar and initVar test for
  // that.
  std::int32_t* stage = nullptr;
  std::int32_t* stage2 = nullptr;
  std::int32_t* stage3 = nullptr;
};

VarViews viewsOf(const Workspace& ws, const EnvState& st, const VariableArrays& v) {
  VarViews r{BlockRef(ws, st, v.value, 6).base(),       BlockRef(ws, st, v.firstReference, 2).base(),
             BlockRef(ws, st, v.status, 2).base(),      BlockRef(ws, st, v.integerFlag, 2).base(),
             BlockRef(ws, st, v.reducedCost, 6).base(), BlockRef(ws, st, v.lower, 6).base(),
             BlockRef(ws, st, v.upper, 6).base()};
  // The handle is tested as well as the stage setting, because a set of arrays sized before stages
  // came into use has no stage blocks to view.
  if (stagesExist(st) && v.stage > 0) {
    r.stage = BlockRef(ws, st, v.stage, 2).base();
    r.stage2 = BlockRef(ws, st, v.stage2, 2).base();
    r.stage3 = BlockRef(ws, st, v.stage3, 2).base();
  }
  return r;
}

// Every per-variable value of variable from (in a) goes to variable to (in b).
void copyVar(const VarViews& a, std::int64_t from, const VarViews& b, std::int64_t to) {
  // Doubles are copied as their two words, so the bit pattern survives unchanged. Variable 3
  // occupies words 4 and 5, counted from 0.
  b.value[2 * to - 2] = a.value[2 * from - 2];
  b.value[2 * to - 1] = a.value[2 * from - 1];
  for (auto p : {&VarViews::reducedCost, &VarViews::lower, &VarViews::upper}) {
    (b.*p)[2 * to - 2] = (a.*p)[2 * from - 2];
    (b.*p)[2 * to - 1] = (a.*p)[2 * from - 1];
  }
  for (auto p : {&VarViews::firstReference, &VarViews::status, &VarViews::integerFlag}) {
    (b.*p)[to - 1] = (a.*p)[from - 1];
  }
  if (a.stage && b.stage) {
    for (auto p : {&VarViews::stage, &VarViews::stage2, &VarViews::stage3}) {
      (b.*p)[to - 1] = (a.*p)[from - 1];
    }
  }
}

// The values of a new variable.
void initVar(const VarViews& v, std::int64_t i, double upper) {
  _DPUT(v.value, i, kNotSetMarker);
  _IPUT(v.firstReference, i, kUnsetMark);
  _IPUT(v.status, i, 0);
  _IPUT(v.integerFlag, i, 0);
  _DPUT(v.reducedCost, i, 0.0);
  _DPUT(v.lower, i, 0.0);
  _DPUT(v.upper, i, upper);
  if (v.stage) {
    _IPUT(v.stage, i, kUnsetMark);
    _IPUT(v.stage2, i, 0);
  }
}

// Adds d to every entry above floor of an integer list of count entries.
void raiseEntries(Workspace& ws, EnvState& st, BlockHandle h, std::int64_t count,
                  std::int32_t floor, std::int32_t d) {
  // A list that was never created, or is empty, has nothing to raise.
  if (h < 1 || count < 1) return;
  const BlockRef r(ws, st, h, 2);
  for (std::int64_t i = 1; i <= count; ++i) {
    const std::int32_t v = r.getInt(i);
    // Entries at or below floor keep their value: with floor 10 and d 256, entry 7 stays and entry
    // 12 becomes 268.
    if (v > floor) r.putInt(i, v + d);
  }
}

// Moves the top A attribute variables from below old capacity c0 to below c1.
void moveAttributesUp(Workspace& ws, EnvState& st, std::int32_t c0, std::int32_t c1) {
  VariableArrays& v = st.model.vars;
  const VarViews views = viewsOf(ws, st, v);
  const double upper = defaultUpperBound(st);
  // Works from the top down because the old and new ranges can overlap. With c0 = 1000, c1 = 1256
  // and 600 attribute variables, step 257 writes slot 1000, which step 1 has already moved to
  // 1256. Going upwards would overwrite variables that still have to move.
  for (std::int32_t i = 1; i <= v.attributeVariables; ++i) {
    copyVar(views, c0 - i + 1, views, c1 - i + 1);
    // Resets the vacated slot. If a later step moves another variable into it, that copy replaces
    // these initial values.
    initVar(views, c0 - i + 1, upper);
  }
  const std::int32_t d = c1 - c0;
  SetTables& t = st.model.sets;
  // Floor 0 keeps the zeros, which mark sets that have not been laid out yet.
  raiseEntries(ws, st, t.inantr, st.model.setCount, 0, d);
  // Scalar variables do not move, so list entries up to their count keep their number; only
  // attribute variables are shifted by d.
  raiseEntries(ws, st, v.dataInputList, v.dataInputCount, st.model.scalarVariableCount, d);
  raiseEntries(ws, st, v.startInputList, v.startInputCount, st.model.scalarVariableCount, d);
}

std::int32_t perSet(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t s) {
  return BlockRef(ws, st, h, 2).getInt(s);
}

// Attribute variables the sets need after the merge.
std::int64_t attributeNeed(const Workspace& ws, const EnvState& st) {
  const SetTables& t = st.model.sets;
  std::int64_t need = 0;
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    // The difference of neighbouring LASTUB entries is the attribute count of set s. LASTUB 0, 2,
    // 5 with 4 and 3 members needs 2 * 4 + 3 * 3 = 17 variables. The sum is kept in 64 bits so
    // that the caller can compare it with the largest count.
    const std::int64_t a = perSet(ws, st, t.lastub, s + 1) - perSet(ws, st, t.lastub, s);
    need += a * perSet(ws, st, t.ihsmnmems, s);
  }
  return need;
}

// Releases the fresh blocks that differ from the kept ones and reattaches these.
void rollBack(EnvState& st, const VariableArrays& kept) {
  VariableArrays& v = st.model.vars;
  for (auto p : {&VariableArrays::value, &VariableArrays::firstReference, &VariableArrays::status,
                 &VariableArrays::integerFlag, &VariableArrays::reducedCost, &VariableArrays::lower,
                 &VariableArrays::upper, &VariableArrays::stage, &VariableArrays::stage2,
                 &VariableArrays::stage3}) {
    // Equal handles mean the block was never replaced, as with the stage blocks when there are no
    // stages; releasing it would destroy data that the kept arrays still use.
    if (v.*p != kept.*p) rlsblk_(st, v.*p);
  }
  // Restores the whole record, so capacity and the other counts return together with the handles.
  v = kept;
}

// Lays out set s's attribute variables below top (moved down), from the old blocks.
void mergeSet(Workspace& ws, EnvState& st, std::int32_t s, const VarViews& from,
              const VarViews& to, std::int64_t& top, std::vector<BlockHandle>& taken) {
  SetTables& t = st.model.sets;
  // The set's final run is its older members first, then the added ones in order of arrival, with
  // the attributes of a member side by side. Because top moves downwards, the added members are
  // placed first.
  const std::int32_t a = perSet(ws, st, t.lastub, s + 1) - perSet(ws, st, t.lastub, s);
  const std::int32_t m = perSet(ws, st, t.ihsmnmems, s);
  const std::int32_t k = perSet(ws, st, t.addedMemberCount, s);
  if (k != 0) {
    // Count, block handle and capacity are all cleared, so the next merge does not lay the same
    // members out again.
    BlockRef(ws, st, t.addedMemberCount, 2).putInt(s, 0);
    const BlockHandle hb = perSet(ws, st, t.addedMemberVariables, s);
    BlockRef(ws, st, t.addedMemberVariables, 2).putInt(s, 0);
    BlockRef(ws, st, t.addedMemberCapacity, 2).putInt(s, 0);
    if (hb > 0) {
      const BlockRef added(ws, st, hb, 2);
      // The added block holds the first old variable of each new member. With a = 2, k = 2 and top
      // = 101, member 2 goes to 99..100 and member 1 to 97..98, so they end up ascending.
      for (std::int32_t j = k; j >= 1; --j) {
        top -= a;
        const std::int32_t first = added.getInt(j);
        for (std::int32_t q = 0; q < a; ++q) copyVar(from, first + q, to, top + q);
      }
      // Only collected here; the caller releases these blocks once every set has been laid out.
      taken.push_back(hb);
    }
  }
  // A set whose variables were never laid out keeps INANTR 0 and takes no room:
  // its own layout counts them when it is built.
  const std::int32_t oldStart = perSet(ws, st, t.inantr, s);
  if (oldStart == 0 && k == 0) return;
  // Room for the members that were there before. Continuing the example with m = 5, g is 6 and top
  // falls from 97 to 91, so the set owns 91..100, which is 2 * 5 variables.
  const std::int64_t g = std::int64_t{a} * (m - k);
  top -= g;
  BlockRef(ws, st, t.inantr, 2).putInt(s, static_cast<std::int32_t>(top));
  if (oldStart > 0) {
    for (std::int64_t q = 0; q < g; ++q) copyVar(from, oldStart + q, to, top + q);
  }
}

}  // namespace

// The capacity becomes at least the scalar variables plus every set's attribute
// variables, so the sets always fit above the scalar variables.
void mergedynamicsetattributes_(Workspace& ws, EnvState& st, std::int32_t n, int& status) {
  status = 0;
  SetTables& t = st.model.sets;
  if (t.setsGrew < 1) return;
  VariableArrays& v = st.model.vars;
  // Copies the handles and counts, not the block contents. It serves as the source of the copies,
  // as the way back after a failure and as the list of blocks to release at the end.
  const VariableArrays kept = v;
  const std::int32_t scalars = st.model.scalarVariableCount;
  // At least one slot: a model whose sets carry no attributes and that has no
  // scalar variables still gets blocks to view, though none is used.
  const std::int64_t cap = std::max({std::int64_t{v.capacity} + std::max(n, 0),
                                     scalars + attributeNeed(ws, st), std::int64_t{1}});
  // Tested before anything is changed, so this failure needs no rollback. The limit also makes the
  // later narrowing of cap to 32 bits lossless.
  if (cap > kLargestCount) {
    status = 1;
    return;
  }
  // With the handles at 0, setvarblocks_ creates new blocks instead of resizing the old ones,
  // which must stay readable until their variables are copied.
  for (auto p : {&VariableArrays::value, &VariableArrays::firstReference, &VariableArrays::status,
                 &VariableArrays::integerFlag, &VariableArrays::reducedCost, &VariableArrays::lower,
                 &VariableArrays::upper}) {
    v.*p = 0;
  }
  // Without stages setvarblocks_ would not create new ones, so the handles are left as they are
  // and the blocks stay shared with kept.
  if (stagesExist(st)) v.stage = v.stage2 = v.stage3 = 0;
  setvarblocks_(ws, st, static_cast<std::int32_t>(cap), status);
  if (status != 0) {
    rollBack(st, kept);
    status = 1;
    return;
  }
  // Cleared only once the new blocks exist, so after a failure the next call for room tries the
  // merge again.
  t.setsGrew = 0;
  v.capacity = static_cast<std::int32_t>(cap);
  const VarViews to = viewsOf(ws, st, v);
  // Without old blocks there is nothing to copy; `from` is then never read.
  const VarViews from = kept.value > 0 ? viewsOf(ws, st, kept) : to;
  // One past the last slot. Sets are taken from last to first while top falls, so set 1 ends up
  // with the lowest attribute variables.
  std::int64_t top = cap + 1;
  std::vector<BlockHandle> taken;
  for (std::int32_t s = st.model.setCount; s >= 1; --s) mergeSet(ws, st, s, from, to, top, taken);
  for (std::int32_t i = 1; i <= scalars; ++i) copyVar(from, i, to, i);
  // With cap = 400 and top = 384 at the end, the attribute variables are 384..400, which makes 17.
  v.attributeVariables = static_cast<std::int32_t>(cap + 1 - top);
  st.model.variableCount = scalars + v.attributeVariables;
  const double upper = defaultUpperBound(st);
  // The new blocks come uninitialised, so the free slots between the scalar variables and the
  // lowest set are given starting values here.
  for (std::int64_t i = scalars + 1; i < top; ++i) initVar(to, i, upper);
  for (BlockHandle h : taken) rlsblk_(st, h);
  VariableArrays old = kept;
  for (auto p : {&VariableArrays::value, &VariableArrays::firstReference, &VariableArrays::status,
                 &VariableArrays::integerFlag, &VariableArrays::reducedCost, &VariableArrays::lower,
                 &VariableArrays::upper, &VariableArrays::stage, &VariableArrays::stage2,
                 &VariableArrays::stage3}) {
    // Comes after the last copy, since `from` points into these blocks. Handles that are still in
    // use by v are skipped.
    if (old.*p != v.*p) rlsblk_(st, old.*p);
  }
}

double defaultUpperBound(const EnvState& st) {
  return st.params.nonneg == 1 ? kInfinity : -kInfinity;
}

void setvarblocks_(Workspace& ws, EnvState& st, std::int32_t n, int& status) {
  VariableArrays& v = st.model.vars;
  // A failure does not stop the sizing: every block is still tried, and the results are gathered
  // into one status. The caller raises the capacity only after success.
  bool failed = false;
  for (BlockHandle* h : {&v.firstReference, &v.status, &v.integerFlag}) {
    failed |= sizeBlock(ws, st, 2, n, *h) != 0;
  }
  for (BlockHandle* h : {&v.value, &v.reducedCost, &v.lower, &v.upper}) {
    failed |= sizeBlock(ws, st, 6, n, *h) != 0;
  }
  // n = 0 has to release stage blocks even when stages are no longer in use.
  if (stagesExist(st) || n == 0) {
    for (BlockHandle* h : {&v.stage, &v.stage2, &v.stage3}) failed |= sizeBlock(ws, st, 2, n, *h) != 0;
  }
  status = failed ? 1 : 0;
}

void grwvr3_(Workspace& ws, EnvState& st, std::int32_t n, int& status) {
  // The merge sizes and lays out everything itself, so no further growth follows. It adds n slots
  // without the minimum of 256, and its failure is turned into this routine's status 2.
  if (st.model.sets.setsGrew >= 1) {
    mergedynamicsetattributes_(ws, st, n, status);
    if (status > 0) status = 2;
    return;
  }
  VariableArrays& v = st.model.vars;
  const std::int32_t c0 = v.capacity;
  // Added in 64 bits so that the limit test below sees the true sum. Capacity 1000 grows to 1256
  // for n = 10 and to 1500 for n = 500.
  const std::int64_t wide = std::int64_t{c0} + std::max<std::int32_t>(n, 256);
  if (wide > kLargestCount) {
    status = 2;
    return;
  }
  const auto c1 = static_cast<std::int32_t>(wide);
  setvarblocks_(ws, st, c1, status);
  if (status != 0) {
    status = 2;
    return;
  }
  v.capacity = c1;
  const VarViews views = viewsOf(ws, st, v);
  const double upper = defaultUpperBound(st);
  // Must run before the attribute variables move up, because they land in these slots and would be
  // wiped afterwards.
  for (std::int32_t i = c0 + 1; i <= c1; ++i) initVar(views, i, upper);
  if (c0 > 0) moveAttributesUp(ws, st, c0, c1);
  status = 0;
}

void setrowmemblocks_(Workspace& ws, EnvState& st, std::int32_t n, int& status) {
  RowArrays& r = st.model.rows;
  // One entry more than there are rows, so that the start after the last row can be stored too.
  bool failed = sizeBlock(ws, st, 2, std::int64_t{n} + 1, r.rowStart) != 0;
  for (BlockHandle* h : {&r.rowInt1, &r.signCode, &r.rowMap, &r.rowInt4, &r.nameNumber,
                         &r.rowInt6, &r.rowInt7}) {
    failed |= sizeBlock(ws, st, 2, n, *h) != 0;
  }
  if (stagesExist(st)) {
    for (BlockHandle* h : {&r.stage, &r.stage2, &r.stage3}) failed |= sizeBlock(ws, st, 2, n, *h) != 0;
  }
  if (r.blockStructureCount > 0) failed |= sizeBlock(ws, st, 2, n, r.blockNumber) != 0;
  for (BlockHandle* h : {&r.slack, &r.dual}) failed |= sizeBlock(ws, st, 6, n, *h) != 0;
  status = failed ? 1 : 0;
}

void grwrow_(Workspace& ws, EnvState& st, std::int32_t n, int& status) {
  RowArrays& r = st.model.rows;
  const std::int32_t r0 = r.capacity;
  // Here n is the total number of rows wanted, not an increment as in grwvr3_. From capacity 0, n
  // = 100 gives 256; from 256, n = 300 gives 300; a smaller n leaves the capacity alone.
  const std::int32_t r1 = std::max({n, 256, r0});
  setrowmemblocks_(ws, st, r1, status);
  if (status != 0 || r1 <= r0) return;
  r.capacity = r1;
  const BlockRef slack(ws, st, r.slack, 6), dual(ws, st, r.dual, 6);
  // Only rows above the old capacity are set; the earlier ones keep their values through the
  // growth.
  for (std::int32_t i = r0 + 1; i <= r1; ++i) {
    slack.putDouble(i, 0.0);
    dual.putDouble(i, 0.0);
  }
  if (stagesExist(st)) {
    const BlockRef s1(ws, st, r.stage, 2), s2(ws, st, r.stage2, 2);
    for (std::int32_t i = r0 + 1; i <= r1; ++i) {
      s1.putInt(i, kUnsetMark);
      s2.putInt(i, 0);
    }
  }
  if (r.blockStructureCount > 0) {
    const BlockRef b(ws, st, r.blockNumber, 2);
    for (std::int32_t i = r0 + 1; i <= r1; ++i) b.putInt(i, 0);
  }
}

// Per-set integer arrays get one entry more than the set capacity: LXSTUB,
// LASTUB, dependencyStart and conditionStart are read at setCount + 1.
void grwset_(Workspace& ws, EnvState& st, int& status) {
  SetTables& t = st.model.sets;
  const std::int64_t c = t.setCapacity;
  const std::int64_t c1 = c + kSetGrowth;
  bool failed = sizeBlock(ws, st, 7, c1 * 8, t.ksname.nameBlock) != 0;
  // The first growth makes 33 entries and zeroes them all. The next one, from 32 to 64 sets, keeps
  // entries 1..33 and zeroes 34..65; entry 33 may already be in use as the one after the last set.
  const std::int64_t oldEntries = c > 0 ? c + 1 : 0;
  for (BlockHandle* h :
       {&t.lxstub, &t.lastub, &t.inxntr, &t.itsdns, &t.inantr, &t.ihsmnmems, &t.dependencyStart,
        &t.setAllocated, &t.conditionStart, &t.ihsmlist, &t.tupleCapacity, &t.bucketBlock,
        &t.bucketSize, &t.addedMemberCount, &t.addedMemberVariables, &t.addedMemberCapacity}) {
    // Read before sizing, which fills in the handle. A block created only now has no old entries,
    // so it is zeroed from 1 even if the set capacity was above 0.
    const bool hadBlock = *h > 0;
    if (sizeBlock(ws, st, 2, c1 + 1, *h) != 0) {
      failed = true;
      continue;
    }
    const BlockRef r(ws, st, *h, 2);
    for (std::int64_t i = hadBlock ? oldEntries + 1 : 1; i <= c1 + 1; ++i) r.putInt(i, 0);
  }
  if (failed) {
    status = 1;
    return;
  }
  // Raised only when every array has its new size. After a failure the old capacity stands, and a
  // retry zeroes the same new entries once more.
  t.setCapacity = static_cast<std::int32_t>(c1);
  t.ksname.nameCapacity = t.setCapacity;
  status = 0;
}

}  // namespace zolma
