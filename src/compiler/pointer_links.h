// "@POINTER(" input of SETS, DATA and INIT sections: values and set members
// read from a host's memory areas while the model compiles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/stmt_context.h"

namespace zolma {

// ")" of targets "=" "@POINTER(" texts ")": attribute and scalar targets get
// their values at once; a set target's names join the statement's member
// values, which its ";" makes the set's members.
bool readPointerInput(StatementContext& ctx);

// ")" of "/" "@POINTER(" n ")" in a SETS member list: the members of the set
// being defined, from area n.
bool readPointerMembers(StatementContext& ctx, std::int32_t area);

// A member name read through a data link made a model name (upper case);
// false when it cannot be one.
bool linkMemberName(StatementContext& ctx, std::string_view raw, std::string& name);

// The member names a data link read (empty ones dropped) made the members of
// set s being defined: each name for a primitive set, each run of d names a
// member of a derived set of dimension d.
bool addLinkMembers(StatementContext& ctx, std::int32_t s, const std::vector<std::string>& raw);

}  // namespace zolma
