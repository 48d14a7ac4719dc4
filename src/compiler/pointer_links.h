// "@POINTER(" input of SETS, DATA and INIT sections: values and set members
// read from a host's memory areas while the model compiles.
#pragma once

#include "compiler/stmt_context.h"

namespace zolma {

// ")" of targets "=" "@POINTER(" texts ")": attribute and scalar targets get
// their values at once; a set target's names join the statement's member
// values, which its ";" makes the set's members.
bool readPointerInput(StatementContext& ctx);

// ")" of "/" "@POINTER(" n ")" in a SETS member list: the members of the set
// being defined, from area n.
bool readPointerMembers(StatementContext& ctx, std::int32_t area);

}  // namespace zolma
