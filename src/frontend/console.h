// Console output: lines and blank lines to a stream, cut at the line length.
#pragma once

#include <string_view>

#include "core/types.h"

namespace zolma {

// Writes the line and a line end to the stream (null: the terminal output).
void lprint_(EnvState& st, StreamUnit stream, std::string_view line);
// Writes n blank lines; n <= 0 writes none.
void blankl_(EnvState& st, StreamUnit stream, int n);

}  // namespace zolma
