// Declarations of the statement compiler: "@SPDISTTABLE(" and "@POSD(" states;
// the closing of the other declaration functions is closeDeclaration
// (stmt_context.h).
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

bool isDeclarationState(int state);
bool actDeclaration(StatementContext& ctx);

}  // namespace zolma
