// Small helpers shared by the data-link transfers: heap-text arguments read out
// of their character blocks, and error-record texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/types.h"

namespace zolma {

// The NUL-ended text of a heap text from position 1, at most 799 characters.
std::string linkArgumentText(const Workspace& ws, const EnvState& st, BlockHandle handle);

// Puts text, blank-padded, into an 800-character ErrorRecord text.
void putErrorText(std::array<char, kTextWidth>& field, std::string_view text);

// The length of the next piece of a write list's text that has no line feed
// in reach: at most width characters from start. The line printer drops the
// blanks a piece ends with, so a piece that more text follows ends before its
// last blanks, which begin the next piece instead.
std::size_t writeListPiece(std::string_view text, std::size_t start, std::size_t width);

// Packs the names of p (reference, code) pairs into a character block, each
// NUL-ended, with the position of each NUL in ends and the codes in codes;
// count becomes p, or -1..-4 for a solution statistic. Status 0, 3 no memory,
// 6 a code that names no object.
int packOutputNames(Workspace& ws, EnvState& st, const std::int32_t* pairs, std::int32_t p,
                    BlockHandle& names, BlockHandle& ends, BlockHandle& codes, std::int32_t& count);

}  // namespace zolma
