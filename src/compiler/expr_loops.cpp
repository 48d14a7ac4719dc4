// Expression compiler: set functions and "@FOR(" loops with their index lists
// and conditions, row names, the model head and "END".
//
// A loop compiles to SETUP s, GETNEXT j, LINEMARK, [condition], body, GOTO g,
// POPSET. Jump operands count from their own word: j leads to POPSET, g and the
// condition's IFGOTO lead back to the GETNEXT opcode.
#include <algorithm>
#include <string_view>
#include <vector>

#include "compiler/data_links.h"
#include "compiler/opcodes.h"
#include "compiler/stmt_context.h"
#include "compiler/support.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "core/listing.h"
#include "services/param_table.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrOpenAtEnd = 2;
constexpr int kErrIndexStackFull = 7;
constexpr int kErrTooManyLoops = 8;
constexpr int kErrNotSet = 14;
constexpr int kErrIndexCount = 16;
constexpr int kErrRowName = 18;
constexpr int kErrConditionOpen = 34;
constexpr int kErrForNesting = 40;
constexpr int kErrNoMemory = 41;
constexpr int kErrIndexName = 151;
constexpr int kErrWriteForPlace = 198;
constexpr int kErrWriteForLink = 74;
constexpr std::int32_t kTokOdbc = 269, kTokPointer = 286;

constexpr std::int32_t kTokWhile = 302;
constexpr std::int32_t kTokFor = 38, kTokSum = 39, kTokMax = 40, kTokMin = 41, kTokProd = 42,
                       kTokWriteFor = 43;
constexpr std::int32_t kOpPushInf = 11, kOpNegate = 21, kOpAdd = 31, kOpMul = 33, kOpCmpEq = 36,
                       kOpAnd = 42, kOpMax = 44, kOpMin = 45, kOpDupeTos = 162;
constexpr std::int32_t kTestPlaceholder = -99999;
constexpr std::int32_t kOpIn = 79;

std::string_view symbolName(const StatementContext& ctx) {
  return std::string_view(ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength));
}

LoopLevel& innermost(StatementContext& ctx) {
  return ctx.loops[static_cast<std::size_t>(ctx.loopCount - 1)];
}

std::int32_t& slotOf(StatementContext& ctx, std::int32_t position) {
  return ctx.st.comp.indexSlot[static_cast<std::size_t>(position - 1)];
}

// Pushes an index name on the IndexStack.
bool pushIndex(StatementContext& ctx, std::string_view name, std::int32_t bound) {
  IndexStack& ix = ctx.st.model.indexStack;
  if (ix.count >= kIndexStackSize) return fail(ctx, kErrIndexStackFull);
  char* entry = ix.names.data() + std::size_t{kNameWidth} * static_cast<std::size_t>(ix.count);
  std::fill(entry, entry + kNameWidth, ' ');
  std::copy(name.begin(), name.begin() + std::min<std::size_t>(name.size(), kNameWidth), entry);
  ++ix.count;
  ctx.st.comp.indexBound[static_cast<std::size_t>(ix.count - 1)] = bound;
  slotOf(ctx, ix.count) = 0;
  return true;
}

// Without an index list the loop's indices are named like its set.
bool pushAnonymousIndices(StatementContext& ctx, LoopLevel& lv, std::string_view setName) {
  for (std::int32_t k = 0; k < lv.dimension; ++k) {
    if (!pushIndex(ctx, setName, 0)) return false;
    slotOf(ctx, ctx.st.model.indexStack.count) = ++ctx.slotCounter;
  }
  lv.indicesPushed = true;
  return true;
}

bool ensureIndices(StatementContext& ctx, LoopLevel& lv) {
  if (lv.indicesPushed) return true;
  const std::string_view name =
      storedName(ctx.ws, ctx.st, ctx.st.model.sets.ksname, lv.namedSet);
  return pushAnonymousIndices(ctx, lv, name);
}

// The binding test: PUSHX of the enclosing index, PUSHX of the loop's own,
// CMPEQ, for every bound position, joined by AND.
void emitBindingTest(StatementContext& ctx, const LoopLevel& lv) {
  bool first = true;
  for (std::int32_t k = lv.indexFirst; k < lv.indexFirst + lv.dimension; ++k) {
    const std::int32_t b = ctx.st.comp.indexBound[static_cast<std::size_t>(k - 1)];
    if (b <= 0) continue;
    emitOp(ctx, kOpPushX, slotOf(ctx, b));
    emitOp(ctx, kOpPushX, slotOf(ctx, k));
    emitOp(ctx, kOpCmpEq);
    if (!first) emitOp(ctx, kOpAnd);
    first = false;
  }
}

// The membership test: STOPGEN, PUSHX of the loop's indices, BEGINGEN, IN set.
void emitMembershipTest(StatementContext& ctx, const LoopLevel& lv) {
  emitOp(ctx, kOpStopGen);
  for (std::int32_t k = lv.indexFirst; k < lv.indexFirst + lv.dimension; ++k) {
    emitOp(ctx, kOpPushX, slotOf(ctx, k));
  }
  emitOp(ctx, kOpBeginGen);
  emitOp(ctx, kOpIn, lv.namedSet);
}

void emitTest(StatementContext& ctx, const LoopLevel& lv) {
  if (lv.testMode > 0) emitBindingTest(ctx, lv);
  if (lv.testMode < 0) emitMembershipTest(ctx, lv);
}

// ENDCND, then IFGOTO back to the loop's GETNEXT.
void emitConditionEnd(StatementContext& ctx, const LoopLevel& lv) {
  emitOp(ctx, kOpEndCnd);
  emitOp(ctx, kOpIfGoto, 0);
  const std::int32_t r = numins(ctx);
  if (ctx.error == 0) patchCode(ctx, r, lv.getnextAt - r - 1);
}

bool onlyForsBelow(StatementContext& ctx) {
  for (int k = 0; k < ctx.opCount; ++k) {
    const OperatorEntry& e = ctx.ops[static_cast<std::size_t>(k)];
    const bool forEntry = e.kind == kKindOperator && e.value == kTokFor;
    const bool forCount = k + 1 < ctx.opCount &&
                          ctx.ops[static_cast<std::size_t>(k + 1)].value == kTokFor &&
                          ctx.ops[static_cast<std::size_t>(k + 1)].kind == kKindOperator;
    if (!forEntry && !forCount) return false;
  }
  return true;
}

// The number of indices that the rows of row name `name` carry: the dimensions
// of the sets the open loops named, kept per row name for finding rows later.
bool recordRowDimension(StatementContext& ctx, std::int32_t name) {
  RowArrays& r = ctx.st.model.rows;
  const BlockHandle h = r.nameIndexCounts;
  if (h < 1 || ctx.st.mem.blockSize[static_cast<std::size_t>(h)] < name) {
    std::int32_t capacity = std::max(ctx.st.model.rowNames.nameCapacity, name);
    int status = 0;
    setblk_(ctx.ws, ctx.st, 2, capacity, r.nameIndexCounts, status);
    if (status != 0) return fail(ctx, kErrNoMemory);
  }
  std::vector<std::int32_t> sets;
  for (int k = 0; k < ctx.loopCount; ++k) {
    const LoopLevel& lv = ctx.loops[static_cast<std::size_t>(k)];
    if (!lv.further && lv.token != kTokWhile) sets.push_back(lv.namedSet);
  }
  std::int32_t dimension = 0;
  int status = 0;
  const std::int64_t firstSet = ctx.st.comp.rowIndexSetCount + 1;
  getrowdim_(ctx.ws, ctx.st, static_cast<std::int32_t>(sets.size()), sets.data(), dimension,
             status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  putIntAt(ctx.ws, ctx.st, r.nameIndexCounts, name, dimension);
  std::vector<std::int64_t>& starts = ctx.st.comp.rowFirstSet;
  if (starts.size() < static_cast<std::size_t>(name)) starts.resize(static_cast<std::size_t>(name), 0);
  starts[static_cast<std::size_t>(name - 1)] = dimension > 0 ? firstSet : 0;
  return true;
}

// GOTO back to the level's GETNEXT, whose operand now leads to the POPSET.
bool closeLevel(StatementContext& ctx, const LoopLevel& lv) {
  emitOp(ctx, kOpGoto, 0);
  const std::int32_t g = numins(ctx);
  const std::int32_t p = lv.getnextAt;
  if (ctx.error != 0) return false;
  patchCode(ctx, g, p - (g + 1));
  patchCode(ctx, p, g + 1 - p);
  patchBreaks(ctx, lv, g + 1);
  emitOp(ctx, kOpPopSet);
  if (lv.token == kTokFor) emitOp(ctx, kOpEndFor);
  return ctx.error == 0;
}

}  // namespace

// setfunction := ("@SUM(" | "@MAX(" | "@MIN(" | "@PROD(" | "@FOR(") head ":" body ")"
bool actSetFunction(StatementContext& ctx) {
  const std::int32_t t = ctx.token;
  switch (t) {
    case kTokFor:
      if (!ctx.inCalc && !onlyForsBelow(ctx)) return fail(ctx, kErrForNesting);
      emitOp(ctx, kOpBegFor);
      break;
    case kTokSum: emitOp(ctx, kOpPushZ, 1); break;
    case kTokMax:
      emitOp(ctx, kOpPushInf);
      emitOp(ctx, kOpNegate);
      break;
    case kTokMin: emitOp(ctx, kOpPushInf); break;
    case kTokProd: emitDouble(ctx, 1.0); break;
    case kTokWriteFor:
      if (!ctx.inData && !ctx.inCalc) return fail(ctx, kErrWriteForPlace);
      // A DATA output takes names, or a write list.
      if ((ctx.inData || ctx.inInit) && !dataWriteAllowed(ctx)) return fail(ctx, kErrNotAllowed);
      if (ctx.inCalc && (ctx.linkToken == kTokOdbc || ctx.linkToken == kTokPointer)) {
        return fail(ctx, kErrWriteForLink);
      }
      ++ctx.st.comp.outputNesting;
      ++ctx.parens;
      return pushOperator(ctx, -1, kKindOperator) && pushOperator(ctx, t, kKindOperator);
    default:
      // The transition table sends only set functions here.
      return fail(ctx, kErrNotAllowed);
  }
  ++ctx.parens;
  return ctx.error == 0 && pushOperator(ctx, 1, kKindOperator) &&
         pushOperator(ctx, t, kKindOperator);
}

// head := setname ["(" index {"," index} ")"] ["|" condition]
bool actLoopSet(StatementContext& ctx) {
  std::int32_t kind = 0, set = 0;
  fndnmm_(ctx.ws, ctx.st, symbolName(ctx), kind, set);
  if (kind != 1) return fail(ctx, kErrNotSet);
  if (ctx.loopCount >= kLoopLevels) return fail(ctx, kErrTooManyLoops);
  LoopLevel& lv = ctx.loops[static_cast<std::size_t>(ctx.loopCount++)];
  lv = LoopLevel{};
  lv.token = topOperator(ctx).value;
  lv.set = lv.namedSet = set;
  lv.slotStart = ctx.slotCounter;
  lv.parenStart = ctx.parens;
  lv.dimension = setDimension(ctx, set);
  lv.indexFirst = ctx.st.model.indexStack.count + 1;
  emitOp(ctx, kOpSetup, set);
  emitOp(ctx, kOpGetNext, 0);
  lv.getnextAt = numins(ctx);
  emitLinemark(ctx);
  return ctx.error == 0 && recordSetUse(ctx, set);
}

bool actIndexListOpen(StatementContext& ctx) {
  innermost(ctx).indexList = true;
  return true;
}

bool actIndexName(StatementContext& ctx) {
  LoopLevel& lv = innermost(ctx);
  if (lv.namesRead >= lv.dimension) return fail(ctx, kErrIndexCount);
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symbolName(ctx), kind, number);
  if (kind != 0 && kind != 3) return fail(ctx, kErrIndexName);
  if (!pushIndex(ctx, symbolName(ctx), kind == 3 ? number : 0)) return false;
  if (kind == 3) ++lv.testMode;
  ++lv.namesRead;
  return true;
}

bool actIndexComma(StatementContext& ctx) {
  const LoopLevel& lv = innermost(ctx);
  return lv.namesRead < lv.dimension || fail(ctx, kErrIndexCount);
}

// A loop over a derived set whose index list binds some positions to enclosing
// indices and leaves others free runs over the free positions' primitive sets
// alone: the bound positions reuse the enclosing slots, the first free position
// reuses the loop already opened, each later one opens a further level, and the
// innermost level tests the whole index tuple's membership in the derived set.
bool loopOverUnboundPositions(StatementContext& ctx, LoopLevel& lv) {
  const SetTables& t = ctx.st.model.sets;
  const std::int32_t first = intAt(ctx.ws, ctx.st, t.lxstub, lv.namedSet);
  const std::int32_t setupAt = lv.getnextAt - 2;  // SETUP's operand
  const std::int32_t u = lv.dimension - lv.testMode;
  const LoopLevel head = lv;
  bool opened = false;
  for (std::int32_t k = head.indexFirst; k < head.indexFirst + head.dimension; ++k) {
    const std::int32_t b = ctx.st.comp.indexBound[static_cast<std::size_t>(k - 1)];
    if (b > 0) {
      slotOf(ctx, k) = slotOf(ctx, b);
      continue;
    }
    slotOf(ctx, k) = ++ctx.slotCounter;
    const std::int32_t primitive = intAt(ctx.ws, ctx.st, t.ndxstb, first + (k - head.indexFirst));
    if (!opened) {
      innermost(ctx).set = primitive;
      patchCode(ctx, setupAt, primitive);
      opened = true;
      continue;
    }
    if (ctx.loopCount > kLoopLevels) return fail(ctx, kErrTooManyLoops);
    innermost(ctx).headOpen = false;  // the head goes on in the innermost level
    if (head.token == kTokFor) emitOp(ctx, kOpBegFor);  // BEGFOR precedes its SETUP
    emitOp(ctx, kOpSetup, primitive);
    emitOp(ctx, kOpGetNext, 9999);
    LoopLevel& further = ctx.loops[static_cast<std::size_t>(ctx.loopCount++)];
    further = head;
    further.set = primitive;
    further.further = true;
    further.getnextAt = numins(ctx);
  }
  for (int k = ctx.loopCount - static_cast<int>(u); k < ctx.loopCount; ++k) {
    ctx.loops[static_cast<std::size_t>(k)].unbound = u;
    ctx.loops[static_cast<std::size_t>(k)].testMode = 0;
  }
  innermost(ctx).testMode = -1;
  return ctx.error == 0;
}

// ")" of the index list: every index gets its slot.
bool actIndexListClose(StatementContext& ctx) {
  LoopLevel& lv = innermost(ctx);
  if (lv.namesRead < lv.dimension) return fail(ctx, kErrIndexCount);
  lv.indicesPushed = true;
  if (ctx.st.params.intValues[param::LOOPOP] == 0) {
    for (std::int32_t k = lv.indexFirst; k < lv.indexFirst + lv.dimension; ++k) slotOf(ctx, k) = k;
    ctx.slotCounter = lv.indexFirst + lv.dimension - 1;
    return true;
  }
  if (lv.testMode > 0 && lv.testMode < lv.dimension) return loopOverUnboundPositions(ctx, lv);
  for (std::int32_t k = lv.indexFirst; k < lv.indexFirst + lv.dimension; ++k) {
    slotOf(ctx, k) = ++ctx.slotCounter;
  }
  return true;
}

// "|" opens the loop's condition.
bool actCondition(StatementContext& ctx) {
  LoopLevel& lv = innermost(ctx);
  if (!ensureIndices(ctx, lv)) return false;
  emitOp(ctx, kOpBegCnd);
  lv.getnextAt = -lv.getnextAt;
  if (lv.testMode != 0) {
    emitTest(ctx, lv);
    emitOp(ctx, kOpDupeTos);
    emitOp(ctx, kOpIfGoto, kTestPlaceholder);
    lv.testAt = numins(ctx);
  }
  return ctx.error == 0;
}

// ":" ends a loop head; the body follows.
bool actColonOfLoop(StatementContext& ctx) {
  if (ctx.loopCount == 0 || !innermost(ctx).headOpen) return fail(ctx, kErrNotAllowed);
  LoopLevel& lv = innermost(ctx);
  if (!ensureIndices(ctx, lv)) return false;
  flushOperators(ctx);
  if (ctx.opCount < 2 || topOperator(ctx).value != lv.token) return fail(ctx, kErrNotAllowed);
  const bool condition = lv.getnextAt < 0;
  lv.getnextAt = condition ? -lv.getnextAt : lv.getnextAt;
  if (condition && lv.testMode != 0) {
    emitOp(ctx, kOpAnd);
    if (ctx.error == 0) patchCode(ctx, lv.testAt, numins(ctx) - lv.testAt + 1);
    emitConditionEnd(ctx, lv);
  } else if (condition) {
    emitConditionEnd(ctx, lv);
  } else if (lv.testMode != 0) {
    emitOp(ctx, kOpBegCnd);
    emitTest(ctx, lv);
    emitConditionEnd(ctx, lv);
  }
  lv.headOpen = false;
  if (lv.token == kTokFor) {
    ctx.compound = false;
    ctx.begun = false;
  }
  return ctx.error == 0;
}

// ")" of a set function or "@FOR(": accumulate, jump back, POPSET.
bool closeLoop(StatementContext& ctx) {
  LoopLevel& lv = innermost(ctx);
  if (lv.getnextAt < 0) return fail(ctx, kErrConditionOpen);
  if (lv.headOpen) return fail(ctx, kErrNotAllowed);
  if (lv.token == kTokFor) {
    const char next = peekChar(ctx);
    if (next != ')' && next != ';') return fail(ctx, kErrNotAllowed);
    if (!closeRow(ctx)) return false;
    ctx.rowType = kNoRowType;
  }
  if (lv.token == kTokSum) emitOp(ctx, kOpAdd);
  if (lv.token == kTokMax) emitOp(ctx, kOpMax);
  if (lv.token == kTokMin) emitOp(ctx, kOpMin);
  if (lv.token == kTokProd) emitOp(ctx, kOpMul);
  if (lv.token == kTokWriteFor) emitOp(ctx, kOpWriteFor, -topOperator(ctx, 1).value);
  const std::int32_t token = lv.token;
  const LoopLevel outer = ctx.loops[static_cast<std::size_t>(
      ctx.loopCount - std::max<std::int32_t>(lv.unbound, 1))];
  for (int n = std::max<std::int32_t>(lv.unbound, 1); n > 0; --n) {
    if (!closeLevel(ctx, innermost(ctx))) return false;
    --ctx.loopCount;
  }
  ctx.slotCounter = outer.slotStart;
  ctx.st.model.indexStack.count = outer.indexFirst - 1;
  if (token == kTokSum || token == kTokProd) emitOp(ctx, kOpNopParen, kTokParen);
  if (token == kTokMax || token == kTokMin) emitOp(ctx, kOpNopParen, 69);
  ctx.opCount -= 2;
  return ctx.error == 0;
}

// rowname := "[" name "]", right after the statement's BEGROW.
bool actRowOpen(StatementContext& ctx) {
  if (ctx.lastOp != kOpBegRow) return fail(ctx, kErrRowName);
  std::int32_t& n = numins(ctx);
  if (n - 1 > ctx.start && codeAt(ctx, n - 1) == kOpLinemark) n -= 2;
  return true;
}

bool actRowName(StatementContext& ctx) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symbolName(ctx), kind, number);
  if (kind != 0) return fail(ctx, kErrNotAllowed);
  NameStore& s = ctx.st.model.rowNames;
  int status = 0;
  const std::string_view name = symbolName(ctx);
  add_name_hash_(ctx.ws, ctx.st, s.nameBlock, s.nameCount, s.nameCapacity, name,
                 static_cast<std::int32_t>(name.size()), s.hashBlock, s.hashSize, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  if (!recordRowDimension(ctx, s.nameCount)) return false;
  emitOp(ctx, kOpRowName, s.nameCount);
  return ctx.error == 0;
}

bool actRowClose(StatementContext& ctx) {
  emitLinemark(ctx);
  return ctx.error == 0;
}

// modelhead := "MODEL" [name] ":"
bool actModelHead(StatementContext& ctx) {
  if (ctx.state == 128) {
    int status = 0;
    savet_(ctx.ws, ctx.st, symbolName(ctx), status);
  } else if (ctx.state == 129) {
    endStatement(ctx);
    return false;
  }
  return true;
}

}  // namespace zolma
