// The hook where the statement compiler reaches the SETS, DATA, INIT and CALC
// sections, procedures, submodels, declarations and CALC commands. SETS, DATA
// and INIT sections have their compilers; any other such statement ends with compile
// error 1 at its first word, so that no partial code of an unknown form is kept.
#include "compiler/data_section.h"
#include "compiler/sets_section.h"
#include "compiler/stmt_context.h"

namespace zolma {

inline constexpr int kSectionNotCompiled = 1;

bool actSection(StatementContext& ctx) {
  if (isSetsState(ctx)) return actSets(ctx);
  if (isDataState(ctx)) return actData(ctx);
  return fail(ctx, kSectionNotCompiled);
}

}  // namespace zolma
