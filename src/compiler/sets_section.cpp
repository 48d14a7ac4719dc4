// The SETS section: each set definition (name, parents, member list or range,
// condition, attributes, ";") fills the set tables and the set, attribute and
// member name stores. Member lists are built at once; the section emits no code
// of its own, only a membership condition that moves to the condition store.
#include "compiler/sets_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "compiler/opcodes.h"
#include "compiler/odbc_links.h"
#include "compiler/pointer_links.h"
#include "compiler/support.h"
#include "compiler/tokenizer.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/setalloc.h"
#include "core/vararrays.h"

namespace zolma {
namespace {

// Turns the recognizer's states into entries of the set tables. actSets dispatches on the state,
// and comp.setDefined holds the number of the set being filled, 0 between definitions. A name
// opens a set, parents and attributes extend it, members are counted or hashed, and
// endSetDefinition stores the condition, allocates the members and closes the set. Parents,
// primitive sets, attributes and condition words lie in shared 1-based lists, where a start table
// gives set s the range from entry s up to entry s + 1, so only the last set can grow.
constexpr int kErrNotAllowed = 1;
constexpr int kErrOpenAtEnd = 2;
constexpr int kErrUnknownSet = 14;
constexpr int kErrSetsInSubmodel = 68;
constexpr int kErrNameInUse = 27;
constexpr int kErrNotInParent = 29;
constexpr int kErrIncompleteTuple = 30;
constexpr int kErrTooManyParents = 31;
constexpr int kErrNoMemory = 41;
constexpr int kErrBadPointer = 134;
constexpr int kErrDuplicateMember = 305;
constexpr int kErrMemberOutside = 149;
constexpr int kErrAllocation = 167;
constexpr int kErrBadRange = 180;
constexpr double kPointerTolerance = 1e-6;
constexpr double kLargestPointer = 2147483640.0;
constexpr std::int32_t kMaxParents = 48;
constexpr int kStateAttributes = 41;  // ":" read: attribute names follow
constexpr std::int32_t kActivitySet = 1;
constexpr std::int32_t kActivityCompiling = 11;
constexpr std::int32_t kDense = -1;
constexpr std::int32_t kSparse = 0;
constexpr std::int64_t kMinGrowth = 64;

std::string_view symName(const StatementContext& ctx) {
  return {ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength)};
}

// Fails with the current name as the message text.
bool failNamed(StatementContext& ctx, int error) {
  auto& t1 = ctx.st.err.t1;
  t1.fill(' ');
  std::copy_n(ctx.sym.name.data(), std::min<std::size_t>(ctx.sym.nameLength, t1.size()),
              t1.begin());
  return fail(ctx, error);
}

SetTables& tables(StatementContext& ctx) { return ctx.st.model.sets; }
std::int32_t get(StatementContext& ctx, BlockHandle h, std::int64_t i) {
  return intAt(ctx.ws, ctx.st, h, i);
}
void put(StatementContext& ctx, BlockHandle h, std::int64_t i, std::int32_t v) {
  putIntAt(ctx.ws, ctx.st, h, i, v);
}

// Makes integer block h hold at least `need` entries (twice the need, at least 64).
bool ensureInts(StatementContext& ctx, BlockHandle& h, std::int64_t need) {
  const auto& sizes = ctx.st.mem.blockSize;
  if (h >= 1 && static_cast<std::size_t>(h) < sizes.size() &&
      sizes[static_cast<std::size_t>(h)] >= need) {
    return true;
  }
  // A need of 10 gives 64 entries, a need of 100 gives 200; the spare room lets later appends
  // return early without a resize.
  std::int64_t n = std::max(2 * need, kMinGrowth);
  int status = 0;
  setblk_(ctx.ws, ctx.st, 2, n, h, status);
  return status == 0 || fail(ctx, kErrNoMemory);
}

// On success s.nameCount is the number of the name just added, and the callers use it as the table
// index.
bool addName(StatementContext& ctx, NameStore& s) {
  int status = 0;
  add_name_hash_(ctx.ws, ctx.st, s.nameBlock, s.nameCount, s.nameCapacity, symName(ctx),
                 ctx.sym.nameLength, s.hashBlock, s.hashSize, status);
  return status == 0 || fail(ctx, kErrNoMemory);
}

bool nameIsNew(StatementContext& ctx) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symName(ctx), kind, number);
  return kind == 0 || failNamed(ctx, kErrNameInUse);
}

// "SETS:" or "SETS " name ":" opens the section.
bool openSection(StatementContext& ctx) {
  if (ctx.parens > 0) return fail(ctx, kErrOpenAtEnd);
  if (ctx.opCount > 0) return fail(ctx, kErrNotAllowed);
  if (ctx.submodel != 0) return fail(ctx, kErrSetsInSubmodel);
  if (ctx.token == literalToken("SETS ") && !readSectionName(ctx)) return false;
  ctx.inSets = true;
  // With 0 here, the endSetDefinition call made at the first set name returns at once.
  ctx.st.comp.setDefined = 0;
  return true;
}

// A set name: a new set with empty parent, attribute and condition ranges.
bool newSet(StatementContext& ctx) {
  if (!nameIsNew(ctx)) return false;
  EnvState& st = ctx.st;
  SetTables& t = tables(ctx);
  // Grows one slot early because the start tables also need entry s + 1: with capacity 10, the
  // ninth set ends at entry 10, and a tenth would need entry 11.
  if (st.model.setCount >= t.setCapacity - 1) {
    int status = 0;
    grwset_(ctx.ws, st, status);
    if (status != 0) return fail(ctx, kErrNoMemory);
  }
  if (!addName(ctx, t.ksname)) return false;
  const std::int32_t s = t.ksname.nameCount;
  st.model.setCount = s;
  // The first set has no predecessor whose end it could start from, so entry 1 of each start table
  // is seeded with 1.
  if (s == 1) {
    for (BlockHandle h : {t.lxstub, t.lastub, t.dependencyStart, t.conditionStart}) {
      put(ctx, h, 1, 1);
    }
  }
  put(ctx, t.lxstub, s + 1, get(ctx, t.lxstub, s));
  put(ctx, t.dependencyStart, s + 1, get(ctx, t.dependencyStart, s));
  put(ctx, t.conditionStart, s + 1, get(ctx, t.conditionStart, s));
  put(ctx, t.lastub, s + 1, t.attributeCount + 1);
  for (BlockHandle h : {t.inxntr, t.inantr, t.ihsmnmems, t.setAllocated}) put(ctx, h, s, 0);
  put(ctx, t.itsdns, s, kDense);
  CompilerState& c = st.comp;
  c.setDefined = s;
  c.setComponent = 0;
  c.setComponentsRead = 0;
  c.setMemberList = false;
  c.setCondition = false;
  c.currentActivity = kActivitySet;
  return true;
}

// A parent in "(" .. ")": appended to the parent list, its primitive sets to NDXSTB.
bool addParent(StatementContext& ctx) {
  SetTables& t = tables(ctx);
  std::int32_t p = 0;
  find_name_hash_(ctx.ws, ctx.st, t.ksname.nameBlock, symName(ctx), ctx.sym.nameLength,
                  t.ksname.hashBlock, t.ksname.hashSize, p);
  if (p <= 0) return failNamed(ctx, kErrUnknownSet);
  const std::int32_t s = ctx.st.comp.setDefined;
  // dep is the position just past the parents read so far: with start 5 and dep 7, two are stored,
  // the new one goes to 7 and the end becomes 8.
  const std::int32_t dep = get(ctx, t.dependencyStart, s + 1);
  if (dep - get(ctx, t.dependencyStart, s) >= kMaxParents) return fail(ctx, kErrTooManyParents);
  if (!ensureInts(ctx, t.dependencyList, dep)) return false;
  put(ctx, t.dependencyList, dep, p);
  put(ctx, t.dependencyStart, s + 1, dep + 1);
  const std::int32_t from = get(ctx, t.lxstub, p), to = get(ctx, t.lxstub, p + 1);
  std::int32_t stub = get(ctx, t.lxstub, s + 1);
  if (!ensureInts(ctx, t.ndxstb, stub + std::max(to - from, 1))) return false;
  // An empty range means that p is primitive and stands for itself; a derived parent passes on its
  // already flattened list. With B over (A, A), a set over (B, A) gets A, A, A.
  if (to == from) {
    put(ctx, t.ndxstb, stub++, p);
  } else {
    for (std::int32_t k = from; k < to; ++k) put(ctx, t.ndxstb, stub++, get(ctx, t.ndxstb, k));
  }
  put(ctx, t.lxstub, s + 1, stub);
  return true;
}

bool addAttribute(StatementContext& ctx) {
  if (!nameIsNew(ctx)) return false;
  SetTables& t = tables(ctx);
  NameStore& names = ctx.st.model.kaname;
  // Room for the owner entry is made before the name is added, so a failed growth leaves no
  // attribute name without an owner.
  if (!ensureInts(ctx, t.idownr, names.nameCount + 1) || !addName(ctx, names)) return false;
  const std::int32_t s = ctx.st.comp.setDefined;
  put(ctx, t.idownr, names.nameCount, s);
  t.attributeCount = names.nameCount;
  put(ctx, t.lastub, s + 1, names.nameCount + 1);
  return true;
}

// "/" opening a member list.
bool openMembers(StatementContext& ctx, bool derived) {
  SetTables& t = tables(ctx);
  const std::int32_t s = ctx.st.comp.setDefined;
  if (derived) {
    int status = 0;
    defprnt_(ctx.ws, ctx.st, s, status);
    if (status != 0) return fail(ctx, kErrAllocation);
  }
  put(ctx, t.ihsmnmems, s, 0);
  put(ctx, t.itsdns, s, kSparse);
  ctx.st.comp.setMemberList = true;
  ctx.st.comp.setComponent = 0;
  ctx.st.comp.setComponentsRead = 0;
  return true;
}

bool addPrimitiveMember(StatementContext& ctx) {
  NameStore& names = ctx.st.model.kpname;
  if (nameRunsOn(ctx)) return fail(ctx, kErrUnknownSet);
  if (!addName(ctx, names)) return false;
  SetTables& t = tables(ctx);
  const std::int32_t s = ctx.st.comp.setDefined;
  const std::int32_t n = get(ctx, t.ihsmnmems, s);
  // Only the first member's number and the count are kept, which works because the members of a
  // primitive set get consecutive numbers in kpname; addComponent searches that range.
  if (n == 0) put(ctx, t.inxntr, s, names.nameCount);
  put(ctx, t.ihsmnmems, s, n + 1);
  return true;
}

// The last end of a range first .. last; the first end is the one member read.
bool expandRange(StatementContext& ctx) {
  const std::int32_t s = ctx.st.comp.setDefined;
  // Exactly one member, the first end, may have been read; with another member before it the count
  // is 2 and the range is refused.
  if (get(ctx, tables(ctx).ihsmnmems, s) != 1) return fail(ctx, kErrBadRange);
  int status = 0;
  iterateset_(ctx.ws, ctx.st, s, nullptr, 0, ctx.sym.name.data(), ctx.sym.nameLength, status);
  if (status == 1) return fail(ctx, kErrBadRange);
  return status == 0 || fail(ctx, kErrNoMemory);
}

// Indexed by the status of set_hash_add_member_, 0 to 4; addComponent turns a higher one into
// kErrNotAllowed.
constexpr int kAddMemberErrors[] = {0, kErrNoMemory, kErrDuplicateMember, kErrAllocation,
                                    kErrMemberOutside};

// One component of a derived member: a member of the primitive set of its position.
bool addComponent(StatementContext& ctx) {
  SetTables& t = tables(ctx);
  CompilerState& c = ctx.st.comp;
  const std::int32_t s = c.setDefined;
  const std::int32_t dim = std::max(get(ctx, t.lxstub, s + 1) - get(ctx, t.lxstub, s), 1);
  const std::int32_t p = get(ctx, t.ndxstb, get(ctx, t.lxstub, s) + c.setComponent);
  const std::int32_t first = get(ctx, t.inxntr, p);
  const NameStore& names = ctx.st.model.kpname;
  std::int32_t m = 0;
  // The search is confined to the primitive set's own numbers, and the result is made relative to
  // them: with first 11 and 4 members it covers 11 to 14, and a hit at 13 is stored as 3.
  find_name_rng_hash_(ctx.ws, ctx.st, names.nameBlock, symName(ctx), ctx.sym.nameLength,
                      names.hashBlock, names.hashSize, first,
                      first + get(ctx, t.ihsmnmems, p) - 1, m);
  if (m <= 0 || first <= 0) return failNamed(ctx, kErrNotInParent);
  c.setTuple[static_cast<std::size_t>(c.setComponent)] = m - first + 1;
  ++c.setComponentsRead;
  // The tuple is only collected until its last component: in dimension 3 the third call resets the
  // position to 0 and adds the member.
  if (++c.setComponent < dim) return true;
  c.setComponent = 0;
  int status = 0;
  set_hash_add_member_(ctx.ws, ctx.st, s, c.setTuple.data(), status);
  if (status == 0) return true;
  ctx.messageArgument = s;
  return fail(ctx, status < 5 ? kAddMemberErrors[status] : kErrNotAllowed);
}

// The closing "/" of a member list.
bool closeMembers(StatementContext& ctx) {
  const CompilerState& c = ctx.st.comp;
  // The position is 0 only between whole members; three names in a set of dimension 2 leave it at
  // 1.
  if (c.setComponent != 0) return fail(ctx, kErrIncompleteTuple);
  return true;
}


// The area number of "@POINTER(" n ")": whole within 1e-6; read at the ")".
bool pointerNumber(StatementContext& ctx) {
  const double x = ctx.sym.numValue;
  const double whole = std::round(x);
  // The negated comparison also refuses NaN, which compares false with everything. 5.0000004 is
  // taken as 5 and 5.00001 fails; the size test must precede the cast, because converting a value
  // outside the 32-bit range is undefined.
  if (!(std::fabs(x - whole) <= kPointerTolerance) || std::fabs(whole) > kLargestPointer) {
    return fail(ctx, kErrBadPointer);
  }
  ctx.st.comp.setPointerArea = static_cast<std::int32_t>(whole);
  return true;
}

// "&" n in a derived set's condition: index n of the set being defined.
bool indexReference(StatementContext& ctx) {
  const CompilerState& c = ctx.st.comp;
  if (!ctx.inSets || !c.setCondition) return fail(ctx, kErrNotAllowed);
  static constexpr std::int32_t kNumberOnly[] = {kTokNumber};
  Symbol number;
  getsym_(ctx.ws, ctx.st, statementTokens(), kNumberOnly, 0, number);
  std::int32_t n = 0;
  // For a set of dimension 2, 1 and 2 pass, while 0 and 3 are refused.
  if (number.status != 0 || number.match != 1 || doubletoint_(number.numValue, n) == 0 ||
      n < 1 || n > setDimension(ctx, c.setDefined)) {
    caretAtToken(ctx, number);
    return fail(ctx, kErrNotAllowed);
  }
  ctx.subscriptPending = false;
  emitOp(ctx, kOpPushAtx, n);
  return ctx.error == 0;
}

}  // namespace

bool endSetDefinition(StatementContext& ctx) {
  EnvState& st = ctx.st;
  SetTables& t = tables(ctx);
  CompilerState& c = st.comp;
  const std::int32_t s = c.setDefined;
  // No set is open, so the callers may end a definition without checking whether its ";" already
  // did.
  if (s == 0) return true;
  put(ctx, t.inantr, s, 0);
  std::int32_t& n = numins(ctx);
  if (c.setCondition && n > ctx.start) {
    const std::int32_t from = get(ctx, t.conditionStart, s);
    // The condition occupies the words after ctx.start up to n: with start 100 and n 107, words
    // 101 to 107 move to from .. from + 6, and the set's end entry becomes from + 7. The copy must
    // come before n is set back.
    const std::int32_t words = n - ctx.start;
    if (!ensureInts(ctx, t.conditionCode, std::int64_t{from} + words)) return false;
    for (std::int32_t k = 1; k <= words; ++k) {
      put(ctx, t.conditionCode, from + k - 1, codeAt(ctx, ctx.start + k));
    }
    put(ctx, t.conditionStart, s + 1, from + words);
  }
  // The section keeps no code of its own.
  n = ctx.start;
  ctx.rowType = kNoRowType;
  if (c.setMemberList && get(ctx, t.ihsmnmems, s) > 0) {
    int status = 0;
    allocset_(ctx.ws, st, s, status);
    if (status != 0) {
      ctx.messageArgument = s;
      return fail(ctx, kErrAllocation);
    }
  } else {
    // A member list that stayed empty is treated like no list; the 0 in inxntr makes addComponent
    // refuse any member looked up in this set.
    put(ctx, t.ihsmnmems, s, 0);
    put(ctx, t.inxntr, s, 0);
  }
  c.setDefined = 0;
  c.setMemberList = false;
  c.setCondition = false;
  c.currentActivity = kActivityCompiling;
  return true;
}

bool endsSetCondition(const StatementContext& ctx) {
  return ctx.inSets && ctx.st.comp.setCondition && ctx.loopCount == 0 && ctx.ifcCount == 0 &&
         ctx.parens == 0;
}

bool endSetCondition(StatementContext& ctx) {
  // Operators still on the stack have to be flushed first, since endSetDefinition copies only
  // words already in the code block.
  flushOperators(ctx);
  ctx.state = kStateAttributes;
  return ctx.error == 0;
}

bool isSetsState(const StatementContext& ctx) {
  const int s = ctx.state;
  // State 62 belongs to this section only while it is open.
  if (s == 62) return ctx.inSets;
  if (s == 57) return true;  // "&" is refused outside a set condition
  return (s >= 35 && s <= 47) || (s >= 49 && s <= 52) || s == 54 || s == 55 || s == 56 ||
         s == 87 || s == 88 || (s >= 136 && s <= 138);
}

namespace {

// Member names may begin with a digit ("1..5"): the tokenizer reads them so
// while a member list is open, and only then.
bool inMemberList(int state) {
  return (state >= 45 && state <= 47) || (state >= 49 && state <= 51) || state == 87;
}

bool runSetsAction(StatementContext& ctx) {
  switch (ctx.state) {
    case 35: return openSection(ctx);
    // A new name also closes a definition still open before it; if that fails, no new set is
    // started.
    case 36: return endSetDefinition(ctx) && newSet(ctx);
    case 38: return addParent(ctx);
    case 42: return addAttribute(ctx);
    case 44: return endSetDefinition(ctx);
    case 45: return openMembers(ctx, false);
    case 46: return addPrimitiveMember(ctx);
    case 88: return expandRange(ctx);
    case 49: return openMembers(ctx, true);
    case 50: return addComponent(ctx);
    case 52: return closeMembers(ctx);
    case 55:
      // The last definition is closed while the section is still open. The false at the end is no
      // failure by itself: it stops the token loop, and endStatement has set done and any error.
      if (!endSetDefinition(ctx)) return false;
      ctx.inSets = false;
      endStatement(ctx);
      return false;
    case 56: ctx.st.comp.setCondition = true; return true;
    case 57: return indexReference(ctx);
    case 62: return openSetLink(ctx);
    case 137: return pointerNumber(ctx);
    case 138: return readPointerMembers(ctx, ctx.st.comp.setPointerArea);
    default: return true;  // "(", ",", ")", ":", "..": nothing to do
  }
}

}  // namespace

bool actSets(StatementContext& ctx) {
  const bool ok = runSetsAction(ctx);
  // Written after each action, even a failed one, so that the digit rule does not outlast the
  // member list.
  ctx.st.model.nameStartFlag = ok && inMemberList(ctx.state) ? 1 : 0;
  return ok;
}

}  // namespace zolma
