// Expression compiler: operands, operators by priority, relations, objectives and
// the end of a row statement, compiled into postfix CodeStream code.
#include <algorithm>
#include <initializer_list>
#include <cstring>
#include <string_view>

#include "compiler/data_links.h"
#include "compiler/expr_tables.h"
#include "compiler/reader.h"
#include "compiler/tokenizer.h"
#include "compiler/opcodes.h"
#include "compiler/stmt_context.h"
#include "compiler/sets_section.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/queries.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "services/param_table.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrNoRelation = 5;
constexpr int kErrNoLoop = 11;
constexpr int kErrSecondRelation = 12;
constexpr int kErrIndexCount = 16;
constexpr int kErrRowName = 18;
constexpr int kErrRelationInOutput = 199;
constexpr int kErrRelationInCalc = 215;
constexpr int kErrSubmodel = 237;
constexpr int kErrProcedure = 350;
constexpr int kErrNoMemory = 41;
constexpr int kErrCommandForm = 245;

constexpr std::int32_t kUnaryMinus = 3;
constexpr std::int32_t kTokFor = 38;
constexpr std::int32_t kTokSpDistTable = 258;
constexpr std::int32_t kTokIntegral = 333;
constexpr std::int32_t kTokIfc = 94;
constexpr std::int32_t kTokWhile = 302;
constexpr int kStateBody = 14;  // after the ":" of a loop, @WHILE or @IFC
constexpr std::int32_t kOpPshAtRef = 155;
constexpr std::int32_t kOpRowVec = 160;
constexpr std::int32_t kOpPushSubm = 167;
constexpr std::int32_t kOpPshStRef = 156;
constexpr std::int32_t kTokChart = 311;
constexpr std::int32_t kTokFirstChartFunction = 318;  // "@CHARTBAR(" .. "@CHARTPSURFACE("
constexpr std::int32_t kTokFirstProcedureChart = 330;  // "@CHARTPCURVE(" .. "@CHARTPSURFACE("
constexpr std::int32_t kTokLastChart = 332;
constexpr std::int32_t kOpExecProc = 254;
constexpr std::int32_t kOpProcPtr = 140;
constexpr std::int32_t kNotValue = 4;
constexpr std::int32_t kOpSub = 32;

// Statement-ending opcodes: a row is not closed again after one of them.
constexpr std::int32_t kEndingOpcodes[] = {-2, 8, 0, 17, 154, 141, 142, 143, 159,
                                           129, 130, 105, 253, 254, 255};

// The instructions that may end a CALC command statement.
constexpr std::int32_t kCommandEnds[] = {100, 106, 153, 151, 152, 165, 101, 169, 104, -60,
                                         150, 168, 164, 163, 166};
constexpr std::int32_t kFirstChartOpcode = 256;
constexpr std::int32_t kLastChartOpcode = 270;

bool isCommandEnd(std::int32_t op) {
  return (op >= kFirstChartOpcode && op <= kLastChartOpcode) ||
         std::find(std::begin(kCommandEnds), std::end(kCommandEnds), op) != std::end(kCommandEnds);
}

std::int32_t priority(const EnvState& st, std::int32_t v) {
  return v == kUnaryMinus ? st.comp.unaryPriority : NPRYT[static_cast<std::size_t>(v - 3)];
}

std::int32_t operatorOpcode(std::int32_t v) { return v < 5 ? v + 18 : v + 26; }

std::string_view symbolName(const StatementContext& ctx) {
  return std::string_view(ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength));
}

// Implicit subscripts: BEGSUBSCR, PUSHX of the innermost `dim` indices, ENDSUBSCR.
void emitImplicitSubscripts(StatementContext& ctx, std::int32_t dim) {
  emitOp(ctx, kOpBegSubscr);
  const std::int32_t n = ctx.st.model.indexStack.count;
  for (std::int32_t k = n - dim + 1; k <= n; ++k) {
    emitOp(ctx, kOpPushX, ctx.st.comp.indexSlot[static_cast<std::size_t>(k - 1)]);
  }
  emitOp(ctx, kOpEndSubscr);
}

// A name that no table holds: a member name as a subscript or index value, a
// primitive-set member under USEPNM, else a new scalar variable.
bool unknownName(StatementContext& ctx, std::string_view name) {
  EnvState& st = ctx.st;
  const std::int32_t member = memberArgumentPosition(ctx, name);
  if (member > 0) {
    emitDouble(ctx, member);
    return ctx.error == 0;
  }
  // A member of another set as a subscript: position 0, which addresses no
  // element and is refused where it is used (out of range), unlike a new
  // variable, which would take the solution's value after a solve and would
  // make every later use of the name a variable too.
  if (member < 0 && st.params.intValues[param::USEPNM] < 1) {
    emitDouble(ctx, 0.0);
    return ctx.error == 0;
  }
  if (st.params.intValues[param::USEPNM] >= 1) {
    std::int32_t set = 0, position = 0;
    psendx_(ctx.ws, st, name, set, position);
    if (position > 0) {
      emitDouble(ctx, position);
      return ctx.error == 0;
    }
  }
  ModelTables& m = st.model;
  int status = 0;
  if (m.scalarVariableCount + m.vars.attributeVariables >= m.vars.capacity) {
    grwvr3_(ctx.ws, st, m.vars.capacity, status);
    if (status != 0) return fail(ctx, kErrNoMemory);
  }
  NameStore& s = m.scalarVariableNames;
  add_name_hash_(ctx.ws, st, s.nameBlock, s.nameCount, s.nameCapacity, name,
                 static_cast<std::int32_t>(name.size()), s.hashBlock, s.hashSize, status);
  if (status != 0) return fail(ctx, kErrNoMemory);
  m.scalarVariableCount = s.nameCount;
  m.variableCount = m.scalarVariableCount + m.vars.attributeVariables;
  emitOp(ctx, kOpPushV, s.nameCount);
  return ctx.error == 0;
}

bool attributeOperand(StatementContext& ctx, std::int32_t attribute, bool paren) {
  const SetTables& t = ctx.st.model.sets;
  const std::int32_t owner = intAt(ctx.ws, ctx.st, t.idownr, attribute);
  const std::int32_t dim = setDimension(ctx, owner);
  if (paren) {
    ctx.subscriptPending = true;
    return pushOperator(ctx, dim, kKindOperator) && pushOperator(ctx, attribute, kKindAttribute);
  }
  if (ctx.loopCount == 0) return fail(ctx, kErrNoLoop);
  if (ctx.st.model.indexStack.count < dim) return fail(ctx, kErrIndexCount);
  emitImplicitSubscripts(ctx, dim);
  emitOp(ctx, kOpPushS, attribute - intAt(ctx.ws, ctx.st, t.lastub, owner) + 1);
  emit(ctx, owner);
  return ctx.error == 0;
}

std::int32_t topOpening(StatementContext& ctx);

bool setOperand(StatementContext& ctx, std::int32_t set, bool paren) {
  const std::int32_t dim = setDimension(ctx, set);
  if (!paren && ctx.inCalc && topOpening(ctx) == kTokChart) {
    emitOp(ctx, kOpPshStRef, set);
    return ctx.error == 0;
  }
  if (paren) {
    ctx.subscriptPending = true;
    return pushOperator(ctx, dim, kKindOperator) && pushOperator(ctx, set, kKindSet);
  }
  if (dim > ctx.st.model.indexStack.count) return fail(ctx, kErrIndexCount);
  emitImplicitSubscripts(ctx, dim);
  emitOp(ctx, kOpPushSetN, set);
  ctx.threadSafe = 0;
  return ctx.error == 0;
}

// The opening on top of the OperatorStack, 0 when none.
std::int32_t topOpening(StatementContext& ctx) {
  if (ctx.opCount == 0) return 0;
  const OperatorEntry& e = topOperator(ctx);
  return isOpening(e) && (e.kind == kKindOperator || e.kind == 4) ? e.value : 0;
}

bool isLinkToken(std::int32_t t) { return t == 268 || t == 269 || t == 270 || t == 286; }

// "@SOLU(" names the object whose solution it reports: an attribute or a row
// family stands whole there, as in a data link.
bool isSoluToken(std::int32_t t) { return t == literalToken("@SOLU("); }

// The chart statements take attributes, row families and (in "@CHART(") sets
// whole, as their data and titles.
bool isChartToken(std::int32_t t) {
  return t == kTokChart || (t >= kTokFirstChartFunction && t <= kTokLastChart);
}

// A whole-object argument of a chart statement: directly inside its
// parentheses and followed by "," or ")".
bool isChartArgument(StatementContext& ctx) {
  if (!ctx.inCalc || !isChartToken(topOpening(ctx))) return false;
  const char next = peekChar(ctx);
  return next == ',' || next == ')';
}

// At the level of a CALC statement's targets: nothing open but "@FOR(",
// "@IFC(" or "@WHILE(", and no relation yet.
bool atTargetLevel(StatementContext& ctx) {
  if (!ctx.inCalc || ctx.rowType != kNoRowType) return false;
  const std::int32_t t = topOpening(ctx);
  return ctx.opCount == 0 || t == kTokFor || isCalcConstruct(t);
}

// The next character, and whether the text after it reads as one of `tokens`.
bool nextIsEqualsThen(StatementContext& ctx, std::initializer_list<int> tokens) {
  ModelTextWindow& w = ctx.st.comp.window;
  const std::int32_t line = w.currentLine;
  int p = w.position;
  char c = ' ';
  getkx2_(ctx.st, ' ', w.characters.data(), p, w.end, c);
  bool found = false;
  if (c == '=') {
    for (int t : tokens) found = found || findtoken_(ctx.st, t, p) != 0;
  }
  w.currentLine = line;
  return found;
}

// A name in the target list of a CALC assignment.
bool isCalcTarget(StatementContext& ctx) {
  if (!atTargetLevel(ctx)) return false;
  const char next = peekChar(ctx);
  return next == ',' || next == '=';
}

// An attribute without subscripts that stands for the whole vector: an
// argument of "@SPDISTTABLE(", of a data link or of "@SOLU(", or a CALC
// target of a link or of "@RANK(".
bool isWholeAttribute(StatementContext& ctx) {
  const std::int32_t t = topOpening(ctx);
  if (t == kTokSpDistTable || isLinkToken(t) || isSoluToken(t)) return true;
  if (isChartArgument(ctx)) return true;
  if (!atTargetLevel(ctx)) return false;
  if (peekChar(ctx) == ',') return true;
  return nextIsEqualsThen(ctx, {268, 269, 270, 286, 305});
}

bool insideRowFunction(StatementContext& ctx) {
  for (int k = 0; k < ctx.opCount; ++k) {
    const OperatorEntry& e = ctx.ops[static_cast<std::size_t>(k)];
    if (e.kind == kKindOperator && (e.value == 231 || e.value == 312 || e.value == 317)) {
      return true;
    }
  }
  return false;
}

// A row name: in "@SPSTGROW(", "@SPCHANCE(", "@BLOCKROW(", in output and in CALC.
bool rowOperand(StatementContext& ctx, std::int32_t row, bool paren) {
  if (!ctx.inCalc && ctx.st.comp.outputNesting == 0 && !insideRowFunction(ctx)) {
    return fail(ctx, kErrRowName);
  }
  if (!paren && (isLinkToken(topOpening(ctx)) || isSoluToken(topOpening(ctx)) ||
                 (topOpening(ctx) == kTokChart && isChartArgument(ctx)))) {
    emitOp(ctx, kOpRowVec, row);
    return ctx.error == 0;
  }
  const BlockHandle counts = ctx.st.model.rows.nameIndexCounts;
  const std::int32_t dim =
      counts >= 1 && ctx.st.mem.blockSize[static_cast<std::size_t>(counts)] >= row
          ? intAt(ctx.ws, ctx.st, counts, row)
          : 0;
  if (paren) {
    ctx.subscriptPending = true;
    return pushOperator(ctx, dim, kKindOperator) && pushOperator(ctx, row, kKindRow);
  }
  if (dim >= 1) {
    if (ctx.loopCount == 0) return fail(ctx, kErrNoLoop);
    if (ctx.st.model.indexStack.count < dim) return fail(ctx, kErrIndexCount);
    emitImplicitSubscripts(ctx, dim);
  }
  emitOp(ctx, kOpPushSR, row);
  return ctx.error == 0;
}

// True at the start of a CALC statement: after ";", after "@ELSE", or first in
// the body of "@FOR(", "@WHILE(" or "@IFC(" (whose body is statements, unlike
// the expression after the ":" of a set function).
bool statementStart(StatementContext& ctx) {
  if (ctx.prevState == 1 || ctx.prevState == 106) return true;
  const std::int32_t t = topOpening(ctx);
  return ctx.prevState == kStateBody && (t == kTokFor || t == kTokWhile || t == kTokIfc);
}

// A procedure: a call at the start of a CALC statement, or the integrand of
// "@INTEGRAL(".
bool procedureOperand(StatementContext& ctx, std::int32_t procedure) {
  if (ctx.inCalc && statementStart(ctx)) {
    emitOp(ctx, kOpExecProc, procedure);
    ctx.state = 1;
    if (ctx.error != 0) return false;
    if (peekChar(ctx) != ';') return true;
    static constexpr std::int32_t kSemicolon[] = {kTokSemicolon};
    getsym_(ctx.ws, ctx.st, statementTokens(), kSemicolon, kTokEnd, ctx.sym);
    if (ctx.sym.status > 0) return fail(ctx, ctx.sym.status + 35);
    return actSemicolon(ctx);
  }
  // The integrand of "@INTEGRAL(" and the function of a procedure chart.
  const std::int32_t t = topOpening(ctx);
  const bool integrand = ctx.prevState == 17 ||
                         (ctx.prevState == 7 && t == kTokIntegral) ||
                         (t >= kTokFirstProcedureChart && t <= kTokLastChart);
  if (!ctx.inCalc || !integrand) return fail(ctx, kErrProcedure);
  emitOp(ctx, kOpProcPtr, procedure);
  return ctx.error == 0;
}

bool nameOperand(StatementContext& ctx) {
  const std::string_view name = symbolName(ctx);
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, name, kind, number);
  const bool paren = peekChar(ctx) == '(';
  switch (kind) {
    case 0: return unknownName(ctx, name);
    case 1: return setOperand(ctx, number, paren);
    case 2: return rowOperand(ctx, number, paren);
    case 3:
      if (isCalcTarget(ctx)) return fail(ctx, kErrNotAllowed);
      emitOp(ctx, kOpPushX, ctx.st.comp.indexSlot[static_cast<std::size_t>(number - 1)]);
      return ctx.error == 0;
    case 4:
      if (!paren && isWholeAttribute(ctx)) {
        emitOp(ctx, kOpPshAtRef, number);
        return ctx.error == 0;
      }
      return attributeOperand(ctx, number, paren);
    case 5:
      emitOp(ctx, kOpPushV, number);
      return ctx.error == 0;
    case 6:
      if (!ctx.inCalc) return fail(ctx, kErrSubmodel);
      emitOp(ctx, kOpPushSubm, number);
      return ctx.error == 0;
    case 11: return procedureOperand(ctx, number);
    default: return fail(ctx, kErrNotAllowed);
  }
}

void emitText(StatementContext& ctx) { emitTextWords(ctx, ctx.sym.item.data(), ctx.sym.itemLength); }

}  // namespace

void emitTextWords(StatementContext& ctx, const char* text, int n) {
  const std::int32_t words = (n + 3) / 4;
  if (!reserveCode(ctx, 2 + words)) return;
  emitOp(ctx, kOpPushStr, n);
  for (std::int32_t w = 0; w < words; ++w) {
    char four[4] = {' ', ' ', ' ', ' '};
    for (int j = 0; j < 4 && 4 * w + j < n; ++j) four[j] = text[4 * w + j];
    std::int32_t word = 0;
    std::memcpy(&word, four, 4);
    emit(ctx, word);
  }
  ctx.lastOp = kOpPushStr;
  ctx.threadSafe = 0;
}

bool isOpening(const OperatorEntry& e) {
  return e.kind != kKindOperator && e.kind != 4 ? true : e.value >= kFirstOpening;
}

bool pushOperator(StatementContext& ctx, std::int32_t value, std::int32_t kind) {
  if (ctx.opCount >= kOperatorStackSize) return fail(ctx, 4);
  ctx.ops[static_cast<std::size_t>(ctx.opCount++)] = {value, kind};
  return true;
}

OperatorEntry& topOperator(StatementContext& ctx, int below) {
  return ctx.ops[static_cast<std::size_t>(ctx.opCount - 1 - below)];
}

void flushOperators(StatementContext& ctx) {
  while (ctx.opCount > 0 && !isOpening(topOperator(ctx))) {
    emitOp(ctx, operatorOpcode(topOperator(ctx).value));
    --ctx.opCount;
  }
}

std::int32_t setDimension(StatementContext& ctx, std::int32_t s) {
  const SetTables& t = ctx.st.model.sets;
  const std::int32_t d = intAt(ctx.ws, ctx.st, t.lxstub, s + 1) - intAt(ctx.ws, ctx.st, t.lxstub, s);
  return std::max(d, 1);
}

bool isStatementEnding(std::int32_t op) {
  return std::find(std::begin(kEndingOpcodes), std::end(kEndingOpcodes), op) !=
         std::end(kEndingOpcodes);
}

// operand := number | name | quoted text
bool actOperand(StatementContext& ctx) {
  ctx.subscriptPending = false;
  if (ctx.token == kTokNumber || ctx.token == kTokInteger) {
    emitDouble(ctx, ctx.token == kTokNumber ? ctx.sym.numValue : ctx.sym.intValue);
    return ctx.error == 0;
  }
  if (ctx.token == kTokQuotedText || ctx.token == kTokText) {
    emitText(ctx);
    return ctx.error == 0;
  }
  return nameOperand(ctx);
}

// unary := "+" | "-" | "#NOT#"   ("+" is dropped)
bool actUnary(StatementContext& ctx) {
  if (ctx.token == literalToken("-")) return pushOperator(ctx, kUnaryMinus, kKindOperator);
  if (ctx.token == literalToken("#NOT#")) return pushOperator(ctx, kNotValue, kKindOperator);
  return true;
}

// Pops every pending operator of priority at least the incoming one's, then
// pushes it: all binary operators group left to right.
bool actBinary(StatementContext& ctx) {
  const std::int32_t p = priority(ctx.st, ctx.token);
  while (ctx.opCount > 0 && !isOpening(topOperator(ctx)) &&
         priority(ctx.st, topOperator(ctx).value) >= p) {
    emitOp(ctx, operatorOpcode(topOperator(ctx).value));
    --ctx.opCount;
  }
  return ctx.error == 0 && pushOperator(ctx, ctx.token, kKindOperator);
}

// objective := ("MAX=" | "MIN=") expression ";"
bool actObjective(StatementContext& ctx) {
  if (ctx.inCalc) return fail(ctx, kErrRelationInCalc);
  if (ctx.rowType != kNoRowType) return fail(ctx, kErrSecondRelation);
  ctx.rowType = ctx.token == literalToken("MAX=") ? kRowMaximize : kRowMinimize;
  return true;
}

// constraint := expression relation expression ";"
bool actRelation(StatementContext& ctx) {
  const int t = ctx.token;
  std::int32_t mark = 0;
  if (t == literalToken("<C=")) mark = 250;
  if (t == literalToken("=C=")) mark = 251;
  if (t == literalToken(">C=")) mark = 252;
  if (ctx.inCalc && t != literalToken("=")) return fail(ctx, kErrRelationInCalc);
  if (ctx.rowType != kNoRowType) return fail(ctx, kErrSecondRelation);
  if (ctx.st.comp.outputNesting > 0) return fail(ctx, kErrRelationInOutput);
  if (mark != 0) emitOp(ctx, mark);
  flushOperators(ctx);
  if (t == literalToken("<=") || t == literalToken("<") || t == literalToken("<C=")) {
    ctx.rowType = kRowLess;
  } else if (t == literalToken("=") || t == literalToken("=C=")) {
    ctx.rowType = kRowEqual;
  } else {
    ctx.rowType = kRowGreater;
  }
  return ctx.error == 0;
}

bool closeRow(StatementContext& ctx) {
  // A CALC output link whose sources are a write list: the evaluator that gathers
  // the list runs up to the next BEGROW, so the list ends with one of its own;
  // else it would run on into a loop, branch or command that follows.
  if (ctx.inCalc && ctx.linkToken != 0 && ctx.rowType == kNoRowType) {
    emitOp(ctx, kOpBegRow);
    ctx.linkToken = 0;
    return ctx.error == 0;
  }
  if (isStatementEnding(ctx.lastOp)) return true;
  const bool output = ctx.st.comp.outputNesting > 0;
  if (ctx.rowType == kNoRowType && !ctx.inData && !output) return fail(ctx, kErrNoRelation);
  if (ctx.rowType >= kRowGreater && ctx.rowType <= kRowLess) emitOp(ctx, kOpSub);
  if (ctx.rowType == kRowCalcCommand && !output && !isCommandEnd(ctx.lastOp)) {
    return fail(ctx, kErrCommandForm);
  }
  if (ctx.rowType != kNoRowType) emitOp(ctx, kOpEndRow, ctx.rowType);
  return ctx.error == 0;
}

// ";" ends a statement, or a statement of a "@FOR(" body.
bool actSemicolon(StatementContext& ctx) {
  if (ctx.inSets) {
    flushOperators(ctx);
    ctx.state = 44;
    return ctx.error == 0 && endSetDefinition(ctx);
  }
  if (ctx.title) {
    endStatement(ctx);
    return false;
  }
  if (dataWriteListOpen(ctx)) return endDataWriteList(ctx);
  if (!ctx.inData && peekChar(ctx) == ')') return true;
  flushOperators(ctx);
  // An empty statement has nothing to close; its markers are dropped at exit.
  if (ctx.lastOp != kOpBegRow && !closeRow(ctx)) return false;
  ctx.rowType = kNoRowType;
  ctx.targets = 0;
  ctx.linkToken = 0;
  // An output statement ends here; the statements after it are no output.
  ctx.st.comp.outputNesting = 0;
  for (int k = 0; k < ctx.loopCount; ++k) {
    if (ctx.loops[static_cast<std::size_t>(k)].headOpen) return fail(ctx, kErrNotAllowed);
  }
  for (int k = 0; k < ctx.ifcCount; ++k) {
    if (ctx.ifcs[static_cast<std::size_t>(k)].state == 1) return fail(ctx, kErrNotAllowed);
  }
  if (ctx.loopCount == 0 && ctx.ifcCount == 0 && !ctx.inCalc) {
    endStatement(ctx);
    return false;
  }
  ctx.begun = false;  // the next body statement gets its own BEGROW
  return true;
}

}  // namespace zolma
