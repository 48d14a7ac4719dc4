// "@POINTER(" input of the SETS, DATA and INIT sections: values, set members and
// derived set members read while the model compiles from the memory areas that
// a host registered. Values go straight into their variables by the DATA or
// INIT rules; names read from an area must be names the model text could hold
// and are upper-cased as model text is.
#include "compiler/pointer_links.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/support.h"
#include "compiler/tokenizer.h"
#include "compiler/datafile.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "datasources/literals.h"
#include "compiler/pointer_input.h"

namespace zolma {
namespace {

// Fills sets and variables from host memory while a statement compiles. readPointerInput serves
// DATA and INIT: it turns the link's texts into a literal list, then either adds names to the
// statement's members or stores values at once. readPointerMembers serves a set being defined and
// adds the members itself, as addLinkMembers does for names its caller already has. Names from
// these routes pass memberName before they are used. Failures set their message argument and name
// where they have one, call fail and return false, so callers just pass the result on.
constexpr int kErrMixedOwners = 6;
constexpr int kErrComponents = 30;
constexpr int kErrNoMemory = 41;
constexpr int kErrNullSet = 114;
constexpr int kErrPointerArguments = 134;
constexpr int kErrSetDefined = 144;
constexpr int kErrNotInParent = 149;
constexpr int kErrObjectValues = 153;
constexpr int kErrBadName = 154;
constexpr int kErrAllocation = 167;
constexpr int kErrBadRange = 180;
constexpr int kErrFixedTwice = 204;
constexpr int kErrPointerNames = 274;
constexpr int kErrDuplicate = 305;
constexpr int kIntBlock = 2;
constexpr int kNameUnitBlock = 7;
constexpr std::int32_t kScalarCode = 0, kAttributeCode = 4;
constexpr std::int32_t kModeInit = 0, kModeData = 1;

// A Workspace block of the reader's, released on every path.
struct ScratchBlock {
  EnvState& st;
  BlockHandle h = 0;
  explicit ScratchBlock(EnvState& s) : st(s) {}
  // Two holders of one handle would release the same block twice, so copying is ruled out.
  ScratchBlock(const ScratchBlock&) = delete;
  ScratchBlock& operator=(const ScratchBlock&) = delete;
  ~ScratchBlock() { rlsblk_(st, h); }
};

DataStatement& stmt(StatementContext& ctx) { return ctx.st.comp.data; }
std::int32_t get(StatementContext& ctx, BlockHandle h, std::int64_t i) {
  return intAt(ctx.ws, ctx.st, h, i);
}

bool failWith(StatementContext& ctx, int error, std::int32_t argument) {
  ctx.messageArgument = argument;
  return fail(ctx, error);
}

// Puts the name in the error text before failing. The text is blanked first, so no rest of a
// longer earlier name stays behind, and a name longer than the field is cut.
bool failNamed(StatementContext& ctx, int error, std::string_view name, std::int32_t argument) {
  auto& t1 = ctx.st.err.t1;
  t1.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), t1.size()), t1.begin());
  return failWith(ctx, error, argument);
}

// The link's texts as a literal list: each text NUL-ended in chars, the
// position of its NUL in ends.
bool literalList(StatementContext& ctx, ScratchBlock& ends, ScratchBlock& chars) {
  const std::vector<std::string>& texts = stmt(ctx).linkArgs;
  // At least one entry, so the block of ends is made even for a link without texts.
  std::int64_t entries = std::max<std::int64_t>(static_cast<std::int64_t>(texts.size()), 1);
  int status = 0;
  setblk_(ctx.ws, ctx.st, kIntBlock, entries, ends.h, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  std::int64_t position = 0, capacity = 0;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    storelt_(ctx.ws, ctx.st, chars.h, position, capacity, texts[k].data(),
             static_cast<std::int64_t>(texts[k].size()), status);
    if (status != 0) return fail(ctx, kErrNoMemory);
    // The position left by storelt_ is that of the text's NUL: "12" and "7" give the ends 3 and 5.
    // ptrnumber_ finds the start of a text from the end before it, so the texts must be stored in
    // order.
    putIntAt(ctx.ws, ctx.st, ends.h, static_cast<std::int64_t>(k) + 1,
             static_cast<std::int32_t>(position));
  }
  return true;
}

// The name as model text would give it: upper case, a letter, "_" or digit
// first, then letters, digits and "_". False for anything else.
bool memberName(StatementContext& ctx, std::string_view raw, std::string& name) {
  // The flag belongs to the model and governs other name reading too. It is switched on for the
  // one enkody_ call, to let a name start with a digit, and put back before any return.
  std::int32_t& digitsFirst = ctx.st.model.nameStartFlag;
  const std::int32_t saved = digitsFirst;
  digitsFirst = 1;
  std::array<char, kNameWidth> out{};
  int position = 0, length = 0;
  enkody_(ctx.ws, ctx.st, raw.data(), position, static_cast<int>(raw.size()), out, length);
  digitsFirst = saved;
  // What enkody_ did not take must be blank: "A1 " passes, while "A-B" leaves "-B" over and is
  // refused. A blank name has length 0 and fails as well.
  if (length == 0 || raw.find_first_not_of(' ', static_cast<std::size_t>(position)) !=
                         std::string_view::npos) {
    return false;
  }
  name.assign(out.data(), static_cast<std::size_t>(length));
  return true;
}

// Name k (from 0) of a block of 64-character names.
const char* nameAt(StatementContext& ctx, BlockHandle block, std::int32_t k) {
  const BlockRef names(ctx.ws, ctx.st, block, kNameUnitBlock);
  // The address points into the block, so it must be fetched again after the block is resized.
  return reinterpret_cast<const char*>(names.base()) + std::int64_t{k} * kNameWidth;
}

// The names of a name block, checked and upper-cased.
bool memberNames(StatementContext& ctx, BlockHandle block, std::int32_t count,
                 std::vector<std::string>& names) {
  for (std::int32_t k = 0; k < count; ++k) {
    const char* p = nameAt(ctx, block, k);
    const std::string_view raw(p, static_cast<std::size_t>(nameLength({p, kNameWidth})));
    std::string name;
    // The message shows the name as the area holds it, before upper-casing. The first bad name
    // ends the check.
    if (!memberName(ctx, raw, name)) return failNamed(ctx, kErrBadName, raw, 0);
    names.push_back(std::move(name));
  }
  return true;
}

// ---- DATA and INIT ---------------------------------------------------------------

// A set target: its names become the statement's member values.
bool readSetTarget(StatementContext& ctx, BlockHandle ends, BlockHandle chars) {
  DataStatement& d = stmt(ctx);
  // The objects: the set once, then every other target.
  std::vector<std::int32_t> objects = {d.setTarget};
  for (std::int32_t t : d.targets) {
    // Attributes are stored as negative numbers and scalars as positive ones, so the sign is
    // dropped here. An entry of 0 is left out, since the set already heads the list.
    if (t != 0) objects.push_back(t > 0 ? t : -t);
  }
  ScratchBlock refs(ctx.st), names(ctx.st);
  std::int64_t entries = static_cast<std::int64_t>(objects.size());
  int status = 0;
  setblk_(ctx.ws, ctx.st, kIntBlock, entries, refs.h, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  for (std::size_t k = 0; k < objects.size(); ++k) {
    putIntAt(ctx.ws, ctx.st, refs.h, static_cast<std::int64_t>(k) + 1, objects[k]);
  }
  const auto n = static_cast<std::int32_t>(objects.size());
  std::int32_t count = 0;
  // Needs exactly one object, so a set listed with any other target comes back with status 1 and
  // ends as error 274.
  getpntrset_(ctx.ws, ctx.st, setDimension(ctx, d.setTarget), ends, chars, n, refs.h, names.h,
              count, status);
  switch (status) {
    case 0: break;
    case 2: return fail(ctx, kErrNoMemory);
    case 3: return failWith(ctx, kErrSetDefined, d.setTarget);
    case 4: return failWith(ctx, kErrComponents, d.setTarget);
    default: return fail(ctx, kErrPointerNames);
  }
  std::vector<std::string> members;
  if (!memberNames(ctx, names.h, count, members)) return false;
  // Runs after all names have passed, so a bad name leaves the statement's members as they were.
  // The set itself is not filled here.
  for (std::string& m : members) d.addMember(std::move(m));
  return true;
}

// The owner set of an attribute target, built when its parents allow; it must
// have members, since they fix the number of values.
bool ownerReady(StatementContext& ctx, std::int32_t set) {
  const SetTables& t = ctx.st.model.sets;
  // Applies to a derived set that is still empty: it can be built from its parents if each of them
  // has members.
  if (get(ctx, t.ihsmnmems, set) == 0 && isprim_(ctx.ws, ctx.st, set) != kTrue) {
    bool parentsFilled = true;
    for (std::int32_t k = get(ctx, t.dependencyStart, set);
         k < get(ctx, t.dependencyStart, set + 1); ++k) {
      parentsFilled = parentsFilled && get(ctx, t.ihsmnmems, get(ctx, t.dependencyList, k)) > 0;
    }
    int status = 0;
    // With an empty parent the call is skipped and status stays 0. The set is then still empty,
    // and the test below reports it.
    if (parentsFilled) allocset_(ctx.ws, ctx.st, set, status);
    if (status != 0) return failWith(ctx, kErrAllocation, set);
  }
  // The count is read again because allocset_ may just have filled the set.
  if (get(ctx, t.ihsmnmems, set) == 0) {
    return fail(ctx, stmt(ctx).mixedOwners ? kErrMixedOwners : kErrNullSet);
  }
  int status = 0;
  // Reached also by a set that had its members from the start, for which the branch above did not
  // run.
  allocset_(ctx.ws, ctx.st, set, status);
  return status == 0 || failWith(ctx, kErrAllocation, set);
}

// Attribute and scalar targets: read and stored at once.
bool readValues(StatementContext& ctx, BlockHandle ends, BlockHandle chars) {
  DataStatement& d = stmt(ctx);
  const auto n = static_cast<std::int32_t>(d.targets.size());
  ScratchBlock refs(ctx.st), codes(ctx.st), values(ctx.st);
  std::int64_t entries = n;
  int status = 0;
  setblk_(ctx.ws, ctx.st, kIntBlock, entries, refs.h, status);
  if (status == 0) setblk_(ctx.ws, ctx.st, kIntBlock, entries, codes.h, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t t = d.targets[static_cast<std::size_t>(k - 1)];
    // The owner must have its members before getpntrd_ runs, which takes the number of values from
    // the member count. A scalar target has no owner to prepare.
    if (t < 0 && !ownerReady(ctx, get(ctx, ctx.st.model.sets.idownr, -t))) return false;
    putIntAt(ctx.ws, ctx.st, refs.h, k, t > 0 ? t : -t);
    putIntAt(ctx.ws, ctx.st, codes.h, k, t > 0 ? kScalarCode : kAttributeCode);
  }
  // The number of texts decides how the areas are read: for three attributes, three texts mean an
  // area each and one text a shared area. Two texts would be refused with error 134.
  const auto m = static_cast<std::int32_t>(d.linkArgs.size());
  std::int64_t count = 0;
  getpntrd_(ctx.ws, ctx.st, n, ends, chars, m, refs.h, codes.h, values.h, count, status);
  switch (status) {
    case 0: break;
    case 2: return fail(ctx, kErrNoMemory);
    case 3: return fail(ctx, kErrMixedOwners);
    default: return fail(ctx, kErrPointerArguments);
  }
  // The objects and codes are the ones just read, so values lie in the block in the order in which
  // they are stored. The mode chooses the DATA or the INIT rules.
  loadem2_(ctx.ws, ctx.st, refs.h, codes.h, n, values.h, ctx.inData ? kModeData : kModeInit,
           status);
  if (status != 0) return failWith(ctx, kErrFixedTwice, ctx.st.err.i[1]);
  // Marks that the values are already in their variables. It is set after loadem2_ succeeds, so a
  // failed link does not pass for a loaded one.
  d.linkLoaded = true;
  return true;
}

// ---- SETS ------------------------------------------------------------------------

// The names of area n, 100 at first, then as many as the area holds.
bool readAreaNames(StatementContext& ctx, std::int32_t area, ScratchBlock& block,
                   std::int32_t& count) {
  // Blank names are kept here, unlike in getpntrset_, so memberNames refuses them later with error
  // 154.
  switch (pointerNames(ctx.ws, ctx.st, area, block.h, count)) {
    case 0: return true;
    case 2: return fail(ctx, kErrNoMemory);
    default: return fail(ctx, kErrPointerNames);
  }
}

// "first" ".." "last" as the three names of a primitive set: the range.
bool isRange(StatementContext& ctx, const char* names, std::int32_t count, std::string& first,
             std::string& last) {
  // A range is exactly three names with ".." in the middle, such as "A1", "..", "A5".
  if (count != 3) return false;
  const auto at = [names](int k) {
    const char* p = names + std::int64_t{k} * kNameWidth;
    return std::string_view(p, static_cast<std::size_t>(nameLength({p, kNameWidth})));
  };
  // If an end is no proper name, the answer is false and the caller treats the three as plain
  // names, where ".." or the bad end is refused.
  return at(1) == ".." && memberName(ctx, at(0), first) && memberName(ctx, at(2), last);
}

// The members of a primitive set are consecutive entries of the name store, so inxntr holds the
// first and ihsmnmems the number. No other name may enter the store while a set is being filled. A
// failure partway leaves the names before it as members.
bool addPrimitiveMembers(StatementContext& ctx, std::int32_t s,
                         const std::vector<std::string>& names) {
  NameStore& kp = ctx.st.model.kpname;
  const SetTables& t = ctx.st.model.sets;
  for (const std::string& name : names) {
    // Read anew for each name, because the loop itself changes both values.
    const std::int32_t n = get(ctx, t.ihsmnmems, s);
    const std::int32_t first = get(ctx, t.inxntr, s);
    const auto length = static_cast<std::int32_t>(name.size());
    std::int32_t found = 0;
    // An empty set has no range to search. Otherwise the search keeps to this set's entries, so
    // the same name may stand in another set, while a repeat within the list being added is found.
    if (n > 0) {
      find_name_rng_hash_(ctx.ws, ctx.st, kp.nameBlock, name, length, kp.hashBlock, kp.hashSize,
                          first, first + n - 1, found);
    }
    if (found > 0) {
      ctx.st.err.i[2] = length;
      return failNamed(ctx, kErrDuplicate, name, s);
    }
    int status = 0;
    add_name_hash_(ctx.ws, ctx.st, kp.nameBlock, kp.nameCount, kp.nameCapacity, name, length,
                   kp.hashBlock, kp.hashSize, status);
    if (status != 0) return fail(ctx, kErrNoMemory);
    // After the call nameCount is the number of the name just stored, and the first member fixes
    // the start. With 40 names in the store, three members become entries 41 to 43: inxntr is 41
    // and ihsmnmems 3.
    if (n == 0) putIntAt(ctx.ws, ctx.st, t.inxntr, s, kp.nameCount);
    putIntAt(ctx.ws, ctx.st, t.ihsmnmems, s, n + 1);
  }
  return true;
}

// Indexed by the status of set_hash_add_member_: 1 gives error 41, 2 gives 305, 3 gives 167 and 4
// gives 149. Entry 0 is a filler, as success does not look here.
constexpr int kAddMemberErrors[] = {0, kErrNoMemory, kErrDuplicate, kErrAllocation,
                                    kErrNotInParent};

// Each d names are one member: names of the members of the primitive sets
// that index the set, position by position.
bool addDerivedMembers(StatementContext& ctx, std::int32_t s, std::int32_t d,
                       const std::vector<std::string>& names) {
  const SetTables& t = ctx.st.model.sets;
  const NameStore& kp = ctx.st.model.kpname;
  // From here ndxstb lists, for d positions, the primitive set that indexes each one.
  const std::int32_t stub = get(ctx, t.lxstub, s);
  std::array<std::int32_t, kMaxSetDimension> tuple{};
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The position within the member starts again every d names: for d = 2 the names A, X, B, Y
    // make the members (A, X) and (B, Y).
    const auto j = static_cast<std::int32_t>(k % static_cast<std::size_t>(d));
    const std::int32_t p = get(ctx, t.ndxstb, stub + j);
    const std::int32_t first = get(ctx, t.inxntr, p);
    std::int32_t m = 0;
    // Searches the entries of the primitive set at this position, so a name known in another set
    // does not count.
    find_name_rng_hash_(ctx.ws, ctx.st, kp.nameBlock, names[k],
                        static_cast<std::int32_t>(names[k].size()), kp.hashBlock, kp.hashSize,
                        first, first + get(ctx, t.ihsmnmems, p) - 1, m);
    if (m <= 0 || first <= 0) return failNamed(ctx, kErrNotInParent, names[k], s);
    // Turns the number in the name store into a position in the parent, counted from 1: entry 43
    // of a set that starts at 41 is member 3.
    tuple[static_cast<std::size_t>(j)] = m - first + 1;
    // A member is added once its last position is filled. Callers check beforehand that the names
    // divide evenly by d, because an unfinished group at the end would be dropped without a
    // message.
    if (j < d - 1) continue;
    int status = 0;
    set_hash_add_member_(ctx.ws, ctx.st, s, tuple.data(), status);
    if (status != 0) {
      return failWith(ctx, status < 5 ? kAddMemberErrors[status] : kErrAllocation, s);
    }
  }
  return true;
}

}  // namespace

// The check that pointer names get, reachable from outside the unnamed namespace.
bool linkMemberName(StatementContext& ctx, std::string_view raw, std::string& name) {
  return memberName(ctx, raw, name);
}

bool addLinkMembers(StatementContext& ctx, std::int32_t s, const std::vector<std::string>& raw) {
  std::vector<std::string> names;
  for (const std::string& r : raw) {
    // Empty texts are passed over. A text of blanks is not empty and is refused as a bad name.
    if (r.empty()) continue;
    std::string name;
    if (!memberName(ctx, r, name)) return failNamed(ctx, kErrBadName, r, 0);
    names.push_back(std::move(name));
  }
  if (isprim_(ctx.ws, ctx.st, s) == kTrue) return addPrimitiveMembers(ctx, s, names);
  const std::int32_t d = setDimension(ctx, s);
  const auto count = static_cast<std::int32_t>(names.size());
  // Tested before anything is added, so an incomplete last member leaves the set unchanged.
  if (count % d != 0) {
    const std::string_view set = storedName(ctx.ws, ctx.st, ctx.st.model.sets.ksname, s);
    // The next number of names that would fit: 7 names for dimension 3 give (7 / 3 + 1) * 3 = 9,
    // and the message carries 7 as its argument.
    ctx.st.err.i[2] = (count / d + 1) * d;
    return failNamed(ctx, kErrObjectValues, set, count);
  }
  return addDerivedMembers(ctx, s, d, names);
}

bool readPointerInput(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  // Counted before the checks, so a link that fails is counted too.
  ++ctx.st.comp.externalDataCount;
  // Names for a set cannot be combined with targets of mixed owners.
  if (d.mixedOwners && d.setTarget != 0) return fail(ctx, kErrMixedOwners);
  // Both blocks live until the chosen reader returns, which works with their handles.
  ScratchBlock ends(ctx.st), chars(ctx.st);
  if (!literalList(ctx, ends, chars)) return false;
  return d.setTarget != 0 ? readSetTarget(ctx, ends.h, chars.h)
                          : readValues(ctx, ends.h, chars.h);
}

bool readPointerMembers(StatementContext& ctx, std::int32_t area) {
  ++ctx.st.comp.externalDataCount;
  // The set comes from the compiler's state, so its definition must have been opened before this
  // call.
  const std::int32_t s = ctx.st.comp.setDefined;
  ScratchBlock block(ctx.st);
  std::int32_t count = 0;
  if (!readAreaNames(ctx, area, block, count)) return false;
  const char* raw = nameAt(ctx, block.h, 0);
  const bool primitive = isprim_(ctx.ws, ctx.st, s) == kTrue;
  std::string first, last;
  // Ranges are tried for primitive sets alone, and before memberNames, which would refuse "..". A
  // derived set's names go straight to that check.
  if (primitive && isRange(ctx, raw, count, first, last)) {
    int status = 0;
    iterateset_(ctx.ws, ctx.st, s, first.data(), static_cast<std::int32_t>(first.size()),
                last.data(), static_cast<std::int32_t>(last.size()), status);
    // Status 1 means that the two ends make no range. Any other failure is reported as lack of
    // memory.
    if (status == 1) return fail(ctx, kErrBadRange);
    return status == 0 || fail(ctx, kErrNoMemory);
  }
  std::vector<std::string> names;
  // The whole list is checked before the first member is added.
  if (!memberNames(ctx, block.h, count, names)) return false;
  if (primitive) return addPrimitiveMembers(ctx, s, names);
  const std::int32_t d = setDimension(ctx, s);
  // The same test as in addLinkMembers, needed because addDerivedMembers relies on complete groups
  // of d names.
  if (count % d != 0) {
    const std::string_view set = storedName(ctx.ws, ctx.st, ctx.st.model.sets.ksname, s);
    ctx.st.err.i[2] = (count / d + 1) * d;
    return failNamed(ctx, kErrObjectValues, set, count);
  }
  return addDerivedMembers(ctx, s, d, names);
}

}  // namespace zolma
