// The hook where the statement compiler reaches the SETS, DATA, INIT and CALC
// sections, procedures, submodels, declarations and CALC commands. A state
// that none of them compiles ends the statement with compile error 1, so that
// no partial code of an unknown form is kept.
#include "compiler/calc_commands.h"
#include "compiler/calc_sections.h"
#include "compiler/data_links.h"
#include "compiler/data_section.h"
#include "compiler/declarations.h"
#include "compiler/sets_section.h"
#include "compiler/stmt_context.h"
#include "compiler/support.h"

namespace zolma {

inline constexpr int kSectionNotCompiled = 1;
inline constexpr int kErrNoMemory = 41;

bool actSection(StatementContext& ctx) {
  if (isSetsState(ctx)) return actSets(ctx);
  if (isDataState(ctx)) return actData(ctx);
  if (isDataLinkState(ctx)) return actDataLink(ctx);
  if (isCalcSectionState(ctx.state)) return actCalcSection(ctx);
  if (isDeclarationState(ctx.state)) return actDeclaration(ctx);
  if (isCalcCommandState(ctx)) return actCalcCommand(ctx);
  return fail(ctx, kSectionNotCompiled);
}

bool recordSetUse(StatementContext& ctx, std::int32_t set) {
  int status = 0;
  recordsubmsetref_(ctx.ws, ctx.st, ctx.submodel, set, status);
  return status == 0 || fail(ctx, kErrNoMemory);
}

}  // namespace zolma
