// Primitive-set ranges first..last: validation with the bytes the expansion
// needs, and the expansion into NUL-terminated member names. Both routines
// upper-case the two ends in place.
#pragma once

#include <cstdint>

namespace zolma {

// Ranges whose expansion would take more bytes than this are refused.
inline constexpr std::int64_t kMaxRangeBytes = 2147483640;

// Bytes _MAKESET needs, or -1 for an invalid (or oversized) range.
std::int64_t _VALIDSET(char* first, char* last);
// Writes the members (each NUL-terminated, no gaps) and returns their count.
// Only for a range that _VALIDSET accepted; out must hold its size.
std::int64_t _MAKESET(char* first, char* last, char* out);

// Position 0..11 of the month named by the first three characters, else -1.
int ismonth(const char* text);
// Position 0..6 of the day name equal to the whole text, else -1.
int isday(const char* text);
// Digits of value in the base (2..32), "-" first when negative, NUL-terminated.
void myitoa(std::int64_t value, char* out, int base);
// Decimal text of value, "0"-padded on the left to at least 4 characters;
// returns the length before padding.
int xitoa(std::int64_t value, char* out);
// Reverses a NUL-terminated text in place.
void myreverse(char* text);

}  // namespace zolma
