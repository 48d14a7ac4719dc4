// The SETS section of the statement compiler: set names, parents, member lists
// and ranges, attributes and membership conditions, filled into the set tables.
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

// True for the states whose action belongs to the SETS section.
bool isSetsState(const StatementContext& ctx);
// The action of a SETS state (same contract as the other state actions).
bool actSets(StatementContext& ctx);
// Ends the set being defined at its ";": moves a compiled membership condition
// into the condition store and builds the set when it has members. The ";"
// that ends a condition expression must come here while ctx.inSets holds.
bool endSetDefinition(StatementContext& ctx);
// True when a ":" ends the membership condition of the set being defined (it
// stands outside every loop head and parenthesis of the condition).
bool endsSetCondition(const StatementContext& ctx);
// That ":": the condition is complete and the set's attribute list follows.
bool endSetCondition(StatementContext& ctx);

}  // namespace zolma
