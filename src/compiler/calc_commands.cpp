// CALC commands of the statement compiler: the "@SOLVE(" group, charts,
// "@SET(", "@APISET(", "@DIVERT(", "@SOLU(", "@SMPS(", "@SMPI(", "@GENSCENE(",
// "@IFC(" .. "@ELSE" .. ")", "@WHILE(", "@BREAK" and "@RANK(".
//
// "@IFC(" c ":" a "@ELSE" b ")" compiles to BEGCND, c, ENDCND, IFGOTO j1, a,
// GOTO j2, b; "@WHILE(" c ":" a ")" to BEGCND, c, ENDCND, IFGOTO j1, a, GOTO
// back. Jump operands count from their own word: j1 leads past the GOTO that
// follows a (the "@ELSE" part, or the loop's exit), j2 past b, the loop's GOTO
// to its BEGCND.
#include "compiler/calc_commands.h"

#include <algorithm>
#include <string_view>

#include "compiler/opcodes.h"
#include "compiler/sets_section.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/sets_access.h"
#include "services/hooks.h"

namespace zolma {
namespace {

// Turns CALC-only statements into code words, one parser state at a time. actCalcCommand sends
// ctx.state to its handler, while the colons and closing parentheses of "@IFC(" and "@WHILE(" come
// in through calcColon and closeCalcConstruct. These constructs emit jumps with a placeholder
// operand, keep the operand's position in a level record and patch it once the target is known, so
// colon, "@ELSE" and close must run in source order. The "@SOLVE(" group and "@RANK(" instead
// collect numbers in ctx.commandList and write a single instruction at their close.
constexpr int kErrNotAllowed = 1;
constexpr int kErrOpenAtEnd = 2;
constexpr int kErrTooManyNames = 4;
constexpr int kErrMixedOwners = 6;
constexpr int kErrTooManyLoops = 8;
constexpr int kErrConditionOpen = 34;
constexpr int kErrIfcDepth = 231;
constexpr int kErrIfcOutsideCalc = 234;
constexpr int kErrIfcPlace = 232;
constexpr int kErrCalcOnly = 236;
constexpr int kErrNoSubmodel = 240;
constexpr int kErrCommandPlace = 243;
constexpr int kErrCalcControl = 246;
constexpr int kErrBreak = 250;
constexpr int kErrRank = 275;
constexpr int kErrChartRefused = 322;

constexpr std::int32_t kTokFor = 38;
constexpr std::int32_t kTokIfc = 94;
constexpr std::int32_t kTokWhile = 302;
constexpr std::int32_t kTokChart = 311;
constexpr std::int32_t kFirstChartToken = 318;  // "@CHARTBAR(" .. "@CHARTPSURFACE("
constexpr std::int32_t kLastChartToken = 332;

constexpr std::int32_t kOpPshAtRef = 155;
constexpr std::int32_t kOpPushDefArg = 170;
constexpr std::int32_t kWhileSet = -999;
constexpr std::int32_t kPlaceholder = -1;
constexpr std::size_t kMostSubmodelNames = 400;

constexpr int kStateStatement = 1;
constexpr int kStateArguments = 7;  // the arguments of a function
constexpr int kStateCommand = 116;
constexpr int kStateAfterComma = 17;
constexpr int kStateAfterClose = 18;
constexpr int kStateCondition = 20;
constexpr int kStateEndOfCommand = 60;  // only ";" may follow

// Name kinds of fndnmm_.
constexpr std::int32_t kNameAttribute = 4, kNameSubmodel = 6;

struct SolveOpcode {
  std::int32_t token, opcode;
};
// No opcode in this table is 0, which lets openSolve use 0 in ctx.commandAt to mean that the token
// was not found.
constexpr SolveOpcode kSolveGroup[] = {
    {294, 17}, {295, 150}, {296, 153}, {306, 164}, {307, 163}, {310, 168}, {297, 151},
};

std::string_view symbolName(const StatementContext& ctx) {
  return {ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength)};
}

bool isChart(std::int32_t t) {
  return t == kTokChart || (t >= kFirstChartToken && t <= kLastChartToken);
}

// Callers must check that ctx.loopCount is above 0 first; with 0 the cast of -1 would index far
// outside the array. innermostIfc has the same precondition on ctx.ifcCount.
LoopLevel& innermost(StatementContext& ctx) {
  return ctx.loops[static_cast<std::size_t>(ctx.loopCount - 1)];
}
IfcLevel& innermostIfc(StatementContext& ctx) {
  return ctx.ifcs[static_cast<std::size_t>(ctx.ifcCount - 1)];
}

// Closes a body row that is still open, as at ";".
bool closeOpenRow(StatementContext& ctx) {
  // When BEGROW is the last opcode, nothing has been compiled into the row, so closeRow is
  // skipped. The row type is cleared in both cases so that the next statement does not inherit it.
  if (ctx.lastOp != kOpBegRow && !closeRow(ctx)) return false;
  ctx.rowType = kNoRowType;
  return true;
}

// ---- "@SOLVE(" and its kin ------------------------------------------------

// The instruction is written whole at the ")", so that no LINEMARK of the
// names' lines comes between its words.
bool openSolve(StatementContext& ctx) {
  if (!ctx.inCalc) return fail(ctx, kErrCalcOnly);
  // A row type that is already set means the statement began as something else; these commands
  // must stand at the start of a statement.
  if (ctx.rowType != kNoRowType) return fail(ctx, kErrNotAllowed);
  ctx.commandAt = 0;
  for (const SolveOpcode& s : kSolveGroup) {
    if (s.token == ctx.token) ctx.commandAt = s.opcode;
  }
  if (ctx.commandAt == 0) return fail(ctx, kErrNotAllowed);
  ctx.rowType = kRowCalcCommand;
  ctx.commandList.clear();
  return true;
}

bool solveSubmodel(StatementContext& ctx) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symbolName(ctx), kind, number);
  if (kind != kNameSubmodel) return fail(ctx, kErrNoSubmodel);
  // The test comes before the push, so 400 names are accepted and the 401st fails. A repeated name
  // is stored and emitted again.
  if (ctx.commandList.size() >= kMostSubmodelNames) return fail(ctx, kErrTooManyNames);
  ctx.commandList.push_back(number);
  return true;
}

// ")" or ");" of the "@SOLVE(" group: the opcode, the count and the submodel
// numbers.
bool closeSolve(StatementContext& ctx) {
  // Example: opcode 17 with submodels 3 and 5 gives the words 17, 2, 3, 5. An empty list gives the
  // count 0 and no numbers.
  emitOp(ctx, ctx.commandAt, static_cast<std::int32_t>(ctx.commandList.size()));
  for (std::int32_t s : ctx.commandList) emit(ctx, s);
  if (ctx.error != 0) return false;
  // The token ");" has already taken the semicolon, so the statement must be finished here. After
  // a plain ")" the semicolon is still to come and the state admits nothing else.
  if (ctx.token == literalToken(");")) {
    ctx.state = kStateStatement;
    return actSemicolon(ctx);
  }
  ctx.state = kStateEndOfCommand;
  return true;
}

// ---- Commands compiled as functions --------------------------------------

// Charts, "@SET(", "@APISET(", "@DIVERT(", "@SOLU(" (state 116), "@SMPS(",
// "@SMPI(" (117) and "@GENSCENE(" (139).
bool openCommand(StatementContext& ctx, int placeError) {
  if (!ctx.inCalc) return fail(ctx, placeError);
  if (ctx.rowType != kNoRowType) return fail(ctx, kErrNotAllowed);
  if (isChart(ctx.token) && thisistheapi_(ctx.st) != 0) return fail(ctx, kErrChartRefused);
  ctx.rowType = kRowCalcCommand;
  // State 116 is kept for actFunction, while 117 and 139 are first moved to the state that reads
  // function arguments.
  if (ctx.state != kStateCommand) ctx.state = kStateArguments;
  return actFunction(ctx);
}

bool isChartOnTop(StatementContext& ctx) {
  // The count is tested first because topOperator needs an entry to look at.
  return ctx.opCount >= 2 && isChart(topOperator(ctx).value);
}

// An empty chart argument before "," or ")".
bool defaultArgument(StatementContext& ctx, bool close) {
  if (!isChartOnTop(ctx)) return fail(ctx, kErrNotAllowed);
  // The emitted word stands in for the omitted value. The state is then set as if the separator
  // had been read normally, and actComma or actClose does the usual work.
  emitOp(ctx, kOpPushDefArg);
  if (ctx.error != 0) return false;
  ctx.state = close ? kStateAfterClose : kStateAfterComma;
  return close ? actClose(ctx) : actComma(ctx);
}

// ---- "@IFC(" -----------------------------------------------------------------

bool openIfc(StatementContext& ctx) {
  if (!ctx.inCalc) return fail(ctx, kErrIfcOutsideCalc);
  // State 1 lasts from "@IFC(" to its colon, so this refuses an "@IFC(" inside the condition of
  // another one. Nesting in either branch is allowed, up to kIfcLevels.
  for (int k = 0; k < ctx.ifcCount; ++k) {
    if (ctx.ifcs[static_cast<std::size_t>(k)].state == 1) return fail(ctx, kErrIfcPlace);
  }
  if (ctx.ifcCount >= kIfcLevels) {
    ctx.messageArgument = kIfcLevels;
    return fail(ctx, kErrIfcDepth);
  }
  emitOp(ctx, kOpBegCnd);
  ++ctx.parens;
  // closeIfc removes both entries together. The token is pushed last so that ifcColon and
  // closeCalcConstruct can recognise the construct from the top of the stack.
  if (!pushOperator(ctx, 1, kKindOperator) || !pushOperator(ctx, kTokIfc, kKindOperator)) {
    return false;
  }
  ctx.ifcs[static_cast<std::size_t>(ctx.ifcCount++)] = {1, ctx.parens, 0};
  ctx.state = kStateCondition;
  return ctx.error == 0;
}

bool ifcColon(StatementContext& ctx) {
  IfcLevel& lv = innermostIfc(ctx);
  // A different parenthesis depth means that something opened inside the condition is still open.
  // After the flush only the construct's own token may be on top, for the same reason.
  if (ctx.parens != lv.parenStart) return fail(ctx, kErrOpenAtEnd);
  flushOperators(ctx);
  if (topOperator(ctx).value != kTokIfc) return fail(ctx, kErrOpenAtEnd);
  emitOp(ctx, kOpEndCnd);
  emitOp(ctx, kOpIfGoto, kPlaceholder);
  // The operand is the last word emitted, so numins gives its position. It stays a placeholder
  // until actElse or closeIfc patches it.
  lv.jumpAt = numins(ctx);
  lv.state = 2;
  ctx.compound = false;
  // Clearing begun makes the first statement of the branch open a row of its own.
  ctx.begun = false;
  return ctx.error == 0;
}

// Points the jump operand at `at` to the word after the last one emitted.
void patchToHere(StatementContext& ctx, std::int32_t at) {
  // Example: with the operand at word 10 and the last emitted word at 25, the operand becomes 16,
  // and 10 + 16 = 26 is the next word to be written.
  if (ctx.error == 0) patchCode(ctx, at, numins(ctx) - at + 1);
}

bool actElse(StatementContext& ctx) {
  if (ctx.ifcCount == 0) return fail(ctx, kErrIfcPlace);
  IfcLevel& lv = innermostIfc(ctx);
  // State 2 is set by the colon and left here, so a second "@ELSE" of the same construct, or one
  // before the colon, is refused.
  if (lv.state != 2 || ctx.parens != lv.parenStart) return fail(ctx, kErrIfcPlace);
  if (ctx.rowType != kNoRowType && !closeOpenRow(ctx)) return false;
  // The GOTO must be emitted before the IFGOTO is patched, because a false condition has to land
  // after it. From here on jumpAt names the GOTO's operand in place of the IFGOTO's.
  emitOp(ctx, kOpGoto, kPlaceholder);
  patchToHere(ctx, lv.jumpAt);
  lv.jumpAt = numins(ctx);
  lv.state = 3;
  ctx.begun = false;
  return ctx.error == 0;
}

bool closeIfc(StatementContext& ctx) {
  IfcLevel& lv = innermostIfc(ctx);
  if (lv.state == 1) return fail(ctx, kErrNotAllowed);
  if (!closeOpenRow(ctx)) return false;
  // jumpAt holds the operand of the IFGOTO when there was no "@ELSE" and that of the GOTO when
  // there was one, so one patch serves both forms.
  patchToHere(ctx, lv.jumpAt);
  --ctx.ifcCount;
  ctx.opCount -= 2;
  return ctx.error == 0;
}

// ---- "@WHILE(" and "@BREAK" ----------------------------------------------------

bool openWhile(StatementContext& ctx) {
  if (!ctx.inCalc) return fail(ctx, kErrCalcControl);
  if (ctx.loopCount >= kLoopLevels) return fail(ctx, kErrTooManyLoops);
  emitOp(ctx, kOpBegCnd);
  ++ctx.parens;
  if (!pushOperator(ctx, 1, kKindOperator) || !pushOperator(ctx, kTokWhile, kKindOperator)) {
    return false;
  }
  LoopLevel& lv = ctx.loops[static_cast<std::size_t>(ctx.loopCount++)];
  // Levels are reused, so the record is reset; break positions left by an earlier loop at this
  // depth would otherwise be patched a second time.
  lv = LoopLevel{};
  lv.token = kTokWhile;
  lv.namedSet = kWhileSet;
  lv.slotStart = ctx.slotCounter;
  lv.parenStart = ctx.parens;
  lv.indexFirst = ctx.st.model.indexStack.count + 1;
  lv.indicesPushed = true;
  // Holds the position of BEGCND, the target of the jump back. It is negative while the condition
  // is open; whileColon turns it positive and closeWhile refuses a loop where that has not
  // happened.
  lv.getnextAt = -numins(ctx);
  ctx.state = kStateCondition;
  return ctx.error == 0;
}

bool whileColon(StatementContext& ctx) {
  LoopLevel& lv = innermost(ctx);
  if (ctx.parens != lv.parenStart) return fail(ctx, kErrOpenAtEnd);
  flushOperators(ctx);
  if (topOperator(ctx).value != kTokWhile) return fail(ctx, kErrOpenAtEnd);
  emitOp(ctx, kOpEndCnd);
  emitOp(ctx, kOpIfGoto, kPlaceholder);
  lv.exitAt = numins(ctx);
  lv.getnextAt = -lv.getnextAt;
  lv.headOpen = false;
  ctx.compound = false;
  ctx.begun = false;
  return ctx.error == 0;
}

bool closeWhile(StatementContext& ctx) {
  LoopLevel& lv = innermost(ctx);
  if (lv.getnextAt < 0) return fail(ctx, kErrConditionOpen);
  if (!closeOpenRow(ctx)) return false;
  emitOp(ctx, kOpGoto, 0);
  const std::int32_t q = numins(ctx);
  // patchCode is called directly below, without the error test that patchToHere makes, so a failed
  // emit has to stop here.
  if (ctx.error != 0) return false;
  // Example: with BEGCND at word 10 and this operand at q = 30, the operand is -20 and leads back
  // to 10. An exit operand at 15 becomes 16 and leads to 31, the word after the loop, which is
  // also the q + 1 given to patchBreaks.
  patchCode(ctx, q, lv.getnextAt - q);
  patchToHere(ctx, lv.exitAt);
  patchBreaks(ctx, lv, q + 1);
  --ctx.loopCount;
  ctx.opCount -= 2;
  return ctx.error == 0;
}

// ---- "@RANK(" ----------------------------------------------------------------

// rank := attribute "=" "@RANK(" attribute {"," attribute} ")" ";"
bool openRank(StatementContext& ctx) {
  // The statement so far must be exactly one attribute and "=": targets counts the targets after
  // the first, and PSHATREF as last opcode shows that the target is a whole attribute.
  if (!ctx.inCalc || ctx.rowType != kRowEqual || ctx.targets != 0 || ctx.lastOp != kOpPshAtRef) {
    return fail(ctx, kErrRank);
  }
  // The last word is still the operand of PSHATREF here, so it has to be read before anything else
  // is emitted.
  ctx.commandAt = codeAt(ctx, numins(ctx));  // the target attribute
  ctx.commandList.clear();
  return true;
}

bool rankArgument(StatementContext& ctx) {
  std::int32_t kind = 0, attribute = 0;
  fndnmm_(ctx.ws, ctx.st, symbolName(ctx), kind, attribute);
  if (kind != kNameAttribute) return fail(ctx, kErrRank);
  const BlockHandle owners = ctx.st.model.sets.idownr;
  // idownr gives the owner of an attribute. Every argument must have the same owner as the target,
  // so comparing each one with the target is enough.
  if (intAt(ctx.ws, ctx.st, owners, attribute) != intAt(ctx.ws, ctx.st, owners, ctx.commandAt)) {
    return fail(ctx, kErrMixedOwners);
  }
  ctx.commandList.push_back(attribute);
  return true;
}

bool closeRank(StatementContext& ctx) {
  if (ctx.commandList.empty()) return fail(ctx, kErrRank);
  // The target is not repeated, as the PSHATREF before this instruction already carries it.
  emitOp(ctx, kOpRank, static_cast<std::int32_t>(ctx.commandList.size()));
  for (std::int32_t a : ctx.commandList) emit(ctx, a);
  return ctx.error == 0;
}

}  // namespace

bool isCalcConstruct(std::int32_t token) { return token == kTokIfc || token == kTokWhile; }

bool calcColon(StatementContext& ctx) {
  // Several heads can await a colon at once. A set condition takes it first; between an "@IFC("
  // and a loop the one opened deeper wins. Example: with the "@IFC(" at depth 1 and a loop in its
  // condition at depth 2, 1 > 2 is false and the colon goes to the loop.
  if (endsSetCondition(ctx)) return endSetCondition(ctx);
  const bool ifcHead = ctx.ifcCount > 0 && innermostIfc(ctx).state == 1;
  const bool loopHead = ctx.loopCount > 0 && innermost(ctx).headOpen;
  if (ifcHead && (!loopHead || innermostIfc(ctx).parenStart > innermost(ctx).parenStart)) {
    return ifcColon(ctx);
  }
  if (loopHead && innermost(ctx).token == kTokWhile) return whileColon(ctx);
  return actColonOfLoop(ctx);
}

bool closeCalcConstruct(StatementContext& ctx) {
  const char next = peekChar(ctx);
  if (next != ')' && next != ';') return fail(ctx, kErrNotAllowed);
  // The caller must have one of the two construct tokens on top of the stack, since anything other
  // than "@IFC(" is closed as a loop.
  return topOperator(ctx).value == kTokIfc ? closeIfc(ctx) : closeWhile(ctx);
}

bool emitBreak(StatementContext& ctx) {
  if (!ctx.inCalc || ctx.loopCount == 0) return fail(ctx, kErrBreak);
  // "@IFC(" levels are kept apart from the loops, so a break inside a branch still leaves the loop
  // around it. An innermost loop of another kind is refused, even if it stands inside an "@FOR(".
  LoopLevel& lv = innermost(ctx);
  if (lv.token != kTokFor && lv.token != kTokWhile) return fail(ctx, kErrBreak);
  emitOp(ctx, kOpGoto, kPlaceholder);
  lv.breaks.push_back(numins(ctx));
  return ctx.error == 0;
}

void patchBreaks(StatementContext& ctx, const LoopLevel& lv, std::int32_t exit) {
  // Each stored position is an operand, so the distance counts from that word: a break at 22 with
  // its exit at 31 gets 9.
  for (std::int32_t b : lv.breaks) patchCode(ctx, b, exit - b);
}

bool isCalcCommandState(const StatementContext& ctx) {
  const int s = ctx.state;
  // These states also occur outside CALC sections, so they belong here only while one is open. The
  // states below are claimed regardless, and their handlers check the place.
  if ((s >= 66 && s <= 71) || s == 78 || s == 79 || s == 86) return ctx.inCalc;
  return s == 105 || s == 106 || s == 108 || s == 109 || s == 113 || (s >= 116 && s <= 117) ||
         s == 122 || s == 123 || s == 125 || (s >= 130 && s <= 135) || s == 139 || s == 141 ||
         s == 142;
}

bool actCalcCommand(StatementContext& ctx) {
  switch (ctx.state) {
    case 105: return openSolve(ctx);
    case 106: return actElse(ctx);
    case 108: return solveSubmodel(ctx);
    case 109: return closeSolve(ctx);
    case 113: return openWhile(ctx);
    case 116: return openCommand(ctx, kErrCommandPlace);
    case 117: return openCommand(ctx, kErrCalcOnly);
    case 122: return emitBreak(ctx);
    case 123: return true;
    case 125: return openIfc(ctx);
    case 130: return openRank(ctx);
    case 131: return rankArgument(ctx);
    case 132: return true;
    case 133: return closeRank(ctx);
    case 134: return openCalcLink(ctx, true);
    case 135: return openCalcLink(ctx, false);
    case 139: return openCommand(ctx, kErrCalcOnly);
    case 141: return defaultArgument(ctx, false);
    case 142: return defaultArgument(ctx, true);
    default: return actCalcOutput(ctx);
  }
}

}  // namespace zolma
