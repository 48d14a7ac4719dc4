// The compiler of the older row syntax (MAX/MIN objective, ST, labelled linear
// rows, END, INT/GIN/FREE/SUB/SLB declarations) into the same CodeStream as the
// statement compiler.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// The parser state a row-syntax model starts with.
inline constexpr std::int32_t kRowSyntaxStartState = 1;

// Compiles the next row or declaration. parserState is kept by the caller
// between calls. error: 0 a row was compiled; -1 the model text is exhausted;
// 1 syntax error; 12 a second relation in a row; 27 a row label that is
// already a name (the name in the ErrorRecord's T1); 41 no memory; 36..39 an
// "@FILE(" failure. tokenStart is the window position of the token read last.
void cmpexpqrd_(Workspace& ws, EnvState& st, std::int32_t& parserState, std::int32_t& tokenStart,
                std::int32_t& error);

}  // namespace zolma
