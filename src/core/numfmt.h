// Numbers in fixed-width, blank-padded fields: a double at the user's precision,
// an integer as a left-aligned text, empty exponents removed, left justification.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zolma {

// Writes the double right-aligned in the first `width` characters of text with
// PRECIS significant digits (after CUTOFF zeroes it): fixed form for 0.1 <= |v|
// < 10^PRECIS and zero, else "0.ddddddE+nn". Flags bit 0 moves a fixed-form
// number 4 places left so it ends where exponent-form mantissas end.
// kTrue when written; kFalse when it does not fit (width < PRECIS + 7, wider
// than text, or the number longer than width), the text then untouched -- except
// when only the bit-0 shift lacks room: the text then holds the aligned number.
std::int32_t stdformatdble_(EnvState& st, double value, std::span<char> text, int width,
                            int flags);
// |value| left-aligned in the first 10 characters of text, blank-filled (a
// shorter text gets an I-edit field of its own size); length := digit count.
void int2txt_(std::int32_t value, std::span<char> text, std::int32_t& length);
// Every "E+00" within the first `length` characters becomes four blanks.
void stripe00_(std::span<char> text, std::int32_t length);
// Shifts the first `length` characters left over their leading blanks and
// blank-fills behind; length := position of the last non-blank. All blanks:
// unchanged.
void leftjust_(std::span<char> text, std::int32_t& length);

}  // namespace zolma
