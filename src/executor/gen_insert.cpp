// @INSERT: a member added to a derived set while a CALC section runs, with
// variables for its attributes taken from the top of the variable arrays.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/queries.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/vararrays.h"
#include "executor/gen_internal.h"
#include "executor/heaptext.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/xerrors.h"

namespace zolma {

namespace {

// Adds one member to a derived set during a run. xecuteInsert builds the parent sets, turns the
// stacked components into a tuple of parent positions, makes room for the attribute variables, and
// only then enters the tuple in the set. Afterwards it takes the variables, records the first of
// them for the set, and extends the running loops over it. Calls that may allocate are followed by
// refreshCodeBase before more code words are read.
constexpr std::int32_t kErrSetMemory = 51;
constexpr std::int32_t kErrParentMember = 54;
constexpr std::int32_t kErrDuplicate = 116;
constexpr std::int32_t kErrBadMember = 117;
constexpr std::int32_t kErrPrimitive = 118;
constexpr std::int32_t kAddedFloor = 64;
constexpr double kWholeTolerance = 1e-6;

// The BlockRef is made anew for each access, so none is held across the allocations in between.
std::int32_t intOf(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t k) {
  return BlockRef(ws, st, h, 2).getInt(k);
}
void putInt(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t k,
            std::int32_t v) {
  BlockRef(ws, st, h, 2).putInt(k, v);
}

Step failWithSet(ExecutorFrame& f, std::int32_t code, std::int32_t s) {
  f.eerr->i[1] = s;
  return stopWith(f, code);
}

Step buildParents(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t s) {
  const SetTables& t = st.model.sets;
  const std::int32_t from = intOf(ws, st, t.dependencyStart, s);
  const std::int32_t to = intOf(ws, st, t.dependencyStart, s + 1);
  // The parents' list runs up to, but not including, the start of the next set's list. They are
  // built first because component looks up names and member counts in them.
  for (std::int32_t k = from; k < to; ++k) {
    const std::int32_t p = intOf(ws, st, st.model.sets.dependencyList, k);
    int status = 0;
    allocset_(ws, st, p, status);
    refreshCodeBase(st, f);
    if (status != 0) return failWithSet(f, kErrSetMemory, p);
  }
  return Step::kNext;
}

// Component j (0-based) of the new member as a position in its primitive set.
Step component(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t s, std::int32_t j,
               std::int32_t first, std::int32_t& position) {
  const SetTables& t = st.model.sets;
  const std::int32_t parent = intOf(ws, st, t.ndxstb, intOf(ws, st, t.lxstub, s) + j);
  OperandStack& k = f.stack;
  const std::int32_t e = first + j;
  // A text is looked up by name among the parent's members; its ref is the handle of a heap block,
  // read character by character from 1.
  if (k.type[e] == kTypeText) {
    const BlockHandle h = k.ref[e];
    const std::int32_t n = heapstringlength_(ws, st, h);
    const BlockRef text(ws, st, h, 1);
    std::string name;
    for (std::int32_t i = 1; i <= n; ++i) name += text.getChar(i);
    std::int32_t set = parent;
    psendx_(ws, st, name, set, position);
    if (position >= 1) return Step::kNext;
    // The name goes into the error text padded with blanks and cut to the field's length, and must
    // be there before lerrtoeerr_ is called.
    st.err.t1.fill(' ');
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), st.err.t1.size()),
                st.err.t1.begin());
    lerrtoeerr_(ws, st, *f.eerr);
    return failWithSet(f, kErrBadMember, s);
  }
  const double x = k.value[e];
  const double n = std::trunc(x);
  const std::int32_t count = intOf(ws, st, t.ihsmnmems, parent);
  // 3.0000005 is accepted as member 3, while 3.5 is refused. The negated comparison also refuses a
  // NaN, and the range test comes before the cast.
  if (!(std::fabs(x - n) <= kWholeTolerance) || n < 1 || n > count) {
    return failWithSet(f, kErrBadMember, s);
  }
  position = static_cast<std::int32_t>(n);
  return Step::kNext;
}

Step addMember(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t s,
               const std::int32_t* tuple) {
  int status = 0;
  set_hash_add_member_(ws, st, s, tuple, status);
  refreshCodeBase(st, f);
  if (status == 0) return Step::kNext;
  lerrtoeerr_(ws, st, *f.eerr);
  // Statuses 1 to 4 map to fixed error codes; any other is reported as a bad member together with
  // the set's number.
  switch (status) {
    case 1: return stopWith(f, kErrNoMemory);
    case 2: return stopWith(f, kErrDuplicate);
    case 3: return stopWith(f, kErrSetMemory);
    case 4: return stopWith(f, kErrParentMember);
    default: return failWithSet(f, kErrBadMember, s);
  }
}

// Records the member's first variable in the set's run-time member list.
bool recordAddedMember(Workspace& ws, EnvState& st, std::int32_t s, std::int32_t firstVariable) {
  const SetTables& t = st.model.sets;
  const std::int32_t count = intOf(ws, st, t.addedMemberCount, s) + 1;
  BlockHandle list = intOf(ws, st, t.addedMemberVariables, s);
  const std::int32_t capacity = intOf(ws, st, t.addedMemberCapacity, s);
  if (list < 1 || count > capacity) {
    // count - 1 entries exist, so this doubles the list with a floor of 64: the 65th member raises
    // the capacity from 64 to 128. The next line keeps it from shrinking below the recorded
    // capacity.
    std::int64_t n = std::max(2 * std::int64_t{count} - 2, std::int64_t{kAddedFloor});
    n = std::max<std::int64_t>(n, capacity);
    if (!growBlock(ws, st, 2, n, list)) return false;
    // growBlock may change the handle, so handle and capacity are written back before the new
    // entry is stored.
    putInt(ws, st, t.addedMemberVariables, s, list);
    putInt(ws, st, t.addedMemberCapacity, s, static_cast<std::int32_t>(n));
  }
  putInt(ws, st, t.addedMemberCount, s, count);
  putInt(ws, st, list, count, firstVariable);
  return true;
}

// Takes a variables from the top of the free slots, grown first when needed;
// the first one's number, 0 when memory is short.
std::int32_t takeVariables(Workspace& ws, EnvState& st, std::int32_t a) {
  VariableArrays& v = st.model.vars;
  const std::int64_t free = std::int64_t{v.capacity} - st.model.scalarVariableCount -
                            v.attributeVariables;
  if (free < a) {
    int status = 0;
    grwvr3_(ws, st, a, status);
    if (status != 0) return 0;
  }
  // Attribute variables grow downwards from the top, towards the scalar ones. With capacity 1000,
  // 200 taken and a = 3, first is 798 and slots 798 to 800 are used. v is a reference, so a
  // capacity changed by grwvr3_ is seen here.
  const std::int32_t first = v.capacity - v.attributeVariables - a + 1;
  v.attributeVariables += a;
  st.model.variableCount += a;
  for (std::int32_t q = first; q < first + a; ++q) {
    // New variables start out unset and unreferenced, so a value left in the slot is not taken for
    // theirs.
    BlockRef(ws, st, v.value, 6).putDouble(q, kNotSetMarker);
    BlockRef(ws, st, v.firstReference, 2).putInt(q, kUnsetMark);
    BlockRef(ws, st, v.status, 2).putInt(q, 0);
    BlockRef(ws, st, v.reducedCost, 6).putDouble(q, 0.0);
  }
  return first;
}

}  // namespace

Step xecuteInsert(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t s = codeAt(ws, f, ++f.ip);
  SetTables& t = st.model.sets;
  if (s < 1 || s > st.model.setCount || t.addedMemberCount < 1) return stopWith(f, kErrUnexpected);
  if (buildParents(ws, st, f, s) == Step::kStop) return Step::kStop;
  // Primitive sets are refused here, since a new member is given by its components in parent sets.
  if (isprim_(ws, st, s) == kTrue) return failWithSet(f, kErrPrimitive, s);
  if (intOf(ws, st, t.setAllocated, s) <= 0) {
    putInt(ws, st, t.setAllocated, s, 1);
    putInt(ws, st, t.itsdns, s, 0);
  }
  const std::int32_t d = getsetdim_(ws, st, s);
  const std::int32_t first = f.stack.depth - d + 1;
  // Guards both arrays: the stack must hold d components, and tuple has room for kMaxSetDimension.
  if (first < 1 || d > kMaxSetDimension) return stopWith(f, kErrUnexpected);
  std::int32_t tuple[kMaxSetDimension];
  for (std::int32_t j = 0; j < d; ++j) {
    if (component(ws, st, f, s, j, first, tuple[j]) == Step::kStop) return Step::kStop;
  }
  // The difference between neighbouring lastub entries is the number of attributes, hence of
  // variables per member. It can be 0; takeVariables then takes nothing but still returns a number
  // above 0.
  const std::int32_t a = intOf(ws, st, t.lastub, s + 1) - intOf(ws, st, t.lastub, s);
  // Room for the variables first, so that a failure leaves the set unchanged.
  const std::int64_t free = std::int64_t{st.model.vars.capacity} - st.model.scalarVariableCount -
                            st.model.vars.attributeVariables;
  if (free < a) {
    int status = 0;
    grwvr3_(ws, st, a, status);
    refreshCodeBase(st, f);
    if (status != 0) return stopWith(f, kErrNoMemory);
  }
  if (addMember(ws, st, f, s, tuple) == Step::kStop) return Step::kStop;
  f.stack.depth = first - 1;
  const std::int32_t variable = takeVariables(ws, st, a);
  // attributeVariable looks at the lists of added members only while this is positive.
  t.setsGrew = 1;
  const bool recorded = variable > 0 && recordAddedMember(ws, st, s, variable);
  refreshCodeBase(st, f);
  if (!recorded) return stopWith(f, kErrNoMemory);
  for (std::int32_t l = f.loopCount; l >= 1; --l) {
    LoopEntry& e = f.loops[static_cast<std::size_t>(l)];
    // A loop already running over this set gets one more step, so that it reaches the new member:
    // end 5 with step 1 becomes 6. Nested loops over the same set are extended too.
    if (e.set == s) e.end += std::abs(e.step);
  }
  return Step::kNext;
}

}  // namespace zolma
