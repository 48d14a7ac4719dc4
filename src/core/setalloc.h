// Set allocation: building a set's members and attribute variables on demand
// (with every set it depends on), building a set's parents, loading members and
// attribute values read by a data link, and the member-name duplicate check.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Builds the set and first every unbuilt set it depends on. Status 0 done, 1
// failed (a message has been shown).
void allocset_(Workspace& ws, EnvState& st, std::int32_t set, int& status);
// allocset_ for each parent in order; status 1 (the parent in I2) on the first failure.
void defprnt_(Workspace& ws, EnvState& st, std::int32_t set, int& status);
// Loads a table read by a data link. mode >= 1 DATA, 0 INIT, < 0 members only.
// Status 0; 1 no memory or a parent failed; 2 a name is not a member (T1);
// 3 a parent could not be built; 4 a duplicate member.
void loademx_(Workspace& ws, EnvState& st, BlockHandle columnObject, BlockHandle columnStride,
              BlockHandle columnKind, BlockHandle columnOwner, BlockHandle namesBlock,
              BlockHandle valuesBlock, std::int32_t rows, std::int32_t columns, std::int32_t mode,
              int& status);
// Message 146 for up to three member names that also name another model object.
void chkdup_(Workspace& ws, EnvState& st);

// Lays out the attribute variables of set s for `members` members from the top
// of the variable arrays (growing them when needed). Status 0 or 1 (no memory).
void layoutAttributes(Workspace& ws, EnvState& st, std::int32_t s, std::int64_t members,
                      int& status);

}  // namespace zolma
