// Data links of DATA and INIT sections: output statements recorded in the
// OutputOpStream, "@TEXT(" and "@POINTER(" inputs, and "@QRAND(".
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

bool isDataLinkState(const StatementContext& ctx);
bool actDataLink(StatementContext& ctx);

}  // namespace zolma
