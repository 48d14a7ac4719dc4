// Storing values into variables and attributes (DATA, INIT, fixed values) and
// making a set's members from a block of names.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "compiler/datafile.h"
#include "base/invariant.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/vararrays.h"

namespace zolma {

namespace {

// storeValue branches on these three modes. INIT may only suggest a value, DATA fixes a variable
// once, and the fixed mode overwrites whatever is there. They must stay contiguous, because
// loadem2_ checks the mode as a range.
constexpr std::int32_t kModeInit = 0;
constexpr std::int32_t kModeData = 1;
constexpr std::int32_t kModeFixed = 2;

// storeValue itself writes status 6, so a second DATA value for the same variable meets this test
// and is refused.
bool isFixed(std::int32_t status) { return status == 5 || status == 6; }

// The value rule for one variable; stages are reset in fixed mode on request.
void storeValue(Workspace& ws, EnvState& st, std::int32_t x, double value, std::int32_t mode,
                bool resetStages, int& status) {
  const VariableArrays& v = st.model.vars;
  const BlockRef statuses(ws, st, v.status, 2);
  const std::int32_t old = statuses.getInt(x);
  status = 0;
  if (mode == kModeInit) {
    // INIT leaves the status alone. A variable whose status is 4 or more keeps its value, and the
    // caller still gets status 0.
    if (old < 4) BlockRef(ws, st, v.value, 6).putDouble(x, value);
    return;
  }
  // The test comes before any write, so a refused variable keeps its old value and status.
  if (mode == kModeData && isFixed(old)) {
    st.err.i[1] = x;
    status = 1;
    return;
  }
  BlockRef(ws, st, v.value, 6).putDouble(x, value);
  statuses.putInt(x, 6);
  BlockRef(ws, st, v.firstReference, 2).putInt(x, 0);
  // Stage marks are cleared only when stages are in use and the stage block exists; DATA never
  // touches them.
  if (mode == kModeFixed && resetStages && st.solver.highestStage >= 0 && v.stage > 0) {
    BlockRef(ws, st, v.stage, 2).putInt(x, kUnsetMark);
    BlockRef(ws, st, v.stage2, 2).putInt(x, 0);
  }
}

// Variable of the attribute for member m (1-based).
std::int32_t attributeVariable(const Workspace& ws, const EnvState& st, std::int32_t a,
                               std::int32_t s, std::int32_t m) {
  const SetTables& t = st.model.sets;
  // Variables are grouped by member, one per attribute, and a minus lastub is the attribute's
  // offset within the group. With inantr 101, three attributes, lastub 7, attribute 8 and member 2
  // this gives 101 + 3 + 8 - 7 = 105.
  return intAt(ws, st, t.inantr, s) + (m - 1) * attributesOf(ws, st, s) + a - intAt(ws, st, t.lastub, s);
}

// Stores the values of attribute a into its variables in member order; the
// first conflict is kept in I2 while later members still load.
void loadAttribute(Workspace& ws, EnvState& st, std::int32_t a, const double* values,
                   std::int32_t mode, bool resetStages, bool stopAtConflict, int& status) {
  const std::int32_t s = intAt(ws, st, st.model.sets.idownr, a);
  const std::int32_t members = intAt(ws, st, st.model.sets.ihsmnmems, s);
  status = 0;
  std::int32_t firstConflict = 0;
  for (std::int32_t m = 1; m <= members; ++m) {
    int one;
    storeValue(ws, st, attributeVariable(ws, st, a, s, m), values[m - 1], mode, resetStages, one);
    if (one != 0 && firstConflict == 0) firstConflict = st.err.i[1];
    // With stopAtConflict the values stored for earlier members remain; nothing is rolled back.
    if (one != 0 && stopAtConflict) break;
  }
  if (firstConflict != 0) {
    // Each later conflict overwrites I2 in storeValue, so the first one is put back here.
    st.err.i[1] = firstConflict;
    status = 1;
  }
}

// Members of a primitive set: the names added to the member-name store.
// Adding a name may move blocks, so the names block is looked up for each name.
void primitiveMembers(Workspace& ws, EnvState& st, std::int32_t set, BlockHandle names,
                      std::int32_t first, std::int32_t n, int& status) {
  NameStore& kp = st.model.kpname;
  std::array<char, kNameWidth> buf;
  for (std::int32_t k = first; k < first + n; ++k) {
    std::int32_t length;
    getnam_(BlockRef(ws, st, names, 7).base(), k, buf, length);
    const std::string_view name(buf.data(), buf.size());
    add_name_hash_(ws, st, kp.nameBlock, kp.nameCount, kp.nameCapacity, name, nameLength(name),
                   kp.hashBlock, kp.hashSize, status);
    // Names added before the failure stay in the store, and the set's member count is still unset.
    if (status != 0) {
      status = 1;
      return;
    }
    // The count just after the first add is that name's number. Derived sets later search from
    // here over the member count, so a set's names must be numbered consecutively.
    if (k == first) putIntAt(ws, st, st.model.sets.inxntr, set, kp.nameCount);
  }
}

// Members of a derived set: each group of d names looked up in the primitive
// sets underneath it and added as a tuple.
void derivedMembers(Workspace& ws, EnvState& st, std::int32_t set, BlockHandle namesBlock,
                    std::int32_t first, std::int32_t n, std::int32_t d, int& status) {
  const SetTables& t = st.model.sets;
  const NameStore& kp = st.model.kpname;
  const std::int32_t stub = intAt(ws, st, t.lxstub, set);
  std::vector<std::int32_t> tuple(static_cast<std::size_t>(d));
  putIntAt(ws, st, t.itsdns, set, 0);
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t j = k % d;
    const std::int32_t prim = intAt(ws, st, t.ndxstb, stub + j);
    const std::int32_t lo = intAt(ws, st, t.inxntr, prim);
    const char* p = reinterpret_cast<const char*>(BlockRef(ws, st, namesBlock, 7).base()) +
                    std::int64_t{first + k - 1} * kNameWidth;
    const std::string_view name(p, kNameWidth);
    std::int32_t found;
    // The search is limited to the numbers of this primitive set's own members, so an equal name
    // in another set does not match.
    find_name_rng_hash_(ws, st, kp.nameBlock, name, nameLength(name), kp.hashBlock, kp.hashSize,
                        lo, lo + intAt(ws, st, t.ihsmnmems, prim) - 1, found);
    if (found < 1) {
      std::copy(name.begin(), name.end(), st.err.t1.begin());
      std::fill(st.err.t1.begin() + kNameWidth, st.err.t1.end(), ' ');
      status = 4;
      return;
    }
    // Tuples hold positions within the primitive set, counted from 1: a name found at 12 in a set
    // starting at 10 becomes 3.
    tuple[static_cast<std::size_t>(j)] = found - lo + 1;
    if (j < d - 1) continue;
    int added;
    set_hash_add_member_(ws, st, set, tuple.data(), added);
    // Translates the add result into loadset_ statuses: 2 becomes 6 (duplicate), 3 becomes 5, and
    // 4 or 5 become 4. A result outside the table counts as 1.
    constexpr int kMapped[6] = {0, 1, 6, 5, 4, 4};
    status = added >= 0 && added <= 5 ? kMapped[added] : 1;
    if (status != 0) return;
  }
}

}  // namespace

void putval_(Workspace& ws, EnvState& st, std::int32_t variable, double value, std::int32_t mode,
             int& status) {
  storeValue(ws, st, variable, value, mode, true, status);
}

void loadattr_(Workspace& ws, EnvState& st, std::int32_t number, std::int32_t kind,
               const double* values, std::int32_t mode, int& status) {
  if (kind & 1) {
    storeValue(ws, st, number, values[0], mode, true, status);
  } else {
    loadAttribute(ws, st, number, values, mode, true, false, status);
  }
}

void loadem2_(Workspace& ws, EnvState& st, BlockHandle objects, BlockHandle kinds, std::int32_t n,
              BlockHandle values, std::int32_t mode, int& status) {
  if (mode < kModeInit || mode > kModeFixed) throw InvariantError("LOADEM2");
  status = 0;
  // Position of the next unread value, from 1. An attribute with three members followed by a
  // variable moves it from 1 to 4 to 5.
  std::int64_t next = 1;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t object = intAt(ws, st, objects, i);
    const double* v = reinterpret_cast<const double*>(BlockRef(ws, st, values, 6).base()) + (next - 1);
    if (intAt(ws, st, kinds, i) > 3) {
      // Unlike loadattr_, this stops at the first conflict and leaves stages alone even in fixed
      // mode.
      loadAttribute(ws, st, object, v, mode, false, true, status);
      next += intAt(ws, st, st.model.sets.ihsmnmems, intAt(ws, st, st.model.sets.idownr, object));
    } else {
      storeValue(ws, st, object, *v, mode, false, status);
      ++next;
    }
    if (status != 0) return;
  }
}

void loadset_(Workspace& ws, EnvState& st, std::int32_t set, BlockHandle names, std::int32_t first,
              std::int32_t n, int& status) {
  SetTables& t = st.model.sets;
  if (intAt(ws, st, t.ihsmnmems, set) > 0) {
    status = 2;
    return;
  }
  const bool primitive = isprim_(ws, st, set) == kTrue;
  const std::int32_t d = getsetdim_(ws, st, set);
  if (!primitive) {
    // Each member takes d names, so 7 names for a set of dimension 2 are refused before anything
    // is built.
    if (n % d != 0) {
      status = 3;
      return;
    }
    defprnt_(ws, st, set, status);
    if (status != 0) {
      st.err.i[0] = st.err.i[1];
      status = 5;
      return;
    }
  }
  status = 0;
  if (n > 0 && primitive) primitiveMembers(ws, st, set, names, first, n, status);
  if (n > 0 && !primitive) derivedMembers(ws, st, set, names, first, n, d, status);
  if (status != 0) return;
  // The count is stored only after every member succeeded, and allocset_ runs after it. Six names
  // in dimension 2 make 3 members.
  putIntAt(ws, st, t.ihsmnmems, set, n / d);
  if (n == 0) {
    const VariableArrays& v = st.model.vars;
    // An empty set has no variables of its own, so it points to the start of the attribute
    // variables at the top of the array: capacity 100 with 20 in use gives 81.
    putIntAt(ws, st, t.inantr, set, v.capacity - v.attributeVariables + 1);
    putIntAt(ws, st, t.itsdns, set, 0);
    putIntAt(ws, st, t.setAllocated, set, 1);
  }
  allocset_(ws, st, set, status);
  if (status != 0) {
    st.err.i[0] = st.err.i[1];
    status = 5;
  }
}

}  // namespace zolma
