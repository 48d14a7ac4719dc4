// Data links used as CALC statements: input (targets "=" link) and output
// (link "=" sources), whose instruction carries its counts and, for an output,
// one (object, kind code) pair per source.
#include <span>
#include <string_view>

#include "compiler/calc_commands.h"
#include "compiler/opcodes.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/names.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrArgCount = 13;
constexpr int kErrUnknownSource = 25;
constexpr int kErrOleMode = 138;
constexpr int kErrOdbcMode = 140;
constexpr int kErrPointerMode = 141;
constexpr int kErrSetModifier = 158;
constexpr int kErrSubmodelName = 237;
constexpr int kErrLinkForm = 270;
constexpr int kErrLinkPlace = 271;

constexpr std::int32_t kTokOle = 268, kTokOdbc = 269, kTokPointer = 286;
constexpr std::int32_t kTokDual = 79, kTokRangeU = 81, kTokRangeD = 82;
constexpr std::int32_t kOpPointer = 159;
constexpr std::int32_t kTokClose = 30;
constexpr std::int32_t kLinkOpcodeOffset = 127;  // "@OLE(" .. "@TEXT(" give OLE .. TEXT
constexpr int kStateStatement = 1;
constexpr int kStateArguments = 7;
constexpr int kStateSources = 66;  // "=" and the sources follow

// Interface modes in which the spreadsheet and database links exist, and the
// command-line program's mode, in which the pointer link works as well.
constexpr std::int32_t kProgramMode = 10;
constexpr std::int32_t kFirstLinkMode = 11, kLastLinkMode = 14;

// Name kinds of fndnmm_.
constexpr std::int32_t kNameSet = 1, kNameRow = 2, kNameIndex = 3, kNameAttribute = 4,
                       kNameScalar = 5, kNameSubmodel = 6;
// Source kind codes of an output link.
constexpr std::int32_t kSourceScalar = 0, kSourceAttribute = 4, kSourceRow = 8, kSourceSet = 12,
                       kSourceIndex = 26;

std::string_view symbolName(const StatementContext& ctx) {
  return {ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength)};
}

bool linkAvailable(StatementContext& ctx) {
  const std::int32_t mode = ctx.st.con.interfaceMode;
  const bool links = mode >= kFirstLinkMode && mode <= kLastLinkMode;
  if (ctx.token == kTokOle && !links) return fail(ctx, kErrOleMode);
  if (ctx.token == kTokOdbc && !links && mode != kProgramMode) return fail(ctx, kErrOdbcMode);
  if (ctx.token == kTokPointer && !links && mode != kProgramMode) {
    return fail(ctx, kErrPointerMode);
  }
  return true;
}

// "=" after an output link's ")": the source count word, patched at ";".
bool startSources(StatementContext& ctx) {
  if (!ctx.inCalc || ctx.linkToken == 0) return fail(ctx, kErrNotAllowed);
  emit(ctx, 0);
  ctx.sourceCountAt = numins(ctx);
  ctx.sources = 0;
  ctx.commandAt = 0;  // the output modifier of the next name
  return ctx.error == 0;
}

bool addSource(StatementContext& ctx, std::int32_t number, std::int32_t kind) {
  emit(ctx, number);
  emit(ctx, kind);
  ++ctx.sources;
  return ctx.error == 0;
}

// A source name, plain or under "@DUAL(", "@RANGEU(", "@RANGED(".
bool sourceName(StatementContext& ctx) {
  std::int32_t kind = 0, number = 0;
  fndnmm_(ctx.ws, ctx.st, symbolName(ctx), kind, number);
  const std::int32_t modifier = ctx.commandAt;
  switch (kind) {
    case kNameScalar: return addSource(ctx, number, kSourceScalar + modifier);
    case kNameAttribute: return addSource(ctx, number, kSourceAttribute + modifier);
    case kNameRow: return addSource(ctx, number, kSourceRow + modifier);
    case kNameSet:
      if (modifier != 0) return fail(ctx, kErrSetModifier);
      return addSource(ctx, number, kSourceSet);
    case kNameIndex: return addSource(ctx, number, kSourceIndex);
    case kNameSubmodel: return fail(ctx, kErrSubmodelName);
    default: return fail(ctx, kErrUnknownSource);
  }
}

bool sourceModifier(StatementContext& ctx) {
  ctx.commandAt = ctx.token == kTokDual ? 1 : ctx.token == kTokRangeU ? 2 : 3;
  return ctx.token == kTokDual || ctx.token == kTokRangeU || ctx.token == kTokRangeD ||
         fail(ctx, kErrNotAllowed);
}

bool closeModifier(StatementContext& ctx) {
  if (ctx.commandAt == 0) return fail(ctx, kErrNotAllowed);
  ctx.commandAt = 0;
  return true;
}

bool endSources(StatementContext& ctx) {
  patchCode(ctx, ctx.sourceCountAt, ctx.sources);
  ctx.linkToken = 0;
  ctx.state = kStateStatement;
  return actSemicolon(ctx);
}

// "@STATUS(", "@ITERS(", "@TIME(", "@OBJBND(" as the whole source list: their
// ")" and the ";" are read here.
bool statusSource(StatementContext& ctx) {
  static constexpr std::int32_t kClose[] = {kTokClose};
  static constexpr std::int32_t kSemicolon[] = {kTokSemicolon};
  const std::int32_t code = ctx.token == literalToken("@STATUS(")  ? -1
                            : ctx.token == literalToken("@ITERS(") ? -2
                            : ctx.token == literalToken("@TIME(")  ? -3
                                                                  : -4;
  for (std::span<const std::int32_t> list : {std::span<const std::int32_t>(kClose),
                                             std::span<const std::int32_t>(kSemicolon)}) {
    Symbol sym;
    getsym_(ctx.ws, ctx.st, statementTokens(), list, kTokEnd, sym);
    if (sym.status > 0) return fail(ctx, sym.status + 35);
    if (sym.match != 1) return caretAtToken(ctx, sym), fail(ctx, kErrNotAllowed);
  }
  if (!addSource(ctx, code, code)) return false;
  return endSources(ctx);
}

}  // namespace

// Input: targets "=" link. Output: link "=" sources.
bool openCalcLink(StatementContext& ctx, bool input) {
  if (!linkAvailable(ctx)) return false;
  if (!ctx.inCalc) return fail(ctx, kErrLinkPlace);
  if (input) {
    if (ctx.rowType != kRowEqual) return fail(ctx, kErrLinkForm);
    ctx.commandAt = ctx.targets + 1;
    ++ctx.st.comp.externalDataCount;
  } else if (ctx.lastOp != kOpBegRow || ctx.rowType != kNoRowType) {
    return fail(ctx, kErrNotAllowed);
  }
  ctx.linkToken = ctx.token;
  ctx.state = kStateArguments;
  return actFunction(ctx);
}

bool actCalcOutput(StatementContext& ctx) {
  if (!ctx.inCalc) return fail(ctx, kErrNotAllowed);
  switch (ctx.state) {
    case 66: return true;
    case 68: return startSources(ctx);
    case 69: return sourceName(ctx);
    case 70: return true;
    case 71: return sourceModifier(ctx);
    case 78: return closeModifier(ctx);
    case 79: return statusSource(ctx);
    case 67: return endSources(ctx);
    default: return fail(ctx, kErrNotAllowed);  // texts and tables belong to DATA outputs
  }
}

// ")" of a CALC link: its instruction with the direction and the counts.
bool closeCalcLink(StatementContext& ctx) {
  const std::int32_t t = topOperator(ctx).value;
  const std::int32_t n = callArgumentCount(ctx);
  if (n < 0) return fail(ctx, kErrArgCount);
  ctx.opCount -= 2;
  const std::int32_t op = t == kTokPointer ? kOpPointer : t - kLinkOpcodeOffset;
  if (ctx.rowType == kNoRowType) {
    emitOp(ctx, op);
    emit(ctx, 1);
    emit(ctx, n);
    ctx.state = kStateSources;
  } else {
    emitOp(ctx, op);
    emit(ctx, 0);
    emit(ctx, ctx.commandAt);
    emit(ctx, n);
  }
  return ctx.error == 0;
}

}  // namespace zolma
