// SOS and cardinality declarations (@SOS1, @SOS2, @SOS3, @CARD): set labels,
// their types and cardinalities, the membership list, and the release of the
// model's declaration lists.
#include <cmath>
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "base/mem_constants.h"
#include "core/names.h"
#include "executor/gen_internal.h"
#include "executor/gen_stmts.h"
#include "executor/gen_stmts_table.h"
#include "executor/heaptext.h"
#include "executor/ops.h"
#include "executor/ops_types.h"

namespace zolma {

namespace {

// Builds the lists of special ordered sets and cardinality sets while a model is generated. Each
// declaration turns its text argument into a normalized label, finds or creates the set of that
// name, and then either adds a variable to it or stores its cardinality. A set's number is also
// its label's number, so the name store and the set tables must grow and be cleared together.
// Membership is a flat list of set and variable pairs shared by all sets. The final function
// releases these lists along with the semicontinuous and priority lists.
constexpr std::int32_t kSosLabelKind = 7;
constexpr std::int64_t kSetFloor = 64;
constexpr std::int64_t kEntryFloor = 128;
constexpr std::int32_t kNoCardinality = -1;

// The label as stored: upper case, a blank after anything but a comma becomes
// a comma, other blanks are dropped ("big  set" -> "BIG,SET").
std::string labelOf(Workspace& ws, EnvState& st, const ExecutorFrame& f) {
  const BlockHandle h = f.stack.ref[1];
  // The smaller of the two lengths is used, so the loop never reads past the stored text.
  const std::int64_t n = std::min<std::int64_t>(heapstringlength_(ws, st, h),
                                                static_cast<std::int64_t>(f.stack.value[1]));
  const BlockRef text(ws, st, h, 1);
  std::string label;
  for (std::int64_t i = 1; i <= n; ++i) {
    const char c = text.getChar(i);
    if (c != ' ') {
      label += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    } else if (!label.empty() && label.back() != ',') {
      label += ',';
    }
  }
  return label;
}

// A new set of the type; its number is the label's number.
bool addSet(Workspace& ws, EnvState& st, const std::string& label, std::int32_t setType,
            std::int32_t& number) {
  NameStore& names = st.model.sosSetNames;
  SosSets& s = st.exec.sos;
  // Both tables share one capacity, which starts at 64 and doubles to 128, 256 and so on. It is
  // updated only after both have grown.
  if (s.count + 1 > s.capacity) {
    const std::int64_t n = std::max(2 * s.capacity, kSetFloor);
    if (!growBlock(ws, st, 2, n, s.type) || !growBlock(ws, st, 2, n, s.cardinality)) return false;
    s.capacity = n;
  }
  int status = 0;
  add_name_hash_(ws, st, names.nameBlock, names.nameCount, names.nameCapacity, label,
                 static_cast<std::int32_t>(label.size()), names.hashBlock, names.hashSize, status);
  // Leaves before the set count changes, so a failed name entry adds no set.
  if (status != 0) return false;
  // The name just added is the last one, so the name count is its number.
  number = names.nameCount;
  s.count = number;
  BlockRef(ws, st, s.type, 2).putInt(number, setType);
  // The marker -1 is distinct from 0, which a declaration may set as a real cardinality.
  BlockRef(ws, st, s.cardinality, 2).putInt(number, kNoCardinality);
  return true;
}

// Pairs are stored in order of declaration without a search for duplicates, so a repeated
// declaration adds a second pair.
bool appendMember(Workspace& ws, EnvState& st, std::int32_t set, std::int32_t x) {
  SosSets& s = st.exec.sos;
  if (s.entryCount + 1 > s.entryCapacity) {
    const std::int64_t n = std::max(2 * s.entryCapacity, kEntryFloor);
    if (!growBlock(ws, st, 2, n, s.entrySet) || !growBlock(ws, st, 2, n, s.entryVariable)) {
      return false;
    }
    s.entryCapacity = n;
  }
  ++s.entryCount;
  BlockRef(ws, st, s.entrySet, 2).putInt(s.entryCount, set);
  BlockRef(ws, st, s.entryVariable, 2).putInt(s.entryCount, x);
  return true;
}

// What the second argument holds: a member to join, or (for @CARD only) a
// known value that gives the set's cardinality.
enum class Member { kVariable, kValue, kInvalid };

Member memberOf(Workspace& ws, EnvState& st, const ExecutorFrame& f, std::int32_t setType) {
  const std::int32_t type = f.stack.type[2];
  bool known = type == kTypeNumber;
  if (type == kTypeVariable) {
    // A variable that is already fixed counts as a known value; only an unfixed one can join a
    // set.
    known = BlockRef(ws, st, st.model.vars.status, 2).getInt(f.stack.ref[2]) >= kFirstFixedStatus;
    if (!known) return Member::kVariable;
  }
  return known && setType == blk_1372_ ? Member::kValue : Member::kInvalid;
}

}  // namespace

// Both arguments and the label are checked before the lookup, so a refused declaration leaves no
// new, empty set behind.
Step declareSosMember(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t setType) {
  if (f.stack.type[1] != kTypeText) {
    f.eerr->i[2] = f.ip;
    return stopWith(f, kErrSosLabelText);
  }
  const Member member = memberOf(ws, st, f, setType);
  if (member == Member::kInvalid) {
    f.eerr->i[2] = f.ip;
    return stopWith(f, kErrDomainFunction);
  }
  const std::string label = labelOf(ws, st, f);
  if (label.empty()) {
    f.eerr->i[2] = f.ip;
    return stopWith(f, kErrSosLabelText);
  }
  if (std::ssize(label) > kNameWidth) return stopWith(f, kErrLabelLength);
  std::int32_t kind = 0;
  std::int32_t number = 0;
  // Kind 0 means that the label is new; with a set label, number is the existing set.
  fndnmm_(ws, st, label, kind, number);
  if (kind == 0) {
    if (!addSet(ws, st, label, setType, number)) return stopWith(f, kErrNoMemory);
  } else if (kind != kSosLabelKind) {
    return stopWith(f, kErrLabelLength);
  } else if (BlockRef(ws, st, st.exec.sos.type, 2).getInt(number) != setType) {
    return stopWith(f, kErrLabelType);
  }
  if (member == Member::kValue) {
    // @CARD('label', n): n is the set's cardinality.
    const double n = std::trunc(f.stack.value[2]);
    if (n >= 0 && n <= kLargestCount) {
      BlockRef(ws, st, st.exec.sos.cardinality, 2).putInt(number, static_cast<std::int32_t>(n));
    }
    return Step::kNext;
  }
  return appendMember(ws, st, number, f.stack.ref[2]) ? Step::kNext : stopWith(f, kErrNoMemory);
}

// The blocks are released before each structure is reset, since the reset discards the handles.
// Zeroed counts and capacities make the next declaration allocate afresh and number its sets from
// 1.
void clearDeclarationLists(EnvState& st) {
  SosSets& s = st.exec.sos;
  for (BlockHandle* h : {&s.type, &s.cardinality, &s.entrySet, &s.entryVariable}) rlsblk_(st, *h);
  s = SosSets{};
  NameStore& names = st.model.sosSetNames;
  rlsblk_(st, names.nameBlock);
  rlsblk_(st, names.hashBlock);
  names = NameStore{};
  SemicontinuousList& c = st.exec.semicontinuous;
  for (BlockHandle* h : {&c.variable, &c.lower, &c.upper}) rlsblk_(st, *h);
  c = SemicontinuousList{};
  PriorityList& p = st.exec.priorities;
  for (BlockHandle* h : {&p.variable, &p.priority}) rlsblk_(st, *h);
  p = PriorityList{};
}

}  // namespace zolma
