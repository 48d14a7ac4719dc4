// Line builders shared by the solution summary and the model information block:
// texts padded to a column, integers and fixed-point numbers in fields, and the
// 28-character value field of the summary.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/types.h"

namespace zolma {

// The text blank-padded (never cut) to width characters.
std::string padded(std::string_view text, std::size_t width);
// The integer right-aligned in width columns (In); "*" fill when it does not fit.
std::string intField(std::int64_t value, int width);
// The number right-aligned in width columns with two decimals (Fw.2).
std::string fixed2Field(double value, int width);
// The number formatter's 28-column field, exponent-aligned.
std::string valueField(EnvState& st, double value);
// A listed line: one blank, the label padded to width, the value field.
void printListed(EnvState& st, std::string_view label, std::size_t width, double value);
// Prints on the current output.
void printLine(EnvState& st, std::string_view line);

}  // namespace zolma
