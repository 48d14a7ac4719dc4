// Data links of DATA and INIT sections: output statements recorded in the
// OutputOpStream, "@TEXT(" and "@POINTER(" inputs, and "@QRAND(".
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

bool isDataLinkState(const StatementContext& ctx);
bool actDataLink(StatementContext& ctx);

// "@WRITE(" or "@WRITEFOR(" in a DATA or INIT section: true when it may stand
// here, as the source of an output or inside one; the first one starts the
// output's write list.
bool dataWriteAllowed(StatementContext& ctx);
bool dataWriteListOpen(const StatementContext& ctx);
// ";" of an output whose source is a write list: its code goes to the
// write-list store and the output becomes one record.
bool endDataWriteList(StatementContext& ctx);

}  // namespace zolma
