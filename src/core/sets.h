// Sets and member tuples: set shape queries, the tuple store with its per-set
// member hash, validation and insertion of member tuples, decoding of member
// numbers, member texts for messages and the release of the member stores.
// Logical results are -1 (true) and 0 (false).
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zolma {

inline constexpr int kMaxSetDimension = 48;

std::int32_t isprim_(const Workspace& ws, const EnvState& st, std::int32_t set);
// max(1, dimension).
std::int32_t getsetdim_(const Workspace& ws, const EnvState& st, std::int32_t set);
// -1 for a set number out of range, else the dimension (0 for a primitive set).
std::int32_t numberofdindices_(const Workspace& ws, const EnvState& st, std::int32_t set);
// The tuple of member m of a derived set; dimension -1 (tuple untouched) for a
// set out of range, a primitive set or a dimension above 48. The tuple must
// hold 48 entries.
void getderivedsetelement_(const Workspace& ws, const EnvState& st, std::int32_t set,
                           std::int32_t member, std::int32_t& dimension, std::int32_t* tuple);
std::int32_t validprim2_(const Workspace& ws, const EnvState& st, std::int32_t set,
                         std::int32_t position);
std::int32_t validmember2_(const Workspace& ws, EnvState& st, std::int32_t set,
                           const std::int32_t* tuple);
// -1 and result = member number when the tuple is a member; 0 and result =
// the first empty entry met (or -1 when there is no hash or no empty entry).
std::int32_t set_hash_lookup_member_(const Workspace& ws, EnvState& st, std::int32_t set,
                                     const std::int32_t* tuple, std::int32_t& result);
// Status 0 added, 1 no memory, 2 duplicate (ErrorRecord ready for message 315),
// 3 a parent could not be built, 4 not made of the parents' members, 5 primitive.
void set_hash_add_member_(Workspace& ws, EnvState& st, std::int32_t set, const std::int32_t* tuple,
                          int& status);
// Appends a tuple unchecked and unhashed. Status 0, 1 no memory, 5 primitive.
void derived_set_add_member_(Workspace& ws, EnvState& st, std::int32_t set,
                             const std::int32_t* tuple, int& status);
// Compares a[i..i+n-1] with b[j..j+n-1] (1-based starts): 1, -1 or 0.
void cmptup_(const std::int32_t* a, std::int32_t i, const std::int32_t* b, std::int32_t j,
             std::int32_t n, std::int32_t& result);
// The text of member m, like (A,B); sizeLength is the size in, the length out
// (never more than text holds). error 1 for a set out of range.
void printsetmember_(const Workspace& ws, const EnvState& st, std::int32_t set, std::int32_t member,
                     std::span<char> text, std::int32_t& sizeLength, std::int32_t& error);
// Prepares the ErrorRecord for the duplicate-member message.
void err315setup_(const Workspace& ws, EnvState& st, std::int32_t set, std::int32_t member);
// Releases every set's tuple store, member hash and added-member block and the
// per-set arrays that hold them.
void set_hash_free_(Workspace& ws, EnvState& st);

}  // namespace zolma
