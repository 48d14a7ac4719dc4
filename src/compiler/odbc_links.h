// "@ODBC(" and "@OLE(" links while a model compiles: members of a set in a
// SETS section, values and members read in DATA and INIT sections, and the
// completed texts of their output statements.
#pragma once

#include <cstdint>
#include <vector>

#include "compiler/stmt_context.h"

namespace zolma {

// "@ODBC(" or "@OLE(" opening a SETS member list: refused where the link does
// not exist (error 138 for "@OLE(" in the program), else made ready for its texts.
bool openSetLink(StatementContext& ctx);
// ")" of the member list's link: the members of the set being defined.
bool readSetLink(StatementContext& ctx);
// ")" of targets "=" "@ODBC(" or "@OLE(" ...: the values and members read join
// the statement's values, which its ";" stores.
bool readLinkInput(StatementContext& ctx);
// The texts of an "@ODBC(" or "@OLE(" output (statistic: a lone "@STATUS(" and
// its kin), completed and appended one character per word, each with a 0,
// then a 0 word.
bool appendLinkTexts(StatementContext& ctx, std::vector<std::int32_t>& words, bool statistic);

}  // namespace zolma
