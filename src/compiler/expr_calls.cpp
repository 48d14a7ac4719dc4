// Expression compiler: function calls with their argument counts, parentheses,
// subscript lists and "@SIZE(".
#include <algorithm>
#include <array>
#include <string_view>

#include "compiler/data_links.h"
#include "compiler/expr_tables.h"
#include "compiler/opcodes.h"
#include "compiler/stmt_context.h"
#include "compiler/token_attrs.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/sets_access.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrSecondRelation = 12;
constexpr int kErrArgCount = 13;
constexpr int kErrNotSet = 14;
constexpr int kErrNoParen = 197;
constexpr int kErrCommandForm = 245;
constexpr int kErrSoluCount = 276;
constexpr std::int32_t kOpSmps = 165;
constexpr std::int32_t kOpGenScen = 166;

constexpr std::int32_t kOpSize = 161;
constexpr std::int32_t kStateAfterClose = 18;
constexpr std::int32_t kTokIn = 73;
constexpr std::int32_t kTokDual = 79;
constexpr std::int32_t kTokWarn = 265;
constexpr std::int32_t kTokWrite = 89;
constexpr std::int32_t kTokSetFirst = 38;  // "@FOR(" .. "@WRITEFOR("
constexpr std::int32_t kTokSetLast = 43;
// Tokens that raise the output nesting count: "@WRITE(", "@STOP(", "@OKBOX(", "@PAUSE(".
constexpr std::int32_t kOutputTokens[] = {89, 96, 97, 98};
// Declaration functions ("@GIN(" .. "@SPDISTSMST(", "@SPCHANCE(", "@BLOCKROW(").
constexpr std::int32_t kFirstDeclaration = 213;
constexpr std::int32_t kLastDeclaration = 260;

bool hasArgCountWord(std::int32_t op) {
  return std::find(std::begin(kArgCountOpcodes), std::end(kArgCountOpcodes), op) !=
         std::end(kArgCountOpcodes);
}

bool isOutputToken(std::int32_t t) {
  return std::find(std::begin(kOutputTokens), std::end(kOutputTokens), t) !=
         std::end(kOutputTokens);
}

bool isDeclaration(std::int32_t t) {
  return (t >= kFirstDeclaration && t <= kLastDeclaration) || t == 312 || t == 317;
}

bool afterOpening(std::int32_t state) {
  return std::find(std::begin(NOARGSTATES), std::end(NOARGSTATES), state) !=
         std::end(NOARGSTATES);
}

// ")" of a subscripted set, attribute or row.
bool closeSubscripts(StatementContext& ctx) {
  const OperatorEntry e = topOperator(ctx);
  if (topOperator(ctx, 1).value != 1 || afterOpening(ctx.prevState)) {
    return fail(ctx, kErrArgCount);
  }
  ctx.opCount -= 2;
  emitOp(ctx, kOpEndSubscr);
  if (e.kind == kKindAttribute) {
    const SetTables& t = ctx.st.model.sets;
    const std::int32_t owner = intAt(ctx.ws, ctx.st, t.idownr, e.value);
    emitOp(ctx, kOpPushS, e.value - intAt(ctx.ws, ctx.st, t.lastub, owner) + 1);
    emit(ctx, owner);
  } else if (e.kind == kKindSet) {
    emitOp(ctx, kOpPushSetN, e.value);
    ctx.threadSafe = 0;
  } else {
    emitOp(ctx, kOpPushSR, e.value);
  }
  return ctx.error == 0;
}

// The counts that some functions check at their ")".
bool checkCountRules(StatementContext& ctx, std::int32_t t, std::int32_t n) {
  const bool needsOne = t == literalToken("@SMAX(") || t == literalToken("@SMIN(") ||
                        t == literalToken("@USER(") || t == literalToken("@MULTINV(");
  if (needsOne && n < 1) return fail(ctx, kErrNotAllowed);
  if (t == literalToken("@SET(") && (n < 1 || n > 2)) return fail(ctx, kErrCommandForm);
  if (t == literalToken("@DIVERT(") && n > 2) return fail(ctx, kErrCommandForm);
  if (t == literalToken("@APISET(") && (n < 1 || n > 3)) return fail(ctx, kErrCommandForm);
  if (t == literalToken("@SOLU(") && n > 3) return fail(ctx, kErrSoluCount);
  return true;
}

// The opcode that closes function t. "@SMPS(" writes MPS, not MPI, and
// "@GENSCENE(" has an instruction of its own.
std::int32_t closingOpcode(std::int32_t t) {
  if (t == literalToken("@SMPS(")) return kOpSmps;
  if (t == literalToken("@GENSCENE(")) return kOpGenScen;
  return tokenOpcode(t);
}

bool isLink(std::int32_t t) {
  return t == literalToken("@OLE(") || t == literalToken("@ODBC(") || t == literalToken("@TEXT(") ||
         t == literalToken("@POINTER(");
}

// ")" of a function call.
bool closeFunction(StatementContext& ctx) {
  const std::int32_t t = topOperator(ctx).value;
  if (isDeclaration(t)) return closeDeclaration(ctx);
  if (isLink(t) && ctx.inCalc) return closeCalcLink(ctx);
  const std::int32_t n = callArgumentCount(ctx);
  if (n < 0) return fail(ctx, kErrArgCount);
  if (t == literalToken("@BREAK(")) {
    ctx.opCount -= 2;
    return emitBreak(ctx);
  }
  if (!checkCountRules(ctx, t, n)) return false;
  if (t == kTokWarn) {
    // A declaration: the statement holds no relation and closes as one.
    if (ctx.rowType != kNoRowType) return fail(ctx, kErrSecondRelation);
    ctx.rowType = kRowDeclaration;
  }
  ctx.opCount -= 2;
  if (t == kTokParen) {
    emitOp(ctx, kOpNopParen, kTokParen);
    return ctx.error == 0;
  }
  // The output nesting count stays raised until the statement ends.
  const std::int32_t op = closingOpcode(t);
  const OperandLayout layout = operandLayout(op);
  // Only instructions whose operands this call can fill are emitted: a bare
  // opcode, or an opcode whose one operand is the argument count.
  const bool countWord = hasArgCountWord(op) || tokenArgCount(t) == kVariableArgs;
  if (op == kNoOpcode || (layout != OperandLayout::kNone && !(layout == OperandLayout::kInteger &&
                                                              hasArgCountWord(op)))) {
    return fail(ctx, kErrNotAllowed);
  }
  if ((t >= kFirstDateToken && t <= kLastDateToken) || t == kTokIn) emitOp(ctx, kOpBeginGen);
  if (layout == OperandLayout::kInteger) {
    emitOp(ctx, op, n);
  } else {
    emitOp(ctx, op);
  }
  const bool modelPart = !ctx.inCalc && !ctx.inData;
  if ((t >= kFirstSpStatToken && t <= kLastSpStatToken) || t == kTokDual ||
      (modelPart && !countWord && t != kTokIn)) {
    emitOp(ctx, kOpNopParen, t);
    ctx.lastOp = op;
  }
  return ctx.error == 0;
}

}  // namespace

// The number of arguments of the opening on top, from its count entry below; -1
// when the count does not fit.
std::int32_t callArgumentCount(StatementContext& ctx) {
  const std::int32_t c = topOperator(ctx, 1).value;
  const bool empty = afterOpening(ctx.prevState);
  if (c < 0) return empty && c == -1 ? 0 : -c;
  if (empty) return c == 0 ? 0 : -1;  // a fixed count of 1 or more needs an argument
  return c == 1 ? std::int32_t{tokenArgCount(topOperator(ctx).value)} : -1;
}

// function := FA "(" [argument {"," argument}] ")"
bool actFunction(StatementContext& ctx) {
  // A DATA output takes names, or a write list.
  if ((ctx.inData || ctx.inInit) && ctx.token == kTokWrite && !dataWriteAllowed(ctx)) {
    return fail(ctx, kErrNotAllowed);
  }
  if ((ctx.inData || ctx.inInit) && ctx.prevState == 68 && ctx.token != kTokWrite) {
    return fail(ctx, kErrNotAllowed);
  }
  if (isOutputToken(ctx.token)) ++ctx.st.comp.outputNesting;
  // A date function is computed by the model generator as a constant part: its
  // arguments run between STOPGEN here and the BEGINGEN its ")" emits, which
  // the generator's interpreters pair up.
  if (ctx.token >= kFirstDateToken && ctx.token <= kLastDateToken) emitOp(ctx, kOpStopGen);
  ++ctx.parens;
  return pushOperator(ctx, tokenArgCount(ctx.token), kKindOperator) &&
         pushOperator(ctx, ctx.token, kKindOperator);
}

// warn := "@WARN(" text "," condition ")". The message text is read raw, up to
// the ",".
bool actWarn(StatementContext& ctx) {
  if (!actFunction(ctx)) return false;
  std::array<char, kTextWidth> text{};
  int length = 0;
  getmst_(ctx.ws, ctx.st, text, length);
  if (length < 1) return fail(ctx, kErrNotAllowed);
  emitTextWords(ctx, text.data(), length);
  return ctx.error == 0;
}

// "," between arguments or subscripts, or between the targets of a CALC
// statement.
bool actComma(StatementContext& ctx) {
  flushOperators(ctx);
  const bool statementLevel =
      ctx.opCount == 0 || (topOperator(ctx).value == 38 || isCalcConstruct(topOperator(ctx).value));
  if (ctx.inCalc && ctx.rowType == kNoRowType && statementLevel && ctx.error == 0) {
    ++ctx.targets;
    return true;
  }
  if (ctx.opCount < 2 || ctx.error != 0) return fail(ctx, kErrNotAllowed);
  std::int32_t& c = topOperator(ctx, 1).value;
  if (c >= 0 && c - 1 < 1) return fail(ctx, kErrArgCount);
  --c;
  return true;
}

// subscripts := name "(" index {"," index} ")"
bool actSubscriptOpen(StatementContext& ctx) {
  if (!ctx.subscriptPending) return fail(ctx, kErrNotAllowed);
  ctx.subscriptPending = false;
  ++ctx.parens;
  emitOp(ctx, kOpBegSubscr);
  return ctx.error == 0;
}

// ")" closes a parenthesis, a function, a subscript list or a set loop.
bool actClose(StatementContext& ctx) {
  if (--ctx.parens < 0) return fail(ctx, kErrNoParen);
  flushOperators(ctx);
  if (ctx.error != 0) return false;
  if (ctx.opCount < 2) return fail(ctx, kErrNotAllowed);
  const OperatorEntry e = topOperator(ctx);
  if (e.kind >= kKindSet && e.kind <= kKindRow) return closeSubscripts(ctx);
  if (e.value >= kTokSetFirst && e.value <= kTokSetLast) return closeLoop(ctx);
  if (isCalcConstruct(e.value)) return closeCalcConstruct(ctx);
  if (isSetCall(e.value)) return closeSetCall(ctx);
  return closeFunction(ctx);
}

// size := "@SIZE(" setname ")". The action reads the name and the ")" itself and
// goes on in the state after a ")".
bool actSize(StatementContext& ctx) {
  static constexpr std::int32_t kName[] = {kTokName};
  static constexpr std::int32_t kClose[] = {30};
  getsym_(ctx.ws, ctx.st, statementTokens(), kName, kTokEnd, ctx.sym);
  if (ctx.sym.status > 0) return fail(ctx, ctx.sym.status + 35);
  if (ctx.sym.match != 1) return caretAtToken(ctx, ctx.sym), fail(ctx, kErrNotAllowed);
  std::int32_t kind = 0, set = 0;
  fndnmm_(ctx.ws, ctx.st, std::string_view(ctx.sym.name.data(), ctx.sym.nameLength), kind, set);
  if (kind != 1) return fail(ctx, kErrNotSet);
  if (set > ctx.st.model.setCount) return fail(ctx, kErrNotAllowed);
  getsym_(ctx.ws, ctx.st, statementTokens(), kClose, kTokEnd, ctx.sym);
  if (ctx.sym.status > 0) return fail(ctx, ctx.sym.status + 35);
  if (ctx.sym.match != 1) return caretAtToken(ctx, ctx.sym), fail(ctx, kErrNotAllowed);
  emitOp(ctx, kOpSize, set);
  ctx.state = kStateAfterClose;
  return ctx.error == 0;
}

}  // namespace zolma
