// Sets and member tuples: shape queries, the tuple store and its member hash,
// validation, insertion and decoding of member tuples, member texts.
#include "core/sets.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "core/clocks.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/setalloc.h"
#include "core/sets_access.h"

namespace zolma {

namespace {

// Keeps each derived set's members as rows of a growing tuple store, numbered from 1 in order of
// insertion. Sparse sets find a tuple through a hash whose entries are member numbers, while
// tuples of dense sets are computed from the member counts of their primitive sets. Adding through
// the hash builds the parents, validates the tuple and refuses duplicates; the plain append does
// none of this and relies on its caller. Member texts are composed from the primitive sets' names.
bool inRange(const EnvState& st, std::int32_t s) { return s >= 1 && s <= st.model.setCount; }

// The difference of two neighbouring index starts, 0 for a primitive set; the table must therefore
// have an entry at s + 1.
std::int32_t dimensionOf(const Workspace& ws, const EnvState& st, std::int32_t s) {
  const SetTables& t = st.model.sets;
  return intAt(ws, st, t.lxstub, s + 1) - intAt(ws, st, t.lxstub, s);
}

void countAtomically(std::int64_t& counter, std::int64_t n) {
  // The counters may be bumped by several threads at once. Relaxed order is enough for a tally
  // that orders no other data.
  if (n != 0) std::atomic_ref<std::int64_t>(counter).fetch_add(n, std::memory_order_relaxed);
}

// Probes the member hash of s for the tuple. found: the member number; else the
// first empty entry (or -1 when none).
bool probeMembers(const Workspace& ws, EnvState& st, std::int32_t s, const std::int32_t* tuple,
                  std::int32_t& result) {
  SetTables& t = st.model.sets;
  const std::int32_t size = intAt(ws, st, t.bucketSize, s);
  const BlockHandle hb = intAt(ws, st, t.bucketBlock, s);
  countAtomically(t.setLookups, 1);
  result = -1;
  // Without a hash the result is -1, which an adding caller must not use as an entry.
  if (size < 1 || hb < 1) return false;
  const std::int32_t d = std::max(dimensionOf(ws, st, s), 1);
  const BlockRef hash(ws, st, hb, 2);
  const std::int32_t* store = BlockRef(ws, st, intAt(ws, st, t.ihsmlist, s), 2).base();
  std::int32_t home;
  _HASH_FUNK_FI8(tuple, d, size, home);
  std::int64_t collisions = 0;
  bool found = false;
  // Linear probing from the home entry, wrapping from the last to the first: with size 7 and home
  // 6 the order is 6, 7, 1, 2. The bound on i ends the search in a full table.
  for (std::int32_t i = 0, e = home; i < size; ++i, e = e == size ? 1 : e + 1) {
    const std::int32_t m = hash.getInt(e);
    // Members are entered at the first free entry after their home, so a free entry proves that
    // the tuple is absent. Clearing a single entry would hide members stored beyond it.
    if (m == 0) {
      result = e;
      break;
    }
    if (std::equal(tuple, tuple + d, store + std::int64_t{m - 1} * d)) {
      result = m;
      found = true;
      break;
    }
    ++collisions;
  }
  countAtomically(t.setCollisions, collisions);
  return found;
}

// Resizes the tuple store of s to hold `capacity` tuples; the handle is kept
// in IHSMLIST whatever happens. Nonzero on failure.
int resizeStore(Workspace& ws, EnvState& st, std::int32_t s, std::int64_t capacity) {
  SetTables& t = st.model.sets;
  BlockHandle h = intAt(ws, st, t.ihsmlist, s);
  std::int64_t n = capacity * std::max(dimensionOf(ws, st, s), 1);
  int status = 0;
  // Both limits are checked before the block is touched, since the counts are later kept in 32
  // bits.
  if (capacity > kLargestCount || n > kLargestCount) {
    status = 1;
  } else {
    setblk_(ws, st, 2, n, h, status);
  }
  putIntAt(ws, st, t.ihsmlist, s, h);
  return status;
}

// Grows the tuple store and the member hash of s and re-enters its members.
int growMemberHash(Workspace& ws, EnvState& st, std::int32_t s) {
  SetTables& t = st.model.sets;
  ++t.setRehashes;
  std::int64_t c, size;
  // Doubling keeps the number of rehashes low, and the floor of 100 lets a set start from capacity
  // 0.
  fprime_(std::max<std::int64_t>(2 * std::int64_t{intAt(ws, st, t.tupleCapacity, s)}, 100), c);
  if (resizeStore(ws, st, s, c) != 0) return 1;
  putIntAt(ws, st, t.tupleCapacity, s, static_cast<std::int32_t>(c));
  // The hash is sized from four times the tuple capacity, which leaves probing the free entries it
  // needs to stop.
  fprime_(4 * c, size);
  BlockHandle hb = intAt(ws, st, t.bucketBlock, s);
  int status = 0;
  std::int64_t n = size;
  if (size > kLargestCount) {
    status = 1;
  } else {
    setblk_(ws, st, 2, n, hb, status);
  }
  putIntAt(ws, st, t.bucketBlock, s, hb);
  if (status != 0) return 1;
  putIntAt(ws, st, t.bucketSize, s, static_cast<std::int32_t>(size));
  // The address is taken only after setblk_, which may have moved the block.
  std::int32_t* hash = BlockRef(ws, st, hb, 2).base();
  const int threads = getuserthreadlimit_(st);
#pragma omp parallel for schedule(static) num_threads(threads)
  // Old entries were placed for the old size and mean nothing now; each must be 0 before the
  // members are entered again.
  for (std::int64_t e = 0; e < size; ++e) hash[e] = 0;
  const std::int32_t d = std::max(dimensionOf(ws, st, s), 1);
  const std::int32_t* store = BlockRef(ws, st, intAt(ws, st, t.ihsmlist, s), 2).base();
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, s);
  const auto isize = static_cast<std::int32_t>(size);
  // The stored members are already distinct, so each just takes the next free entry and no tuples
  // are compared.
  for (std::int32_t m = 1; m <= members; ++m) {
    std::int32_t e;
    _HASH_FUNK_FI8(store + std::int64_t{m - 1} * d, d, isize, e);
    while (hash[e - 1] != 0) e = e == isize ? 1 : e + 1;
    hash[e - 1] = m;
  }
  return 0;
}

// Appends the tuple of s's dimension as member n + 1 (room has been made).
void storeTuple(const Workspace& ws, const EnvState& st, std::int32_t s, std::int32_t n,
                const std::int32_t* tuple) {
  const std::int32_t d = std::max(dimensionOf(ws, st, s), 1);
  std::int32_t* store = BlockRef(ws, st, intAt(ws, st, st.model.sets.ihsmlist, s), 2).base();
  // n is the count before the addition, so the row offset n * d is that of member n + 1. The
  // caller updates the count.
  std::copy(tuple, tuple + d, store + std::int64_t{n} * d);
}

// Appends text to the output while its length stays below size.
void appendLimited(std::span<char> out, std::int32_t size, std::int32_t& len,
                   std::string_view text) {
  for (const char c : text) {
    // Text that doesn't fit is cut off without an error.
    if (len >= size) return;
    out[static_cast<std::size_t>(len++)] = c;
  }
}

}  // namespace

std::int32_t isprim_(const Workspace& ws, const EnvState& st, std::int32_t set) {
  return dimensionOf(ws, st, set) == 0 ? kTrue : kFalse;
}

std::int32_t getsetdim_(const Workspace& ws, const EnvState& st, std::int32_t set) {
  // A primitive set counts as one position wide, which lets callers size tuples without a special
  // case.
  return std::max(1, dimensionOf(ws, st, set));
}

std::int32_t numberofdindices_(const Workspace& ws, const EnvState& st, std::int32_t set) {
  // Unlike getsetdim_, this tells a primitive set (0) from a number that is no set (-1).
  return inRange(st, set) ? dimensionOf(ws, st, set) : -1;
}

void getderivedsetelement_(const Workspace& ws, const EnvState& st, std::int32_t set,
                           std::int32_t member, std::int32_t& dimension, std::int32_t* tuple) {
  // Stays -1 for an unknown set, a primitive set or too large a dimension, and the tuple is then
  // left unwritten; candidateTuple relies on this to recognise primitive parents.
  dimension = -1;
  if (!inRange(st, set)) return;
  const std::int32_t d = dimensionOf(ws, st, set);
  if (d < 1 || d > kMaxSetDimension) return;
  dimension = d;
  const SetTables& t = st.model.sets;
  if (intAt(ws, st, t.itsdns, set) >= 0) {
    const std::int32_t* store = BlockRef(ws, st, intAt(ws, st, t.ihsmlist, set), 2).base();
    std::copy_n(store + std::int64_t{member - 1} * d, d, tuple);
    return;
  }
  // Dense: mixed radix over the primitive sets' member counts, last fastest.
  const std::int32_t first = intAt(ws, st, t.lxstub, set);
  std::int64_t w = 1;
  std::int64_t weights[kMaxSetDimension];
  for (std::int32_t j = d - 1; j >= 0; --j) {
    weights[j] = w;
    // An empty primitive set counts as 1, so no weight is zero and the divisions below are
    // defined.
    w *= std::max(1, intAt(ws, st, t.ihsmnmems, intAt(ws, st, t.ndxstb, first + j)));
  }
  // With counts (2,3) the weights are 3 and 1. Member 5 gives (5 - 1) / 3 + 1 = 2, leaves 4 % 3 +
  // 1 = 2, and so decodes to (2,2). The member number itself is not checked.
  std::int64_t h = member;
  for (std::int32_t j = 0; j < d; ++j) {
    tuple[j] = static_cast<std::int32_t>((h - 1) / weights[j] + 1);
    h = (h - 1) % weights[j] + 1;
  }
}

std::int32_t validprim2_(const Workspace& ws, const EnvState& st, std::int32_t set,
                         std::int32_t position) {
  return position >= 1 && position <= intAt(ws, st, st.model.sets.ihsmnmems, set) ? kTrue : kFalse;
}

std::int32_t validmember2_(const Workspace& ws, EnvState& st, std::int32_t set,
                           const std::int32_t* tuple) {
  const SetTables& t = st.model.sets;
  if (dimensionOf(ws, st, set) == 0) return validprim2_(ws, st, set, tuple[0]);
  const std::int32_t from = intAt(ws, st, t.dependencyStart, set);
  const std::int32_t to = intAt(ws, st, t.dependencyStart, set + 1);
  // Each parent consumes as many positions of the tuple as its dimension, so the parents' order
  // defines the tuple's layout. Only membership in the parents is tested, not the condition of the
  // set itself.
  for (std::int32_t k = from; k < to; ++k) {
    const std::int32_t p = intAt(ws, st, t.dependencyList, k);
    const std::int32_t pd = dimensionOf(ws, st, p);
    if (pd == 0) {
      if (validprim2_(ws, st, p, *tuple++) != kTrue) return kFalse;
    } else if (intAt(ws, st, t.itsdns, p) >= 0) {
      // A sparse parent holds only some combinations, so its part is looked up as a whole.
      std::int32_t result;
      if (set_hash_lookup_member_(ws, st, p, tuple, result) != kTrue) return kFalse;
      tuple += pd;
    } else {
      // A dense parent contains every combination and has lost its hash in trimDense, so it is
      // enough that each position is in range.
      const std::int32_t first = intAt(ws, st, t.lxstub, p);
      for (std::int32_t j = 0; j < pd; ++j) {
        const std::int32_t prim = intAt(ws, st, t.ndxstb, first + j);
        if (validprim2_(ws, st, prim, *tuple++) != kTrue) return kFalse;
      }
    }
  }
  return kTrue;
}

std::int32_t set_hash_lookup_member_(const Workspace& ws, EnvState& st, std::int32_t set,
                                     const std::int32_t* tuple, std::int32_t& result) {
  const SetTables& t = st.model.sets;
  // A set with neither members nor a hash is answered without counting a lookup.
  if (intAt(ws, st, t.ihsmnmems, set) < 1 && intAt(ws, st, t.bucketSize, set) < 1) {
    result = -1;
    return kFalse;
  }
  return probeMembers(ws, st, set, tuple, result) ? kTrue : kFalse;
}

void set_hash_add_member_(Workspace& ws, EnvState& st, std::int32_t set, const std::int32_t* tuple,
                          int& status) {
  SetTables& t = st.model.sets;
  if (dimensionOf(ws, st, set) == 0) {
    status = 5;
    return;
  }
  // The parents must be built first, because validmember2_ tests the tuple against their members.
  defprnt_(ws, st, set, status);
  if (status != 0) {
    status = 3;
    return;
  }
  if (validmember2_(ws, st, set, tuple) != kTrue) {
    status = 4;
    return;
  }
  const std::int32_t n = intAt(ws, st, t.ihsmnmems, set);
  // Growth at half the capacity also covers the first addition: with 0 members and capacity 0 the
  // test holds, and the hash is created. It must come before the probe, since a rehash would make
  // the entry found there stale.
  if (n >= intAt(ws, st, t.tupleCapacity, set) / 2 && growMemberHash(ws, st, set) != 0) {
    status = 1;
    return;
  }
  std::int32_t entry;
  if (probeMembers(ws, st, set, tuple, entry)) {
    // The text of the member already present goes into the error record for the caller's message.
    err315setup_(ws, st, set, entry);
    status = 2;
    return;
  }
  // After growth there must be a free entry; none means that the hash and the member count
  // disagree.
  if (entry < 1) throw InvariantError("SETHASH");
  putIntAt(ws, st, t.ihsmnmems, set, n + 1);
  putIntAt(ws, st, intAt(ws, st, t.bucketBlock, set), entry, n + 1);
  storeTuple(ws, st, set, n, tuple);
  status = 0;
}

void derived_set_add_member_(Workspace& ws, EnvState& st, std::int32_t set,
                             const std::int32_t* tuple, int& status) {
  SetTables& t = st.model.sets;
  if (dimensionOf(ws, st, set) == 0) {
    status = 5;
    return;
  }
  // No parent, duplicate or hash handling here: the caller must pass valid tuples not yet in the
  // set, as enumerate does when it runs through each combination once.
  const std::int32_t n = intAt(ws, st, t.ihsmnmems, set);
  const std::int32_t c = intAt(ws, st, t.tupleCapacity, set);
  if (n >= c) {
    // Capacity goes from 0 to 100, then 200, 400 and so on. It is recorded only after the store
    // has been resized, so a failed growth leaves the old figure in force.
    const std::int64_t c1 = std::max<std::int64_t>(2 * std::int64_t{c}, 100);
    if (resizeStore(ws, st, set, c1) != 0) {
      status = 1;
      return;
    }
    putIntAt(ws, st, t.tupleCapacity, set, static_cast<std::int32_t>(c1));
  }
  storeTuple(ws, st, set, n, tuple);
  putIntAt(ws, st, t.ihsmnmems, set, n + 1);
  status = 0;
}

void cmptup_(const std::int32_t* a, std::int32_t i, const std::int32_t* b, std::int32_t j,
             std::int32_t n, std::int32_t& result) {
  for (std::int32_t k = 0; k < n; ++k) {
    // i and j are positions from 1, so tuples inside larger arrays can be compared. The first
    // difference decides: (1,5) against (1,3) gives 1.
    const std::int32_t x = a[i - 1 + k], y = b[j - 1 + k];
    if (x != y) {
      result = x > y ? 1 : -1;
      return;
    }
  }
  result = 0;
}

void printsetmember_(const Workspace& ws, const EnvState& st, std::int32_t set, std::int32_t member,
                     std::span<char> text, std::int32_t& sizeLength, std::int32_t& error) {
  // sizeLength carries the limit in and the length out; the span's own size caps it as well.
  const std::int32_t size =
      std::min<std::int32_t>(sizeLength, static_cast<std::int32_t>(text.size()));
  sizeLength = 0;
  error = 0;
  if (!inRange(st, set)) {
    error = 1;
    return;
  }
  const SetTables& t = st.model.sets;
  std::int32_t len = 0;
  if (dimensionOf(ws, st, set) == 0) {
    appendLimited(text, size, len,
                  storedName(ws, st, st.model.kpname, intAt(ws, st, t.inxntr, set) + member - 1));
    sizeLength = len;
    return;
  }
  std::int32_t tuple[kMaxSetDimension], d;
  getderivedsetelement_(ws, st, set, member, d, tuple);
  // Only tuples of two or more positions get parentheses and commas, as in (A,B).
  if (d > 1) appendLimited(text, size, len, "(");
  const std::int32_t first = intAt(ws, st, t.lxstub, set);
  for (std::int32_t j = 0; j < d; ++j) {
    const std::int32_t prim = intAt(ws, st, t.ndxstb, first + j);
    appendLimited(text, size, len,
                  storedName(ws, st, st.model.kpname, intAt(ws, st, t.inxntr, prim) + tuple[j] - 1));
    // Once the text is full the remaining names and the closing parenthesis are dropped.
    if (len >= size) break;
    if (j < d - 1) appendLimited(text, size, len, ",");
    if (j == d - 1 && d > 1) appendLimited(text, size, len, ")");
  }
  sizeLength = len;
}

void err315setup_(const Workspace& ws, EnvState& st, std::int32_t set, std::int32_t member) {
  ErrorRecord& e = st.err;
  // The text carries no terminator, so blanks must replace what an earlier message left behind.
  e.t1.fill(' ');
  std::int32_t len = kTextWidth, error;
  printsetmember_(ws, st, set, member, e.t1, len, error);
  e.i[0] = len;
  e.i[1] = set;
  e.i[2] = len;
}

void set_hash_free_(Workspace& ws, EnvState& st) {
  SetTables& t = st.model.sets;
  // The smaller bound keeps the loop inside the allocated tables when the set count exceeds their
  // capacity.
  for (std::int32_t s = 1; s <= std::min(st.model.setCount, t.setCapacity); ++s) {
    for (BlockHandle perSet : {t.ihsmlist, t.bucketBlock, t.addedMemberVariables}) {
      // A table that was never allocated has no handles to read.
      if (perSet < 1) continue;
      BlockHandle h = intAt(ws, st, perSet, s);
      rlsblk_(st, h);
      putIntAt(ws, st, perSet, s, 0);
    }
  }
  // The tables go last, because the handles of the blocks freed above were stored in them.
  for (BlockHandle* h : {&t.ihsmlist, &t.bucketBlock, &t.bucketSize, &t.tupleCapacity,
                         &t.ihsmnmems, &t.addedMemberCount, &t.addedMemberVariables,
                         &t.addedMemberCapacity}) {
    rlsblk_(st, *h);
  }
}

}  // namespace zolma
