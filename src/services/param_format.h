// Number layouts of the parameter dialogue and the configuration file: the general
// form Gw.d and the free-format reading of one value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zolma {

// Gw.d: zero and magnitudes from 0.1 up to 10^d in fixed-point form with d
// significant digits, right-aligned in w - 4 columns and followed by 4 blanks;
// other magnitudes as 0.ddd..., E and a signed exponent, right-aligned in w columns.
std::string formatG(double x, int w, int d);

// List-directed forms: an integer in 12 columns; a real as G24 (15 significant
// digits fixed in 19 columns and 5 blanks for 0.1 <= |x| < 1e15, else one digit,
// 15 decimals and a three-digit exponent in 24 columns).
std::string formatListInt(long long v);
std::string formatListReal(double x);

// Reads one free-format value from text: 1 read, 0 nothing there but blanks,
// -1 not a valid value of the kind.
int readFreeInt(std::string_view text, std::int32_t& value);
int readFreeReal(std::string_view text, double& value);

}  // namespace zolma
