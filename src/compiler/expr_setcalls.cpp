// Expression compiler: the set calls "@IN(", "@INSERT(" and "@INDEX(".
//
// Each keeps three OperatorStack entries: the set number (0 for an "@INDEX(" of
// a member alone), the index values still expected, and the token. "@IN(" and
// "@INDEX(" evaluate their index values as a constant part (STOPGEN .. BEGINGEN).
#include <string_view>

#include "compiler/opcodes.h"
#include "compiler/stmt_context.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/queries.h"
#include "core/sets_access.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrIndexUse = 9;
constexpr int kErrArgCount = 13;
constexpr int kErrInSet = 42;

constexpr std::int32_t kTokIn = 73;
constexpr std::int32_t kTokIndex = 272;
constexpr std::int32_t kTokInsert = 316;
constexpr std::int32_t kOpIn = 79;
constexpr std::int32_t kOpIndex = 95;
constexpr std::int32_t kOpInsert = 255;

// The states of "@INDEX(": its opening, the first argument, "," and a member
// name or quoted member after a set name.
constexpr std::int32_t kStateIndexOpen = 80;
constexpr std::int32_t kStateIndexFirst = 81;
constexpr std::int32_t kStateIndexComma = 82;
constexpr std::int32_t kStateIndexMember = 83;
constexpr std::int32_t kStateIndexText = 118;

std::int32_t& callSet(StatementContext& ctx) { return topOperator(ctx, 2).value; }
std::int32_t& callExpected(StatementContext& ctx) { return topOperator(ctx, 1).value; }

bool pushSetCall(StatementContext& ctx, std::int32_t set, std::int32_t expected) {
  ++ctx.parens;
  return pushOperator(ctx, set, kKindOperator) && pushOperator(ctx, expected, kKindOperator) &&
         pushOperator(ctx, ctx.token, kKindOperator);
}

// The name or quoted text just read.
std::string_view symbolText(const StatementContext& ctx) {
  if (ctx.token == kTokQuotedText) {
    return std::string_view(ctx.sym.item.data(), static_cast<std::size_t>(ctx.sym.itemLength));
  }
  return std::string_view(ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength));
}

// The primitive set of position k of set s.
std::int32_t primitiveOf(StatementContext& ctx, std::int32_t s, std::int32_t k) {
  const SetTables& t = ctx.st.model.sets;
  const std::int32_t first = intAt(ctx.ws, ctx.st, t.lxstub, s);
  if (intAt(ctx.ws, ctx.st, t.lxstub, s + 1) == first) return s;
  return intAt(ctx.ws, ctx.st, t.ndxstb, first + k - 1);
}

// "@INDEX(" member: its position in the primitive set that holds it, or its
// text when none does.
bool indexMemberAlone(StatementContext& ctx) {
  if (peekChar(ctx) != ')') return fail(ctx, kErrIndexUse);
  const std::string_view text = symbolText(ctx);
  std::int32_t set = 0, position = 0;
  psendx_(ctx.ws, ctx.st, text, set, position);
  if (position > 0) {
    emitDouble(ctx, position);
  } else {
    emitTextWords(ctx, text.data(), static_cast<int>(text.size()));
  }
  return ctx.error == 0;
}

// "@INDEX(" set "," member: the member must belong to the set's next position.
bool indexMemberOfSet(StatementContext& ctx) {
  const char next = peekChar(ctx);
  if (next != ')' && next != ',') return fail(ctx, kErrIndexUse);
  std::int32_t& expected = callExpected(ctx);
  const std::int32_t s = callSet(ctx);
  const std::int32_t k = setDimension(ctx, s) - expected + 1;
  std::int32_t primitive = primitiveOf(ctx, s, k), position = 0;
  psendx_(ctx.ws, ctx.st, symbolText(ctx), primitive, position);
  if (position < 1) return fail(ctx, kErrIndexUse);
  --expected;
  emitDouble(ctx, position);
  return ctx.error == 0;
}

bool indexFirstArgument(StatementContext& ctx) {
  if (ctx.token == kTokName) {
    std::int32_t kind = 0, set = 0;
    fndnmm_(ctx.ws, ctx.st, symbolText(ctx), kind, set);
    if (kind == 1) {
      callSet(ctx) = set;
      callExpected(ctx) = setDimension(ctx, set);
      return true;
    }
  }
  return indexMemberAlone(ctx);
}

// The position of a member name in the only primitive set that holds it; 0 when
// none or more than one holds it at different positions. With `any`, -1 when
// some primitive set holds it at all (0 when none).
std::int32_t uniqueMemberPosition(StatementContext& ctx, std::string_view name, bool any = false) {
  const SetTables& t = ctx.st.model.sets;
  std::int32_t found = 0;
  for (std::int32_t s = 1; s <= ctx.st.model.setCount; ++s) {
    if (intAt(ctx.ws, ctx.st, t.lxstub, s + 1) != intAt(ctx.ws, ctx.st, t.lxstub, s)) continue;
    std::int32_t set = s, position = 0;
    psendx_(ctx.ws, ctx.st, name, set, position);
    if (position < 1) continue;
    if (any) return -1;
    if (found > 0 && found != position) return 0;
    found = position;
  }
  return found;
}

}  // namespace

// The primitive set of subscript k of the rows of row name r, 0 when its rows
// are not compiled yet.
std::int32_t rowIndexSet(StatementContext& ctx, std::int32_t r, std::int32_t k) {
  const CompilerState& c = ctx.st.comp;
  if (r < 1 || static_cast<std::size_t>(r) > c.rowFirstSet.size()) return 0;
  const std::int64_t first = c.rowFirstSet[static_cast<std::size_t>(r - 1)];
  if (first < 1 || first + k - 1 > c.rowIndexSetCount) return 0;
  return intAt(ctx.ws, ctx.st, c.rowIndexSets, first + k - 1);
}

// A name no table holds, standing alone as a subscript of a set, attribute or
// row, or as an index value of "@IN(" or "@INSERT(": a member name written as
// the reports write it (`V( B)`, `@IN( T, C)`). Its position in the primitive
// set of that index position; 0 when it is no member there, or -1 when it is a
// subscript that names a member of some other primitive set (`U( A, WOOD)`
// with A a product): such a name is no new variable but a wrong subscript. A
// row name whose rows are compiled later has no index sets yet: there the name
// must be a member of one primitive set alone.
std::int32_t memberArgumentPosition(StatementContext& ctx, std::string_view name) {
  if (ctx.opCount < 2) return 0;
  const char next = peekChar(ctx);
  if (next != ',' && next != ')') return 0;
  const OperatorEntry& e = topOperator(ctx);
  std::int32_t set = 0, k = 0, primitive = 0;
  const bool subscript = e.kind == kKindSet || e.kind == kKindAttribute || e.kind == kKindRow;
  if (e.kind == kKindOperator && (e.value == kTokIn || e.value == kTokInsert) &&
      ctx.opCount >= 3) {
    set = callSet(ctx);
    k = setDimension(ctx, set) - callExpected(ctx) + 1;
  } else if (e.kind == kKindSet || e.kind == kKindAttribute) {
    set = e.value;
    if (e.kind == kKindAttribute) set = intAt(ctx.ws, ctx.st, ctx.st.model.sets.idownr, e.value);
    k = setDimension(ctx, set) - topOperator(ctx, 1).value + 1;
  } else if (e.kind == kKindRow) {
    const BlockHandle counts = ctx.st.model.rows.nameIndexCounts;
    const std::int32_t dim = counts >= 1 && ctx.st.mem.blockSize[static_cast<std::size_t>(counts)] >= e.value
                                 ? intAt(ctx.ws, ctx.st, counts, e.value)
                                 : 0;
    k = dim - topOperator(ctx, 1).value + 1;
    primitive = k >= 1 && k <= dim ? rowIndexSet(ctx, e.value, k) : 0;
    if (primitive < 1) return uniqueMemberPosition(ctx, name);
  } else {
    return 0;
  }
  if (primitive < 1) {
    if (set < 1 || k < 1 || k > setDimension(ctx, set)) return 0;
    primitive = primitiveOf(ctx, set, k);
  }
  std::int32_t position = 0;
  psendx_(ctx.ws, ctx.st, name, primitive, position);
  if (position < 1 && subscript && uniqueMemberPosition(ctx, name, true) != 0) return -1;
  return position;
}

bool isSetCall(std::int32_t token) {
  return token == kTokIn || token == kTokInsert || token == kTokIndex;
}

// in := ("@IN(" | "@INSERT(") setname {"," index} ")". The action reads the set
// name; the set's dimension of index values follow.
bool actInOpen(StatementContext& ctx) {
  static constexpr std::int32_t kName[] = {kTokName};
  Symbol name;
  getsym_(ctx.ws, ctx.st, statementTokens(), kName, kTokEnd, name);
  if (name.status > 0) return fail(ctx, name.status + 35);
  if (name.match != 1) return caretAtToken(ctx, name), fail(ctx, kErrInSet);
  std::int32_t kind = 0, set = 0;
  fndnmm_(ctx.ws, ctx.st, std::string_view(name.name.data(), name.nameLength), kind, set);
  if (kind != 1) return fail(ctx, kErrInSet);
  if (ctx.token == kTokIn) emitOp(ctx, kOpStopGen);
  return ctx.error == 0 && pushSetCall(ctx, set, setDimension(ctx, set) + 1);
}

// index := "@INDEX(" (member | setname "," member {"," member}) ")"
bool actIndexState(StatementContext& ctx) {
  switch (ctx.state) {
    case kStateIndexOpen:
      emitOp(ctx, kOpStopGen);
      return ctx.error == 0 && pushSetCall(ctx, 0, 0);
    case kStateIndexFirst: return indexFirstArgument(ctx);
    case kStateIndexComma:
      return callExpected(ctx) > 0 || fail(ctx, kErrIndexUse);
    case kStateIndexMember:
    case kStateIndexText: return indexMemberOfSet(ctx);
    default: return true;
  }
}

bool closeSetCall(StatementContext& ctx) {
  const std::int32_t t = topOperator(ctx).value;
  const std::int32_t set = callSet(ctx);
  const std::int32_t expected = callExpected(ctx);
  if (t == kTokIndex && expected > 0) return fail(ctx, kErrIndexUse);
  if (t != kTokIndex && expected != 1) return fail(ctx, kErrArgCount);
  if (ctx.opCount < 3) return fail(ctx, kErrNotAllowed);
  ctx.opCount -= 3;
  if (t != kTokInsert) emitOp(ctx, kOpBeginGen);
  emitOp(ctx, t == kTokIn ? kOpIn : t == kTokIndex ? kOpIndex : kOpInsert, set);
  if (t == kTokIndex && !ctx.inCalc && !ctx.inData) emitOp(ctx, kOpNopParen, t);
  return ctx.error == 0;
}

}  // namespace zolma
