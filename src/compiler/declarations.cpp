// Declarations of the model part: variable domains, bounds, priorities, SOS
// and cardinality sets, the stochastic declarations, "@BLOCKROW(",
// "@SPCHANCE(", "@SPDISTTABLE(" and "@POSD(". A declaration is one statement of
// row type 3: its arguments' code, the declaration opcode, ENDROW 3.
#include "compiler/declarations.h"

#include <algorithm>
#include <string_view>

#include "compiler/opcodes.h"
#include "compiler/support.h"
#include "compiler/token_attrs.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets_access.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrSecondRelation = 12;
constexpr int kErrArgCount = 13;
constexpr int kErrNoMemory = 41;
constexpr int kErrCalcForm = 215;
constexpr int kErrChanceCount = 325;
constexpr int kErrPosd = 352;

constexpr std::int32_t kTokSpDistTable = 258;
constexpr std::int32_t kTokSpChance = 312;
constexpr std::int32_t kOpSpChance = 253;
constexpr std::int32_t kKindDeclaration = 4;
constexpr std::int32_t kKindAttributeName = 4;
constexpr std::int64_t kLeastPosdCapacity = 8;
constexpr int kStateArguments = 7;

// Opcodes of the declarations whose opcode is not 200 minus the token.
struct DeclarationOpcode {
  std::int32_t token, opcode;
};
constexpr DeclarationOpcode kOpcodes[] = {
    {213, -6},  {214, -8},  {215, -11}, {216, -61}, {217, -10},
    {218, -18}, {259, -64}, {260, -66}, {317, -65},
};
constexpr std::int32_t kFirstByFormula = 219;  // "@SOS1(" .. "@SPDISTWLCX("
constexpr std::int32_t kLastByFormula = 257;

std::int32_t declarationOpcode(std::int32_t t) {
  if (t >= kFirstByFormula && t <= kLastByFormula) return 200 - t;
  for (const DeclarationOpcode& d : kOpcodes) {
    if (d.token == t) return d.opcode;
  }
  return 0;
}

bool closeSpDistTable(StatementContext& ctx) {
  const std::int32_t n = callArgumentCount(ctx);
  if (ctx.rowType != kNoRowType || (n != 2 && n != 3)) return fail(ctx, kErrNotAllowed);
  ctx.opCount -= 2;
  ctx.rowType = kRowDeclaration;
  emitOp(ctx, kOpSpDistTable, n);
  return ctx.error == 0;
}

bool closeSpChance(StatementContext& ctx) {
  const std::int32_t n = callArgumentCount(ctx);
  if (n < 2 || n > 4) return fail(ctx, kErrChanceCount);
  if (ctx.rowType != kNoRowType) return fail(ctx, kErrSecondRelation);
  ctx.opCount -= 2;
  ctx.rowType = kRowDeclaration;
  emitOp(ctx, kOpSpChance, n);
  return ctx.error == 0;
}

// "@SPDISTTABLE(": a declaration whose entries reduction treats as operators.
bool openSpDistTable(StatementContext& ctx) {
  // Distribution tables declare the model's random data; a CALC section is run
  // before the model is generated and cannot declare them.
  if (ctx.inCalc) return fail(ctx, kErrCalcForm);
  if (ctx.rowType != kNoRowType) return fail(ctx, kErrNotAllowed);
  ++ctx.parens;
  ctx.state = kStateArguments;
  return pushOperator(ctx, tokenArgCount(ctx.token), kKindDeclaration) &&
         pushOperator(ctx, ctx.token, kKindDeclaration);
}

// posd := "@POSD(" attribute ")" ";"
bool openPosd(StatementContext& ctx) {
  if (ctx.inCalc || ctx.rowType != kNoRowType) return fail(ctx, kErrPosd);
  return true;
}

bool posdName(StatementContext& ctx) {
  std::int32_t kind = 0, attribute = 0;
  fndnmm_(ctx.ws, ctx.st,
          std::string_view(ctx.sym.name.data(), static_cast<std::size_t>(ctx.sym.nameLength)),
          kind, attribute);
  if (kind != kKindAttributeName) return fail(ctx, kErrPosd);
  const SetTables& t = ctx.st.model.sets;
  const std::int32_t owner = intAt(ctx.ws, ctx.st, t.idownr, attribute);
  const std::int32_t parents =
      intAt(ctx.ws, ctx.st, t.lxstub, owner + 1) - intAt(ctx.ws, ctx.st, t.lxstub, owner);
  if (parents != 2) return fail(ctx, kErrPosd);
  ctx.commandList.assign(1, attribute);
  return recordSetUse(ctx, owner);
}

// The ";" of "@POSD(": the attribute joins the list of matrices and the call ends.
bool posdEnd(StatementContext& ctx) {
  CompilerState& c = ctx.st.comp;
  const auto& sizes = ctx.st.mem.blockSize;
  const std::int64_t have =
      c.posdAttributes >= 1 ? sizes[static_cast<std::size_t>(c.posdAttributes)] : 0;
  if (c.posdCount + 1 > have) {
    std::int64_t n = std::max(2 * have, kLeastPosdCapacity);
    int status = 0;
    setblk_(ctx.ws, ctx.st, 2, n, c.posdAttributes, status);
    if (status != 0) return fail(ctx, kErrNoMemory);
  }
  putIntAt(ctx.ws, ctx.st, c.posdAttributes, ++c.posdCount, ctx.commandList.front());
  endStatement(ctx);
  return false;
}

}  // namespace

bool closeDeclaration(StatementContext& ctx) {
  const std::int32_t t = topOperator(ctx).value;
  if (t == kTokSpDistTable) return closeSpDistTable(ctx);
  if (t == kTokSpChance) return closeSpChance(ctx);
  const std::int32_t n = callArgumentCount(ctx);
  if (n < 0) return fail(ctx, kErrArgCount);
  if (ctx.rowType != kNoRowType) return fail(ctx, kErrSecondRelation);
  const std::int32_t op = declarationOpcode(t);
  if (op == 0) return fail(ctx, kErrNotAllowed);
  ctx.opCount -= 2;
  ctx.rowType = kRowDeclaration;
  emitOp(ctx, op);
  return ctx.error == 0;
}

bool isDeclarationState(int state) { return state == 140 || (state >= 146 && state <= 149); }

bool actDeclaration(StatementContext& ctx) {
  switch (ctx.state) {
    case 140: return openSpDistTable(ctx);
    case 146: return openPosd(ctx);
    case 147: return posdName(ctx);
    case 148: return true;
    case 149: return posdEnd(ctx);
    default: return fail(ctx, kErrNotAllowed);
  }
}

}  // namespace zolma
