// Texts kept in character blocks: the literal store that the compiler appends
// quoted texts to, and the copy of a NUL-ended text back out of a block.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zolma {

// Appends count characters of text and a NUL to the character block (made when
// the handle is 0). position, in and out, is the last position used: afterwards
// the new NUL's. A full block grows to max(2 x (position + count) + 2, 256)
// characters. Status 0 done, 1 a negative count, position or capacity, 2 no memory.
void storelt_(Workspace& ws, EnvState& st, BlockHandle& block, std::int64_t& position,
              std::int64_t& capacity, const char* text, const std::int64_t& count, int& status);

// Copies the NUL-ended text that starts at position start of the character block
// into buffer, at most buffer.size() - 1 characters and a NUL; length receives
// the characters copied. A handle or start outside the block gives length 0.
void strfrmhp_(const Workspace& ws, const EnvState& st, BlockHandle block, std::int64_t start,
               std::span<char> buffer, std::int32_t& length);

}  // namespace zolma
