// The statement compiler: compiles the model text one statement per call into
// CodeStream instructions, driven by the parser's transition table.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Parser state a model starts with, and the state after "END".
inline constexpr std::int32_t kStartState = 126;
inline constexpr std::int32_t kEndState = 15;

// Compiles the next statement. parserState is kept by the caller between calls;
// error is 0 or the compile error (shown as message error + 10). executable is
// 1 when the call compiled a CALC section or procedure (procedure: its number,
// 0 for CALC). threadSafe is 0 when a token of the statement is not thread-safe.
void cmpexpzlm_(Workspace& ws, EnvState& st, std::int32_t& parserState,
                std::int32_t& messageArgument, std::int32_t& executable, std::int32_t& procedure,
                std::int32_t& submodel, std::int32_t& outlineLevel, std::int32_t& threadSafe,
                std::int32_t& error);

}  // namespace zolma
