// CALC commands of the statement compiler: the "@SOLVE(" group, the commands
// compiled as functions, "@IFC(", "@ELSE", "@WHILE(", "@BREAK", "@RANK(" and
// data links with their output sources in CALC sections.
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

bool isCalcCommandState(const StatementContext& ctx);
bool actCalcCommand(StatementContext& ctx);
// A data link opening a CALC statement: input (after targets and "=") or
// output (at the statement's start).
bool openCalcLink(StatementContext& ctx, bool input);
// "=" and the sources of a CALC output link.
bool actCalcOutput(StatementContext& ctx);

}  // namespace zolma
