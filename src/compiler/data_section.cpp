// The DATA and INIT sections: each statement "targets = values ;" assigns its
// values, column by column, to scalar variables and to the attributes of one
// set while compiling. The sections keep no code.
#include "compiler/data_section.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>
#include <string_view>

#include "compiler/support.h"
#include "compiler/token_table.h"
#include "base/element.h"
#include "compiler/datafile.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/vararrays.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrOpenAtEnd = 2;
constexpr int kErrMixedOwners = 6;
constexpr int kErrRowTarget = 18;
constexpr int kErrValueCount = 19;
constexpr int kErrNoMemory = 41;
constexpr int kErrSetInInit = 143;
constexpr int kErrNotMultiple = 146;
constexpr int kErrAllocation = 167;
constexpr int kErrFixedTwice = 204;
constexpr int kErrSubmodelTarget = 237;
constexpr int kErrImplicitSet = 268;
constexpr int kErrSetName = 14;  // a member name that runs on past the name width
constexpr int kErrComponents = 30;
constexpr int kErrSetDefined = 144;
constexpr int kErrMemberNumber = 148;
constexpr int kErrNotInParent = 149;
constexpr int kErrMemberMissing = 159;
constexpr int kErrRange = 180;
constexpr int kErrDuplicate = 305;
constexpr int kNameUnitBlock = 7;
constexpr std::int32_t kTokColon = 32;

constexpr std::int32_t kNtFix = 1;
constexpr std::int32_t kNtRnt = 2;
constexpr std::int32_t kNtOpt = 3;

constexpr std::int32_t kKindSet = 1;
constexpr std::int32_t kKindRow = 2;
constexpr std::int32_t kKindAttribute = 4;
constexpr std::int32_t kKindScalar = 5;
constexpr std::int32_t kKindSubmodel = 6;

constexpr std::int32_t kStateStatement = 1;
constexpr std::int32_t kStatusStart = 4;
constexpr std::int32_t kStatusInput = 5;
constexpr std::int32_t kStatusData = 6;
// The fix pass of a DATA value: known before the generator's first pass, so
// conditions and subscripts may read it in any pass.
constexpr std::int32_t kFixedFromStart = 0;
constexpr int kIntBlock = 2;
constexpr int kDoubleBlock = 6;
constexpr std::int32_t kMinInputCapacity = 64;

DataStatement& stmt(StatementContext& ctx) { return ctx.st.comp.data; }
std::int32_t get(StatementContext& ctx, BlockHandle h, std::int64_t i) {
  return intAt(ctx.ws, ctx.st, h, i);
}
void put(StatementContext& ctx, BlockHandle h, std::int64_t i, std::int32_t v) {
  putIntAt(ctx.ws, ctx.st, h, i, v);
}
std::string_view symName(const StatementContext& ctx) {
  return {ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength)};
}
bool failWith(StatementContext& ctx, int error, std::int32_t argument) {
  ctx.messageArgument = argument;
  return fail(ctx, error);
}

// "DATA:" or "INIT:" opens the section.
bool openSection(StatementContext& ctx) {
  if (ctx.parens > 0) return fail(ctx, kErrOpenAtEnd);
  if (ctx.opCount > 0 || ctx.inData || ctx.inInit || ctx.inCalc || ctx.submodel != 0) {
    return fail(ctx, kErrNotAllowed);
  }
  if ((ctx.token == literalToken("DATA ") || ctx.token == literalToken("INIT ")) &&
      !readSectionName(ctx)) {
    return false;
  }
  const bool init = ctx.token == literalToken("INIT:") || ctx.token == literalToken("INIT ");
  (init ? ctx.inInit : ctx.inData) = true;
  stmt(ctx) = DataStatement{};
  return true;
}

// A new name as a target: a new scalar variable.
bool newScalar(StatementContext& ctx, std::int32_t& number) {
  ModelTables& m = ctx.st.model;
  int status = 0;
  if (m.scalarVariableCount + m.vars.attributeVariables >= m.vars.capacity) {
    grwvr3_(ctx.ws, ctx.st, m.vars.capacity, status);
    if (status != 0) return fail(ctx, kErrNoMemory);
  }
  NameStore& s = m.scalarVariableNames;
  add_name_hash_(ctx.ws, ctx.st, s.nameBlock, s.nameCount, s.nameCapacity, symName(ctx),
                 ctx.sym.nameLength, s.hashBlock, s.hashSize, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  m.scalarVariableCount = s.nameCount;
  m.variableCount = m.scalarVariableCount + m.vars.attributeVariables;
  number = s.nameCount;
  return true;
}

// A set as a target: its members come in its columns, one per dimension.
bool addSetTarget(StatementContext& ctx, std::int32_t set) {
  DataStatement& d = stmt(ctx);
  if (ctx.inInit) return fail(ctx, kErrSetInInit);
  if (get(ctx, ctx.st.model.sets.ihsmnmems, set) > 0) return failWith(ctx, kErrSetDefined, set);
  if (!d.targets.empty() && d.owner != set) d.mixedOwners = true;
  d.owner = d.setTarget = set;
  for (std::int32_t k = setDimension(ctx, set); k > 0; --k) d.targets.push_back(0);
  return true;
}

// A target name.
bool addTarget(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symName(ctx), kind, number);
  if (kind == kKindSet) return addSetTarget(ctx, number);
  if (kind == kKindRow) return fail(ctx, kErrRowTarget);
  if (kind == kKindSubmodel) return fail(ctx, kErrSubmodelTarget);
  if (kind == 0 && !newScalar(ctx, number)) return false;
  if (kind != 0 && kind != kKindScalar && kind != kKindAttribute) return fail(ctx, kErrNotAllowed);
  const bool attribute = kind == kKindAttribute;
  const std::int32_t owner = attribute ? get(ctx, ctx.st.model.sets.idownr, number) : 0;
  if (!d.targets.empty() && owner != d.owner) d.mixedOwners = true;
  d.owner = owner;
  d.targets.push_back(attribute ? -number : number);
  return true;
}

// The owner's variables exist: each column gets its first variable and stride.
void prepareColumns(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const SetTables& t = ctx.st.model.sets;
  d.columns.clear();
  for (std::int32_t target : d.targets) {
    if (target == 0) {
      d.columns.push_back({0, 0});  // a member column
      continue;
    }
    if (target > 0) {
      d.columns.push_back({target, 1});
      continue;
    }
    const std::int32_t position = -target - get(ctx, t.lastub, d.owner);
    d.columns.push_back({get(ctx, t.inantr, d.owner) + position,
                         attributesOf(ctx.ws, ctx.st, d.owner)});
  }
}

// A set already built, perhaps without members (a set given no members in
// DATA is built empty): its member count is final.
bool built(StatementContext& ctx, std::int32_t set) {
  return get(ctx, ctx.st.model.sets.setAllocated, set) > 0;
}

// The parent sets of a derived set that have no members yet.
std::vector<std::int32_t> emptyParents(StatementContext& ctx, std::int32_t set) {
  const SetTables& t = ctx.st.model.sets;
  std::vector<std::int32_t> empty;
  for (std::int32_t k = get(ctx, t.dependencyStart, set); k < get(ctx, t.dependencyStart, set + 1);
       ++k) {
    const std::int32_t p = get(ctx, t.dependencyList, k);
    if (get(ctx, t.ihsmnmems, p) == 0 && !built(ctx, p)) empty.push_back(p);
  }
  return empty;
}

// The product of the member counts of a derived set's parents that have members.
std::int64_t filledParentProduct(StatementContext& ctx, std::int32_t set) {
  const SetTables& t = ctx.st.model.sets;
  std::int64_t product = 1;
  for (std::int32_t k = get(ctx, t.dependencyStart, set); k < get(ctx, t.dependencyStart, set + 1);
       ++k) {
    const std::int32_t members = get(ctx, t.ihsmnmems, get(ctx, t.dependencyList, k));
    if (members > 0) product *= members;
  }
  return product;
}

bool allocateOwner(StatementContext& ctx) {
  int status = 0;
  allocset_(ctx.ws, ctx.st, stmt(ctx).owner, status);
  return status == 0 || failWith(ctx, kErrAllocation, stmt(ctx).owner);
}

// "=": the count of values needed, unknown while the owner set has no members.
bool startValues(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const auto targets = static_cast<std::int32_t>(d.targets.size());
  if (d.setTarget != 0) {
    d.required = -1;  // the set's members come with the values
    return true;
  }
  if (d.owner == 0 || d.mixedOwners) {
    d.required = targets;
    if (!d.mixedOwners) prepareColumns(ctx);
    return true;
  }
  // A derived owner whose parents all have members is built now, so that its
  // member count fixes the number of values.
  if (get(ctx, ctx.st.model.sets.ihsmnmems, d.owner) == 0 && emptyParents(ctx, d.owner).empty() &&
      isprim_(ctx.ws, ctx.st, d.owner) != kTrue && !allocateOwner(ctx)) {
    return false;
  }
  const std::int32_t members = get(ctx, ctx.st.model.sets.ihsmnmems, d.owner);
  if (members == 0 && !built(ctx, d.owner)) {
    d.required = -1;
    return true;
  }
  d.required = targets * members;
  if (!allocateOwner(ctx)) return false;
  prepareColumns(ctx);
  return true;
}

// True when the next value falls into a member column of the set target.
bool inMemberColumn(StatementContext& ctx) {
  const DataStatement& d = stmt(ctx);
  if (d.targets.empty()) return false;
  return d.targets[d.values.size() % d.targets.size()] == 0;
}

// More values than targets rule out one value given to every row: the statement
// then needs all it requires, so room for them is made at once instead of by
// repeated doubling (each a copy, and pages touched twice over).
void reserveValues(DataStatement& d) {
  const std::size_t n = d.values.size();
  if (d.required > 0 && n == d.values.capacity() && n >= d.targets.size() &&
      n < static_cast<std::size_t>(d.required)) {
    d.values.reserve(static_cast<std::size_t>(d.required));
  }
}

bool addValue(StatementContext& ctx, std::int32_t kind, double number) {
  DataStatement& d = stmt(ctx);
  if (d.mixedOwners) return fail(ctx, kErrMixedOwners);
  if (kind != kNtFix && inMemberColumn(ctx)) return fail(ctx, kErrMemberMissing);
  if (d.required >= 0 && static_cast<std::int32_t>(d.values.size()) >= d.required) {
    return failWith(ctx, kErrValueCount, d.required);
  }
  reserveValues(d);
  d.addNumber(kind, number);
  d.signCount = 0;
  return true;
}

// A set member given by name, or by a whole number standing for its digits.
bool addMember(StatementContext& ctx, std::string name) {
  DataStatement& d = stmt(ctx);
  if (d.mixedOwners) return fail(ctx, kErrMixedOwners);
  d.addMember(std::move(name));
  d.signCount = 0;
  return true;
}

bool addNumber(StatementContext& ctx) {
  double x = ctx.sym.numValue;
  if (stmt(ctx).signCount % 2 == 1) x = -x;
  if (!inMemberColumn(ctx)) return addValue(ctx, kNtFix, x);
  std::int32_t whole = 0;
  if (doubletoint_(x, whole) == 0 || whole < 1) return fail(ctx, kErrMemberNumber);
  return addMember(ctx, std::to_string(whole));
}

// A name among the values: a member of the set target, else misplaced.
bool addName(StatementContext& ctx) {
  if (!inMemberColumn(ctx)) return fail(ctx, kErrNotAllowed);
  if (nameRunsOn(ctx)) return fail(ctx, kErrSetName);
  return addMember(ctx, std::string(symName(ctx)));
}

// A "," right after "=" or after another "," leaves its value omitted.
bool omittedBefore(StatementContext& ctx) {
  if (ctx.prevState != 28 && ctx.prevState != 32) return true;
  return addValue(ctx, kNtOpt, 0.0);
}

// Appends variable v to the DATA or INIT run-time input list (capacity doubles, at least 64).
bool addRuntimeInput(StatementContext& ctx, std::int32_t v) {
  VariableArrays& vars = ctx.st.model.vars;
  BlockHandle& list = ctx.inData ? vars.dataInputList : vars.startInputList;
  std::int32_t& count = ctx.inData ? vars.dataInputCount : vars.startInputCount;
  const auto& sizes = ctx.st.mem.blockSize;
  const std::int64_t size =
      list >= 1 && static_cast<std::size_t>(list) < sizes.size() ? sizes[list] : 0;
  if (count + 1 > size) {
    std::int64_t n = std::max<std::int64_t>(2 * size, kMinInputCapacity);
    int status = 0;
    setblk_(ctx.ws, ctx.st, kIntBlock, n, list, status);
    if (status != 0) return fail(ctx, kErrNoMemory);
  }
  put(ctx, list, ++count, v);
  return true;
}

// Stores one value into variable v with the DATA or INIT rules.
bool storeValue(StatementContext& ctx, std::int32_t v, const DataValue& x) {
  const VariableArrays& vars = ctx.st.model.vars;
  // Built per use: growing the input list may move the blocks.
  const auto putValue = [&](double x) {
    BlockRef(ctx.ws, ctx.st, vars.value, kDoubleBlock).putDouble(v, x);
  };
  const std::int32_t status = get(ctx, vars.status, v);
  if (x.kind == kNtOpt) return true;
  if (ctx.inData && (status == kStatusInput || status == kStatusData)) {
    return failWith(ctx, kErrFixedTwice, v);
  }
  if (x.kind == kNtRnt) {
    if (!addRuntimeInput(ctx, v)) return false;
    if (ctx.inData) {
      put(ctx, vars.status, v, kStatusInput);
      put(ctx, vars.firstReference, v, kFixedFromStart);
    }
    putValue(ctx.st.core.infinity);
    return true;
  }
  if (ctx.inInit) {
    if (status < kStatusStart) putValue(x.number);
    return true;
  }
  putValue(x.number);
  put(ctx, vars.status, v, kStatusData);
  put(ctx, vars.firstReference, v, kFixedFromStart);
  return true;
}

// The members of the set target, from its columns, row by row.
bool defineSetTarget(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const auto width = static_cast<std::int32_t>(d.targets.size());
  const auto count = static_cast<std::int32_t>(d.values.size());
  if (count % width != 0) {
    ctx.st.err.i = {width, width, count, d.setTarget};
    return failWith(ctx, kErrNotMultiple, width);
  }
  std::vector<const std::string*> names;
  for (std::int32_t v = 0; v < count; ++v) {
    if (d.targets[static_cast<std::size_t>(v % width)] == 0) {
      names.push_back(&d.memberName(d.values[static_cast<std::size_t>(v)]));
    }
  }
  const auto n = static_cast<std::int32_t>(names.size());
  if (isprim_(ctx.ws, ctx.st, d.setTarget) == kTrue) {
    std::unordered_set<std::string_view> seen;
    for (const std::string* name : names) {
      if (seen.insert(*name).second) continue;
      // The message names the member that came twice.
      ctx.st.err.t1.fill(' ');
      std::copy_n(name->begin(), std::min(name->size(), ctx.st.err.t1.size()),
                  ctx.st.err.t1.begin());
      ctx.st.err.i[2] = static_cast<std::int32_t>(std::min<std::size_t>(name->size(), 64));
      return failWith(ctx, kErrDuplicate, d.setTarget);
    }
  }
  BlockHandle block = 0;
  std::int64_t units = std::max<std::int64_t>(std::int64_t{n} * (kNameWidth / 8), 1);
  int status = 0;
  setblk_(ctx.ws, ctx.st, kNameUnitBlock, units, block, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  char* text = reinterpret_cast<char*>(BlockRef(ctx.ws, ctx.st, block, kNameUnitBlock).base());
  for (std::int32_t k = 0; k < n; ++k) {
    char* entry = text + std::int64_t{k} * kNameWidth;
    std::fill(entry, entry + kNameWidth, ' ');
    const std::string& name = *names[static_cast<std::size_t>(k)];
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kNameWidth), entry);
  }
  loadset_(ctx.ws, ctx.st, d.setTarget, block, 1, n, status);
  rlsblk_(ctx.st, block);
  if (status != 0) {
    constexpr int kLoadsetErrors[] = {0, kErrNoMemory, kErrSetDefined, kErrComponents,
                                      kErrNotInParent, kErrAllocation, kErrDuplicate};
    return failWith(ctx, kLoadsetErrors[std::clamp(status, 1, 6)], d.setTarget);
  }
  d.required = count;
  prepareColumns(ctx);
  return true;
}

// "first .. last" as the one value of a primitive set target: the set's
// members are the expanded range.
bool endRange(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const bool single = d.targets.size() == 1 && d.values.size() == 1 && d.setTarget != 0 &&
                      isprim_(ctx.ws, ctx.st, d.setTarget) == kTrue;
  if (!single) return fail(ctx, kErrRange);
  const std::string& first = d.memberName(d.values.front());
  int status = 0;
  iterateset_(ctx.ws, ctx.st, d.setTarget, first.data(), static_cast<std::int32_t>(first.size()),
              d.rangeLast.data(), static_cast<std::int32_t>(d.rangeLast.size()), status);
  if (status == 1) return fail(ctx, kErrRange);
  if (status != 0) return fail(ctx, kErrNoMemory);
  allocset_(ctx.ws, ctx.st, d.setTarget, status);
  if (status != 0) return failWith(ctx, kErrAllocation, d.setTarget);
  d = DataStatement{};
  return true;
}

// Gives an owner set without members the count of members that the values
// imply: a primitive owner directly, a derived owner through its one empty
// primitive parent.
bool defineOwner(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const auto targets = static_cast<std::int32_t>(d.targets.size());
  const auto count = static_cast<std::int32_t>(d.values.size());
  if (count % targets != 0) {
    ctx.st.err.i = {targets, count, d.owner, 0};
    return failWith(ctx, kErrNotMultiple, targets);
  }
  const std::int32_t rows = count / targets;
  int status = 0;
  if (isprim_(ctx.ws, ctx.st, d.owner) == kTrue) {
    gendefprimset_(ctx.ws, ctx.st, d.owner, rows, status);
    if (status != 0) return failWith(ctx, kErrAllocation, d.owner);
  } else {
    // Exactly one empty parent takes the count that makes the product of the
    // parents' sizes equal to the number of rows.
    const std::vector<std::int32_t> empty = emptyParents(ctx, d.owner);
    const std::int64_t product = filledParentProduct(ctx, d.owner);
    if (empty.size() != 1 || rows == 0 || rows % product != 0 ||
        isprim_(ctx.ws, ctx.st, empty.front()) != kTrue) {
      return failWith(ctx, kErrImplicitSet, d.owner);
    }
    gendefprimset_(ctx.ws, ctx.st, empty.front(), static_cast<std::int32_t>(rows / product),
                   status);
    if (status != 0) return failWith(ctx, kErrAllocation, empty.front());
    if (!allocateOwner(ctx)) return false;
  }
  prepareColumns(ctx);
  d.required = count;
  return true;
}

// ";": stores the values, one per row of each column, or one value per column
// given to every row.
bool endDataStatement(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  if (d.linkLoaded) {
    d = DataStatement{};
    return true;
  }
  if (ctx.prevState == 32 && !addValue(ctx, kNtOpt, 0.0)) return false;
  if (d.targets.empty()) return true;
  if (d.mixedOwners && !d.values.empty()) return fail(ctx, kErrMixedOwners);
  if (d.setTarget != 0 && !defineSetTarget(ctx)) return false;
  if (d.required < 0 && !defineOwner(ctx)) return false;
  const auto targets = static_cast<std::int32_t>(d.targets.size());
  const auto count = static_cast<std::int32_t>(d.values.size());
  const std::int32_t rows = d.required / targets;
  const bool broadcast = count == targets && rows > 1;
  if (count != d.required && !broadcast) return failWith(ctx, kErrValueCount, d.required);
  for (std::int32_t c = 0; c < targets; ++c) {
    const DataColumn& col = d.columns[static_cast<std::size_t>(c)];
    if (col.first == 0) continue;  // a member column
    for (std::int32_t r = 0; r < rows; ++r) {
      const DataValue& x = d.values[static_cast<std::size_t>(broadcast ? c : r * targets + c)];
      if (!storeValue(ctx, col.first + r * col.stride, x)) return false;
    }
  }
  d = DataStatement{};
  return true;
}

// "ENDDATA" or "ENDINIT" closes the section and ends the call. The next call
// starts where any statement may stand, a SETS section included.
bool closeSection(StatementContext& ctx) {
  ctx.inData = ctx.inInit = false;
  stmt(ctx) = DataStatement{};
  numins(ctx) = ctx.start;
  ctx.state = kStateStatement;
  endStatement(ctx);
  return false;
}

bool runDataAction(StatementContext& ctx) {
  switch (ctx.state) {
    case 25: return openSection(ctx);
    case 26: return addTarget(ctx);
    case 27: return closeSection(ctx);
    case 28: return startValues(ctx);
    case 30: return addNumber(ctx);
    case 31: return addValue(ctx, kNtRnt, 0.0);
    case 32: return omittedBefore(ctx);
    case 34: return endDataStatement(ctx);
    case 58:
      if (ctx.token == literalToken("-")) ++stmt(ctx).signCount;
      return true;
    case 76: return true;
    case 85: return addName(ctx);
    case 95: return endRange(ctx);
    case 96: return true;
    case 97:
      stmt(ctx).rangeLast = std::string(symName(ctx));
      return true;
    default: return fail(ctx, kErrNotAllowed);
  }
}

}  // namespace

bool isDataState(const StatementContext& ctx) {
  const int s = ctx.state;
  return (s >= 25 && s <= 28) || (s >= 30 && s <= 32) || s == 34 || s == 58 || s == 76 ||
         s == 85 || (s >= 95 && s <= 97);
}

bool actData(StatementContext& ctx) { return runDataAction(ctx); }

}  // namespace zolma
