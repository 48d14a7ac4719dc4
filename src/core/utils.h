// Small utilities used across the system: an index heap sort, upper-casing, the
// next non-blank character of a line, NUL-terminated appends, texts copied into
// integer streams, the words of a double and the bytes of an integer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Index heap over heap(1..n), ordered by keys(heap(i)) (both 1-based: heap[i-1]
// holds an index k of keys[k-1]). heapit_ makes a max-heap; heapfr_ moves the
// top to position n and sifts the old entry n down over 1..n-1 (nothing for
// n < 2). heapit_ once, then heapfr_ for n, n-1, .., 2, sorts heap ascending by
// key. An n beyond heap, or an index outside keys, throws InvariantError.
void heapit_(std::int32_t n, std::span<std::int32_t> heap, std::span<const double> keys);
void heapfr_(std::int32_t n, std::span<std::int32_t> heap, std::span<const double> keys);

// a..z become A..Z; every other character is unchanged.
char kshift_(char c);
void kshft_(char& out, char c);
void shiftk_(char& out, char c);

// The first non-blank character of text(position+1 .. end), 1-based. Found:
// position := its position, ch := it. None: position := end + 1, ch := ' '.
// Characters beyond the text count as blanks.
void getkch_(std::string_view text, std::int32_t& position, std::int32_t end, char& ch);

// Appends the NUL-terminated addition to the NUL-terminated text in buf, cut
// short to fit, and ends it with NUL; returns the new length.
std::int32_t strapp_(std::span<char> buf, const char* addition);

// Copies the NUL-terminated text that starts after `position` in the character
// block `source` into the integer block `dest`, one character code (0..255) per
// word, NUL included, after its first `count` words; dest grows by 256 words
// whenever count + 1 reaches `capacity` (a dest below 1 is created). On return
// position is on the NUL and count on the last word written; status 0, or the
// block manager's status (> 0) at once on a failed growth. A source without a
// NUL before its end throws InvariantError("HEAPSTRCPY").
void heapstrcpy_(Workspace& ws, EnvState& st, BlockHandle source, std::int64_t& position,
                 BlockHandle& dest, std::int64_t& count, std::int64_t& capacity, int& status);
void heapstrcpy_(Workspace& ws, EnvState& st, BlockHandle source, std::int32_t& position,
                 BlockHandle& dest, std::int32_t& count, std::int32_t& capacity, int& status);

// The 8 bytes of a double as st.core.intsPerDouble (2) integer words, low word
// first, and back; any bit pattern survives. Bounded by the spans.
void dp2int_(EnvState& st, double value, std::span<std::int32_t> words);
void int2dp_(EnvState& st, std::span<const std::int32_t> words, double& value);

// The integer as 4 bytes, least significant first (fewer when bytes is shorter).
void i2put_(std::int32_t value, std::span<char> bytes);

}  // namespace zolma
