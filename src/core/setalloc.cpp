// Set allocation: builds a set's members over its parents (with its membership
// condition), decides dense or sparse, and lays out its attribute variables.
#include "core/setalloc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/mem.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "executor/xecute.h"
#include "core/messages.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

namespace {

// Builds sets on demand by a depth-first walk over the dependency list with an explicit stack: a
// set waits on the stack until it has no unbuilt parent. Its members are then taken from the cross
// product of the parents' members, filtered by the condition, and its attribute variables are
// reserved from the top of the variable arrays. Failures are reported where they arise and reach
// the caller of allocset_ as status 1. The setAllocated mark is written last, so a set that failed
// halfway still counts as unbuilt.
constexpr std::size_t kWorkStackDepth = 256;

// Message shown for each evaluator status of a set condition; -1 none, -7 the
// no-memory report.
constexpr int kConditionMessages[19] = {-1, 69,  70,  216, 217, 69,  221, -7, 85, -1,
                                        212, 219, 222, 140, 141, 67,  236, 175, 52};

// Carries no data because the message is already out when it is thrown; allocset_ catches it and
// turns it into status 1.
struct AllocFailure {};

void noMemory(Workspace& ws, EnvState& st, std::int32_t s) {
  errmsh_(&ws, st, 0);
  st.err.i[1] = s;
  errmsh_(&ws, st, 177);
}

// Status 7 takes the no-memory route and status 9 shows nothing at all. Any other status ends with
// message 43, which names the set through err.i[1]: status 2 gives 70 and then 43, while a status
// outside 1..18 gives 43 alone.
void conditionError(Workspace& ws, EnvState& st, std::int32_t s, std::int32_t status) {
  const int message = status >= 1 && status <= 18 ? kConditionMessages[status] : -1;
  if (message == -7) {
    noMemory(ws, st, s);
    return;
  }
  if (message >= 0) errmsh_(&ws, st, message);
  if (status != 9) {
    st.err.i[1] = s;
    errmsh_(&ws, st, 43);
  }
}

// The parents of s are the dependencyList entries from start[s] up to but not including start[s +
// 1], so the start table needs one entry beyond the last set.
std::int32_t parentsFrom(const Workspace& ws, const EnvState& st, std::int32_t s) {
  return intAt(ws, st, st.model.sets.dependencyStart, s);
}
std::int32_t parentsTo(const Workspace& ws, const EnvState& st, std::int32_t s) {
  return intAt(ws, st, st.model.sets.dependencyStart, s + 1);
}
bool built(const Workspace& ws, const EnvState& st, std::int32_t s) {
  return intAt(ws, st, st.model.sets.setAllocated, s) > 0;
}

// The candidate's tuple from the parents' member counters.
void candidateTuple(const Workspace& ws, const EnvState& st, const std::vector<std::int32_t>& parents,
                    const std::vector<std::int32_t>& counters, std::vector<std::int32_t>& tuple) {
  tuple.clear();
  std::int32_t part[kMaxSetDimension];
  for (std::size_t j = 0; j < parents.size(); ++j) {
    std::int32_t d;
    getderivedsetelement_(ws, st, parents[j], counters[j], d, part);
    // A negative d marks a primitive parent, whose counter is itself the position. A derived
    // parent contributes its whole tuple: a primitive parent at 3 followed by a derived one whose
    // member is (1,4) gives (3,1,4).
    if (d < 0) {
      tuple.push_back(counters[j]);
    } else {
      tuple.insert(tuple.end(), part, part + d);
    }
  }
}

// Evaluates the condition of s for the tuple: 1 accept, 0 reject, -1 failed
// (reported).
int testCondition(Workspace& ws, EnvState& st, std::int32_t s, const std::int32_t* tuple) {
  const SetTables& t = st.model.sets;
  std::int32_t status = 0;
  std::int32_t endPos = 0;
  double scratch = 0.0;
  double value = 0.0;
  xecute_(ws, st, BlockRef(ws, st, t.conditionCode, 2).base(), intAt(ws, st, t.conditionStart, s),
          intAt(ws, st, t.conditionStart, s + 1) - 1, nullptr, 0, tuple, endPos, 0, status,
          scratch, value);
  nwatsup_(st, 0);
  // The interrupt is looked at before the evaluator's status, so an interrupted evaluation is
  // reported with 73 or 90 and not as a condition error.
  const int cause = interruptcheck_ui_(st);
  if (cause == 1 || cause == 2) {
    st.err.i[1] = s;
    errmsh_(&ws, st, cause == 1 ? 73 : 90);
    return -1;
  }
  if (status != 0) {
    conditionError(ws, st, s, status);
    return -1;
  }
  // NaN compares unequal to zero, so without the explicit test an undefined result would accept
  // the candidate.
  return value != 0.0 && !std::isnan(value) ? 1 : 0;
}

// Enumerates the candidates of derived set s over its parents. Throws
// AllocFailure after reporting.
void enumerate(Workspace& ws, EnvState& st, std::int32_t s) {
  SetTables& t = st.model.sets;
  std::vector<std::int32_t> parents, counts;
  bool dense = true;
  for (std::int32_t k = parentsFrom(ws, st, s); k < parentsTo(ws, st, s); ++k) {
    const std::int32_t p = intAt(ws, st, t.dependencyList, k);
    parents.push_back(p);
    counts.push_back(intAt(ws, st, t.ihsmnmems, p));
    dense = dense && intAt(ws, st, t.itsdns, p) < 0;
  }
  // A set starts out dense only when all its parents are dense. The mark must be stored before the
  // loop, which reads it back to choose how members are added.
  putIntAt(ws, st, t.itsdns, s, dense ? -1 : 0);
  // An empty parent leaves no candidates; the set stays at zero members and keeps the mark just
  // stored.
  if (std::any_of(counts.begin(), counts.end(), [](std::int32_t n) { return n < 1; })) return;
  const bool hasCondition = intAt(ws, st, t.conditionStart, s + 1) > intAt(ws, st, t.conditionStart, s);
  std::vector<std::int32_t> counters(parents.size(), 1), tuple;
  for (;;) {
    candidateTuple(ws, st, parents, counters, tuple);
    int accept = 1;
    if (hasCondition && (accept = testCondition(ws, st, s, tuple.data())) < 0) throw AllocFailure{};
    int status = 0;
    // With a condition, accepted tuples go into the hash even while the set is still dense,
    // because a later rejection can make it sparse and lookups then need the earlier members there
    // too. If nothing is rejected, trimDense drops the hash afterwards.
    if (accept == 0) {
      putIntAt(ws, st, t.itsdns, s, 0);
    } else if (!hasCondition && intAt(ws, st, t.itsdns, s) < 0) {
      derived_set_add_member_(ws, st, s, tuple.data(), status);
    } else {
      set_hash_add_member_(ws, st, s, tuple.data(), status);
    }
    if (status != 0) {
      noMemory(ws, st, s);
      throw AllocFailure{};
    }
    // Steps the counters like an odometer, last parent fastest. With counts (2,3), (1,3) resets
    // the last counter and becomes (2,1); after (2,3) all reset, j reaches 0 and the loop ends.
    // getderivedsetelement_ computes dense tuples in this same order, so the two must change
    // together.
    std::size_t j = counters.size();
    while (j > 0 && counters[j - 1] >= counts[j - 1]) counters[--j] = 1;
    if (j == 0) return;
    ++counters[j - 1];
  }
}

// A dense set keeps exactly its tuples and no member hash.
void trimDense(Workspace& ws, EnvState& st, std::int32_t s) {
  SetTables& t = st.model.sets;
  const std::int32_t n = intAt(ws, st, t.ihsmnmems, s);
  putIntAt(ws, st, t.tupleCapacity, s, n);
  BlockHandle h = intAt(ws, st, t.ihsmlist, s);
  std::int64_t words = std::int64_t{n} * getsetdim_(ws, st, s);
  int status = 0;
  // Cuts the store from its growth capacity to the words in use, e.g. 12 for 6 members of
  // dimension 2. The call is skipped when there is neither a block nor a need for one.
  if (h > 0 || words > 0) setblk_(ws, st, 2, words, h, status);
  putIntAt(ws, st, t.ihsmlist, s, h);
  for (BlockHandle perSet : {t.bucketBlock, t.addedMemberVariables}) {
    BlockHandle b = intAt(ws, st, perSet, s);
    rlsblk_(st, b);
    putIntAt(ws, st, perSet, s, 0);
  }
  // Size 0 goes with the cleared handle: probeMembers takes either as "no hash".
  putIntAt(ws, st, t.bucketSize, s, 0);
  putIntAt(ws, st, t.addedMemberCapacity, s, 0);
}

// Builds one set whose parents are built (steps 4 to 8 of the build).
void buildOne(Workspace& ws, EnvState& st, std::int32_t s) {
  SetTables& t = st.model.sets;
  if (intAt(ws, st, t.ihsmnmems, s) < 1) windoz_(st);
  // A derived set that already has members, as after loademx_, keeps them and is not enumerated
  // again.
  if (intAt(ws, st, t.ihsmnmems, s) < 1 && isprim_(ws, st, s) != kTrue) {
    enumerate(ws, st, s);
    putIntAt(ws, st, t.inxntr, s, 0);
    if (intAt(ws, st, t.itsdns, s) == -1) trimDense(ws, st, s);
  }
  // A start of 1 or more means that the variables are already laid out; a second layout would
  // reserve another stretch and lose the loaded values.
  if (intAt(ws, st, t.inantr, s) < 1) {
    int status = 0;
    layoutAttributes(ws, st, s, intAt(ws, st, t.ihsmnmems, s), status);
    if (status != 0) {
      noMemory(ws, st, s);
      throw AllocFailure{};
    }
  }
}

// Pushes the unbuilt parents of s; false when the stack would overflow (reported).
bool pushParents(Workspace& ws, EnvState& st, std::int32_t s, std::vector<std::int32_t>& stack,
                 bool& pushed) {
  pushed = false;
  for (std::int32_t k = parentsFrom(ws, st, s); k < parentsTo(ws, st, s); ++k) {
    const std::int32_t p = intAt(ws, st, st.model.sets.dependencyList, k);
    if (built(ws, st, p)) continue;
    // The limit also ends a cycle of dependencies, whose sets would otherwise push each other
    // without end.
    if (stack.size() >= kWorkStackDepth) {
      errmsh_(&ws, st, 85);
      st.err.i[1] = s;
      errmsh_(&ws, st, 43);
      return false;
    }
    stack.push_back(p);
    pushed = true;
  }
  return true;
}

}  // namespace

void layoutAttributes(Workspace& ws, EnvState& st, std::int32_t s, std::int64_t members,
                      int& status) {
  status = 0;
  VariableArrays& v = st.model.vars;
  // The counts are formed in 64 bits so that a product too large for the 32-bit counters is caught
  // below and not wrapped.
  const std::int64_t need = std::int64_t{attributesOf(ws, st, s)} * members;
  const std::int64_t used = std::int64_t{st.model.scalarVariableCount} + need + v.attributeVariables;
  if (used > kLargestCount) {
    status = 1;
    return;
  }
  if (need > 0 && v.capacity <= used) {
    // If the growth fails the set is left at 0, which buildOne reads as not laid out.
    putIntAt(ws, st, st.model.sets.inantr, s, 0);
    // g is the increase, not the new capacity. With capacity 1000 and 1200 in use it is max(400,
    // 2000, 256) = 2000; a large request, 10000 in use, gives 18000.
    const std::int64_t g = std::max({2 * used - 2 * std::int64_t{v.capacity},
                                     2 * std::int64_t{v.capacity}, std::int64_t{256}});
    if (std::int64_t{v.capacity} + g > kLargestCount) {
      status = 1;
      return;
    }
    grwvr3_(ws, st, static_cast<std::int32_t>(g), status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
  v.attributeVariables += static_cast<std::int32_t>(need);
  st.model.variableCount = st.model.scalarVariableCount + v.attributeVariables;
  // Blocks are handed out downwards from the top, and capacity is read after any growth. With
  // capacity 3000, 500 variables already placed and 200 needed, the total becomes 700 and the set
  // gets 2301..2500.
  putIntAt(ws, st, st.model.sets.inantr, s, v.capacity - v.attributeVariables + 1);
}

void allocset_(Workspace& ws, EnvState& st, std::int32_t set, int& status) {
  status = 0;
  if (built(ws, st, set)) return;
  std::vector<std::int32_t> stack{set};
  stack.reserve(kWorkStackDepth);
  try {
    while (!stack.empty()) {
      const std::int32_t s = stack.back();
      bool pushed;
      if (!pushParents(ws, st, s, stack, pushed)) {
        status = 1;
        return;
      }
      // s stays below its parents and is examined again once they are done.
      if (pushed) continue;
      stack.pop_back();
      // A set reached along two paths of dependencies is on the stack twice.
      if (built(ws, st, s)) continue;
      buildOne(ws, st, s);
      // Marked only after buildOne has succeeded; parents finished before a failure stay built.
      putIntAt(ws, st, st.model.sets.setAllocated, s, 1);
    }
  } catch (const AllocFailure&) {
    status = 1;
  }
}

void defprnt_(Workspace& ws, EnvState& st, std::int32_t set, int& status) {
  status = 0;
  for (std::int32_t k = parentsFrom(ws, st, set); k < parentsTo(ws, st, set); ++k) {
    const std::int32_t p = intAt(ws, st, st.model.sets.dependencyList, k);
    int s = 0;
    allocset_(ws, st, p, s);
    if (s != 0) {
      st.err.i[1] = p;
      status = 1;
      return;
    }
  }
}

}  // namespace zolma
